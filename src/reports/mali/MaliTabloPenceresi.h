#pragma once

#include <QWidget>
#include <optional>

#include "reports/mali/MaliTablo.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QRadioButton;
class QTableWidget;

namespace onm {

class Frames;
class StyleButon;
class VistaProgresbar;

// What sets the two statement windows apart: their names, the printer key and template,
// where the range pickers and the search button stand, the caption column's width.
struct MaliPencereTanimi {
    const char* ad;
    QString baslik;
    QString yaziciAnahtari;
    QString sablon;
    float basSol;       // the start picker (its label 1560 to the left)
    float bitSol;       // the end picker
    float araSol;       // the search button
    float izgaraBoyu;   // the grid's designed height
    float hesapAdiEni;  // the caption column
};

// The shared shape of the income statement and balance sheet windows: the range, the search
// with its progress, the statement grid, the print panel with the per-user printer and the
// output through the window's template. The statement itself comes from the engine.
class MaliTabloPenceresi : public QWidget {
    Q_OBJECT

  public:
    ~MaliTabloPenceresi() override;

    bool Load();

    Frames* FRAMES1 = nullptr;
    StyleButon* BtnYzdr = nullptr;
    StyleButon* BtnHelp = nullptr;
    StyleButon* CIK = nullptr;
    StyleButon* xxx = nullptr;
    QDateEdit* DtBas = nullptr;
    QDateEdit* DtBit = nullptr;
    StyleButon* BtnAra = nullptr;
    QTableWidget* GRID1 = nullptr;
    Frames* MESGUL = nullptr;
    VistaProgresbar* Bar = nullptr;
    QLabel* LblKyt = nullptr;
    // Names the main accounts that neither statement has a place for.
    QLabel* LblYrs = nullptr;

    // The print panel.
    Frames* Frames2 = nullptr;
    QComboBox* CmbYzc = nullptr;
    QRadioButton* OpYzdr = nullptr;
    QRadioButton* OpExc = nullptr;
    StyleButon* StyleButon1 = nullptr;  // "Çıkış"
    StyleButon* StyleButon2 = nullptr;  // "Yzc.Kaydet"
    StyleButon* StyleButon3 = nullptr;  // "Gönder"

    // Computes the statement over the range anew and shows it.
    Q_INVOKABLE void FILTRELE();
    // The grid's four columns, headings, widths and alignments.
    Q_INVOKABLE void GRD1DZN();
    Q_INVOKABLE void MouseWheel(int MouseKeys, int Rotation, int Xpos, int Ypos);
    void Gonder_Click();

    // The statement of the last search, if there was one.
    const std::optional<MaliTablo>& tablo() const { return tablo_; }

  protected:
    explicit MaliTabloPenceresi(const MaliPencereTanimi& tanim);

    // The layout rows the search shows (code and caption per row).
    virtual const std::vector<DuzenSatiri>& duzen() const = 0;
    virtual MaliTablo hesapla(const DefterToplamlari& toplamlar) const = 0;
    // The output's cells for the statement (or for none, before any search).
    virtual std::optional<HucreListesi> hucreler(const MaliTablo& tablo) const = 0;
    // Writes code and caption of the layout rows into a grid that has room for them.
    void duzeniYaz(const std::vector<DuzenSatiri>& satirlar);

  private:
    void satiriYaz(int satir, const MaliSatir& s);
    void ilerle();

    MaliPencereTanimi tanim_;
    std::optional<MaliTablo> tablo_;
};

}  // namespace onm
