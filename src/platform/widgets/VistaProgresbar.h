#pragma once

#include <QProgressBar>

namespace onm {

// The progress bar of the busy frames: a value past the maximum shows as full.
class VistaProgresbar : public QProgressBar {
    Q_OBJECT

  public:
    explicit VistaProgresbar(QWidget* ust = nullptr);

    void setDeger(int deger);
};

}  // namespace onm
