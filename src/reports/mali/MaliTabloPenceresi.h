#pragma once

#include <optional>

#include "reports/RaporFormu.h"
#include "reports/mali/MaliTablo.h"

class QLabel;

namespace onm {

// The shared shape of the income statement and balance sheet windows: a report window whose
// search computes the statement of the range from the engine and shows its rows (code,
// caption, "Cari Dönem" and the unheaded total column, as text in the amount mask), whose
// output fills the window's template from that statement.
class MaliTabloPenceresi : public RaporFormu {
    Q_OBJECT

  public:
    // The report window's load, then the note of unplaced accounts beside the busy frame.
    bool Load();

    // Names the main accounts that neither statement has a place for.
    QLabel* LblYrs = nullptr;

    // "Gönder": the statement of the last search through the template; the empty amount cells
    // of the grid then read 0.
    void Gonder_Click();

    // The statement of the last search, if there was one.
    const std::optional<MaliTablo>& tablo() const { return tablo_; }

  protected:
    explicit MaliTabloPenceresi(const RaporFormuTanimi& tanim);

    virtual MaliTablo hesapla(const DefterToplamlari& toplamlar) const = 0;
    // The output's cells for the statement (or for none, before any search).
    virtual std::optional<HucreListesi> hucreler(const MaliTablo& tablo) const = 0;
    // The company's title for the printed pages; nothing (the error shown) when it cannot be read.
    std::optional<QString> sirketAdi() const;
    // Shows the layout rows, code and caption, without amounts.
    void duzeniYaz(const std::vector<DuzenSatiri>& satirlar);

    std::vector<ListeSatiri> ara(const QSqlDatabase& db) override;
    int adimTahmini(const QSqlDatabase& db) override;
    RaporCiktisi cikti() const override;
    void arandi() override;
    bool kalin(const ListeSatiri& satir, int sutun) const override;

  private:
    // The output's cells, none when they cannot be made (the failure told).
    std::optional<HucreListesi> ciktiHucreleri() const;

    std::optional<MaliTablo> tablo_;
};

// The grid's four columns with the caption column as wide as the window gives it.
std::vector<ListeSutunu> maliSutunlar(float hesapAdiEni);

}  // namespace onm
