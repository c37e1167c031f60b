/*
 * Shows the cheque portfolio in a window where cheques can be searched, marked, totalled, exported
 * and handed to the batch window. FILTRELE reads the controls, runs the query and stores the rows
 * together with the list kind and the dates they were read with. Marking, totals, export and
 * transfer then work from that stored state, not from the controls, which may have changed since.
 * A row of the grid, of satirlar_ and of isaretler_ share one index, so the three must be replaced
 * together and the grid must not be sorted on its own. The constructor only builds the controls;
 * Load and Activate bring in the data.
 */
#include "cheques/cekler.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>

#include "admin/PencereParcalari.h"
#include "cash/CiktiPaneli.h"
#include "cash/KasaOrtak.h"
#include "cash/KasaParcalari.h"
#include "cheques/CekBordrosu.h"
#include "cheques/CekParcalari.h"
#include "cheques/CekSayfalari.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "core/Yetki.h"
#include "platform/db/Baglanti.h"
#include "platform/db/VeriHatasi.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/Pencere.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/TarihKutusu.h"
#include "platform/widgets/TusGonder.h"
#include "platform/xlsx/CalismaKitabi.h"
#include "shell/FORMAC.h"
#include "shell/Pencereler.h"
#include "shell/Simgeler.h"
#include "shell/Tekerlek.h"
#include "shell/Tema.h"
#include "shell/Yerlesim.h"

namespace onm {
namespace {

QSqlDatabase sirket() {
    return Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
}

// Widths in twips, one for each column of the portfolio rows. DZN turns them into pixels and hides
// a column whose width is 0, here 13 and 14, so their values stay in the row without being seen.
constexpr float Genislikler[PortfoySutunu::Sayi] = {280,  1200, 1800, 1000, 1200, 1200, 2000, 2000,
                                                    2000, 1200, 1800, 2000, 1200, 0,    0,    2000};
// Left-aligned columns (the others centred; the amount to the right).
bool solaHizali(int sutun) {
    return sutun == 6 || sutun == 7 || sutun == 8 || sutun == 11 || sutun == 14 || sutun == 15;
}

QRadioButton* secenek(QWidget* ust, const char* ad, const QString& metin, float sol, float tepe) {
    auto* k = denetim<QRadioButton>(ust, ad, sol, tepe, 2000, 255);
    k->setText(metin);
    return k;
}

QLineEdit* toplamKutusu(QWidget* ust, const char* ad, float sol, float tepe) {
    QLineEdit* k = kutu(ust, ad, sol, tepe, 1695);
    k->setReadOnly(true);
    k->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return k;
}

}  // namespace

cekler::cekler() {
    setObjectName(QStringLiteral("cekler"));
    setWindowTitle(QStringLiteral("Çekler"));
    // Qt deletes the window once its close is accepted, so a pointer kept to it elsewhere goes
    // dead at that point.
    setAttribute(Qt::WA_DeleteOnClose);
    twipYaz(this, Kenar::Genislik, 13935);
    twipYaz(this, Kenar::Yukseklik, 8970);

    ciktiPaneliKur(this, {Frames2, CmbYzc, OpYzdr, OpExc, StyleButon3, StyleButon4, StyleButon2},
                   {QStringLiteral("Yazdırma Seçenekleri"), 3120, 2520, PanelBoyu::Yuksek,
                    "StyleButon3", "StyleButon4", "StyleButon2", CekEkstreYaziciAnahtari},
                   Frames1);

    Frames1 = cerceve(this, "Frames1", QStringLiteral("Çek Listeleri"), 60, 60, 13700, 8700);
    etiket(Frames1, QStringLiteral("Başlangıç Tarihi"), 240, 390, 1400);
    DtBas = tarihKutusu(Frames1, "DtBas", 1680, 360);
    etiket(Frames1, QStringLiteral("Bitiş Tarihi"), 240, 780, 1400);
    DtBit = tarihKutusu(Frames1, "DtBit", 1680, 750);
    etiket(Frames1, QStringLiteral("Çek No"), 3360, 390, 900);
    TxtCekNo = kutu(Frames1, "TxtCekNo", 4320, 360, 1455);
    etiket(Frames1, QStringLiteral("Hesap No."), 3360, 780, 900);
    TxtHspNo = kutu(Frames1, "TxtHspNo", 4320, 750, 1455);
    etiket(Frames1, QStringLiteral("Bankası"), 5880, 390, 800);
    CmbBnk = tamamlayanListe(Frames1, "CmbBnk", 6720, 360, 2415);
    etiket(Frames1, QStringLiteral("Şubesi"), 5880, 780, 800);
    TxtSb = tamamlayanListe(Frames1, "TxtSb", 6720, 750, 2415);
    etiket(Frames1, QStringLiteral("Kimden"), 5880, 1170, 800);
    CmbHspAd = tamamlayanListe(Frames1, "CmbHspAd", 6720, 1140, 2415);
    OpGiren = secenek(Frames1, "OpGiren", QStringLiteral("Portföydeki Çekler"), 9360, 360);
    OpCikan = secenek(Frames1, "OpCikan", QStringLiteral("Çıkan Çekler"), 9360, 660);
    Optks = secenek(Frames1, "Optks", QStringLiteral("Takastaki Çekler"), 9360, 960);
    OpAll = secenek(Frames1, "OpAll", QStringLiteral("Tümü"), 9360, 1260);
    // liste() reads these buttons only when FILTRELE runs. Choosing another one doesn't change the
    // rows until the next search or activation.
    OpGiren->setChecked(true);
    Check4 = denetim<QCheckBox>(Frames1, "Check4", 240, 1260, 1800, 255);
    Check4->setText(QStringLiteral("Tümünü Seç"));
    BtnAra = dugme(Frames1, "BtnAra", QString(), 11520, 360, 495, 375);
    BtnAra->setToolTip(QStringLiteral("Ara"));
    BtnAra->setIcon(simgeIkonu(Simge::Ara));
    BtnYzdr = dugme(Frames1, "BtnYzdr", QStringLiteral("Yazdır"), 11520, 840);
    StyleButon1 = dugme(Frames1, "StyleButon1", QStringLiteral("Çek İşlemleri"), 2280, 1200, 1695);
    CIK = dugme(Frames1, "CIK", QStringLiteral("Çıkış"), 11520, 1260);
    xxx = dugme(this, "xxx", QStringLiteral("X"), 13500, 60, 375, 255);

    grid1 = cekIzgarasi(Frames1, 240, 1800, 12940, 4750, PortfoySutunu::Sayi);

    std::tie(LblYtl, LblUsd, LblEuro) = tutarBasliklari(Frames1, 7560, 1800, 6700);
    LblTplm = etiket(Frames1, QStringLiteral("TOPLAM"), 6000, 7700, 1400);
    LblTplm->setObjectName(QStringLiteral("LblTplm"));
    TxtYtlDvr = toplamKutusu(Frames1, "TxtYtlDvr", 7560, 6960);
    TxtDvz1Dvr = toplamKutusu(Frames1, "TxtDvz1Dvr", 9360, 6960);
    TxtDvz2Dvr = toplamKutusu(Frames1, "TxtDvz2Dvr", 11160, 6960);
    TxtallYtlDvr = toplamKutusu(Frames1, "TxtallYtlDvr", 7560, 7680);
    TxtallDvz1Dvr = toplamKutusu(Frames1, "TxtallDvz1Dvr", 9360, 7680);
    TxtallDvz2Dvr = toplamKutusu(Frames1, "TxtallDvz2Dvr", 11160, 7680);
    etiket(Frames1, QStringLiteral("Ağ.Ort.Vade (Gün)"), 240, 6700, 1695);
    OrtVd = toplamKutusu(Frames1, "OrtVd", 240, 6960);
    etiket(Frames1, QStringLiteral("Ağ.Ort.Vade (Tarih)"), 2040, 6700, 1695);
    TxtAgrTrh = toplamKutusu(Frames1, "TxtAgrTrh", 2040, 6960);

    for (QLineEdit* k : {TxtCekNo, TxtHspNo}) {
        odaktaSec(k);
    }
    for (QComboBox* k : {CmbBnk, CmbHspAd, TxtSb}) {
        k->installEventFilter(this);
    }

    connect(BtnAra, &StyleButon::clicked, this, &cekler::FILTRELE);
    // This only brings the output options to the front; the sheet is made and sent by StyleButon3.
    connect(BtnYzdr, &StyleButon::clicked, this, [this] { Frames2->raise(); });
    connect(StyleButon3, &StyleButon::clicked, this, &cekler::Gonder_Click);
    connect(StyleButon1, &StyleButon::clicked, this, &cekler::CekIslemleri_Click);
    connect(CIK, &StyleButon::clicked, this, [this] { pencereyiKapat(this); });
    connect(xxx, &StyleButon::clicked, this, [this] { pencereyiKapat(this); });
    connect(Check4, &QCheckBox::clicked, this, &cekler::Check4_Click);
    connect(grid1, &QTableWidget::cellPressed, this, &cekler::grid1_MouseDown);
    connect(grid1, &QTableWidget::cellDoubleClicked, this,
            [this](int satir) { grid1_DblClick(satir); });
    etkinlesinceCalistir(this, [this] { Activate(); });
    // Gives the still empty grid its headings and widths before a query has run.
    DZN();
}

cekler::~cekler() {
    // closeEvent makes the same call, but a window can also be destroyed without being closed.
    // After a normal close it therefore runs twice for one window.
    TEKERLEKBIRAK(this);
}

void cekler::closeEvent(QCloseEvent* olay) {
    TEKERLEKBIRAK(this);
    QWidget::closeEvent(olay);
}

// Returns false only when tekerlegeBagla fails. A data error is shown and still returns true, but
// the first search is skipped.
bool cekler::Load() {
    if (!tekerlegeBagla(this)) {
        return false;
    }
    temaUygula(Frames1, Frames2);
    gradyanUygula(this, temaGradyani(oturum().TemaNo));
    // The period must be a plain year: "2006" gives 1 January to 31 December 2006. Other text
    // converts to 0, which is not a valid QDate year. The dates have to be set before FILTRELE
    // reads them below.
    const int yil = oturum().Panel_Donem.trimmed().toInt();
    DtBas->setDate(QDate(yil, 1, 1));
    DtBit->setDate(QDate(yil, 12, 31));
    FORMBOYUTLA(QStringLiteral("cekler"), this);
    try {
        const QSqlDatabase db = sirket();
        listeyiDoldur(CmbBnk, cekBankalari(db));
        hesapListesi();
        yazicilariDoldur(CmbYzc, CekEkstreYaziciAnahtari);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return true;
    }
    FILTRELE();
    return true;
}

// Reads the account and printer lists again, so that changes made elsewhere appear, and repeats
// the search. A successful search starts with fresh marks, so those set before are gone. The bank
// list is filled only in Load.
void cekler::Activate() {
    if (!tekerlegeBagla(this)) {
        return;
    }
    try {
        hesapListesi();
        yazicilariDoldur(CmbYzc, CekEkstreYaziciAnahtari);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return;
    }
    FILTRELE();
}

void cekler::hesapListesi() {
    // A VeriHatasi is not caught here; Load and Activate both call this inside their own try
    // block.
    listeyiDoldur(CmbHspAd, portfoyHesaplari(sirket()));
}

CekListesi cekler::liste() const {
    if (OpGiren->isChecked()) {
        return CekListesi::Portfoy;
    }
    if (OpCikan->isChecked()) {
        return CekListesi::Cikan;
    }
    // Tumu is what remains when none of the other three buttons is checked. Elde is never
    // returned, so this window doesn't show that list.
    return Optks->isChecked() ? CekListesi::Takas : CekListesi::Tumu;
}

void cekler::FILTRELE() {
    PortfoySuzgeci s;
    s.liste = liste();
    s.bas = DtBas->date();
    s.bit = DtBit->date();
    s.cekNo = TxtCekNo->text();
    s.hesapNo = TxtHspNo->text();
    s.banka = CmbBnk->currentText();
    s.sube = TxtSb->currentText();
    s.kimden = CmbHspAd->currentText();
    QList<QStringList> satirlar;
    try {
        // The result goes into a local list first. If the query fails, the rows, marks and dates
        // on screen stay as they were and still belong together.
        satirlar = cekPortfoyu(sirket(), s);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return;
    }
    if (satirlar.isEmpty()) {
        // An empty list keeps one empty row under its headings.
        satirlar << QStringList(PortfoySutunu::Sayi);
    }
    // Kept apart from the radio buttons because the meaning of columns such as Bordro1 and Bordro2
    // depends on the list the rows were read for.
    gosterilen_ = s.liste;
    listeBas_ = s.bas;
    listeBit_ = s.bit;
    satirlar_ = satirlar;
    // One unmarked entry for each row, the blank row of an empty list included.
    isaretler_ = QList<bool>(satirlar_.size(), false);
    grid1->clearContents();
    grid1->setRowCount(static_cast<int>(satirlar_.size()));
    for (int r = 0; r < satirlar_.size(); ++r) {
        for (int c = 0; c < PortfoySutunu::Sayi; ++c) {
            // The grid takes ownership of each item, and clearContents above has deleted those of
            // the previous list.
            grid1->setItem(r, c, new QTableWidgetItem(satirlar_[r][c]));
        }
    }
    DZN();
    HESAPLA();
}

void cekler::DZN() {
    grid1->setColumnCount(PortfoySutunu::Sayi);
    grid1->setHorizontalHeaderLabels(portfoyBasliklari(gosterilen_));
    for (int c = 0; c < PortfoySutunu::Sayi; ++c) {
        // Hiding is set both ways on each pass, so the result doesn't depend on what an earlier
        // call left.
        grid1->setColumnHidden(c, Genislikler[c] == 0);
        if (Genislikler[c] > 0) {
            grid1->setColumnWidth(c, twipPiksel(Genislikler[c]));
        }
        const Qt::Alignment hiza = c == PortfoySutunu::Tutar ? Qt::AlignRight | Qt::AlignVCenter
                                   : solaHizali(c)           ? Qt::AlignLeft | Qt::AlignVCenter
                                                             : Qt::AlignHCenter | Qt::AlignTop;
        for (int r = 0; r < grid1->rowCount(); ++r) {
            // The call from the constructor finds a row without items, so a missing item has to be
            // passed over here and in the mark loop below.
            if (QTableWidgetItem* oge = grid1->item(r, c)) {
                oge->setTextAlignment(hiza);
            }
        }
    }
    for (int r = 0; r < grid1->rowCount(); ++r) {
        if (QTableWidgetItem* oge = grid1->item(r, 0)) {
            oge->setIcon(isaretIkonu(isaretli(r)));
        }
    }
}

void cekler::HESAPLA() {
    try {
        // Besides adding up, portfoyToplami rewrites the amount texts in satirlar_, so the loop
        // below copies them back into the grid. Today's date and the rates in the top bar are read
        // at each call, so the average follows them.
        const PortfoyToplami t = portfoyToplami(satirlar_, isaretler_, QDate::currentDate(),
                                                ustBarKuru(DovizUsd), ustBarKuru(DovizEuro));
        for (int r = 0; r < satirlar_.size() && r < grid1->rowCount(); ++r) {
            if (QTableWidgetItem* oge = grid1->item(r, PortfoySutunu::Tutar)) {
                oge->setText(satirlar_[r][PortfoySutunu::Tutar]);
            }
        }
        TxtYtlDvr->setText(t.ytl);
        TxtDvz1Dvr->setText(t.usd);
        TxtDvz2Dvr->setText(t.euro);
        TxtallYtlDvr->setText(t.tumYtl);
        TxtallDvz1Dvr->setText(t.tumUsd);
        TxtallDvz2Dvr->setText(t.tumEuro);
        OrtVd->setText(t.ortVd);
        TxtAgrTrh->setText(t.agrTrh);
    } catch (const VeriHatasi& hata) {
        // The boxes are written only after the calculation has succeeded; after an error they keep
        // the previous figures.
        HATAGOSTER(hata);
    }
}

void cekler::isaretle(int satir, bool isaret) {
    // The mark itself lives in isaretler_; the dot and the icon in column 0 only show it. The
    // index isn't checked here, so a caller must pass a row that exists in satirlar_.
    isaretler_[satir] = isaret;
    QTableWidgetItem* oge = grid1->item(satir, 0);
    if (oge == nullptr) {
        oge = new QTableWidgetItem;
        grid1->setItem(satir, 0, oge);
    }
    oge->setText(isaret ? QStringLiteral(".") : QString());
    oge->setForeground(Qt::white);
    oge->setIcon(isaretIkonu(isaret));
}

void cekler::grid1_MouseDown(int satir, int sutun) {
    // The bounds are tested before the row is read. A row that can't be marked ends here, without
    // a new calculation.
    if (satir < 0 || satir >= satirlar_.size() || !isaretlenebilir(satirlar_[satir], gosterilen_)) {
        return;
    }
    // Only a press in column 0 turns the mark over; a press in another column of a markable row
    // just refreshes the totals.
    if (sutun == 0) {
        isaretle(satir, !isaretler_[satir]);
    }
    HESAPLA();
}

void cekler::Check4_Click() {
    const bool tum = Check4->isChecked();
    for (int r = 0; r < satirlar_.size(); ++r) {
        const QStringList& s = satirlar_[r];
        // Rows passed over here keep the mark they had, both when marking all and when clearing
        // all.
        if (!s[PortfoySutunu::Bordro2].isEmpty() || s[PortfoySutunu::CekNo].isEmpty()) {
            continue;
        }
        // In Çıkan Çekler nothing can be marked, so checking the box does nothing there, while
        // unchecking still clears.
        if (tum && gosterilen_ != CekListesi::Cikan) {
            isaretle(r, true);
        } else if (!tum) {
            isaretle(r, false);
        }
    }
    // The totals are worked out once after the loop, not for each row.
    HESAPLA();
}

void cekler::grid1_DblClick(int satir) {
    if (satir < 0 || satir >= satirlar_.size()) {
        return;
    }
    const QString no = acilacakBordro(satirlar_[satir], gosterilen_);
    // There is nothing to open for the blank row of an empty list, or for a cheque with no batch
    // number on either side.
    if (no.isEmpty()) {
        return;
    }
    // The batch opens under its own rights, read-only for a reader.
    const Acilis acilis =
        FORMAC(QStringLiteral("CEKISLEMLERI"), QStringLiteral("CEKISLEMLERI"), AcmaCesidi::UcDugme);
    if (!acilis) {
        return;
    }
    // The order counts: the number goes into the box, the box gets the focus, and only then
    // TUSGONDER runs, as it is given no target of its own.
    denetimMetniYaz(acilis.pencere, "BrdNo", no);
    denetimOdakla(acilis.pencere, "BrdNo");
    TUSGONDER();
}

void cekler::CekIslemleri_Click() {
    const Acilis acilis =
        FORMAC(QStringLiteral("CEKISLEMLERI"), QStringLiteral("CEKISLEMLERI"), AcmaCesidi::UcDugme);
    if (!acilis) {
        return;
    }
    // The batch on screen is never added to or given another kind.
    bool hazir = true;
    // The batch window is reached by method name, so a renamed method fails at run time and not at
    // compile time. If the call can't be made, `hazir` keeps its starting value of true and the
    // transfer goes on.
    QMetaObject::invokeMethod(acilis.pencere, "devirIcinHazirla", Q_RETURN_ARG(bool, hazir));
    if (!hazir) {
        return;
    }
    // The kind is set before the cheques arrive, and only with full rights. With any other answer
    // the kind is left alone, but the cheques are still handed over.
    if (acilis.cevap == YetkiTam) {
        denetimMetniYaz(acilis.pencere, "CmbIslm", VerilenCekIslemi);
    }
    AKTAR(acilis.pencere);
    // Called once after the last cheque, so the batch window adds up the complete set.
    QMetaObject::invokeMethod(acilis.pencere, "HESAPLA");
}

void cekler::AKTAR(QWidget* pencere) {
    if (pencere == nullptr) {
        return;
    }
    try {
        const QSqlDatabase db = sirket();
        for (int r = 0; r < satirlar_.size(); ++r) {
            // Marked cheques go over in the order of the list, one call each. The order of the
            // eight cells in aktarimHucreleri is therefore the order cekAktar receives.
            if (!isaretli(r)) {
                continue;
            }
            const QStringList hucreler = aktarimHucreleri(db, satirlar_[r], QDate::currentDate());
            QMetaObject::invokeMethod(pencere, "cekAktar", Q_ARG(QStringList, hucreler));
        }
    } catch (const VeriHatasi& hata) {
        // A database error stops the loop. Cheques already handed over stay in the batch window,
        // and the caller still goes on to its HESAPLA.
        HATAGOSTER(hata);
    }
}

void cekler::MouseWheel(int, int Rotation, int, int) {
    // Only the rotation is used; the grid scrolls whatever the pointer position or the keys held.
    izgarayiSayfala(grid1, Rotation);
}

void cekler::Gonder_Click() {
    try {
        const std::unique_ptr<CalismaKitabi> kitap =
            cekEkstreKitabi(cekEkstreHucreleri(satirlar_, listeBas_, listeBit_));
        // A null workbook means the template didn't open; nothing is sent then.
        if (kitap) {
            cekKitabiGonder(*kitap, QStringLiteral("CekEkstre"), OpYzdr->isChecked(),
                            CmbYzc->currentText());
        }
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

bool cekler::eventFilter(QObject* nesne, QEvent* olay) {
    // Leaving the bank box reloads the branch choices for the bank now entered.
    if (kutudanCikildi(nesne, olay, CmbBnk)) {
        try {
            listeyiDoldur(TxtSb, cekSubeleri(sirket(), CmbBnk->currentText()));
        } catch (const VeriHatasi& hata) {
            HATAGOSTER(hata);
        }
    }
    // Returning false lets the event go on to the control, so the boxes keep their normal focus
    // and key handling.
    return false;
}

}  // namespace onm
