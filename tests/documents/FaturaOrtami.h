#pragma once

#include <QMap>
#include <QMdiArea>
#include <QPointer>
#include <QSqlDatabase>
#include <QStringList>
#include <memory>

#include "documents/invoice/FATURA.h"
#include "documents/invoice/FaturaBaskisi.h"
#include "ortak/TestOrtami.h"

namespace onm::test {

// A system database with the logged-in user's rights, a company database with cards written
// by plain inserts, and the invoice window opened through the registry as a user opens it.
class FaturaTesti : public MotorTesti {
  protected:
    void SetUp() override;
    void TearDown() override;

    QSqlDatabase sirket() const;
    void hak(const QString& anahtar, int okuma, int yazma);
    void hesap(const QString& mid, const QString& unvan, int kdv = 0, const QVariant& isk1 = {},
               const QString& para = QStringLiteral("YTL"), int sil = 0);
    void stok(int sid, const QString& kod, const QString& ad, double fiyat1,
              const QString& birim2 = {}, double carpan = 1, const QVariant& barkod = {},
              int aHs = 153, int sil = 0, const QString& fiyatBirimi = QStringLiteral("YTL"));
    // The print's writes by cell, the last write of a cell winning as in the workbook.
    static QMap<QString, QVariant> haritala(const std::vector<HucreYazimi>& yazimlar);
    static QMap<QString, QVariant> haritala(const BaskiSayfasi& sayfa) {
        return haritala(sayfa.yazimlar);
    }
    // A row of the print layout "DENEME".
    void dizayn(const QString& alan, const QString& konum, const QVariant& durum = 1);
    // A live incoming stock row of the card with a lot and its amount.
    void stokGirisi(const QString& sid, double giren1, double tutar, long long lot = 0);
    // A live stock row of the card under a posting of the document type and kind.
    void hareket(const QString& sid, const QDate& tarih, int evrakKodu, int islemKodu,
                 double giren1, double cikan1, double tutar, long long lot = 0, double giren2 = 0,
                 const QString& evrakNo = QStringLiteral("E1"));

    // Opens the window through the registry with the user's rights on it.
    FATURA* ac();
    void olaylar();
    // Types into a box that takes the focus first, as the user does.
    void yaz(QWidget* kutu, const QString& metin);
    void enter(QWidget* kutu);
    QString hucre(int satir, int sutun) const;

    // The main window's child-window area with its two bars.
    std::unique_ptr<QMdiArea> alan;
    QWidget sol;
    QWidget ust;
    QPointer<FATURA> f;
    QStringList sorular;
    bool soruCevabi = true;
};

}  // namespace onm::test
