#pragma once

#include <QStringList>
#include <QVector>
#include <QWidget>

#include "transfer/disveri/DisVeriAlma.h"

class QComboBox;
class QLabel;
class QTableWidget;

namespace onm {

class Frames;
class StyleButon;
class VistaProgresbar;

// The import wizard: the kind of data, a workbook whose first sheet fills the grid, and "Kaydet"
// handing the grid to the import engine.
class DISVERIAL : public QWidget {
    Q_OBJECT

  public:
    DISVERIAL();

    bool Load();
    // Read-only rights disable the save.
    void yetkiUygula(int yetki);

    // The grid laid out for a kind (column count from CmbKln); rows stay.
    Q_INVOKABLE void STDZN();
    Q_INVOKABLE void HSPDZN();
    Q_INVOKABLE void DGRDZN();
    // The savers of the three kinds.
    Q_INVOKABLE void STKYT();
    Q_INVOKABLE void HSPKYT();
    Q_INVOKABLE void DGRKYT();

    // The choice of kind, as leaving the kind box makes it.
    void turSecildi();
    // Asks for a workbook and loads its first sheet.
    void BtnAra_Click();
    // Loads a workbook's first sheet into the grid, emptied first.
    void sayfaYukle(const QString& dosya);
    void KAYDET_Click();

    // The grid's data rows from row 1 down to the first whose column 0 is empty.
    QVector<QStringList> gridSatirlari() const;

    Frames* Frames1 = nullptr;
    StyleButon* KAYDET = nullptr;
    StyleButon* CIK = nullptr;
    StyleButon* BtnHelp = nullptr;
    StyleButon* xxx = nullptr;
    QComboBox* CmbHsp = nullptr;
    QComboBox* CmbKln = nullptr;
    StyleButon* BtnAra = nullptr;
    QTableWidget* GRID1 = nullptr;
    Frames* MESGUL = nullptr;
    VistaProgresbar* Bar = nullptr;
    QLabel* LblKyt = nullptr;

  protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void closeEvent(QCloseEvent* olay) override;

  private:
    void duzenle(VeriTuru tur);
    void kaydet(VeriTuru tur);
    int kolonlar() const;
    void ilerle(int yapilan, int toplam);
    bool yazabilir_ = true;
    VeriTuru secilenTur_ = VeriTuru::Yok;
};

}  // namespace onm
