#include "platform/widgets/UygulamaGorunumu.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMouseEvent>
#include <QStyle>
#include <QWindow>
#include <algorithm>

namespace onm {
namespace {

constexpr int YaziBoyu = 8;

// A press beside a combo box's open list only closes the list there: Qt leaves the press
// undelivered, so the box clicked never takes the focus and what the user types next goes into
// the combo box instead. The press is handed on to what lies under it once the list is closed.
class KutuListesiDisinaBasis final : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override {
        if (olay->type() != QEvent::MouseButtonPress || !nesne->isWidgetType()) {
            return false;
        }
        auto* liste = static_cast<QWidget*>(nesne);
        auto* kutu = qobject_cast<QComboBox*>(liste->parentWidget());
        if (liste->windowType() != Qt::Popup || kutu == nullptr) {
            return false;
        }
        const auto* basis = static_cast<QMouseEvent*>(olay);
        const QPoint yer = basis->globalPosition().toPoint();
        // On the list it picks; on the combo box itself the box opens and closes its list.
        if (liste->rect().contains(liste->mapFromGlobal(yer)) ||
            kutu->rect().contains(kutu->mapFromGlobal(yer))) {
            return false;
        }
        QWidget* hedef = QApplication::widgetAt(yer);
        QWidget* kipli = QApplication::activeModalWidget();
        if (hedef == nullptr ||
            (kipli != nullptr && hedef->window() != kipli && !kipli->isAncestorOf(hedef))) {
            return false;
        }
        // Qt's own hand-over, where it makes one, would press a second time.
        liste->setAttribute(Qt::WA_NoMouseReplay);
        kutu->hidePopup();
        // A click into another window of the program brings that window forward, as any click.
        if (!hedef->isActiveWindow()) {
            hedef->activateWindow();
            hedef->window()->raise();
        }
        QWindow* pencere = hedef->window()->windowHandle();
        if (pencere != nullptr) {
            // Through the window, as the press from the screen goes: the widget under it takes
            // the focus by its focus policy.
            QMouseEvent yeni(QEvent::MouseButtonPress, pencere->mapFromGlobal(yer), yer,
                             basis->button(), basis->buttons(), basis->modifiers());
            QCoreApplication::sendEvent(pencere, &yeni);
        }
        return true;
    }
};

}  // namespace

QFont uygulamaYaziTipi() {
    QFont yazi;
    yazi.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                      QStringLiteral("DejaVu Sans Condensed")});
    yazi.setPointSize(YaziBoyu);
    return yazi;
}

int basligaYeter(const QHeaderView* baslik, const QString& metin, int piksel) {
    const int kenar = 2 * baslik->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, baslik);
    return std::max(piksel, QFontMetrics(baslik->font()).horizontalAdvance(metin) + kenar + 2);
}

void uygulamaGorunumunuKur() {
    static bool kuruldu = false;
    if (kuruldu || qApp == nullptr) {
        return;
    }
    kuruldu = true;
    QApplication::setFont(uygulamaYaziTipi());
    qApp->installEventFilter(new KutuListesiDisinaBasis(qApp));
}

}  // namespace onm
