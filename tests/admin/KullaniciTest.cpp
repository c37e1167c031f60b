/*
 * Exercises user administration and the list of module names from two sides: through the windows'
 * own widgets, and by calling the save, delete and disconnect functions directly. The effect is
 * then read back from the system database with SQL, so a test sees what was stored and not just
 * what a window claims. Messages and questions are collected in mesajlar and sorular instead of
 * waiting for a person, and oturum() decides who is acting. A change to an existing user has a
 * fixed order: take the code, read its version with kullaniciSurumu, then save or delete with that
 * version, which is refused once someone else has written in between.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include <QApplication>
#include <QScrollBar>
#include "admin/FORMEKLE.h"
#include "admin/KULLANICILAR.h"
#include "admin/PencereParcalari.h"
#include "admin/YonetimOrtami.h"
#include "admin/YonetimYetkisi.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "core/Sifre.h"
#include "ortak/BaglantiKopmasi.h"
#include "ortak/BaskaKullanici.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/widgets/StyleButon.h"

#include <exception>
#include <functional>
#include <thread>

namespace onm {
namespace {

// Common ground for the tests. The database starts with one user, 001 ADMIN, which is why the
// first saved user gets 002 in test after test. mesajlar.mesajlar keeps growing until a test
// clears it, so a comparison with a whole list also proves that no further message appeared.
class KullaniciTesti : public test::YonetimTesti {
  protected:
    void SetUp() override {
        YonetimTesti::SetUp();
        // A skip raised in the base SetUp ends just that function, so control still comes back
        // here. Without this return the test would try to enter a company in an environment that
        // was not prepared.
        if (IsSkipped()) {
            return;
        }
        sirketeGir(QStringLiteral("K1"));
    }

    // Gives the one user window: ac() hands out the same object while it is open, so a test may
    // call this again without losing the form's state. Null means that the window refused to open,
    // as it does without a login period, and counts as a failure here.
    KULLANICILAR* pencere() {
        KULLANICILAR* p = KULLANICILAR::ac();
        EXPECT_NE(p, nullptr);
        return p;
    }
    // Finds a row by the exact text of its first column, which is the user code in GRID1 and the
    // module name in GRID2. The result is -1 if nothing matches, so callers check it before using
    // it as a row number.
    int satir(QTableWidget* g, const QString& metin) const {
        for (int i = 0; i < g->rowCount(); ++i) {
            if (hucre(g, i, 0) == metin) {
                return i;
            }
        }
        return -1;
    }
    QStringList kodlar(QTableWidget* g) const {
        QStringList k;
        for (int i = 0; i < g->rowCount(); ++i) {
            k << hucre(g, i, 0);
        }
        return k;
    }
    // Item views take mouse events on their viewport, and visualRect is in viewport coordinates. A
    // cell that is scrolled out of sight has its rectangle outside the visible area, so the scroll
    // must come first or the click would miss the cell.
    void hucreyeTikla(QTableWidget* g, int r, int c) {
        g->scrollTo(g->model()->index(r, c));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                          g->visualRect(g->model()->index(r, c)).center());
    }
    // Reads one value as a number. A NULL converts to 0, so tests that care about the presence of
    // a row count rows instead of reading a column.
    int sayi(const QString& sql, std::initializer_list<QVariant> degerler = {}) const {
        return sistemDegeri(sql, degerler).toInt();
    }
    int modulSayisi() const { return sayi(QStringLiteral("SELECT COUNT(*) FROM FORMLAR")); }
    // A new user as the administrator gives him: with a password.
    KullaniciKaydi yeniKayit(const QString& ad) const {
        // yukluKod and surum stay empty, which makes kullaniciKaydet treat the record as a new
        // user and draw a code. A test that wants to change an existing user fills in both.
        KullaniciKaydi k;
        k.bilgi.ad = ad;
        k.sifre = k.sifreOnay = QStringLiteral("gizli");
        return k;
    }
};

// One click on KAYDET has to write the user, his rights and his company links together, so the
// checks go through USERS, SECRET and SRKTUSERS in turn.
TEST_P(KullaniciTesti, YeniKullaniciTekBirimKaydedilir) {
    KULLANICILAR* p = pencere();
    QTest::mouseClick(p->YENI, Qt::LeftButton);
    // The trailing blank must be gone in the database, where the name is compared with plain
    // "ayse".
    p->Text2->setText(QStringLiteral("ayse "));
    p->Text7->setText(QStringLiteral("Ayşe Yılmaz"));
    p->Text3->setText(QStringLiteral("gizli1"));
    p->Text4->setText(QStringLiteral("gizli1"));
    // Trimmed first and then cut to 15 characters: "Muhasebe" is 8, the blank 9, "ve" 11, the
    // blank 12 and "Fin" 15. Cutting before trimming would keep the two leading blanks and lose
    // two letters.
    p->Combo1->setEditText(QStringLiteral("  Muhasebe ve Finans Bölümü  "));
    const int fatura = satir(p->GRID2, QStringLiteral("FATURA"));
    ASSERT_GE(fatura, 0);
    // A new user starts with both rights on each module, so a click takes one away. Column 1 is
    // the read right and column 2 the write right, and the click must leave the other column
    // alone.
    hucreyeTikla(p->GRID2, fatura, 2);
    EXPECT_FALSE(p->hakVar(fatura, 2));
    EXPECT_TRUE(p->hakVar(fatura, 1));
    p->SIRKETCOMBO->setEditText(QStringLiteral("K1"));
    QTest::mouseClick(p->StyleButon4, Qt::LeftButton);
    // The first click adds K1 to the user's companies, the second finds it there and is refused.
    // The single message expected below shows that the first one went through silently.
    QTest::mouseClick(p->StyleButon4, Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{QStringLiteral("Belirtilen Şirket Zaten Tanımlı")});
    mesajlar.mesajlar.clear();
    QTest::mouseClick(p->KAYDET, Qt::LeftButton);

    EXPECT_EQ(mesajlar.mesajlar, QStringList{KullaniciKaydedildi});
    // After the save the window holds the stored user: the drawn code stands in both boxes and the
    // password box is emptied, so that the next save does not set a password again.
    EXPECT_EQ(p->Text1->text(), QStringLiteral("002"));
    EXPECT_EQ(p->Text6->text(), QStringLiteral("002"));
    EXPECT_TRUE(p->Text3->text().isEmpty());
    EXPECT_EQ(
        sistemDegeri(QStringLiteral("SELECT USERAD FROM USERS WHERE USERCODE = '002'")).toString(),
        QStringLiteral("ayse"));
    EXPECT_EQ(sistemDegeri(QStringLiteral("SELECT Departman FROM USERS WHERE USERCODE = '002'"))
                  .toString(),
              QStringLiteral("Muhasebe ve Fin"));
    // The stored text is kept for the comparison after the second save. It must differ from the
    // typed password and still be accepted for it by sifreDogrula.
    const QString ozet =
        sistemDegeri(QStringLiteral("SELECT Password FROM USERS WHERE USERCODE = '002'"))
            .toString();
    EXPECT_NE(ozet, QStringLiteral("gizli1"));
    EXPECT_TRUE(sifreDogrula(ozet, QStringLiteral("gizli1")));
    // The window writes a row for each module in the list, also where a right was taken away, so
    // the count equals the number of modules and FATURA has a row with 0 for writing.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM SECRET WHERE USERCODE = '002'")),
              modulSayisi());
    EXPECT_EQ(sayi(QStringLiteral("SELECT YAZMA FROM SECRET WHERE USERCODE = '002' AND "
                                  "FORMADI = 'FATURA'")),
              0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT OKUMA FROM SECRET WHERE USERCODE = '002' AND "
                                  "FORMADI = 'FATURA'")),
              1);
    EXPECT_EQ(
        sistemDegeri(QStringLiteral("SELECT SIRKETCODE FROM SRKTUSERS WHERE USERCODE = '002'"))
            .toString(),
        QStringLiteral("K1"));
    EXPECT_GE(satir(p->GRID1, QStringLiteral("002")), 0);

    // A second save rewrites the same user; empty password boxes keep the password.
    p->Text7->setText(QStringLiteral("Ayşe Kaya"));
    QTest::mouseClick(p->KAYDET, Qt::LeftButton);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM USERS WHERE USERCODE = '002'")), 1);
    // The same count after the second save shows that the rights rows were not added a second
    // time. The password text must be identical too, not merely valid for the same password.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM SECRET WHERE USERCODE = '002'")),
              modulSayisi());
    EXPECT_EQ(sistemDegeri(QStringLiteral("SELECT Password FROM USERS WHERE USERCODE = '002'"))
                  .toString(),
              ozet);
    EXPECT_EQ(sistemDegeri(QStringLiteral("SELECT ADISOYADI FROM USERS WHERE USERCODE = '002'"))
                  .toString(),
              QStringLiteral("Ayşe Kaya"));
}

TEST_P(KullaniciTesti, YuklemeSifreyiGostermez) {
    KullaniciKaydi k = yeniKayit(QStringLiteral("veli"));
    k.bilgi.email = QStringLiteral("veli@ornek.com");
    k.sifre = k.sifreOnay = QStringLiteral("parola");
    // The order in braces is module, read, write. A record saved directly stores just the modules
    // it names, so FATURA has no row here, unlike after a save from the window.
    k.yetkiler = {{QStringLiteral("KASA"), true, false}};
    k.sirketler = {QStringLiteral("K1"), QStringLiteral("K2")};
    ASSERT_EQ(kullaniciKaydet(k), QStringLiteral("002"));

    KULLANICILAR* p = pencere();
    const int r = satir(p->GRID1, QStringLiteral("002"));
    ASSERT_GE(r, 0);
    p->GRID1->setFocus();
    p->GRID1->setCurrentCell(r, 0);
    // Return on a list row loads that user, so the row has to be the current one and the grid has
    // to have the focus before the key is sent.
    QTest::keyClick(p->GRID1, Qt::Key_Return);
    EXPECT_EQ(p->Text2->text(), QStringLiteral("veli"));
    EXPECT_TRUE(p->Text3->text().isEmpty());
    EXPECT_TRUE(p->Text4->text().isEmpty());
    EXPECT_EQ(p->Text8->text(), QStringLiteral("veli@ornek.com"));
    EXPECT_TRUE(p->DC->isEnabled());
    const int kasa = satir(p->GRID2, QStringLiteral("KASA"));
    EXPECT_TRUE(p->hakVar(kasa, 1));
    EXPECT_FALSE(p->hakVar(kasa, 2));
    const int fatura = satir(p->GRID2, QStringLiteral("FATURA"));
    EXPECT_FALSE(p->hakVar(fatura, 1)) << "no row: nothing granted";
    ASSERT_EQ(p->SIRKETLER->count(), 2);
    EXPECT_EQ(p->SIRKETLER->item(1)->text(), QStringLiteral("K2"));
}

// Each field is first brought into a state that differs from an empty form, because a reset of
// something already empty would prove nothing. Loading 001 fills the name and ticks Check3, and
// the click on the grid flips one right of the first module.
TEST_P(KullaniciTesti, YeniHerSeyiTemizler) {
    KULLANICILAR* p = pencere();
    p->Text1->setText(QStringLiteral("001"));
    p->kullaniciYukle();
    p->Text8->setText(QStringLiteral("a@b.c"));
    p->Combo1->setEditText(QStringLiteral("Yönetim"));
    p->SIRKETLER->addItem(QStringLiteral("K1"));
    p->Check1->setChecked(false);
    ASSERT_TRUE(p->Check3->isChecked());
    hucreyeTikla(p->GRID2, 0, 1);
    QTest::mouseClick(p->YENI, Qt::LeftButton);
    // Text5 is left out of the list since it holds the search text of the user list and is not
    // part of the user's form.
    for (QLineEdit* k : {p->Text1, p->Text2, p->Text3, p->Text4, p->Text6, p->Text7, p->Text8}) {
        EXPECT_TRUE(k->text().isEmpty()) << k->objectName().toStdString();
    }
    EXPECT_TRUE(p->Combo1->currentText().isEmpty());
    EXPECT_FALSE(p->Check3->isChecked());
    EXPECT_TRUE(p->Check1->isChecked());
    EXPECT_EQ(p->SIRKETLER->count(), 0);
    EXPECT_FALSE(p->DC->isEnabled());
    // Empty for this form means all rights granted: a new user starts with both, and rights are
    // taken away from there.
    for (int i = 0; i < p->GRID2->rowCount(); ++i) {
        EXPECT_TRUE(p->hakVar(i, 1) && p->hakVar(i, 2));
    }
}

// Each refused record must give exactly one message and leave the tables as they were. The cases
// with a bad name also have no password, yet the name's message is expected, so the name is
// examined before a missing password.
TEST_P(KullaniciTesti, KayitReddedilirseHicbirSeyYazilmaz) {
    struct Ornek {
        const char* ad;
        const char* sifre;
        const char* onay;
        QString mesaj;
    };
    kullaniciEkle(QStringLiteral("002"), QStringLiteral("ayşe"), {});
    // " ADMIN " meets the existing ADMIN after trimming. "AYŞE" meets the stored "ayşe", which
    // needs a case comparison that knows letters beyond ASCII; a plain ASCII comparison would take
    // the two for different names.
    const Ornek ornekler[] = {
        {"veli", "a", "b", SifrelerUyusmuyor},     {"veli", "", "", YeniKullaniciSifresi},
        {"veli", "   ", "   ", SifreYalnizBosluk}, {"  ", "", "", KullaniciAdiBos},
        {" ADMIN ", "", "", KullaniciAdiVar},      {"AYŞE", "", "", KullaniciAdiVar},
    };
    for (const Ornek& o : ornekler) {
        KullaniciKaydi k = yeniKayit(QString::fromUtf8(o.ad));
        k.sifre = QString::fromUtf8(o.sifre);
        k.sifreOnay = QString::fromUtf8(o.onay);
        mesajlar.mesajlar.clear();
        EXPECT_FALSE(kullaniciKaydet(k)) << o.ad;
        EXPECT_EQ(mesajlar.mesajlar, QStringList{o.mesaj}) << o.ad;
    }
    // The two users are 001 and the 002 added above. That one was given no rights, so a SECRET row
    // for anyone but 001 could have come only from a refused save.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM USERS")), 2);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM SECRET WHERE USERCODE <> '001'")), 0);

    KULLANICILAR* p = pencere();
    QTest::mouseClick(p->YENI, Qt::LeftButton);
    p->Text2->setText(QStringLiteral("veli"));
    // Text4 stays empty, so the two password boxes differ and the save is refused.
    p->Text3->setText(QStringLiteral("x"));
    QTest::mouseClick(p->KAYDET, Qt::LeftButton);
    EXPECT_TRUE(p->Text1->text().isEmpty()) << "no code is drawn for a refused save";
}

// The next code is the highest number in use plus one, padded to three digits: 009 gives 010 and
// 099 gives 100.
TEST_P(KullaniciTesti, KodlarUcHaneliSirayla) {
    struct Ornek {
        const char* son;
        const char* yeni;
    };
    for (const Ornek& o : {Ornek{"009", "010"}, Ornek{"099", "100"}, Ornek{"041", "042"}}) {
        // The rounds do not go upwards. Without this clearing, the 099 of the second round would
        // still be the highest code in the third, and 100 would come out instead of 042.
        calistir(sistem(), QStringLiteral("DELETE FROM USERS WHERE USERCODE <> '001'"));
        kullaniciEkle(QString::fromLatin1(o.son), QStringLiteral("son"), {});
        EXPECT_EQ(kullaniciKaydet(yeniKayit(QStringLiteral("yeni"))), QString::fromLatin1(o.yeni));
        // The name has to be free again for the next round and for the last save below, which
        // would otherwise be refused for its name and not for the missing code.
        calistir(sistem(), QStringLiteral("DELETE FROM USERS WHERE USERAD = 'yeni'"));
    }
    // Now 041 is inactive, 002 to 040 are unused and 999 is taken. The refusal shows that neither
    // a gap nor the code of an inactive user is handed out again.
    calistir(sistem(), QStringLiteral("UPDATE USERS SET AKTIVE = 0 WHERE USERCODE = '041'"));
    kullaniciEkle(QStringLiteral("999"), QStringLiteral("dokuz"), {});
    mesajlar.mesajlar.clear();
    EXPECT_FALSE(kullaniciKaydet(yeniKayit(QStringLiteral("yeni"))));
    EXPECT_EQ(mesajlar.mesajlar, QStringList{KullaniciKoduKalmadi});
}

TEST_P(KullaniciTesti, YarimKalanKayitGeriAlinir) {
    KullaniciKaydi k = yeniKayit(QStringLiteral("veli"));
    k.yetkiler = {{QStringLiteral("KASA"), true, true}};
    ASSERT_EQ(kullaniciKaydet(k), QStringLiteral("002"));
    k.yukluKod = QStringLiteral("002");
    // The version has to be current, otherwise the save would be turned away before its first
    // write and there would be nothing to roll back.
    k.surum = kullaniciSurumu(k.yukluKod);
    k.bilgi.ad = QStringLiteral("veli2");
    // The last step fails: a company link without a company code.
    k.sirketler = {QString()};
    // One right is changed and one is added, so a partial rollback would show: a surviving change
    // gives a read right of 0, a surviving addition gives two rows. Expected are the one KASA row
    // and its read right of 1.
    k.yetkiler = {{QStringLiteral("KASA"), false, false}, {QStringLiteral("FATURA"), true, true}};
    mesajlar.mesajlar.clear();
    EXPECT_FALSE(kullaniciKaydet(k));
    EXPECT_EQ(mesajlar.mesajlar.size(), 1);
    EXPECT_EQ(
        sistemDegeri(QStringLiteral("SELECT USERAD FROM USERS WHERE USERCODE = '002'")).toString(),
        QStringLiteral("veli"));
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM SECRET WHERE USERCODE = '002'")), 1);
    EXPECT_EQ(sayi(QStringLiteral("SELECT OKUMA FROM SECRET WHERE USERCODE = '002'")), 1);
}

TEST_P(KullaniciTesti, YonetimYalnizcaYoneticinin) {
    kullaniciEkle(QStringLiteral("002"), QStringLiteral("mudur"), {KullanicilarAnahtari});
    kullaniciEkle(QStringLiteral("003"), QStringLiteral("memur"), {});
    // From here on the acting user is 002, who holds the right to the user window but is no
    // administrator. Changing AktifKullanici is enough, since the rights are looked up for whoever
    // stands there at the time of the call.
    oturum().AktifKullanici = QStringLiteral("002");

    KullaniciKaydi yonetici = yeniKayit(QStringLiteral("yeni"));
    yonetici.bilgi.yonetici = true;
    KullaniciKaydi adminiDegistir = yeniKayit(QStringLiteral("ADMIN"));
    adminiDegistir.yukluKod = QStringLiteral("001");
    // With the current version in hand, the refusal can come only from the missing administrator
    // right and not from an outdated record.
    adminiDegistir.surum = kullaniciSurumu(adminiDegistir.yukluKod);
    adminiDegistir.sifre = adminiDegistir.sifreOnay = QStringLiteral("ele-gecir");
    for (const KullaniciKaydi& k : {yonetici, adminiDegistir}) {
        mesajlar.mesajlar.clear();
        EXPECT_FALSE(kullaniciKaydet(k));
        EXPECT_EQ(mesajlar.mesajlar, QStringList{YoneticiGerekliMesaji});
    }
    mesajlar.mesajlar.clear();
    EXPECT_FALSE(kullaniciSil(QStringLiteral("001"), kullaniciSurumu(QStringLiteral("001"))));
    EXPECT_FALSE(kullaniciyiCikar(QStringLiteral("003")));
    EXPECT_EQ(mesajlar.mesajlar, QStringList({YoneticiGerekliMesaji, YoneticiGerekliMesaji}));
    // ADMIN has no password in this database. A value here would mean that the refused record was
    // written after all.
    EXPECT_TRUE(
        sistemDegeri(QStringLiteral("SELECT Password FROM USERS WHERE USERCODE = '001'")).isNull());
    // A LOCK of 1 lets the user in and a disconnect sets it to 0, so 1 shows that 003 was not
    // barred.
    EXPECT_EQ(sayi(QStringLiteral("SELECT LOCK FROM USERS WHERE USERCODE = '003'")), 1);

    // A user manager saves ordinary users; one without the right saves nothing.
    EXPECT_EQ(kullaniciKaydet(yeniKayit(QStringLiteral("yeni"))), QStringLiteral("004"));
    oturum().AktifKullanici = QStringLiteral("003");
    mesajlar.mesajlar.clear();
    EXPECT_FALSE(kullaniciKaydet(yeniKayit(QStringLiteral("baska"))));
    EXPECT_FALSE(kullaniciSil(QStringLiteral("004"), kullaniciSurumu(QStringLiteral("004"))));
    EXPECT_EQ(mesajlar.mesajlar, QStringList({YetkiYokMesaji, YetkiYokMesaji}));

    // The administrator disconnects.
    oturum().AktifKullanici = QStringLiteral("001");
    calistir(sistem(), QStringLiteral("UPDATE USERS SET CONNECTED = 1 WHERE USERCODE = '003'"));
    EXPECT_TRUE(kullaniciyiCikar(QStringLiteral("003")));
    // Both columns hold 0 or 1, so the sum is 0 only if both are 0. It was 1 + 1 = 2 before: the
    // disconnect ends the session and bars the next login.
    EXPECT_EQ(sayi(QStringLiteral("SELECT CONNECTED + LOCK FROM USERS WHERE USERCODE = '003'")), 0);
}

// A user manager without administrator rights: never his own row, at most the rights he
// holds himself, and only links to his own companies; what he cannot touch stays as it was.
TEST_P(KullaniciTesti, YoneticiOlmayanYalnizKendiHaklariniVerir) {
    kullaniciEkle(QStringLiteral("002"), QStringLiteral("mudur"),
                  {KullanicilarAnahtari, QStringLiteral("KASA")});
    kullaniciEkle(QStringLiteral("003"), QStringLiteral("memur"), {});
    // Gives 002 the company K1 and 003 the company K9, which is foreign to 002. K7 belongs to
    // neither of them.
    for (const auto& [kullanici, sirket] : {std::pair{"002", "K1"}, std::pair{"003", "K9"}}) {
        calistir(sistem(),
                 QStringLiteral("INSERT INTO SRKTUSERS (USERCODE, SIRKETCODE) VALUES (?, ?)"),
                 {QLatin1String(kullanici), QLatin1String(sirket)});
    }
    oturum().AktifKullanici = QStringLiteral("002");
    // Builds user 003 as he is stored, with a fresh version, so that each case below departs from
    // it in one point. The link to K9 has to be listed, because a missing link means removal, and
    // the empty passwords keep the stored one.
    auto memur = [this] {
        KullaniciKaydi k = yeniKayit(QStringLiteral("memur"));
        k.yukluKod = QStringLiteral("003");
        k.surum = kullaniciSurumu(k.yukluKod);
        k.sifre.clear();
        k.sifreOnay.clear();
        k.sirketler = {QStringLiteral("K9")};
        return k;
    };
    KullaniciKaydi kendisi = yeniKayit(QStringLiteral("mudur"));
    kendisi.yukluKod = QStringLiteral("002");
    kendisi.surum = kullaniciSurumu(kendisi.yukluKod);
    kendisi.yetkiler = {{QStringLiteral("FATURA"), true, true}};
    KullaniciKaydi yazmaVerir = memur();
    yazmaVerir.yetkiler = {{QStringLiteral("FATURA"), true, false}};
    KullaniciKaydi baskaSirket = memur();
    baskaSirket.sirketler << QStringLiteral("K7");
    KullaniciKaydi baglantiKaldirir = memur();
    baglantiKaldirir.sirketler.clear();
    KullaniciKaydi yeniHepsi = yeniKayit(QStringLiteral("yeni"));
    // One right is enough to refuse the whole record: 002 holds KASA and could pass it on, but not
    // CARIKART, so nothing is saved, not even the new user.
    yeniHepsi.yetkiler = {{QStringLiteral("KASA"), true, true},
                          {QStringLiteral("CARIKART"), true, true}};
    for (const KullaniciKaydi& k :
         {kendisi, yazmaVerir, baskaSirket, baglantiKaldirir, yeniHepsi}) {
        mesajlar.mesajlar.clear();
        EXPECT_FALSE(kullaniciKaydet(k)) << k.bilgi.ad.toStdString();
        EXPECT_EQ(mesajlar.mesajlar, QStringList{YoneticiGerekliMesaji});
    }
    mesajlar.mesajlar.clear();
    // A user manager cannot delete himself either; the AKTIVE value read below must still be 1.
    EXPECT_FALSE(kullaniciSil(QStringLiteral("002"), kullaniciSurumu(QStringLiteral("002"))));
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM SECRET WHERE FORMADI = 'FATURA' AND "
                                  "USERCODE <> '001'")),
              0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM SRKTUSERS WHERE SIRKETCODE = 'K7'")), 0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT AKTIVE FROM USERS WHERE USERCODE = '002'")), 1);

    // What he holds he may give, to his own companies; a link he cannot touch stays.
    KullaniciKaydi verir = memur();
    verir.yetkiler = {{QStringLiteral("KASA"), true, true}};
    verir.sirketler << QStringLiteral("K1");
    mesajlar.mesajlar.clear();
    EXPECT_EQ(kullaniciKaydet(verir), QStringLiteral("003"))
        << mesajlar.mesajlar.join('|').toStdString();
    EXPECT_EQ(sayi(QStringLiteral("SELECT YAZMA FROM SECRET WHERE USERCODE = '003' AND "
                                  "FORMADI = 'KASA'")),
              1);
    // The two links are K9, which was there before and which 002 may not touch, and K1, which he
    // added from his own companies.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM SRKTUSERS WHERE USERCODE = '003'")), 2);
}

TEST_P(KullaniciTesti, HakIzgarasi) {
    KULLANICILAR* p = pencere();
    ASSERT_EQ(p->GRID2->rowCount(), modulSayisi());
    // The columns get their final widths when the window is laid out. The scroll bar's maximum
    // says something only after the window was shown and its events were handled.
    p->GRID2->window()->show();
    QApplication::processEvents();
    EXPECT_EQ(p->GRID2->horizontalScrollBar()->maximum(), 0) << "the Y column is not cut off";
    // Sets a known start so that the real click ends in a known state: Check2 goes from on to off
    // and clears the read column, Check4 from off to on and fills the write column.
    p->Check2->setChecked(true);
    QTest::mouseClick(p->Check2, Qt::LeftButton);
    p->Check4->setChecked(false);
    QTest::mouseClick(p->Check4, Qt::LeftButton);
    for (int i = 0; i < p->GRID2->rowCount(); ++i) {
        EXPECT_FALSE(p->hakVar(i, 1));
        EXPECT_TRUE(p->hakVar(i, 2));
    }
    // Turns reading on for the second module alone. That is the single read right in the sum after
    // the save, while the write sum equals the number of modules.
    hucreyeTikla(p->GRID2, 1, 1);
    hucreyeTikla(p->GRID2, 1, 0);
    EXPECT_TRUE(p->hakVar(1, 1)) << "a click on the key column toggles nothing";
    EXPECT_TRUE(p->hakVar(1, 2));
    p->Text2->setText(QStringLiteral("veli"));
    p->Text3->setText(QStringLiteral("gizli"));
    p->Text4->setText(QStringLiteral("gizli"));
    QTest::mouseClick(p->KAYDET, Qt::LeftButton);
    EXPECT_EQ(sayi(QStringLiteral("SELECT SUM(OKUMA) FROM SECRET WHERE USERCODE = '002'")), 1);
    EXPECT_EQ(sayi(QStringLiteral("SELECT SUM(YAZMA) FROM SECRET WHERE USERCODE = '002'")),
              modulSayisi());
}

TEST_P(KullaniciTesti, ListedeArama) {
    for (const auto& [k, ad, adSoyad] :
         {std::tuple{"002", "ayse", "Ayşe Yılmaz"}, std::tuple{"003", "mehmet", "Mehmet Ay"},
          std::tuple{"004", "zeki", "Zeki Can"}}) {
        calistir(sistem(),
                 QStringLiteral("INSERT INTO USERS (USERCODE, USERAD, ADISOYADI, ADM, AKTIVE, "
                                "LOCK) VALUES (?, ?, ?, 0, 1, 1)"),
                 {QString::fromLatin1(k), QString::fromUtf8(ad), QString::fromUtf8(adSoyad)});
    }
    // The list shows active users only. "Zeki Can" contains an A and would otherwise turn up when
    // the search has been shortened to that letter.
    calistir(sistem(), QStringLiteral("UPDATE USERS SET AKTIVE = 0 WHERE USERCODE = '004'"));
    KULLANICILAR* p = pencere();
    EXPECT_EQ(kodlar(p->GRID1), QStringList({"001", "002", "003"}));
    p->GRID1->setFocus();
    // Keys typed on the list go into the search box. "AY" is found without regard to case in "Ayşe
    // Yılmaz" and at the end of "Mehmet Ay", so the text may stand anywhere in a name.
    QTest::keyClicks(p->GRID1, QStringLiteral("AY"));
    EXPECT_EQ(p->Text5->text(), QStringLiteral("AY"));
    EXPECT_EQ(kodlar(p->GRID1), QStringList({"002", "003"}));
    // QTest::keyClicks narrows characters to Latin-1, which has no ş, so the event is built by
    // hand with the letter as its text. The user is now found through his full name, since his
    // login name is spelled with a plain s.
    QKeyEvent turkceHarf(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("ş"));
    QCoreApplication::sendEvent(p->GRID1, &turkceHarf);
    EXPECT_EQ(kodlar(p->GRID1), QStringList({"002"}));
    QTest::keyClick(p->GRID1, Qt::Key_Backspace);
    QTest::keyClick(p->GRID1, Qt::Key_Backspace);
    EXPECT_EQ(p->Text5->text(), QStringLiteral("A"));
    EXPECT_EQ(kodlar(p->GRID1), QStringList({"001", "002", "003"}));
    QTest::keyClicks(p->GRID1, QStringLiteral("%"));
    EXPECT_TRUE(kodlar(p->GRID1).isEmpty()) << "a percent sign is searched as itself";
    QTest::keyClick(p->GRID1, Qt::Key_Backspace);
    QTest::keyClick(p->GRID1, Qt::Key_Backspace);
    // The two Backspaces before this remove "%" and "A", so the search starts from nothing. The
    // match on "003" shows that the code is searched along with the names.
    QTest::keyClicks(p->GRID1, QStringLiteral("003"));
    EXPECT_EQ(kodlar(p->GRID1), QStringList({"003"}));
}

TEST_P(KullaniciTesti, SilmeVeCikarma) {
    kullaniciEkle(QStringLiteral("002"), QStringLiteral("veli"), {QStringLiteral("KASA")});
    calistir(sistem(), QStringLiteral("INSERT INTO SRKTUSERS (USERCODE, SIRKETCODE) VALUES "
                                      "('002', 'K1')"));
    calistir(sistem(), QStringLiteral("UPDATE USERS SET CONNECTED = 1, Departman = 'Satış' "
                                      "WHERE USERCODE = '002'"));
    KULLANICILAR* p = pencere();
    QTest::mouseClick(p->StyleButon3, Qt::LeftButton);
    // The list of connected users is filled when StyleButon3 is clicked, and an entry joins code,
    // login name and department.
    ASSERT_EQ(p->connectedlist->count(), 1);
    EXPECT_EQ(p->connectedlist->item(0)->text(), QStringLiteral("002 veli Satış"));

    p->Text1->setText(QStringLiteral("002"));
    QTest::keyClick(p->Text1, Qt::Key_Return);
    ASSERT_TRUE(p->DC->isEnabled());
    QTest::mouseClick(p->DC, Qt::LeftButton);
    EXPECT_EQ(sorular.last(),
              QStringLiteral("Seçilen Kullanıcı Sistemden Çıkarılacaktır Eminmisiniz?"));
    EXPECT_EQ(sayi(QStringLiteral("SELECT CONNECTED + LOCK FROM USERS WHERE USERCODE = '002'")), 0);

    // From here questions are answered with no. The disconnect above went through because the
    // answer was yes until now, and the delete must stop at the same point.
    soruCevabi = false;
    QTest::mouseClick(p->Sil_, Qt::LeftButton);
    EXPECT_EQ(sorular.last(), QStringLiteral("Dikkat Kayıt Silinexektir"));
    EXPECT_EQ(sayi(QStringLiteral("SELECT AKTIVE FROM USERS WHERE USERCODE = '002'")), 1);
    soruCevabi = true;
    QTest::mouseClick(p->Sil_, Qt::LeftButton);
    // Deleting just clears AKTIVE. The rights and company rows stay, as the next two counts show,
    // while the user disappears from the list and the window moves on to 001.
    EXPECT_EQ(sayi(QStringLiteral("SELECT AKTIVE FROM USERS WHERE USERCODE = '002'")), 0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM SECRET WHERE USERCODE = '002'")), 1);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM SRKTUSERS WHERE USERCODE = '002'")), 1);
    EXPECT_EQ(kodlar(p->GRID1), QStringList{"001"});
    EXPECT_EQ(p->Text1->text(), QStringLiteral("001"));
    EXPECT_EQ(p->Text2->text(), QStringLiteral("ADMIN"));
}

// Another administrator's work on the system database, on a connection of his own, as a
// second running program holds it; finished before this returns.
void baskaYonetici(const std::function<void()>& is) {
    test::baskaProgramda(is);
}

// A user loaded in the window; meanwhile another administrator takes his write right on KASA
// away, or deletes him. The window's save (a right ticked) or delete is refused in words and
// writes nothing: the right stays taken, a deleted user stays deleted with his password.
TEST_P(KullaniciTesti, BaskaYoneticininDegisikligiUzerineYazilmaz) {
    // Numbers the names of the four rounds, veli1 to veli4. Deleted users keep their rows, and a
    // separate name keeps the rounds from colliding.
    int sira = 0;
    for (const bool baskasiSiler : {false, true}) {
        for (const bool pencereSiler : {false, true}) {
            SCOPED_TRACE(std::string(baskasiSiler ? "deleted" : "changed") +
                         (pencereSiler ? ", window deletes" : ", window saves"));
            KullaniciKaydi yeni = yeniKayit(QStringLiteral("veli%1").arg(++sira));
            yeni.yetkiler = {{QStringLiteral("KASA"), true, true}};
            const std::optional<QString> kod = kullaniciKaydet(yeni);
            ASSERT_TRUE(kod);
            KULLANICILAR* p = pencere();
            p->Text1->setText(*kod);
            QTest::keyClick(p->Text1, Qt::Key_Return);
            ASSERT_EQ(p->Text6->text(), *kod);
            // The other side reads the version for itself, so its change is accepted, while the
            // window still holds the one from its load. An ASSERT in here leaves the lambda and
            // not the test.
            baskaYonetici([&] {
                const QString surum = kullaniciSurumu(*kod);
                if (baskasiSiler) {
                    ASSERT_TRUE(kullaniciSil(*kod, surum));
                    return;
                }
                KullaniciKaydi k = yeni;
                k.yukluKod = *kod;
                k.surum = surum;
                k.sifre.clear();
                k.sifreOnay.clear();
                k.yetkiler = {{QStringLiteral("KASA"), true, false}};
                ASSERT_EQ(kullaniciKaydet(k), *kod);
            });
            // Taken after the other administrator's change and before the window acts. If the
            // version is still the same afterwards, the refused click has not touched the user.
            const QString sonra = kullaniciSurumu(*kod);
            mesajlar.mesajlar.clear();
            if (pencereSiler) {
                QTest::mouseClick(p->Sil_, Qt::LeftButton);
            } else {
                p->Text7->setText(QStringLiteral("Veli Can"));
                QTest::mouseClick(p->KAYDET, Qt::LeftButton);
            }
            EXPECT_EQ(mesajlar.mesajlar, QStringList{SurumMesaji::Kayit});
            EXPECT_EQ(kullaniciSurumu(*kod), sonra) << "nothing written";
            EXPECT_EQ(sayi(QStringLiteral("SELECT AKTIVE FROM USERS WHERE USERCODE = ?"), {*kod}),
                      baskasiSiler ? 0 : 1);
        }
    }
}

// The window's own writes follow each other: a second save, a save after the disconnect, a
// save after a reload, and the delete after its own save.
TEST_P(KullaniciTesti, PencereninKendiKayitlariReddedilmez) {
    KullaniciKaydi yeni = yeniKayit(QStringLiteral("veli"));
    yeni.yetkiler = {{QStringLiteral("KASA"), true, true}};
    const std::optional<QString> kod = kullaniciKaydet(yeni);
    ASSERT_TRUE(kod);
    KULLANICILAR* p = pencere();
    p->Text1->setText(*kod);
    QTest::keyClick(p->Text1, Qt::Key_Return);
    mesajlar.mesajlar.clear();
    // Saves under a new full name and checks both the message and the row. It looks at the last
    // message because the list is deliberately not cleared between saves: the final check searches
    // it for a version message from any of the steps.
    const auto adiKaydet = [&](const QString& ad) {
        p->Text7->setText(ad);
        QTest::mouseClick(p->KAYDET, Qt::LeftButton);
        EXPECT_EQ(mesajlar.mesajlar.last(), KullaniciKaydedildi);
        EXPECT_EQ(
            sistemDegeri(QStringLiteral("SELECT ADISOYADI FROM USERS WHERE USERCODE = ?"), {*kod})
                .toString(),
            ad);
    };
    adiKaydet(QStringLiteral("bir"));
    adiKaydet(QStringLiteral("iki"));
    // The disconnect writes to the user's row as well, so the window has to take over the version
    // that results from it. With the old one the next save would be refused as somebody else's
    // change.
    QTest::mouseClick(p->DC, Qt::LeftButton);
    adiKaydet(QStringLiteral("üç"));
    // The form was loaded while LOCK was still 1. The save must not write that old value back, or
    // it would quietly let the disconnected user in again.
    EXPECT_EQ(sayi(QStringLiteral("SELECT LOCK FROM USERS WHERE USERCODE = ?"), {*kod}), 0)
        << "the disconnect's bar stays";
    QTest::keyClick(p->Text1, Qt::Key_Return);
    adiKaydet(QStringLiteral("dört"));
    QTest::mouseClick(p->Sil_, Qt::LeftButton);
    EXPECT_EQ(sayi(QStringLiteral("SELECT AKTIVE FROM USERS WHERE USERCODE = ?"), {*kod}), 0);
    EXPECT_FALSE(mesajlar.mesajlar.contains(SurumMesaji::Kayit))
        << mesajlar.mesajlar.join('|').toStdString();
}

TEST_P(KullaniciTesti, SaltOkunur) {
    KULLANICILAR* p = pencere();
    // At this level the buttons that save, delete or start a user are off, while the list of
    // connected users can still be called up.
    p->yetkiUygula(2);
    EXPECT_FALSE(p->KAYDET->isEnabled());
    EXPECT_FALSE(p->Sil_->isEnabled());
    EXPECT_FALSE(p->YENI->isEnabled());
    EXPECT_TRUE(p->StyleButon3->isEnabled());
    EXPECT_EQ(KULLANICILAR::ac(), p) << "one window";
}

TEST_P(KullaniciTesti, GirisYapilmadanAcilmaz) {
    // An empty period means that nobody has logged in. ac() then returns null, and acik() shows
    // that no half-built window is left behind.
    oturum().Panel_Donem.clear();
    EXPECT_EQ(KULLANICILAR::ac(), nullptr);
    EXPECT_EQ(KULLANICILAR::acik(), nullptr);
}

TEST_P(KullaniciTesti, ModulAdlari) {
    const int once = modulSayisi();
    FORMEKLE* p = FORMEKLE::ac();
    p->TxtFrm->setText(QStringLiteral("  YENIMODUL "));
    // A QPointer becomes null when its object is destroyed, so it can be asked about the window
    // after the click, when p itself may no longer be used.
    QPointer<FORMEKLE> izle(p);
    QTest::mouseClick(p->KAYDET, Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{ModulKaydedildi});
    // The window closes itself through a deferred delete. No event loop is running here, so the
    // pending delete has to be delivered by hand, and for this event type it must be named
    // explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(izle.isNull());
    EXPECT_EQ(modulSayisi(), once + 1);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM FORMLAR WHERE FORMADI = 'YENIMODUL'")), 1);

    // A listed name in another letter case gets the typed case, no second row.
    EXPECT_TRUE(modulEkle(QStringLiteral("Fatura")));
    EXPECT_EQ(modulSayisi(), once + 1);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM FORMLAR WHERE FORMADI = 'Fatura'")), 1);
    EXPECT_TRUE(modulAdlari().contains(QStringLiteral("YENIMODUL")));

    mesajlar.mesajlar.clear();
    EXPECT_FALSE(modulEkle(QStringLiteral("   ")));
    kullaniciEkle(QStringLiteral("002"), QStringLiteral("memur"), {KullanicilarAnahtari});
    oturum().AktifKullanici = QStringLiteral("002");
    EXPECT_FALSE(modulEkle(QStringLiteral("BASKA")));
    // The messages come in the order of the calls: the administrator's blank name first, then the
    // attempt by 002, for whom the right to the user window is not enough to add modules.
    EXPECT_EQ(mesajlar.mesajlar, QStringList({ModulAdiBos, YoneticiGerekliMesaji}));
    EXPECT_EQ(modulSayisi(), once + 1);
}

// The server drops the connection in the middle of a save: the window says that nothing was
// saved, what was typed stays, and the next save stores the user.
TEST_P(KullaniciTesti, BaglantiKoparsaKaydedilmedigiSoylenirYazilanKalir) {
    if (mod() != 1) {
        GTEST_SKIP() << "a file has no server to lose";
    }
    KULLANICILAR* p = pencere();
    QTest::mouseClick(p->YENI, Qt::LeftButton);
    QTest::keyClicks(p->Text2, QStringLiteral("ayse"));
    QTest::keyClicks(p->Text7, QStringLiteral("Ayse Kaya"));
    QTest::keyClicks(p->Text3, QStringLiteral("gizli1"));
    QTest::keyClicks(p->Text4, QStringLiteral("gizli1"));
    mesajlar.mesajlar.clear();
    // The click runs inside the helper, which cuts the system database's connection while the save
    // is working on USERS. The connection is not restored by the test, so the later count and the
    // second save depend on the program reconnecting.
    test::kaydederkenBaglantiKopar(
        QStringLiteral("USERS"), [&] { QTest::mouseClick(p->KAYDET, Qt::LeftButton); },
        VeritabaniTuru::Sistem);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{BaglantiKoptuKaydedilmedi});
    // With no loaded code the form still stands for a new user. That is why the second click
    // creates him, and he gets 002 because the lost save used up no number.
    EXPECT_EQ(p->Text6->text(), QString());
    EXPECT_EQ(p->Text2->text(), QStringLiteral("ayse"));
    EXPECT_EQ(p->Text7->text(), QStringLiteral("Ayse Kaya"));
    EXPECT_EQ(p->Text3->text(), QStringLiteral("gizli1"));
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM USERS WHERE USERAD = 'ayse'")), 0);

    mesajlar.mesajlar.clear();
    QTest::mouseClick(p->KAYDET, Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{KullaniciKaydedildi});
    EXPECT_EQ(p->Text6->text(), QStringLiteral("002"));
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM USERS WHERE USERAD = 'ayse'")), 1);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM SECRET WHERE USERCODE = '002'")),
              modulSayisi());
}

// The same in the middle of a delete: the user stays, the window says that nothing was saved,
// and the next delete goes through.
TEST_P(KullaniciTesti, SilerkenBaglantiKoparsaKullaniciKalir) {
    if (mod() != 1) {
        GTEST_SKIP() << "a file has no server to lose";
    }
    kullaniciEkle(QStringLiteral("002"), QStringLiteral("veli"), {QStringLiteral("KASA")});
    KULLANICILAR* p = pencere();
    p->Text1->setText(QStringLiteral("002"));
    QTest::keyClick(p->Text1, Qt::Key_Return);
    // Makes sure that the user is really loaded; a delete without a loaded user would not reach
    // the database and the connection would never be cut.
    ASSERT_EQ(p->Text6->text(), QStringLiteral("002")) << p->Text1->text().toStdString();
    mesajlar.mesajlar.clear();
    test::kaydederkenBaglantiKopar(
        QStringLiteral("USERS"), [&] { QTest::mouseClick(p->Sil_, Qt::LeftButton); },
        VeritabaniTuru::Sistem);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{BaglantiKoptuKaydedilmedi});
    EXPECT_EQ(p->Text6->text(), QStringLiteral("002"));
    EXPECT_EQ(sayi(QStringLiteral("SELECT AKTIVE FROM USERS WHERE USERCODE = '002'")), 1);

    // Pressed again without reloading: nothing was written the first time, so the version held by
    // the window is still the right one.
    QTest::mouseClick(p->Sil_, Qt::LeftButton);
    EXPECT_EQ(sayi(QStringLiteral("SELECT AKTIVE FROM USERS WHERE USERCODE = '002'")), 0);
}

// Tests declared with TEST_P run only for the parameter values their suite is instantiated with.
// Without this line none of the tests above would be run.
ONM_MOTORLAR(KullaniciTesti);

}  // namespace
}  // namespace onm
