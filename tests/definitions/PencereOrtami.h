#pragma once

#include <QMdiArea>
#include <QTest>
#include <memory>

#include "definitions/TanimOrtami.h"

class QAbstractButton;
class QComboBox;
class QTableWidget;

namespace onm::test {

// The definition windows among the child windows of a main-window area with its two bars,
// opened through the registry with the rights answer given, driven by keys and clicks.
class TanimPencereTesti : public TanimTesti {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the window by name as the menu does after its rights check.
    template <typename T>
    T* ac(const QString& ad, int cevap = 1) {
        return qobject_cast<T*>(acVeYetkilendir(ad, cevap));
    }
    QWidget* acVeYetkilendir(const QString& ad, int cevap);

    static void tikla(QAbstractButton* dugme);
    // Clicks the cell of the list (and double-clicks it).
    static void hucreTikla(QTableWidget* izgara, int satir, int sutun);
    static void hucreCiftTikla(QTableWidget* izgara, int satir, int sutun);
    // Types the text into the widget as key presses, Turkish letters included.
    static void tuslar(QWidget* hedef, const QString& metin);
    // Gives the control the focus and types the text.
    static void yaz(QWidget* kutu, const QString& metin);
    static void odakla(QWidget* denetim);
    // The texts of a list's column, row by row.
    static QStringList sutun(const QTableWidget* izgara, int sutun);
    // Lets the queued steps (sent keys, queued clicks) run.
    static void bekleyenler();

    std::unique_ptr<QMdiArea> alan;
    QWidget sol;
    QWidget ust;
};

}  // namespace onm::test
