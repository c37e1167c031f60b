#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QWidget>
#include <memory>

#include "stock/StokOrtami.h"

namespace onm::test {

// An entry window as the pickers and the quick card meet it: its stock-code, lot and
// stock-name boxes, an Enter handler on the code box and STKARA, each recorded.
class GirisPenceresi : public QWidget {
    Q_OBJECT

  public:
    explicit GirisPenceresi(const QString& ad);
    Q_INVOKABLE void STKARA();

    QLineEdit* TxtStkKd = nullptr;
    QLineEdit* TxtLot = nullptr;
    QComboBox* CmbStk = nullptr;
    QStringList olaylar;

  protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
};

// The stock windows among the child windows of a main-window area, the stand-ins of the
// entry windows registered by their names.
class StokPencereTesti : public StokTesti {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Opens a window through the registry, as the other windows do.
    template <typename T>
    T* ac(const QString& ad) {
        return qobject_cast<T*>(pencereAc(ad));
    }
    QWidget* pencereAc(const QString& ad);
    GirisPenceresi* giris(const QString& ad);
    // Types the text key by key, Turkish letters too.
    static void tusla(QWidget* hedef, const QString& metin);
    // Lets the queued keys and activations arrive.
    static void bekle();

    std::unique_ptr<QWidget> ana;
    QMdiArea* alan = nullptr;
};

}  // namespace onm::test
