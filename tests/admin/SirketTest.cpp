/*
 * Creates, renames, lists and deletes companies, partly by calling the functions directly and
 * partly through the windows. A company is spread over several places: its own database, the
 * SIRKET record in it, the links to users in the system database and a picture file, and the tests
 * check that a step changes them together or leaves them as they were. A form names the company it
 * means by its old code and the state it has seen by a version; without an old code it asks for a
 * new company. Connections to a company are closed before it is moved or deleted, because an open
 * one can block the change.
 */
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTest>

#include "admin/SIRKETAC.h"
#include "admin/SIRKETBILGILERI.h"
#include "admin/SIRKETLIST.h"
#include "admin/YonetimOrtami.h"
#include "core/Bakim.h"
#include "core/HataRaporu.h"
#include "core/Ortam.h"
#include "core/Oturum.h"
#include "core/Surum.h"
#include "core/Yetki.h"
#include "ortak/BaglantiKopmasi.h"
#include "ortak/BaskaKullanici.h"
#include "ortak/ParaKutulari.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/widgets/StyleButon.h"

namespace onm {
namespace {

// Adds to the shared environment the look-ups by which the tests judge a step from outside, and
// the building of a form for a company that already exists.
class SirketTesti : public test::YonetimTesti {
  protected:
    // Gives the name under which the storage keeps a company: the bare code on the server, the
    // code with ".db" as a file. Deleted companies do not follow this rule; the tests look for
    // code + ".SIL" in both storages.
    QString depo(const QString& k) const {
        return mod() == DepolamaSunucu ? k : k + QStringLiteral(".db");
    }
    // Counts the users linked to a company in the system database. After a move the old code must
    // have none and the new one as many as before.
    int baglantiSayisi(const QString& k) const {
        return sistemDegeri(QStringLiteral("SELECT COUNT(*) FROM SRKTUSERS WHERE SIRKETCODE = ?"),
                            {k})
            .toInt();
    }
    // A folder that does not exist gives an empty list too, so "no pictures" holds whether or not
    // the folder was ever made.
    QStringList resimler() const {
        return QDir(klasor.filePath(QStringLiteral("images"))).entryList(QDir::Files);
    }
    // The version of the company's record as a window loads it.
    static QString surum(const QString& k) { return sirketKaydiOku(sirketAdresi(k))->surum; }
    // The form of the shown company `eski` as its window loaded it, saved under `k`.
    static SirketFormu duzenleme(const QString& eski, const QString& k,
                                 const QString& ad = QStringLiteral("Deneme A.Ş.")) {
        SirketFormu f = form(k, ad);
        // These two fields make the difference between a change and a new company: the old code
        // picks the record, and the version must still be the stored one when the form is saved.
        f.eskiKod = eski;
        // Reading the version opens the old company's database, so tests that move the company
        // close its connection after building the form.
        f.surum = surum(eski);
        return f;
    }
};

// Follows one company through its whole life: created, moved to another code, deleted, created
// again under the same code and deleted once more.
TEST_P(SirketTesti, OlusturAdiniDegistirSil) {
    const QString a = kod(QStringLiteral("A1"));
    // The spaces around the code must not get into the database's name. The long values are cut to
    // fit: the name from 300 to 250 characters, the province from 45 to 40, the tax office from 35
    // to 30, and the phone number loses its last group.
    SirketFormu f = form(QStringLiteral("  ") + a + QStringLiteral(" "), QString(300, 'x'));
    f.bilgi.il = QString(45, 'i');
    f.bilgi.vd = QString(35, 'v');
    f.bilgi.tel = QStringLiteral("0216 123 45 67 89 0");
    f.secilenLogo = resimDosyasi(QStringLiteral("logo.bmp"));
    const SirketKaydetSonucu yeni = SIRKETKAYDET(f);
    ASSERT_EQ(yeni.tur, SirketSonucu::Kaydedildi) << mesajlar.mesajlar.join("|").toStdString();
    EXPECT_EQ(yeni.kod, a);
    // After a save the old code equals the new one, so a window can carry on with the company
    // under the code it now has.
    EXPECT_EQ(yeni.eskiKod, a);
    EXPECT_TRUE(depodaVar(depo(a)));
    const std::optional<SirketKaydi> kayit = sirketKaydiOku(sirketAdresi(a));
    ASSERT_TRUE(kayit);
    EXPECT_EQ(kayit->kod, a);
    EXPECT_EQ(kayit->ad, QString(250, 'x'));
    EXPECT_EQ(kayit->il, QString(40, 'i'));
    EXPECT_EQ(kayit->vd, QString(30, 'v'));
    EXPECT_EQ(kayit->tel, QStringLiteral("0216 123 45 67 89"));
    EXPECT_EQ(kayit->donem, QStringLiteral("2024"));
    // The database is a copy of the template, and however it was filled it must end up with
    // exactly one company record.
    EXPECT_EQ(sirketDegeri(a, QStringLiteral("SELECT COUNT(*) FROM SIRKET")).toInt(), 1);
    EXPECT_EQ(
        sistemDegeri(QStringLiteral("SELECT USERCODE FROM SRKTUSERS WHERE SIRKETCODE = ?"), {a})
            .toString(),
        QStringLiteral("001"));
    EXPECT_TRUE(QFile::exists(sirketResmi(a)));
    // With a server the save itself announces the new company; with files it stays silent.
    const QStringList beklenen =
        mod() == DepolamaSunucu ? QStringList{SirketEklendiMesaji} : QStringList{};
    EXPECT_EQ(mesajlar.mesajlar, beklenen);

    // Another code moves the database, its record and everybody's links.
    calistir(sistem(), QStringLiteral("INSERT INTO SRKTUSERS (USERCODE, SIRKETCODE) VALUES (?, ?)"),
             {QStringLiteral("002"), a});
    Baglanti::kapat(sirketAdresi(a));
    const QString b = kod(QStringLiteral("B2"));
    f = duzenleme(a, b, QStringLiteral("Yeni Ad"));
    // duzenleme has just connected to this database to read the version, and PostgreSQL refuses to
    // rename a database while a session is connected to it.
    Baglanti::kapat(sirketAdresi(a));
    ASSERT_EQ(SIRKETKAYDET(f).tur, SirketSonucu::Kaydedildi)
        << mesajlar.mesajlar.join("|").toStdString();
    EXPECT_FALSE(depodaVar(depo(a)));
    EXPECT_TRUE(depodaVar(depo(b)));
    EXPECT_EQ(sirketKaydiOku(sirketAdresi(b))->kod, b);
    EXPECT_EQ(sirketKaydiOku(sirketAdresi(b))->ad, QStringLiteral("Yeni Ad"));
    EXPECT_EQ(baglantiSayisi(a), 0);
    // Two links move along: the creator's, 001, and the one inserted for 002 above.
    EXPECT_EQ(baglantiSayisi(b), 2);

    // Deleting keeps the database under another name; nothing offers it any more.
    const QString bSurumu = surum(b);
    // The version is read first and the connection closed afterwards; the other way round, reading
    // would open the database again just before it is renamed.
    Baglanti::kapat(sirketAdresi(b));
    EXPECT_TRUE(SIRKETSIL(b, bSurumu));
    EXPECT_FALSE(depodaVar(depo(b)));
    EXPECT_TRUE(depodaVar(b + QStringLiteral(".SIL")));
    EXPECT_EQ(baglantiSayisi(b), 0);
    EXPECT_FALSE(sirketKodlari().contains(b));
    EXPECT_TRUE(QFile::exists(sirketResmi(a))) << "pictures stay";

    // The same code again is a new company, and a second deletion finds a free name.
    EXPECT_EQ(SIRKETKAYDET(form(b)).tur, SirketSonucu::Kaydedildi);
    EXPECT_EQ(sirketKaydiOku(sirketAdresi(b))->ad, QStringLiteral("Deneme A.Ş."));
    const QString yeniSurum = surum(b);
    Baglanti::kapat(sirketAdresi(b));
    EXPECT_TRUE(SIRKETSIL(b, yeniSurum));
    EXPECT_TRUE(depodaVar(b + QStringLiteral(".SIL")));
    EXPECT_TRUE(depodaVar(b + QStringLiteral(".SIL2")));
}

// Without administrator rights a user creates a company only with write rights on the company
// window, and changes or deletes only a company he is linked to; the open one never.
TEST_P(SirketTesti, SirketIslemleriYetkiIster) {
    // Made before the user changes, so 002 has no link to it.
    const QString baskasi = sirketAc(QStringLiteral("X1"));
    kullaniciEkle(QStringLiteral("002"), QStringLiteral("ali"), {});
    oturum().AktifKullanici = QStringLiteral("002");

    // No rights at all: nothing is created, renamed or deleted, and the login says whom to ask.
    EXPECT_FALSE(giristeSirketAcilabilir());
    EXPECT_EQ(mesajlar.mesajlar, QStringList{SirketIcinYoneticiye});
    mesajlar.mesajlar.clear();
    const QString yeni = kod(QStringLiteral("Y1"));
    EXPECT_EQ(SIRKETKAYDET(form(yeni)).tur, SirketSonucu::Durdu);
    SirketFormu tasi = form(kod(QStringLiteral("Z1")));
    // This form carries an old code but no version, and still the answer is the message about
    // rights: the right is asked before the version is compared.
    tasi.eskiKod = baskasi;
    EXPECT_EQ(SIRKETKAYDET(tasi).tur, SirketSonucu::Durdu);
    Baglanti::hepsiniKapat();
    // The version passed is the current one, so only the missing right can stop the deletion.
    EXPECT_FALSE(SIRKETSIL(baskasi, surum(baskasi)));
    EXPECT_EQ(mesajlar.mesajlar, QStringList(3, YetkiYokMesaji));
    EXPECT_FALSE(depodaVar(depo(yeni)));
    EXPECT_TRUE(depodaVar(depo(baskasi)));

    // Write rights on the company window: creating is allowed, and his own company is his to
    // change; another's stays out of reach.
    mesajlar.mesajlar.clear();
    calistir(sistem(),
             QStringLiteral("INSERT INTO SECRET (USERCODE, FORMADI, OKUMA, YAZMA) VALUES ('002', "
                            "'SIRKETAC', 1, 1)"));
    EXPECT_TRUE(giristeSirketAcilabilir());
    EXPECT_EQ(SIRKETKAYDET(form(yeni)).tur, SirketSonucu::Kaydedildi);
    // The creator is linked to the new company. That link is what makes it his to change and
    // delete further down.
    EXPECT_EQ(
        sistemDegeri(QStringLiteral("SELECT USERCODE FROM SRKTUSERS WHERE SIRKETCODE = ?"), {yeni})
            .toString(),
        QStringLiteral("002"));
    EXPECT_EQ(SIRKETKAYDET(tasi).tur, SirketSonucu::Durdu);
    Baglanti::hepsiniKapat();
    EXPECT_FALSE(SIRKETSIL(baskasi, surum(baskasi)));
    EXPECT_TRUE(depodaVar(depo(baskasi)));

    // His own company, open: neither moved nor deleted while open.
    sirketeGir(yeni);
    // Old code and version are right and the user is linked, so the company being open is the only
    // reason left to refuse.
    SirketFormu kendi = duzenleme(yeni, kod(QStringLiteral("Y2")));
    mesajlar.mesajlar.clear();
    EXPECT_EQ(SIRKETKAYDET(kendi).tur, SirketSonucu::Durdu);
    EXPECT_FALSE(SIRKETSIL(yeni, kendi.surum));
    EXPECT_EQ(mesajlar.mesajlar, QStringList(2, AcikSirketDegismez));
    EXPECT_TRUE(depodaVar(depo(yeni)));

    // Closed, it is his to delete.
    oturum().AktifSirket.clear();
    oturum().SirketBaglanti = VeritabaniAdresi{};
    Baglanti::hepsiniKapat();
    // The version taken before the two refusals still fits, because neither of them wrote
    // anything.
    EXPECT_TRUE(SIRKETSIL(yeni, kendi.surum));
    EXPECT_FALSE(depodaVar(depo(yeni)));
}

// A full disk at company creation is told as a full disk, and leaves nothing behind. The
// companies folder is put on a small memory file system of its own, nearly filled.
TEST_P(SirketTesti, DiskDoluysaSoylenir) {
    if (mod() == DepolamaSunucu) {
        GTEST_SKIP() << "the server's disk is the server's";
    }
    const QString klasorYolu = klasor.filePath(QStringLiteral("MUHASEBE"));
    const QByteArray hedef = QFile::encodeName(klasorYolu);
    // Must agree with the "size=16m" in the mount call, as the size of the filler file is worked
    // out from it.
    constexpr qint64 Boyut = 16 * 1024 * 1024;
    if (::mount("tmpfs", hedef.constData(), "tmpfs", 0, "size=16m") != 0) {
        GTEST_SKIP() << "a memory file system cannot be mounted here (needs root)";
    }
    // Unmounts on every way out of the test, a failed assertion included. MNT_DETACH takes the
    // file system out of the folder tree at once, even if a file on it is still open.
    struct Ayir {
        QByteArray yol;
        ~Ayir() { ::umount2(yol.constData(), MNT_DETACH); }
    } ayir{hedef};
    // Room for half the template file is left.
    QFile dolgu(klasor.filePath(QStringLiteral("MUHASEBE/dolgu")));
    ASSERT_TRUE(dolgu.open(QIODevice::WriteOnly));
    // Half a template is enough for the copy to begin and too little for it to finish: a template
    // of 400 KB would leave 200 KB free. So the failure comes in the middle of the copying.
    const qint64 birak = QFileInfo(sirketSablonuDosyasi()).size() / 2;
    ASSERT_EQ(dolgu.write(QByteArray(Boyut - birak, 'x')), Boyut - birak);
    dolgu.close();

    EXPECT_EQ(SIRKETKAYDET(form(QStringLiteral("D1"))).tur, SirketSonucu::Durdu);
    // Exactly one message: the error, with no word of success after it.
    ASSERT_EQ(mesajlar.mesajlar.size(), 1);
    EXPECT_TRUE(mesajlar.mesajlar[0].contains(QStringLiteral("Disk dolu")))
        << mesajlar.mesajlar[0].toStdString();
    // Only the filler is left, so the half-written copy has been removed.
    EXPECT_EQ(QDir(klasorYolu).entryList(QDir::Files), QStringList{"dolgu"});
    EXPECT_EQ(baglantiSayisi(QStringLiteral("D1")), 0);
}

// The code becomes the name of a file or of a server database, so path parts, quotes, semicolons,
// blanks, dots and Turkish letters are refused, and so is a code of 21 letters. A hyphen is
// refused only at the start here; PencereDenetimleri accepts " K-1_a ".
TEST_P(SirketTesti, YalnizcaHarfRakamVeIsaretKod) {
    for (const char* k :
         {"a b", "../x", "x'y", "Şirket", "a.b", "abcdefghijklmnopqrstu", "x;y", "-x", "--help"}) {
        mesajlar.mesajlar.clear();
        const SirketKaydetSonucu sonuc = SIRKETKAYDET(form(QString::fromUtf8(k)));
        EXPECT_EQ(sonuc.tur, SirketSonucu::Durdu) << k;
        EXPECT_EQ(mesajlar.mesajlar, QStringList{GecersizSirketKodu}) << k;
    }
    // A refused code must leave no file and no link to a user.
    EXPECT_TRUE(QDir(klasor.filePath("MUHASEBE")).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(sistemDegeri(QStringLiteral("SELECT COUNT(*) FROM SRKTUSERS")).toInt(), 0);
}

// Each row spoils one field of an otherwise valid form, and the check must answer with exactly one
// message. Where the expected text is nullptr only the number of messages is tested. The period
// has to be four digits: "24", "20x4" and "20245" all fail.
TEST_P(SirketTesti, PencereDenetimleri) {
    struct Ornek {
        const char* alan;
        const char* deger;
        const char* mesaj;
    };
    const Ornek ornekler[] = {
        {"kod", "  ", "Lütfen Şirket Kodunu Seçiniz."},
        {"kod", "a b", nullptr},
        {"ad", " ", "Lütfen Şirket Adını Giriniz."},
        {"vd", "", "Lütfen Vergi Dairesini Giriniz."},
        {"vn", "", "Lütfen Vergi No Giriniz."},
        {"donem", " ", "Lütfen Dönem Bilgisi Giriniz"},
        {"donem", "24", nullptr},
        {"donem", "20x4", nullptr},
        {"donem", "20245", nullptr},
    };
    for (const Ornek& o : ornekler) {
        SirketFormu f = form(QStringLiteral("K1"));
        const QString deger = QString::fromUtf8(o.deger);
        const QString alan = QString::fromLatin1(o.alan);
        // Binds to the field named in the row so that one assignment can spoil it; a name that
        // matches none of the first four means the period.
        QString& hedef = alan == "kod"  ? f.kod
                         : alan == "ad" ? f.bilgi.ad
                         : alan == "vd" ? f.bilgi.vd
                         : alan == "vn" ? f.bilgi.vn
                                        : f.bilgi.donem;
        hedef = deger;
        mesajlar.mesajlar.clear();
        EXPECT_FALSE(sirketFormuGecerli(f)) << o.alan << "=" << o.deger;
        ASSERT_EQ(mesajlar.mesajlar.size(), 1) << o.alan << "=" << o.deger;
        if (o.mesaj != nullptr) {
            EXPECT_EQ(mesajlar.mesajlar.front(), QString::fromUtf8(o.mesaj));
        }
    }
    mesajlar.mesajlar.clear();
    EXPECT_TRUE(sirketFormuGecerli(form(QStringLiteral(" K-1_a "))));
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty());
}

// Creation takes several steps, and a failure in a late one must undo those before it. Both halves
// use the same code, so anything left by the first would turn the second's result into
// KodBaskasinin instead of Durdu.
TEST_P(SirketTesti, YarimKalanOlusturmaIzBirakmaz) {
    // The image is missing: found only after the database has been copied and written.
    const QString a = kod(QStringLiteral("A1"));
    SirketFormu f = form(a);
    f.secilenLogo = klasor.filePath(QStringLiteral("olmayan.bmp"));
    EXPECT_EQ(SIRKETKAYDET(f).tur, SirketSonucu::Durdu);
    EXPECT_EQ(mesajlar.mesajlar.size(), 1);
    EXPECT_FALSE(depodaVar(depo(a)));

    // The system database refuses the creator's link.
    calistir(sistem(), QStringLiteral("DROP TABLE SRKTUSERS"));
    mesajlar.mesajlar.clear();
    EXPECT_EQ(SIRKETKAYDET(form(a)).tur, SirketSonucu::Durdu);
    EXPECT_EQ(mesajlar.mesajlar.size(), 1) << "the error is shown, no success";
    EXPECT_FALSE(depodaVar(depo(a)));
    EXPECT_TRUE(resimler().isEmpty());
}

// When the copy itself fails, there must be one message, no database and no link. Each storage
// needs its own way to make the template impossible to copy.
TEST_P(SirketTesti, SablonKopyalanamazsaSirketYok) {
    const QString a = kod(QStringLiteral("A1"));
    if (mod() == DepolamaSunucu) {
        // A template in use cannot be copied on the server.
        sunucuSablonunuHazirla(*test::pgSunucusu(), yonetimKancalari().sunucuSablonu);
        // PostgreSQL does not copy a database while another session is connected to it. This
        // connection lives to the end of the block and so is still open during the save.
        GeciciBaglanti kullanan(
            test::pgSunucusu()->baskaVeritabani(yonetimKancalari().sunucuSablonu));
        EXPECT_EQ(SIRKETKAYDET(form(a)).tur, SirketSonucu::Durdu);
    } else {
        ASSERT_TRUE(QFile::remove(sirketSablonuDosyasi()));
        EXPECT_EQ(SIRKETKAYDET(form(a)).tur, SirketSonucu::Durdu);
    }
    EXPECT_EQ(mesajlar.mesajlar.size(), 1);
    EXPECT_FALSE(depodaVar(depo(a)));
    EXPECT_EQ(baglantiSayisi(a), 0);
}

// Here the copying works and the first write into the copy fails, so the finished copy has to be
// removed again.
TEST_P(SirketTesti, KaydiYazilamayanSablonSirketBirakmaz) {
    // A template without the company table: the copy is made, its record cannot be written.
    const QString a = kod(QStringLiteral("A1"));
    if (mod() == DepolamaSunucu) {
        const QString sablon = yonetimKancalari().sunucuSablonu;
        sunucuSablonunuHazirla(*test::pgSunucusu(), sablon);
        {
            // The inner block closes this connection before the save. Left open, it would stop the
            // copying, and the test would check the case of SablonKopyalanamazsaSirketYok instead.
            GeciciBaglanti b(test::pgSunucusu()->baskaVeritabani(sablon));
            QSqlQuery(b.db()).exec(QStringLiteral("DROP TABLE SIRKET"));
        }
    } else {
        GeciciBaglanti b(VeritabaniAdresi::gomulu(sirketSablonuDosyasi()));
        QSqlQuery(b.db()).exec(QStringLiteral("DROP TABLE SIRKET"));
    }
    EXPECT_EQ(SIRKETKAYDET(form(a)).tur, SirketSonucu::Durdu);
    EXPECT_EQ(mesajlar.mesajlar.size(), 1);
    EXPECT_FALSE(depodaVar(depo(a)));
    EXPECT_EQ(baglantiSayisi(a), 0);
}

// A taken code is refused both for a new company and for a move, and neither company changes. The
// result tells the window which codes to show afterwards.
TEST_P(SirketTesti, BaskasininKodu) {
    const QString a = sirketAc(QStringLiteral("A1"));
    const QString b = sirketAc(QStringLiteral("B2"));

    // A new company under a taken code, in any letter case.
    for (const QString& k : {a, a.toLower()}) {
        mesajlar.mesajlar.clear();
        const SirketKaydetSonucu s = SIRKETKAYDET(form(k));
        EXPECT_EQ(s.tur, SirketSonucu::KodBaskasinin);
        EXPECT_EQ(mesajlar.mesajlar, QStringList{KodBaskaSirketin});
        // A new company has no old code to go back to, so both codes come back empty; in the move
        // below both come back as the old code.
        EXPECT_TRUE(s.kod.isEmpty());
        EXPECT_TRUE(s.eskiKod.isEmpty());
    }

    // An existing company moved onto another's code: both boxes show the old code again.
    SirketFormu f = form(b, QStringLiteral("Değişmemeli"));
    // The form has no version, yet the result is KodBaskasinin: the taken code is noticed before
    // any version is compared.
    f.eskiKod = a;
    mesajlar.mesajlar.clear();
    const SirketKaydetSonucu s = SIRKETKAYDET(f);
    EXPECT_EQ(s.tur, SirketSonucu::KodBaskasinin);
    EXPECT_EQ(s.kod, a);
    EXPECT_EQ(s.eskiKod, a);
    EXPECT_EQ(sirketKaydiOku(sirketAdresi(a))->ad, QStringLiteral("A1 Ltd."));
    EXPECT_EQ(sirketKaydiOku(sirketAdresi(b))->ad, QStringLiteral("B2 Ltd."));
    EXPECT_EQ(baglantiSayisi(a), 1);
    EXPECT_EQ(baglantiSayisi(b), 1);
}

// Taken codes are found without regard to letter case, so going from "ab" to "AB" meets the
// company itself. That must count as a move and not as a clash.
TEST_P(SirketTesti, YalnizcaHarfBuyuklugunuDegistirmek) {
    const QString a = sirketAc(QStringLiteral("ab"));
    const QString buyuk = a.toUpper();
    SirketFormu f = duzenleme(a, buyuk);
    Baglanti::kapat(sirketAdresi(a));
    ASSERT_EQ(SIRKETKAYDET(f).tur, SirketSonucu::Kaydedildi)
        << mesajlar.mesajlar.join("|").toStdString();
    if (mod() == DepolamaSunucu) {
        // The new code was made with toUpper and not by kod(), so the server database is named
        // here separately for removal.
        sunucudaSilinecek(buyuk);
    }
    EXPECT_TRUE(depodaVar(depo(buyuk)));
    EXPECT_FALSE(depodaVar(depo(a)));
    EXPECT_EQ(sirketKaydiOku(sirketAdresi(buyuk))->kod, buyuk);
    EXPECT_EQ(baglantiSayisi(buyuk), 1);
    EXPECT_EQ(baglantiSayisi(a), 0);
}

TEST_P(SirketTesti, GosterilenSirketYoksaBaskasiDegismez) {
    // The old-code box names a company that is gone: the typed code is not taken for it.
    const QString a = sirketAc(QStringLiteral("A1"));
    SirketFormu f = form(a, QStringLiteral("Başkası"));
    // A code that no company was created under. If the save fell back on the typed code, A1 would
    // now bear the name "Başkası".
    f.eskiKod = kod(QStringLiteral("Yok"));
    EXPECT_EQ(SIRKETKAYDET(f).tur, SirketSonucu::Durdu);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{SirketeUlasilamiyor});
    EXPECT_EQ(sirketKaydiOku(sirketAdresi(a))->ad, QStringLiteral("A1 Ltd."));
}

// A database that someone else is reading may be neither renamed nor deleted, and both attempts
// must leave the file, its code and the link as they were.
TEST_P(SirketTesti, KullanimdakiSirketTasinmaz) {
    if (mod() == DepolamaSunucu) {
        GTEST_SKIP() << "the server refuses a rename with its own error";
    }
    const QString a = sirketAc(QStringLiteral("A1"));
    // Built before the connections are closed, because reading the version opens the company's
    // database.
    const SirketFormu f = duzenleme(a, QStringLiteral("B2"));
    Baglanti::hepsiniKapat();
    {
        GeciciBaglanti baska(sirketAdresi(a));
        QSqlQuery okuma(baska.db());
        ASSERT_TRUE(okuma.exec(QStringLiteral("BEGIN")));
        // BEGIN alone may take no lock in an embedded database; it is the read that makes the file
        // count as in use. The transaction has to stay open until both attempts are over.
        ASSERT_TRUE(okuma.exec(QStringLiteral("SELECT COUNT(*) FROM SIRKET")));
        EXPECT_EQ(SIRKETKAYDET(f).tur, SirketSonucu::Durdu);
        EXPECT_FALSE(SIRKETSIL(a, f.surum));
        okuma.exec(QStringLiteral("COMMIT"));
    }
    EXPECT_EQ(mesajlar.mesajlar.size(), 2);
    EXPECT_TRUE(depodaVar(depo(a)));
    EXPECT_FALSE(depodaVar(QStringLiteral("B2.db")));
    EXPECT_FALSE(depodaVar(a + QStringLiteral(".SIL")));
    EXPECT_EQ(baglantiSayisi(a), 1);
}

// The administrator sees the readable companies, another user only those he is linked to.
TEST_P(SirketTesti, ListeYalnizcaBagliSirketler) {
    const QString a = sirketAc(QStringLiteral("A1"), QStringLiteral("2023"));
    const QString b = sirketAc(QStringLiteral("B2"));
    const QString c = sirketAc(QStringLiteral("C3"));
    // A database that cannot be read is left out, the others still listed.
    const QString bozuk = kod(QStringLiteral("B1"));
    if (mod() == DepolamaSunucu) {
        Baglanti::sunucuKomutu(*test::pgSunucusu(),
                               QStringLiteral("CREATE DATABASE \"%1\"").arg(bozuk));
    } else {
        // 4096 equal letters are no database, so opening succeeds on the file but no record can be
        // read from it. On the server an empty database without a company table plays the same
        // part.
        QFile dosya(klasor.filePath(QStringLiteral("MUHASEBE/") + bozuk + ".db"));
        ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
        dosya.write(QByteArray(4096, 'z'));
    }
    // User 002 is linked to the unreadable company as well, so its absence from his list below
    // comes from the failed read and not from a missing link.
    calistir(sistem(), QStringLiteral("INSERT INTO SRKTUSERS (USERCODE, SIRKETCODE) VALUES (?, ?)"),
             {QStringLiteral("002"), bozuk});
    calistir(sistem(), QStringLiteral("INSERT INTO SRKTUSERS (USERCODE, SIRKETCODE) VALUES (?, ?)"),
             {QStringLiteral("002"), c});
    calistir(sistem(), QStringLiteral("INSERT INTO SRKTUSERS (USERCODE, SIRKETCODE) VALUES (?, ?)"),
             {QStringLiteral("002"), a});
    // Asks for the list anew at each call, so the same helper serves both users.
    auto kodlar = [] {
        QStringList k;
        for (const SirketListeSatiri& s : sirketListesi()) {
            k << s.depoKodu;
        }
        return k;
    };
    const QStringList hepsi = kodlar();
    EXPECT_TRUE(hepsi.contains(a) && hepsi.contains(b) && hepsi.contains(c));
    EXPECT_FALSE(hepsi.contains(bozuk));
    // The exact list is expected only with files; on the server the test asks no more than that
    // the three are present and the unreadable one is not.
    if (mod() == DepolamaGomulu) {
        EXPECT_EQ(hepsi, QStringList({a, b, c})) << "in the order of their names";
    }

    kullaniciEkle(QStringLiteral("002"), QStringLiteral("veli"), {});
    oturum().AktifKullanici = QStringLiteral("002");
    QStringList bagli = kodlar();
    QStringList beklenen{a, c};
    // Both sides are sorted because here only the choice of companies matters, not their order.
    bagli.sort();
    beklenen.sort();
    EXPECT_EQ(bagli, beklenen);
    for (const SirketListeSatiri& s : sirketListesi()) {
        if (s.depoKodu == a) {
            EXPECT_EQ(s.kod, a);
            EXPECT_EQ(s.ad, QStringLiteral("A1 Ltd."));
            // 2023 is the period given to this company alone, so the value must come from its own
            // record.
            EXPECT_EQ(s.donem, QStringLiteral("2023"));
        }
    }
}

// The company window as the login opens it for a user without companies.
TEST_P(SirketTesti, PencerediIlkSirket) {
    SIRKETAC* p = SIRKETAC::ac();
    ASSERT_NE(p, nullptr);
    p->Activate();
    EXPECT_TRUE(p->CODETEXT->text().isEmpty());
    EXPECT_TRUE(p->DONEMCOMBO->currentText().isEmpty());
    // The years offered are those around today's: no user has to type this year.
    const int buYil = QDate::currentDate().year();
    // From five years back to one year ahead makes seven entries: in 2024 they would run from 2019
    // to 2025.
    ASSERT_EQ(p->DONEMCOMBO->count(), 7);
    EXPECT_EQ(p->DONEMCOMBO->itemText(0), QString::number(buYil - 5));
    EXPECT_EQ(p->DONEMCOMBO->itemText(6), QString::number(buYil + 1));
    EXPECT_GE(p->DONEMCOMBO->findText(QString::number(buYil)), 0);
    // Until this click no period is chosen; the button for a new company puts in the current year.
    QTest::mouseClick(p->YENI, Qt::LeftButton);
    EXPECT_EQ(p->DONEMCOMBO->currentText(), QString::number(buYil));

    const QString a = kod(QStringLiteral("ILK"));
    p->CODETEXT->setText(a);
    p->ADTEXT->setText(QStringLiteral("İlk Şirket"));
    p->VDTEXT->setText(QStringLiteral("Beşiktaş"));
    p->VNTEXT->setText(QStringLiteral("42"));
    // Typed into the combo's line edit, as a user would. The plain "i" has to find the dotted
    // capital "İ", which is its capital in Turkish.
    QTest::keyClicks(p->ILCOMBO->lineEdit(), QStringLiteral("ist"));
    EXPECT_EQ(p->ILCOMBO->currentText(), QStringLiteral("İstanbul")) << "type-ahead";
    // Stands for the user's choice in the file dialog, which the click on LOGO then takes over.
    secilecekDosya = resimDosyasi(QStringLiteral("logo.bmp"));
    QTest::mouseClick(p->LOGO, Qt::LeftButton);
    EXPECT_EQ(p->SecilenLogo, secilecekDosya);
    // A QPointer turns null when its object is destroyed, so the window can be asked about after
    // the save without touching freed memory.
    QPointer<SIRKETAC> izle(p);
    QTest::mouseClick(p->KAYDET, Qt::LeftButton);
    QStringList beklenen{QStringLiteral("Kayıt İşlemi Tamamlandı.")};
    if (mod() == DepolamaSunucu) {
        // The server's message comes from the save function and therefore before the window's own.
        beklenen.prepend(SirketEklendiMesaji);
    }
    EXPECT_EQ(mesajlar.mesajlar, beklenen);
    // An object given to deleteLater is destroyed only when its event is delivered. No event loop
    // runs here, so the pending deletions are carried out by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(izle.isNull()) << "a completed save closes the window";
    EXPECT_EQ(anaPencereDurumlari, QList<bool>{false}) << "no company open yet";
    EXPECT_EQ(girisSayisi, 1);
    EXPECT_EQ(sirketKaydiOku(sirketAdresi(a))->il, QStringLiteral("İstanbul"));
    EXPECT_TRUE(QFile::exists(sirketResmi(a)));
}

// Every box is valid except the period, so the click must end in one message, with no company
// made, the window still open and no return to the login.
TEST_P(SirketTesti, PencereDenetimiKaydetmez) {
    SIRKETAC* p = SIRKETAC::ac();
    QTest::mouseClick(p->YENI, Qt::LeftButton);
    p->CODETEXT->setText(kod(QStringLiteral("X1")));
    p->ADTEXT->setText(QStringLiteral("Ad"));
    p->VDTEXT->setText(QStringLiteral("VD"));
    p->VNTEXT->setText(QStringLiteral("1"));
    p->DONEMCOMBO->setEditText(QStringLiteral("yirmi"));
    QTest::mouseClick(p->KAYDET, Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar.size(), 1);
    EXPECT_TRUE(sirketKodlari().filter(p->CODETEXT->text()).isEmpty());
    EXPECT_EQ(SIRKETAC::acik(), p) << "the window stays open";
    EXPECT_EQ(girisSayisi, 0);
}

// While a company is open the window shows it and may rewrite its record, but may not give it
// another code.
TEST_P(SirketTesti, PencereAcikSirketiGosterirTasimaz) {
    const QString a = sirketAc(QStringLiteral("A1"));
    sirketeGir(a);
    SIRKETAC* p = SIRKETAC::ac();
    p->Activate();
    EXPECT_EQ(p->CODETEXT->text(), a);
    // Text1 keeps the code of the company shown, while CODETEXT can be typed over. The difference
    // between the two is what makes a save a move.
    EXPECT_EQ(p->Text1->text(), a);
    EXPECT_EQ(p->ADTEXT->text(), QStringLiteral("A1 Ltd."));
    EXPECT_EQ(p->DONEMCOMBO->currentText(), QStringLiteral("2024"));

    // The open company keeps its code while it is open.
    const QString b = kod(QStringLiteral("B2"));
    p->CODETEXT->setText(b);
    QTest::mouseClick(p->KAYDET, Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{AcikSirketDegismez});
    EXPECT_EQ(girisSayisi, 0);
    EXPECT_EQ(oturum().AktifSirket, a);
    EXPECT_TRUE(depodaVar(depo(a)));
    EXPECT_FALSE(depodaVar(depo(b)));

    // Its record may still be rewritten under the same code.
    mesajlar.mesajlar.clear();
    // With the old code back in the box the save is no longer a move. The refusal wrote nothing,
    // so the version the window holds still fits.
    p->CODETEXT->setText(a);
    p->ADTEXT->setText(QStringLiteral("Yeni Ad"));
    QTest::mouseClick(p->KAYDET, Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{QStringLiteral("Kayıt İşlemi Tamamlandı.")});
    EXPECT_EQ(sirketKaydiOku(sirketAdresi(a))->ad, QStringLiteral("Yeni Ad"));
}

// Deleting asks first and goes by the company shown, not by the typed code. Another company is
// open during the test because an open one cannot be deleted.
TEST_P(SirketTesti, PencereSil) {
    const QString a = sirketAc(QStringLiteral("A1"));
    const QString acik = sirketAc(QStringLiteral("C3"));
    sirketeGir(acik);
    SIRKETAC* p = SIRKETAC::ac();
    p->sirketGoster(a, *sirketKaydiOku(sirketAdresi(a)));
    // The answer given to the next question: no. The question must have been put, and the company
    // must still be there.
    soruCevabi = false;
    QTest::mouseClick(p->Sil_, Qt::LeftButton);
    EXPECT_EQ(sorular, QStringList{SirketSilmeOnayi});
    EXPECT_TRUE(depodaVar(depo(a)));

    // A code typed into the box is not what is deleted.
    soruCevabi = true;
    p->CODETEXT->setText(QStringLiteral("Baska"));
    // Showing the company opened its database, and an open connection could stop the renaming that
    // a deletion consists of.
    Baglanti::hepsiniKapat();
    QTest::mouseClick(p->Sil_, Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{SirketSilindi});
    EXPECT_FALSE(depodaVar(depo(a)));
    EXPECT_TRUE(depodaVar(a + QStringLiteral(".SIL")));
    // Both boxes are emptied, so the next click on Sil_ finds no company to work on.
    EXPECT_TRUE(p->CODETEXT->text().isEmpty());
    EXPECT_TRUE(p->Text1->text().isEmpty());

    // With no company shown, "Sil" asks and does nothing.
    mesajlar.mesajlar.clear();
    QTest::mouseClick(p->Sil_, Qt::LeftButton);
    EXPECT_TRUE(mesajlar.mesajlar.isEmpty());
}

// Another administrator, with a program of his own, moves the invoice start number of the
// company shown (as the information window or an invoice does): no change of the record the
// company window writes, so its save goes through and keeps that number. Then he saves the
// record itself: the window's save, its move to another code and its delete are refused in
// words and change nothing; opened again, its save goes through.
TEST_P(SirketTesti, PencereBaskaYoneticininDegisikliginiEzmez) {
    const QString a = sirketAc(QStringLiteral("A1"));
    // Another company is made the open one; were A1 open, its move and deletion would be refused
    // for that reason and not because of the version.
    sirketeGir(sirketAc(QStringLiteral("C3")));
    // Loads the record afresh each time, so the window holds the version stored at the moment of
    // the call.
    const auto goster = [&] {
        SIRKETAC* p = SIRKETAC::ac();
        p->sirketGoster(a, *sirketKaydiOku(sirketAdresi(a)));
        return p;
    };
    SIRKETAC* p = goster();
    test::baskaKullanici([&](const QSqlDatabase&) {
        SirketParametreleri surumler = *parametreleriOku(sirketAdresi(a));
        const ParametreKaydi yuklenen = test::paraKutulari(*surumler.para);
        ParametreKaydi k = yuklenen;
        // The only box changed. It stands in the same SIRKET table as the record, yet it must not
        // make the version the window holds out of date.
        k.ftrBas = QStringLiteral("5001");
        EXPECT_TRUE(parametreleriKaydet(sirketAdresi(a), k, yuklenen, surumler));
    });
    mesajlar.mesajlar.clear();
    p->TxtTel->clear();
    QTest::keyClicks(p->TxtTel, QStringLiteral("0216 000 00 01"));
    QTest::mouseClick(p->KAYDET, Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{SirketKaydedildi});
    EXPECT_EQ(sirketKaydiOku(sirketAdresi(a))->tel, QStringLiteral("0216 000 00 01"));
    // The window never loaded this number, so keeping 5001 means that its save leaves alone the
    // columns it does not show.
    EXPECT_EQ(sirketDegeri(a, QStringLiteral("SELECT Ftr_Bas FROM SIRKET")).toInt(), 5001);
    // The finished save has closed the window. Its pending deletion is carried out now, so that
    // the next goster() does not meet the old one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    p = goster();
    test::baskaKullanici([&](const QSqlDatabase&) {
        // Run after the window has loaded the company, so this form takes the current version and
        // its save makes the window's out of date.
        EXPECT_EQ(SIRKETKAYDET(duzenleme(a, a, QStringLiteral("Başkasının Adı"))).tur,
                  SirketSonucu::Kaydedildi);
    });
    mesajlar.mesajlar.clear();
    p->ADTEXT->setText(QStringLiteral("Benim Adım"));
    // Three attempts follow in a row: a save under the same code, a move to B2 and a deletion. A
    // refusal must not quietly renew the version in the window, or the second attempt would go
    // through and overwrite the other's name.
    QTest::mouseClick(p->KAYDET, Qt::LeftButton);
    const QString b = kod(QStringLiteral("B2"));
    p->CODETEXT->setText(b);
    QTest::mouseClick(p->KAYDET, Qt::LeftButton);
    QTest::mouseClick(p->Sil_, Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar, QStringList(3, SurumMesaji::Kayit));
    EXPECT_EQ(SIRKETAC::acik(), p) << "the window stays open";
    EXPECT_EQ(girisSayisi, 1) << "only the first save went back to the login";
    EXPECT_EQ(sirketKaydiOku(sirketAdresi(a))->ad, QStringLiteral("Başkasının Adı"));
    EXPECT_TRUE(depodaVar(depo(a)));
    EXPECT_FALSE(depodaVar(depo(b)));
    EXPECT_FALSE(depodaVar(a + SilinmisUzanti));
    EXPECT_EQ(baglantiSayisi(a), 1);
    EXPECT_EQ(baglantiSayisi(b), 0);

    // Opened again by Enter in the code box, the window's save is its own.
    QTest::keyClick(p->CODETEXT, Qt::Key_Return);
    // Enter has loaded the record again: the other's name replaces the one typed before, and with
    // the current version the next save is accepted.
    EXPECT_EQ(p->ADTEXT->text(), QStringLiteral("Başkasının Adı"));
    p->ADTEXT->setText(QStringLiteral("Benim Adım"));
    mesajlar.mesajlar.clear();
    QTest::mouseClick(p->KAYDET, Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{SirketKaydedildi});
    EXPECT_EQ(sirketKaydiOku(sirketAdresi(a))->ad, QStringLiteral("Benim Adım"));
}

// The same on the delete alone: the company another administrator saved since the window
// showed it is kept, under its code and with its links; opened again, it is deleted.
TEST_P(SirketTesti, PencereSilBaskaYoneticininDegisikliginiEzmez) {
    const QString a = sirketAc(QStringLiteral("A1"));
    sirketeGir(sirketAc(QStringLiteral("C3")));
    SIRKETAC* p = SIRKETAC::ac();
    p->sirketGoster(a, *sirketKaydiOku(sirketAdresi(a)));
    test::baskaKullanici([&](const QSqlDatabase&) {
        SirketFormu f = duzenleme(a, a);
        // Only the period differs from what the window has seen; a change of one field of the
        // record is enough to hold back a deletion.
        f.bilgi.donem = QStringLiteral("2025");
        EXPECT_EQ(SIRKETKAYDET(f).tur, SirketSonucu::Kaydedildi);
    });
    mesajlar.mesajlar.clear();
    QTest::mouseClick(p->Sil_, Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{SurumMesaji::Kayit});
    EXPECT_TRUE(depodaVar(depo(a)));
    EXPECT_EQ(baglantiSayisi(a), 1);
    EXPECT_EQ(p->Text1->text(), a) << "still shown";

    QTest::keyClick(p->CODETEXT, Qt::Key_Return);
    // The reload shows the other's 2025, so the deletion that follows is made by someone who has
    // seen the current state.
    EXPECT_EQ(p->DONEMCOMBO->currentText(), QStringLiteral("2025"));
    mesajlar.mesajlar.clear();
    QTest::mouseClick(p->Sil_, Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{SirketSilindi});
    EXPECT_FALSE(depodaVar(depo(a)));
    EXPECT_TRUE(depodaVar(a + SilinmisUzanti));
}

// A company picked in the list replaces the open one in the company window, and a rename after
// that must work on the picked one. The session keeps A1 as its open company throughout.
TEST_P(SirketTesti, ListedenSecilenSirketDuzenlenir) {
    const QString a = sirketAc(QStringLiteral("A1"));
    const QString b = sirketAc(QStringLiteral("B2"));
    sirketeGir(a);
    SIRKETAC* p = SIRKETAC::ac();
    p->Activate();
    SIRKETLIST* liste = SIRKETLIST::ac();
    ASSERT_NE(liste, nullptr);
    // The row is searched for by its code, as the test does not count on an order; -1 means that
    // it was not listed.
    int satir = -1;
    for (int i = 0; i < liste->GRID1->rowCount(); ++i) {
        if (liste->GRID1->item(i, 0)->text() == b) {
            satir = i;
        }
    }
    ASSERT_GE(satir, 0);
    EXPECT_EQ(liste->GRID1->item(satir, 1)->text(), QStringLiteral("B2 Ltd."));
    QPointer<SIRKETLIST> izle(liste);
    liste->GRID1->setCurrentCell(satir, 0);
    QTest::keyClick(liste->GRID1, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(izle.isNull()) << "the list closes after the hand-over";
    EXPECT_EQ(p->Text1->text(), b);
    EXPECT_EQ(p->ADTEXT->text(), QStringLiteral("B2 Ltd."));
    // Activation earlier in this test showed the open company A1; once a company has been chosen
    // it must not go back to that one.
    p->Activate();
    EXPECT_EQ(p->ADTEXT->text(), QStringLiteral("B2 Ltd.")) << "activation keeps the chosen one";

    // A code typed now renames the chosen company, never the open one.
    const QString c = kod(QStringLiteral("C3"));
    p->CODETEXT->setText(c);
    // B2 has been read for the list and the window, and its database must be free before it can be
    // renamed.
    Baglanti::hepsiniKapat();
    QTest::mouseClick(p->KAYDET, Qt::LeftButton);
    EXPECT_TRUE(depodaVar(depo(a)));
    EXPECT_FALSE(depodaVar(depo(b)));
    EXPECT_TRUE(depodaVar(depo(c)));
    EXPECT_EQ(oturum().AktifSirket, a);
}

// The list hands its choice to the information window when that is the one open. The window then
// shows another company than the session's, with its period and its VAT rates.
TEST_P(SirketTesti, ListeBilgilerPenceresineVerir) {
    const QString a = sirketAc(QStringLiteral("A1"));
    const QString b = sirketAc(QStringLiteral("B2"), QStringLiteral("2022"));
    sirketeGir(a);
    SIRKETBILGILERI* bilgi = SIRKETBILGILERI::ac();
    ASSERT_NE(bilgi, nullptr);
    bilgi->Activate();
    EXPECT_EQ(bilgi->CODETEXT->text(), a);
    SIRKETLIST* liste = SIRKETLIST::ac();
    for (int i = 0; i < liste->GRID1->rowCount(); ++i) {
        if (liste->GRID1->item(i, 0)->text() == b) {
            // Hands the row over directly, without the key press that
            // ListedenSecilenSirketDuzenlenir uses.
            liste->sec(i);
        }
    }
    EXPECT_EQ(bilgi->CODETEXT->text(), b);
    EXPECT_EQ(bilgi->DONEM->text(), QStringLiteral("2022"));
    // The six rates show that the lists are filled for the chosen company too, and not only the
    // boxes at the top.
    EXPECT_EQ(bilgi->KDVLER->count(), 6);
}

// With no company entered, ac() gives nullptr for these two windows, so callers must check the
// pointer. SIRKETAC does open in that state, as PencerediIlkSirket shows, since it is where the
// first company is made.
TEST_P(SirketTesti, GirisYapilmadanListeAcilmaz) {
    EXPECT_EQ(SIRKETLIST::ac(), nullptr);
    EXPECT_EQ(SIRKETBILGILERI::ac(), nullptr);
}

// The server drops the company's connection in the middle of the window's save: the window says
// that nothing was saved, what was typed stays, and the next save stores it.
TEST_P(SirketTesti, PencereBaglantiKoparsaKaydedilmediginiSoyler) {
    // Storage 1 is the one with a server whose connection can be lost.
    if (mod() != 1) {
        GTEST_SKIP() << "a file has no server to lose";
    }
    const QString a = sirketAc(QStringLiteral("A1"));
    sirketeGir(a);
    SIRKETAC* p = SIRKETAC::ac();
    p->Activate();
    ASSERT_EQ(p->ADTEXT->text(), QStringLiteral("A1 Ltd."));
    p->ADTEXT->clear();
    QTest::keyClicks(p->ADTEXT, QStringLiteral("Yeni Ad"));
    mesajlar.mesajlar.clear();
    // The click runs inside the helper, so the connection is lost during the window's own save and
    // not before it.
    test::kaydederkenBaglantiKopar(QStringLiteral("SIRKET"),
                                   [&] { QTest::mouseClick(p->KAYDET, Qt::LeftButton); });
    EXPECT_EQ(mesajlar.mesajlar, QStringList{BaglantiKoptuKaydedilmedi});
    EXPECT_EQ(p->ADTEXT->text(), QStringLiteral("Yeni Ad"));
    EXPECT_EQ(p->CODETEXT->text(), a);
    EXPECT_EQ(sirketKaydiOku(sirketAdresi(a))->ad, QStringLiteral("A1 Ltd."));

    mesajlar.mesajlar.clear();
    // Nothing is typed or loaded again. The lost save left the record as it was, so the version in
    // the window is still the stored one and the second click succeeds.
    QTest::mouseClick(p->KAYDET, Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar, QStringList{QStringLiteral("Kayıt İşlemi Tamamlandı.")});
    EXPECT_EQ(sirketKaydiOku(sirketAdresi(a))->ad, QStringLiteral("Yeni Ad"));
}

// Gives the parameterised tests above the storages they run on; without an instantiation none of
// them would run.
ONM_MOTORLAR(SirketTesti);

}  // namespace
}  // namespace onm
