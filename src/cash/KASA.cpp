/*
 * Shows the cash book of the open company for a span of days, with filters above the grid and the
 * balances in three currencies below. FILTRELE is the centre: suzgec gathers the controls into a
 * filter, kasaDefteri returns rows of text, GRD1DZN formats the grid and HESAPLA writes the
 * balances. The account takes a detour, because hesapCozumle first resolves the text of CmbHsp
 * into three hidden boxes and suzgec reads only those. Load prepares the window once the period
 * check passes, and Activate rebuilds the account and operation lists and filters again.
 */
#include "cash/KASA.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QTableWidget>

#include "admin/PencereParcalari.h"
#include "cash/KasaOrtak.h"
#include "cash/KasaParcalari.h"
#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "core/SayiBicimleri.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/ListeKutusu.h"
#include "platform/widgets/Pencere.h"
#include "platform/widgets/Renk.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/TarihKutusu.h"
#include "platform/widgets/TusGonder.h"
#include "platform/widgets/Twip.h"
#include "shell/FORMAC.h"
#include "shell/Pencereler.h"
#include "shell/Simgeler.h"
#include "shell/Tekerlek.h"
#include "shell/Yerlesim.h"

namespace onm {
namespace {

// Takes the connection from the session at each call instead of keeping one, so a query goes to
// the company open at that moment.
QSqlDatabase sirket() {
    return Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
}

// The column layout: width in twips, alignment of the cells and of the heading (1 left,
// 3 centred, -1 an amount, shown right-aligned).
struct Sutun {
    // 0 means a hidden column, whose cells can still be read by the code.
    float genislik;
    int hizalama;
    int baslikHizalama;
};
// Twelve entries, matching the loops in FILTRELE and GRD1DZN. The first two columns are hidden,
// yet column 0 carries the record number that GRID1_DblClick needs; changing the order here means
// changing the indexes there.
constexpr Sutun Sutunlar[12] = {{0, 3, 3},    {0, 3, 3},     {1200, 3, 3},  {1200, 1, 1},
                                {1750, 1, 1}, {1200, -1, 3}, {1200, -1, 3}, {1200, -1, 3},
                                {1500, 1, 1}, {1200, 3, 3},  {2000, 1, 3},  {2000, 1, 3}};

// Code 3 has no case of its own: it and any unknown code end in the default.
Qt::Alignment hizalama(int kod) {
    switch (kod) {
        case 1:
            return Qt::AlignLeft | Qt::AlignVCenter;
        case -1:
            return Qt::AlignRight | Qt::AlignVCenter;
        default:
            return Qt::AlignHCenter | Qt::AlignTop;
    }
}

void temaRenkleri(QWidget* pencere, int tema) {
    // An empty or non-numeric theme reaches this point as 0, because toInt returns 0 on failure,
    // and so leaves the palette alone.
    if (tema < 1 || tema > 4) {
        return;
    }
    QLinearGradient g(0, 0, 0, 1);
    // In this mode the coordinates 0 to 1 span the painted object, so the gradient stretches along
    // when the window is resized.
    g.setCoordinateMode(QGradient::ObjectMode);
    g.setColorAt(0, windowsRengi(tema == 1 ? 0xC0C0C0 : 0xC0FFFF));
    g.setColorAt(1, windowsRengi(16710908));
    QPalette p = pencere->palette();
    p.setBrush(QPalette::Window, QBrush(g));
    pencere->setPalette(p);
    // A child widget does not fill itself with its Window brush unless this is set, and the
    // gradient would not show.
    pencere->setAutoFillBackground(true);
}

// The fixed width does not suit every place: a box at 7800 would reach 9135, past the label at
// 9000, so the constructor narrows OpBnkHsp after this call.
QCheckBox* secenek(QWidget* ust, const char* ad, const QString& metin, float sol, float tepe) {
    auto* k = denetim<QCheckBox>(ust, ad, sol, tepe, 1335, 255);
    k->setText(metin);
    return k;
}

}  // namespace

// Builds the controls and connects them but reads no data; that waits for Load, which can still
// refuse the window.
KASA::KASA() {
    setObjectName(QStringLiteral("KASA"));
    setWindowTitle(QStringLiteral("Kasa"));
    // Qt deletes the object once the window is closed, so a plain pointer to it must not be used
    // after that.
    setAttribute(Qt::WA_DeleteOnClose);
    twipYaz(this, Kenar::Genislik, 13935);
    twipYaz(this, Kenar::Yukseklik, 8970);

    Frames1 = cerceve(this, "Frames1", QStringLiteral("Kasa İşlemleri"), 60, 60, 13700, 8700);
    etiket(Frames1, QStringLiteral("Baş.Tarihi"), 240, 390, 840);
    DtBas = tarihKutusu(Frames1, "DtBas", 1080, 360);
    etiket(Frames1, QStringLiteral("Bit.Tarihi"), 2640, 390, 840);
    DtBit = tarihKutusu(Frames1, "DtBit", 3480, 360);
    etiket(Frames1, QStringLiteral("İşlem Türü"), 5040, 390, 960);
    CmbIslm = tamamlayanListe(Frames1, "CmbIslm", 6000, 360, 2895);
    etiket(Frames1, QStringLiteral("Evr.No."), 9000, 390, 720);
    TxtEvrNo = kutu(Frames1, "TxtEvrNo", 9720, 360, 1455, 30);
    BtnAra = dugme(Frames1, "BtnAra", QString(), 11280, 360, 495, 375);
    BtnAra->setIcon(simgeIkonu(Simge::Ara));
    BtnAra->setToolTip(QStringLiteral("Ara"));
    OpHsp = secenek(Frames1, "OpHsp", QStringLiteral("Müşteri Hsp."), 240, 810);
    etiket(Frames1, QStringLiteral("Hesap Adı"), 1680, 810, 840);
    CmbHsp = tamamlayanListe(Frames1, "CmbHsp", 2520, 780, 3855);
    OpDHsp = secenek(Frames1, "OpDHsp", QStringLiteral("Çek Hrkt."), 6480, 810);
    OpBnkHsp = secenek(Frames1, "OpBnkHsp", QStringLiteral("Banka Hrkt."), 7800, 810);
    // It ends where the label after it begins.
    twipYaz(OpBnkHsp, Kenar::Genislik, 1200);
    etiket(Frames1, QStringLiteral("Evr.Tür."), 9000, 810, 720);
    CmbEvrTur = tamamlayanListe(Frames1, "CmbEvrTur", 9720, 780, 2415);
    // These three never show. They hold the main account, group and code that hesapCozumle found,
    // and empty boxes mean that no account is chosen.
    TxtAHsp = kutu(Frames1, "TxtAHsp", 0, 0, 100);
    TxtGrp = kutu(Frames1, "TxtGrp", 0, 0, 100);
    TxtHspKod = kutu(Frames1, "TxtHspKod", 0, 0, 100);
    for (QLineEdit* k : {TxtAHsp, TxtGrp, TxtHspKod}) {
        k->hide();
    }
    YENI = dugme(Frames1, "YENI", QStringLiteral("Yeni İşlem"), 240, 1260);
    CIK = dugme(Frames1, "CIK", QStringLiteral("Çıkış"), 1560, 1260);
    CIK->setToolTip(QStringLiteral("Modülden Çıkmak için Tıklayınız"));
    BtnHelp = dugme(Frames1, "BtnHelp", QStringLiteral("Yardım"), 2880, 1260);
    xxx = dugme(this, "xxx", QStringLiteral("X"), 13500, 60, 375, 255);

    GRID1 = listeIzgarasi(Frames1, "GRID1", 240, 1800, 12940, 5480);
    GRID1->setSelectionMode(QAbstractItemView::SingleSelection);

    LblYtl = etiket(Frames1, QStringLiteral("YTL KASA"), 7560, 7560, 1455);
    LblUsd = etiket(Frames1, QStringLiteral("USD KASA"), 9360, 7560, 1455);
    LblEuro = etiket(Frames1, QStringLiteral("EURO KASA"), 11160, 7560, 1455);
    LblYtl->setObjectName(QStringLiteral("LblYtl"));
    LblUsd->setObjectName(QStringLiteral("LblUsd"));
    LblEuro->setObjectName(QStringLiteral("LblEuro"));
    TxtYtlDvr = kutu(Frames1, "TxtYtlDvr", 7560, 7880, 1695);
    TxtDvz1Dvr = kutu(Frames1, "TxtDvz1Dvr", 9360, 7880, 1695);
    TxtDvz2Dvr = kutu(Frames1, "TxtDvz2Dvr", 11160, 7880, 1695);
    for (QLineEdit* k : {TxtYtlDvr, TxtDvz1Dvr, TxtDvz2Dvr}) {
        k->setReadOnly(true);
        k->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    odaktaSec(TxtEvrNo);
    for (QComboBox* k : {CmbIslm, CmbHsp, CmbEvrTur}) {
        k->installEventFilter(this);
    }

    connect(BtnAra, &StyleButon::clicked, this, &KASA::FILTRELE);
    connect(YENI, &StyleButon::clicked, this, &KASA::YENI_Click);
    connect(CIK, &StyleButon::clicked, this, [this] { pencereyiKapat(this); });
    connect(xxx, &StyleButon::clicked, this, [this] { pencereyiKapat(this); });
    // A new start day pulls the end along: choosing the 5th gives a span from the 5th to the 5th.
    // For a longer span the end has to be set after the start.
    connect(DtBas, &QDateEdit::dateChanged, this, [this](const QDate& d) { DtBit->setDate(d); });
    connect(OpHsp, &QCheckBox::clicked, this, &KASA::OpHsp_Click);
    connect(GRID1, &QTableWidget::cellDoubleClicked, this, [this] { GRID1_DblClick(); });
    etkinlesinceCalistir(this, [this] { Activate(); });
}

KASA::~KASA() {
    // closeEvent releases the wheel too, but a window destroyed without being closed passes only
    // through here.
    TEKERLEKBIRAK(this);
}

// Returns false only when the period check fails. If the document types cannot be read, the error
// is shown and the answer is still true, with the grid not yet filled.
bool KASA::Load() {
    tekerlek().TekerlekFormu = this;
    TEKERLEKBAGLA(this);
    if (!DONEMKONTROL()) {
        return false;
    }
    const int tema = oturum().TemaNo.trimmed().toInt();
    Frames1->setStil(tema);
    temaRenkleri(this, tema);
    DtBas->setDate(donemBugun());
    // The dateChanged connection does this only if the start date really changed; this line covers
    // the case where it already had that value.
    DtBit->setDate(DtBas->date());
    FORMBOYUTLA(QStringLiteral("KASA"), this);
    try {
        Sorgu s(sirket(), QStringLiteral("SELECT Evrak_Kodu, Aciklama FROM Evrak_Turu WHERE "
                                         "Evrak_Kodu <> 0 ORDER BY Evrak_Kodu"));
        s.calistir();
        QStringList turler;
        while (s.sonraki()) {
            // Code, three spaces, description: 5 and "Abc" become "5   Abc". suzgec hands on this
            // whole text, not the code alone.
            turler << s.deger(0).toString().trimmed() + QStringLiteral("   ") +
                          s.deger(1).toString().trimmed();
        }
        if (!turler.isEmpty()) {
            CmbEvrTur->clear();
            CmbEvrTur->addItems(turler);
            // Filling an empty combo box selects its first entry. Without this and the next line,
            // the first run would filter by that document type.
            CmbEvrTur->setCurrentIndex(-1);
            metniGoster(CmbEvrTur, QString());
        }
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return true;
    }
    FILTRELE();
    return true;
}

void KASA::Activate() {
    // Log-off closes the windows after the session is gone; an activation then reads nothing.
    if (!DONEMKONTROL()) {
        return;
    }
    tekerlek().TekerlekFormu = this;
    TEKERLEKBAGLA(this);
    try {
        // Both list methods append to what is there, so without clearing, the entries would double
        // at each activation.
        CmbIslm->clear();
        CmbHsp->clear();
        hesapListesi();
        islemListesi();
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return;
    }
    FILTRELE();
}

// Offers customer accounts or the other accounts, depending on OpHsp. An entry carries main
// account, group and code as its data, in the same order from either table, so the reader need not
// know the source.
void KASA::hesapListesi() {
    // The empty entry lets the user drop the account again; hesapCozumle then leaves the three
    // hidden boxes empty.
    CmbHsp->addItem(QString());
    const QSqlDatabase db = sirket();
    if (OpHsp->isChecked()) {
        Sorgu s(db, QStringLiteral("SELECT Ana_Hs, Grupkod, MID1, TAMUNVAN FROM Hesaplar WHERE "
                                   "Sil = 0 ORDER BY MID1"));
        s.calistir();
        while (s.sonraki()) {
            // A NULL name also turns into an empty string, so this skips both kinds of nameless
            // account.
            if (!s.deger(3).toString().isEmpty()) {
                CmbHsp->addItem(s.deger(3).toString(),
                                QVariantList{s.deger(0), s.deger(1), s.deger(2)});
            }
        }
    } else {
        Sorgu s(db, QStringLiteral("SELECT ID, Hesap_Adi, Ana_Hs, Grup_Kodu, Hesap_Kodu FROM "
                                   "Diger_Hs ORDER BY ID"));
        s.calistir();
        while (s.sonraki()) {
            // Without an ID the entry could not be found again from its text, since hesapCozumle
            // searches this table by the leading number.
            if (!s.deger(0).isNull() && !s.deger(1).isNull()) {
                CmbHsp->addItem(
                    s.deger(0).toString().trimmed() + QStringLiteral("   ") + s.deger(1).toString(),
                    QVariantList{s.deger(2), s.deger(3), s.deger(4)});
            }
        }
    }
    CmbHsp->setCurrentIndex(-1);
    metniGoster(CmbHsp, QString());
}

// The pattern accepts operations whose Hesap_Tur has a K at any position, alone or among other
// letters. Like the account list, it appends and ends with nothing selected.
void KASA::islemListesi() {
    CmbIslm->addItem(QString());
    Sorgu s(sirket(),
            QStringLiteral("SELECT islem_Kod, islem FROM islem WHERE Hesap_Tur LIKE ? "
                           "ORDER BY islem_Kod"),
            {QStringLiteral("%K%")});
    s.calistir();
    while (s.sonraki()) {
        if (!s.deger(0).isNull() && !s.deger(1).isNull()) {
            CmbIslm->addItem(s.deger(0).toString().trimmed() + QStringLiteral("   ") +
                             s.deger(1).toString());
        }
    }
    CmbIslm->setCurrentIndex(-1);
    metniGoster(CmbIslm, QString());
}

// The account comes from the hidden boxes and not from CmbHsp, so a changed account counts only
// after hesapCozumle has run.
KasaDefteriSuzgeci KASA::suzgec() const {
    KasaDefteriSuzgeci s;
    s.bas = DtBas->date();
    s.bit = DtBit->date();
    s.evrakNo = TxtEvrNo->text();
    s.anaHesap = TxtAHsp->text().trimmed();
    s.grup = TxtGrp->text();
    s.hesapKodu = TxtHspKod->text();
    s.islem = CmbIslm->currentText().trimmed();
    s.evrakTuru = CmbEvrTur->currentText().trimmed();
    s.bankaHareketi = OpBnkHsp->isChecked();
    s.cekHareketi = OpDHsp->isChecked();
    return s;
}

// Reads the rows before touching the grid: if the query fails, the error appears and the earlier
// rows and balances stay.
void KASA::FILTRELE() {
    QList<QStringList> satirlar;
    try {
        FORMATYUKLE();
        satirlar = kasaDefteri(sirket(), suzgec(), oturum().Sql);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return;
    }
    // clear also removes the headings, which is why GRD1DZN has to follow and set them again.
    GRID1->clear();
    GRID1->setColumnCount(12);
    // An empty result keeps one blank row. Its cells have no items, so code that reads the grid
    // must expect null from item.
    GRID1->setRowCount(satirlar.isEmpty() ? 1 : static_cast<int>(satirlar.size()));
    for (int r = 0; r < satirlar.size(); ++r) {
        for (int c = 0; c < 12; ++c) {
            // The grid takes ownership of the item. The row must hold at least twelve texts, as
            // the index is not checked here.
            GRID1->setItem(r, c, new QTableWidgetItem(satirlar[r][c]));
        }
    }
    GRD1DZN();
    HESAPLA();
}

void KASA::GRD1DZN() {
    GRID1->setColumnCount(12);
    GRID1->setHorizontalHeaderLabels(kasaDefteriBasliklari());
    for (int c = 0; c < 12; ++c) {
        const Sutun& s = Sutunlar[c];
        GRID1->setColumnHidden(c, s.genislik == 0);
        if (s.genislik > 0) {
            GRID1->setColumnWidth(c, twipPiksel(s.genislik));
        }
        // This heading item exists only because the labels were set above; a list shorter than
        // twelve would give a null pointer here.
        GRID1->horizontalHeaderItem(c)->setTextAlignment(hizalama(s.baslikHizalama));
        for (int r = 0; r < GRID1->rowCount(); ++r) {
            if (QTableWidgetItem* oge = GRID1->item(r, c)) {
                oge->setTextAlignment(hizalama(s.hizalama));
            }
        }
    }
}

// The balance runs from the first day of the year in Panel_Donem to the chosen end date, so the
// start date and the other filters do not change it. On an error the three boxes keep their former
// values.
void KASA::HESAPLA() {
    try {
        const int yil = oturum().Panel_Donem.trimmed().toInt();
        const KasaBakiyesi b = kasaBakiyesi(sirket(), QDate(yil, 1, 1), DtBit->date());
        FORMATYUKLE();
        TxtYtlDvr->setText(girisMaskesiyle(b.ytl, Para::Ytl));
        TxtDvz1Dvr->setText(girisMaskesiyle(b.usd, Para::Usd));
        TxtDvz2Dvr->setText(girisMaskesiyle(b.euro, Para::Euro));
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

void KASA::MouseWheel(int, int Rotation, int, int) {
    izgarayiSayfala(GRID1, Rotation);
}

void KASA::GRID1_DblClick() {
    const int satir = GRID1->currentRow();
    // item returns null for row -1, so it may be asked before the row is checked. A row without a
    // date, such as the blank one of an empty result, opens nothing.
    const QTableWidgetItem* tarih = GRID1->item(satir, 2);
    if (satir < 0 || tarih == nullptr || tarih->text().isEmpty()) {
        return;
    }
    // Comes from the hidden first column. It needs no null check, since FILTRELE fills all twelve
    // cells of a row or none.
    const QString no = GRID1->item(satir, 0)->text();
    const Acilis acilis = FORMAC(QStringLiteral("KASAISLEM"), QStringLiteral("KASAISLEM"));
    if (!acilis) {
        return;
    }
    denetimMetniYaz(acilis.pencere, "KytNo", no);
    // TUSGONDER is given no target, so the focus must be on KytNo before it is called.
    denetimOdakla(acilis.pencere, "KytNo");
    TUSGONDER();
}

void KASA::YENI_Click() {
    FORMAC(QStringLiteral("KASAISLEM"), QStringLiteral("KASAISLEM"));
}

// Empties the hidden boxes first, so an unknown account leaves none from the earlier choice. The
// data of the selected entry is tried first, and the database is asked only when that gives
// nothing.
void KASA::hesapCozumle() {
    TxtAHsp->clear();
    TxtGrp->clear();
    TxtHspKod->clear();
    const QString metin = CmbHsp->currentText();
    if (metin.isEmpty()) {
        return;
    }
    std::optional<KasaHesabi> h = seciliHesap(CmbHsp);
    try {
        const QSqlDatabase db = sirket();
        if (!h && OpHsp->isChecked()) {
            Sorgu s(db,
                    QStringLiteral("SELECT Ana_Hs, Grupkod, MID1 FROM Hesaplar WHERE TAMUNVAN = ? "
                                   "AND Sil = 0 ORDER BY MID1"),
                    {metin});
            // Several accounts may share a name; the one with the lowest MID1 is taken, as the
            // query sorts by it.
            s.calistir();
            if (s.sonraki() && !s.deger(2).toString().isEmpty()) {
                h = KasaHesabi{s.deger(0).toInt(), s.deger(1).toString(), s.deger(2).toString(),
                               metin};
            }
        } else if (!h) {
            bool sayi = false;
            // Reads the number at the start of an entry: "12   Abc" is cut to "12 ", trimmed to
            // "12" and becomes 12. For text such as "Abc" sayi stays false and the query result is
            // ignored.
            const int id = metin.trimmed().left(3).trimmed().toInt(&sayi);
            Sorgu s(db,
                    QStringLiteral("SELECT Ana_Hs, Grup_Kodu, Hesap_Kodu FROM Diger_Hs WHERE ID = "
                                   "?"),
                    {id});
            s.calistir();
            if (sayi && s.sonraki() && !s.deger(0).isNull()) {
                h = KasaHesabi{s.deger(0).toInt(), s.deger(1).toString(), s.deger(2).toString(),
                               metin};
            }
        }
    } catch (const VeriHatasi&) {
        // A failed read is treated as no account found, and no message is shown.
        h.reset();
    }
    if (h) {
        TxtAHsp->setText(QString::number(h->ana));
        TxtGrp->setText(h->grup);
        TxtHspKod->setText(h->kod);
    }
}

void KASA::OpHsp_Click() {
    try {
        CmbHsp->clear();
        hesapListesi();
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
    // An account of the other table no longer fits, so the boxes are emptied even if the new list
    // could not be read. The grid stays as it is until the next FILTRELE.
    TxtAHsp->clear();
    TxtGrp->clear();
    TxtHspKod->clear();
}

bool KASA::eventFilter(QObject* nesne, QEvent* olay) {
    if (kutudanCikildi(nesne, olay, CmbHsp)) {
        hesapCozumle();
    }
    // Returning false passes the event on, so the combo boxes still handle it themselves.
    return false;
}

void KASA::closeEvent(QCloseEvent* olay) {
    // Released while the window still exists, before the accepted close leads to its deletion.
    TEKERLEKBIRAK(this);
    QWidget::closeEvent(olay);
}

}  // namespace onm
