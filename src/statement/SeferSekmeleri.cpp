// The two trip tabs of the statement window and their invoice panel: the lists of trips not
// yet invoiced, ticks, totals, the trip invoice and the shipment cover letter. What touches
// data is the trip engine's; this file only shows it.
#include <QAbstractButton>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "documents/BelgeKaydi.h"
#include "login/SablonAcici.h"
#include "platform/db/Baglanti.h"
#include "platform/format/TurkceMetin.h"
#include "platform/print/KitapGonderici.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/ListeKutusu.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/TarihKutusu.h"
#include "platform/widgets/Twip.h"
#include "platform/widgets/VistaProgresbar.h"
#include "platform/xlsx/CalismaKitabi.h"
#include "shell/Pencereler.h"
#include "statement/CARIEKSTRE.h"
#include "statement/Izgara.h"

namespace onm {
namespace {

constexpr Qt::Alignment Orta = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment Sol = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment Sag = Qt::AlignRight | Qt::AlignVCenter;

// The VAT rate the panel starts with, and the one it returns to when the typed text is not a rate.
const QString VarsayilanKdv = QStringLiteral("18");
const QString KurMaskesi = QStringLiteral("##,###0.0000");
const QString SevkSablonu = QStringLiteral("SevkDty.xlsx");

// Callers in this file use it inside a try block, so that a VeriHatasi is shown to the user and
// the method ends there.
QSqlDatabase sirketVt() {
    return Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
}

// The top bar's rate of a currency, with four decimals.
QString ustKur(const char* kutu) {
    const QString metin = denetimMetni(acikPencere(QStringLiteral("USTFRAME")), kutu);
    // Text that cannot be read as a number falls back to a default value, so the caller still gets
    // a formatted rate.
    return Ondalik::oku(metin.trimmed()).value_or(Ondalik()).bicimle(KurMaskesi);
}

// Today's day and month in the working year (the last day of the month where the year lacks it).
QDate calismaYilindaBugun() {
    const QDate bugun = QDate::currentDate();
    bool sayi = false;
    const int yil = oturum().Panel_Donem.trimmed().toInt(&sayi);
    // A working period that is not a number leaves today's date as it is.
    if (!sayi) {
        return bugun;
    }
    const QDate ayBasi(yil, bugun.month(), 1);
    // On 29 February with working year 2023, the smaller of 29 and 28, less 1, adds 27 days to 1
    // February and gives 28 February.
    return ayBasi.addDays(qMin(bugun.day(), ayBasi.daysInMonth()) - 1);
}

}  // namespace

// Builds the invoice panel inside Tb1, with positions in twips, and connects its controls. The
// other trip methods use these controls directly, so this has to run before any of them.
void CARIEKSTRE::seferPaneliniKur() {
    Frames2 = denetim<Frames>(Tb1, "Frames2", 120, 3500, 14000, 3550);
    Frames2->setCaption(QStringLiteral("Sevkiyat Faturası"));
    Frames2->setDolguRengi(palette().color(QPalette::Window));
    seferPaneliniGeriGonder();
    const auto dugme = [this](const char* ad, const char* baslik, float sol) {
        auto* d = denetim<StyleButon>(Frames2, ad, sol, 300, 1455, 400);
        d->setText(QString::fromUtf8(baslik));
        return d;
    };
    BtnKyt = dugme("BtnKyt", "Fatura Kaydet", 120);
    Command1 = dugme("Command1", "Fatura Yazdır", 1620);
    Command2 = dugme("Command2", "Detay Ekstre", 3120);
    StyleButon7 = dugme("StyleButon7", "Çıkış", 4620);
    const auto etiket = [this](const char* ad, const char* metin, float sol, float ust,
                               float en = 1500) {
        auto* e = denetim<QLabel>(Frames2, ad, sol, ust, en, 315);
        e->setText(QString::fromUtf8(metin));
        return e;
    };
    etiket("LblFtr", "Fatura No/Tarihi", 120, 850);
    TxtFtr = denetim<QLineEdit>(Frames2, "TxtFtr", 1700, 850, 1500, 315);
    TxtFtr->setMaxLength(15);
    etiket("Lblİcr", "Fatura İçeriği", 120, 1230);
    CmbIcr = denetim<QComboBox>(Frames2, "Cmbİcr", 1700, 1230, 3200, 315);
    CmbIcr->setEditable(true);
    // Typed text is never added as an entry, so the list holds just the service cards with their
    // keys that hizmetListesiniDoldur puts there.
    CmbIcr->setInsertPolicy(QComboBox::NoInsert);
    CmbIcr->installEventFilter(this);
    etiket("LblFtrTrh", "Fatura Tarihi", 120, 1610);
    DtFtr = tarihKutusu(Frames2, "DtFtr", 1700, 1610, 1500);
    etiket("LblAck", "Açıklama", 120, 1990);
    TxtAck = denetim<QLineEdit>(Frames2, "TxtAck", 1700, 1990, 3200, 315);
    etiket("LblVade", "Vade Tarihi", 120, 2370);
    DtVade = tarihKutusu(Frames2, "DtVade", 1700, 2370, 1500);
    etiket("LblPr", "Para Birim", 5100, 850, 1150);
    CmbPr = denetim<QComboBox>(Frames2, "CmbPr", 6300, 850, 1000, 315);
    CmbPr->setEditable(true);
    CmbPr->setInsertPolicy(QComboBox::NoInsert);
    // YTL must stay first: paraBirimiDegisti returns to index 0 when the text is none of the three
    // currencies.
    CmbPr->addItems({ParaYtl, ParaUsd, ParaEuro});
    CmbPr->setCurrentIndex(0);
    etiket("LblKdv", "KDV Oranı", 5100, 1230, 1150);
    CmbKdv = denetim<QComboBox>(Frames2, "CmbKdv", 6300, 1230, 1000, 315);
    CmbKdv->setEditable(true);
    CmbKdv->setInsertPolicy(QComboBox::NoInsert);
    metniGoster(CmbKdv, VarsayilanKdv);
    etiket("LblDvzKur", "USD Kuru", 7500, 850, 1000);
    TxtDvzKur = denetim<QLineEdit>(Frames2, "TxtDvzKur", 8500, 850, 1100, 315);
    etiket("LblDvz2Kur", "Euro Kuru", 7500, 1230, 1000);
    TxtDvz2Kur = denetim<QLineEdit>(Frames2, "TxtDvz2Kur", 8500, 1230, 1100, 315);
    OpKdvD = denetim<QRadioButton>(Frames2, "OpKdvD", 5100, 1650, 1400, 315);
    OpKdvD->setText(QStringLiteral("Kdv Dahil"));
    OpKdvH = denetim<QRadioButton>(Frames2, "OpKdvH", 6600, 1650, 1400, 315);
    OpKdvH->setText(QStringLiteral("Kdv Hariç"));
    OpKdvH->setChecked(true);

    // Columns are currencies and rows are total, VAT and grand total. seferHesapla and
    // sevkMektubuHazirla address seferToplamKutulari by these positions, so a change of order here
    // must be made there too.
    static const std::array<const char*, 3> sutunlar{"YTL", "USD", "EURO"};
    static const std::array<const char*, 3> satirlar{"TOPLAM", "KDV", "GENEL TOPLAM"};
    static const std::array<std::array<const char*, 3>, 3> adlar{{
        {"TxtTplm", "TxtTplmUsd", "TxtTplmEuro"},
        {"TxtKdv", "TxtKdvUsd", "TxtKdvEuro"},
        {"TxtgTplm", "TxtgTplmUsd", "TxtgTplmEuro"},
    }};
    for (std::size_t c = 0; c < 3; ++c) {
        auto* e = etiket(("LblTplm" + std::string(sutunlar[c])).c_str(), sutunlar[c],
                         11100 + 960 * float(c), 850, 940);
        e->setAlignment(Orta);
    }
    // Each row lies 380 twips under the last and each column 960 to the right: the grand total in
    // EURO (r = 2, c = 2) lands at 13020, 1990.
    for (std::size_t r = 0; r < 3; ++r) {
        etiket(("LblSatir" + std::to_string(r)).c_str(), satirlar[r], 9620, 1230 + 380 * float(r),
               1480);
        for (std::size_t c = 0; c < 3; ++c) {
            auto* k = denetim<QLineEdit>(Frames2, adlar[r][c], 11100 + 960 * float(c),
                                         1230 + 380 * float(r), 940, 315);
            k->setReadOnly(true);
            k->setAlignment(Sag);
            k->setText(QStringLiteral("0.00"));
            seferToplamKutulari[r][c] = k;
        }
    }
    MESGUL = denetim<Frames>(Frames2, "MESGUL", 120, 2850, 5000, 600);
    Bar = denetim<VistaProgresbar>(MESGUL, "Bar", 60, 60, 4880, 220);
    LblKyt = denetim<QLabel>(MESGUL, "LblKyt", 60, 300, 4880, 255);

    // The connections come after the initial values and the total boxes. Connected earlier,
    // setting the VAT text would run seferHesapla before the boxes it writes to exist.
    connect(BtnKyt, &QAbstractButton::clicked, this, [this] {
        // The tab is read at the moment of the click. On a tab other than these two the button
        // does nothing, whereas etkinSeferTuru would answer YurtDisi.
        const QString sekme = TxtDrm->text().trimmed();
        if (sekme == sekmeAdi(5)) {
            FTR();
        } else if (sekme == sekmeAdi(6)) {
            FTRYI();
        }
    });
    connect(Command2, &QAbstractButton::clicked, this, &CARIEKSTRE::sevkMektubuHazirla);
    connect(StyleButon7, &QAbstractButton::clicked, this, &CARIEKSTRE::seferPaneliniKapat);
    connect(CmbKdv, &QComboBox::editTextChanged, this, &CARIEKSTRE::kdvOraniDegisti);
    connect(CmbKdv->lineEdit(), &QLineEdit::editingFinished, this, &CARIEKSTRE::kdvOraniBirakildi);
    connect(CmbPr, &QComboBox::editTextChanged, this, &CARIEKSTRE::paraBirimiDegisti);
    // Choosing the entry already shown changes no text, so this signal is what brings the
    // recalculation in that case.
    connect(CmbPr, &QComboBox::activated, this, &CARIEKSTRE::paraBirimiDegisti);
    for (QRadioButton* op : {OpKdvD, OpKdvH}) {
        // The clicked signal comes from the user's press and not from setChecked, so setting a
        // button in code does not recalculate.
        connect(op, &QAbstractButton::clicked, this, [this] { seferHesapla(etkinSeferTuru()); });
    }
}

// The panel comes forward over the lower part of the trip grid, across its width, and goes back
// out of sight (so the statement's own boxes never show through it).
void CARIEKSTRE::seferPaneliniOneGetir() {
    const int yukseklik = twipPiksel(3550, Qt::Vertical);
    // The panel sits 60 twips above the bottom of the tab, but never starts higher than the grid;
    // on a low window it runs past the bottom instead.
    const int ust = qMax(GRID6->y(), Tb1->height() - yukseklik - twipPiksel(60, Qt::Vertical));
    Frames2->setGeometry(GRID6->x(), ust, qMax(GRID6->width(), twipPiksel(14000)), yukseklik);
    Frames2->show();
    Frames2->raise();
}

void CARIEKSTRE::seferPaneliniGeriGonder() {
    Frames2->lower();
    Frames2->hide();
}

// Sets the rates from the top bar and both dates to the same day, replacing whatever was typed in
// those four boxes.
void CARIEKSTRE::seferPaneliniYukle() {
    TxtDvzKur->setText(ustKur("TxtDvz1Kur"));
    TxtDvz2Kur->setText(ustKur("TxtDvz2Kur"));
    DtFtr->setDate(calismaYilindaBugun());
    DtVade->setDate(calismaYilindaBugun());
}

Izgara* CARIEKSTRE::seferIzgarasi(SeferTuru tur) const {
    return tur == SeferTuru::YurtIci ? GRID7 : GRID6;
}

// Answers the member list itself, not a copy, so ticks set through it last and a fill can move a
// new list into it.
std::vector<SeferSatiri>& CARIEKSTRE::seferleri(SeferTuru tur) {
    return tur == SeferTuru::YurtIci ? yurtIci_ : yurtDisi_;
}

// Every tab text other than the name of tab 6 counts as YurtDisi, so callers get a usable kind on
// unrelated tabs as well.
SeferTuru CARIEKSTRE::etkinSeferTuru() const {
    return TxtDrm->text().trimmed() == sekmeAdi(6) ? SeferTuru::YurtIci : SeferTuru::YurtDisi;
}

void CARIEKSTRE::NAKFILTRELE() {
    seferDoldur(SeferTuru::YurtDisi);
}

void CARIEKSTRE::NAKYIFILTRELE() {
    seferDoldur(SeferTuru::YurtIci);
}

void CARIEKSTRE::GRD6DZYN() {
    seferDuzen(SeferTuru::YurtDisi);
}

void CARIEKSTRE::GRD7DZYN() {
    seferDuzen(SeferTuru::YurtIci);
}

void CARIEKSTRE::NAKHESAPLA() {
    seferHesapla(SeferTuru::YurtDisi);
}

void CARIEKSTRE::NAKYIHESAPLA() {
    seferHesapla(SeferTuru::YurtIci);
}

// Reads the trips of the account and period in the boxes, then replaces the list, its recorded
// source and the grid together. Row r of the grid shows entry r of the list, which seferBasildi
// and seferDuzen rely on.
void CARIEKSTRE::seferDoldur(SeferTuru tur) {
    const CariHesap h = hesap();
    const Maskeler m = Maskeler::oturumdan();
    // Read into a local list first: when the query fails, the old list, its source and the grid
    // still belong together.
    std::vector<SeferSatiri> liste;
    try {
        liste = seferler(sirketVt(), tur, {h.grup, h.id}, DtBas->date(), DtBit->date(), m);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return;
    }
    std::vector<SeferSatiri>& hedef = seferleri(tur);
    hedef = std::move(liste);
    // The account and period are kept beside the trips because the boxes can change without a new
    // fill; the cover letter takes them from here.
    seferKaynaklari_.at(static_cast<std::size_t>(tur)) =
        SeferListesiKaynagi{{h.grup, h.id}, {h.unvan, DtBas->date(), DtBit->date()}};
    Izgara* g = seferIzgarasi(tur);
    g->temizle(static_cast<int>(hedef.size()), SeferSutunSayisi);
    for (int r = 0; r < static_cast<int>(hedef.size()); ++r) {
        const QStringList hucre = seferHucreleri(hedef[static_cast<std::size_t>(r)], m);
        // Stops before the tick column, which seferDuzen draws from the list.
        for (int c = 0; c < SeferTikSutunu; ++c) {
            g->yaz(r, c, hucre.at(c));
        }
    }
    seferDuzen(tur);
    // A list without trips leaves the invoice number and content standing. After an invoice that
    // took the last trips, the number is thus still there for sevkMektubuHazirla to match.
    if (!hedef.empty()) {
        TxtFtr->clear();
        metniGoster(CmbIcr, QString());
    }
    // The panel shows the totals of the list in front, which a fill leaves without ticks.
    if (tur == etkinSeferTuru()) {
        seferHesapla(tur);
    }
}

// Sets the 18 columns and redraws the ticks from the list. The order must follow that of
// seferHucreleri, and the call has to come after the cells are written, since alignment reaches
// existing cells alone.
void CARIEKSTRE::seferDuzen(SeferTuru tur) {
    Izgara* g = seferIzgarasi(tur);
    g->duzenle({{"Sefer No.", 800, Orta, Orta},
                {"Tarih", 1300, Orta, Orta},
                {"Karne No.", 1000, Orta, Orta},
                {"Plaka", 1000, Orta, Orta},
                {"Gönderen", 1200, Sol, Sol},
                {"Alıcı", 1200, Sol, Sol},
                {"Yükleme Yeri", 1200, Sol, Sol},
                {"Boşaltma Yeri", 1200, Sol, Sol},
                {"Malın Cinsi", 1600, Sol, Sol},
                {"Adet/Kg", 1000, Orta, Orta},
                {"Birim", 800, Orta, Orta},
                {"Fiyat", 1200, Sag, Orta},
                {"Tutar YTL", 1200, Sag, Orta},
                {"Tutar USD", 1200, Sag, Orta},
                {"Tutar EURO", 1200, Sag, Orta},
                {"KytNo", 0, Sol, Orta},
                {"Pr.Brm.", 1000, Orta, Orta},
                {"", 280, Orta, Orta}});
    const std::vector<SeferSatiri>& liste = seferleri(tur);
    for (int r = 0; r < g->rowCount(); ++r) {
        // The size is compared before the list is indexed: an empty list still has one blank row
        // in the grid, which gets an unticked box.
        const bool secili =
            r < static_cast<int>(liste.size()) && liste[static_cast<std::size_t>(r)].secili;
        g->isaretYaz(r, SeferTikSutunu, secili);
    }
}

// Recomputes the nine total boxes from the list, the currency, the VAT rate and the choice of VAT
// included or excluded. It reads the controls each time and keeps no result of its own.
void CARIEKSTRE::seferHesapla(SeferTuru tur) {
    const Maskeler m = Maskeler::oturumdan();
    const QString para = CmbPr->currentText();
    // A rate that cannot be read counts as the default value here, without a message;
    // kdvOraniDegisti is the one that complains.
    const Ondalik oran = kdvOraniOku(CmbKdv->currentText()).value_or(Ondalik());
    const SeferToplami t = seferToplami(seferleri(tur), para, oran, OpKdvD->isChecked(), m);
    static const std::array<const QString*, 3> paralar{&ParaYtl, &ParaUsd, &ParaEuro};
    for (std::size_t c = 0; c < 3; ++c) {
        const bool secilen = *paralar[c] == para;
        // The mask is dereferenced only for a column whose currency is the chosen one, so a text
        // that is no known currency never reaches it and leaves zeros in all nine boxes.
        const QString maske = secilen ? *m.tutarMaskesi(para) : QStringLiteral("##,###0.00");
        const std::array<Ondalik, 3> degerler{t.toplam, t.kdv, t.genel};
        for (std::size_t r = 0; r < 3; ++r) {
            // With USD chosen, column 1 takes the three results, while columns 0 and 2 show zero
            // in the fixed two-decimal mask.
            seferToplamKutulari[r][c]->setText((secilen ? degerler[r] : Ondalik()).bicimle(maske));
        }
    }
}

void CARIEKSTRE::seferBasildi(SeferTuru tur, int satir, int sutun) {
    std::vector<SeferSatiri>& liste = seferleri(tur);
    // Only a listed trip takes a tick; any click recomputes the totals.
    if (sutun == SeferTikSutunu && satir >= 0 && satir < static_cast<int>(liste.size())) {
        SeferSatiri& s = liste[static_cast<std::size_t>(satir)];
        // The flag in the list is what the totals and the invoice read; the picture in the grid
        // follows it. Changing the picture alone would have no effect on either.
        s.secili = !s.secili;
        seferIzgarasi(tur)->isaretYaz(satir, SeferTikSutunu, s.secili);
    }
    seferHesapla(tur);
}

void CARIEKSTRE::kdvOraniDegisti() {
    const QString metin = CmbKdv->currentText().trimmed();
    // A decimal comma being typed ("18,") is not yet a fault.
    const QString sayi = metin.endsWith(QLatin1Char(',')) ? metin.chopped(1) : metin;
    // Runs on each change of the text, so a wrong character is reported at once and the box
    // returns to the default rate.
    if (!kdvOraniOku(sayi)) {
        mesajGoster(SeferMesaji::GecersizDeger);
        // Without the blocker, setting the default text would call this handler again. It ends
        // with the block, and the single recalculation follows below.
        const QSignalBlocker dur(CmbKdv);
        metniGoster(CmbKdv, VarsayilanKdv);
    }
    seferHesapla(etkinSeferTuru());
}

void CARIEKSTRE::kdvOraniBirakildi() {
    // When the user leaves the box, a readable rate is rewritten in its plain form; an unreadable
    // text is left alone. The value is unchanged, so no recalculation is needed and the signal is
    // blocked.
    if (const auto oran = kdvOraniOku(CmbKdv->currentText())) {
        const QSignalBlocker dur(CmbKdv);
        metniGoster(CmbKdv, oran->duzMetin());
    }
}

void CARIEKSTRE::paraBirimiDegisti() {
    const QString metin = CmbPr->currentText();
    // The box is editable, so a half-typed currency also arrives here and is replaced by YTL
    // straight away.
    if (metin != ParaYtl && metin != ParaUsd && metin != ParaEuro) {
        const QSignalBlocker dur(CmbPr);
        CmbPr->setCurrentIndex(0);
        metniGoster(CmbPr, ParaYtl);
    }
    seferHesapla(etkinSeferTuru());
}

// Loads the service cards on first need. After a failed read or an empty answer the box still has
// no entries, so the next call tries again.
void CARIEKSTRE::hizmetListesiniDoldur() {
    if (CmbIcr->count() > 0) {
        return;
    }
    std::vector<HizmetKarti> kartlar;
    try {
        kartlar = hizmetKartlari(sirketVt());
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return;
    }
    // Qt makes the first entry added to an empty box current, which would replace the user's text.
    // The text is therefore saved here and put back once the selection is cleared.
    const QString yazilan = CmbIcr->currentText();
    const QSignalBlocker dur(CmbIcr);
    for (const HizmetKarti& k : kartlar) {
        // The card's key travels as the entry's data; seferFaturalandir reads it from there.
        CmbIcr->addItem(k.ad, k.sid);
    }
    CmbIcr->setCurrentIndex(-1);
    metniGoster(CmbIcr, yazilan);
}

// Closing reads both trip lists again, so ticks not yet invoiced are dropped along with the panel.
void CARIEKSTRE::seferPaneliniKapat() {
    seferPaneliniGeriGonder();
    NAKFILTRELE();
    NAKYIFILTRELE();
}

void CARIEKSTRE::FTR() {
    seferFaturalandir(SeferTuru::YurtDisi);
}

void CARIEKSTRE::FTRYI() {
    seferFaturalandir(SeferTuru::YurtIci);
}

void CARIEKSTRE::YIFATURA() {
    seferFaturalandir(SeferTuru::YurtIci);
}

// Collects the panel's boxes and the trip list into one invoice, saves it, remembers it for the
// cover letter and refills the list. The list goes over whole, with its tick flags, and rates and
// VAT travel as typed text.
void CARIEKSTRE::seferFaturalandir(SeferTuru tur) {
    Bar->setDeger(0);
    // The cards must be loaded before the content is looked up below, or a text typed into a box
    // not yet filled would match no entry.
    hizmetListesiniDoldur();
    SeferFaturasi f;
    f.tur = tur;
    f.evrakNo = TxtFtr->text();
    // The service card by the key of the entry that carries the text, never by the name alone.
    const QString icerik = CmbIcr->currentText().trimmed();
    int sira = CmbIcr->currentIndex();
    // The current index can lag behind an edited text. If its entry no longer carries the text, an
    // exact, case-sensitive search decides, and no match leaves the key empty.
    if (sira < 0 || CmbIcr->itemText(sira).trimmed() != icerik) {
        sira = CmbIcr->findText(icerik, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    }
    f.hizmetSid = icerik.isEmpty() || sira < 0 ? QString() : CmbIcr->itemData(sira).toString();
    f.tarih = DtFtr->date();
    f.vade = DtVade->date();
    f.aciklama = TxtAck->text();
    f.paraBirimi = CmbPr->currentText();
    f.kdvOrani = CmbKdv->currentText();
    f.kdvDahil = OpKdvD->isChecked();
    f.usdKuru = TxtDvzKur->text();
    f.euroKuru = TxtDvz2Kur->text();
    const CariHesap h = hesap();
    f.hesap = {h.grup, h.id};
    f.seferler = seferleri(tur);
    LblKyt->setText(BelgeMesaji::Kaydediliyor);
    // The lambda holds the invoice by reference, so it must run before this method returns. When
    // saving fails, the list, ticks and boxes stay as they were for another try.
    if (!kayitBasarili([&f](const QSqlDatabase& db) {
            return seferFaturasiKaydet(db, f, Maskeler::oturumdan(), oturum().AktifKullanici);
        })) {
        LblKyt->clear();
        return;
    }
    // Must come before seferDoldur below, which overwrites the recorded source with whatever
    // account and period the boxes show by then.
    sonSeferFaturasi_ =
        SonSeferFaturasi{tur, f.evrakNo.trimmed(), f.hesap, seferListesiKaynagi(tur).baslik};
    Bar->setDeger(Bar->maximum());
    mesajGoster(SeferMesaji::KayitTamam);
    LblKyt->clear();
    Bar->setDeger(0);
    // The invoiced trips leave the list at once, so no trip is invoiced twice.
    seferDoldur(tur);
}

// Answers a copy of what the last successful fill of this kind recorded, or the present boxes when
// there has been none.
CARIEKSTRE::SeferListesiKaynagi CARIEKSTRE::seferListesiKaynagi(SeferTuru tur) const {
    if (const auto& k = seferKaynaklari_.at(static_cast<std::size_t>(tur))) {
        return *k;
    }
    // Never filled, the list holds no trip: the boxes name nothing it contradicts.
    const CariHesap h = hesap();
    return {{h.grup, h.id}, {h.unvan, DtBas->date(), DtBit->date()}};
}

// Gathers the letter's input, lets sevkMektubu turn it into cells, then fills the template and
// sends it to Excel. The input starts from the panel and is replaced by the saved invoice's data
// when the number belongs to it.
void CARIEKSTRE::sevkMektubuHazirla() {
    // The account and period of the list its trips come from: the boxes may have moved since.
    const SeferTuru tur = etkinSeferTuru();
    const SeferListesiKaynagi kaynak = seferListesiKaynagi(tur);
    SevkMektubuGirdisi g;
    g.hesap = kaynak.hesap;
    g.unvan = kaynak.baslik.unvan;
    g.bas = kaynak.baslik.bas;
    g.bit = kaynak.baslik.bit;
    g.evrakNo = TxtFtr->text();
    g.faturaTarihi = DtFtr->date();
    // The totals in the invoice's own currency: the boxes of the other two hold nothing.
    g.paraBirimi = CmbPr->currentText().trimmed();
    // The currency's enum value serves as the column index, so its order must match the YTL, USD,
    // EURO order of the boxes. An unknown currency falls back to YTL.
    const auto c = static_cast<std::size_t>(dovizOku(g.paraBirimi).value_or(Doviz::Ytl));
    g.toplam = seferToplamKutulari[0][c]->text();
    g.kdv = seferToplamKutulari[1][c]->text();
    g.genel = seferToplamKutulari[2][c]->text();
    g.seferler = seferleri(tur);
    const Maskeler maskeler = Maskeler::oturumdan();
    std::optional<SevkMektubu> mektup;
    try {
        // After "Fatura Kaydet" its trips have left the list: the letter under that number reads
        // them back, with the invoice's totals. Without a number it is a letter of what is
        // ticked now.
        const SonSeferFaturasi* son = sonSeferFaturasi_ ? &*sonSeferFaturasi_ : nullptr;
        // The account and the number must both match the last saved invoice. With a different
        // number typed, the letter is made from the trips and totals on the panel.
        if (son != nullptr && son->hesap.grup == g.hesap.grup &&
            son->hesap.hesap == g.hesap.hesap && !son->no.isEmpty() &&
            g.evrakNo.trimmed() == son->no) {
            // If no summary is found, the values taken from the panel above stay in use.
            if (const auto ozet = seferFaturaOzeti(sirketVt(), g.hesap, son->no, maskeler)) {
                // The mask follows the currency of the saved invoice, since the currency box may
                // have been changed after saving; the general amount mask stands in when that
                // currency has none.
                const QString maske =
                    maskeler.tutarMaskesi(ozet->paraBirimi).value_or(maskeler.tutar);
                g.evrakNo = son->no;
                g.unvan = son->baslik.unvan;
                g.bas = son->baslik.bas;
                g.bit = son->baslik.bit;
                g.paraBirimi = ozet->paraBirimi;
                g.toplam = sayiBicimle(ozet->toplam.toplam.sayi(), maske);
                g.kdv = sayiBicimle(ozet->toplam.kdv.sayi(), maske);
                g.genel = sayiBicimle(ozet->toplam.genel.sayi(), maske);
                g.seferler = faturaSeferleri(sirketVt(), son->tur, g.hesap, son->no, maskeler);
            }
        }
        mektup = sevkMektubu(sirketVt(), g, maskeler);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return;
    }
    // No letter means the account was not found, which is told to the user before the template is
    // opened.
    if (!mektup) {
        mesajGoster(SeferMesaji::HesapYok);
        return;
    }
    const std::unique_ptr<CalismaKitabi> kitap = SABLONAC(SevkSablonu);
    if (!kitap) {
        return;
    }
    const QString model = QString::number(SevkModelSatiri);
    // Each listed row takes the format of the model row, cell by cell from A to N. The model row
    // itself may be among them and needs no copy.
    for (const int satir : mektup->bicimSatirlari) {
        if (satir == SevkModelSatiri) {
            continue;
        }
        for (char c = 'A'; c <= 'N'; ++c) {
            kitap->bicimKopyala(QLatin1Char(c) + model, QLatin1Char(c) + QString::number(satir));
        }
    }
    // The totals under the list take the amount format of the model row.
    const int son = mektup->bicimSatirlari.back();
    for (int satir = son + 1; satir <= son + 3; ++satir) {
        kitap->bicimKopyala(QLatin1Char('N') + model, QLatin1Char('N') + QString::number(satir));
    }
    for (const auto& [adres, deger] : mektup->hucreler) {
        kitap->yazDeger(adres, deger);
    }
    QString hata;
    // On failure the reason comes back through hata and is shown as it is. The workbook belongs to
    // this method and is released when it returns.
    if (!kitabiGonder(*kitap, QStringLiteral("SevkDty"), CiktiHedefi::Excel, QString(), &hata)) {
        mesajGoster(hata);
    }
}

}  // namespace onm
