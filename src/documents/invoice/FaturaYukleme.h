#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>
#include <span>
#include <vector>

#include "documents/EvrakModeli.h"

namespace onm {

// A saved invoice as read back by its number: what the window shows of it and the record
// numbers that let the next save rewrite the same postings in place.
struct YuklenenFatura {
    EvrakBasligi baslik;  // depot untouched: the window keeps the one it shows
    EvrakSecenekleri secenekler;
    std::vector<EvrakKalemi> kalemler;
    bool kdvKaydiVar = false;
    bool taksitVar = false;
    bool komisyonVar = false;  // a salesman-commission posting names the salesman
    // The record numbers of the lines of a VAT-inclusive document stored before its lines kept
    // their amounts whose amount as typed no single answer gives (neither their quantity and
    // price nor the document's kept sum): they show their net with its VAT added.
    QStringList tahminiKalemler;
};

struct FaturaYuklemeIstegi {
    QString evrakNo;
    Maskeler maskeler;
    // The top bar's rates: the rate of a currency the invoice is not in.
    QString usdKuru{};
    QString euroKuru{};
    // With the commission posting (the loading by Enter; the conversion's opening leaves it).
    bool komisyonla = true;
    // Only the document of this type (its caption) when the number alone may name several, as
    // when a list opens its row; empty: the type of the number's first line.
    QString tur{};
};

// The live invoice of that number (sales, purchase or either return), lines in the order they
// were saved; the type (unless the request names one) and the account come from its first line
// and only the lines of that document type are read. Nothing when no invoice has the number. A line
// whose cost posting is gone or an account that no live card holds is a data error (VeriHatasi):
// such a document is not loaded at all. Reads only; the options row is the caller's (FTRKONT).
std::optional<YuklenenFatura> faturaYukle(const QSqlDatabase& db, const FaturaYuklemeIstegi& istek);

// How a document family reads its type back: the type text for a line posting kind (or another
// kind of the same document) under a document type, and whether its goods leave (the party then
// stands on the debit side).
struct YuklemeTuru {
    int kalem;
    int diger;
    int evrakKodu;
    const QString* tur;
    bool cikis;
};

// The tables a family's postings keep their amounts and goods in: fixed names, never input.
struct KayitTablolari {
    const char* cari;
    const char* stok;
};
inline constexpr KayitTablolari HareketTablolari{"Cari_H", "Stok_H"};
inline constexpr KayitTablolari SiparisTablolari{"Cari_Sip", "Stok_Sip"};

// The live document of that number among the family's types, read as `faturaYukle` reads an
// invoice (which is this over the four invoice types) from the family's tables.
std::optional<YuklenenFatura> evrakYukle(const QSqlDatabase& db, const FaturaYuklemeIstegi& istek,
                                         std::span<const YuklemeTuru> turler,
                                         const KayitTablolari& tablolar = HareketTablolari);

// The document type (Evrak_Kodu) of an invoice type text; 0 for any other text.
int faturaEvrakKodu(const QString& tur);

// The grouped view of a saved invoice: one line per stock card, unit price, VAT rate and depot
// over the live stock postings of the number and document type (any invoice type when 0),
// quantities in the card's first unit and amounts summed. Empty when there are none.
std::vector<EvrakKalemi> grupluKalemler(const QSqlDatabase& db, const QString& evrakNo,
                                        int evrakKodu, const Maskeler& maskeler);

}  // namespace onm
