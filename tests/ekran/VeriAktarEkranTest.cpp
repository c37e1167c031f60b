/*
 * Fills a 2024 company with postings, carries them into an empty-handed 2025 company through the
 * real window, and checks both what the screen showed and what the target database holds. The
 * click that starts the run blocks until the run is over, so everything that must happen meanwhile
 * is set up beforehand: a timer answers the modal question, and a progress hook reads the stage
 * label. Both leave their findings in local variables, which are checked after the click returns,
 * followed by queries on the target.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <tuple>

#include "admin/SirketIslemleri.h"
#include "core/Kaydedici.h"
#include "ekran/EkranOrtami.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/widgets/StyleButon.h"
#include "shell/ANAFORM.h"
#include "shell/Pencereler.h"
#include "transfer/company/VERIAKTAR.h"

namespace onm {
namespace {

// The transfer on a real display: reached from İşlemler > "Veri Aktarım", run as the
// administrator, seen during the run and after it (ONM_EKRAN_KLASORU keeps the pictures).
class VeriAktarEkrani : public test::EkranTesti {};

TEST_P(VeriAktarEkrani, MenudenAcilirCalisirkenVeSonraGorunur) {
    yeniSifre = QStringLiteral("Gizli.123");
    const QString kaynak = sirketOlustur(QStringLiteral("2024"));
    const QString hedef = sirketOlustur(QStringLiteral("2025"));
    calistir(sistem(), "INSERT INTO SRKTUSERS (USERCODE, SIRKETCODE) VALUES ('001', ?)", {kaynak});
    ana = &girisYap(QStringLiteral("ADMIN"), QString(), kaynak);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ana));
    {
        const QSqlDatabase k = Baglanti::ac(sirketAdresi(kaynak), VeritabaniTuru::Sirket);
        KayitTamponu t;
        Kaydedici yazici(k, t, QStringLiteral("001"));
        // A customer card 0001 sold to and bought from: its balance opens whole, on 120.
        calistir(k,
                 "INSERT INTO Hesaplar (Sira_No, MID1, UNVAN, TAMUNVAN, Ana_Hs, Grupkod, Sil) "
                 "VALUES (1, '0001', 'Deniz', 'Deniz Ticaret A.Ş.', 120, '01', 0)");
        // The sale debits 120/01/0001 with 1000 and the purchase credits 320/01/0001 with 400.
        // Both sides carry the card number 0001, which is what lets the two be netted later.
        for (const auto& [borc, alacak, tutar] :
             {std::tuple{HesapUclusu{120, "01", "0001"}, HesapUclusu{600, "01", "001"}, 1000.0},
              std::tuple{HesapUclusu{153, "01", "0001"}, HesapUclusu{320, "01", "0001"}, 400.0}}) {
            t.sifirla();
            t.Tarih = QDate(2024, 3, 1);
            t.taraflariYaz(borc, alacak);
            t.Evrak_Kodu = borc.ana == 120 ? 1 : 2;
            t.islem_Kod = borc.ana == 120 ? 2 : 6;
            t.islem_Dvz = QStringLiteral("YTL");
            t.Tutar_Ytl = tutar;
            yazici.CARIHEKLE();
        }
        // Fifty more sales of 100 to 149 go to 120/01/000, another card number, so they add rows
        // to the run without touching the balance of 0001.
        for (int i = 0; i < 50; ++i) {
            t.sifirla();
            t.Tarih = QDate(2024, 3, 1);
            t.taraflariYaz({120, QStringLiteral("01"), QStringLiteral("000")},
                           {600, QStringLiteral("01"), QStringLiteral("001")});
            t.Evrak_Kodu = 1;
            t.islem_Kod = 2;
            t.islem_Dvz = QStringLiteral("YTL");
            t.Tutar_Ytl = 100 + i;
            yazici.CARIHEKLE();
        }
    }
    ana->findChild<QAction*>(QStringLiteral("VRAKT"))->trigger();
    auto* p = qobject_cast<VERIAKTAR*>(acikPencere(QStringLiteral("VERIAKTAR")));
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(ekrandaOlmali(p));
    test::tuslar(p->SIRKETCOMBO->lineEdit(), kaynak);
    test::tuslar(p->SIRKETCOMBO1->lineEdit(), hedef);
    // The click lands near the left edge, on the box itself, because the centre of a wide check
    // box can fall outside its clickable part. A click toggles, so the boxes are expected to start
    // clear.
    for (QCheckBox* kutu : {p->ChHsp, p->ChkDgr, p->Chkisl, p->ChkEvr, p->ChkBky, p->ChkStLots}) {
        QTest::mouseClick(kutu, Qt::LeftButton, {}, QPoint(4, 4));
    }
    // A copy, put back after the run: the hook set below captures locals by reference and must not
    // outlive this test.
    const AktarimKancalari eski = aktarimKancalari();
    // The real question, on screen, naming the date the openings carry; answered Yes.
    QString soru;
    // The question runs its own event loop inside the click on the start button, and this timer
    // keeps ticking there.
    QTimer bekci;
    bekci.setInterval(50);
    QObject::connect(&bekci, &QTimer::timeout, [&] {
        auto* kutu = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (kutu == nullptr || !kutu->isVisible()) {
            return;
        }
        // Stopped before the wait below, which processes events and could otherwise enter this
        // handler again.
        bekci.stop();
        soru = kutu->text();
        // Only an expectation, since leaving early would keep the question unanswered and the
        // start click would never return.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(kutu));
        // The box stands over the main window, which the shared picture compares with alone.
        if (const QString klasor = qEnvironmentVariable("ONM_EKRAN_KLASORU"); !klasor.isEmpty()) {
            test::ekranGoruntusu(ana).save(QDir(klasor).filePath("veri-aktarimi-soru.png"));
        }
        kutu->button(QMessageBox::Yes)->click();
    });
    bekci.start();
    // While the run holds the button, the window still repaints: the stage is on screen.
    QString calisirken;
    aktarimKancalari().ilerlemeGosterildi = [&](const AktarimIlerlemesi&) {
        // Progress is reported repeatedly; the first non-empty stage text is kept and pictured
        // once.
        if (calisirken.isEmpty()) {
            calisirken = p->LblAsama->text();
            resimKaydet(QStringLiteral("veri-aktarimi-calisirken"));
        }
    };
    QTest::mouseClick(p->StyleButon1, Qt::LeftButton);
    aktarimKancalari() = eski;
    // The openings open the target's year, 2025, not the year logged into.
    EXPECT_TRUE(soru.contains(QStringLiteral("Devir kayıtları 01.01.2025 tarihiyle")))
        << soru.toStdString();
    EXPECT_FALSE(calisirken.isEmpty());
    EXPECT_TRUE(mesajlar.mesajlar.contains(AktarimTamamlandi))
        << mesajlar.mesajlar.join("|").toStdString();
    EXPECT_EQ(tekDeger(Baglanti::ac(sirketAdresi(hedef), VeritabaniTuru::Sirket),
                       "SELECT COUNT(*) FROM Kayit WHERE islem_Kod = 1")
                  .toInt(),
              2);
    // 1000 sold less 400 bought leaves 600, expected as a single debit on 120 although the
    // purchase was posted to 320.
    EXPECT_EQ(tekDeger(Baglanti::ac(sirketAdresi(hedef), VeritabaniTuru::Sirket),
                       "SELECT c.Tutar_Ytl FROM Kayit k INNER JOIN Cari_H c ON c.Kayit_No = "
                       "k.Kayit_No WHERE k.islem_Kod = 1 AND k.B_Hs = 120 AND k.B_MID = '0001'")
                  .toDouble(),
              600);
    EXPECT_TRUE(ekrandaOlmali(p));
    resimKaydet(QStringLiteral("veri-aktarimi-sonra"));
}

ONM_MOTORLAR(VeriAktarEkrani);

}  // namespace
}  // namespace onm
