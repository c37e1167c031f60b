/*
 * Lists instalments from a start date, optionally narrowed by account name, and sends the same
 * rows to the printer or another output. FILTRELE runs the search and keeps its result in
 * satirlar_ and aramaTarihi_; the grid is only a view of them, and Gonder_Click builds its output
 * from the kept result, not from the cells. A search therefore has to come before output for there
 * to be rows. The account list is refreshed on each activation, without losing what was typed.
 */
#include "instalments/TAKSITRAPOR.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>

#include "admin/PencereParcalari.h"
#include "cash/CiktiPaneli.h"
#include "cash/KasaParcalari.h"
#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "instalments/TaksitBaski.h"
#include "instalments/TaksitKancalari.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/format/TurkceMetin.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/ListeKutusu.h"
#include "platform/widgets/Pencere.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/TarihKutusu.h"
#include "platform/widgets/TusGonder.h"
#include "platform/widgets/VistaProgresbar.h"
#include "shell/Pencereler.h"
#include "shell/Tekerlek.h"
#include "shell/Yerlesim.h"

namespace onm {
namespace {

QSqlDatabase sirket() {
    return Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
}

// The paid mark's column, the last of the twelve. satirYaz fills columns 0 to 10 and leaves this
// one to FILTRELE.
constexpr int Isaret = 11;

}  // namespace

TAKSITRAPOR::TAKSITRAPOR() {
    setObjectName(QStringLiteral("TAKSITRAPOR"));
    setWindowTitle(QStringLiteral("Taksit Raporları"));
    setAttribute(Qt::WA_DeleteOnClose);
    twipYaz(this, Kenar::Genislik, 14000);
    twipYaz(this, Kenar::Yukseklik, 9000);

    // The output panel is built before Frames1, so as an earlier sibling it lies beneath it. The
    // filled background of Frames1 hides it until the print button raises it.
    ciktiPaneliKur(
        this, {Frames2, CmbYzc, OpYzdr, OpExc, StyleButon3, StyleButon2, StyleButon1},
        {QStringLiteral("Yazdırma Seçenekleri"), 3000, 2400, PanelBoyu::Genis, "StyleButon3",
         "StyleButon2", "StyleButon1", TaksitRaporYaziciAnahtari, YaziciKutusu::Yazilan},
        Frames1);

    Frames1 = cerceve(this, "Frames1", QStringLiteral("Taksit Raporları"), 0, 0, 13985, 8985);
    Frames1->setAutoFillBackground(true);
    etiket(Frames1, QStringLiteral("Hesap Adı"), 240, 420, 1200);
    CmbHspAd = denetim<QComboBox>(Frames1, "CmbHspAd", 1440, 390, 4200, 315);
    otoTamamla(CmbHspAd, false, false);
    etiket(Frames1, QStringLiteral("Baş.Tarihi"), 5880, 420, 1100);
    DtBas = tarihKutusu(Frames1, "DtBas", 7000, 390);
    BtnAra = dugme(Frames1, "BtnAra", QString(), 8580, 360, 495, 375);
    BtnAra->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    BtnAra->setToolTip(QStringLiteral("Ara"));
    BtnYzdr = dugme(Frames1, "BtnYzdr", QStringLiteral("Yazdır"), 9300, 360, 1035);
    BtnHelp = dugme(Frames1, "BtnHelp", QStringLiteral("Yardım"), 10425, 360, 1035);
    CIK = dugme(Frames1, "CIK", QStringLiteral("Çıkış"), 11550, 360, 1035);
    xxx = dugme(Frames1, "xxx", QStringLiteral("X"), 12000, 60, 375, 255);

    GRID1 = listeIzgarasi(Frames1, "GRID1", 240, 900, 13500, 5465);
    MESGUL = cerceve(Frames1, "MESGUL", QString(), 240, 6515, 5000, 330);
    Bar = new VistaProgresbar(MESGUL);
    Bar->setObjectName(QStringLiteral("Bar"));
    twipYerlestir(Bar, 30, 30, 4940, 270);
    LblKyt = etiket(Frames1, QString(), 240, 6865, 5000);
    LblKyt->setObjectName(QStringLiteral("LblKyt"));

    // Lets eventFilter see Backspace and Enter before the combo box does.
    CmbHspAd->installEventFilter(this);
    connect(BtnAra, &StyleButon::clicked, this, &TAKSITRAPOR::FILTRELE);
    connect(BtnYzdr, &StyleButon::clicked, this, [this] { Frames2->raise(); });
    connect(StyleButon3, &StyleButon::clicked, this, &TAKSITRAPOR::Gonder_Click);
    connect(BtnHelp, &StyleButon::clicked, this,
            [] { taksitKancalari().yardimGoster(TaksitYardimBaglami); });
    for (StyleButon* d : {CIK, xxx}) {
        connect(d, &StyleButon::clicked, this, [this] { pencereyiKapat(this); });
    }
    // Also reloads the accounts, so an account added in another window appears on return to this
    // one.
    etkinlesinceCalistir(this, [this] {
        tekerlek().TekerlekFormu = this;
        TEKERLEKBAGLA(this);
        hesaplariYenile();
    });
    GRID1->setRowCount(1);
    GRD1DZN();
}

TAKSITRAPOR::~TAKSITRAPOR() {
    TEKERLEKBIRAK(this);
}

// Returns false when the period check fails. An error while listing printers is reported but
// doesn't keep the window from opening, since searching works without them.
bool TAKSITRAPOR::Load() {
    if (!DONEMKONTROL()) {
        return false;
    }
    temaUygula(Frames1, Frames2);
    DtBas->setDate(donemBugun());
    FORMBOYUTLA(QStringLiteral("TAKSITRAPOR"), this);
    try {
        yazicilariDoldur(CmbYzc, TaksitRaporYaziciAnahtari);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
    GRD1DZN();
    return true;
}

// Offers the names of accounts not marked deleted, leaving out group 000. The period is checked
// again because activation can come at any time, not just after Load.
void TAKSITRAPOR::hesaplariYenile() {
    if (!DONEMKONTROL()) {
        return;
    }
    // Kept before the list is refilled and handed to listeyiDoldur, so a name being typed isn't
    // lost when the window is activated again.
    const QString metin = CmbHspAd->currentText();
    try {
        Sorgu s(sirket(),
                QStringLiteral("SELECT TAMUNVAN FROM Hesaplar WHERE Sil = 0 AND MID1 <> ? "
                               "ORDER BY TAMUNVAN"),
                {QStringLiteral("000")});
        s.calistir();
        QStringList adlar;
        while (s.sonraki()) {
            // Accounts without a name would only add blank entries.
            if (!s.deger(0).isNull()) {
                adlar << s.deger(0).toString();
            }
        }
        // Refilling changes the combo's index and text; blocked signals keep that from looking
        // like a choice by the user. The blocker ends with the try block.
        const QSignalBlocker dur(CmbHspAd);
        listeyiDoldur(CmbHspAd, adlar, metin);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

// Sets headings, widths and alignment from one table, so a column's settings stay together. The
// rows here must follow the order in which satirYaz writes the cells.
void TAKSITRAPOR::GRD1DZN() {
    struct Sutun {
        const char* baslik;
        float genislik;
        Qt::Alignment hiza;
    };
    const Qt::Alignment orta = Qt::AlignCenter;
    const Qt::Alignment sol = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment sag = Qt::AlignRight | Qt::AlignVCenter;
    const Sutun sutunlar[] = {
        {"Kayıt No.", 0, orta},      {"Fatura No.", 1200, orta}, {"T.Say.", 800, orta},
        {"Vade Tarihi", 1200, orta}, {"Hesap Adı", 1750, sol},   {"Açıklama", 1500, sol},
        {"Tutar", 1200, sag},        {"Ödenen", 1200, sag},      {"Kalan", 1200, sag},
        {"Para Birimi", 1000, orta}, {"Döviz Kuru", 1200, sag},  {"", 260, orta}};
    GRID1->setColumnCount(12);
    QStringList basliklar;
    for (const Sutun& s : sutunlar) {
        basliklar << QString::fromUtf8(s.baslik);
    }
    GRID1->setHorizontalHeaderLabels(basliklar);
    for (int c = 0; c < 12; ++c) {
        GRID1->setColumnWidth(c, twipPiksel(sutunlar[c].genislik));
        // Width 0 hides the record number, while its cell is still filled.
        GRID1->setColumnHidden(c, sutunlar[c].genislik == 0);
        // Alignment belongs to the items, not to the column, so it reaches only cells that exist
        // at the time of the call. That is why FILTRELE calls this again after writing its rows.
        for (int r = 0; r < GRID1->rowCount(); ++r) {
            if (QTableWidgetItem* oge = GRID1->item(r, c)) {
                oge->setTextAlignment(sutunlar[c].hiza);
            }
        }
    }
}

// Amounts are formatted by each row's own currency, as one list can mix several. The paid amount
// arrives ready as text, and the rate has four decimals.
void TAKSITRAPOR::satirYaz(int satir, const TaksitRaporSatiri& r) {
    const QStringList h{QString::number(r.kayitNo),
                        r.evrakNo,
                        QString::number(r.taksitNo),
                        tarihMetni(r.vade),
                        r.hesapAdi,
                        r.aciklama,
                        raporTutari(r.tutar, r.paraBirimi),
                        r.odenenMetni,
                        raporTutari(r.kalan, r.paraBirimi),
                        r.paraBirimi,
                        sayiBicimle(r.kur, QStringLiteral("###,##0.0000"))};
    for (int c = 0; c < h.size(); ++c) {
        GRID1->setItem(satir, c, new QTableWidgetItem(h[c]));
    }
}

// A failed query leaves the previous rows, search date and grid in place, so output still matches
// what is shown.
void TAKSITRAPOR::FILTRELE() {
    Bar->setMaximum(std::max(1, GRID1->rowCount()));
    Bar->setDeger(0);
    try {
        satirlar_ = taksitRaporu(sirket(), DtBas->date(), CmbHspAd->currentText());
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return;
    }
    // Remembered only after a successful search, as the date these rows belong to. DtBas may be
    // changed later without a new search.
    aramaTarihi_ = DtBas->date();
    GRID1->clearContents();
    // No result still leaves one blank row.
    GRID1->setRowCount(std::max<int>(1, static_cast<int>(satirlar_.size())));
    for (int r = 0; r < satirlar_.size(); ++r) {
        satirYaz(r, satirlar_[r]);
    }
    GRD1DZN();
    for (int r = 0; r < satirlar_.size(); ++r) {
        const bool odendi = satirlar_[r].odendi;
        // The icon shows whether the instalment is paid, and a paid row also carries a dot as
        // text, so the state can be read from the cell. White lettering keeps the dot from showing
        // on a white background.
        auto* isaret =
            new QTableWidgetItem(isaretIkonu(odendi), odendi ? QStringLiteral(".") : QString());
        isaret->setForeground(Qt::white);
        GRID1->setItem(r, Isaret, isaret);
        Bar->setDeger(r + 1);
    }
    Bar->setDeger(Bar->maximum());
    LblKyt->setText(QStringLiteral("Tamamlandı."));
}

// Uses the date of the last search, not the one now in the box: after a search from 1 March,
// changing the box to 1 April still sends 1 March with the rows found. Before a first search the
// box's date is used and there are no rows.
void TAKSITRAPOR::Gonder_Click() {
    const QDate bas = aramaTarihi_.isValid() ? aramaTarihi_ : DtBas->date();
    hucreleriGonder(TaksitRaporSablonu, raporHucreleri(bas, satirlar_), OpYzdr->isChecked(),
                    CmbYzc->currentText().trimmed());
}

bool TAKSITRAPOR::eventFilter(QObject* nesne, QEvent* olay) {
    if (nesne != CmbHspAd || olay->type() != QEvent::KeyPress) {
        return false;
    }
    const int tus = static_cast<QKeyEvent*>(olay)->key();
    // Backspace empties the whole name at once instead of removing one letter, which clears the
    // filter in one stroke.
    if (tus == Qt::Key_Backspace) {
        metniGoster(CmbHspAd, QString());
        return true;
    }
    if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
        // TUSGONDER is given no target, so the focus is moved to the search button first.
        // Returning true keeps the combo box from acting on the same Enter.
        BtnAra->setFocus(Qt::OtherFocusReason);
        TUSGONDER();
        return true;
    }
    return false;
}

}  // namespace onm
