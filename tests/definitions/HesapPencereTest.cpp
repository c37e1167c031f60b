/*
 * Plays a user at the windows for the chart of accounts, the account picker, transaction kinds,
 * document types and starting numbers. A test types and clicks, then checks what the window shows,
 * which messages and questions were recorded, and what the database holds. Much of it concerns
 * refused writes: an account changed by somebody else, read-only rights, and system kinds edited
 * by a user who is no administrator. In those cases the stored row is read before and after the
 * click and must be equal.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTreeWidget>
#include <functional>

#include "core/Surum.h"
#include "definitions/ANAHESAPLAR.h"
#include "definitions/ANAHESAPSEC.h"
#include "definitions/AnaHesaplar.h"
#include "definitions/EVRAKBAS.h"
#include "definitions/EVRAKTANIM.h"
#include "definitions/ISLEMTANIM.h"
#include "definitions/IslemTanimlari.h"
#include "definitions/PencereOrtami.h"
#include "ortak/BaskaKullanici.h"
#include "platform/db/Sorgu.h"
#include "platform/widgets/StyleButon.h"
#include "shell/Pencereler.h"
#include "shell/Yerlesim.h"

namespace onm {
namespace {

class HesapPencereTesti : public test::TanimPencereTesti {
  protected:
    // Searches the code column and gives the first matching row, or -1 when the code is not
    // listed. Rows move with search and filters, so tests look a code up instead of fixing its
    // row.
    int satirBul(const QTableWidget* izgara, const QString& kod) {
        return static_cast<int>(sutun(izgara, 0).indexOf(kod));
    }
};

TEST_P(HesapPencereTesti, AnaHesapAramaBayrakVeKaydet) {
    ANAHESAPLAR* p = ac<ANAHESAPLAR>(QStringLiteral("ANAHESAPLAR"));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GRID1->rowCount(), 20);
    yaz(p->TxtAra, QStringLiteral("kdv"));
    EXPECT_EQ(sutun(p->GRID1, 0), QStringList({"191", "391"}));
    // The apostrophe has to reach the search as plain text; pasted into a statement it would end
    // the SQL string. With no match the grid shows one blank row, not zero rows.
    yaz(p->TxtAra, QStringLiteral("'x"));
    EXPECT_EQ(sutun(p->GRID1, 0), QStringList({""}));
    // Brings back the full list, which account 120 must be in for the steps below.
    p->TxtAra->clear();
    bekleyenler();

    tikla(p->StyleButon1);
    EXPECT_EQ(mesajlar.mesajlar, QStringList({"Lütfen Önce Hesap Seçiniz."}));

    const int r = satirBul(p->GRID1, QStringLiteral("120"));
    // Stops here on -1, because item() would return null for that row and the next line would
    // dereference it.
    ASSERT_GE(r, 0);
    EXPECT_EQ(p->GRID1->item(r, 2)->text(), QStringLiteral("."));
    // Columns 2 and 8 are switches: a single click writes AKTIVE or DHS at once, without the save
    // button. The dot in column 2 stands for AKTIVE being 1.
    hucreTikla(p->GRID1, r, 2);
    EXPECT_EQ(p->GRID1->item(r, 2)->text(), QString());
    EXPECT_EQ(deger(QStringLiteral("SELECT AKTIVE FROM Ana_Hesaplar WHERE Ana_Hs = 120")).toInt(),
              0);
    hucreTikla(p->GRID1, r, 8);
    EXPECT_EQ(deger(QStringLiteral("SELECT DHS FROM Ana_Hesaplar WHERE Ana_Hs = 120")).toInt(), 1);

    // Only the double click loads the account into the boxes. The single clicks above changed its
    // flags, yet the save before them still had nothing selected.
    hucreCiftTikla(p->GRID1, r, 1);
    EXPECT_EQ(p->TxtAhs->text(), QStringLiteral("120"));
    EXPECT_EQ(p->TxtHsp->text(), QStringLiteral("Alıcılar"));
    yaz(p->TxtK2, QStringLiteral("B2 "));
    tikla(p->StyleButon1);
    EXPECT_EQ(mesajlar.mesajlar.last(), QStringLiteral("Kayıt İşlemi Tamamlandı."));
    // The trailing space is part of the expected value: the text is stored untrimmed.
    EXPECT_EQ(deger(QStringLiteral("SELECT K2 FROM Ana_Hesaplar WHERE Ana_Hs = 120")).toString(),
              QStringLiteral("B2 "));
}

// Account 120 as the chart window edits it: K1|K2|AKTIVE|DHS.
QString hesap120(const QSqlDatabase& db) {
    // Joining with NULL gives NULL in SQL, so COALESCE keeps an empty K1 or K2 from wiping out the
    // whole string. With K1 empty, K2 A1, AKTIVE 1 and DHS 0 the result is "|A1|1|0", which still
    // splits into four parts.
    return tekDeger(db,
                    QStringLiteral("SELECT COALESCE(K1, '') || '|' || COALESCE(K2, '') || '|' "
                                   "|| CAST(AKTIVE AS VARCHAR(4)) || '|' || "
                                   "CAST(DHS AS VARCHAR(4)) FROM Ana_Hesaplar WHERE Ana_Hs = 120"))
        .toString();
}

// Account 120 loaded in the chart; meanwhile another user saves its K1 or switches its DHS
// flag. The first user's save and flag click are each refused with the system's message and
// write nothing; loaded again, the account is saved over the other user's change.
TEST_P(HesapPencereTesti, AnAccountAnotherUserChangedIsNotSavedOver) {
    struct Degisiklik {
        const char* ad;
        std::function<void(const QSqlDatabase&)> yap;
    };
    // Each change made over the account as the other user's chart lists it.
    const auto liste = [](const QSqlDatabase& db) {
        // Reads the account anew at the moment of the change, so the other user's write carries
        // the current surum and is accepted.
        return anaHesapListesi(db, QStringLiteral("Alıcılar")).at(0);
    };
    const Degisiklik degisiklikler[] = {
        {"K1 saved",
         [liste](const QSqlDatabase& db) {
             const AnaHesapSatiri a = liste(db);
             // Adding a letter to the present K1, like negating the present DHS below, makes a
             // real change in each round, whatever earlier rounds left behind.
             ASSERT_TRUE(
                 anaHesapKaydet(db, 120, a.ad, {a.k1 + "B", a.k2, a.k3, a.k4}, a.surum).tamam());
         }},
        {"DHS switched",
         [liste](const QSqlDatabase& db) {
             const AnaHesapSatiri a = liste(db);
             ASSERT_TRUE(
                 anaHesapBayragiYaz(db, 120, AnaHesapBayragi::Dhs, !a.dhs, a.surum).tamam());
         }},
    };
    int n = 0;
    for (const Degisiklik& d : degisiklikler) {
        // Two changes by the other user times two actions by the first make four rounds on the
        // same database. Rows are not reset between them, so a2 counts A1 to A4 and each round
        // writes a K2 of its own.
        for (const bool bayrakla : {false, true}) {
            SCOPED_TRACE(std::string(d.ad) + (bayrakla ? ", flag clicked" : ", saved"));
            const QString a2 = QStringLiteral("A%1").arg(++n);
            const QString ilk = hesap120(db());
            ANAHESAPLAR* p = ac<ANAHESAPLAR>(QStringLiteral("ANAHESAPLAR"));
            ASSERT_NE(p, nullptr);
            int r = satirBul(p->GRID1, QStringLiteral("120"));
            hucreCiftTikla(p->GRID1, r, 1);
            // Must come after the double click and before the user's own action: the window then
            // holds an outdated surum. Loading later would pick up the new one and nothing would
            // be refused.
            test::baskaKullanici(d.yap);
            const QString sonra = hesap120(db());
            // Proves that the other user's write arrived; otherwise the refusal below would have
            // no cause.
            ASSERT_NE(sonra, ilk);
            mesajlar.mesajlar.clear();
            if (bayrakla) {
                hucreTikla(p->GRID1, r, 2);
            } else {
                p->TxtK2->clear();
                yaz(p->TxtK2, a2);
                tikla(p->StyleButon1);
            }
            EXPECT_EQ(mesajlar.mesajlar, QStringList{SurumMesaji::Tanim});
            EXPECT_EQ(hesap120(db()), sonra) << "nothing written";

            r = satirBul(p->GRID1, QStringLiteral("120"));
            hucreCiftTikla(p->GRID1, r, 1);
            p->TxtK2->clear();
            yaz(p->TxtK2, a2);
            tikla(p->StyleButon1);
            EXPECT_EQ(mesajlar.mesajlar.last(), TanimMesaji::KayitIslemiTamamlandi);
            const QStringList s = hesap120(db()).split('|');
            const QStringList b = sonra.split('|');
            // Only K2 may differ from what the other user left. If that was "B||1|0" in the first
            // round, the row must now read "B|A1|1|0", so K1 and both flags are kept.
            EXPECT_EQ(s, QStringList({b[0], a2, b[2], b[3]}));
            // The next round has to start from a newly opened window, with no account loaded from
            // this one.
            pencereyiKapat(p);
            bekleyenler();
        }
    }
}

// The window's own writes follow each other on one loaded account: a flag switched on and off
// again, a save, another flag and a second save are all stored.
TEST_P(HesapPencereTesti, TheChartsOwnFlagClicksAndSavesFollowEachOther) {
    ANAHESAPLAR* p = ac<ANAHESAPLAR>(QStringLiteral("ANAHESAPLAR"));
    ASSERT_NE(p, nullptr);
    const int r = satirBul(p->GRID1, QStringLiteral("120"));
    hucreCiftTikla(p->GRID1, r, 1);
    mesajlar.mesajlar.clear();
    // Each write gives the account a new surum, which the window has to take over. If it kept the
    // old one, its second click would be refused as another user's change.
    hucreTikla(p->GRID1, r, 2);
    hucreTikla(p->GRID1, r, 2);
    hucreTikla(p->GRID1, r, 8);
    yaz(p->TxtK1, QStringLiteral("X"));
    tikla(p->StyleButon1);
    // The save may have refilled the grid, so the row is looked up again.
    const int r2 = satirBul(p->GRID1, QStringLiteral("120"));
    hucreTikla(p->GRID1, r2, 8);
    yaz(p->TxtK2, QStringLiteral("Y"));
    tikla(p->StyleButon1);
    // Exactly two messages: the flag clicks are silent, and none of the writes was refused.
    EXPECT_EQ(mesajlar.mesajlar, QStringList({TanimMesaji::KayitIslemiTamamlandi,
                                              TanimMesaji::KayitIslemiTamamlandi}));
    // AKTIVE was clicked twice and is back at 1; DHS was clicked once before and once after the
    // first save and is back at 0.
    EXPECT_EQ(hesap120(db()), QStringLiteral("X|Y|1|0"));
}

TEST_P(HesapPencereTesti, AnaHesapSaltOkunur) {
    ANAHESAPLAR* p = ac<ANAHESAPLAR>(QStringLiteral("ANAHESAPLAR"), 2);
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->StyleButon1->isEnabled());
    EXPECT_TRUE(p->TxtK1->isReadOnly());
    const int r = satirBul(p->GRID1, QStringLiteral("120"));
    hucreTikla(p->GRID1, r, 2);
    EXPECT_EQ(p->GRID1->item(r, 2)->text(), QStringLiteral("."));
    EXPECT_EQ(deger(QStringLiteral("SELECT AKTIVE FROM Ana_Hesaplar WHERE Ana_Hs = 120")).toInt(),
              1);
    // Read-only rights still allow loading an account to look at it.
    hucreCiftTikla(p->GRID1, r, 1);
    EXPECT_EQ(p->TxtAhs->text(), QStringLiteral("120"));
}

TEST_P(HesapPencereTesti, AgacSecimiYevmiyeyeYazilir) {
    // The journal entry's cell box, as the picker finds it.
    auto* yevmiye = new QWidget;
    // A plain widget will do, since the picker goes by the object names BILGIGIRIS and Text2.
    yevmiye->setObjectName(QStringLiteral("BILGIGIRIS"));
    auto* text2 = new QLineEdit(yevmiye);
    text2->setObjectName(QStringLiteral("Text2"));
    cocukPencereEkle(alan.get(), yevmiye);
    yevmiye->show();

    auto* p = qobject_cast<ANAHESAPSEC*>(pencereYukle(QStringLiteral("ANAHESAPSEC")));
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->TreeView1->topLevelItemCount(), 20);
    QTreeWidgetItem* kasa = p->TreeView1->topLevelItem(0);
    EXPECT_EQ(kasa->text(0), QStringLiteral("100 Kasa"));
    ASSERT_EQ(kasa->childCount(), 3);
    // visualItemRect gives an empty rectangle for a child of a collapsed item, so without this the
    // click would miss the account.
    p->TreeView1->expandAll();
    const QRect yer = p->TreeView1->visualItemRect(kasa->child(1));
    QTest::mouseClick(p->TreeView1->viewport(), Qt::LeftButton, {}, yer.center());
    bekleyenler();
    // A single click only fills the picker's own box; the journal's box gets its text from the
    // double click below.
    EXPECT_EQ(p->Text1->text(), QStringLiteral("100.01.002 Kasa USD"));

    tikla(p->Command3);
    EXPECT_EQ(p->TreeView1->topLevelItemCount(), 20);

    // Item and rectangle are fetched after Command3, since a refilled tree would invalidate
    // earlier pointers and positions.
    const QRect anaYer = p->TreeView1->visualItemRect(p->TreeView1->topLevelItem(4));
    QTest::mouseClick(p->TreeView1->viewport(), Qt::LeftButton, {}, anaYer.center());
    // A real double click is preceded by a click, so both are sent. It writes the account to the
    // journal and closes the picker.
    QTest::mouseDClick(p->TreeView1->viewport(), Qt::LeftButton, {}, anaYer.center());
    bekleyenler();
    EXPECT_EQ(text2->text(), QStringLiteral("120 Alıcılar"));
    EXPECT_EQ(acikPencere(QStringLiteral("ANAHESAPSEC")), nullptr);
}

TEST_P(HesapPencereTesti, IslemTanimiYeniKaydetSil) {
    ISLEMTANIM* p = ac<ISLEMTANIM>(QStringLiteral("ISLEMTANIM"));
    ASSERT_NE(p, nullptr);
    // It opens on every live kind, the system's too: a new company has no kind of its own.
    EXPECT_TRUE(p->Check1->isChecked());
    EXPECT_GT(p->GRID1->rowCount(), 25);
    EXPECT_TRUE(sutun(p->GRID1, 0).contains(QStringLiteral("55")));
    tikla(p->Check1);
    // Unchecked, the list holds only the company's own kinds; there are none yet, hence the single
    // blank row.
    EXPECT_EQ(sutun(p->GRID1, 0), QStringList({""}));
    EXPECT_EQ(p->CmbEvr->itemText(0), QStringLiteral("1 - Satış Faturası"));
    yaz(p->TxtIslm, QStringLiteral("Kira Ödemesi"));
    yaz(p->TxtBrc, QStringLiteral("770"));
    yaz(p->TxtAlc, QStringLiteral("100"));
    // The slash matters: Kasa alone is an account type too, while "Kasa/" completes to Kasa/Cari,
    // stored as KC.
    yaz(p->CmbTur->lineEdit(), QStringLiteral("Kasa/"));
    // After the 1 the text already fits "1 - Satış Faturası"; the 0 replaces the selected rest and
    // leads to entry 10.
    yaz(p->CmbEvr->lineEdit(), QStringLiteral("10"));
    EXPECT_EQ(p->CmbEvr->currentText(), QStringLiteral("10 - Tediye Makbuzu"));
    tikla(p->StyleButon1);
    EXPECT_EQ(mesajlar.mesajlar, QStringList({"Kayıt İşlemi Tamamlandı."}));
    // The company's own kinds are numbered from 100.
    EXPECT_EQ(sutun(p->GRID1, 0), QStringList({"100"}));
    EXPECT_EQ(sutun(p->GRID1, 4), QStringList({"KC"}));
    EXPECT_EQ(sutun(p->GRID1, 7), QStringList({"10   Tediye Makbuzu"}));

    tikla(p->Check1);
    EXPECT_GT(p->GRID1->rowCount(), 25);
    const int sistem = static_cast<int>(sutun(p->GRID1, 0).indexOf(QStringLiteral("55")));
    hucreTikla(p->GRID1, sistem, 1);
    EXPECT_EQ(p->TxtIslmKod->text(), QStringLiteral("55"));
    tikla(p->Sil_);
    EXPECT_EQ(mesajlar.mesajlar.last(), QStringLiteral("Bu İşlem Türü Silinemez."));
    // A system kind is turned away before the delete question is asked.
    EXPECT_TRUE(sorular.isEmpty());

    const int kullanici = static_cast<int>(sutun(p->GRID1, 0).indexOf(QStringLiteral("100")));
    hucreTikla(p->GRID1, kullanici, 1);
    EXPECT_EQ(p->CmbTur->currentText(), QStringLiteral("Kasa/Cari"));
    tikla(p->Sil_);
    EXPECT_EQ(mesajlar.mesajlar.last(), QStringLiteral("Silme İşlemi Tamamlandı."));
    // The deleted kind stays in the table with Sil at 1, so 100 remains used and the next new kind
    // becomes 101.
    EXPECT_EQ(deger(QStringLiteral("SELECT Sil FROM islem WHERE islem_Kod = 100")).toInt(), 1);

    // A new kind after the deletion takes the next code.
    tikla(p->StyleButon2);
    EXPECT_TRUE(p->TxtIslmKod->text().isEmpty());
    // Accounts of 0 and an empty name are enough for a kind to be saved.
    yaz(p->TxtBrc, QStringLiteral("0"));
    yaz(p->TxtAlc, QStringLiteral("0"));
    tikla(p->StyleButon1);
    EXPECT_TRUE(deger(QStringLiteral("SELECT 1 FROM islem WHERE islem_Kod = 101")).isValid());
}

// A kind without an account type clears the type box; the default accounts of the system's
// kinds change only for an administrator.
TEST_P(HesapPencereTesti, IslemTanimiTurKutusuVeSistemHesaplari) {
    ISLEMTANIM* p = ac<ISLEMTANIM>(QStringLiteral("ISLEMTANIM"));
    ASSERT_NE(p, nullptr);
    // These rows are changed directly in the database, which the open window does not notice;
    // switching the box off and on makes it read the list again.
    calistir(db(), QStringLiteral("UPDATE islem SET Hesap_Tur = 'KC' WHERE islem_Kod = 19"));
    calistir(db(), QStringLiteral("UPDATE islem SET Hesap_Tur = NULL WHERE islem_Kod = 55"));
    // Read again: the box off and on.
    tikla(p->Check1);
    tikla(p->Check1);
    const QStringList kodlar = sutun(p->GRID1, 0);
    // Kind 19 comes first on purpose: it fills the type box, so finding it empty after kind 55
    // proves that it was cleared and not just empty from the start.
    hucreTikla(p->GRID1, static_cast<int>(kodlar.indexOf(QStringLiteral("19"))), 1);
    EXPECT_EQ(p->CmbTur->currentText(), QStringLiteral("Kasa/Cari"));
    hucreTikla(p->GRID1, static_cast<int>(kodlar.indexOf(QStringLiteral("55"))), 1);
    EXPECT_TRUE(p->CmbTur->currentText().isEmpty());

    const QString hesaplar =
        QStringLiteral("SELECT B_Ana_Hs || '/' || A_Ana_Hs FROM islem WHERE islem_Kod = 55");
    const QString once = deger(hesaplar).toString();
    // The right is taken away while the window is open, and the next save already obeys it: it is
    // looked up at saving, not remembered from opening.
    calistir(sistem(), QStringLiteral("UPDATE USERS SET ADM = 0 WHERE USERCODE = '001'"));
    yaz(p->TxtBrc, QStringLiteral("77001002"));
    mesajlar.mesajlar.clear();
    tikla(p->StyleButon1);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{SistemIslemHesaplari});
    EXPECT_EQ(deger(hesaplar).toString(), once);
    calistir(sistem(), QStringLiteral("UPDATE USERS SET ADM = 1 WHERE USERCODE = '001'"));
    // The refused account is still in the box, so the same click now stores it. The part before
    // the slash is B_Ana_Hs.
    tikla(p->StyleButon1);
    EXPECT_EQ(deger(hesaplar).toString().section(QLatin1Char('/'), 0, 0),
              QStringLiteral("77001002"));
}

// A system kind's account type and document type decide which windows load and void its
// postings: like its accounts, only an administrator changes them; its name stays free.
TEST_P(HesapPencereTesti, SistemIslemininTurleriniYalnizYoneticiDegistirir) {
    ISLEMTANIM* p = ac<ISLEMTANIM>(QStringLiteral("ISLEMTANIM"));
    ASSERT_NE(p, nullptr);
    const QString turler = QStringLiteral(
        "SELECT islem || '|' || Hesap_Tur || '|' || Evrak_Kodu FROM islem WHERE islem_Kod = 3");
    const QString once = deger(turler).toString();
    ASSERT_EQ(once, QStringLiteral("Satış KDV|C|1"));
    // The user picks kind 3 from the list and types over a box's whole text.
    const auto sec = [&] {
        // Choosing the kind again reloads the boxes and discards the refused edit. Otherwise the
        // changed account type would still be there in the next case, and the save of the name
        // alone would be refused as well. A failed ASSERT in here leaves only the lambda, not the
        // test.
        hucreTikla(p->GRID1, static_cast<int>(sutun(p->GRID1, 0).indexOf(QStringLiteral("3"))), 1);
        ASSERT_EQ(p->TxtIslmKod->text(), QStringLiteral("3"));
    };
    const auto uzerineYaz = [&](QWidget* kutu, const QString& metin) {
        // Ctrl+A makes the typed text replace the old one, so completion starts from an empty box.
        // The keys go to the focus widget because a combo's line edit passes its focus to the
        // combo.
        odakla(kutu);
        QWidget* hedef = QApplication::focusWidget();
        QTest::keyClick(hedef, Qt::Key_A, Qt::ControlModifier);
        tuslar(hedef, metin);
        bekleyenler();
    };
    calistir(sistem(), QStringLiteral("UPDATE USERS SET ADM = 0 WHERE USERCODE = '001'"));
    // The window opens on every live kind, the system's included.
    ASSERT_TRUE(p->Check1->isChecked());
    const struct {
        const char* ad;
        std::function<void()> degistir;
        QString gorunen;
    } durumlar[] = {
        {"hesap turu", [&] { uzerineYaz(p->CmbTur->lineEdit(), QStringLiteral("Kasa")); },
         QStringLiteral("Kasa")},
        {"evrak turu", [&] { uzerineYaz(p->CmbEvr->lineEdit(), QStringLiteral("10")); },
         QStringLiteral("10 - Tediye Makbuzu")},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        sec();
        d.degistir();
        // Makes sure that the edit took effect in one of the two boxes; an unchanged kind would
        // not be refused and the case would test nothing.
        EXPECT_TRUE(p->CmbTur->currentText() == d.gorunen || p->CmbEvr->currentText() == d.gorunen);
        mesajlar.mesajlar.clear();
        tikla(p->StyleButon1);
        EXPECT_EQ(mesajlar.mesajlar, QStringList{SistemIslemHesaplari});
        EXPECT_EQ(deger(turler).toString(), once);
    }
    // A new name alone is saved.
    sec();
    // The apostrophe in the new name must also come through the save unchanged.
    uzerineYaz(p->TxtIslm, QStringLiteral("Satış KDV'si"));
    mesajlar.mesajlar.clear();
    tikla(p->StyleButon1);
    EXPECT_EQ(mesajlar.mesajlar, QStringList({"Kayıt İşlemi Tamamlandı."}));
    EXPECT_EQ(deger(turler).toString(), QStringLiteral("Satış KDV'si|C|1"));

    calistir(sistem(), QStringLiteral("UPDATE USERS SET ADM = 1 WHERE USERCODE = '001'"));
    sec();
    uzerineYaz(p->CmbTur->lineEdit(), QStringLiteral("Kasa"));
    tikla(p->StyleButon1);
    EXPECT_EQ(deger(turler).toString(), QStringLiteral("Satış KDV'si|K|1"));
}

TEST_P(HesapPencereTesti, IslemTanimiSaltOkunur) {
    ISLEMTANIM* p = ac<ISLEMTANIM>(QStringLiteral("ISLEMTANIM"), 2);
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->StyleButon1->isEnabled());
    EXPECT_FALSE(p->StyleButon2->isEnabled());
    EXPECT_FALSE(p->Sil_->isEnabled());
    EXPECT_TRUE(p->TxtIslm->isReadOnly());
    // Enabled by force so that the click reaches the save, which has to refuse by itself. Own
    // kinds start at 100, so a row from there on would mean that it wrote.
    p->StyleButon1->setEnabled(true);
    p->TxtBrc->setText(QStringLiteral("1"));
    p->TxtAlc->setText(QStringLiteral("1"));
    tikla(p->StyleButon1);
    EXPECT_FALSE(deger(QStringLiteral("SELECT 1 FROM islem WHERE islem_Kod >= 100")).isValid());
}

TEST_P(HesapPencereTesti, EvrakTanimiYeniSilYeniden) {
    EVRAKTANIM* p = ac<EVRAKTANIM>(QStringLiteral("EVRAKTANIM"));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GRID1->rowCount(), 26);
    EXPECT_EQ(p->GRID1->item(0, 0)->text(), QStringLiteral("0"));
    // Codes start at 0 and the list follows them, so row 5 is code 5, and the first new type lands
    // in row 26 with code 26.
    hucreTikla(p->GRID1, 5, 1);
    EXPECT_EQ(p->TxtKd->text(), QStringLiteral("5"));
    tikla(p->Sil_);
    EXPECT_EQ(mesajlar.mesajlar, QStringList({"Bu Evrak Türü Silinemez."}));
    EXPECT_TRUE(sorular.isEmpty());

    tikla(p->YENI);
    yaz(p->TxtAd, QStringLiteral("Masraf Fişi"));
    tikla(p->KAYDET);
    EXPECT_EQ(p->GRID1->rowCount(), 27);
    EXPECT_EQ(p->GRID1->item(26, 0)->text(), QStringLiteral("26"));
    EXPECT_TRUE(p->TxtAd->text().isEmpty());
    hucreTikla(p->GRID1, 26, 1);
    tikla(p->Sil_);
    EXPECT_EQ(sorular, QStringList({"Belirtilen Kayıt Silinecektir.Devam Edilsin mi?"}));
    EXPECT_EQ(mesajlar.mesajlar.last(), QStringLiteral("Silme İşlemi Tamamlandı."));
    // Unlike the warehouse window, this list drops the deleted row at once.
    EXPECT_EQ(p->GRID1->rowCount(), 26);
}

TEST_P(HesapPencereTesti, EvrakBaslangicNumaralari) {
    auto* p = ac<EVRAKBAS>(QStringLiteral("EVRAKBAS"));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->TxtFtr->text(), QStringLiteral("0"));
    yaz(p->TxtFtr, QStringLiteral("0012"));
    // A number box is tidied when it loses the focus, so moving to the next box triggers the
    // check: 0012 becomes 12, abc becomes 0 with a message.
    odakla(p->TxtIrs);
    EXPECT_EQ(p->TxtFtr->text(), QStringLiteral("12"));
    yaz(p->TxtIrs, QStringLiteral("abc"));
    odakla(p->TxtP);
    EXPECT_EQ(p->TxtIrs->text(), QStringLiteral("0"));
    EXPECT_EQ(mesajlar.mesajlar, QStringList({"Lütfen Sayısal Değer Giriniz."}));
    p->TxtP->clear();
    odakla(p->TxtK);
    EXPECT_EQ(p->TxtP->text(), QStringLiteral("0"));
    // An emptied box also turns into 0, but silently: the one message is still that for abc.
    EXPECT_EQ(mesajlar.mesajlar.size(), 1);

    tikla(p->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar.last(), QStringLiteral("Kayıt İşlemi Tamamlandı."));
    EXPECT_EQ(deger(QStringLiteral("SELECT Evr_No FROM Evr WHERE On_Taki = 'F'")).toInt(), 12);
    // A successful save closes the window, so it has to be opened again below; a refused one
    // leaves it open for correction.
    EXPECT_EQ(acikPencere(QStringLiteral("EVRAKBAS")), nullptr);

    // Below the numbers already given the counter does not go.
    p = ac<EVRAKBAS>(QStringLiteral("EVRAKBAS"));
    EXPECT_EQ(p->TxtFtr->text(), QStringLiteral("12"));
    // 5 is below the stored 12, so the save must be refused and the counter must stay at 12.
    p->TxtFtr->setText(QStringLiteral("5"));
    tikla(p->KAYDET);
    EXPECT_TRUE(mesajlar.mesajlar.last().startsWith(QStringLiteral("Evrak Numarası")));
    EXPECT_EQ(deger(QStringLiteral("SELECT Evr_No FROM Evr WHERE On_Taki = 'F'")).toInt(), 12);
    EXPECT_NE(acikPencere(QStringLiteral("EVRAKBAS")), nullptr);
}

// TEST_P only defines the cases; without this instantiation they would have no parameter to run
// with.
ONM_MOTORLAR(HesapPencereTesti);

}  // namespace
}  // namespace onm
