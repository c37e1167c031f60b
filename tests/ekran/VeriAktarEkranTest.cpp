#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QtTest/QTest>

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
    for (QCheckBox* kutu : {p->ChHsp, p->ChkDgr, p->Chkisl, p->ChkEvr, p->ChkBky, p->ChkStLots}) {
        QTest::mouseClick(kutu, Qt::LeftButton, {}, QPoint(4, 4));
    }
    const AktarimKancalari eski = aktarimKancalari();
    aktarimKancalari().soruSor = [](const QString&) { return true; };
    // While the run holds the button, the window still repaints: the stage is on screen.
    QString calisirken;
    aktarimKancalari().ilerlemeGosterildi = [&](const AktarimIlerlemesi&) {
        if (calisirken.isEmpty()) {
            calisirken = p->LblAsama->text();
            resimKaydet(QStringLiteral("veri-aktarimi-calisirken"));
        }
    };
    QTest::mouseClick(p->StyleButon1, Qt::LeftButton);
    aktarimKancalari() = eski;
    EXPECT_FALSE(calisirken.isEmpty());
    EXPECT_TRUE(mesajlar.mesajlar.contains(AktarimTamamlandi))
        << mesajlar.mesajlar.join("|").toStdString();
    EXPECT_EQ(tekDeger(Baglanti::ac(sirketAdresi(hedef), VeritabaniTuru::Sirket),
                       "SELECT COUNT(*) FROM Kayit WHERE islem_Kod = 1")
                  .toInt(),
              1);
    EXPECT_TRUE(ekrandaOlmali(p));
    resimKaydet(QStringLiteral("veri-aktarimi-sonra"));
}

ONM_MOTORLAR(VeriAktarEkrani);

}  // namespace
}  // namespace onm
