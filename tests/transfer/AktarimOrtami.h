#pragma once

#include <QDate>
#include <QSqlDatabase>

#include "admin/YonetimOrtami.h"
#include "core/KayitTamponu.h"
#include "transfer/company/VeriAktarimi.h"

namespace onm::test {

// One posting of the source: an amount row, with a stock row when `stok` is given.
struct Hareket {
    HesapUclusu borc;
    HesapUclusu alacak;
    int evrak = 1;
    int islem = 2;
    QString dvz = QStringLiteral("YTL");
    double ytl = 0, usd = 0, euro = 0;
    QString stok{};
    QString depo = QStringLiteral("01");
    qlonglong lot = 0;
    double giren = 0, cikan = 0;
    QDate tarih = QDate(2023, 6, 15);
    bool sil = false;
};

// An order row of the source; a line when `stok` is given, a cost row otherwise.
struct SiparisHareketi {
    HesapUclusu borc;
    HesapUclusu alacak;
    int evrak = 7;
    int islem = 2;
    QString evrakNo;
    double ytl = 0;
    QString stok{};
    double miktar = 0;
    QVariant maliyetNo{};  // the line's cost row
    bool faturali = false;
};

// A source company (KAYNAK, year 2023) and a target company (HEDEF, 2024), both made from the
// template, the administrator logged into the source with working year 2024.
class AktarimTesti : public YonetimTesti {
  protected:
    void SetUp() override;

    QSqlDatabase kdb() const;
    QSqlDatabase hdb() const;
    qlonglong isle(const Hareket& h);
    qlonglong siparis(const SiparisHareketi& s);
    void hesapEkle(const QString& id, int ana, const QString& grup = QStringLiteral("01"),
                   int sil = 0);
    void stokKartiEkle(const QString& sid, int anaHesap,
                       const QString& grup = QStringLiteral("01"));
    // Runs the transfer engine as the window does.
    std::optional<QString> aktar(const AktarimSecimi& secim, const IlerlemeBildirimi& i = {});
    // Every table the transfer may touch, row by row, as text: what "as it was" means.
    QString goruntu(const QSqlDatabase& db) const;
    // The rows of a query as text, one line per row, columns joined by " ".
    static QStringList satirlar(const QSqlDatabase& db, const QString& sql);

    QString kaynak, hedef;
};

}  // namespace onm::test
