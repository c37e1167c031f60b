#pragma once

#include <QObject>
#include <functional>

#include "cash/KasaParcalari.h"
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
// A box left as it stood when it was entered runs no rule, so a walk through loaded figures
// keeps them; after a new currency's rate the amount and rate boxes work the figures again.
class ParaBlogu : public QObject {
  public:
    ParaBlogu(QWidget* pencere, const ParaDenetimleri& d, ParaPenceresi p,
              std::function<QString()> borcMetni, std::function<QString()> alacakMetni);

    ParaAlanlari oku() const;
    // Writes the texts and the open state into the controls; no rule runs.
    void yaz(const ParaAlanlari& a);
    // Opens the amount box of the currency the list shows; rate and amounts stay.
    void dovizKutusunuAc();
    // Ready for a new posting or line of a's currency, the rest of a written as it stands: that
    // currency's amount box open, the amounts zero and its rate of the day from the top bar. No
    // rule runs and the focus stays.
    void yeniKayit(ParaAlanlari a);
    // The currency chosen as a user chooses it: its rule runs.
    void dovizSec(const QString& doviz);
    // The switch set as a user sets it: its rule runs.
    void kdvIsaretle(bool acik);

  protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

  private:
    void calistir(QObject* kutu, const std::function<std::optional<QString>(ParaAlanlari&)>& kural);
    void dovizKuraliCalissin();
    void denetimlereYaz(const ParaAlanlari& a);
    void birakildi(QObject* kutu);

    ParaDenetimleri d_;
    ParaPenceresi p_;
    std::function<QString()> borcMetni_;
    std::function<QString()> alacakMetni_;
    bool yaziliyor_ = false;
    // Each box's text as the user entered it or the program last wrote it.
    GirisMetinleri girilen_;
    // A currency chosen anew brought its day's rate: the amounts wait to be worked from it.
    bool kurBekliyor_ = false;
};

}  // namespace onm
