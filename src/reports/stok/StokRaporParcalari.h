#pragma once

#include <QString>
#include <optional>

#include "reports/RaporFormu.h"
#include "reports/stok/StokRaporlari.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;

namespace onm {

// The report windows with the stock filters the stock balance and the purchase and sales
// report share, in two rows under the dates.
class StokFiltreliRapor : public RaporFormu {
    Q_OBJECT

  public:
    QLineEdit* TxtStKd = nullptr;
    QComboBox* CmbStAd = nullptr;
    QComboBox* CmbGrb = nullptr;
    QLineEdit* TxtBKod = nullptr;
    QComboBox* CmbDp = nullptr;
    QLineEdit* TxtLot = nullptr;
    QCheckBox* OpLotNo = nullptr;

  protected:
    explicit StokFiltreliRapor(const RaporFormuTanimi& tanim);
    // Fills the name, group and warehouse lists from the company database.
    void stokListeleriniDoldur();
};
// The warehouse code of the warehouse box: its first two characters, trimmed.
QString depoKodu(const QComboBox* kutu);

// A report's sheet cells as the export writes them: when the template's first column goes, the
// cells are written one column to the right and the column removed after them.
RaporCiktisi sayfaCiktisi(const SayfaDokumu& dokum);

// Hands a card to the movement statement: its boxes written (the window loaded when it is not
// open), then its search run through Enter in TxtSid2 and the window shown.
void hareketEkstresineVer(const QString& sid, const QString& stokKodu, const QString& stokAdi,
                          const std::optional<double>& miktar);

// A number as the company's mask of its kind shows it.
QString bicimli(double deger, SutunTuru tur);

}  // namespace onm
