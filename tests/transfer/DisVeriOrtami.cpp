#include "transfer/DisVeriOrtami.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QProcess>

#include "core/Kaydedici.h"
#include "core/Kodlar.h"
#include "platform/db/Baglanti.h"

namespace onm::test {

namespace {

const char* YazmaBetigi = R"(
import sys, json, openpyxl
wb = openpyxl.Workbook()
ws = wb.active
for r, satir in enumerate(json.loads(sys.argv[2]), 1):
    for c, v in enumerate(satir, 1):
        if v is not None:
            ws.cell(row=r, column=c, value=v)
wb.save(sys.argv[1])
)";

}  // namespace

void disKitapYaz(const QString& yol, const QVector<QVariantList>& satirlar) {
    QJsonArray dizi;
    for (const QVariantList& s : satirlar) {
        dizi.append(QJsonArray::fromVariantList(s));
    }
    QProcess islem;
    islem.start(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral("-c"), QString::fromUtf8(YazmaBetigi), yol,
                 QString::fromUtf8(QJsonDocument(dizi).toJson(QJsonDocument::Compact))});
    if (!islem.waitForFinished(60000) || islem.exitCode() != 0) {
        ADD_FAILURE() << islem.readAllStandardError().toStdString();
    }
}

QVariantList stokSatiri(const QVariant& id, const QVariant& sid2, const QString& kod,
                        const QString& ad, const QVariant& sonAlis, const QVariant& miktar,
                        const QVariant& lot) {
    return {id, sid2,   kod,    ad,     QString(), "01",    10.5,   "YTL",     0,         "USD",
            0,  "EURO", "Adet", "Koli", 12,        18,      "869",  QString(), 0,         0,
            0,  153,    "01",   0,      100,       sonAlis, miktar, lot,       QVariant()};
}

QVariantList hesapSatiri(const QVariant& id, const QString& mid1, const QString& unvan, int anaHs,
                         const QString& sehir, const QString& ulke, const QVariant& ytl,
                         const QVariant& usd, const QVariant& euro) {
    return {id,         mid1,      "C" + mid1, unvan,      unvan + " Ltd.", "Ali",
            "Cadde 1",  sehir,     "Merkez",   "212",      QVariant(),      QVariant(),
            QVariant(), "a@b.com", anaHs,      "Vergi D.", "123",           "not",
            "01",       5,         0,          0,          "YTL",           "web",
            ulke,       ytl,       usd,        euro};
}

void stokSatisiYaz(const QSqlDatabase& db, const QString& sid2, double miktar) {
    KayitTamponu t;
    t.Tarih = QStringLiteral("10.03.2026");
    t.taraflariYaz({AnaHesapKodu::Alicilar, QStringLiteral("01"), QStringLiteral("0999")},
                   {AnaHesapKodu::Yurtici_Satislar, QStringLiteral("01"), sid2});
    t.Evrak_Kodu = EvrakKodu::Satis_Faturasi;
    t.Evrak_No = QStringLiteral("F1");
    t.islem_Kod = IslemKodu::Satis_Kalemi;
    t.Tutar_Ytl = miktar * 10;
    t.Stok_Kodu = sid2;
    t.Lot_No = 0;
    t.Giren1 = 0;
    t.Cikan1 = miktar;
    t.Birim1 = QStringLiteral("Adet");
    t.Depo_Kodu = QStringLiteral("01");
    Islem islem(db);
    Kaydedici k(db, t);
    k.STOKHEKLE();
    islem.onayla();
}

}  // namespace onm::test
