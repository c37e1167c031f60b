/*
 * Window that lists the main accounts, saves K1 to K4 of the selected one and switches three flags
 * straight in the grid. listeSatirlari supplies the rows, listeDoldu draws the flag icons, and
 * satirSecildi copies a row into the edit boxes. Writes carry the version of the account they go
 * over: surumlar_ keeps one for each listed account, while surumTut and yukluSurum hold the one
 * that belongs to the edit boxes. After a write the new version takes the old one's place, so the
 * next write is compared with the row as this window left it.
 */
#include "definitions/ANAHESAPLAR.h"

#include <QLineEdit>
#include <QTableWidget>

#include "admin/PencereParcalari.h"
#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "definitions/AnaHesaplar.h"
#include "definitions/TanimMotoru.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/StyleButon.h"

namespace onm {
namespace {

// Positions in the rows that listeSatirlari builds. Its order, the columns given to kur and the
// indexes in satirSecildi must change together with these.
constexpr int AktiveSutunu = 2;
constexpr int CmznSutunu = 7;
constexpr int DhsSutunu = 8;
constexpr int SurumSutunu = 9;  // not shown
// The cell's text carries the flag itself: a dot is set, empty is cleared. bayrakDegistir reads
// the state back from it.
const QString Isaret = QStringLiteral(".");

QString isaret(bool var) {
    return var ? Isaret : QString();
}

}  // namespace

ANAHESAPLAR::ANAHESAPLAR()
    : TanimFormu(QStringLiteral("ANAHESAPLAR"), QStringLiteral("Ana Hesaplar"), 9630, 7335) {
    Frames1 = cerceve(this, "Frames1", QStringLiteral("Ana Hesaplar"), 0, 0, 9615, 7335);
    resim(Frames1, "Image3", 9615, 7335);
    BtnYzdr = dugme(Frames1, "BtnYzdr", QStringLiteral("Yazdır"), 240, 480, 1815, 495);
    BtnYzdr->setStyleSheet(QStringLiteral("color: red"));
    CIK = dugme(Frames1, "CIK", QStringLiteral("Çıkış"), 2160, 480, 1815, 495);
    CIK->setToolTip(QStringLiteral("Modülden Çıkmak için Tıklayınız"));
    BtnHelp = dugme(Frames1, "BtnHelp", QStringLiteral("Yardım"), 4080, 480, 1815, 495);
    BtnHelp->setToolTip(QStringLiteral("Kestu Yazılım Yardım"));
    cikisDugmesi = CIK;
    yardimDugmesi = BtnHelp;
    etiket(Frames1, QStringLiteral("Ara"), 240, 1140, 1095);
    TxtAra = kutu(Frames1, "TxtAra", 1440, 1080, 4575, 0, 315);
    QFont kalin = TxtAra->font();
    kalin.setBold(true);
    TxtAra->setFont(kalin);
    const float tepe = 1800;
    etiket(Frames1, QStringLiteral("Ana Hesap No."), 240, tepe - 255, 1175);
    etiket(Frames1, QStringLiteral("Hesap Adı"), 1440, tepe - 255, 1095);
    TxtAhs = kutu(Frames1, "TxtAhs", 240, tepe, 975);
    TxtAhs->setReadOnly(true);
    TxtHsp = kutu(Frames1, "TxtHsp", 1440, tepe, 4575);
    TxtHsp->setReadOnly(true);
    // Addresses of the members, so that the loop can create the four boxes and store each in its
    // own field. They stand 600 apart, K1 at 6120 and K4 at 7920.
    QLineEdit** kler[] = {&TxtK1, &TxtK2, &TxtK3, &TxtK4};
    const char* adlar[] = {"TxtK1", "TxtK2", "TxtK3", "TxtK4"};
    for (int i = 0; i < 4; ++i) {
        const float sol = 6120 + 600.0F * static_cast<float>(i);
        etiket(Frames1, QStringLiteral("K%1").arg(i + 1), sol, tepe - 255, 495);
        *kler[i] = kutu(Frames1, adlar[i], sol, tepe, 495);
    }
    StyleButon1 = dugme(Frames1, "StyleButon1", QStringLiteral("Kaydet"), 8520, tepe, 855, 375);
    GRID1 = denetim<QTableWidget>(Frames1, "GRID1", 240, 2160, 9135, 4935);

    // The new text is not passed on, because listeSatirlari reads it from TxtAra.
    connect(TxtAra, &QLineEdit::textChanged, this, [this] { FILTRELE(); });
    kaydetDugmesi = StyleButon1;
    const Qt::Alignment orta = Qt::AlignCenter;
    // Nine columns for the ten texts of a row: the version at the end has none, and is read from
    // satirlar() instead of the grid.
    kur({{QStringLiteral("Hsp.No."), 1000, orta},
         {QStringLiteral("Hesap Adı"), 4500},
         {QStringLiteral("AKTIVE"), 260, orta},
         {QStringLiteral("K1"), 500, orta},
         {QStringLiteral("K2"), 500, orta},
         {QStringLiteral("K3"), 500, orta},
         {QStringLiteral("K4"), 500, orta},
         {QStringLiteral("CMZN"), 260, orta},
         {QStringLiteral("DHS"), 260, orta}},
        1124, false);
    // The qualified name calls the base's handler and passes by this class's tiklandi, so a double
    // click does not switch a flag through this connection.
    connect(GRID1, &QTableWidget::cellDoubleClicked, this,
            [this](int satir, int sutun) { TanimFormu::tiklandi(satir, sutun); });
}

QList<QStringList> ANAHESAPLAR::listeSatirlari(const QSqlDatabase& db) {
    QList<QStringList> satirlar;
    for (const AnaHesapSatiri& a : anaHesapListesi(db, TxtAra->text())) {
        satirlar.append({QString::number(a.kod), a.ad, isaret(a.aktive), a.k1, a.k2, a.k3, a.k4,
                         isaret(a.cmzn), isaret(a.dhs), a.surum});
    }
    return satirlar;
}

// The map is emptied first, so an account that has left the list keeps no old version. The grid
// must already be filled, in the order of satirlar(), because item gives null for a cell that was
// never set.
void ANAHESAPLAR::listeDoldu() {
    surumlar_.clear();
    for (int r = 0; r < satirlar().size(); ++r) {
        surumlar_.insert(satirlar()[r].value(0), satirlar()[r].value(SurumSutunu));
        for (int c : {AktiveSutunu, CmznSutunu, DhsSutunu}) {
            QTableWidgetItem* oge = GRID1->item(r, c);
            oge->setIcon(isaretIkonu(oge->text() == Isaret));
        }
    }
}

// Index 2 is skipped, as AKTIVE has no edit box. value gives an empty text for a position past the
// end, which clears its box.
void ANAHESAPLAR::satirSecildi(const QStringList& satir) {
    TxtAhs->setText(satir.value(0));
    TxtHsp->setText(satir.value(1));
    TxtK1->setText(satir.value(3));
    TxtK2->setText(satir.value(4));
    TxtK3->setText(satir.value(5));
    TxtK4->setText(satir.value(6));
    // As listed, or as this window's own flag clicks on the account left it since.
    surumTut(surumlar_.value(satir.value(0)));
}

void ANAHESAPLAR::tiklandi(int satir, int sutun) {
    if (sutun == AktiveSutunu || sutun == CmznSutunu || sutun == DhsSutunu) {
        bayrakDegistir(satir, sutun);
    }
}

void ANAHESAPLAR::bayrakDegistir(int satir, int sutun) {
    QTableWidgetItem* kodOgesi = GRID1->item(satir, 0);
    QTableWidgetItem* oge = GRID1->item(satir, sutun);
    // Without the right to write, or on a row that holds no account, a click changes nothing.
    if (!yazabilir() || kodOgesi == nullptr || oge == nullptr || kodOgesi->text().isEmpty()) {
        return;
    }
    const AnaHesapBayragi bayrak = sutun == AktiveSutunu ? AnaHesapBayragi::Aktive
                                   : sutun == CmznSutunu ? AnaHesapBayragi::Cmzn
                                                         : AnaHesapBayragi::Dhs;
    // The new state is the opposite of what the cell shows: a dot gives false. The version sent
    // along is the one that belongs to that shown state.
    const bool yeni = oge->text() != Isaret;
    const QString kod = kodOgesi->text();
    const QString surum = surumlar_.value(kod);
    TanimSonucu sonuc;
    // The lambda returns no refusal of its own and hands its result out through sonuc. So two
    // outcomes are checked in turn: the call as a whole failing, then a refusal that sonuc.mesaj
    // words.
    if (!kayitBasarili([&](const QSqlDatabase& db) -> std::optional<QString> {
            sonuc = anaHesapBayragiYaz(db, kod.toInt(), bayrak, yeni, surum);
            return std::nullopt;
        })) {
        return;
    }
    if (!sonuc.tamam()) {
        durduGoster(sonuc.mesaj);
        return;
    }
    // The window's own write moves its versions on: the list's row, and the edit controls'
    // when they hold this account as the list showed it.
    surumlar_[kod] = sonuc.surum;
    // surum is still the version from before this write. Boxes loaded at another version keep
    // theirs, so values read earlier are not passed off as based on the row as it stands now.
    if (TxtAhs->text() == kod && yukluSurum() == surum) {
        surumTut(sonuc.surum);
    }
    // The cell changes only once the flag is stored.
    oge->setText(isaret(yeni));
    oge->setIcon(isaretIkonu(yeni));
}

void ANAHESAPLAR::kaydet(const QSqlDatabase& db) {
    // TxtAhs is read-only and filled by satirSecildi, so an empty one means that no account was
    // selected.
    if (TxtAhs->text().isEmpty()) {
        mesajGoster(QStringLiteral("Lütfen Önce Hesap Seçiniz."));
        return;
    }
    const TanimSonucu sonuc =
        anaHesapKaydet(db, TxtAhs->text().toInt(), TxtHsp->text(),
                       {TxtK1->text(), TxtK2->text(), TxtK3->text(), TxtK4->text()}, yukluSurum());
    // After a refusal the typed values and the held version stay as they were.
    if (!sonuc.tamam()) {
        durduGoster(sonuc.mesaj);
        return;
    }
    // Held at once, so that a second save of the account still in the boxes names the version just
    // written.
    surumTut(sonuc.surum);
    mesajGoster(TanimMesaji::KayitIslemiTamamlandi);
    FILTRELE();
}

// The number and name boxes are left out, being read-only whatever the user's rights.
QList<QWidget*> ANAHESAPLAR::yazmaDenetimleri() const {
    return {TxtK1, TxtK2, TxtK3, TxtK4};
}

}  // namespace onm
