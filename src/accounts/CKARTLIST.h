#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QTableWidget;

namespace onm {

class Frames;
class StyleButon;

// The account picker: the live cards by code and short title, narrowed by what is typed into
// the list. The choice goes back to the window that opened it (the card window by code and
// Enter, a document window by title and account key), then the picker closes.
class CKARTLIST : public QWidget {
    Q_OBJECT

  public:
    CKARTLIST();

    bool Load();
    void Activate();

    // The window that opened the picker and takes its choice.
    Q_INVOKABLE void cagiranAyarla(QWidget* pencere);
    // Scrolls the list as one wheel notch does (rotation above 0: up).
    Q_INVOKABLE void MouseWheel(int MouseKeys, int Rotation, int Xpos, int Ypos);

    // Hands the current row back; false when no window took it.
    bool sec(bool enterIle);
    // The list narrowed by the text of ARATEXT (a document writes a typed title there).
    Q_INVOKABLE void ara();

    Frames* Frames1 = nullptr;
    QLabel* Image1 = nullptr;
    StyleButon* xxx = nullptr;
    QTableWidget* GRID1 = nullptr;
    QLineEdit* ARATEXT = nullptr;

  protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

  private:
    void listele(const QString& arama);
    QWidget* hedef() const;

    QPointer<QWidget> cagiran_;
    QPointer<QWidget> sonEtkin_;
};

}  // namespace onm
