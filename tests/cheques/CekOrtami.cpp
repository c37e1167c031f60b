/*
 * Builds cheque batches in memory, saves them through cekBordrosuKaydet and reads them back
 * through cekPortfoyu, all on the fixture's db. Lines from satir go into bordro, kaydet stores the
 * batch, and liste or numaralar then query it. SetUp adds the 101 "02" "001" account that takas()
 * names.
 */
#include "cheques/CekOrtami.h"

#include "platform/db/Sorgu.h"

namespace onm::test {

void CekTesti::SetUp() {
    KasaTesti::SetUp();
    // A skip or fatal failure in the base SetUp returns only from that call, so it is checked here
    // before db is used.
    if (IsSkipped() || HasFatalFailure()) {
        return;
    }
    calistir(db, QStringLiteral("INSERT INTO Diger_Hs (Ana_Hs, Grup_Kodu, Hesap_Kodu, Hesap_Adi, "
                                "Hesap_Tur) VALUES (101, '02', '001', 'Takastaki Çekler', 'K')"));
}

CekSatiri CekTesti::satir(const QString& cekNo, const QString& tutar, const QString& para,
                          const QString& vade, const QString& banka, const QString& hesapNo) {
    CekSatiri s;
    s.cekNo = cekNo;
    s.hesapNo = hesapNo;
    s.banka = banka;
    s.sube = QStringLiteral("Merkez");
    s.tutar = tutar;
    s.paraBirim = para;
    s.vade = vade;
    return s;
}

CekBordrosu CekTesti::bordro(const QString& islem, const KasaHesabi& borc, const KasaHesabi& alacak,
                             QList<CekSatiri> satirlar, const QString& aciklama) {
    CekBordrosu b;
    b.islem = islem;
    b.borcluAdi = borc.ad;
    b.alacakliAdi = alacak.ad;
    b.borclu = borc;
    b.alacakli = alacak;
    b.aciklama = aciklama;
    b.tarih = QDate(2026, 3, 1);
    b.usdKuru = QStringLiteral("1,2000");
    b.euroKuru = QStringLiteral("1,5000");
    // Overwrites any sno with the position, from 1; the list is a by-value copy.
    for (int i = 0; i < satirlar.size(); ++i) {
        satirlar[i].sno = QString::number(i + 1);
    }
    b.satirlar = satirlar;
    return b;
}

QString CekTesti::kaydet(CekBordrosu& b) {
    const std::optional<QString> mesaj = cekBordrosuKaydet(db, b);
    // A returned text is the refusal; EXPECT lets the test run on, so evrakNo is still returned.
    EXPECT_FALSE(mesaj.has_value()) << mesaj.value_or(QString()).toStdString();
    return b.evrakNo;
}

QList<QStringList> CekTesti::liste(CekListesi l, const PortfoySuzgeci& ek) const {
    PortfoySuzgeci s = ek;
    // Replaces the list and dates in ek; its other criteria stay.
    s.liste = l;
    s.bas = QDate(2026, 1, 1);
    s.bit = QDate(2026, 12, 31);
    return cekPortfoyu(db, s);
}

QStringList CekTesti::numaralar(CekListesi l) const {
    QStringList n;
    for (const QStringList& r : liste(l)) {
        // Entries read like "100/Ziraat".
        n << r[PortfoySutunu::CekNo] + QLatin1Char('/') + r[PortfoySutunu::Banka];
    }
    return n;
}

}  // namespace onm::test
