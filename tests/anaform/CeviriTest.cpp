/*
 * Loads the Qt translations and checks that the Yes, No and Cancel buttons of a message box carry
 * Turkish texts.
 */
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPushButton>

#include "app/Kurulum.h"

namespace onm {
namespace {

// The standard dialogs speak Turkish as every other text does.
TEST(QtCevirileri, StandartDugmelerTurkce) {
    ASSERT_TRUE(qtCevirileriniYukle());
    QMessageBox kutu(QMessageBox::Question, QString(), QString(),
                     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    const struct {
        QMessageBox::StandardButton dugme;
        const char* metin;
    } beklenenler[] = {
        {QMessageBox::Yes, "Evet"}, {QMessageBox::No, "Hayır"}, {QMessageBox::Cancel, "İptal"}};
    for (const auto& b : beklenenler) {
        // A button text may contain an ampersand marking its shortcut key, so it is removed before
        // the comparison.
        EXPECT_EQ(kutu.button(b.dugme)->text().remove(QLatin1Char('&')),
                  QString::fromUtf8(b.metin));
    }
}

}  // namespace
}  // namespace onm
