#pragma once

#include <QSqlDatabase>

namespace onm {

// A bulk writer's section inside its open transaction. On the server a posting's share of the
// kept sums is only noted while the section runs (a statement's new rows at once) and `bitir`
// adds the noted shares once per key (many updates of one row in one transaction cost more the
// more there were); the writer calls it before it commits, so the sums equal the ledger again
// before anyone else can read them. SQLite adds each posting as it comes, as ever.
class TopluYazim {
  public:
    explicit TopluYazim(const QSqlDatabase& db);
    TopluYazim(const TopluYazim&) = delete;
    TopluYazim& operator=(const TopluYazim&) = delete;
    void bitir();

  private:
    QSqlDatabase db_;
    bool sunucuda_ = false;
};

}  // namespace onm
