#pragma once

#include <QDate>
#include <QStringList>
#include <QWidget>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace onm {

class Frames;
class StyleButon;
struct AjandaPersoneli;

// One agenda entry: created, loaded, changed, saved and deleted. The month view and the day
// list share one instance; every reminder is an instance of its own.
class AJANDANOT : public QWidget {
    Q_OBJECT

  public:
    AJANDANOT();

    bool Load();

    Frames* Frames1 = nullptr;
    QLabel* Image1 = nullptr;
    StyleButon* YENI = nullptr;
    StyleButon* KAYDET = nullptr;
    StyleButon* Sil_ = nullptr;
    StyleButon* CIK = nullptr;
    StyleButon* StyleButon1 = nullptr;  // "--"
    StyleButon* xxx = nullptr;
    QDateEdit* DtBas = nullptr;
    QLineEdit* TxtSaat = nullptr;
    QDateEdit* DtBit = nullptr;
    QLineEdit* TxtSaat2 = nullptr;
    QLineEdit* TxtBas = nullptr;
    QPlainTextEdit* txtAck1 = nullptr;
    QLineEdit* txtAck2 = nullptr;
    QLineEdit* txtAck3 = nullptr;
    QComboBox* CmbUsr = nullptr;
    StyleButon* StyleButon3 = nullptr;  // "Ekle"
    StyleButon* StyleButon4 = nullptr;  // "Sil"
    QListWidget* LstUsr = nullptr;
    QLineEdit* TxtId = nullptr;

    // Loads the live entry whose number stands in TxtId; nothing for an empty key or "0".
    Q_INVOKABLE void ac();
    // Both dates of a new entry (the day clicked in the month view).
    Q_INVOKABLE void tarihleriYaz(const QDate& gun);
    // A new entry on the day: what the window held (a stored entry's number too) is cleared,
    // after a question when it holds changes not saved.
    Q_INVOKABLE void yeniGirdi(const QDate& gun);
    // The stored entry in place of what the window holds, after a question when it holds
    // changes not saved.
    Q_INVOKABLE void girdiyiAc(qlonglong id);
    void YENI_Click();
    void KAYDET_Click();
    void Sil_Click();

  protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

  private:
    void personelEkle();
    void personelSatiriEkle(const AjandaPersoneli& p);
    void saatKutusu(QLineEdit* kutu);
    void yetkiyiUygula();
    void ayGorunumunuTazele();
    // The entry's fields as shown, to tell whether they changed since the last load or save.
    QStringList alanlar() const;
    // Whether what the window holds may give way to another entry: changes not saved only
    // after the user agrees to drop them.
    bool degisiklikBirakilabilir() const;
    void kaydedildiSay();

    QStringList kaydedilen_;
    QString surum_;  // the entry's version as loaded or last saved
};

}  // namespace onm
