#include "platform/widgets/SecilenOge.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include "platform/widgets/ListeKutusu.h"

namespace onm {

SecilenOge::SecilenOge(QComboBox* kutu) : QObject(kutu), kutu_(kutu) {
    kutu->installEventFilter(this);
    kutu->view()->installEventFilter(this);
    kutu->view()->viewport()->installEventFilter(this);
    // A pick from the list is heard before the box takes it: a click, a key in the open list,
    // or the arrows and the wheel on the box itself.
    connect(kutu, &QComboBox::activated, this, &SecilenOge::secildi);
    connect(kutu, &QComboBox::currentIndexChanged, this, &SecilenOge::secildi);
    if (QLineEdit* satir = kutu->lineEdit()) {
        connect(satir, &QLineEdit::textEdited, this, [this] {
            yazildi_ = true;
            secilen_ = -1;
        });
    }
}

void SecilenOge::secildi(int oge) {
    // Typing then Enter puts the box on the first item of the text: that is no pick.
    if (!yazildi_) {
        secilen_ = oge;
    }
}

bool SecilenOge::eventFilter(QObject* nesne, QEvent* olay) {
    const bool listede = nesne != kutu_;
    switch (olay->type()) {
        case QEvent::MouseButtonRelease:
            yazildi_ = yazildi_ && !listede;
            break;
        case QEvent::KeyPress: {
            const int tus = static_cast<QKeyEvent*>(olay)->key();
            if (listede || tus == Qt::Key_Up || tus == Qt::Key_Down || tus == Qt::Key_PageUp ||
                tus == Qt::Key_PageDown || tus == Qt::Key_Home || tus == Qt::Key_End) {
                yazildi_ = false;
            }
            break;
        }
        case QEvent::Wheel:
            yazildi_ = yazildi_ && listede;
            break;
        default:
            break;
    }
    return false;
}

int SecilenOge::ayniMetinli(int* ilk) const {
    const QString metin = kutu_->currentText();
    int sayi = 0;
    for (int i = 0; i < kutu_->count(); ++i) {
        if (kutu_->itemText(i) == metin && sayi++ == 0) {
            *ilk = i;
        }
    }
    return sayi;
}

int SecilenOge::oge() const {
    if (!yazildi_ && secilen_ >= 0 && secilen_ < kutu_->count() &&
        kutu_->itemText(secilen_) == kutu_->currentText()) {
        return secilen_;
    }
    int ilk = -1;
    return ayniMetinli(&ilk) == 1 ? ilk : -1;
}

void SecilenOge::goster(const QString& metin, int oge) {
    metniGoster(kutu_, metin, oge);
    secilen_ = oge;
    yazildi_ = false;
}

}  // namespace onm
