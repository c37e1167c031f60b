#pragma once

#include "documents/lists/BelgeListesi.h"

class QLabel;
class QLineEdit;

namespace onm {

// The invoice list: one row per invoice of the date range with its sums in the three
// currencies, and under the grid the net total of each currency.
class FATURALIST : public BelgeListesi {
    Q_OBJECT

  public:
    FATURALIST();

    QLabel* LblYtl = nullptr;
    QLabel* LblUsd = nullptr;
    QLabel* LblEuro = nullptr;
    QLabel* LblGenBky = nullptr;
    QLineEdit* TxtYtlTplm = nullptr;
    QLineEdit* TxtDvz1Tplm = nullptr;
    QLineEdit* TxtDvz2Tplm = nullptr;

    // The totals of the last search, as numbers.
    const DovizToplamlari& toplamlar() const { return toplamlar_; }
    bool okunuyor() const override;

  protected:
    void aramaBasladi(const QSqlDatabase& db) override;

  private:
    void toplamlariGoster();
    void toplamlarGeldi(int arama, const std::optional<DovizToplamlari>& toplamlar,
                        const QString& hataNo);

    DovizToplamlari toplamlar_;
    int toplamArama_ = 0;
    bool toplamBekleniyor_ = false;
};

}  // namespace onm
