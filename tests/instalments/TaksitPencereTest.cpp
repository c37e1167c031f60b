#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QUrl>
#include <QtTest/QTest>

#include "accounts/CariKartIslemleri.h"
#include "anaform/AnaformOrtami.h"
#include "anaform/VarsayilanHesaplar.h"
#include "cash/KasaOrtak.h"
#include "cash/KasaParcalari.h"
#include "core/HataRaporu.h"
#include "core/Kodlar.h"
#include "core/Oturum.h"
#include "core/Surum.h"
#include "definitions/IslemTanimlari.h"
#include "definitions/TanimMotoru.h"
#include "instalments/TAKSIT.h"
#include "instalments/TAKSITRAPOR.h"
#include "instalments/TAKSITTAHSILAT.h"
#include "instalments/TaksitKancalari.h"
#include "ortak/BaglantiKopmasi.h"
#include "ortak/BaskaKullanici.h"
#include "ortak/CiktiYakalama.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/format/TurkceMetin.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/TusGonder.h"
#include "platform/widgets/VistaProgresbar.h"
#include "platform/xlsx/CalismaKitabi.h"
#include "shell/ANAFORM.h"
#include "shell/FORMAC.h"
#include "shell/Pencereler.h"
#include "shell/USTFRAME.h"
#include "statement/CARIEKSTRE.h"
#include "statement/CARIHESAPEKSTRESI.h"
#include "statement/EkstreKancalari.h"
#include "statement/Izgara.h"

namespace onm {
namespace {

QString saklananTahsilat(const QSqlDatabase& db, const QString& no);

// A user logged into a company with a customer, the day's rates in the top bar; the instalment
// windows' questions answered and help recorded.
class TaksitPenceresi : public test::AnaformTesti {
  protected:
    void SetUp() override {
        if (!aliIleSirketeGir(
                "2026", {"TAKSIT", "CARIHESAPEKSTRESI", "KASAISLEM", "TAKSITRAPOR", "CARIKART"})) {
            return;
        }
        calistir(db,
                 "INSERT INTO Hesaplar (Sira_No, MID1, UNVAN, TAMUNVAN, Ana_Hs, Grupkod, Sil) "
                 "VALUES (1, '0001', 'Deniz', 'Deniz Ticaret A.Ş.', 120, '01', 0)");
        ana->UstFrame->TxtDvz1Kur->setText(QStringLiteral("1,5000"));
        ana->UstFrame->TxtDvz2Kur->setText(QStringLiteral("40,0000"));
        eski = taksitKancalari();
        eskiEkstre = ekstreKancalari();
        taksitKancalari().soruSor = [this](const QString& soru) {
            sorular << soru;
            return true;
        };
        taksitKancalari().yardimGoster = [this](int b) { yardimlar << b; };
        ekstreKancalari().soruSor = [this](const QString& soru) {
            sorular << soru;
            return true;
        };
        mesajlar.mesajlar.clear();
    }
    void TearDown() override {
        if (!IsSkipped()) {
            taksitKancalari() = eski;
            ekstreKancalari() = eskiEkstre;
            QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        }
        AnaformTesti::TearDown();
    }

    static void tikla(QWidget* d) {
        QTest::mouseClick(d, Qt::LeftButton);
        isle();
    }
    static QStringList sutun(const QTableWidget* g, int c) {
        QStringList s;
        for (int r = 0; r < g->rowCount(); ++r) {
            s << (g->item(r, c) ? g->item(r, c)->text() : QString());
        }
        return s;
    }

    // A customer card (120 01) saved through the card engine, as the card window saves it; it
    // takes the next card number after Deniz's 0001.
    void musteriKaydet(const QString& kod, const QString& unvan, const QString& tamUnvan) {
        CariKartFormu f;
        f.MID2 = kod;
        f.UNVAN = unvan;
        f.TAMUNVAN = tamUnvan;
        f.cariTuru = QStringLiteral("120   Alıcılar");
        f.grup = QStringLiteral("01   Genel");
        f.paraBirimi = QStringLiteral("YTL");
        ASSERT_EQ(cariKartKaydet(f).durum, CariKayitDurumu::Kaydedildi)
            << mesajlar.mesajlar.join('|').toStdString();
    }

    // What the invoice's save does: the plan window opened under "TAKSIT", the document's
    // boxes written, Enter sent to the number box.
    TAKSIT* faturadanAc(const QString& no, const QString& genel, const QString& para = "YTL",
                        const QString& hesap = "0001") {
        const Acilis a = FORMAC("TAKSIT", "TAKSIT", AcmaCesidi::UcDugme);
        if (!a) {
            return nullptr;
        }
        QWidget* w = a.pencere;
        denetimMetniYaz(w, "TxtAhs", "120");
        denetimMetniYaz(w, "TxtGrp", "01");
        denetimMetniYaz(w, "TxtHsp", hesap);
        denetimMetniYaz(w, "CmbHspAd", "Deniz");
        denetimMetniYaz(w, "CmbPrBrm", para);
        denetimMetniYaz(w, "TxtDvzKur", "30,5000");
        denetimMetniYaz(w, "TxtDvz2Kur", "40,0000");
        denetimMetniYaz(w, "TxtTrh", "10.03.2026");
        denetimMetniYaz(w, "TxtFtr", no);
        denetimMetniYaz(w, "TxtFtrNo", no);
        denetimMetniYaz(w, "TxtGnTplm", genel);
        denetimOdakla(w, "TxtFtrNo");
        TUSGONDER();
        isle();
        return qobject_cast<TAKSIT*>(w);
    }

    // The invoice's plan of `adet` instalments divided and saved in the plan window.
    TAKSIT* planiPenceredenKaydet(const QString& no, const QString& genel, const QString& para,
                                  const QString& adet, const QString& hesap = "0001") {
        TAKSIT* t = faturadanAc(no, genel, para, hesap);
        if (t != nullptr) {
            kutuyaYaz(t->CmbTkst, adet);
            tikla(t->StyleButon3);
            tikla(t->KAYDET);
        }
        return t;
    }

    // F100's USD plan of three instalments of 100,00 at 30,50 saved in its window, and the first
    // collected from the statement and saved: the window, and the collection's number in `no`.
    TAKSITTAHSILAT* dolarTahsilati(QString& no) {
        EXPECT_NE(planiPenceredenKaydet("F100", "300,00", "USD", "3"), nullptr);
        TAKSITTAHSILAT* pencere = ekstredenTahsilatAc(3);
        if (pencere != nullptr) {
            tikla(pencere->KAYDET);
            no = pencere->KytNo->text();
            EXPECT_FALSE(no.isEmpty());
        }
        return pencere;
    }

    // Deniz's plans of two instalments of F100 (200,00) and the second Deniz's of F200, saved
    // in the plan window; then Deniz's first instalment collected from the statement, stored as
    // the cash series' K1 (K0 went to the second Deniz's card, saved first). The window, and
    // the collection's number in `no`.
    TAKSITTAHSILAT* ikiDenizinPlanlari(const QString& genel, const QString& para,
                                       const QString& ikinci, QString& no) {
        for (const auto& [f, g, p, h] :
             {std::tuple{QStringLiteral("F100"), QStringLiteral("200,00"), DovizYtl,
                         QStringLiteral("0001")},
              std::tuple{QStringLiteral("F200"), genel, para, ikinci}}) {
            EXPECT_NE(planiPenceredenKaydet(f, g, p, "2", h), nullptr);
            EXPECT_EQ(mesajlar.mesajlar.last(), TaksitMesaji::KayitTamam);
        }
        TAKSITTAHSILAT* pencere = ekstredenTahsilatAc(2);
        if (pencere != nullptr) {
            tikla(pencere->KAYDET);
            no = pencere->KytNo->text();
            EXPECT_EQ(saklananTahsilat(db, no), DenizinIlkTahsilati);
        }
        return pencere;
    }
    static inline const QString DenizinIlkTahsilati = QStringLiteral(
        "120|01|0001|100|01|001|K1|YTL|100|0|0|0|F100 No'lu Faturanın 1.Taksit Ödemesi");

    // The statement of "Deniz" (of the customer of code `hesap` where several carry that
    // title), its instalment list of `taksitler` rows, row `satir` double-clicked: the
    // collection window it opens.
    TAKSITTAHSILAT* ekstredenTahsilatAc(int taksitler, int satir = 0,
                                        const QString& hesap = "0001") {
        auto* secici =
            qobject_cast<CARIHESAPEKSTRESI*>(pencereYukle(QStringLiteral("CARIHESAPEKSTRESI")));
        EXPECT_NE(secici, nullptr);
        if (secici == nullptr) {
            return nullptr;
        }
        kutuyaYaz(secici->CmbCrHsAd, "Deniz");
        QTest::keyClick(secici->CmbCrHsAd->lineEdit(), Qt::Key_Return);
        isle();
        if (hesap != QLatin1String("0001")) {
            // Back in the picker, which lists every account again as it comes forward: the
            // account's row double-clicked.
            tikla(secici->GRID1->viewport());
            const int r = static_cast<int>(sutun(secici->GRID1, 2).indexOf(hesap));
            EXPECT_GE(r, 0);
            const QRect yer = secici->GRID1->visualRect(secici->GRID1->model()->index(r, 3));
            QTest::mouseClick(secici->GRID1->viewport(), Qt::LeftButton, {}, yer.center());
            QTest::mouseDClick(secici->GRID1->viewport(), Qt::LeftButton, {}, yer.center());
            isle();
        }
        auto* e = qobject_cast<CARIEKSTRE*>(acikPencere("CARIEKSTRE"));
        EXPECT_NE(e, nullptr);
        if (e == nullptr) {
            return nullptr;
        }
        tikla(e->sekmeDugmeleri[3]);
        EXPECT_EQ(e->GRID2->rowCount(), taksitler);
        if (e->GRID2->rowCount() <= satir) {
            return nullptr;
        }
        const QRect yer = e->GRID2->visualRect(e->GRID2->model()->index(satir, 1));
        QTest::mouseClick(e->GRID2->viewport(), Qt::LeftButton, {}, yer.center());
        QTest::mouseDClick(e->GRID2->viewport(), Qt::LeftButton, {}, yer.center());
        isle();
        return qobject_cast<TAKSITTAHSILAT*>(acikPencere("TAKSITTAHSILAT"));
    }
    // Every cell of the grid, column after column.
    static QStringList hucreler(const QTableWidget* g) {
        QStringList s;
        for (int c = 0; c < g->columnCount(); ++c) {
            s << sutun(g, c);
        }
        return s;
    }

    QVariant deger(const QString& sql, std::initializer_list<QVariant> d = {}) const {
        return tekDeger(db, sql, d);
    }

    // The item of that text clicked in the box's open list, as the user picks it.
    static void listedenSec(QComboBox* k, const QString& metin) {
        k->setFocus();
        k->showPopup();
        isle();
        const QModelIndex oge = k->view()->model()->index(k->findText(metin), 0);
        ASSERT_TRUE(oge.isValid()) << metin.toStdString();
        k->view()->scrollTo(oge);
        QTest::mouseClick(k->view()->viewport(), Qt::LeftButton, {},
                          k->view()->visualRect(oge).center());
        isle();
    }
    // The items of a list that name a "Deniz", in list order.
    static QStringList denizleri(const QComboBox* k) {
        QStringList s;
        for (int i = 0; i < k->count(); ++i) {
            s << k->itemText(i);
        }
        return s.filter(QStringLiteral("Deniz"));
    }
    // The two customers of the short title "Deniz" as the collection's lists show them.
    static inline const QStringList IkiDeniz{QStringLiteral("Deniz Gıda Ltd."),
                                             QStringLiteral("Deniz Ticaret A.Ş.")};

    TaksitKancalari eski;
    EkstreKancalari eskiEkstre;
    QStringList sorular;
    QList<int> yardimlar;
};

TEST_P(TaksitPenceresi, FaturadanAcilanPlanKaydedilirVeYenidenYuklenir) {
    TAKSIT* t = faturadanAc("F100", "1.200,00");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->TxtPsn->text(), "0,00");
    EXPECT_EQ(t->CmbTkst->currentText(), "1");
    EXPECT_TRUE(t->KAYDET->isEnabled());

    kutuyaYaz(t->TxtPsn, "200");
    QTest::keyClick(t->TxtPsn, Qt::Key_Tab);
    EXPECT_EQ(t->TxtPsn->text(), "200,00");
    kutuyaYaz(t->CmbTkst, "0");
    tikla(t->StyleButon3);
    EXPECT_EQ(mesajlar.mesajlar.value(0), "Lütfen Taksit Sayısını Giriniz");
    kutuyaYaz(t->CmbTkst, "4");
    t->DtBas->setDate(QDate(2026, 3, 31));
    tikla(t->StyleButon3);
    EXPECT_EQ(sutun(t->GRID1, 4), (QStringList{"250,00", "250,00", "250,00", "250,00"}));
    EXPECT_EQ(sutun(t->GRID1, 2),
              (QStringList{"31.03.2026", "30.04.2026", "31.05.2026", "30.06.2026"}));
    EXPECT_EQ(t->TxtTplm->text(), "1.000,00");

    // A line changed by its number; the total no longer matches.
    tikla(t->GRID1->viewport());
    t->GRID1->setCurrentCell(1, 1);
    emit t->GRID1->cellClicked(1, 1);
    EXPECT_EQ(t->TxtTakSay->text(), "2");
    kutuyaYaz(t->TxtTtr, "300");
    tikla(t->StyleButon5);
    EXPECT_EQ(t->TxtTplm->text(), "1.050,00");
    tikla(t->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar.last(),
              "Genel Toplam, Peşinat ve Taksitlerin Toplamına eşit değil");
    EXPECT_EQ(deger("SELECT COUNT(*) FROM Taksit_H").toInt(), 0);

    tikla(t->StyleButon3);
    tikla(t->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar.last(), "Kayıt İşlemi Tamamlandı.");
    EXPECT_EQ(acikPencere("TAKSIT"), nullptr);
    EXPECT_EQ(deger("SELECT COUNT(*) FROM Taksit_H WHERE Sil = 0").toInt(), 5);
    // The down payment is numbered from the cash series.
    const QString pesinatNo = deger("SELECT Evrak_No FROM Kayit WHERE islem_Kod = 19").toString();
    EXPECT_TRUE(pesinatNo.startsWith("K"));

    t = faturadanAc("F100", "1.200,00");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->TxtPsn->text(), "200,00");
    EXPECT_EQ(t->PsntEvrNo->text(), pesinatNo);
    EXPECT_EQ(t->CmbTkst->currentText(), "4");
    EXPECT_EQ(t->DtBas->date(), QDate(2026, 3, 10));
    EXPECT_EQ(sutun(t->GRID1, 1), (QStringList{"1", "2", "3", "4"}));
    EXPECT_FALSE(sutun(t->GRID1, 0).contains(QString()));

    // Another invoice in the window still open: its plan is empty, nothing of F100 stays.
    t = faturadanAc("F101", "500,00");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->PsntEvrNo->text(), "");
    EXPECT_EQ(t->TxtPsntKyt->text(), "");
    EXPECT_EQ(t->TxtPsn->text(), "0,00");

    tikla(t->StyleButon2);
    EXPECT_EQ(yardimlar, (QList<int>{1131}));
}

// The plan window saves only over the plan it loaded; its user's own delete and save, and the
// plan opened again from the document, go through.
TEST_P(TaksitPenceresi, BaskaKullanicininPlaniUzerineKaydetmez) {
    TAKSIT* t = planiPenceredenKaydet("F100", "1.200,00", "YTL", "4");
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(mesajlar.mesajlar.last(), "Kayıt İşlemi Tamamlandı.");
    const auto tutarlar = [this] {
        QStringList l;
        Sorgu s(db,
                "SELECT Tutar FROM Taksit_H WHERE Sil = 0 AND Taksit_Sayisi > 0 ORDER BY "
                "Taksit_Sayisi");
        s.calistir();
        while (s.sonraki()) {
            l << QString::number(s.deger(0).toDouble());
        }
        return l;
    };

    t = faturadanAc("F100", "1.200,00");
    ASSERT_NE(t, nullptr);
    // Another user spreads the total over two instalments meanwhile.
    test::baskaKullanici([](const QSqlDatabase& ikinci) {
        TaksitPlaniFisi b;
        b.ahs = "120";
        b.grp = "01";
        b.hsp = "0001";
        b.hspAd = "Deniz";
        b.trh = "10.03.2026";
        b.ftr = b.ftrNo = "F100";
        b.gnTplm = "1.200,00";
        b.psn = "0,00";
        planYukle(ikinci, b);
        b.satirlar = {{"", "1", "10.04.2026", "", "600,00", "YTL"},
                      {"", "2", "10.05.2026", "", "600,00", "YTL"}};
        ASSERT_EQ(planKaydet(ikinci, b), std::nullopt);
    });
    kutuyaYaz(t->CmbTkst, "3");
    tikla(t->StyleButon3);
    tikla(t->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar.last(), SurumMesaji::Belge);
    EXPECT_EQ(acikPencere("TAKSIT"), t) << "the window keeps what the user typed";
    EXPECT_EQ(t->CmbTkst->currentText(), "3");
    EXPECT_EQ(tutarlar(), (QStringList{"600", "600"}));
    tikla(t->Sil_);
    EXPECT_EQ(mesajlar.mesajlar.last(), SurumMesaji::Belge);
    EXPECT_EQ(tutarlar(), (QStringList{"600", "600"}));

    // Loaded again: deleted, then saved anew from the same window.
    denetimOdakla(t, "TxtFtrNo");
    QTest::keyClick(t->TxtFtrNo, Qt::Key_Return);
    EXPECT_EQ(t->CmbTkst->currentText(), "2");
    const int mesajSayisi = static_cast<int>(mesajlar.mesajlar.size());
    tikla(t->Sil_);
    EXPECT_EQ(mesajlar.mesajlar.size(), mesajSayisi) << mesajlar.mesajlar.last().toStdString();
    EXPECT_TRUE(tutarlar().isEmpty());
    kutuyaYaz(t->CmbTkst, "3");
    tikla(t->StyleButon3);
    tikla(t->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar.last(), "Kayıt İşlemi Tamamlandı.");
    EXPECT_EQ(tutarlar(), (QStringList{"400", "400", "400"}));

    // Opened again from the document and saved: the user's own plan, never refused.
    t = faturadanAc("F100", "1.200,00");
    ASSERT_NE(t, nullptr);
    kutuyaYaz(t->TxtPsn, "300");
    QTest::keyClick(t->TxtPsn, Qt::Key_Tab);
    tikla(t->StyleButon3);
    tikla(t->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar.last(), "Kayıt İşlemi Tamamlandı.");
    EXPECT_EQ(tutarlar(), (QStringList{"300", "300", "300"}));
}

// The plan of invoice 5001 opened again from its invoice and its number changed to 5003, which
// has a plan of the same customer: the save is refused with the window's words, the window keeps
// what it shows and neither plan changes.
TEST_P(TaksitPenceresi, BaskaPlaninNumarasinaKaydedilmez) {
    // 180,00 in six: 30,00 each; in three: 60,00 each.
    const auto planla = [&](const char* no, const char* adet) {
        TAKSIT* t = planiPenceredenKaydet(no, "180,00", "YTL", adet);
        ASSERT_NE(t, nullptr);
        ASSERT_EQ(mesajlar.mesajlar.last(), TaksitMesaji::KayitTamam);
    };
    planla("5001", "6");
    planla("5003", "3");
    const auto plan = [&](const char* no) {
        return ilkSutun(db,
                        "SELECT CAST(Tutar AS INTEGER) FROM Taksit_H WHERE Evrak_No = ? AND "
                        "Sil = 0 ORDER BY Taksit_Sayisi",
                        {QString::fromLatin1(no)});
    };
    ASSERT_EQ(plan("5001"), QStringList(6, "30"));
    ASSERT_EQ(plan("5003"), QStringList(3, "60"));

    TAKSIT* t = faturadanAc("5001", "180,00");
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(sutun(t->GRID1, 4), QStringList(6, "30,00"));
    kutuyaYaz(t->TxtFtr, "5003");
    tikla(t->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar.last(), TaksitMesaji::DahaOnceIslenmis);
    EXPECT_EQ(acikPencere("TAKSIT"), t);
    EXPECT_EQ(sutun(t->GRID1, 4), QStringList(6, "30,00"));
    EXPECT_EQ(plan("5001"), QStringList(6, "30"));
    EXPECT_EQ(plan("5003"), QStringList(3, "60"));
}

// A plan whose down payment makes it add up opens again without the words that the totals
// differ, in each currency: 1.000,10 less 100,05 in three (300,00, 300,00 and the rest,
// 300,05), saved and opened again from its document.
TEST_P(TaksitPenceresi, APlanThatAddsUpWithItsDownPaymentOpensWithoutAWord) {
    for (const char* para : {"YTL", "USD", "EURO"}) {
        SCOPED_TRACE(para);
        const QString no = QStringLiteral("F7") + QLatin1String(para);
        TAKSIT* t = faturadanAc(no, "1.000,10", para);
        ASSERT_NE(t, nullptr);
        kutuyaYaz(t->TxtPsn, "100,05");
        QTest::keyClick(t->TxtPsn, Qt::Key_Tab);
        kutuyaYaz(t->CmbTkst, "3");
        tikla(t->StyleButon3);
        tikla(t->KAYDET);
        ASSERT_EQ(mesajlar.mesajlar.last(), TaksitMesaji::KayitTamam);
        ASSERT_EQ(
            ilkSutun(db,
                     "SELECT CAST(ROUND(Tutar * 100) AS INTEGER) FROM Taksit_H WHERE Evrak_No "
                     "= ? AND Sil = 0 ORDER BY Taksit_Sayisi",
                     {no}),
            (QStringList{"10005", "30000", "30000", "30005"}));

        mesajlar.mesajlar.clear();
        t = faturadanAc(no, "1.000,10", para);
        ASSERT_NE(t, nullptr);
        EXPECT_DOUBLE_EQ(sayiOku(t->TxtPsn->text()).value_or(0), 100.05);
        EXPECT_DOUBLE_EQ(sayiOku(t->TxtTplm->text()).value_or(0), 900.05);
        EXPECT_EQ(t->GRID1->rowCount(), 3);
        EXPECT_TRUE(mesajlar.mesajlar.isEmpty()) << mesajlar.mesajlar.join(" | ").toStdString();
        tikla(t->CIK);
    }
}

TEST_P(TaksitPenceresi, SiparisIkiziVeSadeceOkumaYetkisi) {
    hak("002", "TAKSIT", 1, 0);
    const Acilis a = FORMAC("TAKSITSIP", "TAKSIT", AcmaCesidi::UcDugme);
    ASSERT_TRUE(a);
    auto* t = qobject_cast<TAKSIT*>(a.pencere.data());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->objectName(), "TAKSITSIP");
    EXPECT_FALSE(t->KAYDET->isEnabled());
    EXPECT_FALSE(t->Sil_->isEnabled());
    t->TxtGnTplm->setText("100,50");
    kutuyaYaz(t->CmbTkst, "2");
    tikla(t->StyleButon3);
    EXPECT_EQ(sutun(t->GRID1, 4), (QStringList{"50,00", "50,50"}));
    t->KAYDET_Click();
    EXPECT_EQ(mesajlar.mesajlar.last(), "Bu modüle Giriş Yetkiniz Yoktur.");
    EXPECT_EQ(deger("SELECT COUNT(*) FROM Taksit_H").toInt(), 0);
}

TEST_P(TaksitPenceresi, EkstredenTahsilatKaydedilirYuklenirSilinir) {
    TAKSIT* t = planiPenceredenKaydet("F100", "300,00", "USD", "3");
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(deger("SELECT COUNT(*) FROM Taksit_H WHERE Sil = 0").toInt(), 3);
    calistir(db, "UPDATE Taksit_H SET Doviz_Kuru = 1.4567");

    // The statement's instalment list opens the collection window.
    TAKSITTAHSILAT* h = ekstredenTahsilatAc(3);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(sorular.last(), "Belirtilen Taksit Ödemesine Ait TahSilat Yapılsın mı?");
    EXPECT_EQ(h->TxtAck->text(), "F100 No'lu Faturanın 1.Taksit Ödemesi");
    EXPECT_EQ(h->CmbPrBrm->currentText(), "USD");
    EXPECT_EQ(h->CmbIslm->currentText(), "Nakit Tahsilat");
    EXPECT_EQ(h->CmbAlcHsp->currentText(), "Deniz Ticaret A.Ş.");
    EXPECT_EQ(h->CmbBrcHsp->currentText(), "Kasa USD");
    EXPECT_EQ(h->TxtUsd->text(), "100,00");
    EXPECT_TRUE(h->TxtUsd->isEnabled());
    EXPECT_FALSE(h->TxtYtl->isEnabled());
    EXPECT_EQ(h->KytNo->text(), "");

    tikla(h->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar.last(),
              " Taksit Ödemesi= 100,00 USD   TahSilat Yapılan= 100,00  USD");
    const QString kayitNo = h->KytNo->text();
    ASSERT_FALSE(kayitNo.isEmpty());
    // The fresh company's "K" series stands at 0 and the plan, without a down payment, drew
    // none of it: the collection takes the first number.
    EXPECT_EQ(h->TxtEvrNo->text(), "K0");
    EXPECT_EQ(
        deger("SELECT COUNT(*) FROM Taksit_H WHERE Kayit_No = ?", {kayitNo.toLongLong()}).toInt(),
        1);
    // The YTL amount carries the rate's four decimals.
    EXPECT_DOUBLE_EQ(
        deger("SELECT Tutar_Ytl FROM Cari_H WHERE Kayit_No = ?", {kayitNo.toLongLong()}).toDouble(),
        145.67);

    // Saved again from the window: its own collection. Then another user rewrites it, and the
    // window's next save over it is refused.
    kutuyaYaz(h->TxtAck, "Birinci taksit");
    tikla(h->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar.last(),
              " Taksit Ödemesi= 100,00 USD   TahSilat Yapılan= 100,00  USD");
    test::baskaKullanici([&](const QSqlDatabase& ikinci) {
        TaksitTahsilatFisi b;
        ASSERT_EQ(taksitTahsilatYukle(ikinci, kayitNo, b), std::nullopt);
        b.kasa.aciklama = "B notu";
        QString mesaj;
        ASSERT_EQ(taksitTahsilatKaydet(ikinci, b, mesaj), std::nullopt);
    });
    kutuyaYaz(h->TxtAck, "A notu");
    tikla(h->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar.last(), SurumMesaji::Belge);
    EXPECT_EQ(
        deger("SELECT Aciklama FROM Cari_H WHERE Kayit_No = ?", {kayitNo.toLongLong()}).toString(),
        "B notu");

    // "Yeni" leaves a new collection in the currency shown, at the top bar's rate of the day.
    tikla(h->YENI);
    EXPECT_EQ(h->KytNo->text(), "");
    EXPECT_EQ(h->CmbPrBrm->currentText(), "USD");
    EXPECT_EQ(h->TxtKur->text(), "1,5000");
    EXPECT_TRUE(h->TxtUsd->isEnabled());
    kutuyaYaz(h->KytNo, kayitNo);
    QTest::keyClick(h->KytNo, Qt::Key_Return);
    EXPECT_EQ(h->TxtUsd->text(), "100,00");
    EXPECT_EQ(h->CmbAlcHsp->currentText(), "Deniz Ticaret A.Ş.");
    tikla(h->Sil_);
    EXPECT_EQ(sorular.last(), "Seçilen Kayıt Silinecektir Devam Edilsin mi?");
    EXPECT_EQ(mesajlar.mesajlar.last(), "Silme İşlemi Tamamlandı.");
    EXPECT_EQ(deger("SELECT Sil FROM Kayit WHERE Kayit_No = ?", {kayitNo.toLongLong()}).toInt(), 1);
}

TEST_P(TaksitPenceresi, RaporAranirVeCalismaKitabinaYazilir) {
    TAKSIT* t = faturadanAc("F100", "300,00");
    ASSERT_NE(t, nullptr);
    kutuyaYaz(t->CmbTkst, "3");
    t->DtBas->setDate(QDate(2026, 6, 1));
    tikla(t->StyleButon3);
    tikla(t->KAYDET);

    const Acilis a = FORMAC("TAKSITRAPOR", "TAKSIT");
    auto* r = qobject_cast<TAKSITRAPOR*>(a.pencere.data());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->CmbYzc->currentText(), "Varsayılan");
    r->DtBas->setDate(QDate(2026, 7, 1));
    kutuyaYaz(r->CmbHspAd, "deniz");
    EXPECT_EQ(r->CmbHspAd->currentText(), "Deniz Ticaret A.Ş.");
    QTest::keyClick(r->CmbHspAd, Qt::Key_Return);
    isle();
    EXPECT_EQ(sutun(r->GRID1, 1), (QStringList{"F100", "F100"}));
    EXPECT_EQ(sutun(r->GRID1, 3), (QStringList{"01.07.2026", "01.08.2026"}));
    EXPECT_EQ(sutun(r->GRID1, 7), (QStringList{"0,00", "0,00"}));
    EXPECT_EQ(sutun(r->GRID1, 8), (QStringList{"100,00", "100,00"}));
    EXPECT_EQ(r->LblKyt->text(), "Tamamlandı.");
    EXPECT_EQ(r->Bar->value(), r->Bar->maximum());

    // Backspace empties the filter; nothing matches a title no account carries.
    QTest::keyClick(r->CmbHspAd, Qt::Key_Backspace);
    EXPECT_EQ(r->CmbHspAd->currentText(), "");
    kutuyaYaz(r->CmbHspAd, "Yok");
    tikla(r->BtnAra);
    EXPECT_EQ(sutun(r->GRID1, 1), (QStringList{""}));
    QTest::keyClick(r->CmbHspAd, Qt::Key_Backspace);
    tikla(r->BtnAra);
    ASSERT_EQ(r->satirlar().size(), 2);

    // "Excele Gönder": the workbook written from the template is read back.
    const QString sablon = QDir(oturum().UygulamaYolu).filePath("Sablon");
    QDir().mkpath(sablon);
    ASSERT_TRUE(QFile::copy(QStringLiteral(ONM_KAYNAK_KLASORU "/data/Sablon/Taksit_Rpr.xlsx"),
                            QDir(sablon).filePath("Taksit_Rpr.xlsx")));
    QStringList acilanlar;
    {
        test::AcilanDosyalar y;
        tikla(r->BtnYzdr);
        r->OpExc->setChecked(true);
        tikla(r->StyleButon3);
        acilanlar = y.dosyalar;
    }
    ASSERT_EQ(acilanlar.size(), 1) << mesajlar.mesajlar.join("|").toStdString();
    const auto kitap = CalismaKitabi::ac(acilanlar.first());
    ASSERT_TRUE(kitap);
    EXPECT_EQ(kitap->oku("A7").toString(), "F100");
    EXPECT_EQ(kitap->oku("C8").toString(), "01.08.2026");
    EXPECT_EQ(kitap->oku("F7").toDouble(), 100);
    EXPECT_EQ(kitap->oku("G7").toDouble(), 0);
    EXPECT_EQ(kitap->oku("H8").toDouble(), 100);
    EXPECT_EQ(kitap->oku("I7").toString(), "YTL");
    EXPECT_TRUE(kitap->oku("A9").isNull());
    EXPECT_FALSE(kitap->oku("B4").isNull());

    // The printer choice is kept per user.
    r->CmbYzc->setEditText("Ofis");
    tikla(r->StyleButon2);
    EXPECT_EQ(deger("SELECT Yazici FROM Yzc WHERE Form = 'Taksit_Rpr'").toString(), "Ofis");
}

// The server drops the connection in the middle of a save: the plan window and then the
// collection window say that nothing was saved and keep what they hold; the next save stores it.
TEST_P(TaksitPenceresi, ALostConnectionDuringTheSaveSavesNothingAndTheNextSaveWorks) {
    if (mod() != 1) {
        GTEST_SKIP() << "a file has no server to lose";
    }
    TAKSIT* t = faturadanAc("F100", "300,00");
    ASSERT_NE(t, nullptr);
    kutuyaYaz(t->CmbTkst, "3");
    tikla(t->StyleButon3);
    ASSERT_EQ(sutun(t->GRID1, 4), (QStringList{"100,00", "100,00", "100,00"}));
    const QStringList plan = hucreler(t->GRID1);
    mesajlar.mesajlar.clear();
    db = test::kaydederkenBaglantiKopar(QStringLiteral("Taksit_H"), [&] { tikla(t->KAYDET); });
    EXPECT_EQ(mesajlar.mesajlar, QStringList{BaglantiKoptuKaydedilmedi});
    ASSERT_EQ(acikPencere("TAKSIT"), t) << "the plan stays open";
    EXPECT_EQ(hucreler(t->GRID1), plan);
    EXPECT_EQ(deger("SELECT COUNT(*) FROM Taksit_H").toInt(), 0);
    tikla(t->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar.last(), TaksitMesaji::KayitTamam);
    EXPECT_EQ(deger("SELECT COUNT(*) FROM Taksit_H WHERE Sil = 0").toInt(), 3);

    TAKSITTAHSILAT* h = ekstredenTahsilatAc(3);
    ASSERT_NE(h, nullptr);
    ASSERT_EQ(h->TxtYtl->text(), "100,00");
    const QString kayitlar = QStringLiteral("SELECT COUNT(*) FROM Kayit");
    const int once = deger(kayitlar).toInt();
    mesajlar.mesajlar.clear();
    db = test::kaydederkenBaglantiKopar(QStringLiteral("Kayit"), [&] { tikla(h->KAYDET); });
    EXPECT_EQ(mesajlar.mesajlar, QStringList{BaglantiKoptuKaydedilmedi});
    EXPECT_TRUE(h->KytNo->text().isEmpty());
    EXPECT_EQ(h->TxtYtl->text(), "100,00");
    EXPECT_EQ(h->CmbAlcHsp->currentText(), "Deniz Ticaret A.Ş.");
    EXPECT_EQ(deger(kayitlar).toInt(), once);
    tikla(h->KAYDET);
    const QString kayitNo = h->KytNo->text();
    ASSERT_FALSE(kayitNo.isEmpty());
    EXPECT_EQ(deger(kayitlar).toInt(), once + 1);
    EXPECT_EQ(
        deger("SELECT COUNT(*) FROM Taksit_H WHERE Kayit_No = ?", {kayitNo.toLongLong()}).toInt(),
        1);
}

// An instalment's collection of 100,00 USD at the plan's 30,50 (3.050,00), reopened and left
// from its USD box by Enter, Tab or a click with nothing typed, is saved with those figures.
TEST_P(TaksitPenceresi, TahsilatDokunulmadanGecilinceTutarlariniKorur) {
    QString no;
    TAKSITTAHSILAT* h = dolarTahsilati(no);
    ASSERT_NE(h, nullptr);
    ASSERT_FALSE(HasFailure());
    const auto saklanan = [&] {
        const QVariant n = no.toLongLong();
        return QStringList{
            deger("SELECT Tutar_Ytl FROM Cari_H WHERE Kayit_No = ?", {n}).toString(),
            deger("SELECT Tutar_Dvz1 FROM Cari_H WHERE Kayit_No = ?", {n}).toString(),
            deger("SELECT Doviz_Kuru FROM Cari_H WHERE Kayit_No = ?", {n}).toString()};
    };
    const QStringList beklenen{"3050", "100", "30.5"};
    ASSERT_EQ(saklanan(), beklenen);
    for (const Qt::Key tus : {Qt::Key_Return, Qt::Key_Tab, Qt::Key_unknown}) {
        SCOPED_TRACE(tus);
        tikla(h->YENI);
        kutuyaYaz(h->KytNo, no);
        QTest::keyClick(h->KytNo, Qt::Key_Return);
        ASSERT_EQ(h->TxtUsd->text(), "100,00");
        h->TxtUsd->setFocus(Qt::OtherFocusReason);
        isle();
        if (tus == Qt::Key_unknown) {
            tikla(h->TxtAck);
        } else {
            QTest::keyClick(h->TxtUsd, tus);
        }
        tikla(h->KAYDET);
        EXPECT_EQ(saklanan(), beklenen);
    }
}

// What the tests below read back of a stored collection: its two sides, number, currency,
// amounts, rate and description.
QString saklananTahsilat(const QSqlDatabase& db, const QString& no) {
    Sorgu s(db,
            "SELECT k.A_Hs, k.A_Gr, k.A_MID, k.B_Hs, k.B_Gr, k.B_MID, k.Evrak_No, c.islem_Dvz, "
            "c.Tutar_Ytl, c.Tutar_Dvz1, c.Tutar_Dvz2, c.Doviz_Kuru, c.Aciklama FROM Kayit k JOIN "
            "Cari_H c ON c.Kayit_No = k.Kayit_No WHERE k.Kayit_No = ?",
            {no.toLongLong()});
    s.calistir();
    if (!s.sonraki()) {
        return {};
    }
    QStringList l;
    for (int i = 0; i < 13; ++i) {
        const QVariant d = s.deger(i);
        l << (i >= 8 && i <= 11 ? QString::number(d.toDouble()) : d.toString().trimmed());
    }
    return l.join('|');
}

// "Avans Tahsilatı", a cash kind of the company's own, sorts before "Nakit Tahsilat". Six
// instalments of 100,00 YTL for Deniz (120 01 0001): each collection, opened from the statement
// and then loaded again by its number, has its kind left by Enter, Tab or a click with nothing
// typed, and keeps Deniz and "Kasa YTL" (100 01 001), also when "Nakit Tahsilat" names default
// accounts ("Ege Ltd.", "Kasa EURO"). A kind picked from the list or typed anew lists its own
// accounts and defaults.
TEST_P(TaksitPenceresi, AKindLeftAsItWasKeepsTheCollectionsAccounts) {
    musteriKaydet("EGE", "Ege Ltd.", "Ege Ltd.");
    const auto islemYaz = [&](const QString& kod, const QString& ad, const QString& msj1,
                              const QString& msj2) {
        const QString surum = tanimSurumleri(db, "islem", "islem_Kod").value(kod);
        const TanimSonucu r =
            islemKaydet(db, {kod, ad, "100", "120", "Kasa", msj1, msj2, {}, surum});
        ASSERT_TRUE(r.tamam()) << r.mesaj.toStdString();
    };
    islemYaz({}, QStringLiteral("Avans Tahsilatı"), "Ege Ltd.", "Kasa USD");
    TAKSIT* t = faturadanAc("F100", "600,00");
    ASSERT_NE(t, nullptr);
    kutuyaYaz(t->CmbTkst, "6");
    tikla(t->StyleButon3);
    tikla(t->KAYDET);
    ASSERT_EQ(deger("SELECT COUNT(*) FROM Taksit_H WHERE Sil = 0 AND Taksit_Sayisi > 0").toInt(),
              6);

    const QString mesaj = " Taksit Ödemesi= 100,00 YTL   TahSilat Yapılan= 100,00  YTL";
    int satir = 0;
    TAKSITTAHSILAT* h = nullptr;
    for (const bool varsayilanli : {false, true}) {
        islemYaz("19", "Nakit Tahsilat", varsayilanli ? "Ege Ltd." : "",
                 varsayilanli ? "Kasa EURO" : "");
        for (const test::Birakis c :
             {test::Birakis::Enter, test::Birakis::Tab, test::Birakis::Tik}) {
            SCOPED_TRACE(std::string(varsayilanli ? "defaults, " : "") + test::birakisAdi(c));
            h = ekstredenTahsilatAc(6, satir);
            ASSERT_NE(h, nullptr);
            ASSERT_EQ(h->CmbIslm->itemText(0), QStringLiteral("Avans Tahsilatı"));
            ASSERT_EQ(h->CmbIslm->currentText(), "Nakit Tahsilat");
            birak(h->CmbIslm, c, h->TxtAck);
            EXPECT_EQ(h->CmbIslm->currentText(), "Nakit Tahsilat");
            EXPECT_EQ(h->CmbAlcHsp->currentText(), "Deniz Ticaret A.Ş.");
            EXPECT_EQ(h->CmbBrcHsp->currentText(), "Kasa YTL");
            tikla(h->KAYDET);
            EXPECT_EQ(mesajlar.mesajlar.last(), mesaj);
            const QString no = h->KytNo->text();
            ASSERT_FALSE(no.isEmpty());
            const QString beklenen =
                QStringLiteral(
                    "120|01|0001|100|01|001|K%1|YTL|100|0|0|0|F100 No'lu Faturanın "
                    "%2.Taksit Ödemesi")
                    .arg(satir + 1)  // K0 went to Ege Ltd.'s card, saved first
                    .arg(satir + 1);
            EXPECT_EQ(saklananTahsilat(db, no), beklenen);

            // The same collection loaded again by its number.
            tikla(h->YENI);
            kutuyaYaz(h->KytNo, no);
            QTest::keyClick(h->KytNo, Qt::Key_Return);
            ASSERT_EQ(h->CmbIslm->currentText(), "Nakit Tahsilat");
            birak(h->CmbIslm, c, h->TxtAck);
            EXPECT_EQ(h->CmbAlcHsp->currentText(), "Deniz Ticaret A.Ş.");
            EXPECT_EQ(h->CmbBrcHsp->currentText(), "Kasa YTL");
            tikla(h->KAYDET);
            EXPECT_EQ(mesajlar.mesajlar.last(), mesaj);
            EXPECT_EQ(h->KytNo->text(), no);
            EXPECT_EQ(saklananTahsilat(db, no), beklenen);
            ++satir;
        }
    }

    // The kind shown picked from its list: its lists anew, and its default accounts.
    ASSERT_NE(h, nullptr);
    ASSERT_EQ(h->CmbIslm->itemText(1), "Nakit Tahsilat");
    h->CmbIslm->setFocus();
    h->CmbIslm->showPopup();
    isle();
    QTest::keyClick(h->CmbIslm->view(), Qt::Key_Home);
    QTest::keyClick(h->CmbIslm->view(), Qt::Key_Down);
    QTest::keyClick(h->CmbIslm->view(), Qt::Key_Return);
    isle();
    EXPECT_EQ(h->CmbIslm->currentText(), "Nakit Tahsilat");
    EXPECT_EQ(h->CmbAlcHsp->currentText(), "Ege Ltd.");
    EXPECT_EQ(h->CmbBrcHsp->currentText(), "Kasa EURO");

    // Another kind typed: its lists, and its default accounts in the boxes.
    kutuyaYaz(h->CmbIslm, "Avans");
    QTest::keyClick(h->CmbIslm, Qt::Key_Tab);
    isle();
    EXPECT_EQ(h->CmbIslm->currentText(), QStringLiteral("Avans Tahsilatı"));
    EXPECT_EQ(h->CmbAlcHsp->currentText(), "Ege Ltd.");
    EXPECT_EQ(h->CmbBrcHsp->currentText(), "Kasa USD");
    kutuyaYaz(h->CmbIslm, "Nakit T");
    QTest::keyClick(h->CmbIslm, Qt::Key_Return);
    isle();
    EXPECT_EQ(h->CmbIslm->currentText(), "Nakit Tahsilat");
    EXPECT_EQ(h->CmbAlcHsp->currentText(), "Ege Ltd.");
    EXPECT_EQ(h->CmbBrcHsp->currentText(), "Kasa EURO");
}

// Two customers carry the short title "Deniz": Deniz Ticaret A.Ş. (0001), with instalments of
// 100,00 YTL, and Deniz Gıda Ltd. (0002), with ones of 90,00 USD at the plan's 30,50 (2.745,00).
// The second, opened from its statement while the window shows the first's saved collection, is
// stored for 0002; loaded again over what was typed into it, it shows its own figures and an
// unchanged save writes them back as stored.
TEST_P(TaksitPenceresi, ACollectionOpenedOrLoadedOverAnotherKeepsItsOwn) {
    musteriKaydet("DENIZ2", "Deniz", "Deniz Gıda Ltd.");
    QString a;
    TAKSITTAHSILAT* h = ikiDenizinPlanlari("180,00", DovizUsd, "0002", a);
    ASSERT_NE(h, nullptr);
    ASSERT_FALSE(HasFailure());
    const QString birinci = DenizinIlkTahsilati;

    h = ekstredenTahsilatAc(2, 0, "0002");
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->KytNo->text(), "");
    EXPECT_EQ(h->TxtEvrNo->text(), "");
    EXPECT_EQ(h->TxtAck->text(), "F200 No'lu Faturanın 1.Taksit Ödemesi");
    EXPECT_EQ(h->CmbPrBrm->currentText(), "USD");
    EXPECT_EQ(h->CmbAlcHsp->currentText(), "Deniz Gıda Ltd.");
    EXPECT_EQ(h->CmbBrcHsp->currentText(), "Kasa USD");
    EXPECT_EQ(h->TxtUsd->text(), "90,00");
    EXPECT_EQ(h->TxtYtl->text(), "2.745,00");
    EXPECT_TRUE(h->TxtUsd->isEnabled());
    tikla(h->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar.last(),
              " Taksit Ödemesi= 90,00 USD   TahSilat Yapılan= 90,00  USD");
    const QString b = h->KytNo->text();
    ASSERT_NE(b, a);
    const QString ikinci = QStringLiteral(
        "120|01|0002|100|01|002|K2|USD|2745|90|0|30.5|F200 No'lu Faturanın "
        "1.Taksit Ödemesi");
    EXPECT_EQ(saklananTahsilat(db, b), ikinci);
    EXPECT_EQ(saklananTahsilat(db, a), birinci);

    // Typed over and loaded again, nothing saved: its own figures, written back as stored.
    kutuyaYaz(h->TxtAck, "Degisti");
    kutuyaYaz(h->TxtUsd, "50");
    QTest::keyClick(h->TxtUsd, Qt::Key_Tab);
    ASSERT_EQ(h->TxtYtl->text(), "1.525,00");
    kutuyaYaz(h->KytNo, b);
    QTest::keyClick(h->KytNo, Qt::Key_Return);
    EXPECT_EQ(h->TxtAck->text(), "F200 No'lu Faturanın 1.Taksit Ödemesi");
    EXPECT_EQ(h->TxtUsd->text(), "90,00");
    EXPECT_EQ(h->TxtYtl->text(), "2.745,00");
    EXPECT_EQ(h->CmbAlcHsp->currentText(), "Deniz Gıda Ltd.");
    tikla(h->KAYDET);
    EXPECT_EQ(h->KytNo->text(), b);
    EXPECT_EQ(saklananTahsilat(db, b), ikinci);

    // Loaded again and walked through every box with nothing typed.
    for (const test::Birakis c : {test::Birakis::Enter, test::Birakis::Tab, test::Birakis::Tik}) {
        SCOPED_TRACE(test::birakisAdi(c));
        kutuyaYaz(h->KytNo, b);
        QTest::keyClick(h->KytNo, Qt::Key_Return);
        for (QWidget* k : std::initializer_list<QWidget*>{h->DtTrh, h->DtVade, h->TxtEvrNo,
                                                          h->CmbIslm, h->CmbBrcHsp, h->CmbAlcHsp,
                                                          h->TxtAck, h->CmbPrBrm, h->TxtUsd}) {
            birak(k, c, k == h->TxtAck ? h->TxtEvrNo : h->TxtAck);
        }
        EXPECT_EQ(h->CmbAlcHsp->currentText(), "Deniz Gıda Ltd.");
        EXPECT_EQ(h->CmbBrcHsp->currentText(), "Kasa USD");
        EXPECT_EQ(h->TxtYtl->text(), "2.745,00");
        tikla(h->KAYDET);
        EXPECT_EQ(mesajlar.mesajlar.last(),
                  " Taksit Ödemesi= 90,00 USD   TahSilat Yapılan= 90,00  USD");
        EXPECT_EQ(saklananTahsilat(db, b), ikinci);
    }

    // The first customer's collection pays another instalment: it loads with its own, and
    // nothing of the second stays for a save to write back.
    kutuyaYaz(h->KytNo, a);
    QTest::keyClick(h->KytNo, Qt::Key_Return);
    EXPECT_EQ(h->KytNo->text(), a);
    EXPECT_EQ(h->TxtAck->text(), "F100 No'lu Faturanın 1.Taksit Ödemesi");
    EXPECT_EQ(h->CmbAlcHsp->currentText(), "Deniz Ticaret A.Ş.");
    EXPECT_EQ(h->CmbPrBrm->currentText(), "YTL");
    EXPECT_EQ(h->TxtYtl->text(), "100,00");
    EXPECT_EQ(h->TxtUsd->text(), "0,00");
    EXPECT_EQ(saklananTahsilat(db, a), birinci);
    EXPECT_EQ(saklananTahsilat(db, b), ikinci);
    EXPECT_EQ(deger("SELECT COUNT(*) FROM Taksit_H WHERE Kayit_No IN (?, ?)",
                    {a.toLongLong(), b.toLongLong()})
                  .toInt(),
              2);
}

// A USD plan of three instalments of 100,00 at 30,50. The second opened from the statement and
// then "Yeni", the third opened and then a number that is no collection, the third's collection
// then deleted: each time the window stands as a new USD collection at the top bar's 1,5000 with
// its USD box open, and a collection typed into it, 40,00 USD, is 60,00 YTL and stored so.
TEST_P(TaksitPenceresi, AfterYeniOrAFailedLoadANewCollectionTakesTheDaysRate) {
    QString ilk;
    TAKSITTAHSILAT* h = dolarTahsilati(ilk);
    ASSERT_NE(h, nullptr);
    ASSERT_FALSE(HasFailure());

    // "Yeni" over the second instalment opened, a number that is no collection over the third,
    // then "Sil" of the third's collection just saved.
    for (const int adim : {1, 2, 3}) {
        SCOPED_TRACE(adim);
        if (adim < 3) {
            h = ekstredenTahsilatAc(3, adim);
            ASSERT_NE(h, nullptr);
            ASSERT_EQ(h->TxtYtl->text(), "3.050,00");
        }
        if (adim == 1) {
            tikla(h->YENI);
        } else if (adim == 2) {
            // The first collection's number with a digit too many.
            kutuyaYaz(h->KytNo, ilk + "9");
            QTest::keyClick(h->KytNo, Qt::Key_Return);
            EXPECT_EQ(mesajlar.mesajlar.last(), "İşlem Bulunamadı.");
        } else {
            tikla(h->Sil_);
            EXPECT_EQ(mesajlar.mesajlar.last(), "Silme İşlemi Tamamlandı.");
        }
        EXPECT_EQ(h->KytNo->text(), "");
        EXPECT_EQ(h->CmbPrBrm->currentText(), "USD");
        EXPECT_EQ(h->TxtKur->text(), "1,5000");
        EXPECT_EQ(h->TxtUsd->text(), "0,00");
        EXPECT_EQ(h->TxtYtl->text(), "0,00");
        EXPECT_TRUE(h->TxtUsd->isEnabled());
        EXPECT_FALSE(h->TxtYtl->isEnabled());
        EXPECT_EQ(h->CmbAlcHsp->currentText(), "");

        kutuyaYaz(h->CmbIslm, "Nakit T");
        QTest::keyClick(h->CmbIslm, Qt::Key_Return);
        kutuyaYaz(h->CmbBrcHsp, "Kasa USD");
        QTest::keyClick(h->CmbBrcHsp, Qt::Key_Return);
        kutuyaYaz(h->CmbAlcHsp, "Deniz");
        QTest::keyClick(h->CmbAlcHsp, Qt::Key_Return);
        kutuyaYaz(h->TxtAck, "Elden");
        QTest::keyClick(h->TxtAck, Qt::Key_Return);
        QTest::keyClick(h->CmbPrBrm, Qt::Key_Return);
        isle();
        ASSERT_EQ(QApplication::focusWidget(), h->TxtUsd);
        kutuyaYaz(h->TxtUsd, "40");
        QTest::keyClick(h->TxtUsd, Qt::Key_Tab);
        EXPECT_EQ(h->TxtUsd->text(), "40,00");
        EXPECT_EQ(h->TxtYtl->text(), "60,00");
        tikla(h->KAYDET);
        EXPECT_EQ(mesajlar.mesajlar.last(),
                  " Taksit Ödemesi= 100,00 USD   TahSilat Yapılan= 40,00  USD");
        const QString no = h->KytNo->text();
        ASSERT_FALSE(no.isEmpty());
        EXPECT_EQ(saklananTahsilat(db, no),
                  QStringLiteral("120|01|0001|100|01|002|K%1|USD|60|40|0|1.5|Elden").arg(adim));
    }
}

// Two customers carry the short title "Deniz": 0001 (two instalments of 100,00) and Deniz Gıda
// Ltd. (two of 150,00). With 0001's collection loaded by its number, the window's list holds
// both by their complete titles; the second customer's first instalment opened from its statement
// over it is credited to that customer and marked paid by that posting, and so is its second from a
// window opened afresh; 0001's collection stays as stored.
TEST_P(TaksitPenceresi, ACollectionOpenedFromTheStatementCreditsTheInstalmentsOwnCustomer) {
    const QString ikinci = test::ikinciDenizKaydet();
    ASSERT_NE(ikinci, "0001");
    QString a;
    TAKSITTAHSILAT* h = ikiDenizinPlanlari("300,00", DovizYtl, ikinci, a);
    ASSERT_NE(h, nullptr);
    ASSERT_FALSE(HasFailure());

    for (const int taksit : {1, 2}) {
        SCOPED_TRACE(taksit);
        if (taksit == 1) {
            tikla(h->YENI);
            kutuyaYaz(h->KytNo, a);
            QTest::keyClick(h->KytNo, Qt::Key_Return);
            ASSERT_EQ(h->CmbAlcHsp->currentText(), "Deniz Ticaret A.Ş.");
            ASSERT_EQ(denizleri(h->CmbAlcHsp), IkiDeniz);
        } else {
            tikla(h->CIK);
            ASSERT_EQ(acikPencere("TAKSITTAHSILAT"), nullptr);
        }
        h = ekstredenTahsilatAc(2, taksit - 1, ikinci);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->CmbAlcHsp->currentText(), "Deniz Gıda Ltd.");
        EXPECT_EQ(h->TxtYtl->text(), "150,00");
        tikla(h->KAYDET);
        EXPECT_EQ(mesajlar.mesajlar.last(),
                  " Taksit Ödemesi= 150,00 YTL   TahSilat Yapılan= 150,00  YTL");
        const QString b = h->KytNo->text();
        EXPECT_EQ(saklananTahsilat(db, b),
                  QStringLiteral("120|01|%1|100|01|001|K%2|YTL|150|0|0|0|F200 No'lu Faturanın "
                                 "%3.Taksit Ödemesi")
                      .arg(ikinci)
                      .arg(taksit + 1)
                      .arg(taksit));
        EXPECT_EQ(
            deger("SELECT MID1 FROM Taksit_H WHERE Kayit_No = ?", {b.toLongLong()}).toString(),
            ikinci);
    }
    EXPECT_EQ(saklananTahsilat(db, a), DenizinIlkTahsilati);
}

// Kind 19's defaults given as beginnings ("Kasa Y" for the debit side, "Ege" for the credit
// side) and then as whole names: picked from its list, the kind shows the whole names and the
// collection is stored 120 01 <Ege> > 100 01 001.
TEST_P(TaksitPenceresi, AKindsDefaultThatBeginsOneNameShowsTheWholeName) {
    musteriKaydet("EGE", "Ege Ltd.", "Ege Ltd.");
    TAKSIT* t = planiPenceredenKaydet("F100", "200,00", "YTL", "2");
    ASSERT_NE(t, nullptr);
    int taksit = 0;
    for (const auto& [msj1, msj2] :
         {std::pair{"Ege", "Kasa Y"}, std::pair{"Ege Ltd.", "Kasa YTL"}}) {
        SCOPED_TRACE(msj1);
        test::islemVarsayilanlari(db, "19", "Nakit Tahsilat", "100", "120", "Kasa", msj1, msj2);
        TAKSITTAHSILAT* h = ekstredenTahsilatAc(2, taksit);
        ASSERT_NE(h, nullptr);
        listedenSec(h->CmbIslm, "Nakit Tahsilat");
        EXPECT_EQ(h->CmbAlcHsp->currentText(), "Ege Ltd.");
        EXPECT_EQ(h->CmbBrcHsp->currentText(), "Kasa YTL");
        tikla(h->KAYDET);
        EXPECT_EQ(mesajlar.mesajlar.last(),
                  " Taksit Ödemesi= 100,00 YTL   TahSilat Yapılan= 100,00  YTL");
        const QString beklenen =
            QStringLiteral(
                "120|01|%1|100|01|001|K%2|YTL|100|0|0|0|F100 No'lu Faturanın "
                "%3.Taksit Ödemesi")
                .arg(deger("SELECT MID1 FROM Hesaplar WHERE UNVAN = 'Ege Ltd.'").toString())
                .arg(taksit + 1)
                .arg(taksit + 1);
        EXPECT_EQ(saklananTahsilat(db, h->KytNo->text()), beklenen);
        ++taksit;
    }
}

// Two customers carry the short title "Deniz": Deniz Ticaret A.Ş. (0001, F100 of two
// instalments of 100,00 YTL) and Deniz Gıda Ltd. (the card engine's second, F200 of two of
// 150,00 YTL), and "Müşteriye İade" is a cash kind of the company's own that pays a customer
// back (debit 120, credit 100). For each of F200's instalments opened from its statement, the
// credit list after the hand-over, the debit list after "Müşteriye İade" is picked and the
// credit list after "Nakit Tahsilat" is picked name both by complete title, the box the handed
// customer's; the collection is posted to the "Deniz" picked from the list, by its key.
TEST_P(TaksitPenceresi, TheAccountListsShowCompleteTitlesAndTheSavePostsToTheOnePicked) {
    const QString ikinci = test::ikinciDenizKaydet();
    test::islemVarsayilanlari(db, {}, QStringLiteral("Müşteriye İade"), "120", "100", "Kasa", "",
                              "");
    ASSERT_NE(planiPenceredenKaydet("F100", "200,00", "YTL", "2"), nullptr);
    ASSERT_NE(planiPenceredenKaydet("F200", "300,00", "YTL", "2", ikinci), nullptr);
    ASSERT_FALSE(HasFailure());

    int taksit = 0;
    for (const auto& [secilen, hesap] :
         {std::pair{QStringLiteral("Deniz Ticaret A.Ş."), QStringLiteral("0001")},
          std::pair{QStringLiteral("Deniz Gıda Ltd."), ikinci}}) {
        SCOPED_TRACE(secilen.toStdString());
        TAKSITTAHSILAT* h = ekstredenTahsilatAc(2, taksit, ikinci);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->CmbAlcHsp->currentText(), "Deniz Gıda Ltd.");
        EXPECT_EQ(h->CmbBrcHsp->currentText(), "Kasa YTL");
        EXPECT_EQ(denizleri(h->CmbAlcHsp), IkiDeniz);

        listedenSec(h->CmbIslm, QStringLiteral("Müşteriye İade"));
        EXPECT_EQ(denizleri(h->CmbBrcHsp), IkiDeniz);
        listedenSec(h->CmbIslm, QStringLiteral("Nakit Tahsilat"));
        EXPECT_EQ(denizleri(h->CmbAlcHsp), IkiDeniz);

        listedenSec(h->CmbBrcHsp, QStringLiteral("Kasa YTL"));
        listedenSec(h->CmbAlcHsp, secilen);
        EXPECT_EQ(h->CmbAlcHsp->currentText(), secilen);
        tikla(h->KAYDET);
        EXPECT_EQ(mesajlar.mesajlar.last(),
                  " Taksit Ödemesi= 150,00 YTL   TahSilat Yapılan= 150,00  YTL");
        ++taksit;
        EXPECT_EQ(saklananTahsilat(db, h->KytNo->text()),
                  QStringLiteral("120|01|%1|100|01|001|K%2|YTL|150|0|0|0|F200 No'lu Faturanın "
                                 "%2.Taksit Ödemesi")
                      .arg(hesap)
                      .arg(taksit));
    }
}

// Two "Deniz": 0001 with F100's two instalments of 100,00 YTL, the first collected (K1), and
// Deniz Gıda Ltd. with F200's two of 90,00 USD at 30,50 (2.745,00), the first collected from its
// statement (K2). With the window holding 0001's second instalment, K2's posting number typed
// into the number box loads F200's first instalment with its customer and amount, and nothing
// stored changes; "Kaydet" writes it back as stored, "Sil" voids it and reopens that instalment
// only. A number that is no collection (the one just voided, one nobody holds) says "İşlem
// Bulunamadı." and changes nothing.
TEST_P(TaksitPenceresi, ACollectionTypedByItsNumberLoadsItsOwnInstalment) {
    const QString ikinci = test::ikinciDenizKaydet();
    QString a;
    TAKSITTAHSILAT* h = ikiDenizinPlanlari("180,00", DovizUsd, ikinci, a);
    ASSERT_NE(h, nullptr);
    ASSERT_FALSE(HasFailure());
    h = ekstredenTahsilatAc(2, 0, ikinci);
    ASSERT_NE(h, nullptr);
    tikla(h->KAYDET);
    const QString b = h->KytNo->text();
    const QString saklanan =
        QStringLiteral(
            "120|01|%1|100|01|002|K2|USD|2745|90|0|30.5|F200 No'lu Faturanın 1.Taksit Ödemesi")
            .arg(ikinci);
    ASSERT_EQ(saklananTahsilat(db, b), saklanan);
    const QString odenen =
        deger("SELECT ID FROM Taksit_H WHERE Kayit_No = ?", {b.toLongLong()}).toString();

    h = ekstredenTahsilatAc(2, 1);
    ASSERT_NE(h, nullptr);
    ASSERT_EQ(h->TxtAck->text(), "F100 No'lu Faturanın 2.Taksit Ödemesi");
    ASSERT_EQ(h->CmbAlcHsp->currentText(), "Deniz Ticaret A.Ş.");
    ASSERT_NE(h->TaksitID->text(), odenen);
    // Every instalment's link and every posting's state, as stored.
    const auto kayitlar = [&] {
        QStringList l;
        Sorgu t(db,
                "SELECT t.ID, t.Kayit_No, t.Sil, k.Sil FROM Taksit_H t LEFT JOIN Kayit k ON "
                "k.Kayit_No = t.Kayit_No ORDER BY t.ID");
        t.calistir();
        while (t.sonraki()) {
            l << QStringLiteral("%1:%2:%3:%4")
                     .arg(t.deger(0).toString(), t.deger(1).toString(), t.deger(2).toString(),
                          t.deger(3).toString());
        }
        return l << saklananTahsilat(db, a) << saklananTahsilat(db, b);
    };
    const QStringList once = kayitlar();

    kutuyaYaz(h->KytNo, b);
    QTest::keyClick(h->KytNo, Qt::Key_Return);
    EXPECT_EQ(h->KytNo->text(), b);
    EXPECT_EQ(h->TaksitID->text(), odenen);
    EXPECT_EQ(h->TxtAck->text(), "F200 No'lu Faturanın 1.Taksit Ödemesi");
    EXPECT_EQ(h->CmbAlcHsp->currentText(), "Deniz Gıda Ltd.");
    EXPECT_EQ(h->CmbBrcHsp->currentText(), "Kasa USD");
    EXPECT_EQ(denizleri(h->CmbAlcHsp), IkiDeniz);
    EXPECT_EQ(h->CmbPrBrm->currentText(), "USD");
    EXPECT_EQ(h->TxtUsd->text(), "90,00");
    EXPECT_EQ(h->TxtYtl->text(), "2.745,00");
    EXPECT_EQ(kayitlar(), once);

    tikla(h->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar.last(),
              " Taksit Ödemesi= 90,00 USD   TahSilat Yapılan= 90,00  USD");
    EXPECT_EQ(h->KytNo->text(), b);
    EXPECT_EQ(kayitlar(), once);

    tikla(h->Sil_);
    EXPECT_EQ(mesajlar.mesajlar.last(), "Silme İşlemi Tamamlandı.");
    EXPECT_EQ(deger("SELECT Sil FROM Kayit WHERE Kayit_No = ?", {b.toLongLong()}).toInt(), 1);
    EXPECT_EQ(deger("SELECT Sil FROM Kayit WHERE Kayit_No = ?", {a.toLongLong()}).toInt(), 0);
    // The paid instalments are the first of F100 only.
    EXPECT_EQ(deger("SELECT COUNT(*) FROM Taksit_H t JOIN Kayit k ON k.Kayit_No = t.Kayit_No "
                    "WHERE k.Sil = 0 AND t.Sil = 0 AND t.Taksit_Sayisi > 0")
                  .toInt(),
              1);
    EXPECT_EQ(saklananTahsilat(db, a), DenizinIlkTahsilati);
    h = ekstredenTahsilatAc(2, 0, ikinci);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->TxtAck->text(), "F200 No'lu Faturanın 1.Taksit Ödemesi")
        << "F200's first instalment is open again";

    const QStringList sonra = kayitlar();
    for (const QString& no : {b, b + QStringLiteral("9")}) {
        SCOPED_TRACE(no.toStdString());
        kutuyaYaz(h->KytNo, no);
        QTest::keyClick(h->KytNo, Qt::Key_Return);
        EXPECT_EQ(mesajlar.mesajlar.last(), "İşlem Bulunamadı.");
        EXPECT_EQ(h->KytNo->text(), "");
        EXPECT_EQ(kayitlar(), sonra);
    }
}

ONM_MOTORLAR(TaksitPenceresi);

}  // namespace
}  // namespace onm
