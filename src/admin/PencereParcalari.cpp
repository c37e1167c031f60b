/*
 * Places the controls of the administration windows and adds behaviour to them: completing typed
 * text, selecting on focus and running a callback on activation. Each behaviour is an event filter
 * object whose parent is the widget it watches, so creating it is enough and it is destroyed with
 * that widget. Completion goes from OtoTamamlayici through ilkEslesenleTamamla to ilkEslesen,
 * which searches the lower-cased items that KucukOgeler caches on the combo box.
 */
#include "admin/PencereParcalari.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPixmap>
#include <QTableWidget>
#include <QTimer>

#include "admin/KutuAramasi.h"
#include "admin/YonetimKancalari.h"
#include "core/Oturum.h"
#include "platform/format/TurkceMetin.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/ListeKutusu.h"
#include "platform/widgets/StyleButon.h"

namespace onm {

namespace {

// The lower-cased texts of a combo box's items, kept until its items change.
class KucukOgeler : public QObject {
  public:
    // ilkEslesen finds the cache by this object name and casts the hit unchecked, so no other
    // direct child of a combo box may carry it.
    static constexpr const char* Ad = "onm_kucuk_ogeler";

    explicit KucukOgeler(QComboBox* kutu) : QObject(kutu), kutu_(kutu) {
        setObjectName(QLatin1String(Ad));
    }

    // The model is compared on each call because a replaced model sends none of the signals
    // watched here. The list is rebuilt only when asked for, so many changes in a row cost one
    // rebuild.
    const QStringList& liste() {
        if (kutu_->model() != model_) {
            modeleBaglan();
        }
        if (!gecerli_) {
            ogeler_.clear();
            ogeler_.reserve(kutu_->count());
            for (int i = 0; i < kutu_->count(); ++i) {
                ogeler_ << trKucuk(kutu_->itemText(i));
            }
            gecerli_ = true;
        }
        return ogeler_;
    }

  private:
    void modeleBaglan() {
        // Changes in a model the box no longer uses must not discard the texts of the current one.
        for (const QMetaObject::Connection& b : baglantilar_) {
            disconnect(b);
        }
        model_ = kutu_->model();
        gecerli_ = false;
        const auto bozuldu = [this] { gecerli_ = false; };
        using M = QAbstractItemModel;
        baglantilar_ = {connect(model_, &M::rowsInserted, this, bozuldu),
                        connect(model_, &M::rowsRemoved, this, bozuldu),
                        connect(model_, &M::rowsMoved, this, bozuldu),
                        connect(model_, &M::dataChanged, this, bozuldu),
                        connect(model_, &M::layoutChanged, this, bozuldu),
                        connect(model_, &M::modelReset, this, bozuldu)};
    }

    QComboBox* kutu_;
    QAbstractItemModel* model_ = nullptr;
    QList<QMetaObject::Connection> baglantilar_;
    QStringList ogeler_;
    bool gecerli_ = false;
};

}  // namespace

// For "ankara" and the items "Ankara 2", "Ankara" the answer is 0, or 1 with `esitOnce`. An empty
// text is a prefix of every item, so it finds the first one unless `esitOnce` meets an empty item.
int ilkEslesen(QComboBox* kutu, const QString& metin, bool esitOnce) {
    auto* kucuk = static_cast<KucukOgeler*>(
        kutu->findChild<QObject*>(QLatin1String(KucukOgeler::Ad), Qt::FindDirectChildrenOnly));
    if (!kucuk) {
        kucuk = new KucukOgeler(kutu);
    }
    const QString aranan = trKucuk(metin);
    const QStringList& ogeler = kucuk->liste();
    int bulunan = -1;
    for (int i = 0; i < ogeler.size(); ++i) {
        if (esitOnce && ogeler[i] == aranan) {
            return i;
        }
        if (bulunan < 0 && ogeler[i].startsWith(aranan)) {
            if (!esitOnce) {
                return i;
            }
            // Kept as the fallback while the search goes on for an equal item.
            bulunan = i;
        }
    }
    return bulunan;
}

void ilkEslesenleTamamla(QComboBox* kutu, const QString& metin, bool& calisiyor) {
    const int i = ilkEslesen(kutu, metin);
    if (i < 0) {
        return;
    }
    const QString oge = kutu->itemText(i);
    QLineEdit* satir = kutu->lineEdit();
    // Taken before the text is replaced, since that moves the caret.
    const int imlec = satir->cursorPosition();
    // Our own edit must not start another completion.
    calisiyor = true;
    yazilaniTamamla(kutu, oge);
    calisiyor = false;
    // Selects backwards from the end: with "Ankara" and the caret at 3 this is (6, -3), which
    // marks "ara" and leaves the caret at 3. The next key typed replaces the marked rest.
    satir->setSelection(oge.size(), imlec - oge.size());
}
namespace {

class OdakSecici : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override {
        if (olay->type() == QEvent::FocusIn) {
            // After the press that gave the focus, which would place the caret.
            QTimer::singleShot(0, nesne, [nesne] {
                if (auto* k = qobject_cast<QLineEdit*>(nesne)) {
                    k->selectAll();
                }
            });
        }
        return false;
    }
};

class OtoTamamlayici : public QObject {
  public:
    explicit OtoTamamlayici(QComboBox* kutu) : QObject(kutu), kutu_(kutu) {
        // The combo box is its text box's focus proxy: typed keys reach the combo first, which
        // hands them to the text box past its filters.
        kutu->installEventFilter(this);
        kutu->lineEdit()->installEventFilter(this);
        connect(kutu, &QComboBox::editTextChanged, this, &OtoTamamlayici::degisti);
    }

  protected:
    bool eventFilter(QObject*, QEvent* olay) override {
        if (olay->type() == QEvent::KeyPress) {
            // Remembered until the next key: completing after Backspace would put back what was
            // just erased.
            geriTus_ = static_cast<QKeyEvent*>(olay)->key() == Qt::Key_Backspace;
        }
        return false;
    }

  private:
    void degisti(const QString& metin) {
        // `calisiyor_` stops the change made by the completion itself. An empty text would match
        // the first item and refill a box that was just cleared.
        if (calisiyor_ || geriTus_ || metin.isEmpty()) {
            return;
        }
        ilkEslesenleTamamla(kutu_, metin, calisiyor_);
    }

    QComboBox* kutu_;
    bool geriTus_ = false;
    bool calisiyor_ = false;
};

// Covers both ways a window can live: inside an MDI sub-window it follows that frame's signal, as
// a window of its own it follows its activation events.
class EtkinlikIzleyici : public QObject {
  public:
    EtkinlikIzleyici(QWidget* pencere, std::function<void()> is)
        : QObject(pencere), pencere_(pencere), is_(std::move(is)) {
        pencere->installEventFilter(this);
        kutuyaBaglan();
    }

  protected:
    bool eventFilter(QObject*, QEvent* olay) override {
        // The window may be put into a sub-window, or taken out, after this object was made, so
        // the connection is renewed with each new parent.
        if (olay->type() == QEvent::ParentChange) {
            kutuyaBaglan();
        } else if (olay->type() == QEvent::ActivationChange && pencere_->isWindow() &&
                   pencere_->isActiveWindow()) {
            QTimer::singleShot(0, this, [this] { is_(); });
        }
        return false;
    }

  private:
    void kutuyaBaglan() {
        // Without this, returning to the same sub-window would run `is_` twice per activation. On
        // the first call there is no connection yet and nothing happens.
        QObject::disconnect(baglanti_);
        if (auto* kutu = qobject_cast<QMdiSubWindow*>(pencere_->parentWidget())) {
            // The signal comes before the activation; queued, `is_` runs once control is back in
            // the event loop.
            baglanti_ = connect(
                kutu, &QMdiSubWindow::aboutToActivate, this, [this] { is_(); },
                Qt::QueuedConnection);
        }
    }

    QWidget* pencere_;
    std::function<void()> is_;
    QMetaObject::Connection baglanti_;
};

QPixmap kutuResmi(bool isaretli) {
    QPixmap resim(16, 16);
    resim.fill(Qt::white);
    QPainter p(&resim);
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(2, 2, 11, 11);
    if (isaretli) {
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(4, 8, 7, 11);
        p.drawLine(7, 11, 12, 4);
    }
    return resim;
}

}  // namespace

QLabel* etiket(QWidget* ust, const QString& metin, float sol, float tepe, float en, float boy) {
    auto* e = new QLabel(metin, ust);
    twipYerlestir(e, sol, tepe, en, boy);
    return e;
}

StyleButon* dugme(QWidget* ust, const char* ad, const QString& metin, float sol, float tepe,
                  float en, float boy) {
    auto* d = denetim<StyleButon>(ust, ad, sol, tepe, en, boy);
    d->setText(metin);
    return d;
}

Frames* cerceve(QWidget* ust, const char* ad, const QString& baslik, float sol, float tepe,
                float en, float boy) {
    auto* c = denetim<Frames>(ust, ad, sol, tepe, en, boy);
    c->setCaption(baslik);
    c->setStil(oturum().TemaNo.trimmed().toInt());
    return c;
}

QLineEdit* kutu(QWidget* ust, const char* ad, float sol, float tepe, float en, int uzunluk,
                float boy) {
    auto* k = denetim<QLineEdit>(ust, ad, sol, tepe, en, boy);
    // Zero or less keeps the default limit of QLineEdit.
    if (uzunluk > 0) {
        k->setMaxLength(uzunluk);
    }
    return k;
}

QLabel* surukleResmi(QWidget* ust, QWidget* pencere, const char* ad, float sol, float tepe,
                     float en, float boy) {
    auto* resim = denetim<QLabel>(ust, ad, sol, tepe, en, boy);
    // Goes beneath its siblings, so that it neither covers them nor takes their clicks.
    resim->lower();
    yonetimKancalari().surukle(resim, pencere);
    return resim;
}

void odaktaSec(QLineEdit* k) {
    k->installEventFilter(new OdakSecici(k));
}

void otoTamamlaBagla(QComboBox* k) {
    // Must come first: a combo box that is not editable has no lineEdit(), which the constructor
    // of OtoTamamlayici uses. NoInsert keeps Enter from adding the typed text as an item.
    k->setEditable(true);
    k->setInsertPolicy(QComboBox::NoInsert);
    new OtoTamamlayici(k);
}

void etkinlesinceCalistir(QWidget* pencere, std::function<void()> is) {
    new EtkinlikIzleyici(pencere, std::move(is));
}

void pencereyiGoster(QWidget* pencere) {
    // For a window in an MDI area the frame has to be shown and raised, not just its content. A
    // window with another parent, or with none, goes to the hook.
    QWidget* kutu = pencere->parentWidget() != nullptr ? pencere->parentWidget() : pencere;
    if (qobject_cast<QMdiSubWindow*>(kutu) != nullptr) {
        kutu->show();
        kutu->raise();
        return;
    }
    yonetimKancalari().pencereGoster(pencere);
}

QIcon isaretIkonu(bool isaretli) {
    // Drawn once, at the first call, which needs a running GUI application because of QPixmap.
    static const QIcon var(kutuResmi(true));
    static const QIcon yok(kutuResmi(false));
    return isaretli ? var : yok;
}

// A cell that was never filled has no item and reads as empty text, as does a position outside the
// grid.
QString hucre(const QTableWidget* izgara, int satir, int sutun) {
    const QTableWidgetItem* oge = izgara->item(satir, sutun);
    return oge == nullptr ? QString() : oge->text();
}

}  // namespace onm
