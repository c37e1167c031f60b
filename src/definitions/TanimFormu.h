#pragma once

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace onm {

class Frames;
class StyleButon;

// The common shape of the small definition windows: an edit area for one row of a definition
// table, the list of its rows below and a row of buttons. Each window names its controls,
// lays them out as designed and supplies its list, its click, its save and its delete; the
// shape wires the buttons, the list and the rights. Writing stays closed unless the window
// was opened with write rights, whatever a button's state.
class TanimFormu : public QWidget {
    Q_OBJECT

  public:
    // One column of the list: heading, width in twips (0 hides it) and alignment.
    struct Sutun {
        QString baslik;
        float en = 0;
        Qt::Alignment hiza = Qt::AlignLeft | Qt::AlignVCenter;
    };

    ~TanimFormu() override;

    Frames* Frames1 = nullptr;
    Frames* Frames2 = nullptr;
    QTableWidget* GRID1 = nullptr;

    // The window's load; false when it unloads itself (nobody logged in).
    bool Load();
    // The rights answer of the opening: read-only (2) also locks the edit controls.
    void yetkiUygula(int cevap);
    // Refills the list from the database; the list is emptied first, so a click can only
    // ever pick a row that is in the table now.
    Q_INVOKABLE void FILTRELE();
    Q_INVOKABLE void GRD1DZN();

    // The rows behind the list, each with the columns its click copies (more than shown).
    const QList<QStringList>& satirlar() const { return satirlar_; }

  protected:
    TanimFormu(const QString& ad, const QString& baslik, float en, float boy);

    // The skeleton's buttons, whatever each window names them; the window makes them.
    StyleButon* yeniDugmesi = nullptr;
    StyleButon* kaydetDugmesi = nullptr;
    StyleButon* silDugmesi = nullptr;
    StyleButon* cikisDugmesi = nullptr;
    StyleButon* yardimDugmesi = nullptr;
    StyleButon* kapatDugmesi = nullptr;

    // Wires the skeleton's controls that the window made; called at the end of its constructor.
    void kur(QList<Sutun> sutunlar, int yardimBaglami, bool oturumDenetimi = true);

    virtual void yukle(const QSqlDatabase& db) { Q_UNUSED(db); }
    virtual QList<QStringList> listeSatirlari(const QSqlDatabase& db) = 0;
    virtual void listeDoldu() {}
    virtual void satirSecildi(const QStringList& satir) = 0;
    virtual void yeni() = 0;
    virtual void kaydet(const QSqlDatabase& db) = 0;
    virtual void sil(const QSqlDatabase& db) = 0;
    // The edit controls that read-only rights lock, beside KAYDET, Sil_ and YENI.
    virtual QList<QWidget*> yazmaDenetimleri() const { return {}; }

    // The table and key column of the list's rows (the key the first column of each row), for
    // a window that saves a clicked row over the version it loaded; none by default.
    struct SurumTablosu {
        QString tablo;
        QString anahtar;
    };
    virtual std::optional<SurumTablosu> surumTablosu() const { return std::nullopt; }
    // The version of the row in the edit controls, as the list read it when it was clicked or
    // as this window last saved it; empty for a new row.
    const QString& yukluSurum() const { return yukluSurum_; }
    void surumTut(const QString& surum) { yukluSurum_ = surum; }
    // Shows why a save stopped; a row changed or deleted by another user since it was loaded
    // also re-reads the list, so a click loads the row as it stands now.
    void durduGoster(const QString& mesaj);

    bool yazabilir() const;
    bool sor(const QString& soru) const;
    static QSqlDatabase sirket();
    // Runs a step that touches data; a data error is shown and ends the step.
    bool dene(const std::function<void()>& is);

    // Building blocks, placed in twips as designed.
    QLabel* resim(QWidget* ust, const char* ad, float en, float boy);
    QComboBox* tamamlayanKutu(QWidget* ust, const char* ad, float sol, float tepe, float en,
                              bool sagOkEnter = true);

    // A click on a cell of the list; by default a row with a key goes to the edit controls.
    virtual void tiklandi(int satir, int sutun);

  private:
    QList<Sutun> sutunlar_;
    QList<QStringList> satirlar_;
    QHash<QString, QString> surumlar_;
    QString yukluSurum_;
    int yardimBaglami_ = 0;
    bool oturumDenetimi_ = true;
};

}  // namespace onm
