#pragma once

// The ledger of the statement benchmarks: one account's lines among many postings, filled once
// per run and engine.
#include <QDate>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include "OlcumOrtami.h"
#include "TopluYazim.h"
#include "core/Oturum.h"
#include "core/SqlLehcesi.h"
#include "platform/db/Sorgu.h"

namespace onm::olcum {

// Postings in the ledger, of which every n-th belongs to the account on show. The long run
// (bench/ekstre_uzun.sh) sets ONM_DEFTER_SATIRI to ten million.
inline int defterBuyuklugu() {
    static const int n = qEnvironmentVariableIntValue("ONM_DEFTER_SATIRI") > 0
                             ? qEnvironmentVariableIntValue("ONM_DEFTER_SATIRI")
                             : 1'000'000;
    return n;
}
inline constexpr int HesapHareketi = 5'000;

// A ledger spread over 1,000 accounts and two years; the account 120/01/A0 has 5,000 lines on
// both sides, in three currencies, some of them dispatch notes. Each benchmark program names
// its own database (`ad`; the size follows it when not a million): two programs run at once
// on the shared server would drop each other's data.
inline VeritabaniAdresi ekstreDefteri(int mod, const QString& ad) {
    const int DefterBuyuklugu = defterBuyuklugu();
    const QString tamAd =
        DefterBuyuklugu == 1'000'000 ? ad : QStringLiteral("%1_%2").arg(ad).arg(DefterBuyuklugu);
    const VeritabaniAdresi adres =
        birKezHazirla(mod, tamAd, [DefterBuyuklugu](const QSqlDatabase& db) {
            // Many rows per statement and the indexes built after: the server fills a million
            // postings in minutes, not hours. The numbers are given, as the database is new.
            indekslerSonra(db, {QStringLiteral("Kayit"), QStringLiteral("Cari_H")}, [&] {
                TopluYazici kayitlar(
                    db, QStringLiteral("Kayit"),
                    QStringLiteral("Kayit_No,Tarih,B_Hs,B_Gr,B_MID,A_Hs,A_Gr,A_MID,Evrak_Kodu,"
                                   "Evrak_No,islem_Kod")
                        .split(QLatin1Char(',')));
                TopluYazici tutarlar(
                    db, QStringLiteral("Cari_H"),
                    QStringLiteral("Kayit_No,Aciklama,islem_Dvz,Doviz_Kuru,Tutar_Ytl,Tutar_Dvz1,"
                                   "Tutar_Dvz2")
                        .split(QLatin1Char(',')));
                const int adim = DefterBuyuklugu / HesapHareketi;
                static const char* dovizler[] = {"YTL", "YTL", "USD", "EURO"};
                const QString grup = QStringLiteral("01");
                for (int i = 0; i < DefterBuyuklugu; ++i) {
                    const bool bizim = i % adim == 0;
                    const QString hesap =
                        bizim ? QStringLiteral("A0") : QStringLiteral("H%1").arg(i % 1000);
                    const bool borc = i % 3 != 0;
                    const qint64 no = i + 1;
                    kayitlar.ekle({no, QDate(2025, 1, 1).addDays(i % 730), borc ? 120 : 600, grup,
                                   borc ? hesap : QStringLiteral("S1"), borc ? 600 : 120, grup,
                                   borc ? QStringLiteral("S1") : hesap,
                                   i % 17 == 0 ? 5 : (borc ? 1 : 9),
                                   QStringLiteral("E%1").arg(i / 3), 2});
                    tutarlar.ekle({no, QStringLiteral("Satır %1").arg(i % 50),
                                   QString::fromLatin1(dovizler[i % 4]), 1.0,
                                   10.0 + (i % 1000) / 100.0, 0.3 + (i % 100) / 100.0,
                                   0.25 + (i % 100) / 100.0});
                }
            });
            if (oturum().DepolamaModu == DepolamaSunucu) {
                calistir(db, QStringLiteral("SELECT setval(pg_get_serial_sequence('kayit', "
                                            "'kayit_no'), (SELECT MAX(kayit_no) FROM kayit))"));
            }
            calistir(db, QStringLiteral("ANALYZE"));
        });
    // The ledger as a server holds it a little after the fill: its autovacuum has marked the
    // pages all-visible, as the statement's index-only scans need. Done here at once, outside
    // the fill's transaction.
    static QSet<QString> temizlenenler;
    if (mod == DepolamaSunucu && !temizlenenler.contains(tamAd)) {
        calistir(Baglanti::ac(adres, VeritabaniTuru::Sirket),
                 QStringLiteral("VACUUM ANALYZE Kayit, Cari_H"));
        temizlenenler.insert(tamAd);
    }
    return adres;
}

}  // namespace onm::olcum
