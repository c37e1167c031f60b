#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QStringList>
#include <QVector>

namespace onm {

// How far before and after today a due date counts.
inline constexpr int VadePenceresi = 3;

// What falls due from three days before to three days after `bugun`, as the three lists of
// the due-items window show it, cell texts in their columns' order.
struct VadesiGelenler {
    QVector<QStringList> cariler;    // due date, document no, type, account, YTL, USD, EURO,
                                     // currency, rate, posting date
    QVector<QStringList> taksitler;  // due date, document no, "Taksitli Satış", account, amount,
                                     // currency, rate, posting date (empty)
    QVector<QStringList> cekler;     // entry posting, entry batch, amount, currency, due date,
                                     // cheque no, bank, branch, from, entry date, exit batch,
                                     // to (or "TAHSİLAT"), exit date
    bool bos() const { return cariler.isEmpty() && taksitler.isEmpty() && cekler.isEmpty(); }
};

// Current-account postings with a term (posting date before the due date), of a document type
// other than opening balance, dispatch note and cheque batch, with the account on either side
// and found by group and id whatever main account the document booked it on; instalments in
// YTL not collected by a live posting; the cheques in the portfolio, at a bank or our own given
// and not paid, by their due date.
VadesiGelenler vadesiGelenler(const QSqlDatabase& db, const QDate& bugun);

}  // namespace onm
