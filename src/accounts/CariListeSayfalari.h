#pragma once

#include <QObject>
#include <QString>

class QTableWidget;

namespace onm {

// Fills the account picker's grid a page at a time: the first page on a keystroke, the next as
// the user scrolls to the end of what is shown. Row item 0 carries the account's key (main
// account, group, id) under Qt::UserRole.
class CariListeSayfalari : public QObject {
  public:
    // The pager of the grid, made on first use.
    static CariListeSayfalari& izgaraIcin(QTableWidget* izgara);

    // The list for a search text from its first page; a read error reaches the caller and
    // leaves the grid as it was.
    void doldur(const QString& arama);

  private:
    explicit CariListeSayfalari(QTableWidget* izgara);
    // Adds the next page below the rows shown; a read error is shown and ends the list.
    void sonrakiSayfa();

    QTableWidget* izgara_;
    QString arama_;
    int okunan_ = 0;
    bool son_ = true;
};

}  // namespace onm
