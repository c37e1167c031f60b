// Combo boxes on a real display: their lists opened by the mouse through the X server, closed
// by a pick, by the keys or by a click beside them, and what the user types afterwards.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "definitions/ISLEMTANIM.h"
#include "ekran/EkranOrtami.h"
#include "ekran/XSunucusu.h"
#include "platform/db/Sorgu.h"
#include "platform/widgets/StyleButon.h"
#include "shell/FORMAC.h"
#include "shell/Pencereler.h"

namespace onm {
namespace {

class KutuEkrani : public test::EkranTesti {
  protected:
    static bool listeAcik(const QComboBox* k) { return k->view()->isVisible(); }
    // The combo's arrow clicked through the server, and its list shown.
    static bool listeyiAc(QComboBox* k) {
        return test::xTikla(k, QPoint(k->width() - 6, k->height() / 2)) &&
               QTest::qWaitFor([&] { return listeAcik(k); }, 5000);
    }
    static bool ogeyeTikla(QComboBox* k, int i) {
        QAbstractItemView* v = k->view();
        return test::xTikla(v->viewport(), v->visualRect(v->model()->index(i, 0)).center()) &&
               QTest::qWaitFor([&] { return !listeAcik(k); }, 5000);
    }
    // A click into the box, then the text typed, all through the server.
    static bool kutuyaYaz(QWidget* kutu, const QString& metin) {
        return test::xTikla(kutu, QPoint(8, kutu->height() / 2)) && test::xTuslar(metin);
    }
};

// A posting kind typed by a user with the mouse and the keys: a click beside an open list
// reaches the box or button clicked, as a click after a pick from the list does.
TEST_P(KutuEkrani, AClickBesideAnOpenListReachesWhatWasClicked) {
    ASSERT_TRUE(aliIleSirketeGir("2026", {"ISLEMTANIM"}));
    ASSERT_TRUE(FORMAC("ISLEMTANIM", "ISLEMTANIM", AcmaCesidi::UcDugme));
    auto* p = qobject_cast<ISLEMTANIM*>(acikPencere(QStringLiteral("ISLEMTANIM")));
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(ekrandaOlmali(p));
    ASSERT_TRUE(kutuyaYaz(p->TxtIslm, QStringLiteral("Kira")));
    ASSERT_TRUE(kutuyaYaz(p->TxtBrc, QStringLiteral("770")));
    ASSERT_TRUE(kutuyaYaz(p->TxtAlc, QStringLiteral("100")));

    // Picked by the keys, then a click into the next box.
    ASSERT_TRUE(listeyiAc(p->CmbTur));
    ASSERT_TRUE(test::xTus("Down"));
    ASSERT_TRUE(test::xTus("Return"));
    ASSERT_FALSE(listeAcik(p->CmbTur));
    ASSERT_TRUE(kutuyaYaz(p->TxtMsj1, QStringLiteral("Ocak")));
    EXPECT_EQ(p->TxtMsj1->text(), "Ocak");
    // Picked by a click.
    ASSERT_TRUE(listeyiAc(p->CmbTur));
    ASSERT_TRUE(ogeyeTikla(p->CmbTur, 2));
    EXPECT_EQ(p->CmbTur->currentText(), "Kasa/Cari");
    // Left open: the click into the other box closes the list and puts the caret there.
    ASSERT_TRUE(listeyiAc(p->CmbTur));
    ASSERT_TRUE(kutuyaYaz(p->TxtMsj2, QStringLiteral("Dekont")));
    EXPECT_FALSE(listeAcik(p->CmbTur));
    EXPECT_EQ(p->TxtMsj2->text(), "Dekont");
    EXPECT_EQ(p->CmbTur->currentText(), "Kasa/Cari");

    ASSERT_TRUE(kutuyaYaz(p->CmbEvr->lineEdit(), QStringLiteral("10")));
    EXPECT_EQ(p->CmbEvr->currentText(), "10 - Tediye Makbuzu");
    // Its list left open, "Kaydet" clicked: the click saves.
    ASSERT_TRUE(listeyiAc(p->CmbEvr));
    ASSERT_TRUE(test::xTikla(p->StyleButon1, QPoint(8, p->StyleButon1->height() / 2)));
    isle();
    EXPECT_EQ(mesajlar.mesajlar, QStringList({"Kayıt İşlemi Tamamlandı."}));
    EXPECT_EQ(tekDeger(db,
                       "SELECT B_Ana_Hs || '|' || A_Ana_Hs || '|' || Hesap_Tur || '|' || "
                       "Msj1 || '|' || Msj2 || '|' || Evrak_Kodu FROM islem "
                       "WHERE islem = 'Kira'")
                  .toString(),
              "770|100|KC|Ocak|Dekont|10");
}

ONM_MOTORLAR(KutuEkrani);

}  // namespace
}  // namespace onm
