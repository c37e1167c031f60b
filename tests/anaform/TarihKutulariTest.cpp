#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QTimer>
#include <QtTest/QTest>

#include "anaform/AnaformOrtami.h"
#include "ortak/KutuluMesajlar.h"
#include "ortak/TarihDurumlari.h"
#include "platform/db/Sorgu.h"
#include "platform/widgets/TarihKutusu.h"
#include "shell/ANAFORM.h"
#include "shell/Pencereler.h"

namespace onm {
namespace {

using test::gun;

// A date box of a window: the date picker, or a text box that holds a date.
struct Kutu {
    QWidget* kutu;
    QLineEdit* metin;
    bool satir;
};

QList<Kutu> tarihKutulari(QWidget* pencere) {
    QList<Kutu> kutular;
    for (auto* k : pencere->findChildren<QDateEdit*>()) {
        if (k->isVisible() && k->isEnabled() && !k->isReadOnly()) {
            kutular.append({k, k->findChild<QLineEdit*>(), false});
        }
    }
    for (auto* s : pencere->findChildren<QLineEdit*>()) {
        if (tarihSatiriMi(s) && s->isVisible() && s->isEnabled() && !s->isReadOnly()) {
            kutular.append({s, s, true});
        }
    }
    return kutular;
}

// The box the case leaves to: another date box of the window, else its first text box; none
// where the window has neither (the case then leaves by Tab).
QLineEdit* baskaKutu(QWidget* pencere, const QList<Kutu>& kutular, const Kutu& k) {
    for (const Kutu& b : kutular) {
        if (b.kutu != k.kutu) {
            return b.metin;
        }
    }
    for (auto* s : pencere->findChildren<QLineEdit*>()) {
        const QWidget* ust = s->parentWidget();
        const bool kendi = qobject_cast<const QAbstractSpinBox*>(ust) != nullptr ||
                           qobject_cast<const QComboBox*>(ust) != nullptr;
        if (!kendi && s->isVisible() && s->isEnabled() && !s->isReadOnly()) {
            return s;
        }
    }
    return nullptr;
}

class TarihKutulari : public test::AnaformTesti {
  protected:
    void SetUp() override {
        AnaformTesti::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        ASSERT_TRUE(yoneticiIleGir("2026"));
    }

    static void tikla(QLineEdit* metin, int karakter) {
        const int x = metin->fontMetrics().horizontalAdvance(metin->text().left(karakter)) + 4;
        QTest::mouseClick(metin, Qt::LeftButton, Qt::NoModifier, QPoint(x, metin->height() / 2));
        isle();
    }

    // One case in one box: the date shown, a click on its part, the keys, a click on another
    // box of the window (Tab where it has none).
    void dene(const Kutu& k, QLineEdit* baska, const test::TarihYazimDurumu& d) {
        mesajlar.mesajlar.clear();
        if (k.satir) {
            k.metin->setText(QString::fromLatin1(d.gosterilen));
        } else {
            static_cast<QDateEdit*>(k.kutu)->setDate(gun(d.gosterilen));
        }
        // The program's window in front again after a message box.
        k.kutu->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(k.kutu->window()));
        tikla(k.metin, d.karakter);
        ASSERT_TRUE(k.kutu->hasFocus());
        QTest::keyClicks(k.kutu, QString::fromLatin1(d.yazilan));
        if (baska != nullptr) {
            tikla(baska, 0);
        } else {
            QTest::keyClick(k.kutu, Qt::Key_Tab);
        }
        isle();
        // A text box of a document puts today's date in for a date that cannot be.
        const QDate beklenen = d.beklenen != nullptr ? gun(d.beklenen)
                               : k.satir             ? QDate::currentDate()
                                                     : gun(d.gosterilen);
        const QString metin = beklenen.toString(QStringLiteral("dd.MM.yyyy"));
        EXPECT_EQ(k.metin->text(), metin);
        if (!k.satir) {
            EXPECT_EQ(static_cast<QDateEdit*>(k.kutu)->date(), beklenen);
        }
        EXPECT_EQ(mesajlar.mesajlar,
                  d.beklenen == nullptr ? QStringList{HataliTarih} : QStringList{});
    }
};

// Every date box of every window of the registry, also of those added later, takes the date
// typed over any date it showed, left by a click on another box.
TEST_P(TarihKutulari, HerPencereninTarihKutusuYazilanTarihiAlir) {
    test::KutuluMesajlar kutulu(mesajlar);
    QStringList adlar = kayitliPencereler();
    adlar.sort();
    QStringList denenen;
    for (const QString& ad : adlar) {
        SCOPED_TRACE(ad.toStdString());
        QWidget* pencere = test::pencereyiAc(ad);
        isle();
        if (pencere == nullptr) {
            continue;
        }
        // Every date picker is the one date box, shown or not.
        for (auto* k : pencere->findChildren<QDateEdit*>()) {
            EXPECT_NE(qobject_cast<TarihKutusu*>(k), nullptr) << k->objectName().toStdString();
        }
        const QList<Kutu> kutular = tarihKutulari(pencere);
        for (const Kutu& k : kutular) {
            SCOPED_TRACE(k.kutu->objectName().toStdString());
            QLineEdit* baska = baskaKutu(pencere, kutular, k);
            for (const test::TarihYazimDurumu& d : test::tarihYazimDurumlari) {
                SCOPED_TRACE(std::string(d.gosterilen) + " " + d.yazilan);
                dene(k, baska, d);
            }
            denenen << ad + QLatin1Char('.') + k.kutu->objectName();
        }
        ana->cocuklariKapat(false);
        isle();
    }
    // The walk reached the windows that type dates: a cash window, a cheque batch, an
    // instalment plan, a statement, a report, the agenda and the invoice's text boxes.
    for (const char* beklenen : {"KASAISLEM.DtTrh", "CEKISLEMLERI.DtVade", "TAKSIT.DtBas",
                                 "CARIEKSTRE.DtBit", "AJANDANOT.DtBit", "FATURA.DtVade"}) {
        EXPECT_TRUE(denenen.contains(QString::fromLatin1(beklenen))) << beklenen;
    }
    RecordProperty("kutular", denenen.join(QLatin1Char(' ')).toStdString());
}

ONM_MOTORLAR(TarihKutulari);

}  // namespace
}  // namespace onm
