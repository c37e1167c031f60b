#include "core/Surum.h"

#include <QCryptographicHash>
#include <QSqlRecord>
#include <QStringList>
#include <cstring>

#include "platform/db/Baglanti.h"
#include "platform/db/SatirOkuyucu.h"
#include "platform/db/Sorgu.h"
#include "platform/db/SorguParcasi.h"

namespace onm {
namespace {

void bagla(Sorgu& s, const QVariantList& degerler) {
    for (const QVariant& d : degerler) {
        s.bagla(d);
    }
}

// One row's values from column `ilk` on, into `bayt`: each value as its kind and its contents,
// a text with its length first, so that no two rows give the same bytes. A value's kind and
// number (or a text's length) go in as one piece: a document's rows hold thousands of values.
template <class Okur>
void satiriKat(QByteArray& bayt, Okur& s, int ilk, int n) {
    for (int i = ilk; i < n; ++i) {
        char parca[1 + sizeof(qint64)];
        const auto ekle = [&](const auto& sayi) {
            static_assert(sizeof sayi == sizeof(qint64));
            std::memcpy(parca + 1, &sayi, sizeof sayi);
            bayt.append(parca, sizeof parca);
        };
        switch (parca[0] = s.tur(i)) {
            case 'N':
                bayt.append(parca[0]);
                break;
            case 'I':
                ekle(static_cast<qint64>(s.tamsayi(i)));
                break;
            case 'D':
                ekle(s.sayi(i));
                break;
            default: {
                const QByteArrayView metin = s.bayt(i);
                ekle(static_cast<qint64>(metin.size()));
                bayt.append(metin);
            }
        }
    }
}

// A list's row read through the driver, told as the row reader tells it, so that a list's
// versions equal the ones a save reads. Each value is asked of the driver once: it converts a
// value anew each time.
class SorguOkuru {
  public:
    explicit SorguOkuru(Sorgu& s) : s_(s) {}
    char tur(int i) { return degerTuru(deger(i)); }
    qlonglong tamsayi(int i) { return deger(i).toLongLong(); }
    double sayi(int i) { return deger(i).toDouble(); }
    QByteArrayView bayt(int i) {
        metin_ = deger(i).toString().toUtf8();
        return metin_;
    }

  private:
    const QVariant& deger(int i) {
        if (i != sonSutun_) {
            sonDeger_ = s_.deger(i);
            sonSutun_ = i;
        }
        return sonDeger_;
    }

    Sorgu& s_;
    int sonSutun_ = -1;
    QVariant sonDeger_;
    QByteArray metin_;
};

// Where one statement's rows end.
constexpr QByteArrayView IfadeSonu("E");

// Adds the rows of one statement to `h`, a row's bytes at once. Read past the driver's value per
// column on SQLite: a document's rows hold thousands of values; and each save reads its
// document's version twice, so the statement stays prepared on the connection (parsing it cost
// as much as reading its rows). Answers the number of rows.
qint64 satirlariKat(const QSqlDatabase& db, const QString& sql, const QVariantList& degerler,
                    QCryptographicHash& h) {
    SatirOkuyucu s(db, SorguParcasi{sql, degerler}, IfadeOmru::Baglantida);
    const int n = s.sutunSayisi();
    QByteArray bayt;
    qint64 satir = 0;
    while (s.sonraki()) {
        bayt.resize(0);  // keeps the room the rows before took
        satiriKat(bayt, s, 0, n);
        h.addData(bayt);
        ++satir;
    }
    h.addData(IfadeSonu);
    return satir;
}

// Which record a source reads: its statements and the values that name the record. A version
// begins with it, so a version loaded under one key is never taken for another key's.
QString anahtarOzeti(const SurumKaynagi& kaynak) {
    QCryptographicHash h(QCryptographicHash::Sha1);
    const auto ekle = [&](const QByteArray& parca) {
        const qint64 uzunluk = parca.size();
        h.addData(QByteArrayView(reinterpret_cast<const char*>(&uzunluk), sizeof uzunluk));
        h.addData(parca);
    };
    ekle(kaynak.satirlar.toUtf8());
    for (const QVariant& d : kaynak.degerler) {
        ekle(d.toString().toUtf8());
    }
    return QString::fromLatin1(h.result().toHex().left(16));
}

QString surumMetni(const SurumKaynagi& kaynak, qint64 satir, const QCryptographicHash& h) {
    return anahtarOzeti(kaynak) + QLatin1Char('/') + QString::number(satir) + QLatin1Char(':') +
           QString::fromLatin1(h.result().toHex());
}

struct OkunanSurum {
    QString metin;
    qint64 satir = 0;
};

OkunanSurum surumuOku(const QSqlDatabase& db, const SurumKaynagi& kaynak) {
    QCryptographicHash h(QCryptographicHash::Sha1);
    qint64 satir = 0;
    for (const QString& sql : kaynak.satirlar.split(QLatin1Char(';'))) {
        satir += satirlariKat(db, sql, kaynak.degerler, h);
    }
    return {surumMetni(kaynak, satir, h), satir};
}

}  // namespace

QString surumOku(const QSqlDatabase& db, const SurumKaynagi& kaynak) {
    return surumuOku(db, kaynak).metin;
}

QString satirSurumu(Sorgu& s, int ilkSutun, const SurumKaynagi& kaynak) {
    QCryptographicHash h(QCryptographicHash::Sha1);
    QByteArray bayt;
    SorguOkuru okur(s);
    satiriKat(bayt, okur, ilkSutun, s.ham().record().count());
    h.addData(bayt);
    h.addData(IfadeSonu);
    return surumMetni(kaynak, 1, h);
}

bool kaydinSurumu(const SurumKaynagi& kaynak, const QString& surum) {
    return surum.startsWith(anahtarOzeti(kaynak) + QLatin1Char('/'));
}

KayitDurumu kayitDurumu(const QSqlDatabase& db, const SurumKaynagi& kaynak,
                        const QString& yuklenen) {
    if (Baglanti::lehce(db).motorSoneki() == QLatin1String("pg")) {
        // Locked in one order by every writer, so two writes of one record queue, never
        // deadlock.
        Sorgu kilit(db, kaynak.kilit + QStringLiteral(" ORDER BY 1 FOR UPDATE"), {});
        bagla(kilit, kaynak.degerler);
        kilit.calistir();
    }
    const OkunanSurum simdi = surumuOku(db, kaynak);
    if (!kaydinSurumu(kaynak, yuklenen)) {
        return simdi.satir == 0 ? KayitDurumu::Yeni : KayitDurumu::Alinmis;
    }
    return simdi.metin == yuklenen ? KayitDurumu::Ayni : KayitDurumu::Degismis;
}

std::optional<QString> kayitReddi(KayitDurumu durum, const QString& alinmis,
                                  const QString& degismis) {
    switch (durum) {
        case KayitDurumu::Alinmis:
            return alinmis;
        case KayitDurumu::Degismis:
            return degismis;
        default:
            return std::nullopt;
    }
}

QString evrakTurleriListesi(const QList<int>& evrakKodlari) {
    QStringList l;
    for (const int kod : evrakKodlari) {
        l << QString::number(kod);
    }
    return l.join(QStringLiteral(", "));
}

SurumKaynagi belgeKaynagi(const QString& no, const QList<int>& evrakKodlari) {
    const QString kosul = QStringLiteral(
                              " FROM Kayit k WHERE k.Evrak_No = ? AND k.Evrak_Kodu IN (%1) AND "
                              "k.Sil = 0")
                              .arg(evrakTurleriListesi(evrakKodlari));
    // The postings with their amount and goods rows; then, apart, the few postings that have
    // order or cheque rows, with those rows: joined to every posting, their empty columns would
    // make the most of the values read.
    return {QStringLiteral("SELECT k.*, h.*, s.* FROM Kayit k LEFT JOIN Cari_H h ON h.Kayit_No = "
                           "k.Kayit_No LEFT JOIN Stok_H s ON s.Kayit_No = k.Kayit_No WHERE "
                           "k.Evrak_No = ? AND k.Evrak_Kodu IN (%1) AND k.Sil = 0 ORDER BY "
                           "k.Kayit_No;SELECT k.Kayit_No, cs.*, ss.*, e.* FROM Kayit k LEFT JOIN "
                           "Cari_Sip cs ON cs.Kayit_No = k.Kayit_No LEFT JOIN Stok_Sip ss ON "
                           "ss.Kayit_No = k.Kayit_No LEFT JOIN Cek_ e ON e.Kayit_No = k.Kayit_No "
                           "WHERE k.Evrak_No = ? AND k.Evrak_Kodu IN (%1) AND k.Sil = 0 AND "
                           "(cs.Kayit_No IS NOT NULL OR ss.Kayit_No IS NOT NULL OR e.Kayit_No IS "
                           "NOT NULL) ORDER BY k.Kayit_No")
                .arg(evrakTurleriListesi(evrakKodlari)),
            QStringLiteral("SELECT k.Kayit_No") + kosul,
            {no}};
}

SurumKaynagi satirKaynagi(const QString& tablo, const QString& anahtar, const QVariant& deger,
                          const QString& kosul) {
    const QString ek = kosul.isEmpty() ? QString() : QStringLiteral(" AND ") + kosul;
    return {QStringLiteral("SELECT t.%2, t.* FROM %1 t WHERE t.%2 = ?").arg(tablo, anahtar) + ek,
            QStringLiteral("SELECT t.%2 FROM %1 t WHERE t.%2 = ?").arg(tablo, anahtar) + ek,
            {deger}};
}

SurumKaynagi kayitKaynagi(qlonglong kayitNo) {
    return {QStringLiteral("SELECT k.*, c.* FROM Kayit k LEFT JOIN Cari_H c ON c.Kayit_No = "
                           "k.Kayit_No WHERE k.Kayit_No = ? AND k.Sil = 0"),
            QStringLiteral("SELECT k.Kayit_No FROM Kayit k WHERE k.Kayit_No = ? AND k.Sil = 0"),
            {kayitNo}};
}

SurumKaynagi taksitPlaniKaynagi(const QString& no, int evrakKodu, const QString& grup,
                                const QString& hesap) {
    const QString kosul = QStringLiteral(
        " WHERE t.Evrak_No = ? AND t.Evrak_Kodu = ? AND t.Grup_Kodu = ? AND t.MID1 = ? AND "
        "t.Sil = 0");
    return {QStringLiteral("SELECT t.*, k.Kayit_No AS Canli_Kayit FROM Taksit_H t LEFT JOIN Kayit "
                           "k ON k.Kayit_No = t.Kayit_No AND k.Sil = 0") +
                kosul + QStringLiteral(" ORDER BY t.ID"),
            QStringLiteral("SELECT t.ID FROM Taksit_H t") + kosul,
            {no.trimmed(), evrakKodu, grup, hesap}};
}

SurumKaynagi taksitKaynagi(qlonglong taksitId) {
    return {QStringLiteral("SELECT t.*, k.Kayit_No AS Canli_Kayit FROM Taksit_H t LEFT JOIN Kayit "
                           "k ON k.Kayit_No = t.Kayit_No AND k.Sil = 0 WHERE t.ID = ? AND "
                           "t.Sil = 0 AND t.Taksit_Sayisi > 0"),
            QStringLiteral("SELECT t.ID FROM Taksit_H t WHERE t.ID = ? AND t.Sil = 0 AND "
                           "t.Taksit_Sayisi > 0"),
            {taksitId}};
}

QString belgeSurumu(const QSqlDatabase& db, const QString& no, const QList<int>& evrakKodlari) {
    return surumOku(db, belgeKaynagi(no, evrakKodlari));
}

}  // namespace onm
