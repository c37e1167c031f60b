#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>

#include "core/Bildirim.h"
#include "platform/Bellek.h"

int main(int argc, char** argv) {
    onm::bellekAyari();
    // Each test process works in a temporary folder of its own: parallel processes printing
    // through one LibreOffice profile make its conversions fail. What processes share on purpose
    // (the template databases) stays in the common folder, named by ONMT_ORTAK_GECICI.
    qputenv("ONMT_ORTAK_GECICI", QDir::tempPath().toLocal8Bit());
    QTemporaryDir kendi(QDir::tempPath() + QStringLiteral("/onmt-surec-XXXXXX"));
    if (kendi.isValid()) {
        qputenv("TMPDIR", kendi.path().toLocal8Bit());
    }
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                    : qgetenv("QT_QPA_PLATFORM"));
    QApplication uygulama(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    ::testing::InitGoogleTest(&argc, argv);
    // A box that waits for the user while a transaction holds its locks fails the test.
    onm::islemdeKutuAyarla([](const QString& metin) {
        ADD_FAILURE() << "a box while a transaction is open: " << metin.toStdString();
    });
    return RUN_ALL_TESTS();
}
