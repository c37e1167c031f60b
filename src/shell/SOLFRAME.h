#pragma once

#include <QHash>
#include <QWidget>

class QLabel;

namespace onm {

class Frames;
class StyleButon;
struct DugmeTanimi;

// The left bar: one large button per working area, each opening its window under the rights
// check; the tools panel opens without one. A press anywhere on the bar sends it behind the
// other child windows.
class SOLFRAME : public QWidget {
    Q_OBJECT

  public:
    explicit SOLFRAME(QWidget* ust = nullptr);

    Frames* Frames2 = nullptr;
    QLabel* Image1 = nullptr;
    // StyleButon1 to StyleButon8 by control name.
    QHash<QString, StyleButon*> dugmeler;

    void dugmeBasildi(const DugmeTanimi& dugme);
    // Sends the bar behind the other child windows.
    void arkayaGonder();

  protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void resizeEvent(QResizeEvent* olay) override;
};

}  // namespace onm
