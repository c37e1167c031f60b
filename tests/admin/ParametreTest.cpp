/*
 * Drives the company parameter window through its own boxes and buttons, then looks for the result
 * in the messages shown, in the session's number masks and in the tables of the company's
 * database. The fixture makes and enters a company before the test body runs, so the expected
 * numbers count from the template's values: two amount decimals, six VAT rates, four units. A save
 * passes along the boxes as they were loaded as well as the boxes as they are now, and the tests
 * with a second user rest on that difference. The message list is shared and only grows, so a test
 * clears it just before the step it wants to judge.
 */
#include <gtest/gtest.h>

#include <exception>
#include <thread>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "admin/SIRKETBILGILERI.h"
#include "admin/SirketIslemleri.h"
#include "admin/YonetimOrtami.h"
#include "admin/YonetimYetkisi.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "core/SayiBicimleri.h"
#include "core/Surum.h"
#include "ortak/BaglantiKopmasi.h"
#include "ortak/BaskaKullanici.h"
#include "ortak/ParaKutulari.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/format/TurkceMetin.h"
#include "platform/widgets/StyleButon.h"

namespace onm {
namespace {

// Gives the tests a company of their own, already entered, and helpers that read the window's
// lists and the company's tables separately, so that what is shown and what is stored can be
// compared.
class ParametreTesti : public test::YonetimTesti {
  protected:
    void SetUp() override {
        YonetimTesti::SetUp();
        // A skip in the base SetUp only returns from that function. Without this check the code
        // below would go on to create a company in an environment that was not set up.
        if (IsSkipped()) {
            return;
        }
        sirket = sirketAc(QStringLiteral("P1"));
        sirketeGir(sirket);
        // Comes after the company is entered: KayitMaskeleriHemenDegistirir expects the session's
        // mask to fit the company's two decimals before it opens the window.
        FORMATYUKLE();
    }

    // Opens the window and activates it, which fills the boxes from the database. A later
    // Activate() on the same window fills them again and drops what was typed, and several tests
    // use that to start afresh.
    SIRKETBILGILERI* pencere() {
        SIRKETBILGILERI* p = SIRKETBILGILERI::ac();
        EXPECT_NE(p, nullptr);
        p->Activate();
        return p;
    }
    // Keeps the order of the rows, so a comparison with an expected list checks the sorting as
    // well as the contents.
    static QStringList ogeler(const QListWidget* liste) {
        QStringList metinler;
        for (int i = 0; i < liste->count(); ++i) {
            metinler << liste->item(i)->text();
        }
        return metinler;
    }
    // Makes a row current for the delete buttons. The match is exact, so "8" does not pick "18";
    // with no match value(0) gives nullptr, and the assertion then leaves only this helper, not
    // the calling test.
    void sec(QListWidget* liste, const QString& metin) {
        QListWidgetItem* oge = liste->findItems(metin, Qt::MatchExactly).value(0);
        ASSERT_NE(oge, nullptr);
        liste->setCurrentItem(oge);
    }
    // Asks the database and not the window, so it shows what a save really wrote.
    QVariant deger(const QString& sql) const { return sirketDegeri(sirket, sql); }

    // The code as sirketAc returned it. Tests compare the window's code box with this value and
    // not with the "P1" that was asked for.
    QString sirket;
};

// Pins the template values the other tests count from: six VAT rates become seven after one add,
// and two amount decimals are what a refused save must leave. No message may appear here, as each
// of the three tables has rows; BosTablolarUyarir covers the opposite case.
TEST_P(ParametreTesti, SablonunParametreleriGosterilir) {
    SIRKETBILGILERI* p = pencere();
    EXPECT_EQ(p->CODETEXT->text(), sirket);
    EXPECT_EQ(p->ADTEXT->text(), QStringLiteral("P1 Ltd."));
    EXPECT_EQ(p->DONEM->text(), QStringLiteral("2024"));
    EXPECT_EQ(p->TUTARKRSTEXT->text(), QStringLiteral("2"));
    EXPECT_EQ(p->PARACOMBO->currentText(), QStringLiteral("YTL"));
    EXPECT_EQ(p->DVZ2COMBO->currentText(), QStringLiteral("EURO"));
    EXPECT_EQ(ogeler(p->KDVLER), QStringList({"0", "1", "8", "10", "18", "20"}));
    EXPECT_EQ(ogeler(p->BRMLER), QStringList({"AD.", "KG", "MT", "LT"}));
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty());
}

// One click on KAYDET must store the boxes and both lists and also renew the masks in the session,
// without entering the company again. Three decimals turn ##,###0.00 into ##,###0.000.
TEST_P(ParametreTesti, KayitMaskeleriHemenDegistirir) {
    EXPECT_EQ(oturum().TutarFormat, QStringLiteral("##,###0.00"));
    SIRKETBILGILERI* p = pencere();
    p->TUTARKRSTEXT->setText(QStringLiteral("3"));
    p->MKTRKSR->clear();
    p->DVZ1COMBO->setEditText(QStringLiteral("GBP"));
    p->TxtFtrBas->setText(QStringLiteral("1001"));
    p->KDVTEXT->setText(QStringLiteral("25"));
    // The add buttons only extend the lists in the window; the rows reach KDVTANIM and BRM with
    // the click on KAYDET below.
    QTest::mouseClick(p->XPButon1, Qt::LeftButton);
    p->BRMTEXT->setText(QStringLiteral("KOLİ"));
    QTest::mouseClick(p->XPButon3, Qt::LeftButton);
    QTest::mouseClick(p->KAYDET, Qt::LeftButton);

    EXPECT_EQ(mesajlar.mesajlar, QStringList{ParametrelerKaydedildi});
    EXPECT_EQ(oturum().TutarFormat, QStringLiteral("##,###0.000"));
    EXPECT_EQ(oturum().MiktarFormat, QStringLiteral("##,###")) << "an empty box saves 0";
    // The mask is written with a comma for thousands and a point for decimals, but the text comes
    // out the Turkish way round: 1234.5678 is rounded to three decimals and shown as 1.234,568.
    EXPECT_EQ(sayiBicimle(1234.5678, oturum().TutarFormat), QStringLiteral("1.234,568"));
    EXPECT_EQ(deger(QStringLiteral("SELECT DVZ1BIRIM FROM PARATANIM")).toString(),
              QStringLiteral("GBP"));
    EXPECT_EQ(deger(QStringLiteral("SELECT Ftr_Bas FROM SIRKET")).toDouble(), 1001.0);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM KDVTANIM")).toInt(), 7);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM BRM WHERE Birim = 'KOLİ'")).toInt(), 1);
    // The parameters are a single row, so a save must change it and not add a second one.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM PARATANIM")).toInt(), 1);
    EXPECT_EQ(deger(QStringLiteral("SELECT Shw_Dvz1 FROM PARATANIM")).toInt(), 1)
        << "the statement flags are not this window's";
}

// The window open; meanwhile another user's save moves the invoice start number on, as an
// invoice saved under a typed number does. The window's change of a count is saved and the
// start number stays where the other save left it; the window's own change of that start
// number, over a number it never saw, is refused in words and writes nothing.
TEST_P(ParametreTesti, YalnizDegisenKutularYazilir) {
    SIRKETBILGILERI* p = pencere();
    // An exception that leaves a thread's function ends the whole program. It is kept here and
    // thrown again after the join, where the test framework can report it.
    std::exception_ptr hata;
    // A Qt database connection may be used only in the thread that opened it, so the other user
    // works in a thread of his own while the window keeps the values it has loaded.
    std::thread baskasi([&] {
        try {
            const VeritabaniAdresi adres = oturum().SirketBaglanti;
            SirketParametreleri surumler = *parametreleriOku(adres);
            ParametreKaydi yuklenen = test::paraKutulari(*surumler.para);
            // The invoice start number is stored in SIRKET and not with the decimals in PARATANIM,
            // so it is filled in separately. The loaded copy and the changed copy then differ in
            // this one box only.
            yuklenen.ftrBas = surumler.ftrBas.toString();
            ParametreKaydi k = yuklenen;
            k.ftrBas = QStringLiteral("5001");
            EXPECT_TRUE(parametreleriKaydet(adres, k, yuklenen, surumler));
        } catch (...) {
            hata = std::current_exception();
        }
        // Stands after the try block so that the thread's connection is closed when the save has
        // thrown, too.
        Baglanti::buIplikteKapat();
    });
    baskasi.join();
    if (hata) {
        std::rethrow_exception(hata);
    }
    ASSERT_EQ(deger(QStringLiteral("SELECT Ftr_Bas FROM SIRKET")).toInt(), 5001);

    p->TUTARKRSTEXT->setText(QStringLiteral("3"));
    mesajlar.mesajlar.clear();
    QTest::mouseClick(p->KAYDET, Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{ParametrelerKaydedildi});
    EXPECT_EQ(deger(QStringLiteral("SELECT TUTARKURUS FROM PARATANIM")).toInt(), 3);
    EXPECT_EQ(deger(QStringLiteral("SELECT Ftr_Bas FROM SIRKET")).toInt(), 5001)
        << "the start number left alone is not written back";

    // The box still held the number from before 5001 was stored, so 100 is a change made over an
    // outdated value. The decimals are changed in the same save to show that it is refused as a
    // whole: they stay 3 and do not become 4.
    p->TxtFtrBas->setText(QStringLiteral("100"));
    p->TUTARKRSTEXT->setText(QStringLiteral("4"));
    mesajlar.mesajlar.clear();
    QTest::mouseClick(p->KAYDET, Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{SurumMesaji::Kayit});
    EXPECT_EQ(deger(QStringLiteral("SELECT Ftr_Bas FROM SIRKET")).toInt(), 5001);
    EXPECT_EQ(deger(QStringLiteral("SELECT TUTARKURUS FROM PARATANIM")).toInt(), 3)
        << "nothing written";
}

// Both administrators had the window open. The other one changes the USD price decimals 2 to
// 3 and saves. This window changes another box (amount decimals) and a currency name: saved,
// and the other's box stays his. Then this window changes the USD price decimals it still
// shows as 2: refused in words, nothing written; opened again, it saves.
TEST_P(ParametreTesti, BaskasininDegistirdigiKutuEzilmez) {
    SIRKETBILGILERI* p = pencere();
    test::baskaKullanici([&](const QSqlDatabase&) {
        const VeritabaniAdresi adres = oturum().SirketBaglanti;
        SirketParametreleri surumler = *parametreleriOku(adres);
        const ParametreKaydi yuklenen = test::paraKutulari(*surumler.para);
        ParametreKaydi k = yuklenen;
        // Index 3 is the box stored in DVZ1FIYATKURUS, as the check after this block confirms.
        k.haneler[3] = QStringLiteral("3");
        EXPECT_TRUE(parametreleriKaydet(adres, k, yuklenen, surumler));
    });
    ASSERT_EQ(deger(QStringLiteral("SELECT DVZ1FIYATKURUS FROM PARATANIM")).toInt(), 3);

    // Types with key events, which pass through the box's own key handling as a user's typing
    // does; setText would go round it. The box is cleared first because typing adds to the text
    // already there.
    const auto yaz = [](QLineEdit* kutu, const char* metin) {
        kutu->clear();
        QTest::keyClicks(kutu, QString::fromUtf8(metin));
    };
    yaz(p->TUTARKRSTEXT, "4");
    p->DVZ2COMBO->setEditText(QStringLiteral("GBP"));
    mesajlar.mesajlar.clear();
    QTest::mouseClick(p->KAYDET, Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{ParametrelerKaydedildi});
    EXPECT_EQ(deger(QStringLiteral("SELECT TUTARKURUS FROM PARATANIM")).toInt(), 4);
    EXPECT_EQ(deger(QStringLiteral("SELECT DVZ2BIRIM FROM PARATANIM")).toString(),
              QStringLiteral("GBP"));
    EXPECT_EQ(deger(QStringLiteral("SELECT DVZ1FIYATKURUS FROM PARATANIM")).toInt(), 3)
        << "the other's box is kept";
    // A save does not reload the window: the box shows 2 while the table holds 3. The refusal
    // below depends on this outdated value.
    EXPECT_EQ(p->DVZ1FYTTEXT->text(), QStringLiteral("2"));

    yaz(p->DVZ1FYTTEXT, "4");
    // Nobody else touched this box, yet its 1 must not be stored either: MIKTARKSR stays 2 because
    // one box in conflict holds back the whole save.
    yaz(p->MKTRKSR, "1");
    mesajlar.mesajlar.clear();
    QTest::mouseClick(p->KAYDET, Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{SurumMesaji::Kayit});
    EXPECT_EQ(deger(QStringLiteral("SELECT DVZ1FIYATKURUS FROM PARATANIM")).toInt(), 3);
    EXPECT_EQ(deger(QStringLiteral("SELECT MIKTARKSR FROM PARATANIM")).toInt(), 2)
        << "nothing written";
    EXPECT_EQ(p->DVZ1FYTTEXT->text(), QStringLiteral("4")) << "what was typed stays";

    // Activation replaces the typed 4 with the stored 3. The same change to 4 now starts from the
    // current value and goes through.
    p->Activate();
    ASSERT_EQ(p->DVZ1FYTTEXT->text(), QStringLiteral("3"));
    yaz(p->DVZ1FYTTEXT, "4");
    mesajlar.mesajlar.clear();
    QTest::mouseClick(p->KAYDET, Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{ParametrelerKaydedildi});
    EXPECT_EQ(deger(QStringLiteral("SELECT DVZ1FIYATKURUS FROM PARATANIM")).toInt(), 4);
    EXPECT_EQ(deger(QStringLiteral("SELECT TUTARKURUS FROM PARATANIM")).toInt(), 4);
}

// Each round puts one bad decimals box beside a new VAT rate and valid amount decimals, so a save
// that stopped halfway would show up as seven rates or as TUTARKURUS 4.
TEST_P(ParametreTesti, GecersizHaneHicbirSeyYazmaz) {
    SIRKETBILGILERI* p = pencere();
    for (const char* hane : {"7", "-1", "ab", "1,5"}) {
        p->KDVTEXT->setText(QStringLiteral("25"));
        QTest::mouseClick(p->XPButon1, Qt::LeftButton);
        p->TUTARKRSTEXT->setText(QStringLiteral("4"));
        p->DVZ2FYTTEXT->setText(QString::fromUtf8(hane));
        mesajlar.mesajlar.clear();
        QTest::mouseClick(p->KAYDET, Qt::LeftButton);
        EXPECT_EQ(mesajlar.mesajlar, QStringList{KurusHanesiGecersiz}) << hane;
        // Brings the window back to the stored values; otherwise 25 would already be in the VAT
        // list when the next round adds it.
        p->Activate();
    }
    EXPECT_EQ(deger(QStringLiteral("SELECT TUTARKURUS FROM PARATANIM")).toInt(), 2);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM KDVTANIM")).toInt(), 6);
    EXPECT_EQ(oturum().TutarFormat, QStringLiteral("##,###0.00"));

    // The reload has made the decimals valid again, so this box is the only wrong one. A start
    // number that is no number has a message different from that of a decimals box.
    p->TxtFsBas->setText(QStringLiteral("on"));
    mesajlar.mesajlar.clear();
    QTest::mouseClick(p->KAYDET, Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{SayisalDegerGiriniz});
}

// Leaving the box tidies it: "02" becomes 2, while "ab" and an empty box go back to 2, which is
// here both the stored value and the last good one. A valid 5 stays.
TEST_P(ParametreTesti, HaneKutusuOdaktanCikinca) {
    SIRKETBILGILERI* p = pencere();
    p->show();
    struct Ornek {
        const char* yazilan;
        const char* kalan;
    };
    for (const Ornek& o : {Ornek{"02", "2"}, Ornek{"ab", "2"}, Ornek{"", "2"}, Ornek{"5", "5"}}) {
        p->FIYATKRSTEXT->setText(QString::fromUtf8(o.yazilan));
        // The event is sent by hand because real focus needs an active window, which a test run
        // may not have. sendEvent returns after the box has handled it, so the text can be read at
        // once.
        QFocusEvent cikis(QEvent::FocusOut);
        QCoreApplication::sendEvent(p->FIYATKRSTEXT, &cikis);
        EXPECT_EQ(p->FIYATKRSTEXT->text(), QString::fromUtf8(o.kalan)) << o.yazilan;
    }
}

TEST_P(ParametreTesti, KdvVeBirimListeleri) {
    SIRKETBILGILERI* p = pencere();
    struct Ornek {
        const char* oran;
        QString mesaj;
    };
    // Rates are compared as numbers, so "08" meets the 8 already in the list; "x" and an empty box
    // are not numbers at all.
    for (const Ornek& o : {Ornek{"08", KdvZatenVar}, Ornek{"x", SayisalDegerGiriniz},
                           Ornek{"", SayisalDegerGiriniz}}) {
        p->KDVTEXT->setText(QString::fromUtf8(o.oran));
        mesajlar.mesajlar.clear();
        QTest::mouseClick(p->XPButon1, Qt::LeftButton);
        EXPECT_EQ(mesajlar.mesajlar, QStringList{o.mesaj}) << o.oran;
    }
    // "kg" is taken as a new unit beside "KG", while "LT" is refused because the same spelling is
    // already there.
    p->BRMTEXT->setText(QStringLiteral("kg"));
    QTest::mouseClick(p->XPButon3, Qt::LeftButton);
    p->BRMTEXT->setText(QStringLiteral("LT"));
    mesajlar.mesajlar.clear();
    QTest::mouseClick(p->XPButon3, Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{BirimZatenVar}) << "the last entry is compared too";
    EXPECT_EQ(ogeler(p->BRMLER).count(QStringLiteral("kg")), 1) << "letter case counts";

    // Deletes reach the table at once, without a save.
    p->KDVLER->setCurrentItem(nullptr);
    // A list widget keeps its current row and its selection apart. Both are emptied, so the delete
    // button finds no row by either way.
    p->KDVLER->clearSelection();
    mesajlar.mesajlar.clear();
    QTest::mouseClick(p->XPButon2, Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{KayitBulunamadi});
    sec(p->KDVLER, QStringLiteral("8"));
    mesajlar.mesajlar.clear();
    QTest::mouseClick(p->XPButon2, Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{KdvSilindi});
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM KDVTANIM WHERE Oran = 8")).toInt(), 0);
    EXPECT_FALSE(ogeler(p->KDVLER).contains(QStringLiteral("8")));
    sec(p->BRMLER, QStringLiteral("MT"));
    QTest::mouseClick(p->XPButon4, Qt::LeftButton);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM BRM WHERE Birim = 'MT'")).toInt(), 0);

    // Another activation drops what was only added in the window.
    p->Activate();
    EXPECT_FALSE(ogeler(p->BRMLER).contains(QStringLiteral("kg")));
}

// The tables are emptied before the window opens, so its first activation meets no rows and warns
// once for each table, in the order parameters, rates, units.
TEST_P(ParametreTesti, BosTablolarUyarir) {
    for (const char* tablo : {"PARATANIM", "KDVTANIM", "BRM"}) {
        calistir(Baglanti::ac(sirketAdresi(sirket), VeritabaniTuru::Sirket),
                 QStringLiteral("DELETE FROM ") + QString::fromLatin1(tablo));
    }
    SIRKETBILGILERI* p = pencere();
    EXPECT_EQ(mesajlar.mesajlar, QStringList({ParametreYok, KdvYok, BirimYok}));
    EXPECT_EQ(p->KDVLER->count(), 0);
    // There is no row to update now, so the save has to insert one: the count goes from 0 to 1.
    p->TUTARKRSTEXT->setText(QStringLiteral("1"));
    mesajlar.mesajlar.clear();
    QTest::mouseClick(p->KAYDET, Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{ParametrelerKaydedildi});
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM PARATANIM")).toInt(), 1);
    EXPECT_EQ(deger(QStringLiteral("SELECT TUTARKURUS FROM PARATANIM")).toInt(), 1);
}

// Checks both layers of the write right: the window disables its five writing buttons, and the
// functions behind them refuse by themselves when called directly.
TEST_P(ParametreTesti, SaltOkunurYazmaz) {
    SIRKETBILGILERI* p = pencere();
    p->yetkiUygula(2);
    for (StyleButon* d : {p->KAYDET, p->XPButon1, p->XPButon2, p->XPButon3, p->XPButon4}) {
        EXPECT_FALSE(d->isEnabled()) << d->objectName().toStdString();
    }
    EXPECT_TRUE(p->StyleButon1->isEnabled());

    // The writers ask again: a read-only user changes nothing.
    kullaniciEkle(QStringLiteral("002"), QStringLiteral("okur"), {});
    calistir(sistem(), QStringLiteral("INSERT INTO SECRET (USERCODE, FORMADI, OKUMA, YAZMA) "
                                      "VALUES ('002', 'SIRKETBILGILERI', 1, 0)"));
    // Only the user in the session changes; the company stays entered. The row in SECRET grants
    // reading and not writing, so the refusals below come from the missing write right.
    oturum().AktifKullanici = QStringLiteral("002");
    mesajlar.mesajlar.clear();
    SirketParametreleri bos;
    EXPECT_FALSE(kdvSil(oturum().SirketBaglanti, QStringLiteral("8")));
    EXPECT_FALSE(birimSil(oturum().SirketBaglanti, QStringLiteral("KG")));
    // Empty records are enough here: the answer is the message about rights and not one about the
    // boxes, so the right is asked before the contents are judged.
    EXPECT_FALSE(
        parametreleriKaydet(oturum().SirketBaglanti, ParametreKaydi{}, ParametreKaydi{}, bos));
    EXPECT_EQ(mesajlar.mesajlar, QStringList(3, YetkiYokMesaji));
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM KDVTANIM")).toInt(), 6);
}

// The server drops the company's connection in the middle of the save: the window says that
// nothing was saved, what was typed stays, and the next save stores it.
TEST_P(ParametreTesti, BaglantiKoparsaKaydedilmediginiSoyler) {
    // Storage 1 is the one with a server; with the company in a file there is no connection for a
    // server to drop.
    if (mod() != 1) {
        GTEST_SKIP() << "a file has no server to lose";
    }
    SIRKETBILGILERI* p = pencere();
    p->TUTARKRSTEXT->clear();
    QTest::keyClicks(p->TUTARKRSTEXT, QStringLiteral("3"));
    // The two changed boxes live in two tables, the decimals in PARATANIM and the start number in
    // SIRKET. A save that is cut off must leave neither of them, which the two reads after the
    // click check.
    p->TxtFtrBas->clear();
    QTest::keyClicks(p->TxtFtrBas, QStringLiteral("1001"));
    mesajlar.mesajlar.clear();
    test::kaydederkenBaglantiKopar(QStringLiteral("SIRKET"),
                                   [&] { QTest::mouseClick(p->KAYDET, Qt::LeftButton); });
    EXPECT_EQ(mesajlar.mesajlar, QStringList{BaglantiKoptuKaydedilmedi});
    EXPECT_EQ(p->TUTARKRSTEXT->text(), QStringLiteral("3"));
    EXPECT_EQ(p->TxtFtrBas->text(), QStringLiteral("1001"));
    EXPECT_EQ(deger(QStringLiteral("SELECT TUTARKURUS FROM PARATANIM")).toInt(), 2);
    EXPECT_NE(deger(QStringLiteral("SELECT Ftr_Bas FROM SIRKET")).toDouble(), 1001.0);

    // Nothing is typed again: the same window must reach the database anew, and the values it
    // loaded must still count as current, since the broken save changed nothing.
    mesajlar.mesajlar.clear();
    QTest::mouseClick(p->KAYDET, Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{ParametrelerKaydedildi});
    EXPECT_EQ(deger(QStringLiteral("SELECT TUTARKURUS FROM PARATANIM")).toInt(), 3);
    EXPECT_EQ(deger(QStringLiteral("SELECT Ftr_Bas FROM SIRKET")).toDouble(), 1001.0);
}

// TEST_P alone runs nothing. The suite needs an instantiation that supplies the parameter behind
// mod(), and no other line here could give it.
ONM_MOTORLAR(ParametreTesti);

}  // namespace
}  // namespace onm
