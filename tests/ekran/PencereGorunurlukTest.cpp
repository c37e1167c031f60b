#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QtTest/QTest>

#include "core/Oturum.h"
#include "ekran/EkranOrtami.h"
#include "ekran/GorunumDenetimi.h"
#include "platform/db/Sorgu.h"
#include "shell/ANAFORM.h"
#include "shell/FORMAC.h"
#include "shell/Menuler.h"
#include "shell/Pencereler.h"

namespace onm {
namespace {

// How the menus and bars open a window: its rights key and variant, or no key (no rights
// check); none for a window that only other windows open.
struct Acici {
    const char* anahtar;
    AcmaCesidi cesit;
};

std::optional<Acici> aciciBul(const QString& ad) {
    for (const MenuOgesi& m : anaMenu()) {
        if (m.pencere != nullptr && ad == QLatin1String(m.pencere)) {
            return Acici{m.anahtar, m.cesit};
        }
    }
    for (const auto* tablo :
         {&solCubukDugmeleri(), &ustCubukDugmeleri(), &raporDugmeleri(), &aracDugmeleri()}) {
        for (const DugmeTanimi& d : *tablo) {
            if (d.pencere != nullptr && ad == QLatin1String(d.pencere)) {
                return Acici{d.anahtar, d.cesit};
            }
        }
    }
    return std::nullopt;
}

class PencereGorunurlugu : public test::EkranTesti {
  protected:
    void SetUp() override {
        EkranTesti::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        // The administrator of a fresh folder, with a password and a company of its own.
        yeniSifre = QStringLiteral("Gizli.123");
        sirket = sirketOlustur("2024");
        calistir(sistem(), "INSERT INTO SRKTUSERS (USERCODE, SIRKETCODE) VALUES ('001', ?)",
                 {sirket});
        ana = &girisYap("ADMIN", QString(), sirket);
        ASSERT_TRUE(ana->isEnabled());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ana));
    }

    // Opens the window as its menu entry or button does, else as the window that opens it.
    QWidget* ac(const QString& ad) {
        const std::optional<Acici> acici = aciciBul(ad);
        if (!acici) {
            QWidget* pencere = pencereYukle(ad);
            pencereyiOneGetir(pencere);
            return pencere;
        }
        if (acici->anahtar == nullptr) {
            return rahatAc(ad);
        }
        return FORMAC(ad, QString::fromLatin1(acici->anahtar), acici->cesit).pencere;
    }

    QString sirket;
    ANAFORM* ana = nullptr;
};

// Every real window of the registry, also those added later, opens drawn on the screen at its
// size inside the work area.
TEST_P(PencereGorunurlugu, KayitliHerPencereEkrandaGorunur) {
    QStringList adlar = kayitliPencereler();
    adlar.sort();
    ASSERT_FALSE(adlar.isEmpty());
    // A window that asks something on opening would stop the walk: the question is refused
    // and reported.
    QTimer soruBekcisi;
    soruBekcisi.setInterval(50);
    QObject::connect(&soruBekcisi, &QTimer::timeout, [] {
        if (QWidget* soru = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "açılışta soru: " << soru->windowTitle().toStdString();
            if (auto* kutu = qobject_cast<QDialog*>(soru)) {
                kutu->reject();
            } else {
                soru->close();
            }
        }
    });
    soruBekcisi.start();
    for (const QString& ad : adlar) {
        SCOPED_TRACE(ad.toStdString());
        QWidget* pencere = ac(ad);
        ASSERT_NE(pencere, nullptr) << mesajlar.mesajlar.join('|').toStdString();
        EXPECT_EQ(acikPencere(ad), pencere);
        ekrandaOlmali(pencere);
        const QStringList kusurlar = test::gorunumHatalari(pencere);
        EXPECT_TRUE(kusurlar.isEmpty()) << kusurlar.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(mesajlar.mesajlar.isEmpty()) << mesajlar.mesajlar.join('|').toStdString();
        ana->cocuklariKapat(false);
        isle();
        mesajlar.mesajlar.clear();
    }
}

// The stand-in of a window still to come passes the same checks.
TEST_P(PencereGorunurlugu, YerTutucuEkrandaGorunur) {
    const QString ad = QStringLiteral("HENUZYOKPENCERESI");
    ASSERT_FALSE(pencereKayitli(ad));
    ekrandaOlmali(ac(ad));
}

ONM_MOTORLAR(PencereGorunurlugu);

}  // namespace
}  // namespace onm
