/*
 * Checks the schema of company and system databases on the engines the fixture runs for, both when
 * they are made new and when they are brought up from an earlier step. Two catalogues name the
 * expected tables and columns, and helpers compare them with what the database reports about
 * itself. Upgrade tests build a company database that stops at a chosen step, write rows into it
 * as they could stand then, and open it through Baglanti::ac, which runs the later steps; the
 * assertions then read what became of those rows. The plain TEST cases work on files in a
 * temporary folder, and reset the shared session before and after.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "core/Bakim.h"
#include "core/Kodlar.h"
#include "core/Ortam.h"
#include "core/Oturum.h"
#include "ortak/TestOrtami.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Gocler.h"
#include "platform/db/Sorgu.h"
#include "platform/db/TrigramArama.h"
#include "platform/db/VeriHatasi.h"

namespace onm {
namespace {

using Katalog = std::map<QString, QStringList>;

// Every table and column of a company database. A later schema step that adds one adds it
// here too.
const Katalog& sirketKatalogu() {
    // Built on the first call and shared from then on. Table and column names are compared in
    // lower case, so their letter case here is free, with one exception:
    // YazilmayanSutunlarVarsayilaniAlir looks for "Sil" by exact spelling. A void flag entered as
    // "SIL" would drop its table out of that check.
    static const Katalog k = {
        {"Sema_Surum", {"Adim", "Uygulama"}},
        {"PARATANIM",
         {"TUTARKURUS", "FIYATKURUS", "DVZ1TUTARKURUS", "DVZ1FIYATKURUS", "DVZ2TUTARKURUS",
          "DVZ2FIYATKURUS", "MIKTARKSR", "PARABIRIM", "DVZ1BIRIM", "DVZ2BIRIM", "Shw_Dvz1",
          "Shw_Dvz2"}},
        {"Yzc", {"Form", "User_Code", "Yazici"}},
        {"Kayit",
         {"Kayit_No", "Tarih", "B_Hs", "B_Gr", "B_MID", "A_Hs", "A_Gr", "A_MID", "Evrak_Kodu",
          "Evrak_No", "islem_Kod", "User_Code", "Sil"}},
        {"Cari_H",
         {"Kayit_No", "Aciklama", "islem_Dvz", "Doviz_Kuru", "iskonto_Oran", "iskonto", "Vade",
          "Tutar_Ytl", "B_Fiyat", "Tutar_Dvz1", "Tutar_Dvz2", "Alis_Kyt_No", "KDV", "Irs_No",
          "Irs_Tarih"}},
        {"Stok_H",
         {"Kayit_No", "Lot_No", "Stok_Kodu", "Giren1", "Cikan1", "Birim1", "Giren2", "Cikan2",
          "Birim2", "Aciklama1", "Aciklama2", "Depo_Kodu", "KDV", "Kdv_Dahil_Tutar",
          "Kdv_Dahil_Fiyat", "Girilen_Fiyat"}},
        {"Cari_Sip",
         {"Kayit_No", "Aciklama", "islem_Dvz", "Doviz_Kuru", "iskonto_Oran", "iskonto", "Sip_Veren",
          "Evrak_No", "Vade", "Tutar_Ytl", "B_Fiyat", "Tutar_Dvz1", "Tutar_Dvz2", "Alis_Kyt_No",
          "Irs_No", "Irs_Tarih", "Ftr"}},
        {"Stok_Sip",
         {"Kayit_No", "Lot_No", "Stok_Kodu", "Giren1", "Cikan1", "Birim1", "Giren2", "Cikan2",
          "Birim2", "Aciklama1", "Aciklama2", "Depo_Kodu", "KDV", "Kdv_Dahil_Tutar",
          "Kdv_Dahil_Fiyat", "Girilen_Fiyat"}},
        {"Cek_",
         {"Kayit_No", "Tarih", "Hesap_No", "Banka", "Sube", "Vade", "Tutar", "Para_Birim", "Cek_No",
          "Yetkili", "Sira"}},
        {"Evr", {"On_Taki", "Evr_No"}},
        {"Fatura",
         {"Evrak_No", "Kdv_Dahil", "Genel_Toplam_Isk", "Toplam_Isk", "Isk_BrmFyt", "Kdv_Var", "Isk",
          "KDV", "Evrak_Kodu", "Kdv_Dahil_Tutar"}},
        {"Taksit_H",
         {"ID", "Evrak_No", "Taksit_Sayisi", "Vade_Tarihi", "Tutar", "Para_Birim", "Doviz_Kuru",
          "MID1", "Grup_Kodu", "Ana_Hs", "Aciklama", "Kayit_No", "Sil", "Evrak_Kodu"}},
        {"Kurlar", {"ID", "Tarih", "Doviz_Kodu", "D_Alis", "D_Satis"}},
        {"SIRKET",
         {"SIRKETCODE", "SIRKETAD", "Adres", "VD", "VN", "DONEM", "il", "Tel1", "Fax", "Web",
          "email", "AKTIVE", "LOGO", "Ftr_Bas", "Fis_Bas", "Lot_Kullan"}},
        {"KDVTANIM", {"Oran"}},
        {"BRM", {"Birim"}},
        {"Ana_Hesaplar", {"Ana_Hs", "Hesap_Adi", "AKTIVE", "CMZN", "DHS", "K1", "K2", "K3", "K4"}},
        {"Alt_Hesaplar", {"Kod", "Kod_Alt", "Alt_Hesap"}},
        {"Gruplar", {"ID", "Grup", "Grupadi", "Ana_Hs", "Sil"}},
        {"islem",
         {"islem_Kod", "islem", "B_Ana_Hs", "A_Ana_Hs", "Hesap_Tur", "Msj1", "Msj2", "Evrak_Kodu",
          "Sil"}},
        {"Evrak_Turu", {"Evrak_Kodu", "Aciklama"}},
        {"Depo", {"ID", "Depo_Kodu", "Depo_Adi", "Ana_Hs", "Tur", "Sil"}},
        {"Diger_Hs", {"ID", "Ana_Hs", "Grup_Kodu", "Hesap_Kodu", "Hesap_Adi", "Hesap_Tur"}},
        {"Plasiyer",
         {"ID", "A_Hs", "Grup_Kodu", "Hesap_Kodu", "Stok_Grubu", "USERCODE", "Oran", "Sil"}},
        {"Hesaplar",
         {"Sira_No", "MID1",       "MID2",  "UNVAN",      "TAMUNVAN",    "YETKILI",
          "Ulke",    "Adres",      "Sehir", "Ilce",       "Tel1",        "Tel2",
          "Fax",     "Gsm",        "email", "Web",        "Ana_Hs",      "Grupkod",
          "Vergi_D", "Vergi_No",   "Not",   "KDV",        "isk1",        "isk2",
          "isk3",    "Para_Birim", "Sil",   "Kucuk_MID2", "Kucuk_UNVAN", "Kucuk_TAMUNVAN"}},
        {"Stok_Tanim",
         {"SID1",      "SID2",       "Stok_Kodu",    "Stok_Adi",   "Aciklama",   "Stok_Grubu",
          "Fiyat1",    "Fyt1_Birim", "Fiyat2",       "Fyt2_Birim", "Fiyat3",     "Fyt3_Birim",
          "Birim1",    "Birim2",     "Birim_Carpan", "KDV",        "Barkod",     "Stok_Kodu2",
          "En",        "Boy",        "Yukseklik",    "A_Hs",       "IMAGE_PATH", "Depo_Kodu",
          "Sil",       "Hiz_Al_Fyt", "Hiz_Sat_Fyt",  "Min_St",     "Max_St",     "Kucuk_Kodu",
          "Kucuk_Adi", "Kucuk_Kodu2"}},
        {"Plk_Kod", {"Plaka_Kod", "il", "Gumruk"}},
        {"Plk_Kod_Yi", {"Plaka_Kod", "il", "Ulke_Kod"}},
        {"Maliyet_Tur", {"IGIC", "SGIC"}},
        {"Dzyn", {"ID", "Dzyn_Adi", "Alan_Adi", "Konum", "Durum"}},
        {"Ajanda",
         {"ID", "Tarih", "BitTarih", "Saat", "BitSaat", "Baslik", "Aciklama1", "Aciklama2",
          "Aciklama3", "User_Code", "Sil"}},
        {"Notlar", {"Kayit_No", "Tarih", "Not_", "MID", "Grup_Kodu", "Sil"}},
        {"Ajanda_Hatirlatma", {"Ajanda_ID", "User_Code", "Gun", "Saat"}},
        {"Cari_Bakiye", {"Grupkod", "MID1", "Doviz", "Borc", "Alacak", "Adet"}},
        {"Stok_Bakiye", {"Stok_Kodu", "Birim1", "Depo_Kodu", "Miktar", "Adet"}},
        {"Stok_Alis_Ozeti",
         {"Stok_Kodu", "Eksi_Acilis", "Fiyat", "Tutar", "Tutar_Adet", "Giren", "Fiyat_Adet",
          "Adet"}},
        {"Mali_Ozet",
         {"Tarih", "B_Hs", "A_Hs", "Tur", "Tutar0", "Tutar1", "Tutar2", "Tutar3", "Tutar4",
          "Adet"}},
        {"Fatura_Ozet",
         {"Tarih", "Evrak_No", "Evrak_Kodu", "Grupkod", "MID1", "Ytl", "Usd", "Euro", "Adet"}},
        {"Teklif", {"Sip_No", "Kabul", "User_Code"}},
        {"Sefer_H_Yd", {"Kayit_No",   "Sefer_No",  "Tarih",    "irs_No",   "Arac_No",   "Gond",
                        "Alici",      "Ftr_MID1",  "Yuk_Yeri", "Yuk_ilce", "Bos_Yeri",  "Bos_ilce",
                        "Mal_Kodu",   "Miktar",    "Brm",      "B_Fiyat",  "Tutar_Ytl", "Tutar_Usd",
                        "Tutar_Euro", "Islem_Dvz", "Ftr",      "Ftr_No",   "Ftr_Tarih"}},
        {"Sefer_H_Yi", {"Kayit_No",   "Sefer_No",  "Tarih",    "irs_No",   "Arac_No",   "Gond",
                        "Alici",      "Ftr_MID1",  "Yuk_Yeri", "Yuk_ilce", "Bos_Yeri",  "Bos_ilce",
                        "Mal_Kodu",   "Miktar",    "Brm",      "B_Fiyat",  "Tutar_Ytl", "Tutar_Usd",
                        "Tutar_Euro", "Islem_Dvz", "Ftr",      "Ftr_No",   "Ftr_Tarih"}},
        {"Arac_Tanim_Yd", {"ID", "Plaka"}},
        {"Arac_Tanim_Yi", {"ID", "Plaka"}},
        {"Mal_Tanim_Yd", {"Mal_Kodu", "Mal_Bilgisi"}},
        {"Mal_Tanim_Yi", {"Mal_Kodu", "Mal_Bilgisi"}},
        {"Firma_Bilgileri", {"TAMUNVAN"}},
        {"Gunluk_Kaydi", {"Kayit_No"}},
        {"Kdv_Bagi", {"Kdv_Kayit_No", "Ana_Kayit_No"}},
        {"Odeme_Bagi", {"Odeme_Kayit_No", "Evrak_No", "Evrak_Kodu"}},
        {"Komisyon_Bagi", {"Komisyon_Kayit_No", "Evrak_No", "Evrak_Kodu"}},
        {"Tahsilat_Bagi", {"Tahsilat_Kayit_No", "Taksit_ID"}},
        {"Tahsilat_Bagi_Oncesi", {"Son_Kayit_No"}},
        {"Sefer_Fatura_Bagi", {"Yurt_Ici", "Sefer_Kayit_No", "Ftr_No", "Ftr_MID1"}},
    };
    return k;
}

// The company catalogue as the engine holds it: SQLite keeps the index rows of the pickers'
// trigram search in tables of their own (the server indexes the card columns themselves).
Katalog sirketKatalogu(const QSqlDatabase& db) {
    // A copy, because the shared list must stay free of the SQLite tables: a run on the server in
    // the same process would otherwise expect them too.
    Katalog k = sirketKatalogu();
    if (db.driverName() == QLatin1String("QSQLITE")) {
        k[QStringLiteral("Stok_Tanim_Ara")] = QStringList{"No", "SID2", "Adi"};
        k[QStringLiteral("Hesaplar_Ara")] =
            QStringList{"No", "Sira_No", "MID2", "UNVAN", "TAMUNVAN"};
    }
    return k;
}

// Both kinds of database record their steps, so Sema_Surum stands in this catalogue as in the
// company's. There is no variant by engine here: the same list is expected of a system database on
// SQLite and on the server.
const Katalog& sistemKatalogu() {
    static const Katalog k = {
        {"Sema_Surum", {"Adim", "Uygulama"}},
        {"config", {"ID", "Tema_Adi", "Crc"}},
        {"Hata_Kod", {"Kod", "Hata"}},
        {"USERS",
         {"USERCODE", "USERAD", "ADISOYADI", "Password", "ADM", "AKTIVE", "LOCK", "CONNECTED",
          "email", "Departman"}},
        {"SECRET", {"USERCODE", "FORMADI", "OKUMA", "YAZMA"}},
        {"SRKTUSERS", {"USERCODE", "SIRKETCODE"}},
        {"FORMLAR", {"FORMADI"}},
        {"ILKOD", {"il"}},
    };
    return k;
}

// Reserved words that the schema creates quoted in lower case; statements name them so.
QString sutunAdi(const QString& sutun) {
    // PostgreSQL folds an unquoted name to lower case but takes a quoted one exactly, so the
    // quoted form has to be lower case to match. The comparison is on the whole name: "Not" of
    // Hesaplar becomes "\"not\"", while "Not_" of Notlar passes through unchanged.
    return sutun.compare(QLatin1String("Not"), Qt::CaseInsensitive) == 0 ? QStringLiteral("\"not\"")
                                                                         : sutun;
}

// Prepares names for a comparison that ignores order and letter case: PostgreSQL reports unquoted
// names in lower case, SQLite as they were written. {"ID", "Sil"} and {"sil", "id"} give the same
// set. A name that occurs twice counts once, so a set cannot tell a repeated name.
QSet<QString> kucukler(const QStringList& adlar) {
    QSet<QString> sonuc;
    for (const QString& ad : adlar) {
        sonuc.insert(ad.toLower());
    }
    return sonuc;
}

// Asks the engine's own catalogue, so a table that a schema step makes shows up here without being
// listed anywhere. The comparison with the expected catalogue depends on that: a table nobody
// entered there has to appear as a difference.
QStringList tablolar(const QSqlDatabase& db) {
    const bool pg = db.driverName() == QLatin1String("QPSQL");
    Sorgu s(db, pg ? QStringLiteral("SELECT table_name FROM information_schema.tables WHERE "
                                    "table_schema = current_schema() AND table_type = 'BASE TABLE'")
                   : QStringLiteral("SELECT name FROM pragma_table_list WHERE schema = 'main' "
                                    "AND type = 'table' AND name NOT LIKE 'sqlite_%'"));
    s.calistir();
    QStringList sonuc;
    while (s.sonraki()) {
        sonuc << s.deger(0).toString();
    }
    return sonuc;
}

// The tables and the columns of each, exactly, letter case aside.
void katalogaUyar(const QSqlDatabase& db, const Katalog& katalog) {
    QStringList beklenen;
    for (const auto& [tablo, sutunlar] : katalog) {
        beklenen << tablo;
    }
    // Equality of sets works both ways: a table the catalogue names but the database lacks fails,
    // and so does one the database has beyond the catalogue. EXPECT rather than ASSERT lets the
    // loop below go on, so one run reports each table that differs.
    EXPECT_EQ(kucukler(tablolar(db)), kucukler(beklenen));
    for (const auto& [tablo, sutunlar] : katalog) {
        EXPECT_EQ(kucukler(tabloSutunlari(db, tablo)), kucukler(sutunlar)) << tablo.toStdString();
    }
}

// Every column answers to its name without quotes (but for the reserved ones), so that later
// statements can name them plainly on both engines.
void tirnaksizOkunur(const QSqlDatabase& db, const Katalog& katalog) {
    for (const auto& [tablo, sutunlar] : katalog) {
        QStringList adlar;
        for (const QString& sutun : sutunlar) {
            adlar << sutunAdi(sutun);
        }
        // The condition 1 = 0 returns no row, yet the engine must resolve each column name to
        // prepare the statement, so this tests names without depending on data. A column that can
        // be reached only with quotes makes calistir throw, and the table's name is printed with
        // the failure.
        EXPECT_NO_THROW(calistir(db, QStringLiteral("SELECT %1 FROM %2 WHERE 1 = 0")
                                         .arg(adlar.join(QStringLiteral(", ")), tablo)))
            << tablo.toStdString();
    }
}

// Row count per table: what a schema run must leave as it found it.
QMap<QString, int> satirSayilari(const QSqlDatabase& db) {
    // Keys are lower-cased because the two engines report the same table in different letter case;
    // the upgrade test takes out "kayit" by that spelling on either of them.
    QMap<QString, int> sonuc;
    for (const QString& tablo : tablolar(db)) {
        sonuc[tablo.toLower()] =
            tekDeger(db, QStringLiteral("SELECT COUNT(*) FROM ") + tablo).toInt();
    }
    return sonuc;
}

// Reads a single number. toInt() turns a null or a text that is no number into 0, so an expected 0
// does not tell a null from a stored zero; where that difference counts, the tests read tekDeger
// and look at isNull() themselves.
int sayi(const QSqlDatabase& db, const QString& sql, std::initializer_list<QVariant> d = {}) {
    return tekDeger(db, sql, d).toInt();
}

// Collects the first column of the result as text, in the order the query gives. Expected lists
// therefore hold strings even for numbers, such as "100", and the result is compared in order, so
// a query that returns several rows needs an ORDER BY or a sort afterwards.
QStringList sutun(const QSqlDatabase& db, const QString& sql) {
    Sorgu s(db, sql);
    s.calistir();
    QStringList sonuc;
    while (s.sonraki()) {
        sonuc << s.deger(0).toString();
    }
    return sonuc;
}

// Adds two ways to obtain a company database to the engine fixture: one by the path that company
// creation takes, one that stops at an old step. mod() tells which engine the current run is for,
// and both helpers choose files or server databases by it or by the address.
class SemaTesti : public test::MotorTesti {
  protected:
    SemaTesti() { adimAdimOlustur = true; }

    // A company database made the way company creation makes one: a copy of the template
    // file in the program folder, or a server database created from the template database.
    QSqlDatabase yeniSirketVeritabani() {
        // The embedded branch prepares the work folder first, because that puts both the template
        // file and the MUHASEBE folder in place; without it the copy would have no source. The
        // target name is fixed and QFile::copy does not overwrite, so on this engine a test can
        // call the method once per folder.
        if (mod() == DepolamaGomulu) {
            calismaKlasorunuHazirla(klasor.path());
            const QString hedef = klasor.filePath(QStringLiteral("MUHASEBE/DENEME.db"));
            EXPECT_TRUE(QFile::copy(sirketSablonuDosyasi(), hedef));
            return Baglanti::ac(VeritabaniAdresi::gomulu(hedef), VeritabaniTuru::Sirket);
        }
        const QString sablon = benzersizAd(QStringLiteral("sablon"));
        const QString kod = benzersizAd(QStringLiteral("sirket"));
        // Both names are registered before DBEKLE runs, so they are already on the list if the
        // creation throws halfway. They are unique names, which keeps runs on the same server from
        // meeting each other's databases.
        sunucudaSilinecek(kod);
        sunucudaSilinecek(sablon);
        DBEKLE(*test::pgSunucusu(), kod, sablon);
        return Baglanti::ac(test::pgSunucusu()->baskaVeritabani(kod), VeritabaniTuru::Sirket);
    }

    // A company database that went only through the steps up to `son`, as a program of
    // that time left it.
    VeritabaniAdresi eskiSirket(int son) {
        // Replays the step files by hand instead of calling Gocler::uygula, so the database ends
        // exactly at the wanted step. With son = 2 it runs the steps numbered up to 2 and records
        // those numbers; a later Baglanti::ac finds them in Sema_Surum and goes on with the rest.
        // Tests write their old rows in between, through a GeciciBaglanti, which does not start
        // the upgrade.
        const VeritabaniAdresi adres = yeniAdres(QStringLiteral("eski"));
        // An empty file is a valid SQLite database with no tables, so opening it for writing is
        // enough to make one. The QFile closes at the end of this block, before the connection
        // below opens the same path.
        if (!adres.sunucuMu()) {
            QFile dosya(adres.dosya);
            EXPECT_TRUE(dosya.open(QIODevice::WriteOnly));
        }
        GeciciBaglanti baglanti(adres);
        QSqlDatabase& db = baglanti.db();
        const Lehce& lehce = Baglanti::lehce(db);
        // The step table has to exist before the loop, since each step is recorded in it as soon
        // as its statements have run.
        calistir(db, QStringLiteral("CREATE TABLE Sema_Surum (Adim INTEGER PRIMARY KEY, "
                                    "Uygulama VARCHAR(30))"));
        for (const Gocler::Adim& adim :
             Gocler::adimlar(VeritabaniTuru::Sirket, lehce.motorSoneki())) {
            // Leaving the loop here relies on adimlar() returning the steps in rising order of
            // number. The bound need not be the number of a step itself: the loop stops at the
            // first one above it.
            if (adim.no > son) {
                break;
            }
            // A step can consist of several files, and each file of several statements. They are
            // split and run one by one, after the dialect has adapted each statement to the
            // engine.
            for (const QString& yol : adim.dosyalar) {
                QFile dosya(yol);
                EXPECT_TRUE(dosya.open(QIODevice::ReadOnly));
                for (const QString& ifade : Gocler::ifadeler(QString::fromUtf8(dosya.readAll()))) {
                    calistir(db, lehce.semaUyarla(ifade));
                }
            }
            // This row is what marks the step as done. Without it the next opening would take the
            // step as still to do and run its statements a second time on tables that are already
            // there.
            calistir(db, QStringLiteral("INSERT INTO Sema_Surum (Adim, Uygulama) VALUES (?, '')"),
                     {adim.no});
        }
        return adres;
    }
};

// Takes the database from the creation path, not from a run of the steps, so it also shows that
// the template that new companies are made from carries the complete schema.
TEST_P(SemaTesti, YeniSirketKatalogdakiTablolariTutar) {
    const QSqlDatabase db = yeniSirketVeritabani();
    katalogaUyar(db, sirketKatalogu(db));
    tirnaksizOkunur(db, sirketKatalogu(db));
}

TEST_P(SemaTesti, YeniSistemKatalogdakiTablolariTutar) {
    const QSqlDatabase db = Baglanti::ac(yeniSistem(), VeritabaniTuru::Sistem);
    katalogaUyar(db, sistemKatalogu());
    tirnaksizOkunur(db, sistemKatalogu());
}

// Windows and writers add rows without these columns and the readers ask for the defaults.
TEST_P(SemaTesti, YazilmayanSutunlarVarsayilaniAlir) {
    const QSqlDatabase db = Baglanti::ac(yeniSirket(), VeritabaniTuru::Sirket);
    // One case: a table, the single column written with its value, and the columns that must then
    // hold a default. The written column also serves to find the row again.
    struct Durum {
        const char* tablo;
        const char* sutun;  // the one column the new row is written with
        QVariant deger;
        std::vector<std::pair<const char*, QVariant>> varsayilanlar;
    };
    // Each key value is one that the template's rows do not use, or the read-back could land on a
    // template row. Depo and Gruplar take "09" because "01" is there already, islem takes 100
    // because the template ends at 99, and Hesaplar takes "0001" beside the retail account "000".
    // A new case needs such a free value too.
    const Durum durumlar[] = {
        {"Kayit", "Evrak_No", "D1", {{"Sil", 0}}},
        {"Cari_Sip", "Kayit_No", 1, {{"Ftr", 0}}},
        {"Fatura",
         "Evrak_No",
         "D1",
         {{"Kdv_Dahil", 0},
          {"Genel_Toplam_Isk", 0},
          {"Toplam_Isk", 0},
          {"Isk_BrmFyt", 0},
          {"Kdv_Var", 0},
          {"Evrak_Kodu", 0}}},
        {"Taksit_H",
         "Evrak_No",
         "D1",
         {{"Sil", 0}, {"Kayit_No", 0}, {"Doviz_Kuru", 0}, {"Evrak_Kodu", 0}}},
        {"Depo", "Depo_Kodu", "09", {{"Tur", 0}, {"Sil", 0}}},
        {"Gruplar", "Grup", "09", {{"Sil", 0}}},
        {"islem", "islem_Kod", 100, {{"Sil", 0}}},
        {"Plasiyer", "Hesap_Kodu", "D1", {{"Sil", 0}}},
        {"Hesaplar", "MID1", "0001", {{"Sil", 0}}},
        {"Stok_Tanim", "SID2", "0001", {{"Sil", 0}}},
        {"Ajanda", "Baslik", "D1", {{"Sil", 0}, {"User_Code", ""}}},
        {"Notlar", "Not_", "D1", {{"Sil", 0}}},
        {"Sefer_H_Yd", "Sefer_No", "D1", {{"Ftr", 0}}},
        {"Sefer_H_Yi", "Sefer_No", "D1", {{"Ftr", 0}}},
        {"Diger_Hs", "Hesap_Adi", "D1", {{"Hesap_Tur", ""}}},
    };
    QSet<QString> sinanan;
    for (const Durum& d : durumlar) {
        const QString tablo = QLatin1String(d.tablo);
        const QString sutun = QLatin1String(d.sutun);
        sinanan.insert(tablo.toLower());
        // Only the key column is named, so what the other columns hold afterwards comes from the
        // schema alone.
        calistir(db, QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(tablo, sutun), {d.deger});
        for (const auto& [ad, beklenen] : d.varsayilanlar) {
            const QVariant deger = tekDeger(db,
                                            QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                                .arg(QLatin1String(ad), tablo, sutun),
                                            {d.deger});
            // The null check stands apart from the comparison because a null turns into an empty
            // text. For Ajanda.User_Code or Diger_Hs.Hesap_Tur, whose default is an empty string,
            // the comparison below would pass on a null as well.
            EXPECT_FALSE(deger.isNull()) << d.tablo << "." << ad;
            EXPECT_EQ(deger.toString(), beklenen.toString()) << d.tablo << "." << ad;
        }
    }
    // A table with a Sil column that no case above covers would slip through.
    for (const auto& [tablo, sutunlar] : sirketKatalogu()) {
        // Walks the catalogue, not the cases, so a table added later with a Sil column fails here
        // until a case for it joins the list above. The set holds lower-case names, hence
        // toLower() on the look-up.
        if (sutunlar.contains(QStringLiteral("Sil"))) {
            EXPECT_TRUE(sinanan.contains(tablo.toLower())) << tablo.toStdString();
        }
    }
}

// Compares the template's main accounts and document types with literal values. Other code picks
// them by number, so a change in the template that moves, drops or renames one has to be a
// deliberate change here as well.
TEST_P(SemaTesti, SablonAnaHesaplariVeEvrakTurleri) {
    const QSqlDatabase db = yeniSirketVeritabani();
    EXPECT_EQ(sutun(db, QStringLiteral("SELECT Ana_Hs FROM Ana_Hesaplar ORDER BY Ana_Hs")),
              QStringList({"100", "101", "102", "103", "120", "150", "152", "153", "157", "191",
                           "320", "391", "500", "600", "610", "621", "770", "791", "792", "810"}));
    // Both conditions are needed: in SQL a null is not equal to an empty string, so testing for ''
    // alone would let an account with a null name through.
    EXPECT_EQ(sayi(db, QStringLiteral("SELECT COUNT(*) FROM Ana_Hesaplar WHERE Hesap_Adi IS NULL "
                                      "OR Hesap_Adi = ''")),
              0);
    // Exactly two main accounts are active. They are the pair {120, 320} that the rules for
    // posting kinds in the next test accept wherever a customer or supplier stands.
    EXPECT_EQ(sutun(db, QStringLiteral("SELECT Ana_Hs FROM Ana_Hesaplar WHERE AKTIVE = 1 "
                                       "ORDER BY Ana_Hs")),
              QStringList({"120", "320"}));
    // DHS = 1 marks a main account that holds other accounts. The next test requires the same flag
    // of the main account in each packed complete account, for instance 770 or 100.
    for (int ana : {100, 101, 102, 103, 500, 770}) {
        EXPECT_EQ(sayi(db, QStringLiteral("SELECT DHS FROM Ana_Hesaplar WHERE Ana_Hs = ?"), {ana}),
                  1)
            << ana;
    }

    // This and the next two checks work together: 26 rows whose smallest code is 0 and whose
    // largest is 25 leave no gap as long as no code repeats.
    EXPECT_EQ(
        sutun(db, QStringLiteral("SELECT Evrak_Kodu FROM Evrak_Turu ORDER BY Evrak_Kodu")).size(),
        26);
    EXPECT_EQ(sayi(db, QStringLiteral("SELECT MIN(Evrak_Kodu) FROM Evrak_Turu")), 0);
    EXPECT_EQ(sayi(db, QStringLiteral("SELECT MAX(Evrak_Kodu) FROM Evrak_Turu")), 25);
    // The expected names hold Turkish letters as UTF-8 bytes, so they go through fromUtf8 below.
    // QLatin1String would read each byte as a letter of its own and the comparison would fail.
    const std::pair<int, const char*> adlar[] = {
        {1, "Satış Faturası"},     {2, "Alış Faturası"},    {3, "Satış İade Faturası"},
        {4, "Alış İade Faturası"}, {5, "Satış İrsaliyesi"}, {6, "Alış İrsaliyesi"},
        {7, "Satış Siparişi"},     {8, "Alış Siparişi"},    {12, "Hızlı Satış"},
        {13, "Hızlı Alış"},        {22, "Gider Faturası"}};
    for (const auto& [kod, ad] : adlar) {
        EXPECT_EQ(
            tekDeger(db, QStringLiteral("SELECT Aciklama FROM Evrak_Turu WHERE Evrak_Kodu = ?"),
                     {kod})
                .toString(),
            QString::fromUtf8(ad))
            << kod;
    }
}

// The posting kinds in the shapes the posting code reads them: a main account alone, or a
// packed complete account whose main account holds other accounts and whose triple is one.
TEST_P(SemaTesti, SablonIslemTurleri) {
    const QSqlDatabase db = yeniSirketVeritabani();
    // The codes are written as text because sutun() returns text. The list names kinds that must
    // exist and be live; the template may hold others, so the loop looks for each one instead of
    // comparing whole lists.
    const QStringList gerekli = {"1",  "2",  "3",  "4",  "6",  "7",  "9",  "10", "11", "12",
                                 "13", "14", "16", "17", "19", "20", "25", "26", "27", "29",
                                 "30", "31", "33", "34", "36", "37", "53", "54", "55"};
    const QStringList canli =
        sutun(db, QStringLiteral("SELECT islem_Kod FROM islem WHERE Sil = 0 ORDER BY islem_Kod"));
    for (const QString& kod : gerekli) {
        EXPECT_TRUE(canli.contains(kod)) << kod.toStdString();
    }
    // Users' own kinds start at 100: a new kind takes the highest live code + 1.
    EXPECT_EQ(sayi(db, QStringLiteral("SELECT MAX(islem_Kod) FROM islem WHERE Sil = 0")), 99);

    // The two forms an account column of a posting kind can take. Ana is a bare main account of
    // three digits; Tam packs main account, group and account id into one number, three digits,
    // two digits and the rest.
    enum Bicim { Ana, Tam };
    // One rule on one side of a posting kind. An empty anaHesaplar accepts any main account, and
    // enUzunNo has a meaning only for Tam, which is why the Ana rows carry 0 there.
    struct Kural {
        int kod;
        const char* sutun;
        Bicim bicim;
        std::vector<int> anaHesaplar;
        int enUzunNo;  // characters of the id a complete account may have
    };
    const Kural kurallar[] = {
        {2, "B_Ana_Hs", Ana, {120, 320}, 0},  {14, "B_Ana_Hs", Ana, {120, 320}, 0},
        {25, "B_Ana_Hs", Ana, {120, 320}, 0}, {12, "B_Ana_Hs", Ana, {120, 320}, 0},
        {6, "A_Ana_Hs", Ana, {120, 320}, 0},  {17, "A_Ana_Hs", Ana, {120, 320}, 0},
        {29, "A_Ana_Hs", Ana, {120, 320}, 0}, {9, "A_Ana_Hs", Ana, {120, 320}, 0},
        {6, "B_Ana_Hs", Ana, {153}, 0},       {17, "B_Ana_Hs", Ana, {153}, 0},
        {29, "B_Ana_Hs", Ana, {153}, 0},      {2, "A_Ana_Hs", Ana, {153, 600}, 0},
        {14, "A_Ana_Hs", Ana, {153, 600}, 0}, {25, "A_Ana_Hs", Ana, {153, 600}, 0},
        {9, "B_Ana_Hs", Ana, {153, 600}, 0},  {12, "A_Ana_Hs", Ana, {153, 600}, 0},
        {3, "A_Ana_Hs", Tam, {391}, 3},       {26, "A_Ana_Hs", Tam, {391}, 3},
        {7, "B_Ana_Hs", Tam, {191}, 3},       {30, "B_Ana_Hs", Tam, {191}, 3},
        {10, "B_Ana_Hs", Tam, {191, 391}, 3}, {13, "A_Ana_Hs", Tam, {191, 391}, 3},
        {4, "B_Ana_Hs", Tam, {621}, 3},       {16, "B_Ana_Hs", Tam, {621}, 3},
        {27, "B_Ana_Hs", Tam, {621}, 3},      {11, "A_Ana_Hs", Tam, {621}, 3},
        {53, "A_Ana_Hs", Tam, {810}, 4},      {54, "B_Ana_Hs", Tam, {810}, 4},
        {55, "B_Ana_Hs", Tam, {}, 5},         {19, "B_Ana_Hs", Ana, {100}, 0},
        {19, "A_Ana_Hs", Ana, {120, 320}, 0}, {20, "A_Ana_Hs", Ana, {100}, 0},
        {20, "B_Ana_Hs", Ana, {120, 320}, 0},
    };
    for (const Kural& k : kurallar) {
        const QString iz = QStringLiteral("kind %1 %2").arg(k.kod).arg(QLatin1String(k.sutun));
        // The value goes through a whole number and back to text so that it can be cut by digit
        // position whatever numeric form the engine returns. 64 bits are needed: with an id of up
        // to 5 digits the packed number has 10, and one that starts with 770 is beyond what an int
        // can hold. A null becomes "0" and fails on its length.
        const QString metin =
            QString::number(tekDeger(db,
                                     QStringLiteral("SELECT %1 FROM islem WHERE islem_Kod = ?")
                                         .arg(QLatin1String(k.sutun)),
                                     {k.kod})
                                .toLongLong());
        // The first three digits are the main account in both forms, so this line serves both. A
        // packed 39101001 would give 391 here, then group "01" and id "001" below; a bare 120 is
        // its own first three digits.
        const int ana = metin.left(3).toInt();
        if (!k.anaHesaplar.empty()) {
            EXPECT_NE(std::find(k.anaHesaplar.begin(), k.anaHesaplar.end(), ana),
                      k.anaHesaplar.end())
                << iz.toStdString() << " = " << metin.toStdString();
        }
        // Nothing may follow the three digits in a bare main account, and the checks further down
        // need a group and an id, so the rule ends here for this form.
        if (k.bicim == Ana) {
            EXPECT_EQ(metin.size(), 3) << iz.toStdString();
            continue;
        }
        // Group and id stay text. Their leading zeros belong to the key: as numbers, "01" and
        // "001" would both become 1 and match no row of Diger_Hs.
        const QString grup = metin.mid(3, 2);
        const QString no = metin.mid(5);
        EXPECT_TRUE(!no.isEmpty() && no.size() <= k.enUzunNo) << iz.toStdString();
        EXPECT_EQ(sayi(db, QStringLiteral("SELECT DHS FROM Ana_Hesaplar WHERE Ana_Hs = ?"), {ana}),
                  1)
            << iz.toStdString();
        // The triple must name exactly one account. No row would leave the posting kind pointing
        // at nothing, and two would leave open which one is meant.
        EXPECT_EQ(sayi(db,
                       QStringLiteral("SELECT COUNT(*) FROM Diger_Hs WHERE Ana_Hs = ? AND "
                                      "Grup_Kodu = ? AND Hesap_Kodu = ?"),
                       {ana, grup, no}),
                  1)
            << iz.toStdString();
    }

    // Cheque kinds: one side a cheque account and its group, as the cheque window lists them.
    for (int kod : {33, 34}) {
        // Compares only the first three digits because a cheque side carries its group as well:
        // kind 34 holds 320 on one side and 10101 on the other, which gives 101. Either side may
        // be the cheque account, so one match is enough.
        const QString b =
            tekDeger(db, QStringLiteral("SELECT B_Ana_Hs FROM islem WHERE islem_Kod = ?"), {kod})
                .toString();
        const QString a =
            tekDeger(db, QStringLiteral("SELECT A_Ana_Hs FROM islem WHERE islem_Kod = ?"), {kod})
                .toString();
        EXPECT_TRUE(QStringList({"101", "103"}).contains(b.left(3)) ||
                    QStringList({"101", "103"}).contains(a.left(3)))
            << kod;
    }

    // Fixed facts about single kinds. A null ad skips the name check, and kasa = false skips the
    // check for the letter K; it does not say that K has to be absent.
    struct Sabit {
        int kod;
        const char* ad;  // nullptr: any
        bool kasa;
        int evrak;
    };
    const Sabit sabitler[] = {{19, "Nakit Tahsilat", true, 9}, {20, "Nakit Ödeme", true, 10},
                              {34, "VERİLEN ÇEK", false, 15},  {53, nullptr, false, 24},
                              {54, nullptr, false, 24},        {55, nullptr, false, 25}};
    for (const Sabit& s : sabitler) {
        Sorgu q(
            db,
            QStringLiteral("SELECT islem, Hesap_Tur, Evrak_Kodu FROM islem WHERE islem_Kod = ?"),
            {s.kod});
        q.calistir();
        // ASSERT ends the test when the kind has no row; the values read below would mean nothing
        // without one.
        ASSERT_TRUE(q.sonraki()) << s.kod;
        if (s.ad) {
            EXPECT_EQ(q.deger(0).toString(), QString::fromUtf8(s.ad));
        }
        if (s.kasa) {
            EXPECT_TRUE(q.deger(1).toString().contains(QLatin1Char('K'))) << s.kod;
        }
        EXPECT_EQ(q.deger(2).toInt(), s.evrak) << s.kod;
    }
    // Every kind's document type has its row: the cash and journal loaders join on it.
    EXPECT_EQ(sayi(db, QStringLiteral("SELECT COUNT(*) FROM islem LEFT JOIN Evrak_Turu ON "
                                      "islem.Evrak_Kodu = Evrak_Turu.Evrak_Kodu WHERE "
                                      "Evrak_Turu.Evrak_Kodu IS NULL")),
              0);
    // The cash windows find a kind by its name.
    EXPECT_EQ(sayi(db, QStringLiteral("SELECT COUNT(DISTINCT islem) FROM islem")),
              sayi(db, QStringLiteral("SELECT COUNT(*) FROM islem")));
}

// Covers the rows the template brings besides main accounts and posting kinds: cash accounts, the
// retail customer, groups, depots, plate codes, document counters and print designs. The last loop
// turns the question round and requires the transaction tables to be empty.
TEST_P(SemaTesti, SablonHesaplariVeTanimlari) {
    const QSqlDatabase db = yeniSirketVeritabani();
    // The cash accounts are checked by ID as well as by code, so ID 1 must be "001", ID 2 "002"
    // and ID 3 "003". The upgrade test further down expects the same three IDs.
    const std::tuple<int, const char*> kasalar[] = {{1, "001"}, {2, "002"}, {3, "003"}};
    for (const auto& [id, no] : kasalar) {
        Sorgu q(db,
                QStringLiteral("SELECT Ana_Hs, Grup_Kodu, Hesap_Kodu, Hesap_Tur, Hesap_Adi "
                               "FROM Diger_Hs WHERE ID = ?"),
                {id});
        q.calistir();
        ASSERT_TRUE(q.sonraki()) << id;
        EXPECT_EQ(q.deger(0).toInt(), 100);
        EXPECT_EQ(q.deger(1).toString(), "01");
        EXPECT_EQ(q.deger(2).toString(), QLatin1String(no));
        EXPECT_TRUE(q.deger(3).toString().contains(QLatin1Char('K')));
        EXPECT_FALSE(q.deger(4).toString().isEmpty());
    }
    EXPECT_EQ(sayi(db, QStringLiteral("SELECT COUNT(*) FROM Diger_Hs WHERE Ana_Hs = 500 AND "
                                      "Grup_Kodu = '01' AND Hesap_Kodu = '001'")),
              1);
    // Other accounts are looked up by name alone.
    EXPECT_EQ(sayi(db, QStringLiteral("SELECT COUNT(DISTINCT Hesap_Adi) FROM Diger_Hs")),
              sayi(db, QStringLiteral("SELECT COUNT(*) FROM Diger_Hs")));

    // The retail account, under the main account that quick sales post to.
    Sorgu p(db, QStringLiteral("SELECT MID2, UNVAN, Sil, Ana_Hs, Grupkod FROM Hesaplar WHERE "
                               "MID1 = '000'"));
    p.calistir();
    ASSERT_TRUE(p.sonraki());
    // The values are copied out before the cursor moves: the next call to sonraki() has to return
    // false to prove that this is the only row with that id, and after it the row can no longer be
    // read.
    const QString mid2 = p.deger(0).toString(), unvan = p.deger(1).toString();
    const int sil = p.deger(2).toInt(), ana = p.deger(3).toInt();
    const QString grup = p.deger(4).toString();
    EXPECT_FALSE(p.sonraki());
    EXPECT_EQ(mid2, "000");
    EXPECT_EQ(unvan, "Perakende Satışlar");
    EXPECT_EQ(sil, 0);
    // Compared with posting kind 25 rather than with a literal, so the two cannot drift apart: if
    // the template moves the quick sale to another main account, the retail account has to move
    // with it.
    EXPECT_EQ(ana, sayi(db, QStringLiteral("SELECT B_Ana_Hs FROM islem WHERE islem_Kod = 25")));
    EXPECT_EQ(sayi(db, QStringLiteral("SELECT COUNT(*) FROM Gruplar WHERE Grup = ?"), {grup}), 1);
    // The retail account is the whole list of customers and suppliers in a new company.
    EXPECT_EQ(sayi(db, QStringLiteral("SELECT COUNT(*) FROM Hesaplar")), 1);

    EXPECT_EQ(sayi(db, QStringLiteral("SELECT COUNT(*) FROM Gruplar WHERE Grup = '01' AND "
                                      "Grupadi = 'Genel' AND Sil = 0")),
              1);
    EXPECT_EQ(sayi(db, QStringLiteral("SELECT COUNT(*) FROM Depo WHERE Depo_Kodu = '01' AND "
                                      "Depo_Adi = 'Genel' AND Tur = 0 AND Sil = 0 AND Ana_Hs IN "
                                      "(150, 152, 153, 157)")),
              1);
    EXPECT_EQ(sayi(db, QStringLiteral("SELECT COUNT(*) FROM Plk_Kod WHERE Plaka_Kod = '0052' AND "
                                      "il = 'Türkiye' AND Gumruk = 0")),
              1);
    EXPECT_EQ(sayi(db, QStringLiteral("SELECT COUNT(*) FROM Plk_Kod_Yi WHERE Ulke_Kod = '0052'")),
              81);
    EXPECT_EQ(
        tekDeger(db, QStringLiteral("SELECT il FROM Plk_Kod_Yi WHERE Plaka_Kod = '34'")).toString(),
        "İstanbul");
    EXPECT_EQ(sayi(db, QStringLiteral("SELECT COUNT(*) FROM Maliyet_Tur")), 1);

    // Seven counter series that start at zero. The total count after it has no such condition, so
    // a further series with a number other than 0, which this query would not show, makes the
    // total differ from 7.
    EXPECT_EQ(
        sutun(db, QStringLiteral("SELECT On_Taki FROM Evr WHERE Evr_No = 0 ORDER BY On_Taki")),
        QStringList({"A", "C", "F", "I", "K", "P", "S"}));
    EXPECT_EQ(sayi(db, QStringLiteral("SELECT COUNT(*) FROM Evr")), 7);

    EXPECT_EQ(sutun(db, QStringLiteral("SELECT DISTINCT Dzyn_Adi FROM Dzyn ORDER BY Dzyn_Adi")),
              QStringList({"FATURA", "IRSALIYE", "SIPARIS"}));
    // Each of the three designs has exactly one 'Kalemler' row. Zero or two rows fail alike.
    for (const char* dizayn : {"FATURA", "IRSALIYE", "SIPARIS"}) {
        EXPECT_EQ(sayi(db,
                       QStringLiteral("SELECT COUNT(*) FROM Dzyn WHERE Dzyn_Adi = ? AND "
                                      "Alan_Adi = 'Kalemler'"),
                       {QLatin1String(dizayn)}),
                  1)
            << dizayn;
    }
    // The tree picker shows a sub-account only under a main account it knows.
    EXPECT_EQ(sayi(db, QStringLiteral("SELECT COUNT(*) FROM Alt_Hesaplar WHERE Kod NOT IN "
                                      "(SELECT CAST(Ana_Hs AS VARCHAR(10)) FROM Ana_Hesaplar)")),
              0);
    // A new company can log in: its number settings are there.
    EXPECT_EQ(sayi(db, QStringLiteral("SELECT COUNT(*) FROM PARATANIM")), 1);

    // What the system fills itself starts empty.
    for (const char* tablo :
         {"Kayit", "Cari_H", "Stok_H", "Cek_", "Cari_Sip", "Stok_Sip", "Fatura", "Taksit_H",
          "Stok_Tanim", "Plasiyer", "Notlar", "Ajanda", "Kurlar", "Yzc", "Teklif", "SIRKET"}) {
        // The name is joined into the statement because a table name cannot be a bound value; it
        // comes from the fixed list above.
        EXPECT_EQ(sayi(db, QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(tablo)), 0)
            << tablo;
    }
}

// Checks the rows a new system database starts with: the form keys, the first user and his rights,
// the settings row, the provinces and the error texts.
TEST_P(SemaTesti, SistemSatirlari) {
    const QSqlDatabase db = Baglanti::ac(yeniSistem(), VeritabaniTuru::Sistem);
    const QStringList anahtarlar = {"AJANDA",
                                    "ANAHESAPLAR",
                                    "AZALANSTOKLAR",
                                    "BILANCO",
                                    "BILGIGIRIS",
                                    "CARIGRUPLARI",
                                    "CARIHESAPEKSTRESI",
                                    "CARIKART",
                                    "CARIMIZAN",
                                    "CEKISLEMLERI",
                                    "CEKLER",
                                    "DEPOAKTARIMI",
                                    "DEPOTANIMLARI",
                                    "DETAYLIEKSTRE",
                                    "DIGERHESAPISLEMLERI",
                                    "DIGERHESAPLAREKSTRE",
                                    "DIGERHESAPLARKAYIT",
                                    "DISVERIAL",
                                    "EVRAKTANIM",
                                    "FATURA",
                                    "FATURALIST",
                                    "FORMDIZAYN",
                                    "GELIRGIDER",
                                    "GIDERFATURASI",
                                    "GORSELAYARLAR",
                                    "HATIRLATMA",
                                    "HIZLISATIS",
                                    "HIZLISTOKKARTTANIM",
                                    "IRSALIYE",
                                    "IRSALIYELIST",
                                    "ISLEMTANIM",
                                    "KASA",
                                    "KASAISLEM",
                                    "KULLANICILAR",
                                    "MUSTERILIST",
                                    "NOTLAR",
                                    "PERSONELTANIM",
                                    "PLASIYERTANIM",
                                    "RAPORLAR",
                                    "SATISLIST",
                                    "SERVER",
                                    "SILINENKAYITLAR",
                                    "SIPARIS",
                                    "SIPARISLIST",
                                    "SIRKETAC",
                                    "SIRKETBILGILERI",
                                    "STOKEKSTRESI",
                                    "STOKGRUPLARI",
                                    "STOKKART",
                                    "TAKSIT",
                                    "TOPLUFIYATLANDIRMA",
                                    "VADELIHESAPMIZANI",
                                    "VERIAKTAR"};
    // Guards the list above, so that a key dropped or added by accident is noticed here and not as
    // a puzzling difference later. The count of rights below expects the same 53, so a new form
    // means changing the list and both numbers.
    ASSERT_EQ(anahtarlar.size(), 53);
    QStringList formlar = sutun(db, QStringLiteral("SELECT FORMADI FROM FORMLAR"));
    QStringList beklenen = anahtarlar;
    // Both lists are sorted here, not by ORDER BY, because the engines may sort text by different
    // rules. Comparing sorted lists instead of sets also catches a form key stored twice.
    formlar.sort();
    beklenen.sort();
    EXPECT_EQ(formlar, beklenen);

    // The first administrator: no password until the first login sets one, every right.
    Sorgu k(db, QStringLiteral("SELECT USERCODE, USERAD, Password, ADM, AKTIVE, LOCK, CONNECTED "
                               "FROM USERS"));
    k.calistir();
    ASSERT_TRUE(k.sonraki());
    EXPECT_EQ(k.deger(0).toString(), "001");
    EXPECT_EQ(k.deger(1).toString(), "ADMIN");
    // The password must be null, not merely empty: isNull() tells the two apart.
    EXPECT_TRUE(k.deger(2).isNull());
    EXPECT_EQ(k.deger(3).toInt(), 1);
    EXPECT_EQ(k.deger(4).toInt(), 1);
    EXPECT_EQ(k.deger(5).toInt(), 1);
    EXPECT_EQ(k.deger(6).toInt(), 0);
    EXPECT_FALSE(k.sonraki());
    // The join runs over the forms, so a form whose rights row is absent, or lets the user read
    // but not write, brings the count below 53.
    EXPECT_EQ(sayi(db, QStringLiteral("SELECT COUNT(*) FROM FORMLAR f JOIN SECRET s ON "
                                      "s.FORMADI = f.FORMADI WHERE s.USERCODE = '001' AND "
                                      "s.OKUMA = 1 AND s.YAZMA = 1")),
              53);
    EXPECT_EQ(sayi(db, QStringLiteral("SELECT COUNT(*) FROM SRKTUSERS")), 0);

    // The theme row comes first, with the storage mode of the embedded files.
    Sorgu c(db, QStringLiteral("SELECT ID, Crc FROM config ORDER BY ID"));
    c.calistir();
    ASSERT_TRUE(c.sonraki());
    // The ID of the first config row is accepted from 0 to 4, while its Crc must equal the
    // embedded storage mode exactly, whichever engine the test runs on.
    EXPECT_GE(c.deger(0).toInt(), 0);
    EXPECT_LE(c.deger(0).toInt(), 4);
    EXPECT_EQ(c.deger(1).toInt(), DepolamaGomulu);

    EXPECT_EQ(sayi(db, QStringLiteral("SELECT COUNT(*) FROM ILKOD")), 81);
    // Hata_Kod is searched with the number as text, hence QString::number. An error number without
    // a row gives a null, which becomes an empty string, so a lacking row and an empty text fail
    // in the same way.
    for (int no :
         {HataNo::SunucuCevapVermedi, HataNo::SqlHatasi, HataNo::Tasma, HataNo::SifiraBolme,
          HataNo::TurUyusmazligi, HataNo::DiskDolu, HataNo::GecersizBos, HataNo::KayitYok,
          HataNo::AyniAnahtar, HataNo::DosyaBulunamadi, HataNo::DosyaKullanimda,
          HataNo::KayitKilitli, HataNo::TaninmayanBicim, HataNo::GecersizAd}) {
        EXPECT_FALSE(tekDeger(db, QStringLiteral("SELECT Hata FROM Hata_Kod WHERE Kod = ?"),
                              {QString::number(no)})
                         .toString()
                         .isEmpty())
            << no;
    }
}

// Runs the steps again on a database that already has them and compares the row count of each
// table. Template rows are what a repeated step would most likely add twice, and a count shows
// that for both kinds of database.
TEST_P(SemaTesti, IkinciKezHicbirSeyDegistirmez) {
    for (const VeritabaniTuru tur : {VeritabaniTuru::Sistem, VeritabaniTuru::Sirket}) {
        const VeritabaniAdresi adres = tur == VeritabaniTuru::Sistem ? yeniSistem() : yeniSirket();
        const QMap<QString, int> once = satirSayilari(Baglanti::ac(adres, tur));
        {
            // The block ends the life of this database handle before the connection is closed
            // below; Qt wants no copy of a handle in use when its connection goes.
            QSqlDatabase db = Baglanti::ac(adres, tur);
            Gocler::uygula(db, tur);
        }
        Baglanti::kapat(adres);
        // Opening after the close sends the database through Baglanti::ac once more, so the counts
        // must hold both after the direct call to uygula and after a fresh opening.
        EXPECT_EQ(satirSayilari(Baglanti::ac(adres, tur)), once);
    }
}

// A database a program of an earlier step left gets the later steps, template rows included,
// once, and keeps what it held.
TEST_P(SemaTesti, EskiSirketBirKezYukseltilir) {
    // Step 2 is early enough that most of the schema has still to be built by the upgrade, and the
    // posting is written before it runs.
    const VeritabaniAdresi eski = eskiSirket(2);
    {
        GeciciBaglanti baglanti(eski);
        calistir(baglanti.db(),
                 QStringLiteral("INSERT INTO Kayit (Evrak_No, Evrak_Kodu) VALUES ('F1', 1)"));
    }
    const QSqlDatabase yukseltilmis = Baglanti::ac(eski, VeritabaniTuru::Sirket);
    katalogaUyar(yukseltilmis, sirketKatalogu(yukseltilmis));
    Baglanti::kapat(eski);

    // The first opening upgraded the database and was closed; this second one finds it up to date.
    // The counts are taken only now, so rows that a second pass added would show.
    const QSqlDatabase db = Baglanti::ac(eski, VeritabaniTuru::Sirket);
    QMap<QString, int> yukseltilen = satirSayilari(db);
    // take() returns the count and removes the entry in one go. The one posting written above has
    // to survive, and with that table out of both maps the others must match a new company's,
    // which shows that the template rows arrived once each.
    EXPECT_EQ(yukseltilen.take(QStringLiteral("kayit")), 1);
    QMap<QString, int> yeni = satirSayilari(Baglanti::ac(yeniSirket(), VeritabaniTuru::Sirket));
    yeni.remove(QStringLiteral("kayit"));
    EXPECT_EQ(yukseltilen, yeni);
    EXPECT_EQ(sayi(db, QStringLiteral("SELECT COUNT(*) FROM Evr")), 7);
    EXPECT_EQ(sutun(db, QStringLiteral("SELECT ID FROM Diger_Hs WHERE Ana_Hs = 100 ORDER BY ID")),
              QStringList({"1", "2", "3"}));
}

// Runs an action and turns its outcome into a number: the error's own number when a VeriHatasi is
// thrown, 0 when the action goes through. Any other exception is not caught and fails the test.
int hataNo(const std::function<void()>& is) {
    try {
        is();
    } catch (const VeriHatasi& hata) {
        return hata.numara();
    }
    return 0;
}

// Returns a marker text when the file cannot be opened, so that an unreadable file is not taken
// for an empty one in a comparison of contents.
QByteArray dosyaIcerigi(const QString& yol) {
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<yok>");
}

// Steps run only on a database of the expected kind: a foreign one, or one of the other kind,
// is refused untouched. A database of an earlier version (steps, no mark) is taken and marked.
TEST_P(SemaTesti, YalnizcaBeklenenTurAcilir) {
    // The foreign database holds one ordinary table and no step table. It is offered as each of
    // the two kinds in turn and must be refused both times.
    const VeritabaniAdresi yabanci = yeniAdres(QStringLiteral("yabanci"));
    {
        if (!yabanci.sunucuMu()) {
            EXPECT_TRUE(QFile(yabanci.dosya).open(QIODevice::WriteOnly));
        }
        GeciciBaglanti b(yabanci);
        calistir(b.db(), QStringLiteral("CREATE TABLE Musteri (Ad VARCHAR(20))"));
        calistir(b.db(), QStringLiteral("INSERT INTO Musteri (Ad) VALUES ('x')"));
    }
    // Read after the block has released the temporary connection, so the bytes on disk are
    // complete. Only the embedded engine has a file to compare; on the server the table check
    // below has to suffice.
    const QByteArray once = yabanci.sunucuMu() ? QByteArray() : dosyaIcerigi(yabanci.dosya);
    for (const VeritabaniTuru tur : {VeritabaniTuru::Sistem, VeritabaniTuru::Sirket}) {
        EXPECT_EQ(hataNo([&] { Baglanti::ac(yabanci, tur); }), HataNo::TaninmayanBicim);
    }
    {
        GeciciBaglanti b(yabanci);
        EXPECT_EQ(sayi(b.db(), QStringLiteral("SELECT COUNT(*) FROM Musteri")), 1);
        // A plain QSqlQuery is used because the statement is meant to fail: exec() reports that
        // with false, where the project's own helpers would throw.
        QSqlQuery q(b.db());
        EXPECT_FALSE(q.exec(QStringLiteral("SELECT COUNT(*) FROM Sema_Surum")))
            << "no step ran on it";
    }
    if (!yabanci.sunucuMu()) {
        EXPECT_EQ(dosyaIcerigi(yabanci.dosya), once) << "not a byte of it changed";
    }

    // A company database is no system database, and a system database no company.
    const VeritabaniAdresi sirket = yeniSirket();
    const VeritabaniAdresi sistem = yeniSistem();
    // Closes the connections left open by making the two databases, so that the attempts below
    // have to open them anew as the wrong kind.
    Baglanti::hepsiniKapat();
    EXPECT_EQ(hataNo([&] { Baglanti::ac(sirket, VeritabaniTuru::Sistem); }),
              HataNo::TaninmayanBicim);
    EXPECT_EQ(hataNo([&] { Baglanti::ac(sistem, VeritabaniTuru::Sirket); }),
              HataNo::TaninmayanBicim);

    // An earlier version's file carries no mark: taken, upgraded and marked.
    const VeritabaniAdresi eski = eskiSirket(2);
    QSqlDatabase db = Baglanti::ac(eski, VeritabaniTuru::Sirket);
    // The mark lives in two fields of the SQLite file header: application_id tells the kind and
    // user_version repeats the step number. The server has no such header, hence the condition.
    if (!eski.sunucuMu()) {
        EXPECT_EQ(sayi(db, QStringLiteral("PRAGMA application_id")),
                  Gocler::uygulamaKimligi(VeritabaniTuru::Sirket));
        EXPECT_EQ(sayi(db, QStringLiteral("PRAGMA user_version")), Gocler::surum(db));
        // The system database was offered as a company above and refused; that it now opens as its
        // own kind shows that the refusal left it usable.
        QSqlDatabase sistemDb = Baglanti::ac(sistem, VeritabaniTuru::Sistem);
        EXPECT_EQ(sayi(sistemDb, QStringLiteral("PRAGMA application_id")),
                  Gocler::uygulamaKimligi(VeritabaniTuru::Sistem));
    }
    Baglanti::hepsiniKapat();
}

// An empty file found on disk is no database: neither a fresh system whose first visitor
// becomes administrator nor an empty company. Only a missing system database is made.
TEST(SemaDosyasi, BosDosyaVeritabaniSayilmaz) {
    QTemporaryDir klasor;
    // The session object is shared by the whole test program, so it is set back to its initial
    // state here and again at the end. Otherwise this test would start with an earlier one's
    // folder or connection mode, and hand on its own.
    oturum() = Oturum{};
    EXPECT_TRUE(QFile(klasor.filePath(SistemDosyasi)).open(QIODevice::WriteOnly));
    EXPECT_EQ(hataNo([&] { calismaKlasorunuHazirla(klasor.path()); }), HataNo::TaninmayanBicim);
    // The size must still be 0: had the refused start written anything into the file, the next
    // start could take it for a database.
    EXPECT_EQ(QFileInfo(klasor.filePath(SistemDosyasi)).size(), 0);

    // Same folder, but now without the file: this time the preparation has to succeed and make the
    // system database itself. It also sets up the MUHASEBE folder that the company path below
    // needs.
    QFile::remove(klasor.filePath(SistemDosyasi));
    calismaKlasorunuHazirla(klasor.path());
    const QString sirket = klasor.filePath(QStringLiteral("MUHASEBE/A1.db"));
    EXPECT_TRUE(QFile(sirket).open(QIODevice::WriteOnly));
    EXPECT_EQ(
        hataNo([&] { Baglanti::ac(VeritabaniAdresi::gomulu(sirket), VeritabaniTuru::Sirket); }),
        HataNo::TaninmayanBicim);
    EXPECT_EQ(QFileInfo(sirket).size(), 0);
    // The template in the program folder stays a company database that copies can open.
    ASSERT_TRUE(QFile::remove(sirket));
    // The copy needs the empty file gone first, because QFile::copy does not replace an existing
    // target.
    ASSERT_TRUE(QFile::copy(sirketSablonuDosyasi(), sirket));
    EXPECT_EQ(sayi(Baglanti::ac(VeritabaniAdresi::gomulu(sirket), VeritabaniTuru::Sirket),
                   QStringLiteral("SELECT COUNT(*) FROM Evr")),
              7);
    // QTemporaryDir deletes its folder when it goes out of scope, and on Windows an open file
    // cannot be deleted, so the connections are closed first.
    Baglanti::hepsiniKapat();
    oturum() = Oturum{};
}

// Earlier programs could store a currency's day twice: the upgrade keeps the row written
// last, and from then on the key refuses a second one.
TEST_P(SemaTesti, KurlarGunBasinaTekSatir) {
    // Step 4 still allows several rows for one currency and day, which the inserts below rely on.
    const VeritabaniAdresi eski = eskiSirket(4);
    {
        GeciciBaglanti baglanti(eski);
        const QString ekle = QStringLiteral(
            "INSERT INTO Kurlar (Tarih, Doviz_Kodu, D_Alis, D_Satis) VALUES (?, ?, ?, ?)");
        const QDate gun(2026, 12, 14);
        // The second value is the number of days before 14 December. That day USD is written as
        // 30, 31 and 32 and EURO as 35; the day before, USD as 29 and EURO as 34 and then 34.5.
        // Keeping the last row of each pair leaves 32 and 35, and 29 and 34.5. The USD row of the
        // earlier day stands between the others, so currency alone cannot be the key.
        for (const auto& [kod, gunOnce, satis] :
             {std::tuple{"USD", 0, 30.0}, std::tuple{"USD", 0, 31.0}, std::tuple{"EURO", 0, 35.0},
              std::tuple{"USD", 1, 29.0}, std::tuple{"USD", 0, 32.0}, std::tuple{"EURO", 1, 34.0},
              std::tuple{"EURO", 1, 34.5}}) {
            calistir(baglanti.db(), ekle,
                     {gun.addDays(-gunOnce), QLatin1String(kod), satis, satis});
        }
    }
    const QSqlDatabase db = Baglanti::ac(eski, VeritabaniTuru::Sirket);
    Sorgu s(db,
            QStringLiteral("SELECT Doviz_Kodu, D_Satis FROM Kurlar ORDER BY Tarih, Doviz_Kodu"));
    s.calistir();
    QStringList kalan;
    while (s.sonraki()) {
        kalan << s.deger(0).toString() + QLatin1Char(' ') + QString::number(s.deger(1).toDouble());
    }
    // Ordered by date first, so the two rows of the 13th lead, EURO before USD. QString::number
    // drops a trailing zero: 29.0 reads "29".
    EXPECT_EQ(kalan, QStringList({"EURO 34.5", "USD 29", "EURO 35", "USD 32"}));
    // The remaining USD row of the 14th blocks this insert. Catching VeriHatasi specifically means
    // that the refusal has to come from the database as an error, not be passed over in silence.
    bool reddedildi = false;
    try {
        calistir(db,
                 QStringLiteral("INSERT INTO Kurlar (Tarih, Doviz_Kodu, D_Satis) VALUES (?, ?, ?)"),
                 {QDate(2026, 12, 14), QStringLiteral("USD"), 1.0});
    } catch (const VeriHatasi&) {
        reddedildi = true;
    }
    EXPECT_TRUE(reddedildi);
}

// A series counted twice by an earlier program keeps its highest number, so no number is
// handed out again; from then on the key refuses a second row of a series.
TEST_P(SemaTesti, SayacSeriBasinaTekSatir) {
    const VeritabaniAdresi eski = eskiSirket(26);
    {
        GeciciBaglanti baglanti(eski);
        // The steps run so far bring counter rows of their own; they are removed so that the
        // result holds only the two series written here.
        calistir(baglanti.db(), QStringLiteral("DELETE FROM Evr"));
        // Series F stands at 7, 12 and 12 again. The highest number wins over the lower one, and
        // the tie checks that equal rows also shrink to one: removing only rows below the maximum
        // would leave two.
        for (const auto& [seri, no] : {std::tuple{"F", 7.0}, std::tuple{"F", 12.0},
                                       std::tuple{"K", 3.0}, std::tuple{"F", 12.0}}) {
            calistir(baglanti.db(),
                     QStringLiteral("INSERT INTO Evr (On_Taki, Evr_No) VALUES (?, ?)"),
                     {QLatin1String(seri), no});
        }
    }
    const QSqlDatabase db = Baglanti::ac(eski, VeritabaniTuru::Sirket);
    Sorgu s(db, QStringLiteral("SELECT On_Taki, Evr_No FROM Evr ORDER BY On_Taki"));
    s.calistir();
    QStringList kalan;
    while (s.sonraki()) {
        kalan << s.deger(0).toString() + QLatin1Char(' ') + QString::number(s.deger(1).toDouble());
    }
    EXPECT_EQ(kalan, QStringList({"F 12", "K 3"}));
    // The refused row carries a lower number than the stored 3, so it is the series alone that the
    // key guards, whatever the number.
    EXPECT_THROW(calistir(db, QStringLiteral("INSERT INTO Evr (On_Taki, Evr_No) VALUES ('K', 1)")),
                 VeriHatasi);
}

// The pickers search lower-cased copies of the card texts: the upgrade fills them for the
// cards and accounts already there, Turkish dotted and dotless i included.
TEST_P(SemaTesti, KucukAramaSutunlariDoldurulur) {
    const VeritabaniAdresi eski = eskiSirket(5);
    {
        GeciciBaglanti baglanti(eski);
        // The lower-case columns are not named in these inserts, because at this step the cards
        // are still kept without them; the upgrade has to work their values out from the texts.
        calistir(
            baglanti.db(),
            QStringLiteral("INSERT INTO Stok_Tanim (SID2, Stok_Kodu, Stok_Adi, Stok_Kodu2, Sil) "
                           "VALUES ('0001', 'İNC', 'IŞIK Lamba', 'UÇ-5', 0)"));
        calistir(baglanti.db(),
                 QStringLiteral("INSERT INTO Hesaplar (MID1, MID2, UNVAN, Sil) VALUES ('ZZ01', "
                                "'ÇİĞ', 'ÇAĞ IŞIK', 0)"));
    }
    const QSqlDatabase db = Baglanti::ac(eski, VeritabaniTuru::Sirket);
    EXPECT_EQ(sutun(db, QStringLiteral("SELECT Kucuk_Kodu || '|' || Kucuk_Adi || '|' || "
                                       "Kucuk_Kodu2 FROM Stok_Tanim")),
              QStringList({QStringLiteral("inc|ışık lamba|uç-5")}));
    EXPECT_EQ(sutun(db, QStringLiteral("SELECT Kucuk_MID2 || '|' || Kucuk_UNVAN FROM Hesaplar "
                                       "WHERE MID1 = 'ZZ01'")),
              QStringList({QStringLiteral("çiğ|çağ ışık")}));
}

// The trigram index of the pickers covers the cards a company held before the step, and the
// cards written after it by any writer; deleted cards are not in it.
TEST_P(SemaTesti, TrigramDiziniKartlariKapsar) {
    // At step 14 the lower-case columns exist already, so the rows below fill them by hand. The
    // second card is voided, to show that the upgrade leaves it out of the index.
    const VeritabaniAdresi eski = eskiSirket(14);
    {
        GeciciBaglanti baglanti(eski);
        calistir(baglanti.db(),
                 QStringLiteral("INSERT INTO Stok_Tanim (SID2, Stok_Adi, Kucuk_Adi, Sil) VALUES "
                                "('0001', 'IŞIK Lamba', 'ışık lamba', 0), ('0002', 'Işık Eski', "
                                "'ışık eski', 1)"));
        calistir(baglanti.db(),
                 QStringLiteral("INSERT INTO Hesaplar (Sira_No, MID2, UNVAN, Kucuk_MID2, "
                                "Kucuk_UNVAN, Sil) VALUES (7, 'ÇİĞ', 'ÇAĞ IŞIK', 'çiğ', "
                                "'çağ ışık', 0)"));
    }
    const QSqlDatabase db = Baglanti::ac(eski, VeritabaniTuru::Sirket);
    // Written with a plain INSERT and no call into the search code, so the index can learn of this
    // card only through the database itself.
    calistir(db, QStringLiteral("INSERT INTO Stok_Tanim (SID2, Stok_Adi, Kucuk_Adi, Sil) VALUES "
                                "('0003', 'Işıldak', 'ışıldak', 0)"));
    // Returns the keys of the rows whose text contains the given piece, sorted so that the
    // engine's order does not matter. adaylar() may decline to give a list; "yok" then stands in
    // its place, so that declining is not mistaken for finding nothing.
    const auto bulunan = [&db](const trigram::Dizin& dizin, const char* metin) {
        QStringList k;
        for (const QVariant& v :
             trigram::adaylar(db, dizin.tablo, dizin.anahtar,
                              {trigram::icerenler(db, dizin, QString::fromUtf8(metin))})
                 .value_or(QVariantList{QStringLiteral("yok")})) {
            k << v.toString();
        }
        k.sort();
        return k;
    };
    // "ışı" occurs in "ışık lamba" and in "ışıldak", one card from before the upgrade and one from
    // after it. It also occurs in "ışık eski", which is voided and has to stay away.
    EXPECT_EQ(bulunan(trigram::StokAdi, "ışı"), QStringList({"0001", "0003"}));
    EXPECT_EQ(bulunan(trigram::StokAdi, "lamba"), QStringList({"0001"}));
    EXPECT_TRUE(bulunan(trigram::StokAdi, "eski").isEmpty());
    // The piece "ağ ış" runs across the space in "çağ ışık", so a match must work on the text as a
    // whole and not word by word. Accounts are found by Sira_No, hence "7".
    EXPECT_EQ(bulunan(trigram::CariUnvan, "ağ ış"), QStringList({"7"}));
    EXPECT_EQ(bulunan(trigram::CariMID2, "çiğ"), QStringList({"7"}));
    if (mod() == DepolamaSunucu) {
        // The server answers from indexes of its own on the lower-cased columns.
        EXPECT_EQ(sayi(db, QStringLiteral("SELECT COUNT(*) FROM pg_indexes WHERE indexname LIKE "
                                          "'%_trgm'")),
                  6);
    }
}

// The journal's look-up searches the full title through a lower-cased copy: the upgrade fills
// it for the accounts already there and puts them into the trigram index (a deleted one stays
// out); accounts written after it by any writer follow; the look-up's statements then go
// through the indexes: the copy's, and the stock cards' by main account, group and id.
TEST_P(SemaTesti, TamUnvanKopyasiVeStokHesapDiziniYukseltmedeKurulur) {
    const VeritabaniAdresi eski = eskiSirket(15);
    {
        GeciciBaglanti baglanti(eski);
        calistir(
            baglanti.db(),
            QStringLiteral("INSERT INTO Hesaplar (Sira_No, MID1, MID2, UNVAN, TAMUNVAN, "
                           "Kucuk_MID2, Kucuk_UNVAN, Ana_Hs, Grupkod, Sil) VALUES (7, 'A7', "
                           "'A7', 'Kısa', 'IŞIK İNŞAAT Ltd.', 'a7', 'kısa', 120, '01', 0), "
                           "(8, 'A8', 'A8', 'Eski', 'Işık Eski', 'a8', 'eski', 120, '01', 1)"));
    }
    const QSqlDatabase db = Baglanti::ac(eski, VeritabaniTuru::Sirket);
    // The copy is filled for voided accounts too; only the index leaves them out. The filter on
    // 'A%' keeps the template's retail account, whose id is '000', out of the list.
    EXPECT_EQ(
        sutun(db, QStringLiteral(
                      "SELECT Kucuk_TAMUNVAN FROM Hesaplar WHERE MID1 LIKE 'A%' ORDER BY Sira_No")),
        QStringList({QStringLiteral("ışık inşaat ltd."), QStringLiteral("ışık eski")}));
    calistir(db, QStringLiteral("INSERT INTO Hesaplar (Sira_No, MID1, TAMUNVAN, Kucuk_TAMUNVAN, "
                                "Ana_Hs, Grupkod, Sil) VALUES (9, 'A9', 'Çelik İnşaat', 'çelik "
                                "inşaat', 120, '01', 0)"));
    // Like the search in the previous test, but through hesapAdaylari and limited to the full
    // title. "inşaat" is in the titles of 7 and 9; "ışık" is in those of 7 and 8, but 8 is voided,
    // so only 7 remains.
    const auto bulunan = [&db](const char* metin) {
        QStringList k;
        for (const QVariant& v :
             trigram::hesapAdaylari(db, QString::fromUtf8(metin), {trigram::CariTamUnvan})
                 .value_or(QVariantList{QStringLiteral("yok")})) {
            k << v.toString();
        }
        k.sort();
        return k;
    };
    EXPECT_EQ(bulunan("inşaat"), QStringList({"7", "9"}));
    EXPECT_EQ(bulunan("ışık"), QStringList({"7"}));
    EXPECT_TRUE(bulunan("kısa").isEmpty());  // the short title is not the full one
    // The short title's search does not take the full title's matches.
    EXPECT_TRUE(
        trigram::hesapAdaylari(db, QStringLiteral("inşaat"), {trigram::CariUnvan})->isEmpty());
    if (mod() == DepolamaSunucu) {
        // The server's catalogue, not its planner: whether a plan takes an index built moments
        // ago depends on the transactions other sessions hold open (an index built over row
        // versions they may still see is withheld from older snapshots) and on statistics the
        // server gathers when it likes, so a plan here would test the neighbours.
        const auto dizin = [&db](const char* ad) {
            // An index definition counts only when the server holds the index as valid and ready.
            // If it is not, or does not exist, the result is an empty text and the checks below
            // fail.
            return tekDeger(db,
                            QStringLiteral("SELECT d.indexdef FROM pg_indexes d JOIN pg_class c ON "
                                           "c.relname = d.indexname JOIN pg_index i ON "
                                           "i.indexrelid = c.oid WHERE d.indexname = ? AND "
                                           "i.indisvalid AND i.indisready"),
                            {QString::fromLatin1(ad)})
                .toString();
        };
        EXPECT_TRUE(dizin("hesaplar_kucuk_tamunvan_trgm")
                        .contains(QLatin1String("gin (kucuk_tamunvan gin_trgm_ops)")))
            << dizin("hesaplar_kucuk_tamunvan_trgm").toStdString();
        EXPECT_TRUE(
            dizin("stok_tanim_hesap").contains(QLatin1String("btree (a_hs, stok_grubu, sid2)")))
            << dizin("stok_tanim_hesap").toStdString();
        // What follows is SQLite's own plan statement, so the server run ends here.
        return;
    }
    // The query filters by main account and sorts by group and id, the column order of the index.
    // An index in that order can serve both the filter and the sort, so the first five rows need
    // no separate sorting.
    Sorgu s(db, QStringLiteral("EXPLAIN QUERY PLAN SELECT SID2 FROM Stok_Tanim WHERE A_Hs = 153 "
                               "ORDER BY Stok_Grubu, SID2 LIMIT 5"));
    s.calistir();
    QStringList plan;
    while (s.sonraki()) {
        // SQLite puts the readable description in the last column of a plan row, so the position
        // is worked out from the column count.
        plan << s.deger(s.ham().record().count() - 1).toString();
    }
    EXPECT_TRUE(plan.join(QLatin1Char('\n'))
                    .contains(QLatin1String("stok_tanim_hesap"), Qt::CaseInsensitive))
        << plan.join(QLatin1Char('\n')).toStdString();
}

// A company made before the kept sums' triggers learned bulk sections ends its upgrade with the
// triggers and functions a new company has: none of the old ones left beside the new, none
// missing.
TEST_P(SemaTesti, YukseltilenSirketYeniSirketinTetikleriniTasir) {
    // Describes the triggers of a database as sorted text that can be compared. SQLite keeps the
    // statement that made each trigger, so name and statement are enough. On the server a trigger
    // only names its function, so the functions are listed as well, with their arguments and a
    // hash of their bodies; triggers the server makes for constraints are left out by
    // tgisinternal.
    const auto tetikler = [this](const QSqlDatabase& db) {
        if (mod() == DepolamaGomulu) {
            return sutun(db, QStringLiteral("SELECT name || ' ' || sql FROM sqlite_master WHERE "
                                            "type = 'trigger' ORDER BY name"));
        }
        return sutun(db, QStringLiteral("SELECT pg_get_triggerdef(t.oid) FROM pg_trigger t WHERE "
                                        "NOT t.tgisinternal ORDER BY 1")) +
               sutun(db, QStringLiteral(
                             "SELECT n.nspname || '.' || p.proname || '(' || "
                             "pg_get_function_identity_arguments(p.oid) || ') ' || md5(p.prosrc) "
                             "FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace "
                             "WHERE n.nspname IN ('public', 'toplu') ORDER BY 1"));
    };
    const VeritabaniAdresi eski = eskiSirket(141);
    const QStringList yukseltilen = tetikler(Baglanti::ac(eski, VeritabaniTuru::Sirket));
    const QStringList yeni = tetikler(yeniSirketVeritabani());
    // Without this check two empty lists would be equal and the test would pass without having
    // compared a single trigger.
    ASSERT_FALSE(yeni.isEmpty());
    // Joined into multi-line text because googletest prints a line-by-line difference for that,
    // which points straight at the trigger that deviates.
    EXPECT_EQ(yukseltilen.join(QLatin1Char('\n')).toStdString(),
              yeni.join(QLatin1Char('\n')).toStdString());
}

// Earlier programs could store a salesman's rate for one stock group twice: the upgrade keeps
// the row written last, and from then on the key refuses a second live one.
TEST_P(SemaTesti, PlasiyerOraniGrupBasinaTekSatir) {
    const VeritabaniAdresi eski = eskiSirket(5);
    {
        GeciciBaglanti baglanti(eski);
        const QString ekle = QStringLiteral(
            "INSERT INTO Plasiyer (A_Hs, Grup_Kodu, Hesap_Kodu, Stok_Grubu, Oran, Sil) VALUES "
            "(792, '01', ?, ?, ?, ?)");
        // Salesman 001 has the rates 5, 7 and 8 for group 01, plus a voided 9 written before the
        // 8. The upgrade keeps 8, the last live row. Group 02 and salesman 002 have one row each
        // and stay untouched, so the key must take in both salesman and group.
        for (const auto& [hesap, grup, oran, sil] :
             {std::tuple{"001", "01", 5.0, 0}, std::tuple{"001", "01", 7.0, 0},
              std::tuple{"001", "02", 3.0, 0}, std::tuple{"002", "01", 4.0, 0},
              std::tuple{"001", "01", 9.0, 1}, std::tuple{"001", "01", 8.0, 0}}) {
            calistir(baglanti.db(), ekle, {QLatin1String(hesap), QLatin1String(grup), oran, sil});
        }
    }
    const QSqlDatabase db = Baglanti::ac(eski, VeritabaniTuru::Sirket);
    // Only live rows are read, so the voided 9 does not appear in the list whether the upgrade
    // kept it or not.
    Sorgu s(db, QStringLiteral("SELECT Hesap_Kodu, Stok_Grubu, Oran FROM Plasiyer WHERE Sil = 0 "
                               "ORDER BY Hesap_Kodu, Stok_Grubu"));
    s.calistir();
    QStringList kalan;
    while (s.sonraki()) {
        kalan << s.deger(0).toString() + QLatin1Char('/') + s.deger(1).toString() +
                     QLatin1Char(' ') + QString::number(s.deger(2).toDouble());
    }
    EXPECT_EQ(kalan, QStringList({"001/01 8", "001/02 3", "002/01 4"}));
    bool reddedildi = false;
    try {
        calistir(db,
                 QStringLiteral("INSERT INTO Plasiyer (A_Hs, Grup_Kodu, Hesap_Kodu, Stok_Grubu, "
                                "Oran, Sil) VALUES (792, '01', '001', '02', 1, 0)"));
    } catch (const VeriHatasi&) {
        reddedildi = true;
    }
    EXPECT_TRUE(reddedildi);
    // A voided row of the pair may stand beside the live one.
    calistir(db, QStringLiteral("INSERT INTO Plasiyer (A_Hs, Grup_Kodu, Hesap_Kodu, Stok_Grubu, "
                                "Oran, Sil) VALUES (792, '01', '001', '02', 1, 1)"));
}

// Plans stored before they carried their document's type take the type of the sales document
// of their number that debits their account: a live one before a voided one, an invoice
// before a dispatch note of the same number and party, the quick sale for its other-sale
// variant; a row no such document names keeps 0.
TEST_P(SemaTesti, TaksitPlaniBelgeTurunuAlir) {
    const VeritabaniAdresi eski = eskiSirket(10);
    {
        GeciciBaglanti baglanti(eski);
        const QString kayit = QStringLiteral(
            "INSERT INTO Kayit (Tarih, B_Hs, B_Gr, B_MID, A_Hs, A_Gr, A_MID, Evrak_Kodu, "
            "Evrak_No, islem_Kod, Sil) VALUES ('2026-01-05', ?, '01', ?, 600, '01', '001', ?, ?, "
            "2, ?)");
        // A1 and A2 have one document each. A3 has a dispatch note (5) and an invoice (1) for C1,
        // but only a dispatch note for C2. A4 is type 16. A6 has a voided invoice beside a live
        // dispatch note. A7 debits account 600, which is not a customer account.
        for (const auto& [hs, hesap, tur, no, sil] :
             {std::tuple{120, "C1", 1, "A1", 0}, std::tuple{120, "C1", 5, "A2", 0},
              std::tuple{120, "C1", 5, "A3", 0}, std::tuple{120, "C1", 1, "A3", 0},
              std::tuple{120, "C2", 5, "A3", 0}, std::tuple{120, "C1", 16, "A4", 0},
              std::tuple{120, "C1", 1, "A6", 1}, std::tuple{120, "C1", 5, "A6", 0},
              std::tuple{600, "C1", 2, "A7", 0}}) {
            calistir(baglanti.db(), kayit, {hs, QLatin1String(hesap), tur, QLatin1String(no), sil});
        }
        const QString plan = QStringLiteral(
            "INSERT INTO Taksit_H (Evrak_No, Taksit_Sayisi, MID1, Grup_Kodu, Sil) VALUES (?, 1, "
            "?, '01', 0)");
        // The plans, written without a document type. A5 has no document at all, and the last one
        // uses number A1 with a party, C9, that A1 does not belong to: number and party both have
        // to match.
        for (const auto& [no, hesap] :
             {std::pair{"A1", "C1"}, std::pair{"A2", "C1"}, std::pair{"A3", "C1"},
              std::pair{"A3", "C2"}, std::pair{"A4", "C1"}, std::pair{"A5", "C1"},
              std::pair{"A6", "C1"}, std::pair{"A7", "C1"}, std::pair{"A1", "C9"}}) {
            calistir(baglanti.db(), plan, {QLatin1String(no), QLatin1String(hesap)});
        }
    }
    const QSqlDatabase db = Baglanti::ac(eski, VeritabaniTuru::Sirket);
    // The results follow: A3 gives 1 for C1 and 5 for C2, A4 turns 16 into 12, A6 takes the live 5
    // over the voided 1, and A5, A7 and A1 with C9 keep 0.
    EXPECT_EQ(sutun(db, QStringLiteral("SELECT Evrak_No || '/' || MID1 || ' ' || "
                                       "CAST(Evrak_Kodu AS VARCHAR(4)) FROM Taksit_H ORDER BY "
                                       "Evrak_No, MID1")),
              QStringList({"A1/C1 1", "A1/C9 0", "A2/C1 5", "A3/C1 1", "A3/C2 5", "A4/C1 12",
                           "A5/C1 0", "A6/C1 5", "A7/C1 0"}));
}

// Payments of quick documents written before they were tied to them are tied by the rule that
// wrote them: the payment kind with its own description, under the number of a quick document
// of its side, on its day and settling its party. A receipt typed by hand under the number,
// one on another day and one under a number no quick document has stay untied.
TEST_P(SemaTesti, HizliBelgeOdemesiBelgesineBaglanir) {
    const VeritabaniAdresi eski = eskiSirket(24);
    // The expected rows are put together while writing, because the database hands out the record
    // numbers and the test cannot know them beforehand.
    QStringList beklenen;
    {
        GeciciBaglanti baglanti(eski);
        QSqlDatabase& db = baglanti.db();
        // Writes a posting with its amount row and, when stok is set, a goods line, and returns
        // the number the posting was given. Reading it back with MAX works because the numbers
        // rise and nothing else writes to this database. The documents below pass true, their
        // payments false.
        const auto ekle = [&db](const char* gun, int bHs, const char* bMid, int aHs,
                                const char* aMid, int tur, const char* no, int islem,
                                const char* aciklama, bool stok) {
            calistir(db,
                     QStringLiteral("INSERT INTO Kayit (Tarih, B_Hs, B_Gr, B_MID, A_Hs, A_Gr, "
                                    "A_MID, Evrak_Kodu, Evrak_No, islem_Kod, Sil) VALUES (?, ?, "
                                    "'01', ?, ?, '01', ?, ?, ?, ?, 0)"),
                     {QDate::fromString(QLatin1String(gun), Qt::ISODate), bHs, QLatin1String(bMid),
                      aHs, QLatin1String(aMid), tur, QLatin1String(no), islem});
            const QString kayit =
                tekDeger(db, QStringLiteral("SELECT MAX(Kayit_No) FROM Kayit")).toString();
            calistir(db,
                     QStringLiteral("INSERT INTO Cari_H (Kayit_No, Aciklama, Tutar_Ytl) VALUES "
                                    "(?, ?, 10)"),
                     {kayit.toLongLong(), QString::fromUtf8(aciklama)});
            if (stok) {
                calistir(db,
                         QStringLiteral("INSERT INTO Stok_H (Kayit_No, Lot_No, Stok_Kodu, "
                                        "Cikan1) VALUES (?, 0, '0002', 1)"),
                         {kayit.toLongLong()});
            }
            return kayit;
        };
        // A quick sale P5 of customer C1, paid in cash; a receipt typed under its number.
        ekle("2024-03-01", 120, "C1", 600, "0002", 12, "P5", 25, "Satış", true);
        // Kind 19 with exactly this text, odd capital included, is what marks a payment of a quick
        // sale. The two rows after it each miss one condition: the first has the text "Tahsilat",
        // the second is dated a day later.
        beklenen << ekle("2024-03-01", 100, "001", 120, "C1", 9, "P5", 19, "Peşin TahSilat",
                         false) +
                        QStringLiteral(" P5 12");
        ekle("2024-03-01", 100, "001", 120, "C1", 9, "P5", 19, "Tahsilat", false);
        ekle("2024-03-02", 100, "001", 120, "C1", 9, "P5", 19, "Peşin TahSilat", false);
        // An other sale P6 paid by card; a quick purchase P7 of supplier T1 paid in cash.
        ekle("2024-03-01", 120, "C1", 600, "0002", 16, "P6", 25, "Satış", true);
        // The sale is stored as type 16, but the link names 12, the same change of type that the
        // instalment plans go through.
        beklenen << ekle("2024-03-01", 102, "001", 120, "C1", 20, "P6", 37, "K.K.TahSilatı",
                         false) +
                        QStringLiteral(" P6 12");
        ekle("2024-03-01", 153, "0002", 320, "T1", 13, "P7", 29, "Hızlı Alış", true);
        // On a purchase the sides are turned round: the supplier stands on the debit side and the
        // cash account on the credit side. The party has to be matched on the side that the
        // document type calls for.
        beklenen << ekle("2024-03-01", 320, "T1", 100, "001", 10, "P7", 31, "Peşin Ödeme", false) +
                        QStringLiteral(" P7 13");
        // The cash payment's text under a number no quick document has.
        ekle("2024-03-01", 100, "001", 120, "C1", 9, "K9", 19, "Peşin TahSilat", false);
    }
    const QSqlDatabase db = Baglanti::ac(eski, VeritabaniTuru::Sirket);
    // Payments are written in the order in which they are expected, and their numbers rise, so
    // sorting by number gives the same order as beklenen.
    EXPECT_EQ(sutun(db, QStringLiteral("SELECT CAST(Odeme_Kayit_No AS VARCHAR(12)) || ' ' || "
                                       "Evrak_No || ' ' || CAST(Evrak_Kodu AS VARCHAR(4)) FROM "
                                       "Odeme_Bagi ORDER BY Odeme_Kayit_No")),
              beklenen);
}

// Commission records written before they were tied to their invoice are tied by the rule that
// wrote them: the commission posting kind under "PL" and the number of a sales invoice, on the
// invoice's day. A journal row typed under that "PL" number, a commission on another day, one
// whose number no sales invoice has and one beside a dispatch note stay untied.
TEST_P(SemaTesti, KomisyonKaydiFaturasinaBaglanir) {
    const VeritabaniAdresi eski = eskiSirket(22);
    QStringList beklenen;
    {
        GeciciBaglanti baglanti(eski);
        QSqlDatabase& db = baglanti.db();
        // Same idea as in the test before it, with fixed group, id and description, because the
        // commission rule looks at kind, number and day.
        const auto ekle = [&db](const char* gun, int bHs, int aHs, int tur, const char* no,
                                int islem, bool stok) {
            calistir(db,
                     QStringLiteral("INSERT INTO Kayit (Tarih, B_Hs, B_Gr, B_MID, A_Hs, A_Gr, "
                                    "A_MID, Evrak_Kodu, Evrak_No, islem_Kod, Sil) VALUES (?, ?, "
                                    "'01', '001', ?, '01', '001', ?, ?, ?, 0)"),
                     {QDate::fromString(QLatin1String(gun), Qt::ISODate), bHs, aHs, tur,
                      QLatin1String(no), islem});
            const QString kayit =
                tekDeger(db, QStringLiteral("SELECT MAX(Kayit_No) FROM Kayit")).toString();
            calistir(db,
                     QStringLiteral("INSERT INTO Cari_H (Kayit_No, Aciklama, Tutar_Ytl) VALUES "
                                    "(?, 'Mart', 10)"),
                     {kayit.toLongLong()});
            if (stok) {
                calistir(db,
                         QStringLiteral("INSERT INTO Stok_H (Kayit_No, Lot_No, Stok_Kodu, "
                                        "Cikan1) VALUES (?, 0, '0001', 1)"),
                         {kayit.toLongLong()});
            }
            return kayit;
        };
        // Sales invoice 100 with its commission; a journal row typed under PL100 beside it.
        ekle("2024-03-01", 120, 600, 1, "100", 2, true);
        // Differs from the commission below only in its kind, 36 instead of 55, so the kind has to
        // be part of the rule.
        ekle("2024-03-01", 770, 792, 25, "PL100", 36, false);
        // The link stores the invoice number without the "PL" prefix and the invoice's type: PL100
        // is tied to 100, type 1.
        beklenen << ekle("2024-03-01", 770, 792, 25, "PL100", 55, false) + QStringLiteral(" 100 1");
        ekle("2024-03-02", 770, 792, 25, "PL100", 55, false);
        // No invoice 101; 102 a dispatch note.
        ekle("2024-03-01", 770, 792, 25, "PL101", 55, false);
        // 102 exists as a document, but as type 5, so a matching number alone must not be enough
        // for the commission below.
        ekle("2024-03-01", 120, 600, 5, "102", 14, true);
        ekle("2024-03-01", 770, 792, 25, "PL102", 55, false);
    }
    const QSqlDatabase db = Baglanti::ac(eski, VeritabaniTuru::Sirket);
    EXPECT_EQ(sutun(db, QStringLiteral("SELECT CAST(Komisyon_Kayit_No AS VARCHAR(12)) || ' ' || "
                                       "Evrak_No || ' ' || CAST(Evrak_Kodu AS VARCHAR(4)) FROM "
                                       "Komisyon_Bagi ORDER BY Komisyon_Kayit_No")),
              beklenen);
}

// An options row stored before it carried its document's type is copied to every document
// type stored under its number, each copy with the row's values; a number with no document
// keeps its untyped row.
TEST_P(SemaTesti, SecenekSatiriHerBelgeTurunuAlir) {
    const VeritabaniAdresi eski = eskiSirket(11);
    {
        GeciciBaglanti baglanti(eski);
        const QString kayit = QStringLiteral(
            "INSERT INTO Kayit (Tarih, B_Hs, B_Gr, B_MID, A_Hs, A_Gr, A_MID, Evrak_Kodu, "
            "Evrak_No, islem_Kod, Sil) VALUES ('2026-01-05', 120, '01', 'C1', 600, '01', '001', "
            "?, ?, 2, ?)");
        // F1 has type 1 twice, type 5 once and a voided type 2; F3 has type 16. Number F2 has no
        // document.
        for (const auto& [tur, no, sil] :
             {std::tuple{1, "F1", 0}, std::tuple{1, "F1", 0}, std::tuple{5, "F1", 0},
              std::tuple{2, "F1", 1}, std::tuple{16, "F3", 0}}) {
            calistir(baglanti.db(), kayit, {tur, QLatin1String(no), sil});
        }
        const QString fatura = QStringLiteral(
            "INSERT INTO Fatura (Evrak_No, Kdv_Dahil, Genel_Toplam_Isk, Toplam_Isk, Isk_BrmFyt) "
            "VALUES (?, ?, 1, ?, 0)");
        for (const auto& [no, dahil, oran] :
             {std::tuple{"F1", 1, 7.5}, std::tuple{"F2", 0, 3.0}, std::tuple{"F3", 1, 2.0}}) {
            calistir(baglanti.db(), fatura, {QLatin1String(no), dahil, oran});
        }
    }
    const QSqlDatabase db = Baglanti::ac(eski, VeritabaniTuru::Sirket);
    // F1 ends with three copies, 1, 2 and 5: the repeated type 1 gives one row, and the voided
    // document counts too. F2 keeps 0, and F3 moves from 16 to 12. The rate is multiplied by ten
    // and cut to a whole number, so 7.5 reads 75 on either engine, however it prints decimals.
    EXPECT_EQ(sutun(db, QStringLiteral("SELECT Evrak_No || ' ' || CAST(Evrak_Kodu AS "
                                       "VARCHAR(4)) || ' ' || CAST(Kdv_Dahil AS VARCHAR(2)) || "
                                       "' ' || CAST(CAST(Toplam_Isk * 10 AS INTEGER) AS "
                                       "VARCHAR(6)) FROM Fatura ORDER BY Evrak_No, Evrak_Kodu")),
              QStringList({"F1 1 1 75", "F1 2 1 75", "F1 5 1 75", "F2 0 0 30", "F3 12 1 20"}));
}

// The rates in force today join the VAT list of a new company and of an older one, once.
TEST_P(SemaTesti, GuncelKdvOranlariEklenir) {
    // Casts to a whole number so that both engines return the same text for a rate, "18" and not
    // "18.0".
    const auto oranlar = [](const QSqlDatabase& db) {
        return sutun(db, QStringLiteral("SELECT CAST(Oran AS INTEGER) FROM KDVTANIM ORDER BY "
                                        "Oran"));
    };
    EXPECT_EQ(oranlar(yeniSirketVeritabani()), QStringList({"0", "1", "8", "10", "18", "20"}));
    const VeritabaniAdresi eski = eskiSirket(60);
    {
        GeciciBaglanti baglanti(eski);
        // The company is changed in two ways before the upgrade: it has removed rate 1 and entered
        // 20 itself. Afterwards 1 must still be gone and 20 must stand once, while 10 is there.
        calistir(baglanti.db(), QStringLiteral("DELETE FROM KDVTANIM WHERE Oran = 1"));
        calistir(baglanti.db(), QStringLiteral("INSERT INTO KDVTANIM (Oran) VALUES (20)"));
    }
    EXPECT_EQ(oranlar(Baglanti::ac(eski, VeritabaniTuru::Sirket)),
              QStringList({"0", "8", "10", "18", "20"}));
}

// Kind 34 passes received cheques on out of the portfolio account and proposes it, in a new
// company and in one nobody has posted in; a company in use keeps its kind 34 as it was, and so
// does one whose users changed it.
TEST_P(SemaTesti, VerilenCekTuruPortfoydenVerir) {
    // Reads the two accounts and the two message texts of kind 34 as one list, so a single
    // comparison shows which of the two states a company is in.
    const auto tur = [](const QSqlDatabase& db) {
        Sorgu s(db, QStringLiteral("SELECT B_Ana_Hs, A_Ana_Hs, Msj1, Msj2 FROM islem WHERE "
                                   "islem_Kod = 34"));
        s.calistir();
        EXPECT_TRUE(s.sonraki());
        return QStringList{s.deger(0).toString(), s.deger(1).toString(), s.deger(2).toString(),
                           s.deger(3).toString()};
    };
    // The new state credits 10101, main account 101 with group 01, and has a prompt text; the old
    // one credits 10301, main account 103 with the same group, and has none.
    const QStringList portfoyden{"320", "10101", "", "Portföydeki Çekler"};
    const QStringList eskisi{"320", "10301", "", ""};
    EXPECT_EQ(tur(yeniSirketVeritabani()), portfoyden);

    struct Durum {
        const char* ad;
        const char* hazirlik;  // run on the company before the upgrade; none: left as it was
        QStringList beklenen;
    };
    // Four histories of an older company. Only the unused one may change. A voided posting counts
    // as use just like a live one, and an edited message is enough to keep the kind, with the edit
    // itself preserved.
    const Durum durumlar[] = {
        {"unused", nullptr, portfoyden},
        {"a posting", "INSERT INTO Kayit (Evrak_No, Evrak_Kodu) VALUES ('F1', 1)", eskisi},
        {"a voided posting", "INSERT INTO Kayit (Evrak_No, Evrak_Kodu, Sil) VALUES ('F1', 1, 1)",
         eskisi},
        {"kind changed",
         "UPDATE islem SET Msj1 = 'Bora' WHERE islem_Kod = 34",
         {"320", "10301", "Bora", ""}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const VeritabaniAdresi eski = eskiSirket(170);
        {
            GeciciBaglanti baglanti(eski);
            // Makes sure that the step the company stops at still has the old state; without this,
            // a result equal to eskisi could not be told from a company that never had it.
            EXPECT_EQ(tur(baglanti.db()), eskisi);
            if (d.hazirlik) {
                calistir(baglanti.db(), QString::fromUtf8(d.hazirlik));
            }
        }
        EXPECT_EQ(tur(Baglanti::ac(eski, VeritabaniTuru::Sirket)), d.beklenen);
        Baglanti::kapat(eski);
    }
}

// An older company keeps its postings through the upgrade; on the server the account indexes
// of both sides and the key of the amounts carry the columns an account's statement reads, and
// the key still refuses a second amount row for one posting.
TEST_P(SemaTesti, EkstreDizinleriSutunlariTasir) {
    const VeritabaniAdresi eski = eskiSirket(15);
    {
        GeciciBaglanti baglanti(eski);
        // The record number 7 is given explicitly so that the amount row can refer to it and the
        // refusal at the end can aim at the same key.
        calistir(baglanti.db(),
                 QStringLiteral("INSERT INTO Kayit (Kayit_No, Tarih, B_Hs, B_Gr, B_MID, A_Hs, "
                                "A_Gr, A_MID, Evrak_Kodu, Evrak_No) VALUES (7, ?, 120, '01', "
                                "'A0', 600, '01', 'S1', 1, 'F1')"),
                 {QDate(2026, 12, 14)});
        calistir(baglanti.db(),
                 QStringLiteral("INSERT INTO Cari_H (Kayit_No, Aciklama, islem_Dvz, Tutar_Ytl) "
                                "VALUES (7, 'Lamba', 'YTL', 118.5)"));
    }
    const QSqlDatabase db = Baglanti::ac(eski, VeritabaniTuru::Sirket);
    EXPECT_EQ(sutun(db, QStringLiteral("SELECT k.Evrak_No || ' ' || c.Aciklama FROM Kayit k "
                                       "JOIN Cari_H c ON c.Kayit_No = k.Kayit_No WHERE "
                                       "k.B_MID = 'A0' AND k.B_Hs = 120 AND k.B_Gr = '01'")),
              QStringList({"F1 Lamba"}));
    if (mod() == DepolamaSunucu) {
        // The server returns the stored definition in its own lower-case spelling. The checks use
        // endsWith with the whole column list, so the order of the columns and the INCLUDE part
        // count too, and adding a column to an index means changing the text here.
        const auto tanim = [&db](const char* dizin) {
            return tekDeger(db,
                            QStringLiteral("SELECT indexdef FROM pg_indexes WHERE indexname = ?"),
                            {QString::fromLatin1(dizin)})
                .toString();
        };
        EXPECT_TRUE(tanim("kayit_borc")
                        .endsWith(QStringLiteral(
                            "(b_mid, b_hs, b_gr) INCLUDE (kayit_no, sil, evrak_kodu, tarih, "
                            "evrak_no)")));
        EXPECT_TRUE(tanim("kayit_alacak")
                        .endsWith(QStringLiteral(
                            "(a_mid, a_hs, a_gr) INCLUDE (kayit_no, sil, evrak_kodu, tarih, "
                            "evrak_no)")));
        EXPECT_TRUE(tanim("cari_h_pkey")
                        .endsWith(QStringLiteral(
                            "(kayit_no) INCLUDE (tutar_ytl, tutar_dvz1, tutar_dvz2, islem_dvz, "
                            "doviz_kuru, vade, aciklama)")));
    } else {
        // SQLite keeps index names as they were written, and = compares letter case, so the names
        // here must be spelled as the schema spells them.
        EXPECT_EQ(sayi(db, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = "
                                          "'index' AND name IN ('Kayit_Borc', 'Kayit_Alacak')")),
                  2);
    }
    bool reddedildi = false;
    try {
        // Posting 7 already has its amount row, so this second one must fail. It also shows that
        // adding columns to the key's index did not widen the key itself.
        calistir(db, QStringLiteral("INSERT INTO Cari_H (Kayit_No, Tutar_Ytl) VALUES (7, 1)"));
    } catch (const VeriHatasi&) {
        reddedildi = true;
    }
    EXPECT_TRUE(reddedildi);
}

// Purchase sums an older company kept are built again from its ledger: an opening carried below
// nothing (-3 in at -562,29, priced 187,43) stands apart under its kind, while a purchase (5 at
// 190,00) and an opening of stock on hand (10 at 25,50) stay purchases. From then on the
// triggers keep a new opening below nothing apart too, and one whose posting kind changes moves.
TEST_P(SemaTesti, StokAlisOzetiEksiAcilislariAyriTutar) {
    // Writes one stock movement over three tables: the posting, then its amounts, then the goods
    // line, since the last two carry the number of the first. Returns that number so that a test
    // can change the posting later.
    const auto ekle = [](const QSqlDatabase& db, const char* sid, int islem, int evrak,
                         double giren, double fiyat, double tutar) {
        calistir(db,
                 QStringLiteral("INSERT INTO Kayit (Tarih, B_Hs, B_Gr, B_MID, A_Hs, A_Gr, A_MID, "
                                "Evrak_Kodu, Evrak_No, islem_Kod, Sil) VALUES (?, 153, '01', ?, "
                                "500, '01', '001', ?, '', ?, 0)"),
                 {QDate(2024, 1, 1), QLatin1String(sid), evrak, islem});
        const QVariant kayit = tekDeger(db, QStringLiteral("SELECT MAX(Kayit_No) FROM Kayit"));
        calistir(db,
                 QStringLiteral("INSERT INTO Cari_H (Kayit_No, islem_Dvz, Tutar_Ytl, B_Fiyat) "
                                "VALUES (?, 'YTL', ?, ?)"),
                 {kayit, tutar, fiyat});
        calistir(db,
                 QStringLiteral("INSERT INTO Stok_H (Kayit_No, Lot_No, Stok_Kodu, Giren1, Cikan1, "
                                "Birim1, Depo_Kodu) VALUES (?, 0, ?, ?, 0, 'ADET', '01')"),
                 {kayit, QLatin1String(sid), giren});
        return kayit;
    };
    // Lists the sums as text, one line per card, kind and price. Groups whose row count has fallen
    // to 0 are left out, because a sum emptied by a change may stay in the table as a row of
    // zeros.
    const auto ozet = [](const QSqlDatabase& db) {
        Sorgu s(db, QStringLiteral("SELECT Stok_Kodu, Eksi_Acilis, Fiyat, Tutar, Giren, Adet FROM "
                                   "Stok_Alis_Ozeti WHERE Adet <> 0 ORDER BY 1, 2, 3"));
        s.calistir();
        QStringList satirlar;
        while (s.sonraki()) {
            QStringList r;
            for (int i = 0; i < 6; ++i) {
                // Card codes stay text; the other five columns go through double, so both engines
                // print 187.43 and 5 alike.
                r << (i == 0 ? s.deger(i).toString() : QString::number(s.deger(i).toDouble()));
            }
            satirlar << r.join(QLatin1Char(' '));
        }
        return satirlar;
    };
    const VeritabaniAdresi eski = eskiSirket(165);
    {
        GeciciBaglanti baglanti(eski);
        // The amounts agree with quantity times price: -3 at 187.43 is -562.29, 5 at 190 is 950
        // and 10 at 25.5 is 255. The first two are for the same card, so they can end up apart
        // only by kind and price.
        ekle(baglanti.db(), "C1", IslemKodu::Devir_Kaydi, EvrakKodu::Evrak_Yok, -3, 187.43,
             -562.29);
        ekle(baglanti.db(), "C1", 6, EvrakKodu::Alis_Faturasi, 5, 190, 950);
        ekle(baglanti.db(), "C2", IslemKodu::Devir_Kaydi, EvrakKodu::Evrak_Yok, 10, 25.5, 255);
    }
    const QSqlDatabase db = Baglanti::ac(eski, VeritabaniTuru::Sirket);
    // The second value is the opening kind: 1 for the opening below nothing, 0 for the purchase
    // and for the opening of stock on hand.
    EXPECT_EQ(ozet(db),
              QStringList({"C1 0 190 950 5 1", "C1 1 187.43 -562.29 -3 1", "C2 0 25.5 255 10 1"}));
    // Same card and same price as the stock on hand, so only the kind keeps this -2 from being
    // added to the 10.
    const QVariant yeni =
        ekle(db, "C2", IslemKodu::Devir_Kaydi, EvrakKodu::Evrak_Yok, -2, 25.5, -51);
    EXPECT_EQ(ozet(db), QStringList({"C1 0 190 950 5 1", "C1 1 187.43 -562.29 -3 1",
                                     "C2 0 25.5 255 10 1", "C2 1 25.5 -51 -2 1"}));
    // Only the posting row is changed, not the goods or the amounts, so the sums have to follow a
    // change in that table as well.
    calistir(db, QStringLiteral("UPDATE Kayit SET islem_Kod = 6 WHERE Kayit_No = ?"), {yeni});
    // With kind 6 the movement joins the purchases of C2 at 25.5: 255 - 51 is 204, 10 - 2 is 8,
    // and the row count rises from 1 to 2. Its former line disappears because that group now
    // counts no rows.
    EXPECT_EQ(ozet(db),
              QStringList({"C1 0 190 950 5 1", "C1 1 187.43 -562.29 -3 1", "C2 0 25.5 204 8 2"}));
}

// googletest runs the TEST_P cases only once they are instantiated with parameters, which is why
// this line belongs to the tests above it.
ONM_MOTORLAR(SemaTesti);

// The template file in the program folder: made at the first start, kept (and brought up to
// date) at the next, and left whole on disk for company creation to copy.
TEST(SirketSablonu, ProgramKlasorundeHazirlanir) {
    QTemporaryDir klasor;
    // Starts from an empty session, since the template's path depends on the work folder that is
    // set next.
    oturum() = Oturum{};
    calismaKlasorunuHazirla(klasor.path());
    const QString yol = sirketSablonuDosyasi();
    EXPECT_EQ(yol, QDir(klasor.path()).filePath(QStringLiteral("Cari_Hesap.db")));
    ASSERT_TRUE(QFile::exists(yol));
    // Company creation copies this one file. SQLite in write-ahead mode keeps recent changes in a
    // "-wal" file beside it, so one left behind would mean that a plain copy could lack them.
    EXPECT_FALSE(QFile::exists(yol + QStringLiteral("-wal")));

    const VeritabaniAdresi adres = VeritabaniAdresi::gomulu(yol);
    {
        QSqlDatabase db = Baglanti::ac(adres, VeritabaniTuru::Sirket);
        const auto adimlar = Gocler::adimlar(VeritabaniTuru::Sirket, QStringLiteral("sqlite"));
        // The template must stand at the last step, read from the end of the list, so this check
        // needs no change when a step is added.
        EXPECT_EQ(Gocler::surum(db), adimlar.back().no);
        // A row that no step writes. If the next start rebuilt the template instead of keeping it,
        // this unit would be gone.
        calistir(db, QStringLiteral("INSERT INTO BRM (Birim) VALUES ('KOLİ')"));
    }
    // Closes the connections so that the second preparation meets the file as a fresh program
    // start would.
    Baglanti::hepsiniKapat();

    calismaKlasorunuHazirla(klasor.path());
    {
        QSqlDatabase db = Baglanti::ac(adres, VeritabaniTuru::Sirket);
        EXPECT_EQ(sayi(db, QStringLiteral("SELECT COUNT(*) FROM BRM WHERE Birim = 'KOLİ'")), 1);
        // The counters and the cash accounts still have their first counts, so the second start
        // did not add the template rows again.
        EXPECT_EQ(sayi(db, QStringLiteral("SELECT COUNT(*) FROM Evr")), 7);
        EXPECT_EQ(sayi(db, QStringLiteral("SELECT COUNT(*) FROM Diger_Hs WHERE ID <= 3")), 3);
    }
    Baglanti::hepsiniKapat();
    oturum() = Oturum{};
}

}  // namespace
}  // namespace onm
