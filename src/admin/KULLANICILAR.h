#pragma once

#include <QPointer>
#include <QWidget>

#include "admin/KullaniciIslemleri.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTableWidget;

namespace onm {

class Frames;
class StyleButon;

// The users window: users with their login data, their per-module read and write rights and
// the companies they may open; the users logged in now, and the disconnect.
class KULLANICILAR : public QWidget {
    Q_OBJECT

  public:
    KULLANICILAR();
    ~KULLANICILAR() override;

    // Opens the one users window (or brings it to the front). Nothing when nobody is logged
    // into a company: the window unloads itself then.
    static KULLANICILAR* ac();
    static KULLANICILAR* acik();

    // Read-only (2): saving, deleting and "Yeni" disabled.
    void yetkiUygula(int cevap);

    Frames* Frames3 = nullptr;
    StyleButon* StyleButon2 = nullptr;  // "Yardım"
    StyleButon* CIK = nullptr;
    StyleButon* Sil_ = nullptr;
    StyleButon* YENI = nullptr;
    StyleButon* KAYDET = nullptr;
    StyleButon* xxx = nullptr;
    Frames* Frames2 = nullptr;
    QTableWidget* GRID1 = nullptr;
    QLineEdit* Text5 = nullptr;  // the search text
    Frames* Frames1 = nullptr;
    QLineEdit* Text1 = nullptr;   // user code, locked
    QLineEdit* Text2 = nullptr;   // user name
    QLineEdit* Text7 = nullptr;   // name and surname
    QLineEdit* Text3 = nullptr;   // new password
    QLineEdit* Text4 = nullptr;   // new password again
    QLineEdit* Text8 = nullptr;   // e-mail
    QComboBox* Combo1 = nullptr;  // department
    QCheckBox* Check3 = nullptr;  // "Admin Yetkisi"
    QCheckBox* Check1 = nullptr;  // "Aktiflik Durumu"
    QLineEdit* Text6 = nullptr;   // the loaded user's code, hidden
    QTableWidget* GRID2 = nullptr;
    QCheckBox* Check2 = nullptr;  // the whole read column
    QCheckBox* Check4 = nullptr;  // the whole write column
    QComboBox* SIRKETCOMBO = nullptr;
    StyleButon* StyleButon4 = nullptr;  // "Ekle"
    StyleButon* StyleButon5 = nullptr;  // "Sil"
    QListWidget* SIRKETLER = nullptr;
    StyleButon* DC = nullptr;
    Frames* Frames4 = nullptr;
    QListWidget* connectedlist = nullptr;
    StyleButon* StyleButon3 = nullptr;  // "Yenile"
    QLabel* Image3 = nullptr;           // drag surface

    // Handlers, in the order of the window's algorithms.
    bool Load();
    void Activate();
    void GRID1YENILE();
    void GRID1DZYN();
    void kullaniciYukle();  // Enter in Text1
    void YENI_Click();
    void KAYDET_Click();
    void Sil__Click();
    void GRID2_Click(int satir, int sutun);
    void Check2_Click();
    void Check4_Click();
    void StyleButon4_Click();
    void StyleButon5_Click();
    void StyleButon3_Click();
    void DC_Click();

    // Whether a rights cell is granted (row of the key, column 1 "O" or 2 "Y").
    bool hakVar(int satir, int sutun) const;

  protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

  private:
    void hakYaz(int satir, int sutun, bool var);
    void tumSutun(int sutun, bool var);
    void aramaTusu(int tus, const QString& metin);
    void satiriYukle(int satir);

    ListeSorgusu liste_;
    QString surum_;  // the loaded user's version, as loaded or last saved; empty for a new one
    static QPointer<KULLANICILAR> ornek_;
};

}  // namespace onm
