#pragma once

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;

namespace onm {

class Frames;
class StyleButon;

// The print dialog of the two statement windows: printer, printer or spreadsheet program, the
// amount and running-balance columns to keep and the page's orientation. "Gönder" exports the
// statement of the window that showed the dialog last, as that window's engine computed it and
// headed by the account and dates it was listed for.
class CARIEKSTREYAZDIR : public QWidget {
    Q_OBJECT

  public:
    CARIEKSTREYAZDIR();
    bool Load();

    Frames* Frames1 = nullptr;
    StyleButon* StyleButon1 = nullptr;  // "Gönder"
    StyleButon* StyleButon3 = nullptr;  // "Yzc.Kaydet"
    StyleButon* StyleButon2 = nullptr;  // "Çıkış"
    StyleButon* xxx = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* CmbYzc = nullptr;
    QRadioButton* OpYzdr = nullptr;
    QRadioButton* OpExc = nullptr;
    Frames* Frames2 = nullptr;
    QCheckBox* OpYtlStn = nullptr;
    QCheckBox* OpUsd = nullptr;
    QCheckBox* OpEuro = nullptr;
    QCheckBox* OpYtlKum = nullptr;
    QCheckBox* OpUsdKum = nullptr;
    QCheckBox* OpEuKum = nullptr;
    Frames* Frames3 = nullptr;
    QRadioButton* Opyty = nullptr;
    QRadioButton* Opdky = nullptr;

    // The export of the source window's statement; false when nothing was sent.
    bool Gonder();
    // The statement window the export reads, by its name; empty when none is open.
    QString kaynakAdi() const;

  private:
    void kaynagiIzle();

    QPointer<QWidget> kaynak_;
};

}  // namespace onm
