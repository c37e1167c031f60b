#pragma once

#include <QAbstractTableModel>
#include <set>
#include <vector>

#include "documents/lists/BelgeListeleri.h"

class QComboBox;

namespace onm {

// Fills an account list, each title with its key; the text in the box stays, and so does the
// chosen item when it is still there.
void hesapListesiniDoldur(QComboBox* kutu,
                          const std::vector<std::pair<QString, HesapAnahtari>>& hesaplar);
// The account a list box names: the chosen item while its text is still the box's, else the one
// item of that title. A title that several accounts carry, or none, names no account.
std::optional<HesapAnahtari> seciliListeHesabi(const QComboBox* kutu);

// A list grid's rows as the engine read them, shown through the columns' masks; the rows of a
// "-" document show their sign and amounts red. An empty list keeps one blank row.
class ListeModeli : public QAbstractTableModel {
    Q_OBJECT

  public:
    ListeModeli(const std::vector<ListeSutunu>& sutunlar, std::set<int> kirmizilar,
                QObject* ust = nullptr);

    int rowCount(const QModelIndex& ust = {}) const override;
    int columnCount(const QModelIndex& ust = {}) const override;
    QVariant data(const QModelIndex& yer, int rol) const override;
    QVariant headerData(int bolum, Qt::Orientation yon, int rol) const override;

    void temizle();
    // Adds a page read after the earlier ones.
    void ekle(std::vector<ListeSatiri> satirlar);
    const std::vector<ListeSatiri>& satirlar() const { return satirlar_; }
    // The text a cell shows.
    QString metin(int satir, int sutun) const;
    const std::vector<ListeSutunu>& sutunlar() const { return sutunlar_; }

  private:
    const std::vector<ListeSutunu>& sutunlar_;
    std::set<int> kirmizilar_;
    std::vector<ListeSatiri> satirlar_;
};

}  // namespace onm
