#pragma once

#include <QWidget>
#include <vector>

#include "ledger/GunlukIslem.h"

class QLineEdit;

namespace onm {

class Frames;
class Izgara;
class StyleButon;

// The journal document picker: the live documents of posting kind 36, newest first, narrowed
// by what is typed into the list; a click, Enter or Esc hands the document's main record and
// date to the journal window and closes.
class DIGERISLEMLIST : public QWidget {
    Q_OBJECT

  public:
    DIGERISLEMLIST();
    bool Load();

    Q_INVOKABLE void FILTRELE();
    Q_INVOKABLE void DZN();

    Frames* Frames1 = nullptr;
    Izgara* GRID1 = nullptr;
    QLineEdit* ARATEXT = nullptr;
    StyleButon* xxx = nullptr;

    const std::vector<GunlukBelge>& belgeler() const { return belgeler_; }

  protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

  private:
    void sec();

    std::vector<GunlukBelge> belgeler_;
};

}  // namespace onm
