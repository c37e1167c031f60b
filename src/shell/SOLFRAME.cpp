#include "shell/SOLFRAME.h"

#include "platform/widgets/Frames.h"
#include "platform/widgets/Twip.h"

namespace onm {

SOLFRAME::SOLFRAME(QWidget* ust) : QWidget(ust) {
    setObjectName(QStringLiteral("SOLFRAME"));
    twipYerlestir(this, 0, 0, 2000, 10370);
    Frames2 = new Frames(this);
    Frames2->setObjectName(QStringLiteral("Frames2"));
    twipYerlestir(Frames2, 0, 0, 2000, 10520);
}

}  // namespace onm
