#pragma once

#include <QPushButton>

namespace onm {

// The push button of the windows' designs.
class StyleButon : public QPushButton {
    Q_OBJECT

  public:
    explicit StyleButon(QWidget* ust = nullptr);
    StyleButon(const QString& baslik, QWidget* ust = nullptr);
};

}  // namespace onm
