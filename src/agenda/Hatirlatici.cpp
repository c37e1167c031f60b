#include "agenda/Hatirlatici.h"

#include "platform/db/Sorgu.h"
#include "platform/db/VeriHatasi.h"

namespace onm {
namespace {

// An entry of the day for the user: live, spanning the day, the user's whole code among its
// staff codes.
const QString GununGirdisi = QStringLiteral(
    "a.Sil = 0 AND a.Tarih <= ? AND a.BitTarih >= ? AND ('/' || a.User_Code) LIKE ? ESCAPE '\\' ");
const QString Gosterilmemis = QStringLiteral(
    "NOT EXISTS (SELECT 1 FROM Ajanda_Hatirlatma h WHERE h.Ajanda_ID = a.ID AND "
    "h.User_Code = ? AND h.Gun = ? AND h.Saat = a.Saat)");

QString kodDeseni(const QString& kullanici) {
    return QStringLiteral("%/") + likeKacis(kullanici) + QStringLiteral("/%");
}

}  // namespace

void Hatirlatici::yukle(const QSqlDatabase& db, const QString& kullanici, const QDate& gun) {
    // Reset before the read, so a failed read does not hold up the next one.
    sayac_ = 0;
    kullanici_ = kullanici;
    gun_ = gun;
    yuklu_ = true;
    Sorgu s(db,
            QStringLiteral("SELECT a.ID, a.Saat FROM Ajanda a WHERE ") + GununGirdisi +
                QStringLiteral("AND ") + Gosterilmemis + QStringLiteral(" ORDER BY a.Saat, a.ID"),
            {gun, gun, kodDeseni(kullanici), kullanici, gun});
    s.calistir();
    QVector<HatirlatmaYuvasi> yeni;
    while (s.sonraki()) {
        HatirlatmaYuvasi y;
        y.id = s.deger(0).toLongLong();
        y.saat = s.deger(1).toString();
        y.baslangic = QTime::fromString(y.saat.trimmed(), QStringLiteral("hh:mm"));
        // A start that is no time cannot come due.
        if (y.baslangic.isValid()) {
            yeni.push_back(y);
        }
    }
    yuvalar_ = std::move(yeni);
}

void Hatirlatici::bosalt() {
    yuklu_ = false;
    sayac_ = 0;
    yuvalar_.clear();
}

QVector<qlonglong> Hatirlatici::tik(const QSqlDatabase& db, const QDateTime& simdi) {
    if (!yuklu_) {
        return {};
    }
    if (simdi.date() != gun_ || ++sayac_ >= YuklemeAraligi) {
        yukle(db, kullanici_, simdi.date());
    }
    const QTime dakika(simdi.time().hour(), simdi.time().minute());
    QVector<qlonglong> gelenler;
    for (auto it = yuvalar_.begin(); it != yuvalar_.end();) {
        const int bas = it->baslangic.msecsSinceStartOfDay() / 60000;
        // The lead does not reach back into the day before.
        const QTime esik = QTime(0, 0).addSecs(std::max(0, bas - OnceDakika) * 60);
        if (dakika < esik) {
            ++it;
            continue;
        }
        if (kaydet(db, *it)) {
            gelenler.push_back(it->id);
        }
        it = yuvalar_.erase(it);
    }
    return gelenler;
}

bool Hatirlatici::kaydet(const QSqlDatabase& db, const HatirlatmaYuvasi& y) {
    try {
        Sorgu s(
            db,
            QStringLiteral("INSERT INTO Ajanda_Hatirlatma (Ajanda_ID, User_Code, Gun, Saat) "
                           "SELECT a.ID, ?, ?, a.Saat FROM Ajanda a WHERE a.ID = ? AND "
                           "a.Saat = ? AND ") +
                GununGirdisi + QStringLiteral("AND ") + Gosterilmemis,
            {kullanici_, gun_, y.id, y.saat, gun_, gun_, kodDeseni(kullanici_), kullanici_, gun_});
        s.calistir();
        return s.etkilenen() > 0;
    } catch (const VeriHatasi&) {
        // Another program of the same user recorded it a moment before.
        return false;
    }
}

}  // namespace onm
