#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace onm {

// The number series saves serialise on (seriyiKilitle): the document numbers every save looks up
// among the postings, and the lots of the purchase rows.
namespace NumaraSerisi {
inline const QString Evrak = QStringLiteral("Evrak");
inline const QString Lot = QStringLiteral("Lot");
}  // namespace NumaraSerisi

// Takes the lock every save that checks or draws a document number shares, right before its
// check, so that two saves of one number meet there and the second sees the first's rows.
// Inside the save's transaction, and after the stored rows the save or conversion locks (the
// version check's, a conversion's sources), never before them: with one order no two writers
// wait on each other in a circle.
void belgeNumarasiniKilitle(const QSqlDatabase& db);

// Whether a live posting of any document carries the number. Inside a save, after the number
// series is locked (belgeNumarasiniKilitle), the answer holds until the save commits.
bool numaraAlinmis(const QSqlDatabase& db, const QString& no);

// The number after `no` of the same shape, as text: its last run of digits counted on and kept
// as wide as it was (wider only when it runs over), what stands before it kept: "000106" gives
// "000107", "A1250" "A1251", "A999" "A1000". None when `no` ends in no digit.
std::optional<QString> sonrakiNumara(const QString& no);

// The first number from `no` on, of its shape (sonrakiNumara), that no live posting carries:
// what a window proposes, and what a save stores a proposal under. None when `no` is taken and
// ends in no digit.
std::optional<QString> ilkBosNumara(const QSqlDatabase& db, const QString& no);

// The counter of a document-number series as read (1 for a series that had no row), moved on
// by one when `ilerlet`. Throws VeriHatasi when the counter cannot be read or moved on, so that
// the document's transaction rolls back with it. Inside the saving
// transaction the read and the advance are one step, so two users never draw one number.
QVariant EVRNOAL(const QSqlDatabase& db, const QString& seri, bool ilerlet);
// Many numbers of one series drawn inside one transaction by a bulk writer (the import's
// openings). The first draw is EVRNOAL's, which holds the counter's row until the transaction
// ends; the next ones are counted here, and `bitir`, called before the commit, moves the counter
// past the last one once (on the server each update of one row in one transaction costs more the
// more there were). Nothing else in the transaction may draw from the series meanwhile.
class SeriCekimi {
  public:
    SeriCekimi(const QSqlDatabase& db, const QString& seri);
    SeriCekimi(const SeriCekimi&) = delete;
    SeriCekimi& operator=(const SeriCekimi&) = delete;
    // The next number of the series; throws VeriHatasi when the counter cannot be read.
    qlonglong al();
    void bitir();

  private:
    QSqlDatabase db_;
    QString seri_;
    std::optional<qlonglong> sonraki_;
    qlonglong yazilan_ = 0;  // the counter as stored
};
// After a document took the number `no` (a whole number, after the series' letter when it starts
// with it), the series' counter rises past it, and only ever rises; any other number leaves it.
void sayaciYakala(const QSqlDatabase& db, const QString& seri, const QString& no);
// The next lot after every lot a stock row holds (any document or opening, voided ones too), so
// no lot is ever handed to a second card; no value when no row carries a lot. The one drawing of
// lots: the writers, on insert and rewrite alike, and the conversion take theirs from it. Inside a
// save's transaction: the lot series stays locked until the save ends, so two purchases stored at
// the same moment get two lots.
QVariant LOTNOBUL(const QSqlDatabase& db);
// Makes sure the document has its options row in Fatura.
bool FTRKONT(const QSqlDatabase& db, const QString& evrakNo);
// Moves the instalment lines of documents to a new number, the plans of several documents
// becoming the new document's together. With the old documents' type only those documents'
// lines move (of the account `grup`/`hesap` too, when given), and with the new document's type
// they take it, so the plan becomes the new document's; a type of 0 moves the lines of every
// type under the numbers and leaves their types as they are. A live plan never lands on a live
// plan of its party and (new) type that stands under the new number already: that is refused
// with TaksitPlaniMesaji::NumaradaPlanVar, thrown as a KayitReddi before anything moves.
void TAKSITAKTAR(const QSqlDatabase& db, const QStringList& eskiNolar, const QString& yeniNo,
                 int eskiEvrakKodu = 0, int yeniEvrakKodu = 0, const QString& grup = QString(),
                 const QString& hesap = QString());

}  // namespace onm
