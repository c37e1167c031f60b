#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "documents/Ondalik.h"

namespace onm {

// One line of a fixed statement layout: the code that picks its accounts and its caption.
struct DuzenSatiri {
    const char* kod;
    const char* baslik;
};

// The income statement's 53 rows and the balance sheet's 83 asset and 78 liability rows.
const std::vector<DuzenSatiri>& gelirGiderDuzeni();
const std::vector<DuzenSatiri>& aktifDuzeni();
const std::vector<DuzenSatiri>& pasifDuzeni();

// Where one side of a posting lands: the three-digit main account whose row (and so whose
// group and section) it counts in, or nothing when no statement has a place for it. A
// service card (main account 0) credited is a sale, debited a bought service, except that a
// sales return debits it as a return and a purchase return credits it as less service cost;
// every debit on a sales account is a return; the cost accounts of class 7 land where the
// chart reflects them; the person accounts 791 and 792 are debts to staff.
std::optional<int> yerlesenHesap(int anaHesap, bool borc, int evrakKodu);

// The live postings of a date range (both days included) summed once per landing account and
// side, exactly, in the company's amount decimals; dispatch notes count in neither side.
struct DefterToplamlari {
    QDate bas;
    QDate bit;
    int ondalik = 2;
    std::map<int, Ondalik> borc;
    std::map<int, Ondalik> alacak;
    // Main accounts no statement places, with their balance (debit minus credit) when not 0.
    std::map<int, Ondalik> yerlesmeyen;

    // Debit minus credit of every landing account whose code begins with `onEk`.
    Ondalik bakiye(const QString& onEk) const;
    Ondalik borcToplami(const QString& onEk) const;
    Ondalik alacakToplami(const QString& onEk) const;
};

// How many steps `defterToplamlari` reports through its callback.
int toplamAdimSayisi(const QSqlDatabase& db);

// Where the sums are read: the sums kept beside the ledger per day (Mali_Ozet), the ledger
// itself in a few slices, or the kept ones where they hold the decimals (up to four).
enum class ToplamKaynagi { Tutulan, Defter, Kendiliginden };

// Reads the sums of the range; `ilerle` is called `toplamAdimSayisi` times.
DefterToplamlari defterToplamlari(const QSqlDatabase& db, const QDate& bas, const QDate& bit,
                                  int ondalik, const std::function<void()>& ilerle = {},
                                  ToplamKaynagi kaynak = ToplamKaynagi::Kendiliginden);

// One computed row: the amount of an account row goes to "Cari Dönem" (column 2), that of
// every other row to the unheaded column 3; a row may have neither.
struct MaliSatir {
    QString kod;
    QString baslik;
    std::optional<Ondalik> hesapTutari{};
    std::optional<Ondalik> toplamTutari{};
    // Code, caption and "Cari Dönem" bold (the last column is always bold).
    bool kalin = false;
};

struct MaliTablo {
    QDate bas;
    QDate bit;
    QString maske;
    std::vector<MaliSatir> satirlar;
    std::map<int, Ondalik> yerlesmeyen;
    // The period net profit of the range ("DÖNEM NET KARI"), a loss negative.
    Ondalik donemNetKari;

    // An amount as the grid shows it ("" for none, and for 0 under a mask without decimals).
    QString metin(const std::optional<Ondalik>& tutar) const;
    const MaliSatir* satir(const QString& baslik) const;
    // "810 (1.234,00), 900 (-5,00)": the accounts the statements could not place.
    QString yerlesmeyenMetni() const;
};

enum class BilancoYuzu { Aktif, Pasif };

MaliTablo gelirGiderTablosu(const DefterToplamlari& t);
// The liability side carries the period result of the same range in 590 or 591 and shows
// credit balances positive (a loss in 591 negative), so that its total equals the assets'.
MaliTablo bilancoTablosu(const DefterToplamlari& t, BilancoYuzu yuz);

inline const QString GelirGiderSablonu = QStringLiteral("GelirGider.xlsx");
inline const QString BilancoSablonu = QStringLiteral("Bilanco.xlsx");
inline const QString GelirGiderYaziciAnahtari = QStringLiteral("Gelir_Gider");
inline const QString BilancoYaziciAnahtari = QStringLiteral("Bilanco");

using HucreListesi = QVector<std::pair<QString, QVariant>>;
// The income statement's cells: the company title (A1), the range (A2), and from sheet row 8
// the code (A), caption (B) and both amounts as numbers (E, F; empty where a row has none).
HucreListesi gelirGiderHucreleri(const MaliTablo& tablo, const QString& sirketAdi);
// The balance sheet's cells: the company title (A1), the range (A2), the side (A4), rows from
// 7 as the income statement's.
HucreListesi bilancoHucreleri(const MaliTablo& tablo, const QString& sirketAdi, BilancoYuzu yuz);

}  // namespace onm
