#pragma once

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace onm {

// The four lists of the portfolio. A cheque is its number, bank and bank account number; its
// state is worked out each time from its live movements: the last one recorded says where it
// stands.
enum class CekListesi {
    Portfoy,  // "Portföydeki Çekler": taken in and still held
    Cikan,    // "Çıkan Çekler": passed on or collected
    Takas,    // "Takastaki Çekler": handed to a bank
    Tumu,     // "Tümü"
    Elde      // the due items' cheques: in the portfolio, at a bank, or our own given out
};

// Where a cheque stands after its last live movement: nowhere yet (no movement), in the
// portfolio (it debited 101 "01"), at a bank (it debited 101 under another group), the
// company's own cheque given out (it credited 103 and debited no 101), or gone out (any other:
// given on, collected, returned, an own cheque paid).
enum class CekYeri { Yok = 0, Portfoy = 1, Takas = 2, Cikmis = 3, Verilmis = 4 };

// The SQL expression of the place (CekYeri without Yok) a movement leaves its cheque in, over
// the posting row named `kayit`: the one classification the lists, the due items and the
// batch checks share.
QString cekYeriIfadesi(const QString& kayit);

// The order a cheque's movements stand in, over its Cek_ row named `cek`: by date, then within
// a day in the order they were made. Every check of a cheque's history and every list that
// tells where a cheque stands reads its movements in this order; `sondan` gives the last first.
QString cekSirasi(const QString& cek, bool sondan = false);

// Portfolio and all show the entry first; gone out and clearing the exit first.
inline bool cikisOnde(CekListesi l) {
    return l == CekListesi::Cikan || l == CekListesi::Takas;
}

struct PortfoySuzgeci {
    CekListesi liste = CekListesi::Portfoy;
    QDate bas;
    QDate bit;
    // Each filter applies when its text is not empty, compared with the trimmed text.
    QString cekNo;
    QString hesapNo;
    QString banka;
    QString sube;
    QString kimden;  // the full title of the account the cheque came from
};

// The grid's sixteen columns.
namespace PortfoySutunu {
constexpr int Isaret = 0;
constexpr int Bordro1 = 1;
constexpr int Tutar = 2;
constexpr int ParaBirimi = 3;
constexpr int Vade = 4;
constexpr int CekNo = 5;
constexpr int Banka = 6;
constexpr int Sube = 7;
constexpr int Bordro2 = 10;
constexpr int GirisKayitNo = 13;
constexpr int Sayi = 16;
}  // namespace PortfoySutunu

// The headings of the list's layout.
QStringList portfoyBasliklari(CekListesi liste);

// The listed cheques, one row per cheque, by due date: its amount, currency, due date and branch
// as its last movement (cekSirasi) holds them (a batch's save keeps those details one over all
// of the cheque's rows), its entry the last movement that took it into 101 from an account, its
// exit the last movement when that took it out of the portfolio.
QList<QStringList> cekPortfoyu(const QSqlDatabase& db, const PortfoySuzgeci& suzgec);

// Whether a row may be marked in that list: none in "Çıkan Çekler"; in clearing every cheque;
// elsewhere only cheques not passed on. A row without a cheque is never marked.
bool isaretlenebilir(const QStringList& satir, CekListesi liste);

// The batch a double-click opens: "Tümü" prefers the exit, the others the first batch shown.
QString acilacakBordro(const QStringList& satir, CekListesi liste);

// The totals of the listed and of the marked cheques, and the weighted average due date of the
// marked ones from today at the top bar's rates. The amount column is re-formatted by currency.
struct PortfoyToplami {
    QString ytl;
    QString usd;
    QString euro;
    QString tumYtl;
    QString tumUsd;
    QString tumEuro;
    QString ortVd = QStringLiteral("0");
    QString agrTrh;
};
PortfoyToplami portfoyToplami(QList<QStringList>& satirlar, const QList<bool>& isaretli,
                              const QDate& bugun, const QString& usdKuru, const QString& euroKuru);

// The batch-grid cells (columns 2 to 9) of a handed-over cheque; its bank account number is read
// from its entry posting.
QStringList aktarimHucreleri(const QSqlDatabase& db, const QStringList& satir, const QDate& bugun);

// The export sheet's cells: the due-date range, then every listed cheque from row 7.
QList<QPair<QString, QVariant>> cekEkstreHucreleri(const QList<QStringList>& satirlar,
                                                   const QDate& bas, const QDate& bit);

}  // namespace onm

namespace onm {
// The full titles the "Kimden" filter offers: the live current accounts but the retail one.
QStringList portfoyHesaplari(const QSqlDatabase& db);
}  // namespace onm
