#pragma once

#include <QObject>
#include <QString>

class QComboBox;

namespace onm {

// Which item of a box that can be typed into the user picked from its list. Two items may share
// a text (two salesmen of one name): only a pick from the list (a click in it, the arrow keys,
// the wheel) tells them apart, and typing into the box takes the pick back.
class SecilenOge : public QObject {
  public:
    explicit SecilenOge(QComboBox* kutu);

    // The item the box's text names: the one picked, while the box shows its text; otherwise
    // the one item of that text. -1 when no item has the text, or several have it and none of
    // them was picked.
    int oge() const;
    // The program writes the text with the item it found for it (by a key; -1 for none): that
    // item stands as picked.
    void goster(const QString& metin, int oge);

  protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

  private:
    void secildi(int oge);
    int ayniMetinli(int* ilk) const;

    QComboBox* kutu_;
    int secilen_ = -1;
    bool yazildi_ = false;
};

}  // namespace onm
