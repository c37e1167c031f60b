#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>
#include <functional>

namespace onm {

class VeriHatasi;

// A read-only list that reads its rows a page at a time, as the view scrolls to them: a
// keystroke in a picker costs the first page, not the whole list.
class SayfaliModel : public QAbstractTableModel {
  public:
    // One page: its rows and their number of columns, how many units of the reader's paging
    // they came from (cards, accounts) and whether the list ends with it.
    struct Sayfa {
        QList<QStringList> satirlar;
        int sutunlar = 0;
        int okunan = 0;
        bool son = true;
    };
    // Reads the page that begins after `bas` units.
    using Okuyucu = std::function<Sayfa(int bas)>;

    explicit SayfaliModel(QObject* ust = nullptr);

    // Reads the first page with the reader and keeps it for the next; errors of the first
    // page reach the caller and leave the list empty.
    void yukle(Okuyucu okuyucu);
    // Where an error of a later page goes (the view reads those while it paints).
    void hataBildiricisi(std::function<void(const VeriHatasi&)> bildirici);

    int rowCount(const QModelIndex& ust = {}) const override;
    int columnCount(const QModelIndex& ust = {}) const override;
    QVariant data(const QModelIndex& i, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int bolum, Qt::Orientation yon, int rol = Qt::DisplayRole) const override;
    bool setHeaderData(int bolum, Qt::Orientation yon, const QVariant& deger,
                       int rol = Qt::EditRole) override;
    bool canFetchMore(const QModelIndex& ust = {}) const override;
    void fetchMore(const QModelIndex& ust = {}) override;

  private:
    Okuyucu okuyucu_;
    std::function<void(const VeriHatasi&)> bildirici_;
    QList<QStringList> satirlar_;
    QStringList basliklar_;
    int sutunlar_ = 0;
    int okunan_ = 0;
    bool son_ = true;
};

}  // namespace onm
