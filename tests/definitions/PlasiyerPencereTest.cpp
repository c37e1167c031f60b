/*
 * Drives the salesman rate window and the personnel windows as a user would, by typing, clicking
 * and choosing from lists, then compares the boxes, the collected messages and questions, and the
 * database rows. Each test opens its window through ac with a rights answer. The fixture supplies
 * two salesmen and a second stock group. Tests about two users click a row first, change it over a
 * second connection and only then save or delete, because the window must still hold the version
 * it read before the change.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>

#include "core/Surum.h"
#include "definitions/PERSONELLIST.h"
#include "definitions/PERSONELTANIM.h"
#include "definitions/PLASIYERTANIM.h"
#include "definitions/PencereOrtami.h"
#include "definitions/Plasiyerler.h"
#include "ortak/BaskaKullanici.h"
#include "platform/db/Sorgu.h"
#include "platform/widgets/Pencere.h"
#include "platform/widgets/StyleButon.h"
#include "shell/Pencereler.h"

namespace onm {
namespace {

class PlasiyerPencereTesti : public test::TanimPencereTesti {
  protected:
    void SetUp() override {
        TanimPencereTesti::SetUp();
        if (IsSkipped()) {
            return;
        }
        for (const char* ad : {"Mehmet Satar", "Ayşe Yılmaz"}) {
            // The account code is the first five characters of the name, "Mehme" and "Ayşe ",
            // which keeps the two keys different.
            calistir(
                db(),
                QStringLiteral("INSERT INTO Diger_Hs (Ana_Hs, Grup_Kodu, Hesap_Kodu, Hesap_Adi, "
                               "Hesap_Tur) VALUES (792, '01', ?, ?, 'KC')"),
                {QString::fromUtf8(ad).left(5), QString::fromUtf8(ad)});
        }
        calistir(db(), QStringLiteral("INSERT INTO Gruplar (Grup, Grupadi, Ana_Hs) VALUES "
                                      "('02', 'Hammadde', 150)"));
    }
    // Another user, on `ikinci`, sets Mehmet Satar's rate `id` on "Genel" to 3.
    void ucYap(const QSqlDatabase& ikinci, const QString& id) {
        PlasiyerTanimi t;
        t.id = id;
        t.hesapAdi = QStringLiteral("Mehmet Satar");
        t.stokGrubuAdi = QStringLiteral("Genel");
        t.oran = QStringLiteral("3");
        // Read over the same connection just before saving, so this save is up to date and goes
        // through. It gives the row a newer version than the one an open window holds.
        t.surum =
            tanimSurumleri(ikinci, QStringLiteral("Plasiyer"), QStringLiteral("ID")).value(id);
        const TanimSonucu s = plasiyerKaydet(ikinci, sistem(), t);
        ASSERT_TRUE(s.tamam()) << s.mesaj.toStdString();
    }
};

TEST_P(PlasiyerPencereTesti, OranlarPlasiyereGoreListelenirTamOranSaklanir) {
    PLASIYERTANIM* p = ac<PLASIYERTANIM>(QStringLiteral("PLASIYERTANIM"));
    ASSERT_NE(p, nullptr);
    // The two salesmen of SetUp, and the stock groups Genel and Hammadde.
    EXPECT_EQ(p->CmbHsp->count(), 2);
    EXPECT_EQ(p->CmbSt->count(), 2);
    // Typing the first letters is enough; the combo box completes the name.
    yaz(p->CmbHsp->lineEdit(), QStringLiteral("Meh"));
    EXPECT_EQ(p->CmbHsp->currentText(), QStringLiteral("Mehmet Satar"));
    yaz(p->CmbSt->lineEdit(), QStringLiteral("Gen"));
    yaz(p->TxtOrn, QStringLiteral("2,27"));
    tikla(p->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar, QStringList({"Kayıt İşlemi Tamamlandı."}));
    EXPECT_EQ(sutun(p->GRID1, 1), QStringList({"Genel"}));
    EXPECT_EQ(sutun(p->GRID1, 2), QStringList({"2,3"}));
    // After a save the id box holds the new row's id, which makes the next save an update.
    const QString id = p->TxtId->text();
    EXPECT_FALSE(id.isEmpty());

    // A second save without "Yeni" rewrites the same row.
    tikla(p->KAYDET);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Plasiyer")).toInt(), 1);

    // Clears the id so that the next save adds a row. The salesman stays chosen, as only the group
    // and the rate are typed again.
    tikla(p->YENI);
    yaz(p->CmbSt->lineEdit(), QStringLiteral("Ham"));
    yaz(p->TxtOrn, QStringLiteral("5"));
    tikla(p->KAYDET);
    EXPECT_EQ(sutun(p->GRID1, 1), QStringList({"Genel", "Hammadde"}));

    // The list shows 2,3, but the click must load the full 2,27. Saving the rounded value would
    // change the stored rate without the user touching it.
    hucreTikla(p->GRID1, 0, 1);
    EXPECT_EQ(p->TxtOrn->text(), QStringLiteral("2,27"));
    EXPECT_EQ(p->CmbSt->currentText(), QStringLiteral("Genel"));
    tikla(p->KAYDET);
    EXPECT_DOUBLE_EQ(
        deger(QStringLiteral("SELECT Oran FROM Plasiyer WHERE ID = ?"), {id}).toDouble(), 2.27);

    // Another salesman: a new rate for him, his own (empty) list.
    p->CmbHsp->lineEdit()->selectAll();
    yaz(p->CmbHsp->lineEdit(), QStringLiteral("Ay"));
    odakla(p->TxtOrn);
    EXPECT_TRUE(p->TxtId->text().isEmpty());
    EXPECT_TRUE(p->CmbSt->currentText().isEmpty());
    // A list without rates still has one blank row, hence one empty text instead of no rows.
    EXPECT_EQ(sutun(p->GRID1, 1), QStringList({""}));
    EXPECT_TRUE(p->TxtOrn->text().isEmpty());
    // An unreadable rate becomes 0 when the box is left.
    yaz(p->TxtOrn, QStringLiteral("x"));
    odakla(p->CmbSt);
    EXPECT_EQ(p->TxtOrn->text(), QStringLiteral("0"));
}

// Mehmet Satar's rate of 2 on "Genel" is tied to a user, Ayşe Yılmaz's rate of 4 to none.
// Her rates listed after his and her rate saved unchanged stay tied to no user, never to his.
TEST_P(PlasiyerPencereTesti, BirPlasiyerinKullanicisiSonrakineGecmez) {
    // The user's name is taken from the system list because the test needs one that exists there.
    const QStringList kullanicilar = plasiyerKullanicilari(sistem());
    ASSERT_FALSE(kullanicilar.isEmpty());
    const struct {
        const char* ad;
        // The two rates differ so that the rate alone can find each row in the queries below.
        const char* oran;
        QString kullanici;
    } oranlar[] = {{"Mehmet Satar", "2", kullanicilar.first()}, {"Ayşe Yılmaz", "4", QString()}};
    for (const auto& o : oranlar) {
        PlasiyerTanimi t;
        t.hesapAdi = QString::fromUtf8(o.ad);
        t.stokGrubuAdi = QStringLiteral("Genel");
        t.oran = QString::fromLatin1(o.oran);
        t.kullaniciAdi = o.kullanici;
        const TanimSonucu s = plasiyerKaydet(db(), sistem(), t);
        ASSERT_TRUE(s.tamam()) << s.mesaj.toStdString();
    }
    // COALESCE makes a missing user code and an empty one look the same.
    const auto kullanicisi = [this](int oran) {
        return deger(QStringLiteral("SELECT COALESCE(USERCODE, '') FROM Plasiyer WHERE Oran = ?"),
                     {oran})
            .toString();
    };
    // Both starting states are asserted first; without them the final checks could pass on rows
    // that were never tied as described.
    const QString mehmetin = kullanicisi(2);
    ASSERT_FALSE(mehmetin.isEmpty());
    ASSERT_TRUE(kullanicisi(4).isEmpty());

    PLASIYERTANIM* p = ac<PLASIYERTANIM>(QStringLiteral("PLASIYERTANIM"));
    ASSERT_NE(p, nullptr);
    yaz(p->CmbHsp->lineEdit(), QStringLiteral("Meh"));
    odakla(p->TxtOrn);
    ASSERT_EQ(sutun(p->GRID1, 1), QStringList({"Genel"}));
    ASSERT_EQ(p->CmbUsr->currentText(), kullanicilar.first());
    // The old name has to be selected, or the new letters would be typed into it instead of
    // replacing it.
    p->CmbHsp->lineEdit()->selectAll();
    yaz(p->CmbHsp->lineEdit(), QStringLiteral("Ay"));
    odakla(p->TxtOrn);
    ASSERT_EQ(sutun(p->GRID1, 1), QStringList({"Genel"}));
    // Her row has no user, so the box must be emptied when her list is shown. Left filled, it
    // would pass his user on to her rate with the save below.
    EXPECT_TRUE(p->CmbUsr->currentText().isEmpty());
    hucreTikla(p->GRID1, 0, 1);
    ASSERT_EQ(p->TxtOrn->text(), QStringLiteral("4"));
    tikla(p->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar.last(), QStringLiteral("Kayıt İşlemi Tamamlandı."));
    EXPECT_TRUE(kullanicisi(4).isEmpty());
    // His own row must keep its user as well.
    EXPECT_EQ(kullanicisi(2), mehmetin);
}

TEST_P(PlasiyerPencereTesti, TanimsizPlasiyerVeSilme) {
    PLASIYERTANIM* p = ac<PLASIYERTANIM>(QStringLiteral("PLASIYERTANIM"));
    ASSERT_NE(p, nullptr);
    // With no rate chosen, the delete stops before asking for confirmation.
    tikla(p->Sil_);
    EXPECT_TRUE(sorular.isEmpty());
    yaz(p->CmbHsp->lineEdit(), QStringLiteral("Kimse"));
    yaz(p->CmbSt->lineEdit(), QStringLiteral("Genel"));
    yaz(p->TxtOrn, QStringLiteral("3"));
    tikla(p->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar, QStringList({"Seçilen Personel Hesabı Bulunamadı."}));
    // setEditText replaces the whole text, while typing would add to the "Kimse" already there.
    p->CmbHsp->setEditText(QStringLiteral("Ayşe Yılmaz"));
    p->CmbSt->setEditText(QStringLiteral("Yok"));
    tikla(p->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar.last(), QStringLiteral("Stok Grubu Tanımsız."));
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Plasiyer")).toInt(), 0);

    p->CmbSt->setEditText(QStringLiteral("Genel"));
    // The salesman and the group now both exist, and the rate of 3 typed earlier is still in its
    // box, so this save succeeds and leaves an id for the delete to use.
    tikla(p->KAYDET);
    tikla(p->Sil_);
    EXPECT_EQ(sorular, QStringList({"Seçilen Tanım Silinecektir. Devam Edilsin mi?"}));
    EXPECT_EQ(mesajlar.mesajlar.last(), QStringLiteral("Silme İşlemi Tamamlandı."));
    EXPECT_TRUE(p->TxtId->text().isEmpty());
    // Deleting only marks the row. It is the table's single row, so the query needs no condition.
    EXPECT_EQ(deger(QStringLiteral("SELECT Sil FROM Plasiyer")).toInt(), 1);
}

TEST_P(PlasiyerPencereTesti, PersonelKaydetBulSil) {
    PERSONELTANIM* p = ac<PERSONELTANIM>(QStringLiteral("PERSONELTANIM"));
    ASSERT_NE(p, nullptr);
    // The name is still empty, so nothing may be saved.
    tikla(p->KAYDET);
    EXPECT_EQ(mesajlar.mesajlar, QStringList({"Lütfen Personel Adını Giriniz."}));
    // "Yeni" before each name starts a fresh account; without it the second save would rewrite the
    // first. The names hold both "ı" and "İ", which the search below depends on.
    for (const char* ad : {"Ali Işık", "İsmail Er", "Veli Can"}) {
        tikla(p->YENI);
        yaz(p->TxtAd, QString::fromUtf8(ad));
        tikla(p->KAYDET);
    }
    EXPECT_EQ(p->TxtKd->text(), QStringLiteral("0003"));
    // Saving again rewrites the shown account.
    tikla(p->KAYDET);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Diger_Hs WHERE Ana_Hs = 791")).toInt(), 3);

    tikla(p->YENI);
    tikla(p->StyleButon1);
    auto* liste = qobject_cast<PERSONELLIST*>(acikPencere(QStringLiteral("PERSONELLIST")));
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(sutun(liste->GRID1, 0), QStringList({"0001", "0002", "0003"}));
    odakla(liste->GRID1);
    // Keys pressed in the list land in the search box. "İS" finds "İsmail Er" although its "s" is
    // small, but not "Ali Işık", whose "I" is the dotless letter.
    tuslar(liste->GRID1, QStringLiteral("İS"));
    bekleyenler();
    EXPECT_EQ(liste->ARATEXT->text(), QStringLiteral("İS"));
    EXPECT_EQ(sutun(liste->GRID1, 1), QStringList({"İsmail Er"}));
    // One Backspace for each typed letter; with the search empty, the three rows are back.
    QTest::keyClick(liste->GRID1, Qt::Key_Backspace);
    QTest::keyClick(liste->GRID1, Qt::Key_Backspace);
    bekleyenler();
    EXPECT_EQ(sutun(liste->GRID1, 0).size(), 3);
    // Small "ış" must match "Iş" in "Işık". A comparison by plain case rules pairs "I" with "i"
    // and would find nothing.
    tuslar(liste->GRID1, QStringLiteral("ış"));
    bekleyenler();
    EXPECT_EQ(sutun(liste->GRID1, 1), QStringList({"Ali Işık"}));
    // The filtered list has one row, so row 0 is Ali Işık. Return picks it, closes the list and
    // fills the form behind it.
    liste->GRID1->setCurrentCell(0, 0);
    QTest::keyClick(liste->GRID1, Qt::Key_Return);
    bekleyenler();
    EXPECT_EQ(acikPencere(QStringLiteral("PERSONELLIST")), nullptr);
    EXPECT_EQ(p->TxtKd->text(), QStringLiteral("0001"));
    EXPECT_EQ(p->TxtAd->text(), QStringLiteral("Ali Işık"));

    tikla(p->Sil_);
    EXPECT_EQ(sorular, QStringList({"Seçilen Personel Hesabı Silinecek. Devam Edilsin mi?"}));
    EXPECT_TRUE(p->TxtKd->text().isEmpty());
    EXPECT_TRUE(p->TxtAd->text().isEmpty());
    // The form was emptied by the first delete, so there is no account left to delete.
    tikla(p->Sil_);
    EXPECT_EQ(mesajlar.mesajlar.last(), QStringLiteral("Lütfen Önce Silinecek Hesabı Seçin"));

    // The highest code + 1, never the count + 1.
    yaz(p->TxtAd, QStringLiteral("Yeni"));
    tikla(p->KAYDET);
    // With 0001 deleted, 0002 and 0003 remain. Counting would give 2 + 1 = 3, a code already
    // taken; the highest code gives 3 + 1 = 4.
    EXPECT_EQ(p->TxtKd->text(), QStringLiteral("0004"));
}

TEST_P(PlasiyerPencereTesti, SaltOkunurYazmaz) {
    // The answer 2 opens the window read-only.
    PLASIYERTANIM* p = ac<PLASIYERTANIM>(QStringLiteral("PLASIYERTANIM"), 2);
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->KAYDET->isEnabled());
    // The button is enabled again by hand so that the click reaches the save code. This shows that
    // the save itself refuses, and not just the greyed button.
    p->KAYDET->setEnabled(true);
    p->CmbHsp->setEditText(QStringLiteral("Ayşe Yılmaz"));
    p->CmbSt->setEditText(QStringLiteral("Genel"));
    p->TxtOrn->setText(QStringLiteral("3"));
    tikla(p->KAYDET);
    PERSONELTANIM* t = ac<PERSONELTANIM>(QStringLiteral("PERSONELTANIM"), 2);
    EXPECT_FALSE(t->KAYDET->isEnabled());
    EXPECT_TRUE(t->TxtAd->isReadOnly());
    t->KAYDET->setEnabled(true);
    // Set directly, because a read-only box takes no typed keys.
    t->TxtAd->setText(QStringLiteral("Kimse"));
    tikla(t->KAYDET);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Plasiyer")).toInt(), 0);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Diger_Hs WHERE Ana_Hs = 791")).toInt(), 0);
}

// A rate clicked in the list; meanwhile another user changes it to 3 or deletes it. The first
// user's 4 is refused with the system's message and written nowhere; the list read again, the
// rate clicked anew is saved, and saved again straight after.
TEST_P(PlasiyerPencereTesti, ARateAnotherUserChangedOrDeletedIsNotSavedOver) {
    // Each round uses its own stock group. The first leaves a live rate on Genel, and a second new
    // rate for that pair would be refused.
    for (const bool silinir : {false, true}) {
        SCOPED_TRACE(silinir ? "deleted" : "changed");
        PLASIYERTANIM* p = ac<PLASIYERTANIM>(QStringLiteral("PLASIYERTANIM"));
        ASSERT_NE(p, nullptr);
        yaz(p->CmbHsp->lineEdit(), QStringLiteral("Meh"));
        tikla(p->YENI);
        yaz(p->CmbSt->lineEdit(), silinir ? QStringLiteral("Ham") : QStringLiteral("Gen"));
        yaz(p->TxtOrn, QStringLiteral("2"));
        tikla(p->KAYDET);
        const QString id = p->TxtId->text();
        ASSERT_FALSE(id.isEmpty());
        tikla(p->YENI);
        // The row is found by its id, since in the second round the list also holds the rate left
        // by the first.
        const int satir = sutun(p->GRID1, 0).indexOf(id);
        ASSERT_GE(satir, 0);
        hucreTikla(p->GRID1, satir, 1);
        ASSERT_EQ(p->TxtId->text(), id);
        // Runs after the click, so the window now holds a version older than the stored one.
        test::baskaKullanici([&](const QSqlDatabase& ikinci) {
            if (silinir) {
                ASSERT_TRUE(plasiyerSil(ikinci, id,
                                        tanimSurumleri(ikinci, QStringLiteral("Plasiyer"),
                                                       QStringLiteral("ID"))
                                            .value(id))
                                .tamam());
                return;
            }
            ucYap(ikinci, id);
        });
        // The stored rate and whether it is deleted: "rate|deleted".
        const auto oran = [&] {
            return QString::number(
                       deger(QStringLiteral("SELECT Oran FROM Plasiyer WHERE ID = ?"), {id})
                           .toDouble()) +
                   "|" +
                   deger(QStringLiteral("SELECT Sil FROM Plasiyer WHERE ID = ?"), {id}).toString();
        };
        // Emptied so that the next comparison sees only the messages of the save that follows.
        mesajlar.mesajlar.clear();
        // Typing adds to the text in the box, so the old rate is cleared first.
        p->TxtOrn->clear();
        yaz(p->TxtOrn, QStringLiteral("4"));
        tikla(p->KAYDET);
        EXPECT_EQ(mesajlar.mesajlar, QStringList{SurumMesaji::Tanim});
        // The other user's state must stand: the rate 3 and not deleted, or the untouched rate 2
        // and deleted.
        EXPECT_EQ(oran(), silinir ? QStringLiteral("2|1") : QStringLiteral("3|0"));
        EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Plasiyer WHERE Oran = 4")).toInt(), 0);
        if (!silinir) {
            // The refusal has made the window read its list again, so clicking the row loads the 3
            // and the new version.
            hucreTikla(p->GRID1, sutun(p->GRID1, 0).indexOf(id), 1);
            EXPECT_EQ(p->TxtOrn->text(), QStringLiteral("3"));
            p->TxtOrn->clear();
            yaz(p->TxtOrn, QStringLiteral("4"));
            tikla(p->KAYDET);
            // No click in between: the window must take over the version its own save produced, or
            // it would refuse its user's second save as a foreign change.
            p->TxtOrn->clear();
            yaz(p->TxtOrn, QStringLiteral("5"));
            tikla(p->KAYDET);
            // One refusal and two confirmations; mid(1) below leaves the refusal out.
            EXPECT_EQ(mesajlar.mesajlar.size(), 3) << mesajlar.mesajlar.join('|').toStdString();
            EXPECT_FALSE(mesajlar.mesajlar.mid(1).contains(SurumMesaji::Tanim));
            EXPECT_EQ(oran(), QStringLiteral("5|0"));
        }
        // Closed so that the next round starts with a freshly opened window.
        pencereyiKapat(p);
        bekleyenler();
    }
}

// A rate of 2 clicked in the list; meanwhile another user changes it to 3. The first user's
// delete is refused with the system's message and deletes nothing; clicked anew, it deletes.
TEST_P(PlasiyerPencereTesti, ARateAnotherUserChangedIsNotDeletedOver) {
    PLASIYERTANIM* p = ac<PLASIYERTANIM>(QStringLiteral("PLASIYERTANIM"));
    ASSERT_NE(p, nullptr);
    yaz(p->CmbHsp->lineEdit(), QStringLiteral("Meh"));
    tikla(p->YENI);
    yaz(p->CmbSt->lineEdit(), QStringLiteral("Gen"));
    yaz(p->TxtOrn, QStringLiteral("2"));
    tikla(p->KAYDET);
    const QString id = p->TxtId->text();
    ASSERT_FALSE(id.isEmpty());
    tikla(p->YENI);
    // Clicking the row loads its id together with the version that the delete will be checked
    // against.
    const auto satiriSec = [&] {
        const int satir = sutun(p->GRID1, 0).indexOf(id);
        ASSERT_GE(satir, 0);
        hucreTikla(p->GRID1, satir, 1);
        ASSERT_EQ(p->TxtId->text(), id);
    };
    satiriSec();
    test::baskaKullanici([&](const QSqlDatabase& ikinci) { ucYap(ikinci, id); });
    // "rate|deleted"
    const auto oran = [&] {
        // The cast drops the decimal part, so a stored 3.0 reads as "3" and the text does not
        // depend on how the database prints such numbers. It suits only the whole rates used here.
        return deger(QStringLiteral("SELECT CAST(Oran AS INTEGER) || '|' || Sil FROM Plasiyer "
                                    "WHERE ID = ?"),
                     {id})
            .toString();
    };
    mesajlar.mesajlar.clear();
    tikla(p->Sil_);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{SurumMesaji::Tanim});
    EXPECT_EQ(oran(), QStringLiteral("3|0"));

    // The same delete now passes, because the click took the version read after the refusal. The
    // rate remains 3 and only the deletion mark changes.
    satiriSec();
    tikla(p->Sil_);
    EXPECT_EQ(mesajlar.mesajlar.last(), TanimMesaji::SilmeTamamlandi);
    EXPECT_EQ(oran(), QStringLiteral("3|1"));
}

ONM_MOTORLAR(PlasiyerPencereTesti);

}  // namespace
}  // namespace onm
