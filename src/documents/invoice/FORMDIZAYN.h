#pragma once

#include <QStringList>

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTableWidget;

namespace onm {

class Frames;
class StyleButon;

// The print layout designer: the rows of one layout (field name, column letter, row number,
// printed or not), added, changed and deleted one at a time.
class FORMDIZAYN : public QWidget {
    Q_OBJECT

  public:
    FORMDIZAYN();
    ~FORMDIZAYN() override;

    // Opening: false when no company is open (the window then unloads).
    bool Load();
    void yetkiUygula(int cevap);

    // Lists the rows of the layout named in CmbDzyn.
    Q_INVOKABLE void FILTRELE();
    // Lays the grid out and draws the print ticks.
    Q_INVOKABLE void GRD1DZN();

    Frames* Frames1 = nullptr;
    StyleButon* YENI = nullptr;
    StyleButon* KAYDET = nullptr;
    StyleButon* Sil_ = nullptr;
    StyleButon* CIK = nullptr;
    StyleButon* xxx = nullptr;
    QComboBox* CmbDzyn = nullptr;
    QLineEdit* TxtAln = nullptr;
    QComboBox* CmbDky = nullptr;
    QLineEdit* TxtYty = nullptr;
    QCheckBox* ChkAct = nullptr;
    QLineEdit* TxtId = nullptr;
    QTableWidget* GRID1 = nullptr;

    void YENI_Click();
    void KAYDET_Click();
    void Sil_Click();

  protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void closeEvent(QCloseEvent* olay) override;

  private:
    void satirSecildi();
    void yatayBirakildi();

    QStringList surumler_;  // each listed row's version, read with the list
    QString surum_;         // the picked row's version
};

}  // namespace onm
