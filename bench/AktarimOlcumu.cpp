// The company transfer with every box ticked, from a source of 1,000,000 postings, 10,000
// current accounts and 10,000 stock cards into a fresh company; and the cards and balances of
// 100,000 accounts alone; on SQLite and, with ONMUHASEBE_PG set, on PostgreSQL.
#include <benchmark/benchmark.h>

#include <QDate>
#include <QSqlQuery>

#include "OlcumOrtami.h"
#include "core/Kodlar.h"
#include "platform/db/Sorgu.h"
#include "transfer/company/VeriAktarimi.h"

namespace {

using namespace onm;

// At a million postings over 10,000 accounts each account gets 100 postings. The counts are tied
// together: 4, 5 and 1,000 all divide 10,000, so an account meets the same kind of posting,
// currency and amount each time its turn comes. Changing one count mixes these.
constexpr int DefterBuyuklugu = 1'000'000;
constexpr int HesapSayisi = 10'000;
constexpr int KartSayisi = 10'000;
constexpr int SiparisSatiri = 2'000;

// Pads to four digits, so 7 becomes "0007" and 9,999 still fits. Accounts and stock cards share
// this form, and the postings below find their card only because they build the code the same way.
QString hesapKodu(int i) {
    return QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0'));
}

// Even numbers become accounts under 120 and odd ones under 320. kaynak() repeats this split when
// it picks the main account of a posting, so the two must change together.
void kartlariYaz(const QSqlDatabase& db) {
    QSqlQuery h(db);
    h.prepare(
        QStringLiteral("INSERT INTO Hesaplar (Sira_No, MID1, MID2, UNVAN, TAMUNVAN, Ana_Hs, "
                       "Grupkod, Para_Birim, Sil) VALUES (?, ?, ?, ?, ?, ?, '01', 'YTL', 0)"));
    QSqlQuery s(db);
    s.prepare(
        QStringLiteral("INSERT INTO Stok_Tanim (SID1, SID2, Stok_Kodu, Stok_Adi, "
                       "Stok_Grubu, Birim1, KDV, A_Hs, Sil) VALUES (?, ?, ?, ?, '01', "
                       "'ADET', 18, 153, 0)"));
    for (int i = 0; i < HesapSayisi; ++i) {
        const QString kod = hesapKodu(i);
        for (const QVariant& v :
             {QVariant(i), QVariant(kod), QVariant(kod),
              QVariant(QStringLiteral("Hesap %1").arg(i)),
              QVariant(QStringLiteral("Hesap %1 Ltd.").arg(i)), QVariant(i % 2 == 0 ? 120 : 320)}) {
            // The values bind by position, so their order must follow the column list. exec() sets
            // the position back, and the next account starts again at the first placeholder.
            h.addBindValue(v);
        }
        h.exec();
    }
    for (int i = 0; i < KartSayisi; ++i) {
        const QString kod = hesapKodu(i);
        for (const QVariant& v : {QVariant(i), QVariant(kod), QVariant(QStringLiteral("S") + kod),
                                  QVariant(QStringLiteral("Mal %1").arg(i))}) {
            s.addBindValue(v);
        }
        s.exec();
    }
}

// Two postings in five move stock (a purchase in, a sale out); the rest are collections and
// sales of the accounts in three currencies; then open sales-order lines with cost rows.
VeritabaniAdresi kaynak(int mod) {
    return olcum::birKezHazirla(mod, QStringLiteral("aktarim_kaynak"), [](const QSqlDatabase& db) {
        kartlariYaz(db);
        // RETURNING hands back the number of the new posting. The detail statements below take it
        // as their first placeholder, which is why each detail row passed to ekle() has one value
        // fewer than its statement has question marks.
        const QString kayit = QStringLiteral(
            "INSERT INTO Kayit (Tarih, B_Hs, B_Gr, B_MID, A_Hs, A_Gr, A_MID, Evrak_Kodu, "
            "Evrak_No, islem_Kod) VALUES (?, ?, '01', ?, ?, '01', ?, ?, ?, ?) RETURNING Kayit_No");
        const QString cari = QStringLiteral(
            "INSERT INTO Cari_H (Kayit_No, islem_Dvz, Doviz_Kuru, Tutar_Ytl, Tutar_Dvz1, "
            "Tutar_Dvz2) VALUES (?, ?, 1, ?, ?, ?)");
        // Two writers share the head statement: this one adds a currency row alone, the next one a
        // currency row and a stock row. A posting goes through just one of them.
        olcum::KayitYazici hareket(db, kayit, {cari});
        olcum::KayitYazici stok(
            db, kayit,
            {cari, QStringLiteral("INSERT INTO Stok_H (Kayit_No, Lot_No, Stok_Kodu, Giren1, "
                                  "Cikan1, Birim1, Depo_Kodu) VALUES (?, ?, ?, ?, ?, 'ADET', ?)")});
        static const char* dovizler[] = {"YTL", "YTL", "USD", "EURO"};
        for (int i = 0; i < DefterBuyuklugu; ++i) {
            // The days run from 1 January to 31 December 2023, so every ledger posting lies before
            // the transfer date of 1 January 2024.
            const QDate tarih = QDate(2023, 1, 1).addDays(i % 365);
            const int h = i % HesapSayisi;
            const int ana = h % 2 == 0 ? 120 : 320;
            const QString no = QStringLiteral("E%1").arg(i / 4);
            // Amounts run from 10.00 to 19.99; posting 1,234 gets 12.34.
            const double tutar = 10.0 + (i % 1000) / 100.0;
            // Remainder 0 is a purchase of 3 units, remainder 1 a sale of 1. Posting 10 debits
            // 153/0010 and credits 120/0010 with 10.10, into lot 2 and depot 01; posting 11 debits
            // 320/0011 and credits 600/001, out of lot 2 and depot 02. As 5 divides the card
            // count, a card is either only bought or only sold here: card 0010 ends at plus 300
            // units, card 0011 at minus 100.
            if (i % 5 < 2) {
                const bool alis = i % 5 == 0;
                const QString sid = hesapKodu(i % KartSayisi);
                stok.ekle(
                    {tarih, alis ? 153 : ana, alis ? sid : hesapKodu(h), alis ? ana : 600,
                     alis ? hesapKodu(h) : QStringLiteral("001"), alis ? 2 : 1, no, alis ? 6 : 2},
                    {{QStringLiteral("YTL"), tutar, 0.0, 0.0},
                     {(i / 5) % 3, sid, alis ? 3.0 : 0.0, alis ? 0.0 : 1.0,
                      QStringLiteral("0%1").arg(1 + i % 2)}});
            } else {
                // Remainder 2 debits the account against 600, while 3 and 4 credit it against 100.
                // USD goes into Tutar_Dvz1 at 30 and EURO into Tutar_Dvz2 at 32: posting 2 debits
                // 120/0002 with 10.02 YTL and 0.334 USD.
                const bool borc = i % 5 == 2;
                const QString d = QString::fromLatin1(dovizler[i % 4]);
                hareket.ekle({tarih, borc ? ana : 100, borc ? hesapKodu(h) : QStringLiteral("001"),
                              borc ? 600 : ana, borc ? QStringLiteral("001") : hesapKodu(h),
                              borc ? 1 : 9, no, borc ? 2 : 19},
                             {{d, tutar, d == QLatin1String("USD") ? tutar / 30 : 0.0,
                               d == QLatin1String("EURO") ? tutar / 32 : 0.0}});
            }
        }
        olcum::KayitYazici maliyet(
            db, kayit,
            {QStringLiteral("INSERT INTO Cari_Sip (Kayit_No, islem_Dvz, Tutar_Ytl, Evrak_No) "
                            "VALUES (?, 'YTL', ?, ?)")});
        olcum::KayitYazici satir(
            db, kayit,
            {QStringLiteral("INSERT INTO Cari_Sip (Kayit_No, islem_Dvz, Tutar_Ytl, Evrak_No, "
                            "Alis_Kyt_No) VALUES (?, 'YTL', ?, ?, ?)"),
             QStringLiteral("INSERT INTO Stok_Sip (Kayit_No, Stok_Kodu, Cikan1, Depo_Kodu) "
                            "VALUES (?, ?, 1, '01')")});
        for (int i = 0; i < SiparisSatiri; ++i) {
            const QString no = QStringLiteral("S%1").arg(i / 4);
            const QString sid = hesapKodu(i % KartSayisi);
            // The cost row is written first because the order line needs its number: ekle()
            // returns it, and it is stored in the line's Alis_Kyt_No. Both rows carry the same
            // document number, and four lines share one, so 2,000 lines make 500 numbers.
            const QVariant m = maliyet.ekle(
                {QDate(2023, 6, 1), 621, QStringLiteral("001"), 153, sid, 7, no, 4}, {{20.0, no}});
            // Doubling the index keeps it even, and only even codes exist under 120.
            satir.ekle({QDate(2023, 6, 1), 120, hesapKodu(2 * (i % 500)), 600,
                        QStringLiteral("001"), 7, no, 2},
                       {{30.0, no, m}, {sid}});
        }
        // Gives the query planner statistics on the filled tables; without them it would plan for
        // tables of unknown size.
        calistir(db, QStringLiteral("ANALYZE"));
    });
}

void Aktarim(benchmark::State& state) {
    const int mod = static_cast<int>(state.range(0));
    // Tested before any database is touched, so a run without a server skips the costly fill too.
    if (mod == DepolamaSunucu && qEnvironmentVariableIsEmpty("ONMUHASEBE_PG")) {
        state.SkipWithError("ONMUHASEBE_PG is not set");
        return;
    }
    // Filling the source and creating the target happen before the loop and stay out of the
    // measured time.
    const VeritabaniAdresi k = kaynak(mod);
    const VeritabaniAdresi h = olcum::yeniVeritabani(mod, QStringLiteral("aktarim_hedef"));
    Baglanti::ac(h, VeritabaniTuru::Sirket, AcmaKipi::Olustur);
    const AktarimSecimi hepsi = AktarimSecimi::hepsi();
    // Both iterations write into the one target made above, so the second starts from what the
    // first left there.
    for (auto _ : state) {
        aktarimiCalistir(k, h, hepsi, QDate(2024, 1, 1), QStringLiteral("001"));
    }
    const QSqlDatabase hedef = Baglanti::ac(h, VeritabaniTuru::Sirket);
    // Counts every row of Kayit whatever its Sil value, unlike the counter in Bakiyeler.
    state.counters["devir"] =
        tekDeger(hedef, QStringLiteral("SELECT COUNT(*) FROM Kayit")).toDouble();
}
BENCHMARK(Aktarim)->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(2);

constexpr int BakiyeSayisi = 100'000;

// 100,000 accounts, each with one sale in one of three currencies: each a balance to carry.
VeritabaniAdresi bakiyeKaynagi(int mod) {
    return olcum::birKezHazirla(mod, QStringLiteral("bakiye_kaynak"), [](const QSqlDatabase& db) {
        QSqlQuery h(db);
        h.prepare(
            QStringLiteral("INSERT INTO Hesaplar (Sira_No, MID1, MID2, UNVAN, TAMUNVAN, "
                           "Ana_Hs, Grupkod, Para_Birim, Sil) VALUES (?, ?, ?, ?, ?, 120, "
                           "'01', 'YTL', 0)"));
        olcum::KayitYazici satis = olcum::cariKayitYazici(db, IslemKodu::Satis_Kalemi);
        static const char* dovizler[] = {"YTL", "YTL", "USD", "EURO"};
        // With a single posting of at least 10.00, no account has a zero balance. Half of them are
        // in YTL and a quarter each in USD and EURO; account 000006 owes 10.06 YTL, or about 0.335
        // USD.
        for (int i = 1; i <= BakiyeSayisi; ++i) {
            const QString kod = QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'));
            for (const QVariant& v : {QVariant(i), QVariant(kod), QVariant(kod),
                                      QVariant(QStringLiteral("Hesap %1").arg(i)),
                                      QVariant(QStringLiteral("Hesap %1 Ltd.").arg(i))}) {
                h.addBindValue(v);
            }
            h.exec();
            const QString d = QString::fromLatin1(dovizler[i % 4]);
            const double tutar = 10.0 + (i % 1000) / 100.0;
            satis.ekle({QDate(2023, 1, 1).addDays(i % 365), 120, kod, 600, QStringLiteral("001"),
                        EvrakKodu::Satis_Faturasi, QStringLiteral("F%1").arg(i)},
                       {{QString(), d, tutar, d == QLatin1String("USD") ? tutar / 30 : 0.0,
                         d == QLatin1String("EURO") ? tutar / 32 : 0.0}});
        }
        calistir(db, QStringLiteral("ANALYZE"));
    });
}

// The cards and their balances carried into the next year's company: 100,000 openings on one
// date in one transaction.
void Bakiyeler(benchmark::State& state) {
    const int mod = static_cast<int>(state.range(0));
    if (mod == DepolamaSunucu && qEnvironmentVariableIsEmpty("ONMUHASEBE_PG")) {
        state.SkipWithError("ONMUHASEBE_PG is not set");
        return;
    }
    const VeritabaniAdresi k = bakiyeKaynagi(mod);
    const VeritabaniAdresi h = olcum::yeniVeritabani(mod, QStringLiteral("bakiye_hedef"));
    Baglanti::ac(h, VeritabaniTuru::Sirket, AcmaKipi::Olustur);
    AktarimSecimi secim;
    // Only the cards and the account balances are switched on; the other choices keep their
    // defaults.
    secim.hesaplar = secim.cariDevirler = true;
    for (auto _ : state) {
        aktarimiCalistir(k, h, secim, QDate(2024, 1, 1), QStringLiteral("001"));
    }
    const QSqlDatabase hedef = Baglanti::ac(h, VeritabaniTuru::Sirket);
    state.counters["devir"] =
        tekDeger(hedef, QStringLiteral("SELECT COUNT(*) FROM Kayit WHERE Sil = 0")).toDouble();
}
BENCHMARK(Bakiyeler)->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
    return onm::olcum::olcumleriCalistir(argc, argv);
}
