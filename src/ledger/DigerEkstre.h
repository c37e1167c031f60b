#pragma once

#include <QDate>
#include <QSqlDatabase>

#include "core/KayitTamponu.h"
#include "statement/EkstreIslemleri.h"

namespace onm {

// Whether the main account is one of the VAT accounts (191, 391): their statements show and
// count every posting in YTL by its YTL amount, whatever its currency. Every other account
// counts a posting, a VAT record among them, in the posting's own currency, as its cash book
// does.
bool kdvHesabi(int ana);

// The statement of one other account between two dates (both included). Rows, period and
// carried-forward follow one selection: the live postings naming the account on either side,
// dispatch notes left out; before `bas` they make the carried-forward, from `bas` to `bit`
// the rows (in date, then posting order; an account on both sides of a posting gives a "+" and
// a "-" row). A posting counts in the currency of its row by that currency's amount, rounded as
// shown, so moving `bas` never changes the general total. The heading carries the period; the
// title is the caller's to add. Throws VeriHatasi.
Ekstre digerEkstreHazirla(const QSqlDatabase& db, const HesapUclusu& hesap, const QDate& bas,
                          const QDate& bit);

}  // namespace onm
