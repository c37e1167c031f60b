#include "core/Surum.h"

#include <QCryptographicHash>
#include <QSqlRecord>
#include <QStringList>

#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"

namespace onm {
namespace {

void bagla(Sorgu& s, const QVariantList& degerler) {
    for (const QVariant& d : degerler) {
        s.bagla(d);
    }
}

void satiriEkle(QCryptographicHash& h, Sorgu& s, int ilkSutun) {
    const int n = s.ham().record().count();
    for (int i = ilkSutun; i < n; ++i) {
        const QVariant d = s.deger(i);
        // A null and an empty text are two values.
        h.addData(d.isNull() ? QByteArrayView("\x01N") : d.toString().toUtf8());
        h.addData(QByteArrayView("\x1f"));
    }
    h.addData(QByteArrayView("\x1e"));
}

QString surumMetni(qint64 satir, const QCryptographicHash& h) {
    return QString::number(satir) + QLatin1Char(':') + QString::fromLatin1(h.result().toHex());
}

}  // namespace

QString surumOku(const QSqlDatabase& db, const SurumKaynagi& kaynak) {
    Sorgu s(db, kaynak.satirlar, {});
    bagla(s, kaynak.degerler);
    s.calistir();
    QCryptographicHash h(QCryptographicHash::Sha1);
    qint64 satir = 0;
    while (s.sonraki()) {
        satiriEkle(h, s, 0);
        ++satir;
    }
    return surumMetni(satir, h);
}

QString satirSurumu(Sorgu& s, int ilkSutun) {
    QCryptographicHash h(QCryptographicHash::Sha1);
    satiriEkle(h, s, ilkSutun);
    return surumMetni(1, h);
}

bool surumAyni(const QSqlDatabase& db, const SurumKaynagi& kaynak, const QString& yuklenen) {
    if (Baglanti::lehce(db).motorSoneki() == QLatin1String("pg")) {
        // Locked in one order by every saver, so two saves of one record queue, never deadlock.
        Sorgu kilit(db, kaynak.kilit + QStringLiteral(" ORDER BY 1 FOR UPDATE"), {});
        bagla(kilit, kaynak.degerler);
        kilit.calistir();
    }
    return surumOku(db, kaynak) == yuklenen;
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
    return {QStringLiteral("SELECT k.*, h.*, s.*, cs.*, ss.*, e.* FROM Kayit k LEFT JOIN Cari_H h "
                           "ON h.Kayit_No = k.Kayit_No LEFT JOIN Stok_H s ON s.Kayit_No = "
                           "k.Kayit_No LEFT JOIN Cari_Sip cs ON cs.Kayit_No = k.Kayit_No LEFT JOIN "
                           "Stok_Sip ss ON ss.Kayit_No = k.Kayit_No LEFT JOIN Cek_ e ON e.Kayit_No "
                           "= k.Kayit_No WHERE k.Evrak_No = ? AND k.Evrak_Kodu IN (%1) AND k.Sil = "
                           "0 ORDER BY k.Kayit_No")
                .arg(evrakTurleriListesi(evrakKodlari)),
            QStringLiteral("SELECT k.Kayit_No") + kosul,
            {no}};
}

SurumKaynagi kayitKaynagi(qlonglong kayitNo) {
    return {QStringLiteral("SELECT k.*, c.* FROM Kayit k LEFT JOIN Cari_H c ON c.Kayit_No = "
                           "k.Kayit_No WHERE k.Kayit_No = ? AND k.Sil = 0"),
            QStringLiteral("SELECT k.Kayit_No FROM Kayit k WHERE k.Kayit_No = ? AND k.Sil = 0"),
            {kayitNo}};
}

QString belgeSurumu(const QSqlDatabase& db, const QString& no, const QList<int>& evrakKodlari) {
    return surumOku(db, belgeKaynagi(no, evrakKodlari));
}

}  // namespace onm
