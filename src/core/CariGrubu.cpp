/*
 * Decides under which group a party's records are written, and finds the postings that name a
 * party. A save first locks its cards and gets their present groups as a map from trimmed id to
 * groups; cariYaniniYaz then corrects each posting side from that map. The locked ids are
 * remembered for the transaction, so that cariKartiKilitli can later tell whether a card was
 * locked before its records were written.
 */
#include "core/CariGrubu.h"

#include "core/CariHesapSatirlari.h"
#include "platform/db/IslemKilitleri.h"
#include "platform/db/Lehce.h"
#include "platform/db/Sorgu.h"
#include "platform/db/SorguParcasi.h"

namespace onm {
namespace {

const QString KartTablosu = QStringLiteral("Hesaplar");

}  // namespace

QHash<QString, QStringList> cariKartlariniKilitle(const QSqlDatabase& db,
                                                  const QStringList& kartlar) {
    QStringList idler;
    for (const QString& kart : kartlar) {
        // Blank and repeated ids are dropped, so the question marks and the bound values below
        // match one for one.
        if (!kart.trimmed().isEmpty() && !idler.contains(kart.trimmed())) {
            idler << kart.trimmed();
        }
    }
    QHash<QString, QStringList> gruplar;
    if (idler.isEmpty()) {
        return gruplar;
    }
    // Key share: the lock a move's update of the card row waits for, and no other save's.
    // SQLite's write transaction holds the whole file already.
    SorguParcasi q;
    q.sql = QStringLiteral("SELECT MID1, Grupkod FROM Hesaplar WHERE Sil = 0 AND MID1 IN (") +
            QStringList(idler.size(), QStringLiteral("?")).join(QStringLiteral(", ")) +
            QStringLiteral(") ORDER BY Sira_No") +
            (sunucuMu(db) ? QStringLiteral(" FOR KEY SHARE") : QString());
    for (const QString& id : idler) {
        q.degerler << id;
    }
    // An id no live card has is remembered too: what is written under it waits for no card.
    kilitlenenleriAnimsa(db, KartTablosu, idler);
    Sorgu s = q.sorgu(db);
    s.calistir();
    while (s.sonraki()) {
        // An id held under two groups collects both, in Sira_No order; the first is the one
        // yazilacakCariGrubu falls back on.
        gruplar[s.deger(0).toString().trimmed()] << s.deger(1).toString().trimmed();
    }
    return gruplar;
}

QStringList cariKartiniKilitle(const QSqlDatabase& db, const QString& kart) {
    return cariKartlariniKilitle(db, {kart}).value(kart.trimmed());
}

void cariKartiTutuluyor(const QSqlDatabase& db, const QString& kart) {
    kilitlenenleriAnimsa(db, KartTablosu, {kart});
}

bool cariKartiKilitli(const QSqlDatabase& db, const QString& kart) {
    return islemdeKilitli(db, KartTablosu, kart);
}

// For a card now in group B and a window that read A, the answer is A when the stored record
// stands under A, otherwise B. The callback may query the database, so it comes last in the
// condition and is skipped when the card's groups already settle the answer.
QString yazilacakCariGrubu(const QString& okunan, const QStringList& kartGruplari,
                           const std::function<bool(const QString& grup)>& kayitBuGrupta) {
    const QString grup = okunan.trimmed();
    if (kartGruplari.isEmpty() || kartGruplari.contains(grup) ||
        (!grup.isEmpty() && kayitBuGrupta(grup))) {
        return grup;
    }
    return kartGruplari.first();
}

void cariYaniniYaz(const QSqlDatabase& db, const QHash<QString, QStringList>& kartlar,
                   HesapUclusu& yan, std::optional<qlonglong> yeniden) {
    if (!cariAnaHesapMi(yan.ana)) {
        return;
    }
    yan.grup =
        yazilacakCariGrubu(yan.grup, kartlar.value(yan.hesap.trimmed()), [&](const QString& grup) {
            // A new posting has no stored row to keep its group for, so it takes the card's group.
            return yeniden && postalarGrupta(db, {QStringLiteral("k.Kayit_No = ?"), {*yeniden}},
                                             yan.hesap, grup);
        });
}

QStringList postalarinCarileri(const QSqlDatabase& db, const SorguParcasi& postalar) {
    QStringList yanlar;
    for (const char* yan : {"B", "A"}) {
        // The later arg calls also replace any numbered percent mark inside the condition text, so
        // that text must not contain one.
        yanlar << QStringLiteral("SELECT k.%1_MID FROM Kayit k WHERE (%2) AND k.%1_Hs IN (%3, %4)")
                      .arg(QLatin1String(yan), postalar.sql)
                      .arg(AnaHesapKodu::Alicilar)
                      .arg(AnaHesapKodu::Saticilar);
    }
    // The condition stands in both halves of the UNION, so its values are bound twice; UNION also
    // removes an id found on both sides.
    const SorguParcasi q{yanlar.join(QStringLiteral(" UNION ")),
                         postalar.degerler + postalar.degerler};
    Sorgu s = q.sorgu(db);
    s.calistir();
    QStringList idler;
    while (s.sonraki()) {
        idler << s.deger(0).toString();
    }
    return idler;
}

bool postalarGrupta(const QSqlDatabase& db, const SorguParcasi& postalar, const QString& hesap,
                    const QString& grup) {
    SorguParcasi q;
    q.sql = QStringLiteral("SELECT 1 FROM Kayit k WHERE (%1) AND ((%2) OR (%3))")
                .arg(postalar.sql, cariHesapSatirlari(CariYan::Borc, CariKapsam::Tum),
                     cariHesapSatirlari(CariYan::Alacak, CariKapsam::Tum));
    q.degerler = postalar.degerler;
    // The binding order follows the text: the condition's own values, then group and id for the
    // debit side, then group and id for the credit side.
    q.degerler << grup << hesap.trimmed() << grup << hesap.trimmed();
    Sorgu s = q.sorgu(db);
    s.calistir();
    return s.sonraki();
}

}  // namespace onm
