/*
 * Finds the MDI frame directly around a window and closes that, or the window itself without one.
 */
#include "platform/widgets/Pencere.h"

#include <QMdiSubWindow>

namespace onm {

QWidget* pencereKutusu(QWidget* pencere) {
    if (auto* kutu = qobject_cast<QMdiSubWindow*>(pencere->parentWidget())) {
        return kutu;
    }
    return pencere;
}

void pencereyiKapat(QWidget* pencere) {
    pencereKutusu(pencere)->close();
}

}  // namespace onm
