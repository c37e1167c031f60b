/*
 * Builds the filter boxes shared by stock report windows and holds the helpers that carry values
 * between those windows, the sheet export and the movement statement. The constructor only places
 * the boxes; their lists stay empty until stokListeleriniDoldur reads them from the company
 * database. A warehouse is picked as a combined text, from which depoKodu takes the code back. The
 * handover to the statement works through control and method names, so renaming any of them there
 * breaks it without a compile error.
 */
#include "reports/stok/StokRaporParcalari.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMetaObject>
#include <QRegularExpression>
#include <QSignalBlocker>

#include "admin/PencereParcalari.h"
#include "cash/KasaParcalari.h"
#include "core/Oturum.h"
#include "platform/db/Baglanti.h"
#include "platform/format/TurkceMetin.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/Twip.h"
#include "platform/xlsx/CalismaKitabi.h"
#include "shell/Pencereler.h"

namespace onm {
namespace {

// NoInsert keeps text typed into the editable box from being added to its list.
QComboBox* listeKutusu(QWidget* ust, const char* ad, float sol, float tepe, float en) {
    auto* k = denetim<QComboBox>(ust, ad, sol, tepe, en, 315);
    k->setEditable(true);
    k->setInsertPolicy(QComboBox::NoInsert);
    return k;
}

}  // namespace

StokFiltreliRapor::StokFiltreliRapor(const RaporFormuTanimi& tanim) : RaporFormu(tanim) {
    QWidget* ust = Frames1;
    etiket(ust, QStringLiteral("St.Kod"), 240, 840, 900);
    TxtStKd = kutu(ust, "TxtStKd", 1260, 810, 1455, 30);
    etiket(ust, QStringLiteral("Stok Adı"), 2880, 840, 1000);
    CmbStAd = listeKutusu(ust, "CmbStAd", 3900, 810, 3000);
    etiket(ust, QStringLiteral("Grubu"), 7080, 840, 700);
    CmbGrb = listeKutusu(ust, "CmbGrb", 7800, 810, 1800);
    etiket(ust, QStringLiteral("Barkod"), 240, 1260, 900);
    TxtBKod = kutu(ust, "TxtBKod", 1260, 1230, 1455, 50);
    etiket(ust, QStringLiteral("Depo"), 2880, 1260, 1000);
    CmbDp = listeKutusu(ust, "CmbDp", 3900, 1230, 3000);
    etiket(ust, QStringLiteral("Lot No."), 7080, 1260, 700);
    TxtLot = kutu(ust, "TxtLot", 7800, 1230, 1000, 18);
    OpLotNo = denetim<QCheckBox>(ust, "OpLotNo", 5460, 420, 1400, 255);
    OpLotNo->setText(QStringLiteral("Lot Kullan"));
    for (QLineEdit* k : {TxtStKd, TxtBKod, TxtLot}) {
        odaktaSec(k);
    }
    for (QComboBox* k : {CmbStAd, CmbGrb, CmbDp}) {
        k->setCurrentIndex(-1);
    }
    // The group and warehouse boxes complete what is typed; the name box is a plain list.
    OTOTAMAMLA(CmbGrb);
    OTOTAMAMLA(CmbDp);
}

// Only group names go into the box and their codes are dropped, so a filter taken from it has a
// name to work with.
void StokFiltreliRapor::stokListeleriniDoldur() {
    const QSqlDatabase db = Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
    listeyiDoldur(CmbStAd, stokAdlari(db));
    listeyiDoldur(CmbDp, depoOgeleri(db));
    QStringList gruplar;
    for (const auto& [kod, ad] : stokGruplari(db)) {
        gruplar << ad;
    }
    listeyiDoldur(CmbGrb, gruplar);
}

// Depends on the item layout made by depoOgeleri: "01  X" gives "01", "5  X" gives "5", and an
// empty box gives an empty code.
QString depoKodu(const QComboBox* kutu) {
    return kutu->currentText().left(2).trimmed();
}

// A cell meant for F2 is written to G2, and removing column A afterwards brings it back to F2.
// Without the shift it would end up in E2.
RaporCiktisi sayfaCiktisi(const SayfaDokumu& dokum) {
    RaporCiktisi c;
    if (!dokum.ilkSutunuSil) {
        c.hucreler = dokum.hucreler;
        return c;
    }
    // Addresses must be plain capitals followed by digits; the row and column are read from the
    // two captures without checking for a match.
    static const QRegularExpression adres(QStringLiteral("^([A-Z]+)([0-9]+)$"));
    for (const auto& [hucre, deger] : dokum.hucreler) {
        const QRegularExpressionMatch m = adres.match(hucre);
        c.hucreler.push_back(
            {hucreAdresi(m.captured(2).toInt(), sutunNumarasi(m.captured(1)) + 1), deger});
    }
    c.silinecekSutunlar << QStringLiteral("A1:A1");
    return c;
}

// The boxes are filled before FILTRELE is invoked, so the search finds the new card in them.
// Without a window nothing happens, and without a quantity TxtMvct is left untouched.
void hareketEkstresineVer(const QString& sid, const QString& stokKodu, const QString& stokAdi,
                          const std::optional<double>& miktar) {
    const QString ad = QStringLiteral("STOKHAREKETEKSTRESI");
    QWidget* w = pencereYukle(ad);
    if (w == nullptr) {
        return;
    }
    denetimMetniYaz(w, "TxtSid2", sid);
    denetimMetniYaz(w, "TxtSid", stokKodu);
    denetimMetniYaz(w, "TxtStAd", stokAdi);
    if (miktar) {
        denetimMetniYaz(w, "TxtMvct", QString::number(*miktar, 'g', 15));
    }
    pencereyiGoster(w);
    denetimOdakla(w, "TxtSid2");
    QMetaObject::invokeMethod(w, "FILTRELE");
}

QString bicimli(double deger, SutunTuru tur) {
    return hucreMetni(deger, tur);
}

}  // namespace onm
