#pragma once

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QWidget>

namespace onm::test {

// Keys sent to the widget one by one; letters beyond ASCII go as text, the way a Turkish
// keyboard sends them.
inline void tusla(QWidget* hedef, const QString& metin) {
    for (const QChar harf : metin) {
        if (harf.unicode() < 128) {
            QTest::keyClick(hedef, static_cast<char>(harf.unicode()));
        } else {
            QTest::sendKeyEvent(QTest::Click, hedef, Qt::Key_unknown, QString(harf),
                                Qt::NoModifier);
        }
    }
}

// The box focused, its text selected and typed over, as a user types into it (an editable
// combo's own line edit takes the keys).
inline void kutuyaYaz(QWidget* kutu, const QString& metin) {
    kutu->setFocus(Qt::OtherFocusReason);
    QWidget* hedef = kutu;
    if (auto* k = qobject_cast<QComboBox*>(kutu); k != nullptr && k->lineEdit() != nullptr) {
        hedef = k->lineEdit();
    }
    if (auto* s = qobject_cast<QLineEdit*>(hedef)) {
        s->selectAll();
    }
    tusla(hedef, metin);
}

// A date picker typed over as a user does: a double-click on the day, then the digits (of the
// day, or of day, month and year).
inline void gunYaz(QDateEdit* kutu, const QString& rakamlar) {
    auto* satir = kutu->findChild<QLineEdit*>();
    QTest::mouseDClick(satir, Qt::LeftButton, {}, QPoint(6, satir->height() / 2));
    QTest::keyClicks(kutu, rakamlar);
}

}  // namespace onm::test
