#pragma once

#include <QDate>
#include <QStringList>
#include <ostream>
#include <vector>

#include "core/Kodlar.h"
#include "core/Oturum.h"
#include "documents/KayitOrtami.h"
#include "documents/invoice/FaturaMotoru.h"
#include "reports/stok/StokRaporlari.h"
#include "stocktools/AktarimOrtami.h"

QT_BEGIN_NAMESPACE
// Texts in failure messages as text.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace onm::test {

// Stock documents saved through the real engines, then reported: two warehouses ("01" Genel,
// "02" Şube), the cards 0001 "Lamba" and 0002 "Kablo" of AktarimTesti, the customer 001 "Çağrı
// Ltd." and the supplier 002 "Işık Ticaret" on 320.
class StokRaporTesti : public AktarimTesti {
  protected:
    void SetUp() override {
        AktarimTesti::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        hesap(QStringLiteral("001"), QStringLiteral("Çağrı Ltd."));
        hesap(QStringLiteral("002"), QStringLiteral("Işık Ticaret"));
        calistir(sirket(), QStringLiteral("UPDATE Hesaplar SET Ana_Hs = 320 WHERE MID1 = '002'"));
        calistir(sirket(), QStringLiteral("UPDATE Hesaplar SET TAMUNVAN = UNVAN"));
        calistir(sirket(), QStringLiteral("DELETE FROM Evr WHERE On_Taki = 'F'"));
        calistir(sirket(), QStringLiteral("INSERT INTO Evr (On_Taki, Evr_No) VALUES ('F', 100)"));
        Oturum& o = oturum();
        o.TutarFormat = o.Dvz1TutarFormat = o.Dvz2TutarFormat = o.FiyatFormat =
            QStringLiteral("##,###0.00");
        o.MiktarFormat = QStringLiteral("##,###0.###");
    }

    // A line in a warehouse: card, quantity, unit price, amount, lot and cost.
    static EvrakKalemi satir(const char* sid, const char* miktar, const char* fiyat,
                             const char* tutar, const char* depo = "01", const char* lot = "",
                             const char* maliyet = nullptr) {
        EvrakKalemi e = kalem({sid, miktar, "Adet", fiyat, tutar, "18", lot, maliyet});
        e.stokAdi = QString::fromUtf8(sid) == QLatin1String("0001") ? QStringLiteral("Lamba")
                                                                    : QStringLiteral("Kablo");
        e.depo = QString::fromUtf8(depo);
        return e;
    }

    // An invoice of the kind for the account through the invoice engine; a USD invoice at its
    // rate when one is given (the lines' amounts in YTL).
    EvrakModeli fatura(const char* tur, const char* no, std::vector<EvrakKalemi> satirlar,
                       const char* hesapNo = "001", QDate tarih = QDate(2024, 3, 1),
                       const char* usdKuru = nullptr) {
        EvrakModeli m = belgeModeli(QString::fromUtf8(tur), QString::fromUtf8(no), {});
        if (usdKuru != nullptr) {
            m.baslik.paraBirimi = ParaUsd;
            m.baslik.usdKuru = *Ondalik::oku(QString::fromLatin1(usdKuru));
        }
        m.kalemleriYukle(std::move(satirlar));
        m.baslik.hesap = QString::fromUtf8(hesapNo);
        m.baslik.unvan = hesapNo == QByteArray("001") ? QStringLiteral("Çağrı Ltd.")
                                                      : QStringLiteral("Işık Ticaret");
        m.baslik.tarih = tarih;
        m.baslik.vade = tarih;
        const auto sonuc = faturaKaydet(sirket(), m, QStringLiteral("001"));
        EXPECT_EQ(sonuc, std::nullopt) << tur << " " << no;
        return m;
    }

    // A warehouse transfer of the card through the transfer engine.
    QString aktar(const char* sid, const char* miktar, const char* depo1, const char* depo2,
                  const char* tarih = "05.03.2024") {
        DepoAktarimi fis{
            {},
            {satir_(QString::fromUtf8(sid), QString::fromUtf8(miktar), QStringLiteral("Adet"),
                    QString::fromUtf8(depo1), QString::fromUtf8(depo2), QString::fromUtf8(tarih))}};
        EXPECT_EQ(kaydet(fis), QString());
        return fis.no;
    }

    static StokMizanFiltresi mizanFiltresi(bool lot = false) {
        StokMizanFiltresi f;
        f.bas = QDate(2024, 1, 1);
        f.bit = QDate(2024, 12, 31);
        f.lot = lot;
        return f;
    }

    static AlisSatisFiltresi alisSatisFiltresi(bool satis, bool lot = false) {
        AlisSatisFiltresi f;
        f.bas = QDate(2024, 1, 1);
        f.bit = QDate(2024, 12, 31);
        f.satis = satis;
        f.lot = lot;
        return f;
    }

    // One column of the rows as the grid shows it.
    static QStringList sutun(const std::vector<ListeSutunu>& sutunlar,
                             const std::vector<ListeSatiri>& satirlar, int c) {
        QStringList s;
        for (const ListeSatiri& r : satirlar) {
            s << hucreMetni(r.degerler.value(c), sutunlar[static_cast<std::size_t>(c)].tur);
        }
        return s;
    }

    // The export's cells by address.
    static QMap<QString, QVariant> harita(const Hucreler& hucreler) {
        return haritala(std::vector<HucreYazimi>(hucreler.begin(), hucreler.end()));
    }

  private:
    static AktarimSatiri satir_(const QString& sid, const QString& miktar, const QString& birim,
                                const QString& depo1, const QString& depo2, const QString& tarih) {
        return AktarimTesti::satir(sid, miktar, birim, depo1, depo2, tarih);
    }
};

}  // namespace onm::test
