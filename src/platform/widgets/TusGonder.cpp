/*
 * Queues an Enter for the focused widget for each carriage return in a text, and answers two
 * questions about the platform.
 */
#include "platform/widgets/TusGonder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QSysInfo>
#include <QWidget>

namespace onm {

void TUSGONDER(const QString& tuslar, bool bekle) {
    Q_UNUSED(bekle);
    for (const QChar tus : tuslar) {
        if (tus != QLatin1Char('\r')) {
            continue;
        }
        // The target is chosen now, though the key arrives later; with no focus the character is
        // dropped.
        QWidget* hedef = QApplication::focusWidget();
        if (hedef == nullptr) {
            continue;
        }
        if (auto* dugme = qobject_cast<QAbstractButton*>(hedef)) {
            // Qt buttons ignore Enter unless they are a dialog's default: press it instead.
            QMetaObject::invokeMethod(dugme, &QAbstractButton::click, Qt::QueuedConnection);
            continue;
        }
        // postEvent takes ownership of the event, so it must come from new.
        QApplication::postEvent(hedef, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return,
                                                     Qt::NoModifier, QStringLiteral("\r")));
        QApplication::postEvent(hedef, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return,
                                                     Qt::NoModifier, QStringLiteral("\r")));
    }
}

float OSSURUMNO() {
    const QStringList parcalar = QSysInfo::kernelVersion().split(QLatin1Char('.'));
    if (parcalar.size() < 2) {
        return parcalar.value(0).toFloat();
    }
    // Kernel 6.8.0 gives 6.8; a part that is not a whole number counts as 0.
    return QStringLiteral("%1.%2").arg(parcalar[0].toInt()).arg(parcalar[1].toInt()).toFloat();
}

bool IDEDEMI() {
    return false;
}

}  // namespace onm
