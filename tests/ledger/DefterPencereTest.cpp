#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QTest>

#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "core/Surum.h"
#include "ledger/DIGERHESAPEKSTRE.h"
#include "ledger/DIGERHESAPISLEMLERI.h"
#include "ledger/DIGERHESAPLAREKSTRE.h"
#include "ledger/DIGERHESAPLARKAYIT.h"
#include "ledger/DIGERHESAPLIST.h"
#include "ledger/DIGERISLEMLIST.h"
#include "ledger/DefterOrtami.h"
#include "ledger/DigerHesaplar.h"
#include "ortak/BaglantiKopmasi.h"
#include "ortak/BaskaKullanici.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/widgets/Pencere.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/Twip.h"
#include "shell/ANAFORM.h"
#include "shell/FORMAC.h"
#include "shell/Pencereler.h"
#include "statement/EkstreIzgarasi.h"
#include "statement/EkstreKancalari.h"
#include "statement/Izgara.h"
#include "transfer/disveri/DisVeriAlma.h"

// Texts shown as text in the failure messages.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace onm {
namespace {

// Stands for a window the statement opens: its key boxes, and what arrived by Enter.
class Hedef : public QWidget {
  public:
    // The seven line edits get the event filter and the combo box doesn't, so the cast to
    // QLineEdit in eventFilter fits each object that can reach it.
    explicit Hedef(const QString& ad) {
        setObjectName(ad);
        for (const char* kutu :
             {"TxtAhs", "TxtGrp", "TxtHsp", "TxtFtr", "TxtFtrNo", "KytNo", "BrdNo"}) {
            auto* k = new QLineEdit(this);
            k->setObjectName(QString::fromLatin1(kutu));
            k->installEventFilter(this);
        }
        auto* c = new QComboBox(this);
        c->setEditable(true);
        c->setObjectName(QStringLiteral("CmbIslm"));
    }
    // One "name=text" entry for each Enter, in order of arrival, such as "TxtFtrNo=F1".
    QStringList gelenler;

  protected:
    // The entry is taken when the key goes down, before the box handles it, so it holds the text
    // as it stood at Enter. The event is then passed on, not swallowed. Only Key_Return counts;
    // the keypad's Key_Enter is another key and leaves no entry.
    bool eventFilter(QObject* nesne, QEvent* olay) override {
        if (olay->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(olay)->key() == Qt::Key_Return) {
            auto* k = static_cast<QLineEdit*>(nesne);
            gelenler << k->objectName() + "=" + k->text();
        }
        return QWidget::eventFilter(nesne, olay);
    }
};

// SetUp registers a Hedef under each of these names, so a statement row can open its document
// window without the real one being built.
const char* const Hedefler[] = {"FATURA",       "KASAISLEM",     "HIZLISATIS",
                                "CEKISLEMLERI", "GIDERFATURASI", "CARIEKSTREYAZDIR"};

// Runs the real ledger windows over the window fixture's company. Questions and help calls end up
// in lists that the tests read.
class DefterPenceresi : public test::DefterPencereTesti {
  protected:
    // A skip or a fatal failure in the base SetUp returns only from that function, so it is looked
    // for here before anything else is prepared.
    void SetUp() override {
        test::DefterPencereTesti::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        for (const char* anahtar :
             {"DIGERHESAPLAREKSTRE", "DIGERHESAPLARKAYIT", "DIGERHESAPISLEMLERI", "GIDERFATURASI",
              "FATURA", "KASAISLEM", "HIZLISATIS", "CEKISLEMLERI", "SIRKETBILGILERI"}) {
            // 1, 1 is the full right. The read-only test calls hak again with 1, 0 for single
            // windows, before it opens them.
            hak(anahtar, 1, 1);
        }
        // Each question is noted and answered with yes, so a delete goes through without a dialog
        // waiting for the user.
        ekstreKancalari().soruSor = [this](const QString& soru) {
            sorular << soru;
            return true;
        };
        ekstreKancalari().yardimGoster = [this](int baglam) { yardimlar << baglam; };
        kaydet<DIGERHESAPLARKAYIT>("DIGERHESAPLARKAYIT");
        kaydet<DIGERHESAPLIST>("DIGERHESAPLIST");
        kaydet<DIGERHESAPLAREKSTRE>("DIGERHESAPLAREKSTRE");
        kaydet<DIGERHESAPEKSTRE>("DIGERHESAPEKSTRE");
        kaydet<DIGERHESAPISLEMLERI>("DIGERHESAPISLEMLERI");
        kaydet<DIGERISLEMLIST>("DIGERISLEMLIST");
        for (const char* ad : Hedefler) {
            const QString isim = QString::fromLatin1(ad);
            // The name is captured by value: the window is made when it is opened, long after this
            // loop and its `isim` are gone.
            kaydet(isim, {[isim] { return detay::yeniCocukPencere(new Hedef(isim)); }, {}});
        }
    }

    // Replaces the text of a box as typing over it would. Taking the focus makes the box left
    // behind do its leaving work, and isle() lets that finish before the keys arrive. The new text
    // itself is still raw afterwards: "118" becomes "118,00" only when focus moves on.
    static void yaz(QWidget* kutu, const QString& metin) {
        kutu->setFocus(Qt::OtherFocusReason);
        isle();
        if (auto* k = qobject_cast<QLineEdit*>(kutu)) {
            k->selectAll();
        } else if (auto* c = qobject_cast<QComboBox*>(kutu); c != nullptr && c->isEditable()) {
            c->lineEdit()->selectAll();
        }
        QTest::keyClicks(kutu, metin);
    }
    static void tikla(QWidget* w) {
        QTest::mouseClick(w, Qt::LeftButton);
        isle();
    }
    // A grid's column as it shows it, through its model: the grids that hold their cells and
    // the statement grid alike.
    static QStringList sutun(const QTableView* g, int c) {
        // One entry for each row of the model, empty cells included, so comparing with a list also
        // checks the number of rows and their order.
        QStringList s;
        for (int r = 0; r < g->model()->rowCount(); ++r) {
            s << g->model()->index(r, c).data().toString();
        }
        return s;
    }
    static void hucre(QTableView* g, int r, int c, bool cift) {
        // visualRect gives viewport coordinates, and a cell scrolled out of view would be clicked
        // outside the visible area, so the cell is brought into view first. The events go to the
        // viewport, which is the widget that receives a table's mouse input.
        g->scrollTo(g->model()->index(r, c));
        const QPoint yer = g->visualRect(g->model()->index(r, c)).center();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, yer);
        // A double click follows a plain click, as it does with a real mouse, so whatever a single
        // click triggers happens as well.
        if (cift) {
            QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, yer);
        }
        isle();
    }
    template <typename T>
    static T* acik(const char* ad) {
        // Null when no such window is open and also when the window under that name is of another
        // class, so one ASSERT_NE covers both.
        return qobject_cast<T*>(acikPencere(QString::fromLatin1(ad)));
    }
    // The list as the left bar's "MUHASEBE" opens it.
    DIGERHESAPLAREKSTRE* listeAc() {
        FORMAC(QStringLiteral("DIGERHESAPLAREKSTRE"), QStringLiteral("DIGERHESAPLAREKSTRE"));
        isle();
        return acik<DIGERHESAPLAREKSTRE>("DIGERHESAPLAREKSTRE");
    }
    // Opens the list, types the account's name into its name box and presses Enter, which opens
    // the statement. ASSERT macros can't be used in a function that returns a value, hence the
    // EXPECT with an early return; callers check for null.
    DIGERHESAPEKSTRE* ekstreAc(const char* ad) {
        DIGERHESAPLAREKSTRE* l = listeAc();
        EXPECT_NE(l, nullptr);
        if (l == nullptr) {
            return nullptr;
        }
        yaz(l->CmbCrHsAd, QString::fromUtf8(ad));
        QTest::keyClick(l->CmbCrHsAd, Qt::Key_Return);
        isle();
        return acik<DIGERHESAPEKSTRE>("DIGERHESAPEKSTRE");
    }

    // Questions the windows asked, in order, each answered with yes.
    QStringList sorular;
    // Context numbers of the help pages asked for, in order.
    QList<int> yardimlar;
};

TEST_P(DefterPenceresi, TheListFiltersAndOpensTheStatementOfTheWorkingYear) {
    // Dated before the working year, so it has no row in the statement, yet its 7 must turn up in
    // the balance brought forward.
    kayitYaz(
        {.tarih = QDate(2025, 12, 1), .borc = kira, .alacak = kasa, .evrakNo = "O1", .ytl = 7});
    // A posting in USD: 20 at a rate of 1.5 is 30 YTL. The statement must count it in the USD
    // balance only.
    kayitYaz({.tarih = QDate(2026, 2, 1),
              .borc = kira,
              .alacak = banka,
              .evrakKodu = 22,
              .evrakNo = "G1",
              .dvz = "USD",
              .ytl = 30,
              .usd = 20,
              .kur = 1.5});
    // Here "Kira" is on the credit side, so the row shows "-" and the amount lowers the balance.
    kayitYaz({.tarih = QDate(2026, 2, 2),
              .borc = kasa,
              .alacak = kira,
              .evrakKodu = 9,
              .evrakNo = "M1",
              .islemKodu = 19,
              .ytl = 2.5});
    DIGERHESAPLAREKSTRE* l = listeAc();
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(sutun(l->GRID1, 3).contains("Kira"));
    // Each full code moves the focus to the next box without Tab or Enter; the focus checks come
    // straight after the typing to prove it.
    yaz(l->TxtA_Hs, QStringLiteral("770"));
    EXPECT_TRUE(l->TxtGrp->hasFocus());
    yaz(l->TxtGrp, QStringLiteral("01"));
    EXPECT_TRUE(l->TxtCrKod->hasFocus());
    yaz(l->TxtCrKod, QStringLiteral("002"));
    isle();
    // 770 alone would match other accounts too; group and account number narrow the list to the
    // single row that is double-clicked next.
    EXPECT_EQ(sutun(l->GRID1, 3), QStringList{"Kira"});
    EXPECT_EQ(sutun(l->GRID1, 4), QStringList{"Genel Yönetim Giderleri"});

    hucre(l->GRID1, 0, 3, true);
    DIGERHESAPEKSTRE* e = acik<DIGERHESAPEKSTRE>("DIGERHESAPEKSTRE");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->TxtAhs->text(), "770");
    EXPECT_EQ(e->TxtHspAd->text(), "Kira");
    EXPECT_EQ(e->DtBas->date(), QDate(2026, 1, 1));
    EXPECT_EQ(sutun(e->GRID1, 3), (QStringList{"G1", "M1"}));
    EXPECT_EQ(sutun(e->GRID1, 6), (QStringList{"+", "-"}));
    EXPECT_EQ(sutun(e->GRID1, 11), (QStringList{"USD", "YTL"}));
    // First column, YTL: 7,00 brought forward from 2025, -2,50 moved in the period, 4,50 in the
    // end. The 30 YTL value of G1 is missing from it because G1 is a USD posting; its 20,00 stands
    // in the second column.
    EXPECT_EQ(e->bakiyeKutulari[0][0]->text(), "7,00");
    EXPECT_EQ(e->bakiyeKutulari[1][0]->text(), "-2,50");
    EXPECT_EQ(e->bakiyeKutulari[2][0]->text(), "4,50");
    EXPECT_EQ(e->bakiyeKutulari[2][1]->text(), "20,00");
    EXPECT_TRUE(e->GRID1->isColumnHidden(8));

    // The USD column is a company setting, stored at once.
    tikla(e->OpShwDvz1);
    EXPECT_FALSE(e->GRID1->isColumnHidden(8));
    EXPECT_EQ(tekDeger(db, "SELECT Shw_Dvz1 FROM PARATANIM").toInt(), 1);
    tikla(e->BtnHelp);
    EXPECT_EQ(yardimlar, QList<int>{1116});
    // Nothing cleared the list during the test, so this covers all the steps above.
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty()) << mesajlar.mesajlar.join("|").toStdString();
}

TEST_P(DefterPenceresi, ARowOpensItsDocumentByItsOwnNumberAndType) {
    // The six postings are written in date order, 2 to 7 February, and the row numbers 0 to 5 used
    // below follow that order. A new posting in between would shift them.
    const qlonglong nakit = kayitYaz({.tarih = QDate(2026, 2, 2),
                                      .borc = kasa,
                                      .alacak = kira,
                                      .evrakKodu = 9,
                                      .evrakNo = "M1",
                                      .islemKodu = 19,
                                      .ytl = 2});
    kayitYaz({.tarih = QDate(2026, 2, 3),
              .borc = kira,
              .alacak = kasa,
              .evrakKodu = 1,
              .evrakNo = "F1",
              .islemKodu = 2,
              .ytl = 3});
    // No islemKodu is given, so it keeps the default 36, the journal's kind. Document type 2 with
    // that kind must open the journal window, not the invoice.
    const qlonglong gunluk = kayitYaz({.tarih = QDate(2026, 2, 4),
                                       .borc = kira,
                                       .alacak = kasa,
                                       .evrakKodu = 2,
                                       .evrakNo = "F2",
                                       .ytl = 4});
    kayitYaz({.tarih = QDate(2026, 2, 5),
              .borc = kira,
              .alacak = kasa,
              .evrakKodu = 15,
              .evrakNo = "B7",
              .islemKodu = 33,
              .ytl = 5});
    kayitYaz({.tarih = QDate(2026, 2, 6),
              .borc = kira,
              .alacak = kasa,
              .evrakKodu = 12,
              .evrakNo = "H1",
              .islemKodu = 25,
              .ytl = 6});
    const qlonglong devir = kayitYaz({.tarih = QDate(2026, 2, 7),
                                      .borc = kira,
                                      .alacak = kasa,
                                      .evrakKodu = 0,
                                      .evrakNo = "D1",
                                      .ytl = 8});
    struct Durum {
        int satir;
        const char* pencere;
        QString gelen;
    };
    // The cash window is handed the record number of the posting, the other three the document
    // number: row 0 gives "KytNo=" and the number in `nakit`, row 1 gives "TxtFtrNo=F1". Rows 2
    // and 5 belong to the journal window and are tried further down.
    const std::vector<Durum> durumlar{
        {0, "KASAISLEM", "KytNo=" + QString::number(nakit)},
        {1, "FATURA", "TxtFtrNo=F1"},
        {3, "CEKISLEMLERI", "BrdNo=B7"},
        {4, "HIZLISATIS", "TxtFtrNo=H1"},
    };
    DIGERHESAPEKSTRE* e = ekstreAc("Kira");
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(e->GRID1->rowCount(), 6);
    for (const Durum& d : durumlar) {
        hucre(e->GRID1, d.satir, 3, true);
        // Hedef has no Q_OBJECT macro, so acik(), which relies on qobject_cast, can't be used for
        // it.
        auto* h = dynamic_cast<Hedef*>(acikPencere(QString::fromLatin1(d.pencere)));
        ASSERT_NE(h, nullptr) << d.pencere;
        // value(0) gives an empty text when nothing arrived, so a missing Enter shows up as a
        // failed comparison and not as an index out of range.
        EXPECT_EQ(h->gelenler.value(0), d.gelen) << d.pencere;
    }
    // An invoice type posted as a journal document, and an opening balance: the journal
    // window loads the row's own document.
    for (const auto& [r, no] : {std::pair{2, gunluk}, std::pair{5, devir}}) {
        hucre(e->GRID1, r, 3, true);
        auto* g = acik<DIGERHESAPISLEMLERI>("DIGERHESAPISLEMLERI");
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->KytNo->text(), QString::number(no));
        EXPECT_EQ(g->CmbBrc->currentText(), "770   Kira");
        // Closed after each row, so the next one is loaded into a newly opened window and can't
        // pass on what the last one left there.
        pencereyiKapat(g);
        isle();
    }
    // Checked before the empty statement below, whose double click does raise a message.
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty()) << mesajlar.mesajlar.join("|").toStdString();
    // A statement without rows opens nothing.
    e = ekstreAc("Banka");
    ASSERT_NE(e, nullptr);
    // No posting of this test touches "Banka", yet the grid keeps one row. Double-clicking that
    // blank row must give the message and open no window.
    ASSERT_EQ(e->GRID1->rowCount(), 1);
    hucre(e->GRID1, 0, 3, true);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{"Kayıt Bulunamadı."});
}

TEST_P(DefterPenceresi, AJournalDocumentIsEnteredPickedAndDeletedByKeysAndClicks) {
    DIGERHESAPLAREKSTRE* l = listeAc();
    ASSERT_NE(l, nullptr);
    tikla(l->StyleButon1);
    auto* g = acik<DIGERHESAPISLEMLERI>("DIGERHESAPISLEMLERI");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->DtTrh->date().year(), 2026);
    EXPECT_EQ(g->TxtYtl->text(), "0,00");
    EXPECT_FALSE(g->TxtUsd->isEnabled());
    // Typing completes to the first item that begins with the text. "770" fits several accounts,
    // so "770   K", with the list's three spaces, is needed to reach "Kira".
    yaz(g->CmbBrc, QStringLiteral("770"));
    EXPECT_EQ(g->CmbBrc->currentText(), "770   Plasiyer Komisyon Gideri") << "first match";
    yaz(g->CmbBrc, QStringLiteral("770   K"));
    EXPECT_EQ(g->CmbBrc->currentText(), "770   Kira");
    yaz(g->CmbAlc, QStringLiteral("100   Kasa Y"));
    yaz(g->TxtYtl, QStringLiteral("118"));
    // Leaving the amount box is what turns "118" into "118,00".
    g->TxtAck->setFocus();
    isle();
    EXPECT_EQ(g->TxtYtl->text(), "118,00");
    // The amount includes the VAT: at 18 % the share in 118 is 118 * 18 / 118 = 18,00.
    tikla(g->Check1);
    EXPECT_EQ(g->CmbKdv->currentText(), "18");
    EXPECT_EQ(g->TxtKdvTtr->text(), "18,00");
    tikla(g->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar.value(0), "Kayıt İşlemi Tamamlandı");
    EXPECT_FALSE(g->KytNo->text().isEmpty());
    EXPECT_FALSE(g->KdvKytNo->text().isEmpty());
    // Kept now, because "YENI" empties the window and the number is needed to find the document
    // later.
    const QString no = g->TxtEvrNo->text();
    // Two live records under one document number: the posting itself and its VAT posting, the ones
    // whose numbers stand in KytNo and KdvKytNo.
    EXPECT_EQ(canliKayitlar(no), 2);

    tikla(g->YENI);
    EXPECT_TRUE(g->KytNo->text().isEmpty());
    EXPECT_FALSE(g->Check1->isChecked());
    EXPECT_EQ(g->TxtYtl->text(), "0,00");

    tikla(g->StyleButon1);
    auto* p = acik<DIGERISLEMLIST>("DIGERISLEMLIST");
    ASSERT_NE(p, nullptr);
    // The document has two records, but the picker shows it as one row.
    ASSERT_EQ(sutun(p->GRID1, 2), QStringList{no});
    p->GRID1->setFocus();
    // Keys typed on the grid land in the search box. When nothing matches, the grid keeps a single
    // empty row, so the expected list has one empty text and is not empty.
    QTest::keyClicks(p->GRID1, QStringLiteral("zz"));
    EXPECT_EQ(p->ARATEXT->text(), "zz");
    EXPECT_EQ(sutun(p->GRID1, 2), QStringList{""});
    // Two Backspaces take back "zz"; the document is then in row 0 again for the click.
    QTest::keyClick(p->GRID1, Qt::Key_Backspace);
    QTest::keyClick(p->GRID1, Qt::Key_Backspace);
    // A single click is enough here: it loads the document into the journal window and closes the
    // picker.
    hucre(p->GRID1, 0, 2, false);
    isle();
    EXPECT_EQ(acikPencere(QStringLiteral("DIGERISLEMLIST")), nullptr);
    EXPECT_EQ(g->TxtYtl->text(), "118,00");
    EXPECT_TRUE(g->Check1->isChecked());
    // A loaded rate reads "18,00", while ticking the box on a new document showed "18".
    EXPECT_EQ(g->CmbKdv->currentText(), "18,00");
    EXPECT_EQ(g->CmbAlc->currentText(), "100   Kasa YTL");

    tikla(g->Sil_);
    EXPECT_EQ(sorular.value(0), "Seçilen İşlem Silinecektir. Devam Edilsin mi?");
    // Position 1, since the message of the save is still at position 0.
    EXPECT_EQ(mesajlar.mesajlar.value(1), "Silme İşlemi Tamamlandı.");
    // The delete must take the VAT posting along with the main one, so the count goes from 2 to 0.
    EXPECT_EQ(canliKayitlar(no), 0);
    EXPECT_TRUE(g->KytNo->text().isEmpty());
    EXPECT_TRUE(g->CmbBrc->currentText().isEmpty());
}

TEST_P(DefterPenceresi, TheMoneyBlockConvertsByTheTopBarsRateAndSavesUsdWithVat) {
    // The rate is set in the top bar before the journal window opens; choosing USD then brings it
    // into the window as 1,5000.
    denetimMetniYaz(acikPencere(QStringLiteral("USTFRAME")), "TxtDvz1Kur",
                    QStringLiteral("1,5000"));
    FORMAC(QStringLiteral("DIGERHESAPISLEMLERI"), QStringLiteral("DIGERHESAPISLEMLERI"),
           AcmaCesidi::UcDugme);
    isle();
    auto* g = acik<DIGERHESAPISLEMLERI>("DIGERHESAPISLEMLERI");
    ASSERT_NE(g, nullptr);
    yaz(g->CmbBrc, QStringLiteral("770   K"));
    yaz(g->CmbAlc, QStringLiteral("100   Kasa Y"));
    g->CmbPrBrm->setFocus();
    QTest::keyClick(g->CmbPrBrm, Qt::Key_Down);  // YTL -> USD
    isle();
    EXPECT_EQ(g->CmbPrBrm->currentText(), "USD");
    EXPECT_EQ(g->TxtKur->text(), "1,5000");
    // Only the box of the chosen currency can be typed in. With USD the YTL box is locked and
    // filled by calculation, the reverse of a new document.
    EXPECT_TRUE(g->TxtUsd->isEnabled());
    EXPECT_FALSE(g->TxtYtl->isEnabled());
    EXPECT_TRUE(g->TxtUsd->hasFocus());
    yaz(g->TxtUsd, QStringLiteral("100"));
    tikla(g->Check1);
    // 100 USD at 1,5 is 150,00 YTL, and the 18 % VAT held in it is 150 * 18 / 118 = 22,88.
    EXPECT_EQ(g->TxtYtl->text(), "150,00");
    EXPECT_EQ(g->TxtKdvTtr->text(), "22,88");
    // A rate that is no number is told and left as typed.
    yaz(g->TxtKur, QStringLiteral("x"));
    g->TxtAck->setFocus();
    isle();
    EXPECT_EQ(mesajlar.mesajlar, QStringList{"Lütfen Sayısal Değer Giriniz"});
    EXPECT_EQ(g->TxtKur->text(), "x");
    // The last good result stays; a rate that can't be read must not turn the amount into zero.
    EXPECT_EQ(g->TxtYtl->text(), "150,00");
    // A readable rate has to be back in place before saving. Leaving the box accepts it this time
    // without another message.
    yaz(g->TxtKur, QStringLiteral("1,5"));
    g->TxtAck->setFocus();
    isle();
    tikla(g->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar.last(), "Kayıt İşlemi Tamamlandı");
    // The main posting and its VAT posting together must make up the 100 USD that was typed,
    // neither more nor less.
    EXPECT_DOUBLE_EQ(tekDeger(db,
                              "SELECT SUM(c.Tutar_Dvz1) FROM Cari_H c JOIN Kayit k ON k.Kayit_No = "
                              "c.Kayit_No WHERE k.Sil = 0 AND k.islem_Kod = 36")
                         .toDouble(),
                     100);
    // The VAT share in USD is 100 * 18 / 118 = 15.25, which leaves 84.75 for the main posting.
    EXPECT_DOUBLE_EQ(
        tekDeger(db, "SELECT Tutar_Dvz1 FROM Cari_H WHERE Kayit_No = ?", {g->KdvKytNo->text()})
            .toDouble(),
        15.25);
}

// A customer and a supplier of one title, and two "Kira" accounts in two groups: the item chosen
// in each list is posted, by its key, not the first of its text.
TEST_P(DefterPenceresi, TheChosenItemIsPostedWhenTwoAccountsShareItsText) {
    // Same main account, account number and name as the fixture's "Kira", but in group 02, so both
    // items read "770   Kira". The empty first field is the ID, which an account not yet saved
    // doesn't have.
    DigerHesap ikinci{{},
                      QStringLiteral("770   Giderler"),
                      QStringLiteral("02"),
                      QStringLiteral("002"),
                      QStringLiteral("Kira"),
                      QStringLiteral("CARİ")};
    ASSERT_EQ(digerHesapKaydet(db, ikinci), std::nullopt);
    hesapEkle(320, QStringLiteral("01"), QStringLiteral("003"), QStringLiteral("Müşteri A"));
    FORMAC(QStringLiteral("DIGERHESAPISLEMLERI"), QStringLiteral("DIGERHESAPISLEMLERI"),
           AcmaCesidi::UcDugme);
    isle();
    auto* g = acik<DIGERHESAPISLEMLERI>("DIGERHESAPISLEMLERI");
    ASSERT_NE(g, nullptr);
    // The user opens the list and walks down to the item, Enter taking it.
    ASSERT_TRUE(test::anahtarlaSec(g->CmbBrc, {770, "02", "002"}));
    EXPECT_EQ(g->CmbBrc->currentText(), "770   Kira");
    ASSERT_TRUE(test::anahtarlaSec(g->CmbAlc, {320, "01", "003"}));
    EXPECT_EQ(g->CmbAlc->currentText(), "Müşteri A");
    yaz(g->TxtYtl, QStringLiteral("50"));
    g->TxtAck->setFocus();
    isle();
    tikla(g->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{"Kayıt İşlemi Tamamlandı"});
    // The B_ columns hold the account chosen in CmbBrc, the A_ columns the one from CmbAlc. Both
    // "Kira" accounts end in 002, so it is the group, 02, that proves the right one was posted.
    Sorgu s(db, "SELECT B_Hs, B_Gr, B_MID, A_Hs, A_Gr, A_MID FROM Kayit WHERE Kayit_No = ?",
            {g->KytNo->text()});
    s.calistir();
    ASSERT_TRUE(s.sonraki());
    EXPECT_EQ(s.deger(0).toInt(), 770);
    EXPECT_EQ(s.deger(1).toString(), "02");
    EXPECT_EQ(s.deger(2).toString(), "002");
    EXPECT_EQ(s.deger(3).toInt(), 320);
    EXPECT_EQ(s.deger(5).toString(), "003");
}

// The VAT list offers the company's rates, those in force since 2023 among them; one picked
// from the list gives the VAT of a VAT-included amount (120 at 20 % holds 20,00).
TEST_P(DefterPenceresi, TheVatListOffersTheCompanysRates) {
    FORMAC(QStringLiteral("DIGERHESAPISLEMLERI"), QStringLiteral("DIGERHESAPISLEMLERI"),
           AcmaCesidi::UcDugme);
    isle();
    auto* g = acik<DIGERHESAPISLEMLERI>("DIGERHESAPISLEMLERI");
    ASSERT_NE(g, nullptr);
    // The exact order matters as well: sonOgeyiSec takes the last item, and this makes sure that
    // it is 20.
    EXPECT_EQ(test::listeOgeleri(g->CmbKdv), (QStringList{"0", "1", "8", "10", "18", "20"}));
    yaz(g->TxtYtl, QStringLiteral("120"));
    tikla(g->Check1);
    g->CmbKdv->setFocus();
    test::sonOgeyiSec(g->CmbKdv);
    EXPECT_EQ(g->CmbKdv->currentText(), "20");
    // Focus leaves the rate list so that the choice has taken full effect before the VAT amount is
    // read.
    g->TxtAck->setFocus();
    isle();
    EXPECT_EQ(g->TxtKdvTtr->text(), "20,00");
}

TEST_P(DefterPenceresi, ReadOnlyRightsLeaveNoWayToWrite) {
    const qlonglong gunluk = kayitYaz({.tarih = QDate(2026, 2, 4),
                                       .borc = kira,
                                       .alacak = kasa,
                                       .evrakKodu = 22,
                                       .evrakNo = "G9",
                                       .ytl = 4});
    // The rights are lowered before the windows are opened, so each window is built under them.
    // The posting above was written by the fixture, not through a window.
    hak("DIGERHESAPISLEMLERI", 1, 0);
    hak("DIGERHESAPLARKAYIT", 1, 0);
    DIGERHESAPLAREKSTRE* l = listeAc();
    ASSERT_NE(l, nullptr);
    tikla(l->YENIKART);
    auto* k = acik<DIGERHESAPLARKAYIT>("DIGERHESAPLARKAYIT");
    ASSERT_NE(k, nullptr);
    for (StyleButon* d : {k->KAYDET, k->Sil_, k->YENI}) {
        EXPECT_FALSE(d->isEnabled());
    }
    DIGERHESAPEKSTRE* e = ekstreAc("Kira");
    ASSERT_NE(e, nullptr);
    hucre(e->GRID1, 0, 3, true);
    auto* g = acik<DIGERHESAPISLEMLERI>("DIGERHESAPISLEMLERI");
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->KytNo->text().isEmpty()) << "read-only opens the journal window empty";
    for (StyleButon* d : {g->KAYDET, g->Sil_, g->YENI}) {
        EXPECT_FALSE(d->isEnabled());
    }
    // Even a load by hand cannot write: the writer checks again.
    g->KytNo->setText(QString::number(gunluk));
    // Enter in the record number box is the way a posting is loaded, here by a user who typed the
    // number.
    QTest::keyClick(g->KytNo, Qt::Key_Return);
    // A disabled button reacts to no click, so it is enabled by hand to reach the save behind it.
    // The refusal must then come from the rights check in the save itself.
    g->KAYDET->setEnabled(true);
    tikla(g->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar.value(0), "Bu modüle Giriş Yetkiniz Yoktur.");
    // The currency columns are the company's: read-only for others.
    hak("SIRKETBILGILERI", 1, 0);
    // Closed and opened again, so that the check meets a statement opened under the lowered right.
    pencereyiKapat(e);
    isle();
    e = ekstreAc("Kira");
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(e->OpShwDvz1->isEnabled());
}

TEST_P(DefterPenceresi, TheCardSavesAndThePickerHandsAnAccountBack) {
    DIGERHESAPLAREKSTRE* l = listeAc();
    ASSERT_NE(l, nullptr);
    tikla(l->YENIKART);
    auto* k = acik<DIGERHESAPLARKAYIT>("DIGERHESAPLARKAYIT");
    ASSERT_NE(k, nullptr);
    yaz(k->TxtHspAd, QStringLiteral("Elektrik"));
    yaz(k->CmbAhs, QStringLiteral("77"));
    EXPECT_EQ(k->CmbAhs->currentText(), "770   Genel Yönetim Giderleri");
    yaz(k->TxtGrp, QStringLiteral("01"));
    yaz(k->TxtHspNo, QStringLiteral("002"));
    // Leaving the number box looks the key up. 770, 01, 002 is the fixture's "Kira", so the
    // message appears and the number is emptied for another try.
    k->TxtHspAd->setFocus();
    isle();
    EXPECT_EQ(mesajlar.mesajlar.value(0), "Böyle Bir Hesap Tanımı Zaten Yapılmış.");
    EXPECT_TRUE(k->TxtHspNo->text().isEmpty());
    // The box takes five characters: of "0099999" the first five stay, "00999".
    yaz(k->TxtHspNo, QStringLiteral("0099999"));
    EXPECT_EQ(k->TxtHspNo->text(), "00999");
    // The empty type box is the one named.
    tikla(k->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar.value(1), "Lütfen İlişkili Hesabı Seçiniz");
    EXPECT_TRUE(k->TxtId->text().isEmpty());
    k->CmbTur->setCurrentIndex(0);
    tikla(k->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar.value(2), "Kayıt İşlemi Tamamlandı.");
    EXPECT_FALSE(k->TxtId->text().isEmpty());
    // The first save filled in the ID, so this one updates that account. A second row named
    // "Elektrik" would mean it had been added again.
    tikla(k->KAYDET);
    EXPECT_EQ(tekDeger(db, "SELECT COUNT(*) FROM Diger_Hs WHERE Hesap_Adi = 'Elektrik'").toInt(),
              1);

    tikla(k->StyleButon1);
    auto* p = acik<DIGERHESAPLIST>("DIGERHESAPLIST");
    ASSERT_NE(p, nullptr);
    p->GRID1->setFocus();
    // Typed in mixed case with the dotted capital İ, the search still has to find "Kira".
    yazi(p->GRID1, QStringLiteral("kİr"));
    isle();
    EXPECT_EQ(sutun(p->GRID1, 4), QStringList{"Kira"});
    // Enter hands the account to the card and leaves the picker open, unlike the journal's picker,
    // which closes at a click.
    QTest::keyClick(p->GRID1, Qt::Key_Return);
    isle();
    EXPECT_EQ(k->TxtHspAd->text(), "Kira");
    EXPECT_EQ(k->TxtHspNo->text(), "002");
    EXPECT_NE(acikPencere(QStringLiteral("DIGERHESAPLIST")), nullptr) << "Enter keeps it open";

    // The card now holds "Kira" from the picker, so that is the account deleted, not the
    // "Elektrik" saved before.
    tikla(k->Sil_);
    EXPECT_EQ(sorular.value(0), "Seçilen Kayıt Silinecektir. Devam Edilsin mi?");
    EXPECT_EQ(mesajlar.mesajlar.last(), "Silme İşlemi Tamamlandı.");
    EXPECT_TRUE(k->TxtId->text().isEmpty());
}

// Two users over one account card, each on a connection of their own: A's window saving over
// what B saved or deleted since A's load is refused and writes nothing; loaded again it saves,
// twice from the one window.
TEST_P(DefterPenceresi, AnotherUsersSaveOrDeleteIsNeverSavedOver) {
    // One round for each thing the second user can do: `b` does it over their own connection and
    // returns nullopt when it went through.
    struct Durum {
        const char* kod;
        std::function<std::optional<QString>(const QSqlDatabase&, const QString& id)> b;
        const char* ad;  // the stored name after B, "" when B deleted the account
    };
    const Durum durumlar[] = {
        {"011",
         [](const QSqlDatabase& ikinci, const QString& id) {
             // Loaded afresh over the second connection, so B saves with the current version and
             // succeeds. That save is what makes the version in A's window out of date.
             std::optional<DigerHesap> h = digerHesapYukle(ikinci, id);
             h->ad = QStringLiteral("Bnin");
             return digerHesapKaydet(ikinci, *h);
         },
         "Bnin"},
        {"012",
         [](const QSqlDatabase& ikinci, const QString& id) {
             // The delete also wants the version, so it is read just before.
             return digerHesapSil(ikinci, id, digerHesapYukle(ikinci, id)->surum);
         },
         ""},
    };
    DIGERHESAPLAREKSTRE* l = listeAc();
    ASSERT_NE(l, nullptr);
    tikla(l->YENIKART);
    auto* k = acik<DIGERHESAPLARKAYIT>("DIGERHESAPLARKAYIT");
    ASSERT_NE(k, nullptr);
    const auto adi = [this](const QString& id) {
        return tekDeger(db, "SELECT Hesap_Adi FROM Diger_Hs WHERE ID = ?", {id}).toString();
    };
    // Enter loads the account along with its version; typing the ID alone would load nothing.
    const auto yukle = [&](const QString& id) {
        yaz(k->TxtId, id);
        QTest::keyClick(k->TxtId, Qt::Key_Return);
        isle();
    };
    QString ilkId;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.kod);
        DigerHesap h{{},
                     QStringLiteral("770"),
                     QStringLiteral("01"),
                     QString::fromLatin1(d.kod),
                     QStringLiteral("Su"),
                     digerHesapTurleri().at(1),
                     {}};
        ASSERT_EQ(digerHesapKaydet(db, h), std::nullopt);
        // Remembers the first round's account, which B only renamed. The second round's account is
        // deleted and couldn't be loaded again at the end.
        ilkId = ilkId.isEmpty() ? h.id : ilkId;
        yukle(h.id);
        ASSERT_EQ(k->TxtHspAd->text(), QStringLiteral("Su"));
        // The order is the point: B acts after A's window has loaded the account and before A
        // saves. An ASSERT inside the lambda leaves only the lambda, not the test.
        test::baskaKullanici(
            [&](const QSqlDatabase& ikinci) { ASSERT_EQ(d.b(ikinci, h.id), std::nullopt); });

        mesajlar.mesajlar.clear();
        yaz(k->TxtHspAd, QStringLiteral("Aysenin"));
        tikla(k->KAYDET);
        EXPECT_EQ(mesajlar.mesajlar, QStringList{SurumMesaji::Kart});
        EXPECT_EQ(k->TxtHspAd->text(), QStringLiteral("Aysenin")) << "what A typed stays";
        EXPECT_EQ(adi(h.id), QString::fromUtf8(d.ad));
        // Counts over the whole table, so it also catches a refused save that added the account as
        // a new one, most of all after B's delete.
        EXPECT_EQ(tekDeger(db, "SELECT COUNT(*) FROM Diger_Hs WHERE Hesap_Adi = 'Aysenin'").toInt(),
                  0);
    }

    // Loading again gives the window B's name and the current version, so A may save from here on.
    yukle(ilkId);
    EXPECT_EQ(k->TxtHspAd->text(), QStringLiteral("Bnin"));
    mesajlar.mesajlar.clear();
    // Two saves with no load between them: the second goes through only if the window took over
    // the new version after the first.
    for (const char* ad : {"Aysenin", "Ikinci"}) {
        yaz(k->TxtHspAd, QString::fromUtf8(ad));
        tikla(k->KAYDET);
    }
    EXPECT_EQ(mesajlar.mesajlar,
              QStringList({DigerHesapMesaji::KayitTamam, DigerHesapMesaji::KayitTamam}));
    EXPECT_EQ(adi(ilkId), QStringLiteral("Ikinci"));
}

// B renames the account A's window holds: A's delete is refused and deletes nothing; loaded
// again, it deletes.
TEST_P(DefterPenceresi, AnotherUsersChangeIsNeverDeletedOver) {
    DIGERHESAPLAREKSTRE* l = listeAc();
    ASSERT_NE(l, nullptr);
    tikla(l->YENIKART);
    auto* k = acik<DIGERHESAPLARKAYIT>("DIGERHESAPLARKAYIT");
    ASSERT_NE(k, nullptr);
    DigerHesap h{{},
                 QStringLiteral("770"),
                 QStringLiteral("01"),
                 QStringLiteral("013"),
                 QStringLiteral("Su"),
                 digerHesapTurleri().at(1),
                 {}};
    ASSERT_EQ(digerHesapKaydet(db, h), std::nullopt);
    const auto yukle = [&] {
        yaz(k->TxtId, h.id);
        QTest::keyClick(k->TxtId, Qt::Key_Return);
        isle();
    };
    const auto adi = [&] {
        return tekDeger(db, "SELECT Hesap_Adi FROM Diger_Hs WHERE ID = ?", {h.id}).toString();
    };
    yukle();
    // B's save comes after A's load, so the version A's window holds is out of date when "Sil_" is
    // clicked.
    test::baskaKullanici([&](const QSqlDatabase& ikinci) {
        std::optional<DigerHesap> b = digerHesapYukle(ikinci, h.id);
        b->ad = QStringLiteral("Bnin");
        ASSERT_EQ(digerHesapKaydet(ikinci, *b), std::nullopt);
    });

    mesajlar.mesajlar.clear();
    tikla(k->Sil_);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{SurumMesaji::Kart});
    EXPECT_EQ(adi(), QStringLiteral("Bnin"));
    EXPECT_EQ(k->TxtId->text(), h.id) << "the window keeps its account";

    // The refused delete left the window with its old version; a new load is needed before the
    // delete can succeed.
    yukle();
    mesajlar.mesajlar.clear();
    tikla(k->Sil_);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{DigerHesapMesaji::SilmeTamam});
    // The row itself is gone, not merely marked, unlike a posting, which has a `Sil` column for
    // that.
    EXPECT_EQ(tekDeger(db, "SELECT COUNT(*) FROM Diger_Hs WHERE ID = ?", {h.id}).toInt(), 0);
}

// An ID typed into the card without Enter loads nothing, so the card holds a new account: saved
// under an ID no account has, it is added as new; under an account's ID it is refused in the
// card's own words, that account unchanged. Never the words for another user's change.
TEST_P(DefterPenceresi, AnIdTypedWithoutEnterIsANewAccountOrATakenOne) {
    // Stores an account directly, without the card, and returns the ID the save gave it. It uses
    // EXPECT because ASSERT can't be used in a lambda that returns a value.
    const auto hesap = [this](const char* kod, const char* ad) {
        DigerHesap h{{},
                     QStringLiteral("770"),
                     QStringLiteral("01"),
                     QString::fromLatin1(kod),
                     QString::fromUtf8(ad),
                     digerHesapTurleri().at(1),
                     {}};
        EXPECT_EQ(digerHesapKaydet(db, h), std::nullopt);
        return h.id;
    };
    const QString su = hesap("021", "Su");
    const QString gaz = hesap("022", "Gaz");
    const auto adi = [this](const QString& id) {
        return tekDeger(db, "SELECT Hesap_Adi FROM Diger_Hs WHERE ID = ?", {id}).toString();
    };
    tikla(listeAc()->YENIKART);
    auto* k = acik<DIGERHESAPLARKAYIT>("DIGERHESAPLARKAYIT");
    ASSERT_NE(k, nullptr);
    yaz(k->TxtHspAd, QStringLiteral("Elektrik"));
    yaz(k->CmbAhs, QStringLiteral("77"));
    yaz(k->TxtGrp, QStringLiteral("01"));
    yaz(k->TxtHspNo, QStringLiteral("031"));
    k->CmbTur->setCurrentIndex(0);

    // The ID of an existing account, typed without Enter. The card still counts as new, so the
    // save must be refused as a duplicate and not change "Su" into "Elektrik".
    yaz(k->TxtId, su);
    mesajlar.mesajlar.clear();
    tikla(k->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{DigerHesapMesaji::Mukerrer});
    EXPECT_EQ(adi(su), QStringLiteral("Su"));

    // An ID far above the last one handed out, so no account has it.
    const QString bos = QString::number(gaz.toLongLong() + 500);
    yaz(k->TxtId, bos);
    mesajlar.mesajlar.clear();
    tikla(k->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{DigerHesapMesaji::KayitTamam});
    // The typed ID is not kept: the window shows the number the database gave, and the last check
    // of this step finds no row under the typed one.
    EXPECT_NE(k->TxtId->text(), bos) << "the database numbers the new account";
    EXPECT_EQ(adi(k->TxtId->text()), QStringLiteral("Elektrik"));
    EXPECT_EQ(tekDeger(db, "SELECT COUNT(*) FROM Diger_Hs WHERE ID = ?", {bos}).toInt(), 0);

    // A loaded account, then another's ID typed over it.
    yaz(k->TxtId, su);
    QTest::keyClick(k->TxtId, Qt::Key_Return);
    isle();
    ASSERT_EQ(k->TxtHspAd->text(), QStringLiteral("Su"));
    yaz(k->TxtHspAd, QStringLiteral("Atik Su"));
    // The card was loaded with "Su" but now shows the ID of "Gaz". Saving must touch neither of
    // them: not the one loaded, nor the one whose ID was typed.
    yaz(k->TxtId, gaz);
    mesajlar.mesajlar.clear();
    tikla(k->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{DigerHesapMesaji::Mukerrer});
    EXPECT_EQ(adi(gaz), QStringLiteral("Gaz"));
    EXPECT_EQ(adi(su), QStringLiteral("Su"));
}

// An account brought in by the import has no kind. Loaded into the card after a cash account
// ("KASA"), it shows none, never the kind of the account before; "Kaydet" asks for it and the
// account stays without one, out of the cash accounts.
TEST_P(DefterPenceresi, AnAccountWithoutAKindLoadedAfterACashOneShowsNone) {
    // The first kind in the list is the cash one, shown as "KASA"; the loop below relies on that.
    DigerHesap vezne{{},
                     QStringLiteral("100"),
                     QStringLiteral("01"),
                     QStringLiteral("041"),
                     QStringLiteral("Vezne"),
                     digerHesapTurleri().at(0),
                     {}};
    ASSERT_EQ(digerHesapKaydet(db, vezne), std::nullopt);
    // The imported row carries a main account, a group, an account number and a name, but no kind.
    const DisVeriSonucu sonuc = disVeriKaydet(
        VeriTuru::Diger, {{QStringLiteral("1"), QStringLiteral("770"), QStringLiteral("01"),
                           QStringLiteral("042"), QStringLiteral("Aidat")}});
    ASSERT_TRUE(sonuc.hatalar.isEmpty()) << sonuc.hatalar.join('\n').toStdString();
    const QString aidat =
        tekDeger(db, "SELECT ID FROM Diger_Hs WHERE Hesap_Kodu = '042'").toString();
    ASSERT_FALSE(aidat.isEmpty());
    // Gives 1 when account 042 has a kind with a K in it, otherwise 0. An empty or NULL kind
    // doesn't match the LIKE.
    const auto kasadakiler = [this] {
        return tekDeger(db,
                        "SELECT COUNT(*) FROM Diger_Hs WHERE Hesap_Kodu = '042' AND "
                        "Hesap_Tur LIKE '%K%'")
            .toInt();
    };
    ASSERT_EQ(kasadakiler(), 0);

    tikla(listeAc()->YENIKART);
    auto* k = acik<DIGERHESAPLARKAYIT>("DIGERHESAPLARKAYIT");
    ASSERT_NE(k, nullptr);
    // The cash account has to be loaded first: the kind box then stands on "KASA", and only a load
    // that clears it can pass the checks after the loop.
    for (const QString& id : {vezne.id, aidat}) {
        yaz(k->TxtId, id);
        QTest::keyClick(k->TxtId, Qt::Key_Return);
        isle();
        if (id == vezne.id) {
            ASSERT_EQ(k->CmbTur->currentText(), QStringLiteral("KASA"));
        }
    }
    ASSERT_EQ(k->TxtHspAd->text(), QStringLiteral("Aidat"));
    // Index -1 means that nothing is chosen. Leaving the old index would show "KASA" here and
    // store it at the next save.
    EXPECT_EQ(k->CmbTur->currentIndex(), -1);
    EXPECT_TRUE(k->CmbTur->currentText().isEmpty());
    mesajlar.mesajlar.clear();
    tikla(k->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{DigerHesapMesaji::IliskiliHesap});
    EXPECT_EQ(kasadakiler(), 0);
    EXPECT_TRUE(
        tekDeger(db, "SELECT Hesap_Tur FROM Diger_Hs WHERE ID = ?", {aidat}).toString().isEmpty());

    // Its kind picked from the list, it is saved with it.
    k->CmbTur->setFocus();
    // With nothing chosen, Down goes to the first item, "KASA".
    QTest::keyClick(k->CmbTur, Qt::Key_Down);
    isle();
    ASSERT_EQ(k->CmbTur->currentText(), QStringLiteral("KASA"));
    mesajlar.mesajlar.clear();
    tikla(k->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{DigerHesapMesaji::KayitTamam});
    // The count goes from 0 to 1, which shows that the kind picked in the card reached the stored
    // row.
    EXPECT_EQ(kasadakiler(), 1);
}

// The server drops the connection in the middle of a save: the window says that nothing was
// saved and keeps what was typed; the next save stores it, once.
TEST_P(DefterPenceresi, ALostConnectionDuringTheSaveSavesNothingAndTheNextSaveWorks) {
    if (mod() != 1) {
        GTEST_SKIP() << "a file has no server to lose";
    }
    // The boxes and the button of a window that is open and filled in, so one loop can run the
    // same steps over different windows.
    struct Giris {
        StyleButon* kaydet;
        QLineEdit* kimlik;  // what the save fills in
        QLineEdit* yazilan;
    };
    // For each window: how to open and fill it, the text its box shows once filled, and the
    // message of a good save. The two messages differ in the full stop at the end.
    const struct {
        const char* ad;
        const char* tablo;  // the table the save writes
        std::function<Giris()> ac;
        const char* metin;
        const char* tamam;
    } durumlar[] = {
        {"the journal", "Kayit",
         [this] {
             tikla(listeAc()->StyleButon1);
             auto* g = acik<DIGERHESAPISLEMLERI>("DIGERHESAPISLEMLERI");
             yaz(g->CmbBrc, QStringLiteral("770   K"));
             yaz(g->CmbAlc, QStringLiteral("100   Kasa Y"));
             yaz(g->TxtYtl, QStringLiteral("118"));
             // Focus moves on so that the amount is already formatted; the loop compares it with
             // "118,00", not with the "118" typed.
             g->TxtAck->setFocus();
             isle();
             return Giris{g->KAYDET, g->KytNo, g->TxtYtl};
         },
         "118,00", "Kayıt İşlemi Tamamlandı"},
        {"the account card", "Diger_Hs",
         [this] {
             tikla(listeAc()->YENIKART);
             auto* k = acik<DIGERHESAPLARKAYIT>("DIGERHESAPLARKAYIT");
             yaz(k->TxtHspAd, QStringLiteral("Elektrik"));
             yaz(k->CmbAhs, QStringLiteral("77"));
             yaz(k->TxtGrp, QStringLiteral("01"));
             yaz(k->TxtHspNo, QStringLiteral("009"));
             k->CmbTur->setCurrentIndex(0);
             return Giris{k->KAYDET, k->TxtId, k->TxtHspAd};
         },
         "Elektrik", "Kayıt İşlemi Tamamlandı."},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const Giris g = d.ac();
        // Makes sure the text is there before the connection is lost; otherwise finding it
        // afterwards would prove nothing.
        ASSERT_EQ(g.yazilan->text(), QString::fromUtf8(d.metin));
        const QString say = QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(d.tablo);
        const int once = tekDeger(db, say).toInt();
        mesajlar.mesajlar.clear();
        // The click runs while the connection is made to drop on a write to this table. The
        // fixture's `db` is replaced by the connection returned, and the counts below are read
        // through that one.
        db = test::kaydederkenBaglantiKopar(QLatin1String(d.tablo), [&] { tikla(g.kaydet); });
        EXPECT_EQ(mesajlar.mesajlar, QStringList{BaglantiKoptuKaydedilmedi});
        // The ID box must stay empty. A number left in it would make the next save look like a
        // change to a record that was never stored.
        EXPECT_TRUE(g.kimlik->text().isEmpty());
        EXPECT_EQ(g.yazilan->text(), QString::fromUtf8(d.metin));
        EXPECT_EQ(tekDeger(db, say).toInt(), once);

        mesajlar.mesajlar.clear();
        // The same window, with nothing typed or loaded again: what it kept has to be enough for
        // the save.
        tikla(g.kaydet);
        EXPECT_EQ(mesajlar.mesajlar, QStringList{QString::fromUtf8(d.tamam)});
        EXPECT_FALSE(g.kimlik->text().isEmpty());
        // Exactly one row more, so the lost attempt left nothing behind. The journal adds only one
        // too, because its VAT box isn't ticked here.
        EXPECT_EQ(tekDeger(db, say).toInt(), once + 1);
    }
}

ONM_MOTORLAR(DefterPenceresi);

}  // namespace
}  // namespace onm
