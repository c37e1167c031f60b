#pragma once

#include <QWidget>
#include <vector>

#include "documents/journal/GiderFaturasi.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QProgressBar;
class QTableWidget;

namespace onm {

class Frames;
class ParaBlogu;
class StyleButon;

// Expense invoices in batches: one line is typed in the fields, added to the grid, may be
// loaded back for a correction or deleted, and all lines are posted together.
class GIDERFATURASI : public QWidget {
    Q_OBJECT

  public:
    GIDERFATURASI();
    bool Load();
    void yetkiUygula(int cevap);

    Q_INVOKABLE void GRD1DZN();
    Q_INVOKABLE void EKLE();
    Q_INVOKABLE void temizle();
    // Posts every line; false when a line was refused or a write failed (the lines not posted
    // stay in the grid).
    Q_INVOKABLE bool KAYIT();
    // Whether the window may close: lines not posted ask first.
    Q_INVOKABLE bool kapatilabilir();

    Frames* FRAMES1 = nullptr;
    QComboBox* CmbBrc = nullptr;
    QComboBox* CmbAlc = nullptr;
    QLineEdit* TxtEvrNo = nullptr;
    QDateEdit* DtTrh = nullptr;
    QDateEdit* DtVade = nullptr;
    QComboBox* CmbPrBrm = nullptr;
    QLineEdit* TxtYtl = nullptr;
    QLineEdit* TxtUsd = nullptr;
    QLineEdit* TxtEuro = nullptr;
    QLineEdit* TxtKur = nullptr;
    QLineEdit* TxtAck = nullptr;
    QCheckBox* Check1 = nullptr;
    QComboBox* CmbKdv = nullptr;
    QLineEdit* TxtKdvTtr = nullptr;
    QLineEdit* Kyt = nullptr;
    QTableWidget* GRID1 = nullptr;
    QProgressBar* Bar = nullptr;
    // A load or save that runs longer than this shows Bar.
    int ilerlemeEsigiMs = 1000;
    StyleButon* KAYDET = nullptr;
    StyleButon* CIK = nullptr;
    StyleButon* BtnHelp = nullptr;
    StyleButon* xxx = nullptr;
    StyleButon* StyleButon3 = nullptr;  // "Ekle"
    StyleButon* StyleButon1 = nullptr;  // "Temizle"
    StyleButon* StyleButon4 = nullptr;  // "Sil"

  protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

  private:
    void denetimleriKur();
    void tuslariKur();
    void listeyiDoldur(QComboBox* kutu);
    void hesabiDenetle(QComboBox* kutu);
    void satiriYukle(int satir);
    void Sil_Click();
    void KAYDET_Click();
    void CIK_Click();
    void xxx_Click();
    bool bekleyenVar() const;
    GiderSatiri alanlar() const;
    void satiraYaz(int satir, const GiderSatiri& s);
    std::vector<GiderSatiri> satirlar() const;
    void satirlariYaz(const std::vector<GiderSatiri>& s);
    void kayittanSonra(const std::vector<GiderSatiri>& kalan, size_t toplam);
    void enterIle(QWidget* w);

    ParaBlogu* para_ = nullptr;
};

}  // namespace onm
