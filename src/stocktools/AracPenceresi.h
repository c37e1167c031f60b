#pragma once

#include <QSqlDatabase>
#include <QWidget>

namespace onm {

class Frames;
class StyleButon;

// The shell the stock tools share: a child window of the main window under its rights key and
// caption, with its main frame, the wheel hooked while it is active and released when it goes,
// and the load that places it and takes the theme before the window's own load.
class AracPenceresi : public QWidget {
    Q_OBJECT

  public:
    ~AracPenceresi() override;

    bool Load();

    Frames* Frames1 = nullptr;

  protected:
    AracPenceresi(const QString& anahtar, const QString& baslik);

    // The window's own part of the load, after the placement; false closes it.
    virtual bool yukle() { return true; }
    // A button that closes the window without a question.
    void kapatir(StyleButon* dugme);
    static QSqlDatabase sirket();

    void closeEvent(QCloseEvent* olay) override;
};

}  // namespace onm
