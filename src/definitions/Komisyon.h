#pragma once

#include <QList>
#include <QMetaType>
#include <QSqlDatabase>
#include <QString>
#include <optional>

// The salesman's commission of a document, for the invoice and conversion postings. Nothing
// here needs widgets: a document posting includes this header and links `tanimlar_motor`.

namespace onm {

// One document line: the stock group of its stock card and its amount (the line's "Tutar").
struct KomisyonKalemi {
    QString stokGrubu;
    double tutar = 0;
};

// One live rate of the salesman: a stock group and the percentage (none when empty).
struct KomisyonOrani {
    QString stokGrubu;
    std::optional<double> oran;
};

// The salesman's account triple, as Plasiyer and postings name it.
struct PlasiyerHesabi {
    int anaHs = 0;
    QString grup;
    QString hesap;
    bool operator==(const PlasiyerHesabi&) const = default;
};

// A line earns its amount × rate / 100 by the first rate of its stock group; a line whose
// group has no rate, or whose rate is empty, earns 0. Not rounded: the posting rounds the
// total to the company's decimals as it posts it.
double kalemKomisyonu(const KomisyonKalemi& kalem, const QList<KomisyonOrani>& oranlar);
// The document's commission: the sum over its lines.
double KOMISYONHESAPLA(const QList<KomisyonKalemi>& kalemler, const QList<KomisyonOrani>& oranlar);

// The salesman's live rates on groups under the stock accounts 150, 152, 153 and 157, in the
// order they were entered.
QList<KomisyonOrani> plasiyerOranlari(const QSqlDatabase& db, const PlasiyerHesabi& plasiyer);
// The salesman accounts (under 791 and 792) in the order they were made, with their names.
struct PlasiyerAdi {
    PlasiyerHesabi hesap;
    QString ad;
};
QList<PlasiyerAdi> plasiyerler(const QSqlDatabase& db);

// A salesman's name typed that several salesmen share: no save can tell whose it is.
inline const QString PlasiyerAdiBelirsiz =
    QStringLiteral("Bu İsimde Birden Fazla Plasiyer Var. Lütfen Plasiyeri Listeden Seçiniz.");

// The salesman a window names: the one of the key picked from its list; without a key the one
// salesman of the name (none when no salesman or several have it, `belirsiz` telling the
// latter). A key no salesman has any more names none.
struct BelgePlasiyeri {
    std::optional<PlasiyerHesabi> hesap;
    bool belirsiz = false;
};
BelgePlasiyeri plasiyerBul(const QSqlDatabase& db, const QString& ad,
                           const std::optional<PlasiyerHesabi>& hesap);

}  // namespace onm

Q_DECLARE_METATYPE(onm::PlasiyerHesabi)
