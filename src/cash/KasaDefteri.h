#pragma once

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include "core/SqlLehcesi.h"
#include "platform/db/Lehce.h"

namespace onm {

// The cash book's filters as its controls hold them; an empty text filters nothing.
struct KasaDefteriSuzgeci {
    QDate bas;
    QDate bit;
    QString evrakNo;
    // The chosen account's key (main account, group, id); no filter while the first is empty.
    QString anaHesap;
    QString grup;
    QString hesapKodu;
    QString islem;               // "code   name": the kind's code
    QString evrakTuru;           // "code   name": the document type's code
    bool bankaHareketi = false;  // "Banka Hrkt.": 102 counts beside the cash account
    bool cekHareketi = false;    // "Çek Hrkt.": 101 and 103 count beside it
};

// The main accounts that count as the cash side, as SQL put behind a main-account column.
QString kasaHesapKumesi(bool bankaHareketi, bool cekHareketi);

// The cash book's headings, the twelve columns of every row.
const QStringList& kasaDefteriBasliklari();

// The live postings in the date range with at least one side on a counted main account, each
// once with both names, ordered by date and posting number; twelve texts per row (the posting
// number, the date's sort key, the date, kind, description, the three amounts, document type,
// document number, debit and credit names). A filter that names no code, or an account whose
// main account is no number, is a run-time error (VeriHatasi).
QList<QStringList> kasaDefteri(const QSqlDatabase& db, const KasaDefteriSuzgeci& suzgec,
                               const SqlParcalari& parcalar);

// The balance of the three cash accounts (100 / 01 / 001, 002, 003), each in its own amount
// column, debit minus credit over the live postings from `bas` to `bit`.
struct KasaBakiyesi {
    double ytl = 0;
    double usd = 0;
    double euro = 0;
};
KasaBakiyesi kasaBakiyesi(const QSqlDatabase& db, const QDate& bas, const QDate& bit);

}  // namespace onm
