#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "documents/lists/BelgeListeleri.h"
#include "statement/EkstreIslemleri.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableView;

namespace onm {

class CalismaKitabi;
class Frames;
class ListeModeli;
class StyleButon;
class VistaProgresbar;

// Which logged-in guard a report window runs at the top of its load: none, the working year and
// the company, or the company alone.
enum class DonemKorumasi { Yok, Tam, Kisa };

// The dates a report window proposes on its load: none, the working year's first and last day
// (`DONEMTARIH`), or today's day and month in the working year on the start date (`DONEMBUGUN`).
enum class VarsayilanTarih { Yok, DonemTarih, DonemBugun };

// Which date pickers a report window has.
enum class TarihKutulari { Yok, YalnizBas, BasVeBit };

// What sets one report window apart from the others.
struct RaporFormuTanimi {
    const char* ad;          // window name, rights key and placement row
    QString baslik;          // the main frame's caption
    QString yaziciAnahtari;  // the printer key in Yzc
    QString sablon;          // the template of the Sablon folder
    const std::vector<ListeSutunu>* sutunlar = nullptr;  // the grid's columns
    DonemKorumasi koruma = DonemKorumasi::Yok;
    VarsayilanTarih tarihler = VarsayilanTarih::Yok;
    TarihKutulari tarihKutulari = TarihKutulari::BasVeBit;
    int yardimBaglami = 0;  // the help context "Yardım" opens; 0 when it opens nothing
    bool xKapatir = true;   // whether "X" closes the window
    float araSol = 9720;    // where the search button stands
    float izgaraTepe = 1680;
    QString basEtiketi = QStringLiteral("Baş. Tarihi");
    QString bitEtiketi = QStringLiteral("Bit. Tarihi");
    bool mesgulCercevesi = true;  // whether the busy frame shows
    std::set<int> kirmizilar{};   // the columns a "-" row shows red
};

// The export of a report: the cells written into the template's first sheet (numbers as numbers,
// dates as dates), then the columns removed, each by a cell of it, in order.
struct RaporCiktisi {
    Hucreler hucreler;
    QStringList silinecekSutunlar;
};

// The shared shape of the report windows, on the list windows' frame: the main frame with the
// window's filters, the result grid, the search button with its busy frame (progress bar and
// status text), "Yazdır", "Yardım", "Çıkış", "X", and the print panel "Yazdırma Seçenekleri"
// with the user's printer per window key, printer or spreadsheet program, "Gönder",
// "Yzc.Kaydet" and "Çıkış". A member gives its values in its definition, builds its own filter
// controls, and answers the search from its widget-free engine; the grid holds the engine's
// values (numbers stay numbers until shown) and the export reads them, never the grid's text.
class RaporFormu : public QWidget {
    Q_OBJECT

  public:
    ~RaporFormu() override;

    // The load steps: the guard, the wheel hook, the grid's headings, the printer list, the
    // default dates, the member's own load, the theme and the placement.
    bool Load();

    Frames* Frames1 = nullptr;
    QTableView* GRID1 = nullptr;
    StyleButon* BtnAra = nullptr;
    Frames* MESGUL = nullptr;
    VistaProgresbar* Bar = nullptr;
    QLabel* LblKyt = nullptr;
    QDateEdit* DtBas = nullptr;
    QDateEdit* DtBit = nullptr;
    StyleButon* BtnYzdr = nullptr;
    StyleButon* BtnHelp = nullptr;
    StyleButon* CIK = nullptr;
    StyleButon* xxx = nullptr;

    // The print panel.
    Frames* Frames2 = nullptr;
    QComboBox* CmbYzc = nullptr;
    QRadioButton* OpYzdr = nullptr;
    QRadioButton* OpExc = nullptr;
    StyleButon* StyleButon1 = nullptr;  // "Çıkış"
    StyleButon* StyleButon2 = nullptr;  // "Yzc.Kaydet"
    StyleButon* StyleButon3 = nullptr;  // "Gönder"

    // The search: the busy frame, the member's engine over the filters as they stand, the rows
    // into the grid, the layout again. A failing engine leaves the grid as it was.
    Q_INVOKABLE virtual void FILTRELE();
    // The grid's columns: headings, widths, alignments.
    Q_INVOKABLE void GRD1DZN();
    // Pages the grid by its visible rows (at least 10); up for a positive rotation.
    Q_INVOKABLE void MouseWheel(int MouseKeys, int Rotation, int Xpos, int Ypos);
    // The export of the rows of the last search, through the template.
    void Gonder();

    // The rows the grid shows, and a cell's text.
    const std::vector<ListeSatiri>& satirlar() const;
    QString hucre(int satir, int sutun) const;
    bool hucreKalin(int satir, int sutun) const;
    const RaporFormuTanimi& tanim() const { return tanim_; }

    // Named steps of the report windows.
    bool DONEMKONTROL() const;  // by the window's guard; true when the load may go on
    void DONEMTARIH();          // the working year's first and last day into the pickers
    void DONEMBUGUN();          // today's day and month in the working year into DtBas
    void YAZICIDOLDUR();        // the printers and the user's stored choice
    void YAZICIKAYDET();        // stores the chosen printer for the window key
    // Type-ahead of a list box; with `sagOk` the Right arrow sends Enter.
    static void OTOTAMAMLA(QComboBox* kutu, bool sagOk = false);

    // The busy frame: the search begins with `maksimum` steps (none: a busy bar until it
    // ends), moves a step (keeping the window drawn), and ends at its maximum with
    // "Tamamlandı.".
    void mesgulBasla(int maksimum);
    void ilerle();
    void mesgulBitti();

  protected:
    explicit RaporFormu(const RaporFormuTanimi& tanim);

    // The member's search through its engine, over the company database; `ilerle` moves the
    // busy frame. Data errors are thrown as VeriHatasi.
    virtual std::vector<ListeSatiri> ara(const QSqlDatabase& db) = 0;
    // How many times the search will step the busy frame, as far as is known before it runs;
    // 0 when nothing is known. By default the row count of the last search.
    virtual int adimTahmini(const QSqlDatabase& db);
    // The export's cells for the rows of the last search.
    virtual RaporCiktisi cikti() const = 0;
    // The member's own load steps (its lists), run before the theme and the placement.
    virtual void yuklendi() {}
    // Each time the window becomes the active one, after the wheel hook.
    virtual void etkinlesti() {}
    // The search has shown its rows (totals and the like).
    virtual void arandi() {}
    // A double-click on a row (0 the first data row).
    virtual void satiriAc(int satir);

    // A cell shown its own way (an amount in its row's currency); none: by its column's kind.
    virtual std::optional<QString> hucreMetni(const ListeSatiri& satir, int sutun) const;
    // Whether a cell is drawn bold; none is by default.
    virtual bool kalin(const ListeSatiri& satir, int sutun) const;
    // The balance block under the grid: the columns "YTL", "USD", "EURO" and a row of boxes per
    // heading (at most three: carried-in, period, general), read-only.
    using BakiyeSatiri = std::array<QLineEdit*, 3>;
    std::vector<BakiyeSatiri> bakiyeBlogunuKur(const QStringList& satirBasliklari);
    // Writes the three amounts into a row of boxes through the currencies' masks.
    static void bakiyeleriYaz(const BakiyeSatiri& kutular, const UcTutar& tutar);

    // Shows rows in the grid as the search does.
    void satirlariGoster(std::vector<ListeSatiri> satirlar);
    ListeModeli* model() const { return model_; }

  private:
    void kontrolleriKur();
    void tarihleriKur();

    const RaporFormuTanimi& tanim_;
    ListeModeli* model_ = nullptr;
    int adim_ = 0;  // the busy frame's steps so far
};

// Export steps shared by the report windows.
// The template of the Sablon folder opened to be filled; a missing one runs the missing-template
// rule and nothing comes back.
std::unique_ptr<CalismaKitabi> EXCELAC(const QString& sablon);
// Removes the whole column of the cell ("C1:C1" or "C1"); the columns right of it move left.
void SUTUNSIL(CalismaKitabi& kitap, const QString& hucre);
// Prints the filled workbook on the printer or opens it in the spreadsheet program; a failing
// step is told. False when nothing was sent.
bool EXCELGONDER(const CalismaKitabi& kitap, const QString& sablon, bool yaziciya,
                 const QString& yazici);
// The whole export: template, cells, column removals, sending.
bool raporuGonder(const QString& sablon, const RaporCiktisi& cikti, bool yaziciya,
                  const QString& yazici);

}  // namespace onm
