/*
 * Lists the posting rows marked deleted in a date range and clears or sets one row's mark by a
 * click. FILTRELE fills the upper grid and surumler_ together, so a grid row's index is also the
 * index of its version, and the two must change together. A click in the mark column passes that
 * version to silinmeIsaretiYaz, which renews it after a successful write. A change of the current
 * row runs BAGOSTER for the account names and then DTYFILTRE for the detail grid.
 */
#include "stocktools/SILINENKAYITLAR.h"

#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include "admin/PencereParcalari.h"
#include "cash/KasaParcalari.h"
#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "core/Yetki.h"
#include "platform/db/Baglanti.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/Pencere.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/TarihKutusu.h"
#include "shell/FORMAC.h"
#include "shell/Pencereler.h"
#include "shell/Tekerlek.h"
#include "shell/Yerlesim.h"
#include "stocktools/AracParcalari.h"
#include "stocktools/SilinenKayitlar.h"

namespace onm {
namespace {

constexpr auto Sol = Qt::AlignLeft | Qt::AlignVCenter;
constexpr auto Sag = Qt::AlignRight | Qt::AlignVCenter;
constexpr auto Orta = Qt::AlignCenter;

// Listed in the order of the SilinenSutun values, since cells are read back by those numbers.
// KytNo has width 0 but must stay filled: the click, the clash check and the detail all take the
// record number from it.
const AracSutunu ListeSutunlari[SilinenSutun::Sayi] = {{"Sil", 400, Orta},
                                                       {"KytNo", 0, Orta},
                                                       {"Tarih", 1200, Orta},
                                                       {"Evrak No.", 1200, Orta},
                                                       {"Evrak Türü", 1200, Sol},
                                                       {"Borçlu Hesap", 1200, Sol},
                                                       {"Alacaklı Hesap", 1200, Sol},
                                                       {"Stok Kd.", 1200, Orta},
                                                       {"Miktar", 800, Orta},
                                                       {"B.Fiyat", 1200, Sag},
                                                       {"Bankası", 0, Sol},
                                                       {"Açıklama", 1200, Sol},
                                                       {"KDV", 400, Orta},
                                                       {"Tutar YTL", 1200, Sag},
                                                       {"Tutar USD", 1200, Sag},
                                                       {"Tutar EURO", 1200, Sag},
                                                       {"Pr.Brm.", 800, Orta},
                                                       {"Vade", 1200, Orta},
                                                       {"Döviz Kuru", 1200, Orta}};

const AracSutunu DetaySutunlari[DetaySutun::Sayi] = {
    {"Kyt", 0, Orta},        {"Tarih", 1200, Orta},     {"Evrak No.", 1200, Orta},
    {"Lot No.", 1000, Orta}, {"Stok Kodu", 1200, Orta}, {"Stok Adı", 2000, Sol},
    {"Giren", 800, Orta},    {"Çıkan", 800, Orta},      {"Birim", 800, Orta},
    {"Kime", 2000, Sol},     {"Kimden", 2000, Sol},     {"Çek No.", 1200, Orta},
    {"", 800, Orta}};

void satirlariYaz(QTableWidget* izgara, const QVector<QStringList>& satirlar) {
    izgara->clearContents();
    // An empty result still leaves one blank row: 0 rows give max(1, 0) = 1. Code that reads the
    // grid must therefore expect a row without a record number.
    izgara->setRowCount(std::max<int>(1, static_cast<int>(satirlar.size())));
    for (int r = 0; r < satirlar.size(); ++r) {
        for (int c = 0; c < satirlar[r].size(); ++c) {
            izgara->setItem(r, c, new QTableWidgetItem(satirlar[r][c]));
        }
    }
}

}  // namespace

SILINENKAYITLAR::SILINENKAYITLAR()
    : AracPenceresi(QStringLiteral("SILINENKAYITLAR"), QStringLiteral("Silinen Kayıtlar")) {
    Image3 = surukleResmi(Frames1, this, "Image3", 0, 0, 13985, 8985);
    etiket(Frames1, QStringLiteral("Başlangıç Tarihi"), 240, 420, 1500);
    DtBas = tarihKutusu(Frames1, "DtBas", 1800, 390);
    etiket(Frames1, QStringLiteral("Bitiş Tarihi"), 3480, 420, 1100);
    DtBit = tarihKutusu(Frames1, "DtBit", 4600, 390);
    BtnAra = dugme(Frames1, "BtnAra", QString(), 6180, 360, 495, 375);
    BtnAra->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    BtnAra->setToolTip(QStringLiteral("Ara"));
    CIK = dugme(Frames1, "CIK", QStringLiteral("Çıkış"), 7000, 360);
    BtnHelp = dugme(Frames1, "BtnHelp", QStringLiteral("Yardım"), 8320, 360);
    xxx = dugme(Frames1, "xxx", QStringLiteral("X"), 12000, 60, 375, 255);

    GRID1 = listeIzgarasi(Frames1, "GRID1", 240, 900, 13000, 3900);
    GRID1->setSelectionBehavior(QAbstractItemView::SelectItems);
    GRID1->setSelectionMode(QAbstractItemView::SingleSelection);
    etiket(Frames1, QStringLiteral("Borçlu Hesap"), 240, 4950, 1200);
    TxtBrcHsp = kutu(Frames1, "TxtBrcHsp", 1500, 4920, 4500);
    etiket(Frames1, QStringLiteral("Alacaklı"), 6240, 4950, 900);
    TxtAlcHsp = kutu(Frames1, "TxtAlcHsp", 7200, 4920, 4500);
    for (QLineEdit* k : {TxtBrcHsp, TxtAlcHsp}) {
        k->setReadOnly(true);
    }
    GRID2 = listeIzgarasi(Frames1, "GRID2", 240, 5400, 13000, 2400);

    connect(BtnAra, &StyleButon::clicked, this, &SILINENKAYITLAR::FILTRELE);
    kapatir(CIK);
    connect(GRID1, &QTableWidget::cellClicked, this, &SILINENKAYITLAR::GRID1_Click);
    connect(GRID1, &QTableWidget::currentCellChanged, this, [this](int satir, int, int onceki) {
        if (satir != onceki) {
            BAGOSTER();
        }
    });
    GRID1->setRowCount(1);
    GRD1DZN();
    GRID2->setRowCount(1);
    GRD2DZN();
}

bool SILINENKAYITLAR::yukle() {
    const int yil = oturum().Panel_Donem.trimmed().toInt();
    DtBas->setDate(QDate(yil, 1, 1));
    DtBit->setDate(QDate(yil, 12, 31));
    FILTRELE();
    GRD2DZN();
    return true;
}

void SILINENKAYITLAR::FILTRELE() {
    // Rows and versions are read into locals first, so a database error leaves the present list
    // and its versions as they were, still matching each other.
    QVector<QStringList> satirlar;
    try {
        QStringList surumler;
        satirlar = silinenKayitlar(sirket(), DtBas->date(), DtBit->date(), &surumler);
        surumler_ = surumler;
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return;
    }
    const QSignalBlocker sessiz(GRID1);
    satirlariYaz(GRID1, satirlar);
    GRD1DZN();
}

void SILINENKAYITLAR::isaretYaz(int satir, bool silinmis) {
    GRID1->setItem(satir, SilinenSutun::Isaret, isaretHucresi(silinmis));
}

// Puts the deleted mark on every row, so it belongs after a fresh fill. Run after a restore, it
// would show the restored row as deleted, and GRID1_Click, which takes the row's state from the
// mark, would offer to restore it again.
void SILINENKAYITLAR::GRD1DZN() {
    izgarayiDuzenle(GRID1, ListeSutunlari);
    const QSignalBlocker sessiz(GRID1);
    for (int r = 0; r < GRID1->rowCount(); ++r) {
        isaretYaz(r, true);
    }
}

QStringList SILINENKAYITLAR::geriAlinanlar(int haric) const {
    QStringList l;
    for (int r = 0; r < GRID1->rowCount(); ++r) {
        // An empty mark beside a record number means restored here: the list was read with Sil =
        // 1, and a mark is emptied after a written restore. The number test skips the blank row.
        if (r != haric && hucre(GRID1, r, SilinenSutun::Isaret).isEmpty() &&
            !hucre(GRID1, r, SilinenSutun::KayitNo).isEmpty()) {
            l << hucre(GRID1, r, SilinenSutun::KayitNo);
        }
    }
    return l;
}

void SILINENKAYITLAR::GRD2DZN() {
    izgarayiDuzenle(GRID2, DetaySutunlari);
}

void SILINENKAYITLAR::GRID1_Click(int satir, int sutun) {
    if (sutun == SilinenSutun::Isaret) {
        const QString kayitNo = hucre(GRID1, satir, SilinenSutun::KayitNo);
        // The blank row of an empty list has neither a number nor a version, so it must not reach
        // surumler_[satir].
        if (kayitNo.isEmpty() || satir >= surumler_.size()) {
            return;
        }
        if (!yazmaYetkisiVar(this)) {
            return;
        }
        // The mark is the row's state: "." gives silinmis = true, so the click restores (sil =
        // false); an empty mark gives false, and the click deletes again.
        const bool silinmis = hucre(GRID1, satir, SilinenSutun::Isaret) == QLatin1String(".");
        QString soru = silinmis ? SilinenMesaji::GeriAlSorusu : SilinenMesaji::SilSorusu;
        if (silinmis) {
            std::optional<QString> belge;
            if (!islemBasarili([&]() -> std::optional<QString> {
                    // Rows restored here before are left out of the clash check. When rows 41 and
                    // 42 belong to one document and 41 is already back, restoring 42 passes 41 as
                    // excluded, so no warning is raised about the document's own line.
                    belge = numarayiKullananBelge(sirket(), kayitNo, geriAlinanlar(satir));
                    return std::nullopt;
                })) {
                return;
            }
            if (belge) {
                soru = cakismaSorusu(*belge);
            }
        }
        if (!kasaKancalari().soruSor(soru)) {
            return;
        }
        // The mark follows the row only once the row is written.
        if (!kayitBasarili([&](const QSqlDatabase& db) {
                // The version goes in by reference and comes back renewed, which lets a second
                // click on the same row pass the version check without a new search.
                return silinmeIsaretiYaz(db, kayitNo, !silinmis, surumler_[satir]);
            })) {
            return;
        }
        const QSignalBlocker sessiz(GRID1);
        isaretYaz(satir, !silinmis);
    }
    // Needed after a mark change because the row stays the same and currentCellChanged is silent;
    // a restored row then loses its detail, as silinenDetay reads deleted rows only.
    BAGOSTER();
}

void SILINENKAYITLAR::BAGOSTER() {
    const int r = GRID1->currentRow();
    if (r < 0) {
        return;
    }
    try {
        const QSqlDatabase db = sirket();
        TxtBrcHsp->setText(hesapAdi(db, hucre(GRID1, r, SilinenSutun::Borclu)));
        TxtAlcHsp->setText(hesapAdi(db, hucre(GRID1, r, SilinenSutun::Alacakli)));
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return;
    }
    DTYFILTRE();
}

void SILINENKAYITLAR::DTYFILTRE() {
    const int r = GRID1->currentRow();
    std::optional<QStringList> detay;
    try {
        if (r >= 0) {
            detay = silinenDetay(sirket(), hucre(GRID1, r, SilinenSutun::KayitNo));
        }
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return;
    }
    // No current row, a blank record number or a row that is live again all leave detay empty, and
    // the detail grid then shows one blank row.
    satirlariYaz(GRID2, detay ? QVector<QStringList>{*detay} : QVector<QStringList>{});
    GRD2DZN();
}

}  // namespace onm
