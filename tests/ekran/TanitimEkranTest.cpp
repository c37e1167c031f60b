// The documentation's pictures of a working day: an invoice typed with its lines and its printed
// page, the account's statement, a cheque batch and the portfolio listing it, each reached as
// the menus reach it. With ONM_EKRAN_KLASORU set the pictures are saved there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "cheques/CEKISLEMLERI.h"
#include "cheques/cekler.h"
#include "core/Oturum.h"
#include "documents/EvrakPenceresi.h"
#include "documents/invoice/FaturaPolitikasi.h"
#include "ekran/EkranOrtami.h"
#include "ekran/GorunumDenetimi.h"
#include "ortak/CiktiYakalama.h"
#include "platform/db/Sorgu.h"
#include "platform/widgets/Pencere.h"
#include "platform/widgets/StyleButon.h"
#include "shell/ANAFORM.h"
#include "shell/FORMAC.h"
#include "shell/Pencereler.h"
#include "shell/SOLFRAME.h"
#include "statement/CARIEKSTRE.h"
#include "statement/CARIHESAPEKSTRESI.h"

namespace onm {
namespace {

// Collects the steps of the day: yaz and enter imitate the keyboard, satirGir chains them into an
// invoice line, bak checks a window and takes its picture, and baskiResmi does the same for the
// printed page. The test calls them in an order where each document gives the next window
// something to show.
class TanitimEkrani : public test::EkranTesti {
  protected:
    // An editable combo box takes its text in an inner line edit, so the keys and the selection go
    // there. One that is not editable has no line edit, and then the combo box itself gets the
    // keys.
    static void yaz(QWidget* w, const QString& metin) {
        w->setFocus(Qt::OtherFocusReason);
        QWidget* hedef = w;
        if (auto* k = qobject_cast<QComboBox*>(w); k != nullptr && k->lineEdit() != nullptr) {
            hedef = k->lineEdit();
        }
        if (auto* s = qobject_cast<QLineEdit*>(hedef)) {
            s->selectAll();
        }
        test::tuslar(hedef, metin);
        isle();
    }
    // The key goes to exactly the widget given, unlike in yaz; where the inner line edit of a
    // combo box has to receive it, the caller passes that line edit.
    static void enter(QWidget* w) {
        QTest::keyClick(w, Qt::Key_Return);
        isle();
    }
    // A line as a user types it: code, quantity, unit, price, currency, discount, amount.
    static void satirGir(EvrakPenceresi* b, const char* kod, const char* miktar,
                         const char* fiyat) {
        // Code, quantity and price are typed; the other fields are passed with Enter and keep
        // their values. The last Enter, on the amount, finishes the line and leaves the boxes
        // ready for the next one.
        yaz(b->TxtStkKd, QString::fromUtf8(kod));
        enter(b->TxtStkKd);
        yaz(b->TxtMktr1, QString::fromUtf8(miktar));
        enter(b->TxtMktr1);
        enter(b->CmbBrm);
        yaz(b->CmbBrmFyt, QString::fromUtf8(fiyat));
        enter(b->CmbBrmFyt);
        enter(b->CmbPr);
        enter(b->Cmbİsk);
        enter(b->Txtİsk);
        enter(b->TxtTtr);
    }
    void kartlar() {
        ikiCariEkle(db);
        // The tuples stand in one braced list and so must all have the same type. That is why the
        // prices are written 45.0 and 180.0: a plain 45 would make an int and the loop would not
        // compile.
        for (const auto& [sid, kod, ad, fiyat] :
             {std::tuple{1, "KLM", "Kurşun Kalem", 12.5}, std::tuple{2, "DFT", "Defter A4", 45.0},
              std::tuple{3, "KGT", "Fotokopi Kağıdı", 180.0}}) {
            // SID2 is the number padded with zeros to four digits, so 1 becomes "0001".
            calistir(db,
                     "INSERT INTO Stok_Tanim (SID1, SID2, Stok_Kodu, Stok_Adi, Stok_Grubu, Fiyat1, "
                     "Fyt1_Birim, Birim1, KDV, A_Hs, Sil) VALUES (?, ?, ?, ?, '01', ?, 'YTL', "
                     "'Adet', 20, 153, 0)",
                     {sid, QStringLiteral("%1").arg(sid, 4, 10, QLatin1Char('0')),
                      QString::fromUtf8(kod), QString::fromUtf8(ad), fiyat});
        }
    }
    // The document on paper: the PDF the print hands the printer, saved as a picture beside the
    // screenshots (only when they are taken: the office program's start is slow).
    void baskiResmi(EvrakPenceresi* b, const char* sablon, const char* resim) {
        // Without the folder nothing is printed at all, so an ordinary run needs neither the
        // office program nor pdftoppm.
        const QString klasor = qEnvironmentVariable("ONM_EKRAN_KLASORU");
        if (klasor.isEmpty()) {
            return;
        }
        // The folder is deleted when this function returns, so the record in it has to be read
        // before then.
        QTemporaryDir gecici;
        ASSERT_TRUE(gecici.isValid());
        const QString kayit = gecici.filePath(QStringLiteral("lp.txt"));
        test::sahteYazdirmaProgrami(gecici.path(), kayit);
        const QDir sablonlar(QDir(oturum().UygulamaYolu).filePath(QStringLiteral("Sablon")));
        QDir().mkpath(sablonlar.path());
        const QString ad = QString::fromLatin1(sablon) + QStringLiteral(".xlsx");
        // QFile::copy does not overwrite: a template already there is kept as it is, and the false
        // it returns then does no harm.
        QFile::copy(QStringLiteral(ONM_SABLONLAR "/") + ad, sablonlar.filePath(ad));
        tikla(b->BtnYzdr);
        tikla(b->OpYzdr);
        tikla(b->StyleButon7);
        QFile f(kayit);
        // The record is read only after the three clicks that print. If nothing was printed there
        // is no file to open, and the messages the program gave are shown as the reason.
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << mesajlar.mesajlar.join('|').toStdString();
        // The last line of the record is the path of the PDF. The text is trimmed first, because
        // after a closing line break the last section would be empty.
        const QString pdf = QString::fromUtf8(f.readAll()).trimmed().section(QLatin1Char('\n'), -1);
        // With -singlefile the picture is named without a page number, and pdftoppm adds the
        // ending itself: "fatura-baskisi" becomes fatura-baskisi.png. execute() waits for the
        // program and gives a negative value if it cannot start, so a missing pdftoppm also fails
        // here.
        ASSERT_EQ(QProcess::execute(QStringLiteral("pdftoppm"),
                                    {QStringLiteral("-png"), QStringLiteral("-r"),
                                     QStringLiteral("80"), QStringLiteral("-singlefile"), pdf,
                                     QDir(klasor).filePath(QString::fromLatin1(resim))}),
                  0)
            << "pdftoppm (poppler-utils) " << pdf.toStdString();
    }
    // The failures are not fatal, so the picture is saved even when the window has a flaw and can
    // be looked at to find it.
    void bak(QWidget* pencere, const char* resim) {
        EXPECT_TRUE(ekrandaOlmali(pencere));
        const QStringList kusurlar = test::gorunumHatalari(pencere);
        EXPECT_TRUE(kusurlar.isEmpty()) << kusurlar.join(QLatin1Char('\n')).toStdString();
        resimKaydet(QString::fromLatin1(resim));
    }
};

TEST_P(TanitimEkrani, BirGununBelgeleri) {
    // The working year is the current one because the cheques' due date below is worked out from
    // today; a fixed year would stop matching when the year turns.
    ASSERT_TRUE(aliIleSirketeGir(QString::number(QDate::currentDate().year()),
                                 {"FATURA", "EVRAKTANIM", "CARIHESAPEKSTRESI", "CEKLER",
                                  "CEKISLEMLERI", "SIRKETBILGILERI"}));
    kartlar();
    // A question or message nobody expected would stop the day: it is reported and closed.
    QTimer bekci;
    bekci.setInterval(100);
    // The timer also fires inside the event loop of a modal dialog, so the click that raised the
    // dialog can return. A message box is reported by its text, any other window by its title.
    QObject::connect(&bekci, &QTimer::timeout, [] {
        if (QWidget* soru = QApplication::activeModalWidget()) {
            const auto* kutu = qobject_cast<QMessageBox*>(soru);
            ADD_FAILURE() << "beklenmeyen soru: "
                          << (kutu != nullptr ? kutu->text() : soru->windowTitle()).toStdString();
            soru->close();
        }
    });
    bekci.start();

    // The invoice, from the top bar's "Fatura".
    auto* b = qobject_cast<EvrakPenceresi*>(
        FORMAC(QStringLiteral("FATURA"), QStringLiteral("FATURA"), AcmaCesidi::UcDugme).pencere);
    ASSERT_NE(b, nullptr);
    // The kind of document and the account come before the lines, each confirmed with Enter as the
    // window's key chain expects.
    yaz(b->Cmbİslm, AlisFaturasi);
    enter(b->Cmbİslm);
    yaz(b->CmbHspAd, QStringLiteral("Bora"));
    enter(b->CmbHspAd);
    yaz(b->TxtFtr, QStringLiteral("A-2026-0017"));
    // Before tax the three lines come to 120 x 12,50 = 1.500, 40 x 45 = 1.800 and 10 x 180 =
    // 1.800, together 5.100. The test itself asks only that a total is shown.
    satirGir(b, "KLM", "120", "12,50");
    satirGir(b, "DFT", "40", "45");
    satirGir(b, "KGT", "10", "180");
    tikla(b->KAYDET);
    EXPECT_FALSE(b->TxtGnTplm->text().isEmpty());
    bak(b, "fatura");
    baskiResmi(b, "FATURA", "fatura-baskisi");

    pencereyiKapat(b);
    isle();

    // The account's statement, from the left bar's "CARİ".
    tikla(ana->SolFrame->findChild<StyleButon*>(QStringLiteral("StyleButon1")));
    auto* secici =
        qobject_cast<CARIHESAPEKSTRESI*>(acikPencere(QStringLiteral("CARIHESAPEKSTRESI")));
    ASSERT_NE(secici, nullptr);
    // Bora is the account the invoice was saved for, so the statement has a movement to show.
    yaz(secici->CmbCrHsAd, QStringLiteral("Bora"));
    enter(secici->CmbCrHsAd->lineEdit());
    auto* ekstre = qobject_cast<CARIEKSTRE*>(acikPencere(QStringLiteral("CARIEKSTRE")));
    ASSERT_NE(ekstre, nullptr);
    bak(ekstre, "ekstre");
    // Closes the picker and the statement together; neither secici nor ekstre may be used after
    // this.
    ana->cocuklariKapat(false);
    isle();

    // A cheque batch, from the portfolio of the left bar's "ÇEK".
    tikla(ana->SolFrame->findChild<StyleButon*>(QStringLiteral("StyleButon4")));
    auto* portfoy = qobject_cast<cekler*>(acikPencere(QStringLiteral("cekler")));
    // The portfolio stays open behind the batch, and this pointer is used again at the end to see
    // whether it took in the new cheques.
    ASSERT_NE(portfoy, nullptr);
    tikla(portfoy->StyleButon1);
    auto* bordro = qobject_cast<CEKISLEMLERI*>(acikPencere(QStringLiteral("CEKISLEMLERI")));
    ASSERT_NE(bordro, nullptr);
    yaz(bordro->CmbIslm, QStringLiteral("33"));
    enter(bordro->CmbIslm);
    yaz(bordro->CmbBrcHsp, QStringLiteral("Port"));
    enter(bordro->CmbBrcHsp);
    yaz(bordro->CmbAlcHsp, QStringLiteral("Den"));
    enter(bordro->CmbAlcHsp);
    // Nothing is typed here: the document number the window offers is accepted.
    enter(bordro->TxtEvr);
    // Due within the working year, which the portfolio lists.
    const QDate bugun = QDate::currentDate();
    // 45 days from 1 March is 15 April and is taken as it is; from 1 December it would be 15
    // January, so 31 December is used instead. The date is set once, before the loop, for both
    // cheques.
    bordro->DtVade->setDate(std::min(bugun.addDays(45), QDate(bugun.year(), 12, 31)));
    // Each round types one cheque, and the Enter on the amount closes it. The texts are typed as
    // on the screen, so the decimal sign is a comma.
    for (const auto& [no, tutar] : {std::pair{"100245", "2500"}, std::pair{"100246", "1750,50"}}) {
        yaz(bordro->TxtCekNo, QString::fromLatin1(no));
        enter(bordro->TxtCekNo);
        yaz(bordro->TxtHspNo, QStringLiteral("4471"));
        enter(bordro->TxtHspNo);
        yaz(bordro->CmbBnk, QStringLiteral("Ziraat"));
        enter(bordro->CmbBnk);
        yaz(bordro->TxtSb, QStringLiteral("Kızılay"));
        enter(bordro->TxtSb);
        enter(bordro->CmbPrBrm);
        yaz(bordro->TxtTtr, QString::fromLatin1(tutar));
        enter(bordro->TxtTtr);
    }
    // Saved once, after the loop: both cheques belong to the same batch.
    tikla(bordro->KAYDET);
    bak(bordro, "cek-bordrosu");
    // The portfolio lists the batch at once.
    pencereyiOneGetir(portfoy);
    isle();
    // One row for each of the two cheques, without a new search in the portfolio.
    EXPECT_EQ(portfoy->satirlar().size(), 2);
    bak(portfoy, "cek-portfoyu");
}

ONM_MOTORLAR(TanitimEkrani);

}  // namespace
}  // namespace onm
