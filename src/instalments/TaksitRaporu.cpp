/*
 * Builds the instalment report and the cells of its workbook. One query reads the instalments
 * together with the live posting linked to each, and each row then gets its paid and remaining
 * amounts in the instalment's own currency, whichever currency the money came in. Amounts go
 * through the currency's mask and back, so the numbers kept agree with the texts shown. The
 * finished rows are handed to the cell builder, which needs no database and lays them out from a
 * fixed sheet row.
 */
#include "instalments/TaksitRaporu.h"

#include "cash/KasaOrtak.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "instalments/TaksitIslemleri.h"
#include "platform/db/Sorgu.h"
#include "platform/format/TurkceMetin.h"

namespace onm {
namespace {

double sutun(const QVariant& v) {
    return v.isNull() ? 0 : v.toDouble();
}

// The collected amount in the instalment's currency: the posting's own column of that
// currency when it was collected in it, else its YTL amount at the instalment's rate.
double taksitDovizinde(const QString& para, const QString& alinanDoviz, double ytl, double usd,
                       double euro, double kur) {
    // A blank collection currency counts as the instalment's own, so its column is taken without
    // conversion.
    if (alinanDoviz == para || alinanDoviz.isEmpty()) {
        return para == DovizUsd ? usd : para == DovizEuro ? euro : ytl;
    }
    if (para == DovizYtl) {
        return ytl;
    }
    // A USD instalment at rate 1.5 collected in EURO worth 150 YTL counts as 100 USD paid; a zero
    // rate gives 0 instead of a division by zero.
    return kur != 0 ? ytl / kur : 0;
}

}  // namespace

QString raporTutari(double tutar, const QString& paraBirimi) {
    return sayiBicimle(tutar, dovizMaskesi(paraBirimi).value_or(oturum().TutarFormat));
}

QVector<TaksitRaporSatiri> taksitRaporu(const QSqlDatabase& db, const QDate& baslangic,
                                        const QString& hesapAdi) {
    // A scalar subquery with MIN yields one title per instalment, so accounts sharing the key
    // cannot multiply the report rows as a join would; it is null when no live account matches.
    const QString unvanSql = QStringLiteral(
        "(SELECT MIN(h.TAMUNVAN) FROM Hesaplar h WHERE h.Sil = 0 AND h.Grupkod = t.Grup_Kodu AND "
        "h.MID1 = t.MID1)");
    const QString filtre = TIRNAKTEMIZLE(hesapAdi).trimmed();
    // Cari_H is joined through the live posting, not through the instalment, so a voided
    // collection brings no amounts and the instalment reads as unpaid.
    QString sql = QStringLiteral(
                      "SELECT t.Kayit_No, t.Evrak_No, t.Taksit_Sayisi, t.Vade_Tarihi, %1, "
                      "t.Aciklama, t.Tutar, t.Para_Birim, t.Doviz_Kuru, k.Kayit_No, c.islem_Dvz, "
                      "c.Tutar_Ytl, c.Tutar_Dvz1, c.Tutar_Dvz2 FROM Taksit_H t "
                      "LEFT JOIN Kayit k ON k.Kayit_No = t.Kayit_No AND k.Sil = 0 "
                      "LEFT JOIN Cari_H c ON c.Kayit_No = k.Kayit_No "
                      "WHERE t.Sil = 0 AND t.Taksit_Sayisi <> 0 "
                      "AND t.Para_Birim IN ('YTL', 'USD', 'EURO') AND t.Vade_Tarihi >= ? ")
                      .arg(unvanSql);
    if (!filtre.isEmpty()) {
        sql += QStringLiteral("AND %1 = ? ").arg(unvanSql);
    }
    sql += QStringLiteral("ORDER BY t.Vade_Tarihi, t.Kayit_No, t.ID");
    Sorgu s(db, sql);
    // Values are bound in the order of the placeholders: the date, then the title, whose
    // placeholder exists only when the filter was added.
    s.bagla(baslangic);
    if (!filtre.isEmpty()) {
        s.bagla(filtre);
    }
    s.calistir();
    QVector<TaksitRaporSatiri> satirlar;
    while (s.sonraki()) {
        TaksitRaporSatiri r;
        r.kayitNo = s.deger(0).toLongLong();
        r.evrakNo = s.deger(1).toString();
        r.taksitNo = s.deger(2).toInt();
        r.vade = s.deger(3).toDate();
        r.hesapAdi = s.deger(4).toString();
        r.aciklama = s.deger(5).toString();
        r.paraBirimi = s.deger(7).toString().trimmed();
        const QString maske = dovizMaskesi(r.paraBirimi).value_or(oturum().TutarFormat);
        // Rounds to the digits the mask shows by writing the number and reading it back: with a
        // two-decimal mask 33.336 becomes 33.34.
        const auto okunan = [&](double d) { return sayiOku(sayiBicimle(d, maske)).value_or(0); };
        r.tutar = okunan(sutun(s.deger(6)));
        r.kur = sutun(s.deger(8));
        // Taken from the joined posting, not from r.kayitNo: that is the instalment's own link and
        // may name a posting no longer live.
        r.odendi = !s.deger(9).isNull();
        if (r.odendi) {
            const QString alinan = s.deger(10).toString().trimmed();
            const double ytl = sutun(s.deger(11));
            const double usd = sutun(s.deger(12));
            const double euro = sutun(s.deger(13));
            r.odenen = okunan(taksitDovizinde(r.paraBirimi, alinan, ytl, usd, euro, r.kur));
            if (alinan.isEmpty() || alinan == r.paraBirimi) {
                r.odenenMetni = raporTutari(r.odenen, r.paraBirimi);
            } else {
                // The text keeps the amount and currency actually handed over, while r.odenen
                // holds its worth in the instalment's currency.
                const double kendi = alinan == DovizUsd ? usd : alinan == DovizEuro ? euro : ytl;
                r.odenenMetni = raporTutari(kendi, alinan) + QStringLiteral(" ") + alinan;
            }
        } else {
            r.odenenMetni = raporTutari(0, r.paraBirimi);
        }
        // Rounded once more because subtracting doubles leaves residue: 0.3 - 0.1 gives
        // 0.19999999999999998, which a two-decimal mask turns back into 0.2.
        r.kalan = okunan(r.tutar - r.odenen);
        satirlar.push_back(std::move(r));
    }
    return satirlar;
}

QVector<std::pair<QString, QVariant>> raporHucreleri(const QDate& baslangic,
                                                     const QVector<TaksitRaporSatiri>& satirlar) {
    QVector<std::pair<QString, QVariant>> h;
    h.push_back({QStringLiteral("B4"), baslangic});
    int satir = 7;
    for (const TaksitRaporSatiri& r : satirlar) {
        // A blank document number ends the sheet: the rows after it are not written either.
        if (r.evrakNo.trimmed().isEmpty()) {
            break;
        }
        const QString n = QString::number(satir++);
        h.push_back({QStringLiteral("A") + n, r.evrakNo.trimmed()});
        h.push_back({QStringLiteral("B") + n, QString::number(r.taksitNo)});
        h.push_back({QStringLiteral("C") + n, tarihMetni(r.vade)});
        h.push_back({QStringLiteral("D") + n, r.hesapAdi});
        h.push_back({QStringLiteral("E") + n, r.aciklama});
        h.push_back({QStringLiteral("F") + n, r.tutar});
        h.push_back({QStringLiteral("G") + n, r.odenen});
        h.push_back({QStringLiteral("H") + n, r.kalan});
        h.push_back({QStringLiteral("I") + n, r.paraBirimi});
        h.push_back({QStringLiteral("J") + n, r.kur});
    }
    return h;
}

}  // namespace onm
