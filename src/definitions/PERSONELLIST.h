#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

class QLineEdit;
class QTableWidget;

namespace onm {

class Frames;
class StyleButon;

// The personnel picker of the personnel window: typing into the list narrows it, a click or
// Enter hands the row's code back and closes the picker.
class PERSONELLIST : public QWidget {
    Q_OBJECT

  public:
    PERSONELLIST();
    ~PERSONELLIST() override;

    Frames* Frames1 = nullptr;
    QTableWidget* GRID1 = nullptr;
    QLineEdit* ARATEXT = nullptr;
    StyleButon* xxx = nullptr;

    bool Load();
    Q_INVOKABLE void FILTRELE();
    Q_INVOKABLE void DZN();

  protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

  private:
    void geriVer(int satir);

    QList<QStringList> satirlar_;
};

}  // namespace onm
