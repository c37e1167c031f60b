/*
 * Ties window classes to the text names by which the rest of the program opens them, so that a
 * caller needs only the name and not the window's header. KASA, for instance, opens KASAISLEM by
 * passing that text to FORMAC. Each call gives a class as template argument and a string spelled
 * exactly like it. The compiler checks the class but not the string, so a mistyped or swapped name
 * builds without a complaint. uygulamayiKur runs the registration as its last step, and main calls
 * that before it shows the login.
 */
#include "app/PencereTablosu.h"

#include "accounts/CARIKART.h"
#include "accounts/CKARTLIST.h"
#include "admin/FORMEKLE.h"
#include "admin/KULLANICILAR.h"
#include "admin/SIRKETAC.h"
#include "admin/SIRKETBILGILERI.h"
#include "cash/KASA.h"
#include "cash/KASAISLEM.h"
#include "cash/TAHSILAT.h"
#include "documents/dispatch/IRSALIYE.h"
#include "documents/quicksale/HIZLISATIS.h"
#include "documents/order/SIPARIS.h"
#include "documents/invoice/FATURA.h"
#include "documents/invoice/FORMDIZAYN.h"
#include "shell/Pencereler.h"
// Cheques.
#include "cheques/CEKISLEMLERI.h"
#include "cheques/cekler.h"
// Current-account statement workbench.
#include "statement/CARIEKSTRE.h"
#include "statement/CARIHESAPEKSTRESI.h"
#include "stock/StokKartPenceresi.h"
#include "stock/StokSecicileri.h"
// definitions
#include "definitions/ANAHESAPLAR.h"
#include "definitions/ANAHESAPSEC.h"
#include "definitions/CARIGRUPLARI.h"
#include "definitions/DEPOTANIMLARI.h"
#include "definitions/EVRAKBAS.h"
#include "definitions/EVRAKTANIM.h"
#include "definitions/ISLEMTANIM.h"
#include "definitions/PERSONELLIST.h"
#include "definitions/PERSONELTANIM.h"
#include "definitions/PLASIYERTANIM.h"
#include "definitions/STOKGRUPLARI.h"

// Instalments.
#include "instalments/TAKSIT.h"
#include "instalments/TAKSITRAPOR.h"
#include "instalments/TAKSITTAHSILAT.h"
// Income statement and balance sheet.
#include "reports/mali/BILANCO.h"
#include "reports/mali/GELIRGIDER.h"
// Agenda, notes on current accounts and the due items.
#include "agenda/AJANDA.h"
#include "agenda/AJANDANOT.h"
#include "agenda/AJANDANOTLIST.h"
#include "agenda/NOTLAR.h"
// Company transfer.
#include "transfer/company/VERIAKTAR.h"
#include "transfer/disveri/DISVERIAL.h"
// Stock tools.
#include "stocktools/DEPOAKTARIMI.h"
#include "stocktools/SILINENKAYITLAR.h"
#include "stocktools/TOPLUFIYATLANDIRMA.h"
// Document lists.
#include "documents/lists/FATURALIST.h"
// Document conversion.
#include "documents/conversion/FATURALASTIR.h"
#include "documents/lists/IRSALIYELIST.h"
#include "documents/lists/SATISLIST.h"
#include "documents/lists/SIPARISLIST.h"
// General-ledger accounts.
#include "ledger/DIGERHESAPEKSTRE.h"
#include "ledger/DIGERHESAPISLEMLERI.h"
#include "ledger/DIGERHESAPLAREKSTRE.h"
#include "ledger/DIGERHESAPLARKAYIT.h"
#include "ledger/DIGERHESAPLIST.h"
#include "ledger/DIGERISLEMLIST.h"
// Journal grid and expense invoices.
#include "documents/journal/BILGIGIRIS.h"
#include "documents/journal/GIDERFATURASI.h"
#include "reports/stok/ALISSATISRAPORLARI.h"
#include "reports/stok/AZALANSTOKLAR.h"
#include "reports/stok/MUSTERILIST.h"
#include "reports/stok/STOKEKSTRESI.h"
#include "reports/stok/STOKHAREKETEKSTRESI.h"
// Current-account reports.
#include "reports/CARIEKSTREYAZDIR.h"
#include "reports/CARIMIZAN.h"
#include "reports/DETAYLIEKSTRE.h"
#include "reports/VADELIHESAPMIZANI.h"

namespace onm {

namespace {

// definitions
void tanimPencereleriniKaydet() {
    // This helper runs once, from the middle of pencereleriKaydet. No line uses a result of
    // another, so a new definition window needs just its header among the includes and one line
    // here.
    pencereKaydet<CARIGRUPLARI>(QStringLiteral("CARIGRUPLARI"));
    pencereKaydet<STOKGRUPLARI>(QStringLiteral("STOKGRUPLARI"));
    pencereKaydet<DEPOTANIMLARI>(QStringLiteral("DEPOTANIMLARI"));
    pencereKaydet<ANAHESAPLAR>(QStringLiteral("ANAHESAPLAR"));
    // Differs from the line before only in the ending. With the two strings swapped, both lines
    // would still compile and each name would stand for the other window.
    pencereKaydet<ANAHESAPSEC>(QStringLiteral("ANAHESAPSEC"));
    pencereKaydet<ISLEMTANIM>(QStringLiteral("ISLEMTANIM"));
    pencereKaydet<EVRAKTANIM>(QStringLiteral("EVRAKTANIM"));
    // EVRAKBAS and EVRAKTANIM are separate classes with separate headers; a caller must pass the
    // full name, since the shared beginning selects nothing.
    pencereKaydet<EVRAKBAS>(QStringLiteral("EVRAKBAS"));
    pencereKaydet<PLASIYERTANIM>(QStringLiteral("PLASIYERTANIM"));
    pencereKaydet<PERSONELTANIM>(QStringLiteral("PERSONELTANIM"));
    // The list window has its own name beside PERSONELTANIM, so the two can be opened
    // independently of each other.
    pencereKaydet<PERSONELLIST>(QStringLiteral("PERSONELLIST"));
}

}  // namespace

// One line per window of the later subsystems; a name without a line opens its stand-in,
// captioned as the window is.
void pencereleriKaydet() {
    // The login and the main window have no line in this table: the start-up code reaches them
    // through static functions of their own classes, GIRIS::goster and ANAFORM::ornek.
    pencereKaydet<KULLANICILAR>(QStringLiteral("KULLANICILAR"));
    // This window is reached in two ways: by this name, and directly through SIRKETAC::ac from the
    // login hook set in Kurulum.cpp. Removing the line would leave the second way working.
    pencereKaydet<SIRKETAC>(QStringLiteral("SIRKETAC"));
    pencereKaydet<SIRKETBILGILERI>(QStringLiteral("SIRKETBILGILERI"));
    pencereKaydet<FORMEKLE>(QStringLiteral("FORMEKLE"));
    // Current-account cards.
    pencereKaydet<CARIKART>(QStringLiteral("CARIKART"));
    pencereKaydet<CKARTLIST>(QStringLiteral("CKARTLIST"));
    // Current-account statement workbench.
    pencereKaydet<CARIHESAPEKSTRESI>(QStringLiteral("CARIHESAPEKSTRESI"));
    // Easily mixed up with CARIEKSTREYAZDIR, which is registered near the end from the reports
    // folder and is another class.
    pencereKaydet<CARIEKSTRE>(QStringLiteral("CARIEKSTRE"));
    // Stock cards and pickers.
    pencereKaydet<STOKKART>(QStringLiteral("STOKKART"));
    // No include bears the name of this class or of the other stock windows here; they come from
    // the two headers of the stock folder, so look there for the declarations.
    pencereKaydet<HIZLISTOKKARTTANIM>(QStringLiteral("HIZLISTOKKARTTANIM"));
    pencereKaydet<STOKLIST>(QStringLiteral("STOKLIST"));
    // A class of its own, not a mode of STOKLIST: each of the two names needs its own line.
    pencereKaydet<STOKLISTKISA>(QStringLiteral("STOKLISTKISA"));
    pencereKaydet<LOTLAR>(QStringLiteral("LOTLAR"));
    // definitions
    tanimPencereleriniKaydet();

    // Document entry windows.
    pencereKaydet<FATURA>(QStringLiteral("FATURA"));
    // Print layouts.
    pencereKaydet<FORMDIZAYN>(QStringLiteral("FORMDIZAYN"));
    // Dispatch note.
    pencereKaydet<IRSALIYE>(QStringLiteral("IRSALIYE"));
    // The dispatch note comment above covers IRSALIYE alone. This line and the next register the
    // windows from the quick sale and order folders.
    pencereKaydet<HIZLISATIS>(QStringLiteral("HIZLISATIS"));
    pencereKaydet<SIPARIS>(QStringLiteral("SIPARIS"));

    // Cash.
    pencereKaydet<KASAISLEM>(QStringLiteral("KASAISLEM"));
    // KASA also gives itself this text as object name and passes it to FORMBOYUTLA for its layout,
    // so a rename has to reach the class as well as this line.
    pencereKaydet<KASA>(QStringLiteral("KASA"));
    pencereKaydet<TAHSILAT>(QStringLiteral("TAHSILAT"));

    // Cheques.
    pencereKaydet<CEKISLEMLERI>(QStringLiteral("CEKISLEMLERI"));
    // The one class here written in lower case. C++ needs the class name in exactly this form, and
    // the string follows it letter for letter.
    pencereKaydet<cekler>(QStringLiteral("cekler"));
    // Instalments.
    pencereKaydet<TAKSIT>(QStringLiteral("TAKSIT"));
    // There is no include named after TAKSITSIP; its declaration comes in with one of the other
    // headers, so dropping an include that seems unneeded can break this line.
    pencereKaydet<TAKSITSIP>(QStringLiteral("TAKSITSIP"));
    // Distinct from TAHSILAT, which is registered with the cash windows.
    pencereKaydet<TAKSITTAHSILAT>(QStringLiteral("TAKSITTAHSILAT"));
    pencereKaydet<TAKSITRAPOR>(QStringLiteral("TAKSITRAPOR"));
    // Income statement and balance sheet.
    pencereKaydet<GELIRGIDER>(QStringLiteral("GELIRGIDER"));
    pencereKaydet<BILANCO>(QStringLiteral("BILANCO"));
    // Agenda, notes on current accounts and the due items.
    pencereKaydet<AJANDA>(QStringLiteral("AJANDA"));
    pencereKaydet<AJANDANOT>(QStringLiteral("AJANDANOT"));
    pencereKaydet<AJANDANOTLIST>(QStringLiteral("AJANDANOTLIST"));
    pencereKaydet<NOTLAR>(QStringLiteral("NOTLAR"));
    // Company transfer.
    pencereKaydet<VERIAKTAR>(QStringLiteral("VERIAKTAR"));
    // Workbook import.
    pencereKaydet<DISVERIAL>(QStringLiteral("DISVERIAL"));
    // Stock tools.
    pencereKaydet<DEPOAKTARIMI>(QStringLiteral("DEPOAKTARIMI"));
    pencereKaydet<SILINENKAYITLAR>(QStringLiteral("SILINENKAYITLAR"));
    pencereKaydet<TOPLUFIYATLANDIRMA>(QStringLiteral("TOPLUFIYATLANDIRMA"));
    // Document lists.
    pencereKaydet<FATURALIST>(QStringLiteral("FATURALIST"));
    pencereKaydet<IRSALIYELIST>(QStringLiteral("IRSALIYELIST"));
    pencereKaydet<SIPARISLIST>(QStringLiteral("SIPARISLIST"));
    pencereKaydet<SATISLIST>(QStringLiteral("SATISLIST"));
    // General-ledger accounts.
    pencereKaydet<DIGERHESAPLARKAYIT>(QStringLiteral("DIGERHESAPLARKAYIT"));
    pencereKaydet<DIGERHESAPLIST>(QStringLiteral("DIGERHESAPLIST"));
    pencereKaydet<DIGERHESAPLAREKSTRE>(QStringLiteral("DIGERHESAPLAREKSTRE"));
    // This name lacks the LAR of the line before. The two stand for different classes, and a wrong
    // string here would show only when a window is opened.
    pencereKaydet<DIGERHESAPEKSTRE>(QStringLiteral("DIGERHESAPEKSTRE"));
    pencereKaydet<DIGERHESAPISLEMLERI>(QStringLiteral("DIGERHESAPISLEMLERI"));
    pencereKaydet<DIGERISLEMLIST>(QStringLiteral("DIGERISLEMLIST"));
    // Journal grid and expense invoices.
    pencereKaydet<BILGIGIRIS>(QStringLiteral("BILGIGIRIS"));
    pencereKaydet<GIDERFATURASI>(QStringLiteral("GIDERFATURASI"));
    // Stock reports.
    pencereKaydet<STOKEKSTRESI>(QStringLiteral("STOKEKSTRESI"));
    // Separate from STOKEKSTRESI: the longer name does not replace the shorter one, and both must
    // stay registered.
    pencereKaydet<STOKHAREKETEKSTRESI>(QStringLiteral("STOKHAREKETEKSTRESI"));
    pencereKaydet<ALISSATISRAPORLARI>(QStringLiteral("ALISSATISRAPORLARI"));
    pencereKaydet<AZALANSTOKLAR>(QStringLiteral("AZALANSTOKLAR"));
    pencereKaydet<MUSTERILIST>(QStringLiteral("MUSTERILIST"));
    // Current-account reports.
    pencereKaydet<VADELIHESAPMIZANI>(QStringLiteral("VADELIHESAPMIZANI"));
    pencereKaydet<CARIMIZAN>(QStringLiteral("CARIMIZAN"));
    pencereKaydet<DETAYLIEKSTRE>(QStringLiteral("DETAYLIEKSTRE"));
    pencereKaydet<CARIEKSTREYAZDIR>(QStringLiteral("CARIEKSTREYAZDIR"));
    // Document conversion.
    pencereKaydet<FATURALASTIR>(QStringLiteral("FATURALASTIR"));
}

}  // namespace onm
