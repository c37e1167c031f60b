#pragma once

#include <QTableWidget>
#include <functional>

#include "anaform/AnaformOrtami.h"

namespace onm::test {

// Ali logged into a company of this year with full rights on the stock tools, two warehouses
// ("01" Genel, "02" Şube), the card 0001 "Lamba" (Adet, and Koli of which 12 make one Adet,
// barcode 869) and 0002 "Kablo" (Adet only); every question answered by `cevap`.
class AraclarPenceresi : public AnaformTesti {
  protected:
    void SetUp() override;
    void TearDown() override;

    static void enter(QWidget* kutu);
    static void tikla(QWidget* dugme);
    // A click on a cell as the user makes it.
    static void hucreyeTikla(QTableWidget* izgara, int satir, int sutun);
    static QString hucre(const QTableWidget* izgara, int satir, int sutun);
    int sayi(const QString& sql) const;

    const int yil = QDate::currentDate().year();
    QStringList sorular;
    bool cevap = true;

  private:
    std::function<bool(const QString&)> eskiSoru_;
};

}  // namespace onm::test
