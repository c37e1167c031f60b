#pragma once

#include <QWidget>
#include <functional>

#include "core/Bildirim.h"
#include "transfer/company/VeriAktarimi.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace onm {

class Frames;
class StyleButon;
class VistaProgresbar;

// What the transfer window needs that tests replace: the Yes/No question before a run.
struct AktarimKancalari {
    // True for Yes. Default: a message box with Yes and No.
    KutuKancasi<bool(const QString& metin)> soruSor;
    // Called after the window has shown a progress report. Default: nothing.
    std::function<void(const AktarimIlerlemesi&)> ilerlemeGosterildi;
};
AktarimKancalari& aktarimKancalari();

// The company transfer window: a source and a target from the company list, the definitions
// to copy and the balances and orders to carry forward; "Başlat" runs the transfer engine.
class VERIAKTAR : public QWidget {
    Q_OBJECT

  public:
    VERIAKTAR();

    bool Load();
    // Nothing is disabled for read-only access; the engine itself admits administrators only.
    void yetkiUygula(int) {}

    // The boxes as ticked.
    AktarimSecimi secim() const;
    void StyleButon1_Click();

    Frames* Frames1 = nullptr;
    StyleButon* StyleButon1 = nullptr;  // "Başlat"
    StyleButon* CIK = nullptr;
    StyleButon* BtnHelp = nullptr;
    QComboBox* SIRKETCOMBO = nullptr;   // source
    QComboBox* SIRKETCOMBO1 = nullptr;  // target
    // TANIMLAR
    QCheckBox* ChHsp = nullptr;
    QCheckBox* ChStk = nullptr;
    QCheckBox* ChkDgr = nullptr;
    QCheckBox* Chkisl = nullptr;
    QCheckBox* ChkEvr = nullptr;
    QCheckBox* ChkGrb = nullptr;
    QCheckBox* ChkDp = nullptr;
    // DEVİRLER
    QCheckBox* ChkBky = nullptr;
    QCheckBox* ChkStLot = nullptr;
    QCheckBox* ChkStLots = nullptr;
    QCheckBox* ChkSip = nullptr;
    // The stage and the rows done while a run goes on.
    QLabel* LblAsama = nullptr;
    VistaProgresbar* MESGUL = nullptr;

  private:
    // The run on a thread of its own while the window's event loop goes on.
    std::optional<QString> arkadaAktar(const QString& kaynak, const QString& hedef);
    void ilerlemeGoster(const AktarimIlerlemesi& ilerleme);
    void calisiyor(bool evet);
};

}  // namespace onm
