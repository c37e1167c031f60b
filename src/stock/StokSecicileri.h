#pragma once

#include <QPointer>
#include <QWidget>

#include "stock/StokListeIslemleri.h"

class QLabel;
class QLineEdit;
class QTableView;

namespace onm {

class Frames;
class StyleButon;

// The pickers' common shape: a list that narrows as the user types into it and a choice that
// goes back to an entry window. The grid takes the keys; the search box only shows them.
class SeciciPenceresi : public QWidget {
    Q_OBJECT

  public:
    SeciciPenceresi(const char* ad, const QString& baslik, const QString& cerceveBasligi, float en,
                    float boy);
    ~SeciciPenceresi() override;

    // Reads the list again for the search text.
    Q_INVOKABLE virtual void FILTRELE() = 0;
    // Lays out the grid's columns.
    Q_INVOKABLE virtual void DZN() = 0;
    // A cell as the designs count them: row 0 the headings, the lines from row 1; an empty
    // list still has an empty row 1.
    Q_INVOKABLE QString hucre(int satir, int sutun) const;

    Frames* Frames1 = nullptr;
    QTableView* GRID1 = nullptr;
    QLineEdit* TxtFrm = nullptr;  // the code of the window the choice goes to
    StyleButon* xxx = nullptr;
    QLabel* Image1 = nullptr;

  protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    // The search box of the window (SQLTEXT or ARATEXT).
    virtual QLineEdit* aramaKutusu() const = 0;
    // A key typed into the grid; the window decides what it does.
    virtual void tusBasildi(int tus, const QString& metin) = 0;
    virtual void tiklandi() = 0;
    void listele(const SeciciSorgusu& sorgu);
    void listele(SayfaliModel::Okuyucu okuyucu);
    // The wheel scrolls GRID1 while this picker is the active window (the short picker has no
    // part in wheel scrolling, so each picker asks for it).
    void tekerlekleKaydir();
    // The list read for the search text; a read error is shown, the list left as it was.
    void listeyiDoldur();
    // This picker becomes the window the wheel scrolls.
    void tekerlegeBaglan();
    void sutunlar(const QStringList& basliklar, const QList<float>& genislikler);
    // Column 0 (or another) of the current line; empty without one.
    QString secili(int sutun = 0) const;
    // Adds or drops the typed character; false for keys that are neither.
    bool aramayaEkle(int tus, const QString& metin);
    // Writes the code into the target's box, gives it the focus and sends it Enter.
    static void enterIleVer(QWidget* hedef, const char* kutu, const QString& kod);
    // The quick stock card for a card that does not exist yet (rights first).
    bool hizliKartAc();

    SayfaliModel* model_ = nullptr;
};

// The stock picker "Stok Kart Listesi".
class STOKLIST : public SeciciPenceresi {
    Q_OBJECT

  public:
    STOKLIST();
    bool Load();
    void FILTRELE() override;
    void DZN() override;
    void sec();

    QLineEdit* SQLTEXT = nullptr;
    StyleButon* BtnYeni = nullptr;

  protected:
    QLineEdit* aramaKutusu() const override { return SQLTEXT; }
    void tusBasildi(int tus, const QString& metin) override;
    void tiklandi() override { sec(); }
};

// The short stock picker the quick-sale window opens.
class STOKLISTKISA : public SeciciPenceresi {
    Q_OBJECT

  public:
    STOKLISTKISA();
    bool Load();
    void FILTRELE() override;
    void DZN() override;
    // The choice to the window that opened the picker, or else to the first open window of
    // the list (the click's order differs from Enter's).
    void sec(bool tiklama);

    QLineEdit* SQLTEXT = nullptr;
    StyleButon* BtnYeni = nullptr;

  protected:
    QLineEdit* aramaKutusu() const override { return SQLTEXT; }
    void tusBasildi(int tus, const QString& metin) override;
    void tiklandi() override { sec(true); }
};

// The lot picker "LOTLAR".
class LOTLAR : public SeciciPenceresi {
    Q_OBJECT

  public:
    LOTLAR();
    bool Load();
    void FILTRELE() override;
    void DZN() override;
    // Hands the current line to the window named by TxtFrm; false when it names none.
    bool sec();

    QLineEdit* ARATEXT = nullptr;

  protected:
    QLineEdit* aramaKutusu() const override { return ARATEXT; }
    void tusBasildi(int tus, const QString& metin) override;
    void tiklandi() override { sec(); }
};

}  // namespace onm
