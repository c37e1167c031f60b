#pragma once

#include <QStringList>
#include <QWidget>
#include <set>

#include "documents/lists/BelgeListeleri.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSqlDatabase;
class QTableView;

namespace onm {

class Frames;
class ListeModeli;
class StyleButon;
class VistaProgresbar;

// What sets one document list apart from the others.
struct BelgeListesiTanimi {
    const char* ad;
    QString baslik;
    BelgeListesiTuru tur;
    QString turEtiketi;
    QString noBasEtiketi;
    QString noBitEtiketi;
    QStringList turler;  // the type list; empty when the window reads it on load
    QString yaziciAnahtari;
    QString sablon;
    QString belgePenceresi;    // the entry window (and its rights key) a row opens in
    std::set<int> kirmizilar;  // the columns a "-" row shows red
    bool stoklu;               // the stock code and name filters
    bool sagOk;                // Right arrow in a filter list sends Enter
    float izgaraTepe;
};

// The document lists' window: date range, account, type and number filters (with type-ahead),
// the search with its busy display, the grid whose row opens its document in the entry window,
// and the print panel that prints the list or opens it in the spreadsheet program. The search
// reads the filters as they stand; its first page shows at once and the rest follows while the
// window stays usable.
class BelgeListesi : public QWidget {
    Q_OBJECT

  public:
    explicit BelgeListesi(const BelgeListesiTanimi& tanim);
    ~BelgeListesi() override;

    bool Load();

    Frames* Frames1 = nullptr;
    QDateEdit* DtBas = nullptr;
    QDateEdit* DtBit = nullptr;
    QComboBox* CmbHspAd = nullptr;
    QComboBox* Cmbİslm = nullptr;
    QLineEdit* TxtFtrBas = nullptr;
    QLineEdit* TxtFtrBit = nullptr;
    QLineEdit* TxtStKd = nullptr;
    QComboBox* CmbStAd = nullptr;
    StyleButon* BtnAra = nullptr;
    QTableView* GRID1 = nullptr;
    Frames* MESGUL = nullptr;
    VistaProgresbar* Bar = nullptr;
    QLabel* LblKyt = nullptr;
    StyleButon* BtnYzdr = nullptr;
    StyleButon* BtnHelp = nullptr;
    StyleButon* CIK = nullptr;
    StyleButon* xxx = nullptr;

    // The print panel.
    Frames* Frames2 = nullptr;
    QComboBox* CmbYzc = nullptr;
    QRadioButton* OpYzdr = nullptr;
    QRadioButton* OpExc = nullptr;
    StyleButon* StyleButon5 = nullptr;  // "Çıkış"
    StyleButon* StyleButon6 = nullptr;  // "Gönder"
    StyleButon* StyleButon7 = nullptr;  // "Yzc.Kaydet"

    // Runs the search with the filters as they stand.
    Q_INVOKABLE void FILTRELE();
    // Lays the grid out and ends the busy display.
    Q_INVOKABLE void GRD1DZN();
    // The export: the whole list into the template, printed or opened.
    void Gonder();
    // Opens the document of a grid row (0 the first data row) in its entry window.
    void satiriAc(int satir);

    // The rows read so far, and a cell as it shows.
    const std::vector<ListeSatiri>& satirlar() const;
    QString hucre(int satir, int sutun) const;
    // Whether the search is still at work; reads the rest of the rows at once.
    virtual bool okunuyor() const { return !bitti_; }
    void tumunuOku();

  protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    // The search has read its first page; the list's own totals follow it.
    virtual void aramaBasladi(const QSqlDatabase& db);
    const ListeFiltresi& filtre() const { return filtre_; }
    const BelgeListesiTanimi& tanim() const { return tanim_; }
    // The busy display ends once the search has nothing left to do.
    void bittiyseBildir();

  private:
    void kontrolleriKur();
    void filtreleriKur();
    void etkinlesti();
    void hesaplariYenile();
    void stokAdlariniYenile();
    void turleriOku();
    ListeFiltresi filtreyiOku() const;
    void sayfaOku();
    void okumaBitti();
    void sonrakiSayfa(int arama);

    const BelgeListesiTanimi& tanim_;
    ListeModeli* model_ = nullptr;
    ListeFiltresi filtre_;
    QVariantList sonAnahtar_;
    bool bitti_ = true;
    int arama_ = 0;
};

}  // namespace onm
