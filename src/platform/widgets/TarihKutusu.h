#pragma once

#include <QDateEdit>
#include <QObject>

#include "platform/format/TarihYazimi.h"

class QLineEdit;

namespace onm {

// The one date box of every window. What is typed (digits or dots, after a click on any part
// or after Tab) is read whole when the typing ends, never part by part against the month the
// box showed; a date that cannot be is refused in words and the box goes back to the date it
// held. The calendar, the arrow keys and the wheel work as in any date box.
class TarihKutusu : public QDateEdit {
    Q_OBJECT
  public:
    explicit TarihKutusu(QWidget* ust = nullptr);

    // Ends a typing under way; false when it was refused.
    bool yazimiBitir();

  protected:
    void keyPressEvent(QKeyEvent* olay) override;
    void focusOutEvent(QFocusEvent* olay) override;
    void mousePressEvent(QMouseEvent* olay) override;
    void wheelEvent(QWheelEvent* olay) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

  private:
    TarihYazimi::Bolum imlecBolumu() const;
    void goster();
    void kendiMetni();

    TarihYazimi yazim_;
    QDate onceki_;
};

// The date box made and placed in twips as designed, `ad` its object name.
TarihKutusu* tarihKutusu(QWidget* ust, const char* ad, float sol, float tepe, float en = 1455);

// A text box that holds a date ("DD.MM.YYYY", completed by its window when left) types as the
// date box does: the digits fill day, month and year in turn from the part clicked, or replace
// the whole text when it was all selected, with the dots put in as the parts fill. Each change
// is reported as the user's edit (`textEdited`).
void tarihSatiriYap(QLineEdit* satir);
bool tarihSatiriMi(const QLineEdit* satir);

}  // namespace onm
