#pragma once

#include <QDate>
#include <QStringList>

#include "core/Kaydedici.h"
#include "core/KayitTamponu.h"
#include "core/Kodlar.h"
#include "core/Oturum.h"
#include "documents/EvrakModeli.h"
#include "documents/KayitOrtami.h"
#include "documents/dispatch/IrsaliyeMotoru.h"
#include "documents/invoice/FaturaMotoru.h"
#include "documents/lists/BelgeListeleri.h"
#include "platform/db/Sorgu.h"

namespace onm::test {

// Three lines, every amount exact in both currencies: 3 x 50 and 1 x 30 with 18 % VAT make
// 212,40 YTL, 169,92 USD at 1,25 and 141,60 EURO at 1,5.
// 2 x 50 and 1 x 20 with 18 % VAT: 141,60 YTL, 113,28 USD at 1,25.
inline const std::vector<Kalem> ikiKalem{{"0001", "2", "Adet", "50", "100"},
                                         {"0002", "1", "Adet", "20", "20"}};
inline const std::vector<Kalem> ucKalem{{"0001", "3", "Adet", "50", "150"},
                                        {"0002", "1", "Adet", "30", "30"}};

// Documents saved through the real engines, then listed: the customer 001 "Çağrı Ltd." and the
// supplier 002 "Işık Ticaret" (on 320), the cards of KayitTesti.
class ListeTesti : public KayitTesti {
  protected:
    void SetUp() override {
        KayitTesti::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        hesap(QStringLiteral("002"), QStringLiteral("Işık Ticaret"));
        calistir(sirket(), QStringLiteral("UPDATE Hesaplar SET Ana_Hs = 320 WHERE MID1 = '002'"));
        calistir(sirket(), QStringLiteral("UPDATE Hesaplar SET TAMUNVAN = UNVAN"));
        Oturum& o = oturum();
        o.TutarFormat = o.Dvz1TutarFormat = o.Dvz2TutarFormat = o.FiyatFormat =
            QStringLiteral("##,###0.00");
        o.MiktarFormat = QStringLiteral("##,###0.###");
    }

    // A document of the kind through its engine, for the account, in the currency.
    void belge(const char* tur, const char* no, const std::vector<Kalem>& kalemler,
               const QString& para = ParaYtl, const char* hesapNo = "001",
               QDate tarih = QDate(2024, 3, 1)) {
        EvrakModeli m = belgeModeli(QString::fromUtf8(tur), QString::fromUtf8(no), kalemler);
        m.baslik.paraBirimi = para;
        m.baslik.hesap = QString::fromUtf8(hesapNo);
        m.baslik.unvan = hesapNo == QByteArray("001") ? QStringLiteral("Çağrı Ltd.")
                                                      : QStringLiteral("Işık Ticaret");
        m.baslik.tarih = tarih;
        const bool irsaliye = QString::fromUtf8(tur).contains(QStringLiteral("İrsaliye"));
        const auto sonuc = irsaliye ? irsaliyeKaydet(sirket(), m, QStringLiteral("001"))
                                    : faturaKaydet(sirket(), m, QStringLiteral("001"));
        ASSERT_EQ(sonuc, std::nullopt) << tur << " " << no;
    }

    // An order line as the posting engine writes it: a sales order moves goods to the customer
    // 001, a purchase order from the supplier 002.
    void siparis(int evrakKodu, const QString& no, const QString& sid, double miktar, double fiyat,
                 QDate tarih = QDate(2024, 3, 1)) {
        KayitTamponu t;
        const bool satis = evrakKodu == EvrakKodu::Satis_Siparisi;
        t.Tarih = tarih;
        t.B_Hs = satis ? 120 : 153;
        t.B_Gr = QStringLiteral("01");
        t.B_MID = satis ? QStringLiteral("001") : sid;
        t.A_Hs = satis ? 600 : 320;
        t.A_Gr = QStringLiteral("01");
        t.A_MID = satis ? sid : QStringLiteral("002");
        t.Evrak_Kodu = evrakKodu;
        t.Evrak_No = no;
        t.islem_Kod = 0;
        t.Aciklama = QStringLiteral("Sipariş");
        t.islem_Dvz = ParaYtl;
        t.Doviz_Kuru = 1.0;
        t.Tutar_Ytl = miktar * fiyat;
        t.B_Fiyat = fiyat;
        t.Tutar_Dvz1 = 0;
        t.Stok_Kodu = sid;
        t.Giren1 = satis ? 0 : miktar;
        t.Cikan1 = satis ? miktar : 0;
        t.Birim1 = QStringLiteral("Adet");
        t.Depo_Kodu = QStringLiteral("01");
        t.Lot_No = 0;
        Kaydedici k(sirket(), t, QStringLiteral("001"));
        k.SIPSTOKEKLE();
    }

    static ListeFiltresi yil() {
        ListeFiltresi f;
        f.bas = QDate(2024, 1, 1);
        f.bit = QDate(2024, 12, 31);
        return f;
    }

    std::vector<ListeSatiri> liste(BelgeListesiTuru tur, const ListeFiltresi& f = yil()) const {
        return listeninTumu(sirket(), tur, f);
    }

    // One column of the rows as the grid shows it.
    static QStringList sutun(BelgeListesiTuru tur, const std::vector<ListeSatiri>& satirlar,
                             int c) {
        QStringList s;
        for (const ListeSatiri& r : satirlar) {
            s << onm::hucreMetni(r.degerler.value(c),
                                 listeSutunlari(tur)[static_cast<std::size_t>(c)].tur);
        }
        return s;
    }
};

}  // namespace onm::test
