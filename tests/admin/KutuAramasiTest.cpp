#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "admin/KutuAramasi.h"

namespace onm {
namespace {

// The type-ahead of a list of titles: Turkish case-blind beginnings, an equal item before an
// earlier one that only begins alike, and the items as they are after the list changed.
TEST(KutuAramasi, TheFirstMatchFollowsTheItemsAsTheyChange) {
    QComboBox kutu;
    kutu.setEditable(true);
    kutu.addItems({"Işık Ticaret", "Işık", "İnci Ltd", "ışıklar"});
    EXPECT_EQ(ilkEslesen(&kutu, "IŞ"), 0);
    EXPECT_EQ(ilkEslesen(&kutu, "ışık"), 0);
    EXPECT_EQ(ilkEslesen(&kutu, "ışık", true), 1);
    EXPECT_EQ(ilkEslesen(&kutu, "inci"), 2);
    EXPECT_EQ(ilkEslesen(&kutu, "INCI"), -1);
    EXPECT_EQ(ilkEslesen(&kutu, "yok"), -1);
    // Added, renamed and removed after the first keystrokes.
    kutu.addItem("Yok Satmaz");
    EXPECT_EQ(ilkEslesen(&kutu, "yok"), 4);
    kutu.setItemText(0, "Çelik");
    EXPECT_EQ(ilkEslesen(&kutu, "ışık"), 1);
    EXPECT_EQ(ilkEslesen(&kutu, "çel"), 0);
    kutu.removeItem(0);
    EXPECT_EQ(ilkEslesen(&kutu, "ışık"), 0);
    kutu.clear();
    EXPECT_EQ(ilkEslesen(&kutu, "ışık"), -1);
}

}  // namespace
}  // namespace onm
