#pragma once

#include <QWidget>

namespace onm {

class Frames;

// The left bar: the navigation buttons.
class SOLFRAME : public QWidget {
    Q_OBJECT

  public:
    explicit SOLFRAME(QWidget* ust = nullptr);

    Frames* Frames2 = nullptr;
};

}  // namespace onm
