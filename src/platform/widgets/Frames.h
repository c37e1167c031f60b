#pragma once

#include <QColor>
#include <QFrame>
#include <QString>

namespace onm {

// The captioned panel of every window. Its style number is the theme's (0 to 4) and picks the
// colours of its border and caption; any other number draws as style 0 but is kept as given.
class Frames : public QFrame {
    Q_OBJECT

  public:
    explicit Frames(QWidget* ust = nullptr);
    Frames(const QString& baslik, QWidget* ust = nullptr);

    QString Caption() const { return baslik_; }
    void setCaption(const QString& baslik);

    int Stil() const { return stil_; }
    void setStil(int stil);

    // The fill inside the border; none draws the parent's background.
    QColor DolguRengi() const { return dolgu_; }
    void setDolguRengi(const QColor& renk);

  protected:
    void paintEvent(QPaintEvent* olay) override;

  private:
    QString baslik_;
    int stil_ = 0;
    QColor dolgu_;
};

}  // namespace onm
