#pragma once

#include <QWidget>

class QLineEdit;
class QTreeWidget;

namespace onm {

class Frames;
class StyleButon;

// The tree of main accounts and their sub-accounts that the journal entry picks an account
// from: the chosen line's text goes into the journal entry's cell box.
class ANAHESAPSEC : public QWidget {
    Q_OBJECT

  public:
    ANAHESAPSEC();

    Frames* Frames1 = nullptr;
    StyleButon* Command2 = nullptr;  // "Seç"
    StyleButon* Command3 = nullptr;  // "Tüm Hesaplar"
    StyleButon* Command1 = nullptr;  // "Çıkış"
    QLineEdit* Text1 = nullptr;
    QTreeWidget* TreeView1 = nullptr;

    bool Load();
    // Fills the tree afresh with the whole chart.
    void agaciDoldur();

  protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

  private:
    void sec();
    void secileniYaz();
};

}  // namespace onm
