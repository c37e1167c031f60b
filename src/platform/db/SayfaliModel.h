#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>
#include <functional>
#include <optional>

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

    // Where a list being read stands: its reader, how many units it has given and whether it
    // has ended. Windows that show the rows themselves keep one too.
    class Sayfalayici {
      public:
        // Reads the first page of a new list and keeps the reader for the next; an error
        // reaches the caller and leaves the pager as it was.
        Sayfa baslat(Okuyucu okuyucu);
        // The next page; nothing once the list has ended. An error ends the list (the rows
        // read stay) and goes to `hata`.
        std::optional<Sayfa> sonraki(const std::function<void(const VeriHatasi&)>& hata);
        bool bitti() const { return son_ || !okuyucu_; }

      private:
        Okuyucu okuyucu_;
        int okunan_ = 0;
        bool son_ = true;
    };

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
    Sayfalayici sayfalayici_;
    std::function<void(const VeriHatasi&)> bildirici_;
    QList<QStringList> satirlar_;
    QStringList basliklar_;
    int sutunlar_ = 0;
};

}  // namespace onm
