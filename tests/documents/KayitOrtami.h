#pragma once

#include <QDate>
#include <QStringList>
#include <QVariant>
#include <vector>

#include "documents/EvrakModeli.h"
#include "documents/IrsaliyeOrtami.h"
#include "platform/db/Sorgu.h"

namespace onm::test {

inline Ondalik ondalik(const char* metin) {
    return *Ondalik::oku(QString::fromUtf8(metin));
}

// One line of a document as the grid keeps it: amounts in YTL.
struct Kalem {
    const char* sid;
    const char* miktar;
    const char* birim;
    const char* fiyat;
    const char* tutar;
    const char* kdv = "18";
    const char* lot = "";
    const char* maliyet = nullptr;
};

inline EvrakKalemi kalem(const Kalem& k) {
    EvrakKalemi e;
    e.sid = QString::fromUtf8(k.sid);
    e.stokKodu = e.sid;
    e.stokAdi = QStringLiteral("Kart ") + e.sid;
    e.miktar = ondalik(k.miktar);
    e.birim = QString::fromUtf8(k.birim);
    e.birimFiyat = ondalik(k.fiyat);
    e.kdvOrani = ondalik(k.kdv);
    e.tutar = ondalik(k.tutar);
    e.lotNo = QString::fromUtf8(k.lot);
    if (k.maliyet != nullptr) {
        e.alisFiyati = ondalik(k.maliyet);
    }
    e.depo = VarsayilanDepo;
    return e;
}

inline EvrakModeli belgeModeli(const QString& tur, const QString& no, std::vector<Kalem> kalemler) {
    EvrakModeli m;
    m.baslik.tur = tur;
    m.baslik.evrakNo = no;
    m.baslik.unvan = QStringLiteral("Çağrı Ltd.");
    m.baslik.anaHesap = QStringLiteral("120");
    m.baslik.grup = QStringLiteral("01");
    m.baslik.hesap = QStringLiteral("001");
    m.baslik.tarih = QDate(2024, 3, 1);
    m.baslik.vade = QDate(2024, 4, 1);
    m.baslik.aciklama = QStringLiteral("Mart");
    m.baslik.usdKuru = ondalik("1,25");
    m.baslik.euroKuru = ondalik("1,5");
    std::vector<EvrakKalemi> satirlar;
    for (const Kalem& k : kalemler) {
        satirlar.push_back(kalem(k));
    }
    m.kalemleriYukle(std::move(satirlar));
    return m;
}

inline QString sayiMetni(const QVariant& v) {
    return QString::number(v.toDouble(), 'g', 12);
}

// Documents in, ledger rows out: an account 001 and two cards, 0001 on 153 with a second unit
// (12 "Koli" make one "Adet") and 0002 a service card; the "F" counter at 100.
class KayitTesti : public BelgeTesti {
  protected:
    void SetUp() override {
        BelgeTesti::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        hesap(QStringLiteral("001"), QStringLiteral("Çağrı Ltd."));
        // 0001 a stock card on 153 with a second unit, 0002 a service card.
        stok(1, QStringLiteral("A1"), QStringLiteral("Lamba"), 50, QStringLiteral("Koli"), 12);
        stok(2, QStringLiteral("S2"), QStringLiteral("Montaj"), 20, {}, 1, {}, 0);
        calistir(sirket(), QStringLiteral("DELETE FROM Evr WHERE On_Taki = 'F'"));
        calistir(sirket(), QStringLiteral("INSERT INTO Evr (On_Taki, Evr_No) VALUES ('F', 100)"));
    }

    // The live postings of a number, one text each, in the order they were made: kind, debit
    // and credit account, amounts, and the stock row when there is one; an order's from the
    // order tables.
    QStringList kayitlar(const QString& no, bool siparis = false) const {
        QString sql = QStringLiteral(
            "SELECT k.islem_Kod, k.B_Hs, k.B_Gr, k.B_MID, k.A_Hs, k.A_Gr, k.A_MID, "
            "c.Tutar_Ytl, c.Tutar_Dvz1, c.Tutar_Dvz2, c.Doviz_Kuru, c.islem_Dvz, "
            "s.Giren1, s.Cikan1, s.Giren2, s.Cikan2, s.Lot_No, s.Depo_Kodu, c.B_Fiyat, "
            "k.Evrak_Kodu FROM Kayit k LEFT JOIN Cari_H c ON c.Kayit_No = k.Kayit_No "
            "LEFT JOIN Stok_H s ON s.Kayit_No = k.Kayit_No "
            "WHERE k.Evrak_No = ? AND k.Sil = 0 ORDER BY k.Kayit_No");
        if (siparis) {
            sql.replace(QLatin1String("Cari_H c"), QLatin1String("Cari_Sip c"))
                .replace(QLatin1String("Stok_H s"), QLatin1String("Stok_Sip s"));
        }
        Sorgu s(sirket(), sql, {no});
        s.calistir();
        QStringList satirlar;
        while (s.sonraki()) {
            QString t =
                QStringLiteral("%1:%2/%3/%4>%5/%6/%7 %8")
                    .arg(s.deger(0).toString(), s.deger(1).toString(), s.deger(2).toString(),
                         s.deger(3).toString(), s.deger(4).toString(), s.deger(5).toString(),
                         s.deger(6).toString(), sayiMetni(s.deger(7)));
            if (s.deger(11).toString() != ParaYtl) {
                t += QStringLiteral(" %1 %2/%3@%4")
                         .arg(s.deger(11).toString(), sayiMetni(s.deger(8)), sayiMetni(s.deger(9)),
                              sayiMetni(s.deger(10)));
            }
            if (!s.deger(12).isNull()) {
                t +=
                    QStringLiteral(" g%1/%2 c%3/%4 lot%5 d%6 f%7")
                        .arg(sayiMetni(s.deger(12)), sayiMetni(s.deger(14)), sayiMetni(s.deger(13)),
                             sayiMetni(s.deger(15)), s.deger(16).toString(), s.deger(17).toString(),
                             sayiMetni(s.deger(18)));
            }
            satirlar << t;
        }
        return satirlar;
    }

    // The document types, voiding marks and users of the live and voided records of a number.
    QStringList turlerVeKullanicilar(const QString& no) const {
        Sorgu s(sirket(),
                QStringLiteral("SELECT Evrak_Kodu, Sil, User_Code FROM Kayit WHERE Evrak_No = ? "
                               "ORDER BY Kayit_No"),
                {no});
        s.calistir();
        QStringList l;
        while (s.sonraki()) {
            l << QStringLiteral("%1/%2/%3")
                     .arg(s.deger(0).toString(), s.deger(1).toString(), s.deger(2).toString());
        }
        return l;
    }
    // A live instalment of account 001 under the number and document type, and how many live
    // ones the number has.
    void taksit(const QString& no, int evrakKodu) {
        calistir(sirket(),
                 QStringLiteral("INSERT INTO Taksit_H (Evrak_No, Evrak_Kodu, Taksit_Sayisi, Tutar, "
                                "MID1, Grup_Kodu, Sil) VALUES (?, ?, 1, 60, '001', '01', 0)"),
                 {no, evrakKodu});
    }
    int canliTaksit(const QString& no) const {
        return sayi(QStringLiteral("SELECT COUNT(*) FROM Taksit_H WHERE Evrak_No = ? AND Sil = 0"),
                    {no});
    }

    int sayi(const QString& sql, std::initializer_list<QVariant> degerler = {}) const {
        return tekDeger(sirket(), sql, degerler).toInt();
    }
    int canliKayit() const {
        return sayi(QStringLiteral("SELECT COUNT(*) FROM Kayit WHERE Sil = 0"));
    }

    // The customer's balance in YTL over the live postings that count in money.
    double bakiye() const {
        return tekDeger(sirket(),
                        QStringLiteral("SELECT COALESCE(SUM(CASE WHEN k.B_MID = '001' AND "
                                       "k.B_Hs IN (120, 320) THEN c.Tutar_Ytl ELSE 0 END) - "
                                       "SUM(CASE WHEN k.A_MID = '001' AND k.A_Hs IN (120, 320) "
                                       "THEN c.Tutar_Ytl ELSE 0 END), 0) FROM Kayit k JOIN "
                                       "Cari_H c ON c.Kayit_No = k.Kayit_No WHERE k.Sil = 0"))
            .toDouble();
    }
};

}  // namespace onm::test
