#pragma once

#include <QObject>
#include <functional>

#include "ledger/ParaAlanlari.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;

namespace onm {

// The money block's controls, made by the window that carries them under these names.
struct ParaDenetimleri {
    QComboBox* CmbPrBrm = nullptr;
    QLineEdit* TxtKur = nullptr;
    QLineEdit* TxtYtl = nullptr;
    QLineEdit* TxtUsd = nullptr;
    QLineEdit* TxtEuro = nullptr;
    QCheckBox* Check1 = nullptr;
    QComboBox* CmbKdv = nullptr;
    QLineEdit* TxtKdvTtr = nullptr;
};

// Runs the money rules on a window's controls: the currency rule when a currency is chosen
// (the journal window) or the list is left (the expense window), an amount or rate rule when
// its box is left, the VAT rules on the switch and when the rate or VAT box is left. A rule that
// meets no number shows "Lütfen Sayısal Değer Giriniz" and leaves the boxes as they were.
class ParaBlogu : public QObject {
  public:
    ParaBlogu(QWidget* pencere, const ParaDenetimleri& d, ParaPenceresi p,
              std::function<QString()> borcMetni, std::function<QString()> alacakMetni);

    ParaAlanlari oku() const;
    // Writes the texts and the open state into the controls; no rule runs.
    void yaz(const ParaAlanlari& a);
    // The currency chosen as a user chooses it: its rule runs.
    void dovizSec(const QString& doviz);
    // The switch set as a user sets it: its rule runs.
    void kdvIsaretle(bool acik);

  protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

  private:
    void calistir(const std::function<std::optional<QString>(ParaAlanlari&)>& kural);
    void dovizKuraliCalissin();

    ParaDenetimleri d_;
    ParaPenceresi p_;
    std::function<QString()> borcMetni_;
    std::function<QString()> alacakMetni_;
    bool yaziliyor_ = false;
};

}  // namespace onm
