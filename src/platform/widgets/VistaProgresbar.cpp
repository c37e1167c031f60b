#include "platform/widgets/VistaProgresbar.h"

namespace onm {

VistaProgresbar::VistaProgresbar(QWidget* ust) : QProgressBar(ust) {
    setTextVisible(false);
}

void VistaProgresbar::setDeger(int deger) {
    // QProgressBar ignores a value outside its range; the bar then stays full instead.
    setValue(qMin(deger, maximum()));
}

}  // namespace onm
