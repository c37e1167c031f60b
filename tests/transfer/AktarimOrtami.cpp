/*
 * Sets up two companies for the transfer tests, a source for 2023 and a target for 2024, and
 * leaves the source as the entered one. The helpers that post movements and orders or insert cards
 * write to the source database, then aktar runs the transfer from source to target. Results are
 * compared as text: satirlar turns a query's rows into strings, and goruntu builds on it to
 * capture a whole set of tables. SetUp has to run first, because the connections and the transfer
 * take their companies from the two members it fills.
 */
#include "transfer/AktarimOrtami.h"

#include <QSqlRecord>

#include "admin/SirketIslemleri.h"
#include "core/Kaydedici.h"
#include "core/Oturum.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"

namespace onm::test {
namespace {

// NULL becomes "-", so it stays distinct from an empty string. Dates lose their time of day, and
// doubles keep six significant digits: 1234567.0 reads "1.23457e+06", so smaller differences don't
// show in a comparison.
QString metin(const QVariant& v) {
    if (v.isNull()) {
        return QStringLiteral("-");
    }
    if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime) {
        return v.toDate().toString(Qt::ISODate);
    }
    if (v.typeId() == QMetaType::Double) {
        return QString::number(v.toDouble());
    }
    return v.toString();
}

}  // namespace

void AktarimTesti::SetUp() {
    YonetimTesti::SetUp();
    // A skip or fatal failure in the base SetUp returns only from that function, so it has to be
    // checked again here.
    if (IsSkipped() || HasFatalFailure()) {
        return;
    }
    // The transfer is under test here, not the making of the server's company template (the
    // company tests make it): a copy of the fixture's template, made by the same steps.
    if (mod() == DepolamaSunucu) {
        sablonKopyasi(VeritabaniTuru::Sirket,
                      pgSunucusu()->baskaVeritabani(yonetimKancalari().sunucuSablonu));
    }
    kaynak = sirketAc(QStringLiteral("KAYNAK"), QStringLiteral("2023"));
    hedef = sirketAc(QStringLiteral("HEDEF"), QStringLiteral("2024"));
    sirketeGir(kaynak);
}

QSqlDatabase AktarimTesti::kdb() const {
    return Baglanti::ac(sirketAdresi(kaynak), VeritabaniTuru::Sirket);
}

QSqlDatabase AktarimTesti::hdb() const {
    return Baglanti::ac(sirketAdresi(hedef), VeritabaniTuru::Sirket);
}

// An empty stok posts an account movement, otherwise a stock one. The poster works on the buffer t
// itself: fields set after its construction still count, and the new record number is read back
// from t.
qlonglong AktarimTesti::isle(const Hareket& h) {
    KayitTamponu t;
    Kaydedici k(kdb(), t, QStringLiteral("001"));
    t.Tarih = h.tarih;
    t.taraflariYaz(h.borc, h.alacak);
    t.Evrak_Kodu = h.evrak;
    t.Evrak_No = QStringLiteral("E1");
    t.islem_Kod = h.islem;
    t.islem_Dvz = h.dvz;
    t.Tutar_Ytl = h.ytl;
    t.Tutar_Dvz1 = h.usd;
    t.Tutar_Dvz2 = h.euro;
    if (h.stok.isEmpty()) {
        k.CARIHEKLE();
    } else {
        t.Stok_Kodu = h.stok;
        t.Depo_Kodu = h.depo;
        t.Lot_No = h.lot;
        t.Giren1 = h.giren;
        t.Cikan1 = h.cikan;
        t.Birim1 = QStringLiteral("ADET");
        k.STOKHEKLE();
    }
    const qlonglong no = t.SonKayitNo.toLongLong();
    // Posted like a live record first, then flagged; only the Kayit row gets the flag here.
    if (h.sil) {
        calistir(kdb(), QStringLiteral("UPDATE Kayit SET Sil = 1 WHERE Kayit_No = ?"), {no});
    }
    return no;
}

// The date is fixed inside the source's year, and the amount is in YTL with no dollar value.
qlonglong AktarimTesti::siparis(const SiparisHareketi& s) {
    KayitTamponu t;
    Kaydedici k(kdb(), t, QStringLiteral("001"));
    t.Tarih = QDate(2023, 6, 15);
    t.taraflariYaz(s.borc, s.alacak);
    t.Evrak_Kodu = s.evrak;
    t.Evrak_No = s.evrakNo;
    t.islem_Kod = s.islem;
    t.islem_Dvz = QStringLiteral("YTL");
    t.Tutar_Ytl = s.ytl;
    t.Tutar_Dvz1 = 0;
    t.Alis_Kyt_No = s.maliyetNo;
    if (s.stok.isEmpty()) {
        k.SIPCARIEKLE();
    } else {
        t.Stok_Kodu = s.stok;
        t.Depo_Kodu = QStringLiteral("01");
        t.Cikan1 = s.miktar;
        t.Birim1 = QStringLiteral("ADET");
        k.SIPSTOKEKLE();
    }
    const qlonglong no = t.SonKayitNo.toLongLong();
    // The flag goes to Cari_Sip even when the order was entered with stock.
    if (s.faturali) {
        calistir(kdb(), QStringLiteral("UPDATE Cari_Sip SET Ftr = 1 WHERE Kayit_No = ?"), {no});
    }
    return no;
}

// Everything derives from id: "12" gives number 12, code "K12" and title "Hesap 12". An id that
// isn't numeric would get number 0.
void AktarimTesti::hesapEkle(const QString& id, int ana, const QString& grup, int sil) {
    calistir(kdb(),
             QStringLiteral("INSERT INTO Hesaplar (Sira_No, MID1, MID2, UNVAN, TAMUNVAN, Ana_Hs, "
                            "Grupkod, Para_Birim, Sil) VALUES (?, ?, ?, ?, ?, ?, ?, 'YTL', ?)"),
             {id.toInt(), id, QStringLiteral("K") + id, QStringLiteral("Hesap ") + id,
              QStringLiteral("Hesap ") + id + QStringLiteral(" Ltd."), ana, grup, sil});
}

// SID1 is the numeric form of the key and SID2 its text: "0005" gives 5 and "0005", with code
// "S0005".
void AktarimTesti::stokKartiEkle(const QString& sid, int anaHesap, const QString& grup) {
    calistir(kdb(),
             QStringLiteral("INSERT INTO Stok_Tanim (SID1, SID2, Stok_Kodu, Stok_Adi, Stok_Grubu, "
                            "Birim1, KDV, A_Hs, Sil) VALUES (?, ?, ?, ?, ?, 'ADET', 18, ?, 0)"),
             {sid.toInt(), sid, QStringLiteral("S") + sid, QStringLiteral("Mal ") + sid, grup,
              anaHesap});
}

std::optional<QString> AktarimTesti::aktar(const AktarimSecimi& secim, const IlerlemeBildirimi& i) {
    return veriAktar(kaynak, hedef, secim, i);
}

QString AktarimTesti::goruntu(const QSqlDatabase& db) const {
    QStringList parcalar;
    for (const char* tablo :
         {"Kayit", "Cari_H", "Stok_H", "Cek_", "Cari_Sip", "Stok_Sip", "Taksit_H", "Fatura",
          "Hesaplar", "Stok_Tanim", "Diger_Hs", "islem", "Evrak_Turu", "Gruplar", "Depo"}) {
        QStringList tablonun =
            satirlar(db, QStringLiteral("SELECT * FROM %1").arg(QLatin1String(tablo)));
        // The query has no ORDER BY, so sorting keeps row order from making equal contents look
        // different.
        tablonun.sort();
        parcalar << QLatin1String(tablo) + QLatin1Char(':') + tablonun.join(QLatin1Char('|'));
    }
    return parcalar.join(QLatin1Char('\n'));
}

QStringList AktarimTesti::satirlar(const QSqlDatabase& db, const QString& sql) {
    Sorgu s(db, sql);
    s.calistir();
    QStringList sonuc;
    while (s.sonraki()) {
        QStringList sutunlar;
        for (int i = 0; i < s.ham().record().count(); ++i) {
            sutunlar << metin(s.deger(i));
        }
        sonuc << sutunlar.join(QLatin1Char(' '));
    }
    return sonuc;
}

}  // namespace onm::test
