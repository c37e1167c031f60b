#include "platform/widgets/UygulamaGorunumu.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QStyle>
#include <QTimer>
#include <QWindow>
#include <algorithm>

namespace onm {
namespace {

constexpr int YaziBoyu = 8;

// The date box a widget belongs to: the box itself or its line edit.
QDateTimeEdit* tarihKutusu(QObject* nesne) {
    if (auto* kutu = qobject_cast<QDateTimeEdit*>(nesne)) {
        return kutu;
    }
    if (qobject_cast<QLineEdit*>(nesne) != nullptr) {
        return qobject_cast<QDateTimeEdit*>(nesne->parent());
    }
    return nullptr;
}

constexpr const char* FareIleGirildi = "_onm_fareIleGirildi";
constexpr const char* SonRakamBolumu = "_onm_sonRakamBolumu";

// Watches every widget of the application for a date box the mouse moved into: when the click
// that brought the focus ends, the day is selected.
class TarihYazimi final : public QObject {
  public:
    using QObject::QObject;

  private:
    // A dot typed after a part the digits already filled (the box went on to the next part by
    // itself) would skip a part: it is dropped, so "15.12.2026" reads as "15122026" does.
    static bool ayiriciAtlanir(QDateTimeEdit* kutu, const QString& metin) {
        const int bolum = kutu->currentSectionIndex();
        if (metin.size() == 1 && metin[0].isDigit()) {
            kutu->setProperty(SonRakamBolumu, bolum);
            return false;
        }
        const QVariant son = kutu->property(SonRakamBolumu);
        kutu->setProperty(SonRakamBolumu, QVariant());
        static const QString ayiricilar = QStringLiteral("./,-");
        return metin.size() == 1 && ayiricilar.contains(metin[0]) && son.isValid() &&
               son.toInt() != bolum;
    }

  protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override {
        if (olay->type() == QEvent::FocusIn) {
            if (QDateTimeEdit* kutu = tarihKutusu(nesne)) {
                const bool fare = static_cast<QFocusEvent*>(olay)->reason() == Qt::MouseFocusReason;
                kutu->setProperty(FareIleGirildi, fare);
            }
        } else if (olay->type() == QEvent::KeyPress) {
            if (auto* kutu = qobject_cast<QDateTimeEdit*>(nesne)) {
                return ayiriciAtlanir(kutu, static_cast<QKeyEvent*>(olay)->text());
            }
        } else if (olay->type() == QEvent::MouseButtonRelease &&
                   static_cast<QMouseEvent*>(olay)->button() == Qt::LeftButton) {
            QDateTimeEdit* kutu = tarihKutusu(nesne);
            if (kutu != nullptr && kutu->property(FareIleGirildi).toBool()) {
                kutu->setProperty(FareIleGirildi, false);
                // After the box's own handling of the click has placed the cursor.
                QPointer<QDateTimeEdit> hedef(kutu);
                QTimer::singleShot(0, kutu, [hedef] {
                    if (hedef != nullptr && hedef->hasFocus()) {
                        tarihYazimaHazirla(hedef);
                    }
                });
            }
        }
        return false;
    }
};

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

void tarihYazimaHazirla(QDateTimeEdit* kutu) {
    const QDateTimeEdit::Section ilk = kutu->sectionAt(0);
    kutu->setSelectedSection(ilk == QDateTimeEdit::NoSection ? QDateTimeEdit::DaySection : ilk);
}

void uygulamaGorunumunuKur() {
    static bool kuruldu = false;
    if (kuruldu || qApp == nullptr) {
        return;
    }
    kuruldu = true;
    QApplication::setFont(uygulamaYaziTipi());
    qApp->installEventFilter(new TarihYazimi(qApp));
    qApp->installEventFilter(new KutuListesiDisinaBasis(qApp));
}

}  // namespace onm
