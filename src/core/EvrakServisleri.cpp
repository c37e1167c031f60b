/*
 * Hands out document and lot numbers and moves instalment plans from old document numbers to a new
 * one. Counters live in Evr, one row per series holding the next number to give; EVRNOAL draws a
 * single number, while SeriCekimi draws many with one read and at most one further write. The
 * number helpers work on the text of a document number and check it against live postings. Steps
 * that read and then write run inside an Islem, so callers that need several of them to hold
 * together must open their own transaction around them.
 */
#include "core/EvrakServisleri.h"

#include "core/Kodlar.h"
#include "core/Surum.h"
#include "core/TaksitPlani.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Lehce.h"
#include "platform/db/Sorgu.h"
#include "platform/db/SorguParcasi.h"
#include "platform/db/VeriHatasi.h"

namespace onm {
namespace {

constexpr int SeriKilidi = 7246303;

// A whole value becomes an integer and any other stays a double: 41.0 gives 41, 41.5 stays 41.5. A
// NULL comes back as an invalid QVariant, which SeriCekimi::al refuses.
QVariant sayiOlarak(const QVariant& v) {
    if (v.isNull()) {
        return QVariant();
    }
    const double d = v.toDouble();
    return d == static_cast<double>(static_cast<qlonglong>(d)) ? QVariant(static_cast<qlonglong>(d))
                                                               : QVariant(d);
}

// With `ilerlet` the stored number is given out and the row moves on: a row at 17 becomes 18 and
// 17 is returned. Without it the number is only read, and a later draw may give the same one. A
// missing row is added first and the function calls itself once more, so a new series gives 1 and
// then stands at 2.
QVariant sayaciAl(const QSqlDatabase& db, const QString& seri, bool ilerlet) {
    Islem islem(db);
    if (ilerlet) {
        // One statement reads and advances, holding the row until the save ends.
        Sorgu s(db,
                QStringLiteral("UPDATE Evr SET Evr_No = Evr_No + 1 WHERE On_Taki = ? "
                               "RETURNING Evr_No - 1"),
                {seri});
        s.calistir();
        if (s.sonraki()) {
            const QVariant sonuc = sayiOlarak(s.deger(0));
            // The RETURNING statement must be closed before the commit, because SQLite refuses to
            // commit while a writing statement is still open.
            s.ham().finish();
            islem.onayla();
            return sonuc;
        }
    } else {
        const QVariant var =
            tekDeger(db, QStringLiteral("SELECT Evr_No FROM Evr WHERE On_Taki = ?"), {seri});
        // An invalid value means there is no row, which leads to the insert below; a row holding
        // NULL is valid but null and reads as 0.
        if (var.isValid()) {
            islem.onayla();
            return var.isNull() ? QVariant(0) : sayiOlarak(var);
        }
    }
    // A series without a row starts at 1; the lock keeps two first draws from adding two rows.
    if (sunucuMu(db)) {
        calistir(db, QStringLiteral("SELECT pg_advisory_xact_lock(%1)").arg(SeriKilidi));
    }
    // Looked up again under the lock, since another first draw may have added the row while this
    // one waited.
    if (!tekDeger(db, QStringLiteral("SELECT 1 FROM Evr WHERE On_Taki = ?"), {seri}).isValid()) {
        calistir(db, QStringLiteral("INSERT INTO Evr (On_Taki, Evr_No) VALUES (?, 1)"), {seri});
    }
    islem.onayla();
    return sayaciAl(db, seri, ilerlet);
}

}  // namespace

bool numaraAlinmis(const QSqlDatabase& db, const QString& no) {
    return tekDeger(db, QStringLiteral("SELECT 1 FROM Kayit WHERE Evrak_No = ? AND Sil = 0"), {no})
        .isValid();
}

// Adds one to the digits at the end of the number and keeps the text before them. A099 becomes
// A100 with its width kept; A99 turns into A00 and then gets a 1 inserted after the A, giving
// A100. A number that does not end in a digit has no successor.
std::optional<QString> sonrakiNumara(const QString& no) {
    const auto rakam = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    qsizetype bas = no.size();
    while (bas > 0 && rakam(no.at(bas - 1))) {
        --bas;
    }
    if (bas == no.size()) {
        return std::nullopt;
    }
    QString sonraki = no;
    qsizetype i = no.size() - 1;
    for (; i >= bas && sonraki.at(i) == QLatin1Char('9'); --i) {
        sonraki[i] = QLatin1Char('0');
    }
    if (i >= bas) {
        sonraki[i] = QChar(sonraki.at(i).unicode() + 1);
    } else {
        sonraki.insert(bas, QLatin1Char('1'));
    }
    return sonraki;
}

// A free number comes back unchanged, even without digits; nothing comes back when a taken number
// has no successor.
std::optional<QString> ilkBosNumara(const QSqlDatabase& db, const QString& no) {
    std::optional<QString> aday = no;
    while (aday && numaraAlinmis(db, *aday)) {
        aday = sonrakiNumara(*aday);
    }
    return aday;
}

void belgeNumarasiniKilitle(const QSqlDatabase& db) {
    seriyiKilitle(db, NumaraSerisi::Evrak);
}

QVariant EVRNOAL(const QSqlDatabase& db, const QString& seri, bool ilerlet) {
    return sayaciAl(db, seri, ilerlet);
}

SeriCekimi::SeriCekimi(const QSqlDatabase& db, const QString& seri) : db_(db), seri_(seri) {}

// Only the first call reaches the database. With the counter at 10 it returns 10 and the row
// stands at 11; two more calls return 11 and 12 from memory, and bitir then writes 13. One
// transaction must span the first call through bitir, or another draw could be given the numbers
// counted only here.
qlonglong SeriCekimi::al() {
    if (!sonraki_) {
        const QVariant no = EVRNOAL(db_, seri_, true);
        if (!no.isValid() || no.isNull()) {
            throw VeriHatasi(HataNo::KayitYok, QStringLiteral("Belge numarası alınamadı"));
        }
        sonraki_ = no.toLongLong();
        yazilan_ = *sonraki_ + 1;
    }
    return (*sonraki_)++;
}

void SeriCekimi::bitir() {
    // After a single draw the row is already right, so nothing is written.
    if (sonraki_ && *sonraki_ != yazilan_) {
        calistir(db_, QStringLiteral("UPDATE Evr SET Evr_No = ? WHERE On_Taki = ?"),
                 {*sonraki_, seri_});
        yazilan_ = *sonraki_;
    }
}

// Moves the counter past a number that was typed in: for series AB, AB25 sets it to 26 unless it
// already stands there or higher, so it never goes back. A number whose rest is not a plain
// integer changes nothing.
void sayaciYakala(const QSqlDatabase& db, const QString& seri, const QString& no) {
    const QString numara = no.trimmed();
    const QString govde =
        !seri.isEmpty() && numara.startsWith(seri) ? numara.mid(seri.size()) : numara;
    bool sayi = false;
    const qlonglong n = govde.toLongLong(&sayi);
    if (!sayi) {
        return;
    }
    calistir(db, QStringLiteral("UPDATE Evr SET Evr_No = ? WHERE On_Taki = ? AND Evr_No < ?"),
             {n + 1, seri, n + 1});
}

QVariant LOTNOBUL(const QSqlDatabase& db) {
    Islem islem(db);
    seriyiKilitle(db, NumaraSerisi::Lot);
    // Every lot a stock row holds, whatever posted it (openings carried from the last year,
    // stock cards, imports and sales included) and live or voided, is taken.
    const QVariant enBuyuk =
        tekDeger(db, QStringLiteral("SELECT Lot_No FROM Stok_H WHERE Lot_No > 0 "
                                    "ORDER BY Lot_No DESC LIMIT 1"));
    islem.onayla();
    // With no lot stored yet the caller gets an invalid value and must choose the first lot
    // itself.
    if (!enBuyuk.isValid() || enBuyuk.isNull()) {
        return QVariant();
    }
    return enBuyuk.toLongLong() + 1;
}

// Makes sure a Fatura row exists for the number. True is returned whether the row was added or
// already there.
bool FTRKONT(const QSqlDatabase& db, const QString& evrakNo) {
    Islem islem(db);
    if (!tekDeger(db, QStringLiteral("SELECT 1 FROM Fatura WHERE Evrak_No = ?"), {evrakNo})
             .isValid()) {
        calistir(db, QStringLiteral("INSERT INTO Fatura (Evrak_No) VALUES (?)"), {evrakNo});
    }
    islem.onayla();
    return true;
}

namespace {

// The rows of the plans that move: every row under the old number, of the type and account when
// given.
void tasinanKosulu(SorguParcasi& q, const QString& eskiNo, int eskiEvrakKodu, const QString& grup,
                   const QString& hesap) {
    // Opens the WHERE clause, so callers may append further conditions only after this call.
    q.ekle(QStringLiteral(" WHERE Evrak_No = ?"), eskiNo);
    if (eskiEvrakKodu != EvrakKodu::Evrak_Yok) {
        q.ekle(QStringLiteral(" AND Evrak_Kodu = ?"), EvrakKodu::kimlikTuru(eskiEvrakKodu));
    }
    // Giving either the group or the account brings in both conditions.
    if (!grup.isEmpty() || !hesap.isEmpty()) {
        q.ekle(QStringLiteral(" AND Grup_Kodu = ?"), grup);
        q.ekle(QStringLiteral(" AND MID1 = ?"), hesap);
    }
}

// Refused when a live plan that moves would land on a live plan of its party and type under
// the new number; the plans that move together never count as standing there.
void planlarinYeriBos(const QSqlDatabase& db, const QStringList& eskiNolar, const QString& yeniNo,
                      int eskiEvrakKodu, int yeniEvrakKodu, const QString& grup,
                      const QString& hesap) {
    if (eskiNolar.contains(yeniNo)) {
        return;
    }
    for (const QString& eskiNo : eskiNolar) {
        SorguParcasi q{QStringLiteral("SELECT DISTINCT Grup_Kodu, MID1, Evrak_Kodu FROM Taksit_H"),
                       {}};
        tasinanKosulu(q, eskiNo, eskiEvrakKodu, grup, hesap);
        q += QStringLiteral(" AND Sil = 0");
        Sorgu s = q.sorgu(db);
        s.calistir();
        QList<TaksitSahibi> hedefler;
        while (s.sonraki()) {
            // Without a new type each plan keeps its own, so the place is checked under that type.
            const int tur =
                yeniEvrakKodu != EvrakKodu::Evrak_Yok ? yeniEvrakKodu : s.deger(2).toInt();
            hedefler << TaksitSahibi{yeniNo, s.deger(0).toString(), s.deger(1).toString(), tur};
        }
        for (const TaksitSahibi& hedef : hedefler) {
            if (canliPlanVar(db, hedef)) {
                throw KayitReddi{TaksitPlaniMesaji::NumaradaPlanVar};
            }
        }
    }
}

}  // namespace

void TAKSITAKTAR(const QSqlDatabase& db, const QStringList& eskiNolar, const QString& yeniNo,
                 int eskiEvrakKodu, int yeniEvrakKodu, const QString& grup, const QString& hesap) {
    QStringList eskiler;
    for (const QString& no : eskiNolar) {
        if (!no.trimmed().isEmpty() && !eskiler.contains(no)) {
            eskiler << no;
        }
    }
    if (eskiler.isEmpty() || yeniNo.trimmed().isEmpty()) {
        return;
    }
    // The check and the move as one step, a conversion's transaction or one of their own.
    Islem islem(db);
    // Taken before the check, so that its answer still holds when the rows are moved. All the old
    // numbers are checked before the first UPDATE, so a refusal leaves every plan where it was.
    planKilidiniAl(db);
    planlarinYeriBos(db, eskiler, yeniNo, eskiEvrakKodu, yeniEvrakKodu, grup, hesap);
    for (const QString& eskiNo : eskiler) {
        SorguParcasi q;
        q.ekle(QStringLiteral("UPDATE Taksit_H SET Evrak_No = ?"), yeniNo);
        if (yeniEvrakKodu != EvrakKodu::Evrak_Yok) {
            q.ekle(QStringLiteral(", Evrak_Kodu = ?"), EvrakKodu::kimlikTuru(yeniEvrakKodu));
        }
        // Voided rows move along with the live ones; only the check narrows itself to Sil = 0.
        tasinanKosulu(q, eskiNo, eskiEvrakKodu, grup, hesap);
        q.sorgu(db).calistir();
    }
    islem.onayla();
}

}  // namespace onm
