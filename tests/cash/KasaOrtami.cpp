/*
 * Prepares the database and session that the cash tests share, and gives them direct ways to write
 * and read rows. SetUp builds a new system and company, opens `db` and fills in known settings and
 * two account cards. After that, cari and kayit add further data without going through the cash
 * functions under test, and satir, deger and kSayaci read results back by SQL.
 */
#include "cash/KasaOrtami.h"

#include "core/Kaydedici.h"
#include "core/Oturum.h"
#include "core/SayiBicimleri.h"
#include "core/SqlLehcesi.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/format/TurkceMetin.h"

namespace onm::test {

void KasaTesti::SetUp() {
    MotorTesti::SetUp();
    // A fatal failure or skip inside the base SetUp only ends that function, so without this check
    // the code below would go on without a usable database.
    if (IsSkipped() || HasFatalFailure()) {
        return;
    }
    yeniSistem();
    yeniSirket();
    db = Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
    Oturum& o = oturum();
    // Saved postings carry this user in User_Code, and the tests look for "001" there.
    o.AktifKullanici = QStringLiteral("001");
    o.Panel_Donem = QStringLiteral("2026");
    // Cleared first so that exactly one row of settings exists; it asks for two decimals
    // throughout.
    calistir(db, QStringLiteral("DELETE FROM PARATANIM"));
    calistir(db, QStringLiteral("INSERT INTO PARATANIM (TUTARKURUS, FIYATKURUS, DVZ1TUTARKURUS, "
                                "DVZ1FIYATKURUS, DVZ2TUTARKURUS, DVZ2FIYATKURUS, MIKTARKSR) "
                                "VALUES (2, 2, 2, 2, 2, 2, 2)"));
    calistir(db, QStringLiteral("DELETE FROM SIRKET"));
    calistir(db, QStringLiteral("INSERT INTO SIRKET (SIRKETCODE, SIRKETAD, Adres, il, Tel1, Fax, "
                                "Web, email, VD, VN, DONEM) VALUES ('D', 'Deneme A.Ş.', "
                                "'Bağdat Cad. 5', 'İstanbul', '0216 111', '0216 222', "
                                "'deneme.com', 'bilgi@deneme.com', 'Kadıköy', '123', '2026')"));
    // With no series left, the first document number drawn in a test is K1.
    calistir(db, QStringLiteral("DELETE FROM Evr"));
    calistir(db, QStringLiteral("INSERT INTO Diger_Hs (Ana_Hs, Grup_Kodu, Hesap_Kodu, Hesap_Adi, "
                                "Hesap_Tur) VALUES (102, '01', '001', 'Banka Hesabı', 'K')"));
    // Called after the settings rows are in place, so whatever these two read from the database is
    // the test's own data.
    FORMATYUKLE();
    SQLLEHCE();
    cari(120, QStringLiteral("0001"), QStringLiteral("Deniz"),
         QStringLiteral("Deniz Ticaret A.Ş."));
    cari(320, QStringLiteral("0002"), QStringLiteral("Bora"), QStringLiteral("Bora Gıda Ltd."));
}

void KasaTesti::TearDown() {
    // Qt expects no QSqlDatabase copy to be in use when a connection is removed, so the handle is
    // dropped before the base class cleans up.
    db = QSqlDatabase();
    MotorTesti::TearDown();
}

// Sira_No is taken from the code, "0001" giving 1, so `mid` should be numeric; other text would
// give 0. Passing 1 for `sil` creates a card that is already deleted.
void KasaTesti::cari(int ana, const QString& mid, const QString& unvan, const QString& tamUnvan,
                     int sil) {
    calistir(db,
             QStringLiteral("INSERT INTO Hesaplar (Sira_No, MID1, UNVAN, TAMUNVAN, Ana_Hs, "
                            "Grupkod, Para_Birim, Sil) VALUES (?, ?, ?, ?, ?, '01', 'YTL', ?)"),
             {mid.toInt(), mid, unvan, tamUnvan, ana, sil});
}

qlonglong KasaTesti::kayit(const QDate& tarih, const KasaHesabi& borc, const KasaHesabi& alacak,
                           int islem, int evrak, double ytl, double usd, double euro,
                           const QString& evrakNo) {
    // A local record is used, so the shared one that kasaFisiniKaydet must not be influenced by
    // stays untouched. The currency is YTL with rate 0 even when `usd` or `euro` is given.
    KayitTamponu t;
    t.Tarih = tarih;
    t.taraflariYaz(borc.uclusu(), alacak.uclusu());
    t.islem_Kod = islem;
    t.Evrak_Kodu = evrak;
    t.Evrak_No = evrakNo;
    t.Aciklama = QStringLiteral("açıklama");
    t.islem_Dvz = QStringLiteral("YTL");
    t.Doviz_Kuru = 0;
    t.Tutar_Ytl = ytl;
    t.Tutar_Dvz1 = usd;
    t.Tutar_Dvz2 = euro;
    Kaydedici(db, t).CARIHEKLE();
    // The number is only there once CARIHEKLE has run, as that call fills it in.
    return t.SonKayitNo.toLongLong();
}

QVariantMap KasaTesti::satir(qlonglong kayitNo) const {
    // The left join still returns a posting that has no Cari_H row, with nulls in those columns.
    // An unknown number gives an empty map, whose missing keys read as 0 or empty text.
    Sorgu s(db,
            QStringLiteral("SELECT k.Tarih, k.B_Hs, k.B_Gr, k.B_MID, k.A_Hs, k.A_Gr, k.A_MID, "
                           "k.Evrak_Kodu, k.Evrak_No, k.islem_Kod, k.User_Code, k.Sil, "
                           "c.Aciklama, c.islem_Dvz, c.Doviz_Kuru, c.iskonto_Oran, c.iskonto, "
                           "c.Vade, c.Tutar_Ytl, c.B_Fiyat, c.Tutar_Dvz1, c.Tutar_Dvz2, "
                           "c.Alis_Kyt_No, c.KDV FROM Kayit k LEFT JOIN Cari_H c ON "
                           "c.Kayit_No = k.Kayit_No WHERE k.Kayit_No = ?"),
            {kayitNo});
    s.calistir();
    QVariantMap m;
    if (!s.sonraki()) {
        return m;
    }
    // Names are matched to columns by position, so this list and the SELECT must be changed
    // together and in the same order.
    const QStringList adlar{"Tarih",        "B_Hs",       "B_Gr",        "B_MID",     "A_Hs",
                            "A_Gr",         "A_MID",      "Evrak_Kodu",  "Evrak_No",  "islem_Kod",
                            "User_Code",    "Sil",        "Aciklama",    "islem_Dvz", "Doviz_Kuru",
                            "iskonto_Oran", "iskonto",    "Vade",        "Tutar_Ytl", "B_Fiyat",
                            "Tutar_Dvz1",   "Tutar_Dvz2", "Alis_Kyt_No", "KDV"};
    for (int i = 0; i < adlar.size(); ++i) {
        QVariant v = s.deger(i);
        // Dates become text such as "10.12.2026", so tests can compare them directly; a null date
        // stays an invalid QVariant.
        if (adlar[i] == QLatin1String("Tarih") || adlar[i] == QLatin1String("Vade")) {
            v = v.isNull() ? QVariant() : QVariant(tarihMetni(v.toDate()));
        }
        m.insert(adlar[i], v);
    }
    return m;
}

QVariant KasaTesti::deger(const QString& sql, std::initializer_list<QVariant> degerler) const {
    return tekDeger(db, sql, degerler);
}

// Invalid, not 0, while series K has no row yet; callers that need a number must check for that.
QVariant KasaTesti::kSayaci() const {
    return deger(QStringLiteral("SELECT Evr_No FROM Evr WHERE On_Taki = 'K'"));
}

}  // namespace onm::test
