#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "core/Oturum.h"
#include "ortak/CiktiYakalama.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/Pencere.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/Twip.h"
#include "platform/xlsx/CalismaKitabi.h"
#include "shell/ANAFORM.h"
#include "shell/Pencereler.h"
#include "statement/CARIEKSTRE.h"
#include "statement/CARIHESAPEKSTRESI.h"
#include "statement/EkstreIzgarasi.h"
#include "statement/EkstreKancalari.h"
#include "statement/EkstreOrtami.h"
#include "statement/Izgara.h"
#include "trips/SeferVerisi.h"

namespace onm {
namespace {

// Stands for a window this subsystem opens: the boxes and buttons the statement writes, and
// what arrived by Enter.
class HedefPencere : public QWidget {
    Q_OBJECT

  public:
    // Builds the controls without layout or logic. What counts is the object name, by which metin
    // and the tests look a control up, so a name changed here has to change there as well.
    explicit HedefPencere(const QString& ad) {
        setObjectName(ad);
        // Plain text boxes; eventFilter below logs an Enter arriving in one of these.
        for (const char* kutu : {"TxtAhs", "TxtGrp", "TxtHsp", "TxtFtr", "TxtFtrNo", "KytNo",
                                 "BrdNo", "MID2TEXT", "TaksitID", "TxtAck", "TxtEvrNo", "TxtYtl",
                                 "TxtUsd", "TxtEuro", "TxtKur", "TxtEvrTur", "TxtEskEvrTur"}) {
            auto* k = new QLineEdit(this);
            k->setObjectName(QString::fromLatin1(kutu));
            // The filter is installed on line edits alone, and the unchecked cast in eventFilter
            // relies on that. Another kind of widget given this filter would be cast wrongly.
            k->installEventFilter(this);
        }
        // These combos get no items, so they must be editable: a fixed combo would ignore a text
        // that is not in its list.
        for (const char* liste : {"CmbIslm", "CmbHspAd", "CmbPrBrm", "CmbAlcHsp", "CmbBrcHsp"}) {
            auto* c = new QComboBox(this);
            c->setEditable(true);
            c->setObjectName(QString::fromLatin1(liste));
        }
        // This name has a dotted capital İ and is a different control from CmbIslm above. The
        // letter lies outside Latin-1, so the name goes through fromUtf8; fromLatin1 would turn
        // its two bytes into two characters and the lookup would miss.
        auto* tur = new QComboBox(this);
        tur->setObjectName(QString::fromUtf8("Cmbİslm"));
        for (const char* t : {"DtTrh", "DtVade"}) {
            new QDateEdit(this);
            // Children are kept in the order they were made, so the last QDateEdit found is the
            // one created on the line before.
            findChildren<QDateEdit*>().last()->setObjectName(QString::fromLatin1(t));
        }
        for (const char* d : {"KAYDET", "Sil_", "YENI"}) {
            auto* b = new QPushButton(this);
            b->setObjectName(QString::fromLatin1(d));
            // The pointer d is copied into the lambda. It points to a string literal, which
            // outlives the loop and the window.
            connect(b, &QPushButton::clicked, this,
                    [this, d] { gelenler << QStringLiteral("%1 basıldı").arg(d); });
        }
    }
    QString metin(const char* ad) const { return denetimMetni(this, ad); }

    // An account handed over by its key, shown in its box as the window shows it.
    Q_INVOKABLE void hesapAnahtariYaz(bool alacak, int ana, const QString& grup, const QString& kod,
                                      const QString& ad) {
        // The flag picks the credit or the debit box. With alacak true, ana 120, grup 01 and kod
        // 001 the log gets "CmbAlcHsp=120 01 001", while the box itself shows only the title.
        const char* kutu = alacak ? "CmbAlcHsp" : "CmbBrcHsp";
        gelenler << QStringLiteral("%1=%2 %3 %4").arg(QLatin1String(kutu)).arg(ana).arg(grup, kod);
        denetimMetniYaz(this, kutu, ad);
    }

    // What reached the window, in order of arrival: button clicks, accounts handed over by key,
    // and Enter in a text box as "TxtFtrNo=F1".
    QStringList gelenler;

  protected:
    // Logs Return with the text the box holds at that moment, so the entry also proves that the
    // text was written before the key was sent. The event is passed on to the base class and still
    // reaches the box. The Enter key of the number pad has another key code and is not logged.
    bool eventFilter(QObject* nesne, QEvent* olay) override {
        if (olay->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(olay)->key() == Qt::Key_Return) {
            auto* k = static_cast<QLineEdit*>(nesne);
            gelenler << k->objectName() + "=" + k->text();
        }
        return QWidget::eventFilter(nesne, olay);
    }
};

class EkstrePenceresi : public test::PencereOrtami {
  protected:
    void SetUp() override {
        PencereOrtami::SetUp();
        // A skip or a fatal failure in the base SetUp returns from that function only, so it has
        // to be asked for here before the rest uses a database or window that may not exist.
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        // Read and write for each key; a later hak call replaces the row. Rights keys and window
        // names are not the same set: TAKSITTAHSILAT and FATURALASTIR are registered below but
        // have no row of their own here.
        for (const char* anahtar :
             {"CARIHESAPEKSTRESI", "CARIKART", "CARIMIZAN", "FATURA", "KASAISLEM", "HIZLISATIS",
              "CEKISLEMLERI", "DIGERHESAPISLEMLERI", "IRSALIYE", "SIPARIS", "NOTLAR", "TAKSIT",
              "SIRKETBILGILERI"}) {
            hak(anahtar, 1, 1);
        }
        // Answers are taken from the front of cevaplar, so they must be queued before the menu
        // item is chosen. With the queue empty the caller gets no value at all, which differs from
        // an empty text.
        ekstreKancalari().girdiSor = [this](const QString& baslik, const QString& soru) {
            sorular << baslik + ": " + soru;
            return cevaplar.isEmpty() ? std::nullopt : std::optional<QString>(cevaplar.takeFirst());
        };
        // evet is read when the question is asked, so a test can switch the answer between two
        // clicks.
        ekstreKancalari().soruSor = [this](const QString& soru) {
            sorular << soru;
            return evet;
        };
        // Records the help context number instead of showing help.
        ekstreKancalari().yardimGoster = [this](int baglam) { yardimlar << baglam; };
        kaydet<CARIEKSTRE>("CARIEKSTRE");
        kaydet<CARIHESAPEKSTRESI>("CARIHESAPEKSTRESI");
        // Every document window becomes a HedefPencere carrying the registered name, so hedef can
        // find it and tell it from a real window.
        for (const char* ad :
             {"FATURA", "KASAISLEM", "HIZLISATIS", "CEKISLEMLERI", "DIGERHESAPISLEMLERI",
              "IRSALIYE", "SIPARIS", "NOTLAR", "TAKSITTAHSILAT", "CARIKART", "FATURALASTIR"}) {
            // The factory runs long after this loop step, so it keeps its own copy of the name.
            const QString isim = QString::fromLatin1(ad);
            kaydet(isim, {[isim] { return detay::yeniCocukPencere(new HedefPencere(isim)); }, {}});
        }
    }

    // A grid's column as it shows it, through its model: the grids that hold their cells and
    // the statement grid alike.
    static QStringList sutun(const QTableView* g, int c) {
        // Reads the model and not the screen, so hidden columns and rows scrolled out of view are
        // included. A grid without data holds one blank row and gives a list of one empty string,
        // not an empty list.
        QStringList s;
        for (int r = 0; r < g->model()->rowCount(); ++r) {
            s << g->model()->index(r, c).data().toString();
        }
        return s;
    }

    // The cell is scrolled into view first, because visualRect gives viewport coordinates and a
    // row out of view would put the click outside the grid. The click goes to the viewport, which
    // is where an item view receives its mouse events.
    static void hucreyeTikla(QTableView* g, int r, int c, Qt::MouseButton dugme = Qt::LeftButton) {
        g->scrollTo(g->model()->index(r, c));
        const QRect yer = g->visualRect(g->model()->index(r, c));
        QTest::mouseClick(g->viewport(), dugme, {}, yer.center());
    }
    // A real double-click begins with a single one, so that is sent first. The rectangle is asked
    // for again afterwards because the first click may scroll the grid.
    static void ciftTikla(QTableView* g, int r, int c) {
        hucreyeTikla(g, r, c);
        const QRect yer = g->visualRect(g->model()->index(r, c));
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, yer.center());
        isle();
    }
    static HedefPencere* hedef(const char* ad) {
        return dynamic_cast<HedefPencere*>(acikPencere(QString::fromLatin1(ad)));
    }
    // Right-clicks a cell and then clicks the named item in the menu. The column matters: a sort
    // item works on the column that was clicked.
    void menudenSec(CARIEKSTRE* e, int r, int c, const char* oge) {
        hucreyeTikla(e->GRID1, r, c, Qt::RightButton);
        // The menu has to be shown without blocking, since this line runs while it is open. A
        // failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(e->CREKSTMENU->isVisible());
        QAction* a = e->CREKSTMENU->findChild<QAction*>(QString::fromLatin1(oge));
        ASSERT_NE(a, nullptr);
        QTest::mouseClick(e->CREKSTMENU, Qt::LeftButton, {},
                          e->CREKSTMENU->actionGeometry(a).center());
        isle();
    }

    // Each question asked, in order; input boxes are logged as "title: question".
    QStringList sorular;
    // Texts for coming input boxes, used up from the front.
    QStringList cevaplar;
    QList<int> yardimlar;
    // The answer to yes/no questions.
    bool evet = true;
};

// Opens the statement through the picker and checks each figure by hand: an opening balance of
// 1000, an invoice of 1200,50, a collection of 200 and a USD invoice worth 300 YTL.
TEST_P(EkstrePenceresi, SeciciEkstreyiAcarVeBakiyeleriGosterir) {
    yaz({.tarih = QDate(2026, 2, 1),
         .evrakKodu = 0,
         .evrakNo = "D1",
         .islemKodu = 1,
         .aciklama = "Devir",
         .ytl = 1000});
    yaz({.tarih = QDate(2026, 3, 5), .evrakNo = "F1", .aciklama = "Satış", .ytl = 1200.5});
    yaz(tahsilat(QDate(2026, 3, 6), 200, "Tahsilat"));
    yaz({.tarih = QDate(2026, 3, 7),
         .evrakNo = "F2",
         .aciklama = "Dolar",
         .dvz = "USD",
         .ytl = 300,
         .usd = 10,
         .kur = 30});

    // Three lower-case letters are enough; the picker completes them to the title "Müşteri A".
    CARIEKSTRE* e = ekstreAc("müş");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->TxtAhs->text(), "120");
    EXPECT_EQ(e->TxtGrp->text(), "01");
    EXPECT_EQ(e->TxtHsp->text(), "001");
    EXPECT_EQ(e->TxtHspAd->text(), "Müşteri A");
    EXPECT_EQ(e->DtBas->date(), QDate(2026, 1, 1));
    EXPECT_EQ(e->DtBit->date(), QDate(2026, 12, 31));
    EXPECT_EQ(e->TxtDrm->text(), "          Ekstre");
    EXPECT_EQ(sutun(e->GRID1, 3), (QStringList{"F2", "K1", "F1", "D1"}));
    EXPECT_EQ(sutun(e->GRID1, 6), (QStringList{"+", "-", "+", "+"}));
    // The sign has a column of its own, so the collection shows 200,00 without a minus.
    EXPECT_EQ(sutun(e->GRID1, 7), (QStringList{"300,00", "200,00", "1.200,50", "1.000,00"}));
    // A credit row is told apart by red text, which the model supplies through the foreground
    // role.
    EXPECT_EQ(e->GRID1->model()->index(1, 7).data(Qt::ForegroundRole).value<QBrush>().color(),
              QColor(255, 0, 0));
    EXPECT_EQ(e->GRID1->model()->headerData(7, Qt::Horizontal).toString(), "Tutar (YTL)");
    EXPECT_TRUE(e->GRID1->isColumnHidden(8)) << "USD column hidden by the company setting";
    EXPECT_EQ(e->GRID1->metin(0, 8), "10,00") << "but still holds its amount";
    // The first index is the balance (carried in, period, general), the second the currency (YTL,
    // USD). Nothing lies before 1 January, so the carried-in box is zero and the period is 1000 +
    // 1200,50 - 200 = 2000,50. The USD invoice is left out of the YTL balance and shows as 10,00
    // under USD.
    EXPECT_EQ(e->bakiyeKutulari[0][0]->text(), "0,00");
    EXPECT_EQ(e->bakiyeKutulari[1][0]->text(), "2.000,50");
    EXPECT_EQ(e->bakiyeKutulari[2][0]->text(), "2.000,50");
    EXPECT_EQ(e->bakiyeKutulari[2][1]->text(), "10,00");
    // The debit total, unlike the balances, counts the USD invoice with its YTL worth: 1000 +
    // 1200,50 + 300 = 2500,50.
    EXPECT_EQ(e->borcKutulari[0]->text(), "2.500,50");
    EXPECT_EQ(e->alacakKutulari[0]->text(), "200,00");

    // A later start date carries the earlier lines in.
    e->DtBas->setDate(QDate(2026, 3, 6));
    // D1 and F1 now lie before the start and are carried in: 1000 + 1200,50 = 2200,50. The period
    // keeps only the collection in YTL, so the general balance stays 2200,50 - 200 = 2000,50.
    QTest::mouseClick(e->BtnAra, Qt::LeftButton);
    EXPECT_EQ(sutun(e->GRID1, 3), (QStringList{"F2", "K1"}));
    EXPECT_EQ(e->bakiyeKutulari[0][0]->text(), "2.200,50");
    EXPECT_EQ(e->bakiyeKutulari[2][0]->text(), "2.000,50");

    // Enter in the id box does nothing.
    QTest::keyClick(e->TxtHsp, Qt::Key_Return);
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty()) << mesajlar.mesajlar.join("|").toStdString();
}

// Thirty documents, one a day in January, more than the grid shows at once: every third a
// collection (credit side), every fifth in USD at 30, every second with a due date. Each cell
// the grid shows is compared with the value worked out for its document, at the top and after
// Ctrl+End took the grid to its last row.
TEST_P(EkstrePenceresi, GorunenHucrelerElleHesaplananDegerler) {
    constexpr int Belge = 30;
    // One element more than there are documents, so the day of the month is the index; element 0
    // stays unused.
    std::vector<qlonglong> kayitlar(Belge + 1);
    for (int i = 1; i <= Belge; ++i) {
        // Days 15 and 30 are both a collection and in USD, so the two rules are also met together.
        // The YTL amount is not the USD amount times the rate (day 5: 5.000,50 against 150), so a
        // cell that multiplied instead of reading would fail.
        const bool tahsilat = i % 3 == 0;
        const bool usd = i % 5 == 0;
        kayitlar[static_cast<std::size_t>(i)] =
            yaz({.tarih = QDate(2026, 1, i),
                 .evrakKodu = tahsilat ? 9 : 1,
                 .evrakNo = QStringLiteral("%1%2").arg(tahsilat ? "K" : "F").arg(i),
                 .islemKodu = tahsilat ? 19 : 2,
                 .borc = !tahsilat,
                 .aciklama = QStringLiteral("Satır %1").arg(i),
                 .dvz = usd ? "USD" : "YTL",
                 .ytl = i * 1000 + 0.5,
                 .usd = usd ? static_cast<double>(i) : 0.0,
                 .kur = usd ? 30.0 : 1.0,
                 .vade = i % 2 == 0 ? "15.02.2026" : ""});
    }
    // Newest first: row r holds the document of day 30 - r.
    const auto beklenen = [&](int r) {
        // Row 0 is day 30: number K30, sign "-", 30.000,50 YTL, 30,00 USD, rate 30,0000 and due
        // date 15.02.2026. Row 29 is day 1: F1, "+", 1.000,50, rate 1,0000 and no due date. The
        // list follows the grid's column order, so a new column needs an entry here and in
        // hizalar.
        const int i = Belge - r;
        const bool tahsilat = i % 3 == 0;
        const bool usd = i % 5 == 0;
        return QStringList{QString::number(kayitlar[static_cast<std::size_t>(i)]),
                           tahsilat ? "9" : "1",
                           QStringLiteral("%1.01.2026").arg(i, 2, 10, QLatin1Char('0')),
                           QStringLiteral("%1%2").arg(tahsilat ? "K" : "F").arg(i),
                           tahsilat ? "Tahsilat Makbuzu" : "Satış Faturası",
                           QStringLiteral("Satır %1").arg(i),
                           tahsilat ? "-" : "+",
                           QStringLiteral("%1.000,50").arg(i),
                           usd ? QStringLiteral("%1,00").arg(i) : "0,00",
                           "0,00",
                           usd ? "30,0000" : "1,0000",
                           usd ? "USD" : "YTL",
                           i % 2 == 0 ? "15.02.2026" : ""};
    };
    constexpr Qt::Alignment O = Qt::AlignHCenter | Qt::AlignVCenter;
    constexpr Qt::Alignment Sl = Qt::AlignLeft | Qt::AlignVCenter;
    constexpr Qt::Alignment Sg = Qt::AlignRight | Qt::AlignVCenter;
    // One alignment per column. Too many entries do not compile, but too few would leave the last
    // columns without any alignment flag and fail below.
    const std::array<Qt::Alignment, EkstreSutunu::Sayi> hizalar{O,  O,  O,  O,  Sl, Sl, O,
                                                                Sg, Sg, Sg, Sg, O,  O};

    CARIEKSTRE* e = ekstreAc();
    ASSERT_NE(e, nullptr);
    QTableView* g = e->GRID1;
    ASSERT_EQ(g->model()->rowCount(), Belge);
    // The rows the grid shows, checked cell by cell.
    const auto gorunenleriDenetle = [&](const char* yer) {
        const int ilk = g->rowAt(0);
        // rowAt gives -1 when the rows end above the bottom edge; then the last row is the last
        // one shown. A row only partly visible at the edge is checked too.
        int son = g->rowAt(g->viewport()->height() - 1);
        son = son < 0 ? Belge - 1 : son;
        for (int r = ilk; r <= son; ++r) {
            const QStringList b = beklenen(r);
            const bool kirmizi = b[EkstreSutunu::BA] == "-";
            for (int c = 0; c < EkstreSutunu::Sayi; ++c) {
                const QModelIndex h = g->model()->index(r, c);
                SCOPED_TRACE(testing::Message() << yer << " row " << r << " column " << c);
                EXPECT_EQ(h.data().toString(), b[c]);
                EXPECT_EQ(h.data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
                          hizalar[static_cast<std::size_t>(c)]);
                const QVariant renk = h.data(Qt::ForegroundRole);
                // Only the sign and the three amounts of a credit row are red. Every other cell
                // must have no colour at all, not black.
                if (kirmizi && c >= EkstreSutunu::BA && c <= EkstreSutunu::Euro) {
                    EXPECT_EQ(renk.value<QBrush>().color(), QColor(255, 0, 0));
                } else {
                    EXPECT_FALSE(renk.isValid());
                }
            }
        }
        // Hands the range back so the caller can prove that the two passes looked at different
        // places.
        return std::pair{ilk, son};
    };
    const auto [ilk, son] = gorunenleriDenetle("top");
    EXPECT_EQ(ilk, 0);
    // If all rows fitted, the pass after Ctrl+End would look at the same cells again and prove
    // nothing new.
    ASSERT_LT(son, Belge - 1) << "the fixture must not fit on one screen";

    // The click gives the grid the focus and a current cell, from which Ctrl+End moves.
    hucreyeTikla(e->GRID1, 0, EkstreSutunu::Aciklama);
    QTest::keyClick(g, Qt::Key_End, Qt::ControlModifier);
    isle();
    const auto [ilkSonra, sonSonra] = gorunenleriDenetle("end");
    EXPECT_GT(ilkSonra, 0);
    EXPECT_EQ(sonSonra, Belge - 1);
    EXPECT_EQ(g->currentIndex().row(), Belge - 1);
    // Day 1 is neither a third nor a fifth day, so the oldest row is the plain invoice F1.
    EXPECT_EQ(e->GRID1->metin(Belge - 1, EkstreSutunu::EvrakNo), "F1");
}

// The hand-over fills the statement once for its account; every later activation reads it
// again, and a hand-over of another account shows that account's rows.
TEST_P(EkstrePenceresi, EtkinlesmeEkstreyiYeniler) {
    yaz({.tarih = QDate(2026, 3, 5), .evrakNo = "F1", .aciklama = "Satış", .ytl = 100});
    CARIEKSTRE* e = ekstreAc();
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(sutun(e->GRID1, 3), (QStringList{"F1"}));

    // Written straight to the database while the statement is open, so the window can learn of it
    // only by reading again.
    yaz({.tarih = QDate(2026, 3, 6), .evrakNo = "F2", .aciklama = "Satış", .ytl = 50});
    QWidget* secici = acikPencere(QStringLiteral("CARIHESAPEKSTRESI"));
    ASSERT_NE(secici, nullptr);
    // Brings the picker to the front, which leaves the statement open but inactive.
    pencereyiOneGetir(secici);
    isle();
    EXPECT_EQ(sutun(e->GRID1, 3), (QStringList{"F1"})) << "no refresh while behind";
    pencereyiOneGetir(e);
    isle();
    EXPECT_EQ(sutun(e->GRID1, 3), (QStringList{"F2", "F1"}));
    // 100 + 50: the balances are read again together with the rows.
    EXPECT_EQ(e->bakiyeKutulari[1][0]->text(), "150,00");

    hesapEkle(120, "01", "003", "Müşteri C");
    yaz({.tarih = QDate(2026, 4, 1),
         .evrakNo = "F9",
         .aciklama = "Başka",
         .ytl = 9,
         .hesap = {"120", "01", "003", "Müşteri C"}});
    // The picker hands the second account to the window already open; no second statement is
    // created.
    ASSERT_EQ(ekstreAc("Müşteri C"), e);
    EXPECT_EQ(e->TxtHsp->text(), "003");
    EXPECT_EQ(sutun(e->GRID1, 3), (QStringList{"F9"}));
    EXPECT_EQ(e->bakiyeKutulari[1][0]->text(), "9,00");
}

// Sorting and filtering from the menu act on the rows shown at that moment and build on each
// other, so the order of the steps below matters.
TEST_P(EkstrePenceresi, SagTikMenusuSiralarVeFiltreler) {
    yaz({.tarih = QDate(2026, 1, 20), .evrakNo = "F10", .aciklama = "Birinci", .ytl = 1000});
    yaz({.tarih = QDate(2026, 2, 5), .evrakNo = "F2", .aciklama = "İkinci", .ytl = 200});
    yaz({.tarih = QDate(2026, 3, 1), .evrakNo = "F3", .aciklama = "Üçüncü", .ytl = 35.5});
    CARIEKSTRE* e = ekstreAc();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(sutun(e->GRID1, 3), (QStringList{"F3", "F2", "F10"}));

    // By value 35,50 < 200 < 1000, which is also the order after loading. Sorted as text,
    // "1.000,00" would come first and F10 would lead.
    menudenSec(e, 0, EkstreSutunu::Ytl, "ARS");
    EXPECT_EQ(sutun(e->GRID1, 3), (QStringList{"F3", "F2", "F10"})) << "amounts as numbers";
    // The sign column has no sort of its own, so the amount stays the sort column and only the
    // direction turns: 1000, 200, 35,50.
    menudenSec(e, 0, EkstreSutunu::BA, "AZS");
    EXPECT_EQ(sutun(e->GRID1, 3), (QStringList{"F10", "F2", "F3"})) << "BA keeps the sort";
    // 20.01, 05.02 and 01.03 as dates. As text 01.03 would come first and the order would be F3,
    // F2, F10.
    menudenSec(e, 0, EkstreSutunu::Tarih, "ARS");
    EXPECT_EQ(sutun(e->GRID1, 3), (QStringList{"F10", "F2", "F3"})) << "dates as dates";

    cevaplar << "F2";
    menudenSec(e, 0, EkstreSutunu::Tarih, "EVRFILT");
    EXPECT_EQ(sorular.last(), "Filtreleme Kıstası: Lütfen Filtrelenecek Evrak No.yu Giriniz");
    EXPECT_EQ(sutun(e->GRID1, 3), (QStringList{"F2"}));
    EXPECT_EQ(e->bakiyeKutulari[1][0]->text(), "200,00");
    // The number filter F2 is still set, and "ÜÇ" fits only the description of F3, so no row meets
    // both.
    cevaplar << "ÜÇ";
    menudenSec(e, 0, EkstreSutunu::Tarih, "ACKFILT");
    EXPECT_EQ(sutun(e->GRID1, 3), (QStringList{""})) << "both filters: no row, one blank row";
    EXPECT_EQ(e->bakiyeKutulari[1][0]->text(), "0,00");
    // Drops both filters at once but keeps the sort by date.
    menudenSec(e, 0, EkstreSutunu::Tarih, "REMOVEFILT");
    EXPECT_EQ(sutun(e->GRID1, 3), (QStringList{"F10", "F2", "F3"}));
    // An answer with an apostrophe is just text.
    cevaplar << "x' OR '1'='1";
    menudenSec(e, 0, EkstreSutunu::Tarih, "ACKFILT");
    EXPECT_EQ(sutun(e->GRID1, 3), (QStringList{""}));
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty()) << mesajlar.mesajlar.join("|").toStdString();
}

// What a double-click opens depends on the rights at the moment of the click: the same statement
// stays open while the rights change beneath it.
TEST_P(EkstrePenceresi, SatirBelgesiYetkiyleAcilir) {
    const qlonglong tahsilatNo = yaz(tahsilat(QDate(2026, 3, 6), 200, "Tahsilat"));
    yaz({.tarih = QDate(2026, 3, 5), .evrakNo = "F1", .aciklama = "Satış", .ytl = 100});
    CARIEKSTRE* e = ekstreAc();
    ASSERT_NE(e, nullptr);
    // Every refresh sorts by the current column: "BA" keeps the date order.
    ASSERT_EQ(sutun(e->GRID1, 3), (QStringList{"K1", "F1"}));

    ciftTikla(e->GRID1, 1, EkstreSutunu::BA);
    HedefPencere* fatura = hedef("FATURA");
    ASSERT_NE(fatura, nullptr);
    EXPECT_EQ(fatura->metin("TxtFtr"), "F1");
    EXPECT_EQ(fatura->metin("TxtGrp"), "01");
    // The document type box of the invoice window is locked when an existing invoice is opened in
    // it.
    EXPECT_FALSE(fatura->findChild<QComboBox*>(QString::fromUtf8("Cmbİslm"))->isEnabled());
    // The number is written to its box and then Enter is sent, once.
    EXPECT_EQ(fatura->gelenler, (QStringList{"TxtFtrNo=F1"}));

    // Read without write: the window opens, but its save button is disabled.
    hak("KASAISLEM", 1, 0);
    ciftTikla(e->GRID1, 0, EkstreSutunu::BA);
    HedefPencere* kasa = hedef("KASAISLEM");
    ASSERT_NE(kasa, nullptr);
    EXPECT_FALSE(kasa->findChild<QPushButton*>("KAYDET")->isEnabled());
    EXPECT_EQ(kasa->metin("KytNo"), "") << "read-only leaves the cash window empty";
    // The read-only window is closed first; otherwise hedef could find it again and the next
    // checks would not be about a fresh one.
    pencereyiKapat(kasa);
    isle();
    hak("KASAISLEM", 1, 1);
    ciftTikla(e->GRID1, 0, EkstreSutunu::BA);
    kasa = hedef("KASAISLEM");
    ASSERT_NE(kasa, nullptr);
    EXPECT_EQ(kasa->metin("KytNo"), QString::number(tahsilatNo));
    EXPECT_EQ(kasa->metin("CmbIslm"), "Nakit Tahsilat");

    hak("FATURA", 0, 0);
    // The invoice window from the first double-click is closed, so the null below means that
    // nothing was opened and not that an old window went away.
    pencereyiKapat(fatura);
    isle();
    ciftTikla(e->GRID1, 1, EkstreSutunu::BA);
    EXPECT_EQ(mesajlar.mesajlar, (QStringList{"Bu modüle Giriş Yetkiniz Yoktur."}));
    EXPECT_EQ(hedef("FATURA"), nullptr);
}

// Delivery notes are ticked and turned into an invoice; sales and purchases may not be mixed in
// one choice.
TEST_P(EkstrePenceresi, SekmelerIrsaliyeSecimiVeDonusum) {
    // With the document counters emptied, the number offered to the new invoice is predictable: it
    // is checked as "1" below.
    calistir(db, "DELETE FROM Evr");
    // The purchase note and the first sales note share the number 100, so a tick has to tell them
    // apart by more than the number.
    stokSatiri(false, true, "100", QDate(2026, 3, 2), 40);
    stokSatiri(false, false, "100", QDate(2026, 3, 3), 100);
    stokSatiri(false, false, "101", QDate(2026, 3, 4), 10);
    CARIEKSTRE* e = ekstreAc();
    ASSERT_NE(e, nullptr);

    QTest::mouseClick(e->sekmeDugmeleri[1], Qt::LeftButton);
    EXPECT_EQ(e->TxtDrm->text(), "          İrsaliye");
    EXPECT_TRUE(e->GRID3->isVisible());
    EXPECT_FALSE(e->GRID1->isVisible());
    EXPECT_TRUE(e->BtnFtr->isEnabled());
    EXPECT_FALSE(e->BtnIrs->isEnabled());
    EXPECT_FALSE(e->BtnYzdr->isEnabled());
    EXPECT_EQ(e->LblDvrBky->text(), "TOPLAM TUTAR");
    EXPECT_EQ(sutun(e->GRID3, 3), (QStringList{"100", "100", "101"}));
    // On this tab the boxes mean total, chosen and difference. Sales count as plus and purchases
    // as minus: 100 + 10 - 40 = 70.
    EXPECT_EQ(e->bakiyeKutulari[0][0]->text(), "70,00");

    QTest::mouseClick(e->BtnFtr, Qt::LeftButton);
    // value(0) gives an empty string when no message came, so a missing message fails the
    // comparison instead of reading past the end of the list.
    EXPECT_EQ(mesajlar.mesajlar.value(0), "Seçilen İrsaliye Yok.");
    hucreyeTikla(e->GRID3, 1, 19);
    EXPECT_EQ(sutun(e->GRID3, 19), (QStringList{"", ".", ""})) << "the sales note 100 alone";
    EXPECT_EQ(e->bakiyeKutulari[1][0]->text(), "100,00") << "a sale counts as the total does";
    // 70 - 100 = -30: with the purchase in the total, the chosen part can exceed it.
    EXPECT_EQ(e->bakiyeKutulari[2][0]->text(), "-30,00");
    // Ticking the purchase note while a sales note is chosen is refused, and the earlier tick
    // stays.
    hucreyeTikla(e->GRID3, 0, 19);
    EXPECT_EQ(mesajlar.mesajlar.value(1),
              "Lütfen İrsaliye Seçiminizi Alış ve Satış olarak Ayırınız");
    EXPECT_EQ(sutun(e->GRID3, 19), (QStringList{"", ".", ""}));

    // The earlier message came from this same button with nothing ticked; now one sales note is
    // ticked and the conversion window opens.
    QTest::mouseClick(e->BtnFtr, Qt::LeftButton);
    isle();
    HedefPencere* donusum = hedef("FATURALASTIR");
    ASSERT_NE(donusum, nullptr);
    EXPECT_EQ(donusum->metin("TxtEvrTur"), "Satış Faturası");
    EXPECT_EQ(donusum->metin("TxtEskEvrTur"), "Satış İrsaliyesi");
    EXPECT_EQ(donusum->metin("TxtFtr"), "1");
    EXPECT_EQ(donusum->metin("TxtHsp"), "Müşteri A");

    ciftTikla(e->GRID3, 2, 3);
    HedefPencere* irs = hedef("IRSALIYE");
    ASSERT_NE(irs, nullptr);
    EXPECT_EQ(irs->metin("TxtFtr"), "101");
}

// Goes through the remaining tabs and buttons. The instalment and the note are inserted directly,
// before the statement is opened.
TEST_P(EkstrePenceresi, TaksitNotVeDigerDugmeler) {
    calistir(db,
             "INSERT INTO Taksit_H (Evrak_No, Taksit_Sayisi, Vade_Tarihi, Tutar, Para_Birim, "
             "Doviz_Kuru, MID1, Grup_Kodu, Ana_Hs, Aciklama, Kayit_No, Sil) "
             "VALUES ('F1', 1, ?, 250, 'YTL', 0, '001', '01', 120, 'Taksit', 0, 0)",
             {QDate(2026, 4, 1)});
    calistir(db,
             "INSERT INTO Notlar (Tarih, Not_, MID, Grup_Kodu, Sil) "
             "VALUES (?, 'Aranacak', '001', '01', 0)",
             {QDate(2026, 3, 1)});
    CARIEKSTRE* e = ekstreAc();
    ASSERT_NE(e, nullptr);

    QTest::mouseClick(e->sekmeDugmeleri[3], Qt::LeftButton);
    EXPECT_EQ(e->TxtDrm->text(), "          Taksitler");
    EXPECT_EQ(sutun(e->GRID2, 1), (QStringList{"F1"}));
    EXPECT_EQ(sutun(e->GRID2, 9), (QStringList{""}));
    // Answering no must leave the collection window closed; the same double-click with yes then
    // opens it.
    evet = false;
    ciftTikla(e->GRID2, 0, 1);
    EXPECT_EQ(sorular.last(), "Belirtilen Taksit Ödemesine Ait TahSilat Yapılsın mı?");
    EXPECT_EQ(hedef("TAKSITTAHSILAT"), nullptr);
    evet = true;
    ciftTikla(e->GRID2, 0, 1);
    HedefPencere* tahsilat = hedef("TAKSITTAHSILAT");
    ASSERT_NE(tahsilat, nullptr);
    // The description is built from the invoice number and the instalment's own number, F1 and 1.
    EXPECT_EQ(tahsilat->metin("TxtAck"), "F1 No'lu Faturanın 1.Taksit Ödemesi");
    EXPECT_EQ(tahsilat->metin("TxtYtl"), "250,00");
    EXPECT_EQ(tahsilat->metin("CmbBrcHsp"), "Kasa YTL");
    EXPECT_EQ(tahsilat->metin("CmbIslm"), "Nakit Tahsilat");
    // Both sides by their keys: the customer's title may be another's too.
    EXPECT_TRUE(tahsilat->gelenler.contains("CmbAlcHsp=120 01 001"));
    EXPECT_TRUE(tahsilat->gelenler.contains("CmbBrcHsp=100 01 001"));
    EXPECT_FALSE(tahsilat->metin("TaksitID").isEmpty());
    EXPECT_EQ(tahsilat->metin("KytNo"), "");

    QTest::mouseClick(e->sekmeDugmeleri[4], Qt::LeftButton);
    EXPECT_EQ(sutun(e->GRID5, 2), (QStringList{"Aranacak"}));
    ciftTikla(e->GRID5, 0, 2);
    ASSERT_NE(hedef("NOTLAR"), nullptr);
    // Relies on this being the first note in its table.
    EXPECT_EQ(hedef("NOTLAR")->metin("KytNo"), "1");

    // Write access is checked at the click, so the rights can be taken away while the statement is
    // open. Each refusal adds one message, and the indexes 0 and 1 below follow the two clicks.
    hak("NOTLAR", 1, 0);
    QTest::mouseClick(e->StyleButon9, Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar.value(0), "Yeni Cari Kart Açma Yetkiniz Yok");
    hak("CARIKART", 1, 0);
    QTest::mouseClick(e->YENIKART, Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar.value(1), "Yeni Cari Kart Açma Yetkiniz Yok");
    QTest::mouseClick(e->BtnHelp, Qt::LeftButton);
    EXPECT_EQ(yardimlar, (QList<int>{1126}));

    // The currency columns are the company's: only a writer of its settings changes them.
    QTest::mouseClick(e->sekmeDugmeleri[0], Qt::LeftButton);
    QTest::mouseClick(e->OpShwDvz1, Qt::LeftButton);
    // One click does two things: it stores the setting for the company and shows the USD column,
    // which is hidden at the start.
    EXPECT_EQ(tekDeger(db, "SELECT Shw_Dvz1 FROM PARATANIM").toInt(), 1);
    EXPECT_FALSE(e->GRID1->isColumnHidden(8));
}

// With read access only, both currency switches are disabled from the moment the statement opens.
TEST_P(EkstrePenceresi, OkumaYetkilisiDovizAyariniDegistiremez) {
    hak("SIRKETBILGILERI", 1, 0);
    CARIEKSTRE* e = ekstreAc();
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(e->OpShwDvz1->isEnabled());
    EXPECT_FALSE(e->OpShwDvz2->isEnabled());
}

TEST_P(EkstrePenceresi, SeciciFiltreKutulari) {
    hesapEkle(320, "05", "777", "Uzak Tedarikçi");
    auto* s = qobject_cast<CARIHESAPEKSTRESI*>(pencereYukle(QStringLiteral("CARIHESAPEKSTRESI")));
    ASSERT_NE(s, nullptr);
    // Four accounts come with the fixture and one was added above.
    EXPECT_EQ(s->GRID1->rowCount(), 5);
    s->TxtA_Hs->setFocus();
    QTest::keyClicks(s->TxtA_Hs, "320");
    EXPECT_TRUE(s->TxtGrp->hasFocus()) << "three characters move on";
    // The group box is full after two characters and passes the focus on, as the account box does
    // after three.
    QTest::keyClicks(s->TxtGrp, "05");
    EXPECT_TRUE(s->TxtCrKod->hasFocus());
    QTest::keyClicks(s->TxtCrKod, "77");
    QTest::keyClick(s->TxtCrKod, Qt::Key_7);
    isle();
    // The three boxes narrow the list together: account 320, group 05 and code 777 leave one
    // title.
    EXPECT_EQ(sutun(s->GRID1, 3), (QStringList{"Uzak Tedarikçi"}));
    // Backspace in a box of one character empties it and goes back.
    s->TxtGrp->setText("0");
    s->TxtGrp->setFocus();
    QTest::keyClick(s->TxtGrp, Qt::Key_Backspace);
    EXPECT_EQ(s->TxtGrp->text(), "");
    EXPECT_TRUE(s->TxtA_Hs->hasFocus());
    // Type-ahead completes the first title beginning with the typed text.
    s->CmbCrHsAd->setFocus();
    s->CmbCrHsAd->setEditText(QString());
    // Only "uz" is typed. The box takes the title's own spelling, and the part that was added
    // stays selected, so the next key typed replaces it.
    QTest::keyClicks(s->CmbCrHsAd->lineEdit(), "uz");
    EXPECT_EQ(s->CmbCrHsAd->currentText(), "Uzak Tedarikçi");
    EXPECT_EQ(s->CmbCrHsAd->lineEdit()->selectedText(), "ak Tedarikçi");
}

// The picker reads its accounts a page at a time: 300 accounts show the first 256, scrolling to
// the end brings the rest, and a double-click on a row of the later page opens its statement.
TEST_P(EkstrePenceresi, SeciciSayfaSayfaOkur) {
    // 296 accounts and the four of the fixture make 300, more than one page of 256. The codes are
    // padded to three digits so that they sort as text in the order of their numbers.
    for (int i = 0; i < 296; ++i) {
        hesapEkle(320, "07", QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')),
                  QStringLiteral("Tedarikçi %1").arg(i));
    }
    auto* s = qobject_cast<CARIHESAPEKSTRESI*>(pencereYukle(QStringLiteral("CARIHESAPEKSTRESI")));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GRID1->rowCount(), 256);
    // Reaching the end of the scroll bar is what asks for the next page; before that the grid
    // knows only 256 rows.
    s->GRID1->verticalScrollBar()->setValue(s->GRID1->verticalScrollBar()->maximum());
    isle();
    EXPECT_EQ(s->GRID1->rowCount(), 300);
    // The last row is the last account added: its group 07 sorts behind the fixture's accounts
    // under 320.
    EXPECT_EQ(s->GRID1->metin(299, 3), "Tedarikçi 295");
    s->GRID1->scrollToItem(s->GRID1->item(299, 0));
    // Worked out after the scrolling, since the position is relative to the visible part of the
    // grid.
    const QPoint yer = s->GRID1->visualItemRect(s->GRID1->item(299, 0)).center();
    QTest::mouseClick(s->GRID1->viewport(), Qt::LeftButton, {}, yer);
    QTest::mouseDClick(s->GRID1->viewport(), Qt::LeftButton, {}, yer);
    isle();
    auto* ekstre = qobject_cast<CARIEKSTRE*>(acikPencere(QStringLiteral("CARIEKSTRE")));
    ASSERT_NE(ekstre, nullptr);
    // The code of the clicked row arrived, so rows of a later page carry their account just like
    // those of the first.
    EXPECT_EQ(ekstre->findChild<QLineEdit*>(QStringLiteral("TxtHsp"))->text(), "295");
}

// Cases written with TEST_P run only once their suite is instantiated. Each fixture needs its own
// line, so SeferPenceresi has another one below.
ONM_MOTORLAR(EkstrePenceresi);

}  // namespace
}  // namespace onm

namespace onm {
namespace {

// The carrier's trips of Müşteri A in 2026: two abroad (100 and 50 YTL, the second also 20 USD)
// and one domestic (80 YTL), a vehicle and goods for each kind, and the service card "Nakliye
// Hizmeti".
class SeferPenceresi : public EkstrePenceresi {
  protected:
    // The trips are written before any window exists, so each test opens the statement on the same
    // three. A test that needs another trip has to call sefer before it opens the trip tab.
    void SetUp() override {
        EkstrePenceresi::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        // The only card the service list is expected to offer when an invoice is made.
        calistir(db,
                 "INSERT INTO Stok_Tanim (SID1, SID2, Stok_Kodu, Stok_Adi, Birim1, KDV, A_Hs, "
                 "Stok_Grubu, Sil) VALUES (9, 'H1', 'H-1', 'Nakliye Hizmeti', 'Sefer', 18, 0, "
                 "'01', 0)");
        calistir(db, "INSERT INTO SIRKET (SIRKETCODE, DONEM, Ftr_Bas) VALUES ('DNM', '2026', 1)");
        // Trips abroad and domestic trips live in parallel tables that differ by the suffix Yd or
        // Yi. The suffix is put into the text because a table name cannot be bound as a parameter.
        for (const char* ek : {"Yd", "Yi"}) {
            const QString e = QString::fromLatin1(ek);
            calistir(
                db,
                QStringLiteral("INSERT INTO Arac_Tanim_%1 (Plaka) VALUES ('34 TIR 34')").arg(e));
            calistir(db, QStringLiteral("INSERT INTO Mal_Tanim_%1 (Mal_Kodu, Mal_Bilgisi) VALUES "
                                        "('M1', 'Tekstil')")
                             .arg(e));
        }
        sefer("Yd", "S-1", 100, 0);
        sefer("Yd", "S-2", 50, 20);
        sefer("Yi", "Y-1", 80, 0);
    }
    // Writes one trip; ek must be "Yd", and any other value goes to the domestic table. The
    // receiver 001 is Müşteri A, which brings the trip into that statement. The quantity is 2, so
    // the unit price in a letter is half the amount. The default date lies within the range the
    // statement opens with.
    void sefer(const char* ek, const char* no, double ytl, double usd,
               const QDate& tarih = QDate(2026, 3, 10)) {
        const bool yd = QLatin1String(ek) == QLatin1String("Yd");
        test::SeferKaydi k;
        k.tablo = yd ? "Sefer_H_Yd" : "Sefer_H_Yi";
        k.seferNo = QString::fromLatin1(no);
        k.tarih = tarih;
        k.karne = QStringLiteral("K1");
        k.gonderen = QStringLiteral("002");
        k.alici = QStringLiteral("001");
        // The two tables code the loading place differently. Abroad, 0052 with the district Tuzla
        // appears in the grid as "Türkiye Tuzla".
        k.yuk = yd ? QStringLiteral("0052") : QStringLiteral("34");
        k.yukIlce = QStringLiteral("Tuzla");
        k.bos = QStringLiteral("35");
        k.miktar = 2;
        k.ytl = ytl;
        k.usd = usd;
        test::seferYaz(db, k);
    }
    // The net, VAT and grand total boxes of one currency from top to bottom, as in
    // "100,00|18,00|118,00". Column 0 is YTL and column 1 is USD.
    static QString toplamlar(const CARIEKSTRE* e, std::size_t sutun) {
        QStringList l;
        for (std::size_t r = 0; r < 3; ++r) {
            l << e->seferToplamKutulari[r][sutun]->text();
        }
        return l.join(QLatin1Char('|'));
    }
    // Whether the panel lies over the trip grids.
    static bool panelOnde(const CARIEKSTRE* e) {
        // Qt keeps child widgets in stacking order, the topmost last, so a higher index means
        // lying in front. A panel that is no child of Tb1 has index -1 and counts as behind.
        const QObjectList c = e->Tb1->children();
        const auto yer = [&c](QObject* o) { return c.indexOf(o); };
        return e->Frames2->isVisibleTo(e) && yer(e->Frames2) > yer(e->GRID6) &&
               yer(e->Frames2) > yer(e->GRID7);
    }
    // Empties the box and types with real keys, so its key and edit handling runs as for a user;
    // setText would skip the key handling.
    static void kutuyaYaz(QLineEdit* k, const QString& metin) {
        k->setFocus();
        k->selectAll();
        QTest::keyClick(k, Qt::Key_Backspace);
        yazi(k, metin);
    }
    // The letter's template in place and the firm it is written from.
    void mektupSablonu() {
        // Puts the template into the test's own folder and makes that the application folder.
        // QFile::copy does not overwrite, so call this once per test. A failed ASSERT leaves only
        // this helper, which is why callers check HasFatalFailure next.
        const QString sablon = klasor.filePath(QStringLiteral("Sablon"));
        QDir().mkpath(sablon);
        ASSERT_TRUE(QFile::copy(QStringLiteral(ONM_SABLONLAR "/SevkDty.xlsx"),
                                QDir(sablon).filePath(QStringLiteral("SevkDty.xlsx"))));
        oturum().UygulamaYolu = klasor.path();
        // The firm's title is expected in cell A1 of the letter.
        calistir(db, "INSERT INTO Firma_Bilgileri (TAMUNVAN) VALUES ('Taşıyıcı AŞ')");
    }
    // "Detay Ekstre" clicked; the letter handed to the spreadsheet program, read back.
    std::unique_ptr<CalismaKitabi> mektup(CARIEKSTRE* e) {
        // A new catcher for each call, so the count below covers this letter alone.
        test::AcilanDosyalar acilan;
        QTest::mouseClick(e->Command2, Qt::LeftButton);
        isle();
        // ASSERT needs a function returning void, so a missing file is reported here and answered
        // with null, which the caller must check.
        EXPECT_EQ(acilan.dosyalar.size(), 1) << mesajlar.mesajlar.join("; ").toStdString();
        return acilan.dosyalar.isEmpty() ? nullptr : CalismaKitabi::ac(acilan.son());
    }
    // The period sentence of the letter without an invoice number.
    static std::string donemCumlesi(const char* bas, const char* bit) {
        // The blank at the end belongs to the sentence: in a letter for a numbered invoice the
        // invoice date follows directly.
        return QStringLiteral(
                   "   Firmamızca %1 ile %2 tarihleri arasında çeşitli güzergahlara "
                   "yapılan sevkiyatlarla ilgili olarak ")
            .arg(QLatin1String(bas), QLatin1String(bit))
            .toStdString();
    }
    // The trips from row 10 down (number, date, amount) and the three totals one row under
    // them, each under its caption.
    static QStringList liste(const CalismaKitabi& k) {
        QStringList l;
        const auto hucre = [&k](char sutun, int r) {
            return k.oku(QLatin1Char(sutun) + QString::number(r)).toString();
        };
        // The trips end at the first empty cell in column B. With one trip in row 10 the loop
        // stops at 11, and the totals are read from rows 12 to 14, leaving one blank row between.
        int r = 10;
        for (; !hucre('B', r).isEmpty(); ++r) {
            l << hucre('B', r) + " " + hucre('C', r) + " " + hucre('N', r);
        }
        for (int i = 1; i <= 3; ++i) {
            l << hucre('L', r + i) + " " + hucre('N', r + i);
        }
        return l;
    }
};

// Follows trips from ticking through VAT and currency to a posted invoice, abroad first and then
// domestic. The rate set in the first half still applies in the second.
TEST_P(SeferPenceresi, SekmeTikToplamVeFatura) {
    CARIEKSTRE* e = ekstreAc();
    ASSERT_NE(e, nullptr);
    // A number left in the box before the tab is filled, so that the emptying checked below can be
    // seen.
    e->TxtFtr->setText("55");
    QTest::mouseClick(e->sekmeDugmeleri[5], Qt::LeftButton);
    EXPECT_EQ(e->TxtDrm->text(), "          Sevkiyat");
    EXPECT_TRUE(e->GRID6->isVisible());
    EXPECT_FALSE(e->GRID1->isVisible());
    EXPECT_TRUE(e->BtnFtr->isEnabled());
    EXPECT_FALSE(e->BtnIrs->isEnabled());
    EXPECT_EQ(e->sekmeDugmeleri[5]->palette().color(QPalette::ButtonText), QColor(255, 0, 0));
    EXPECT_EQ(sutun(e->GRID6, 0), (QStringList{"S-1", "S-2"}));
    EXPECT_EQ(sutun(e->GRID6, 6), (QStringList{"Türkiye Tuzla", "Türkiye Tuzla"}));
    EXPECT_EQ(sutun(e->GRID6, 12), (QStringList{"100,00", "50,00"}));
    EXPECT_EQ(e->GRID6->columnCount(), 18);
    EXPECT_TRUE(e->GRID6->isColumnHidden(15)) << "KytNo";
    EXPECT_FALSE(e->GRID6->isColumnHidden(16));
    EXPECT_EQ(e->GRID6->horizontalHeaderItem(16)->text(), "Pr.Brm.");
    EXPECT_TRUE(e->TxtFtr->text().isEmpty()) << "a fill that finds trips empties the number";
    EXPECT_EQ(e->CmbKdv->currentText(), "18");
    EXPECT_EQ(e->CmbPr->currentText(), "YTL");
    EXPECT_TRUE(e->OpKdvH->isChecked());

    hucreyeTikla(e->GRID6, 0, 3);
    EXPECT_EQ(sutun(e->GRID6, 17), (QStringList{"", ""})) << "another column ticks nothing";
    hucreyeTikla(e->GRID6, 0, 17);
    EXPECT_EQ(sutun(e->GRID6, 17), (QStringList{".", ""}));
    // S-1 alone: 100 and 18 % on top.
    EXPECT_EQ(toplamlar(e, 0), "100,00|18,00|118,00");
    EXPECT_EQ(toplamlar(e, 1), "0,00|0,00|0,00");

    EXPECT_FALSE(panelOnde(e));
    QTest::mouseClick(e->BtnFtr, Qt::LeftButton);
    EXPECT_TRUE(panelOnde(e));

    // The VAT rate: an empty box is refused and set back; a typed rate recomputes.
    QLineEdit* kdv = e->CmbKdv->lineEdit();
    // Deleting the selected text leaves the box empty for a moment, which is enough for the
    // refusal.
    kdv->setFocus();
    kdv->selectAll();
    QTest::keyClick(kdv, Qt::Key_Backspace);
    EXPECT_EQ(mesajlar.mesajlar.value(0), "Lütfen Geçerli Değer Giriniz.");
    EXPECT_EQ(e->CmbKdv->currentText(), "18");
    kdv->selectAll();
    yazi(kdv, "08");
    QTest::keyClick(kdv, Qt::Key_Return);
    EXPECT_EQ(e->CmbKdv->currentText(), "8") << "leaving the box gives the plain number";
    // 8 % on 100.
    EXPECT_EQ(toplamlar(e, 0), "100,00|8,00|108,00");
    // Now VAT is contained in the amount: 100 / 1,08 = 92,59, the rest of 7,41 is VAT, and the
    // grand total stays 100.
    QTest::mouseClick(e->OpKdvD, Qt::LeftButton);
    EXPECT_EQ(toplamlar(e, 0), "92,59|7,41|100,00");
    QTest::mouseClick(e->OpKdvH, Qt::LeftButton);

    // The currency: a text other than the three becomes YTL; USD sums the USD column.
    hucreyeTikla(e->GRID6, 1, 17);
    e->CmbPr->lineEdit()->selectAll();
    yazi(e->CmbPr->lineEdit(), "u");
    EXPECT_EQ(e->CmbPr->currentText(), "YTL");
    // Both trips are ticked, but only S-2 has USD: 20, 8 % of it 1,60, together 21,60. The YTL
    // boxes go to zero, as one currency is summed at a time.
    e->CmbPr->setCurrentIndex(1);
    EXPECT_EQ(toplamlar(e, 1), "20,00|1,60|21,60");
    EXPECT_EQ(toplamlar(e, 0), "0,00|0,00|0,00");
    // Back to YTL, the currency in which the invoice below is posted and checked.
    e->CmbPr->setCurrentIndex(0);

    // The invoice: the number, the service card from the list, then "Fatura Kaydet".
    QTest::mouseClick(e->BtnKyt, Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar.last(), "Fatura Numarası Belirtilmemiş");
    kutuyaYaz(e->TxtFtr, "300");
    // The list is checked after the focus and the queued work, and before the index is set:
    // setCurrentIndex on an empty combo would select nothing.
    e->CmbIcr->setFocus();
    isle();
    ASSERT_EQ(e->CmbIcr->count(), 1);
    EXPECT_EQ(e->CmbIcr->itemText(0), "Nakliye Hizmeti");
    e->CmbIcr->setCurrentIndex(0);
    EXPECT_EQ(tekDeger(db, "SELECT COUNT(*) FROM Kayit").toInt(), 0) << "a refusal wrote nothing";
    QTest::mouseClick(e->BtnKyt, Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar.last(), "Kayıt İşlemi Tamamlandı");
    // Both trips with VAT: 150 + 12 = 162, read from the account lines of the live posting.
    EXPECT_EQ(tekDeger(db,
                       "SELECT SUM(c.Tutar_Ytl) FROM Kayit k JOIN Cari_H c ON c.Kayit_No = "
                       "k.Kayit_No WHERE k.Evrak_No = '300' AND k.Sil = 0")
                  .toDouble(),
              162);
    // An empty trip list keeps one blank row, so the row count alone would not show that it is
    // empty.
    EXPECT_EQ(e->GRID6->rowCount(), 1) << "the invoiced trips left the list";
    EXPECT_TRUE(e->GRID6->metin(0, 0).isEmpty());
    QTest::mouseClick(e->BtnKyt, Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar.last(), "Faturalandırılacak Sefer Seçilmemiş.");

    // The domestic tab sends the panel back; YIFATURA posts its ticked trips on the same engine.
    QTest::mouseClick(e->sekmeDugmeleri[6], Qt::LeftButton);
    EXPECT_EQ(e->TxtDrm->text(), "          YiSevkiyat");
    EXPECT_TRUE(e->GRID7->isVisible());
    EXPECT_FALSE(panelOnde(e));
    EXPECT_EQ(sutun(e->GRID7, 0), (QStringList{"Y-1"}));
    hucreyeTikla(e->GRID7, 0, 17);
    // 80 and the 8 % typed on the other tab.
    EXPECT_EQ(toplamlar(e, 0), "80,00|6,40|86,40");
    e->TxtFtr->setText("301");
    e->CmbIcr->setCurrentIndex(0);
    // Called by name through Qt's meta-object. In the same thread this runs directly, so the
    // result can be checked on the next line.
    QMetaObject::invokeMethod(e, "YIFATURA");
    EXPECT_EQ(mesajlar.mesajlar.last(), "Kayıt İşlemi Tamamlandı");
    EXPECT_EQ(tekDeger(db, "SELECT Ftr_No FROM Sefer_H_Yi").toString(), "301");
    // The counter moves to one past the number just used, 301.
    EXPECT_EQ(tekDeger(db, "SELECT Evr_No FROM Evr WHERE On_Taki = 'F'").toInt(), 302);

    QTest::mouseClick(e->BtnFtr, Qt::LeftButton);
    EXPECT_TRUE(panelOnde(e));
    QTest::mouseClick(e->StyleButon7, Qt::LeftButton);
    EXPECT_FALSE(panelOnde(e));
    // The one domestic trip is invoiced, so again only a blank row is left.
    EXPECT_EQ(e->GRID7->rowCount(), 1);
    EXPECT_TRUE(e->GRID7->metin(0, 0).isEmpty());
}

// "Detay Ekstre" fills the letter from its template and hands it to the spreadsheet program.
TEST_P(SeferPenceresi, SevkMektubu) {
    mektupSablonu();
    ASSERT_FALSE(HasFatalFailure());
    // The city code is expected unchanged in cell D4.
    calistir(db, "UPDATE Hesaplar SET Sehir = '06' WHERE MID1 = '001' AND Grupkod = '01'");
    // One catcher for the whole test, so it counts both letters; the second is read after checking
    // that there are two files.
    test::AcilanDosyalar acilan;
    CARIEKSTRE* e = ekstreAc();
    ASSERT_NE(e, nullptr);
    QTest::mouseClick(e->sekmeDugmeleri[5], Qt::LeftButton);
    hucreyeTikla(e->GRID6, 1, 17);
    QTest::mouseClick(e->BtnFtr, Qt::LeftButton);
    QTest::mouseClick(e->Command2, Qt::LeftButton);
    ASSERT_FALSE(acilan.son().isEmpty()) << mesajlar.mesajlar.join("; ").toStdString();
    const auto kitap = CalismaKitabi::ac(acilan.son());
    ASSERT_TRUE(kitap);
    EXPECT_EQ(kitap->oku("A1").toString(), "Taşıyıcı AŞ");
    EXPECT_EQ(kitap->oku("A3").toString(), "Müşteri A SEVKİYAT ŞEFLİĞİ'NE");
    EXPECT_EQ(kitap->oku("D4").toString(), "06");
    // S-2 is the letter's only trip and still has 2 here, so this column is no running count of
    // the letter's own rows.
    EXPECT_EQ(kitap->oku("A10").toDouble(), 2);
    EXPECT_EQ(kitap->oku("B10").toString(), "S-2");
    // 50 YTL for the quantity of 2.
    EXPECT_EQ(kitap->oku("M10").toDouble(), 25);
    EXPECT_EQ(kitap->oku("N10").toDouble(), 50);
    EXPECT_TRUE(kitap->oku("A11").isNull());
    EXPECT_EQ(kitap->oku("L12").toString(), "TOPLAM");
    EXPECT_EQ(kitap->oku("M12").toString(), "YTL");
    // 50 and 18 % VAT: 9.
    EXPECT_EQ(kitap->oku("N14").toDouble(), 59);

    // In USD the totals are the USD boxes, named: 20,00, 3,60 and 23,60 USD (18 % on 20); the
    // trip's row stands in USD too: 20 USD for its 2 units, 10 USD a unit.
    e->CmbPr->setCurrentIndex(1);
    QTest::mouseClick(e->Command2, Qt::LeftButton);
    ASSERT_EQ(acilan.dosyalar.size(), 2);
    const auto usd = CalismaKitabi::ac(acilan.son());
    ASSERT_TRUE(usd);
    EXPECT_EQ(usd->oku("N10").toDouble(), 20);
    EXPECT_EQ(usd->oku("M10").toDouble(), 10);
    EXPECT_EQ(usd->oku("M12").toString(), "USD");
    EXPECT_EQ(usd->oku("N12").toDouble(), 20);
    EXPECT_EQ(usd->oku("N13").toDouble(), 3.6);
    EXPECT_EQ(usd->oku("N14").toDouble(), 23.6);
}

// After "Fatura Kaydet" the invoiced trips have left the list; a letter under the invoice's
// number lists them, read back by that number, with the totals the invoice posted (50,00 and
// 18 % VAT: 9,00 and 59,00). With the number box empty the letter is of what is ticked now:
// S-1 with the panel's totals (100,00, 18,00, 118,00), never invoice 300.
TEST_P(SeferPenceresi, SevkMektubuKaydedilenFaturanin) {
    mektupSablonu();
    ASSERT_FALSE(HasFatalFailure());
    test::AcilanDosyalar acilan;
    CARIEKSTRE* e = ekstreAc();
    ASSERT_NE(e, nullptr);
    QTest::mouseClick(e->sekmeDugmeleri[5], Qt::LeftButton);
    hucreyeTikla(e->GRID6, 1, 17);
    QTest::mouseClick(e->BtnFtr, Qt::LeftButton);
    kutuyaYaz(e->TxtFtr, "300");
    e->CmbIcr->setFocus();
    isle();
    e->CmbIcr->setCurrentIndex(0);
    QTest::mouseClick(e->BtnKyt, Qt::LeftButton);
    ASSERT_EQ(mesajlar.mesajlar.last(), "Kayıt İşlemi Tamamlandı");
    // Posting fills the list again, so S-1 moves up to row 0 and the next tick goes there.
    ASSERT_EQ(e->GRID6->metin(0, 0), "S-1") << "the invoiced trip left the list";
    ASSERT_TRUE(e->TxtFtr->text().isEmpty());

    hucreyeTikla(e->GRID6, 0, 17);
    QTest::mouseClick(e->Command2, Qt::LeftButton);
    ASSERT_FALSE(acilan.son().isEmpty()) << mesajlar.mesajlar.join("; ").toStdString();
    const auto simdi = CalismaKitabi::ac(acilan.son());
    ASSERT_TRUE(simdi);
    EXPECT_FALSE(simdi->oku("A7").toString().contains("300"));
    // The gap for the invoice number stays blank when the letter belongs to no invoice.
    EXPECT_TRUE(simdi->oku("A7").toString().startsWith("tarihli                         No'lu"));
    EXPECT_EQ(simdi->oku("B10").toString(), "S-1");
    EXPECT_EQ(simdi->oku("N10").toDouble(), 100);
    EXPECT_TRUE(simdi->oku("B11").isNull()) << "S-2 is invoice 300's, not ticked";
    EXPECT_EQ(simdi->oku("N12").toDouble(), 100);
    EXPECT_EQ(simdi->oku("N13").toDouble(), 18);
    EXPECT_EQ(simdi->oku("N14").toDouble(), 118);

    hucreyeTikla(e->GRID6, 0, 17);
    // S-2 is no longer in the grid, so its row in this letter can only come from the database,
    // read by the number typed here.
    kutuyaYaz(e->TxtFtr, "300");
    QTest::mouseClick(e->Command2, Qt::LeftButton);
    ASSERT_FALSE(acilan.son().isEmpty()) << mesajlar.mesajlar.join("; ").toStdString();
    const auto kitap = CalismaKitabi::ac(acilan.son());
    ASSERT_TRUE(kitap);
    EXPECT_TRUE(kitap->oku("A7").toString().startsWith("tarihli 300   No'lu"))
        << kitap->oku("A7").toString().toStdString() << " / " << e->TxtFtr->text().toStdString();
    EXPECT_EQ(kitap->oku("B10").toString(), "S-2");
    EXPECT_EQ(kitap->oku("N10").toDouble(), 50);
    EXPECT_TRUE(kitap->oku("B11").isNull()) << "S-1 was not invoiced";
    EXPECT_EQ(kitap->oku("M12").toString(), "YTL");
    EXPECT_EQ(kitap->oku("N12").toDouble(), 50);
    EXPECT_EQ(kitap->oku("N13").toDouble(), 9);
    EXPECT_EQ(kitap->oku("N14").toDouble(), 59);
}

// The letter names the period its trips were listed for. A third trip, S-3 of 70,00 on
// 20.12.2026, lies after 18.12. Listed to 18.12 (S-1 and S-2 of 10.03), the end date typed back
// to 31.12 and left by Enter: the letter still says 01.01.2026 to 18.12.2026 over S-1 and S-2,
// 150,00 + 18 % = 27,00, 177,00. Listed again to 31.12, the end date typed to 18.12 and left
// by the click on "Detay Ekstre": it says 31.12.2026 over S-1 and S-3, which lies after 18.12:
// 170,00, 30,60, 200,60.
TEST_P(SeferPenceresi, SevkMektubuListelenenDonemiAnar) {
    mektupSablonu();
    ASSERT_FALSE(HasFatalFailure());
    // Added before the trip tab is opened, since the grid shows what it read when it was filled.
    sefer("Yd", "S-3", 70, 0, QDate(2026, 12, 20));
    CARIEKSTRE* e = ekstreAc();
    ASSERT_NE(e, nullptr);
    QTest::mouseClick(e->sekmeDugmeleri[5], Qt::LeftButton);
    // Only the day is typed over; month and year stay, which gives 18.12.2026.
    gunYaz(e->DtBit, "18");
    QTest::mouseClick(e->BtnAra, Qt::LeftButton);
    ASSERT_EQ(sutun(e->GRID6, 0), (QStringList{"S-1", "S-2"}));
    // Changes the box without BtnAra, so the box and the listed rows now disagree on purpose of
    // the check below.
    gunYaz(e->DtBit, "31");
    QTest::keyClick(e->DtBit, Qt::Key_Return);
    ASSERT_EQ(e->DtBit->date(), QDate(2026, 12, 31));
    hucreyeTikla(e->GRID6, 0, 17);
    hucreyeTikla(e->GRID6, 1, 17);
    QTest::mouseClick(e->BtnFtr, Qt::LeftButton);
    auto kitap = mektup(e);
    ASSERT_NE(kitap, nullptr);
    EXPECT_EQ(kitap->oku("A3").toString(), "Müşteri A SEVKİYAT ŞEFLİĞİ'NE");
    EXPECT_EQ(kitap->oku("A6").toString().toStdString(), donemCumlesi("01.01.2026", "18.12.2026"));
    EXPECT_EQ(liste(*kitap), (QStringList{"S-1 10.03.2026 100", "S-2 10.03.2026 50", "TOPLAM 150",
                                          "KDV 27", "GENEL TOPLAM 177"}));

    // The box already holds 31.12, so this filling brings in S-3. It also clears the earlier
    // ticks: the next letter has no S-2.
    QTest::mouseClick(e->BtnAra, Qt::LeftButton);
    ASSERT_EQ(sutun(e->GRID6, 0), (QStringList{"S-1", "S-2", "S-3"}));
    gunYaz(e->DtBit, "18");
    ASSERT_EQ(e->DtBit->date(), QDate(2026, 12, 18));
    hucreyeTikla(e->GRID6, 0, 17);
    hucreyeTikla(e->GRID6, 2, 17);
    // The click on the button takes the focus from the date box, so the typed day is complete by
    // then and still must not reach the letter.
    kitap = mektup(e);
    ASSERT_NE(kitap, nullptr);
    EXPECT_EQ(kitap->oku("A6").toString().toStdString(), donemCumlesi("01.01.2026", "31.12.2026"));
    // The second trip of the letter has 3 here, again no count of the letter's rows.
    EXPECT_EQ(kitap->oku("A11").toDouble(), 3);
    EXPECT_EQ(liste(*kitap), (QStringList{"S-1 10.03.2026 100", "S-3 20.12.2026 70", "TOPLAM 170",
                                          "KDV 30.6", "GENEL TOPLAM 200.6"}));
}

// A letter under the number of the invoice just posted names the period that invoice's trips
// were ticked from, not the period the list was filled for after the posting, nor the boxes.
// Listed to 18.12, S-2 (50,00) ticked, the end date typed to 31.12 and invoice 300 posted: the
// list is filled again to 31.12 (S-1 and S-3). The end date typed to 25.12 and 300 typed: the
// letter says 01.01.2026 to 18.12.2026 and the invoice's date, over S-2 alone: 50,00, 9,00,
// 59,00.
TEST_P(SeferPenceresi, SevkMektubuFaturaSeferlerininDonemiAnar) {
    mektupSablonu();
    ASSERT_FALSE(HasFatalFailure());
    sefer("Yd", "S-3", 70, 0, QDate(2026, 12, 20));
    CARIEKSTRE* e = ekstreAc();
    ASSERT_NE(e, nullptr);
    QTest::mouseClick(e->sekmeDugmeleri[5], Qt::LeftButton);
    gunYaz(e->DtBit, "18");
    QTest::mouseClick(e->BtnAra, Qt::LeftButton);
    ASSERT_EQ(sutun(e->GRID6, 0), (QStringList{"S-1", "S-2"}));
    // Ticked while the list covers the time up to 18.12; this is the period the letter has to name
    // in the end.
    hucreyeTikla(e->GRID6, 1, 17);
    gunYaz(e->DtBit, "31");
    QTest::mouseClick(e->BtnFtr, Qt::LeftButton);
    kutuyaYaz(e->TxtFtr, "300");
    e->CmbIcr->setFocus();
    isle();
    e->CmbIcr->setCurrentIndex(0);
    QTest::mouseClick(e->BtnKyt, Qt::LeftButton);
    ASSERT_EQ(mesajlar.mesajlar.last(), "Kayıt İşlemi Tamamlandı");
    // The refill after posting used the box as it stood, 31.12, so S-3 appears and the invoiced
    // S-2 is gone.
    ASSERT_EQ(sutun(e->GRID6, 0), (QStringList{"S-1", "S-3"}));

    // A third end date, so the period of the ticks, of the present list and of the box all differ,
    // and the letter shows which one it took.
    gunYaz(e->DtBit, "25");
    kutuyaYaz(e->TxtFtr, "300");
    const auto kitap = mektup(e);
    ASSERT_NE(kitap, nullptr);
    // With an invoice number the sentence goes on with the invoice date, which the panel still
    // holds in DtFtr after the posting.
    EXPECT_EQ(kitap->oku("A6").toString().toStdString(),
              donemCumlesi("01.01.2026", "18.12.2026") +
                  e->DtFtr->date().toString(QStringLiteral("dd.MM.yyyy")).toStdString());
    EXPECT_TRUE(kitap->oku("A7").toString().startsWith("tarihli 300   No'lu"));
    EXPECT_EQ(liste(*kitap),
              (QStringList{"S-2 10.03.2026 50", "TOPLAM 50", "KDV 9", "GENEL TOPLAM 59"}));
}

ONM_MOTORLAR(SeferPenceresi);

}  // namespace
}  // namespace onm

#include "PencereTest.moc"
