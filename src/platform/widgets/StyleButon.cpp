/*
 * Both constructors only hand their arguments on to QPushButton.
 */
#include "platform/widgets/StyleButon.h"

namespace onm {

StyleButon::StyleButon(QWidget* ust) : QPushButton(ust) {}

StyleButon::StyleButon(const QString& baslik, QWidget* ust) : QPushButton(baslik, ust) {}

}  // namespace onm
