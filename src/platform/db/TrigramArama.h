#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/db/SorguParcasi.h"

namespace onm {

// Narrowing a picker's search through the trigram index of the card texts: the keys of every
// live card that may match, found without reading the others. The picker keeps its own
// conditions and only adds "key IN (these)", so its rows stay exactly what they were.
namespace trigram {

// More candidates than this and the picker reads in its own order instead: the matches are
// then dense enough for a page to fill after a short stretch.
inline constexpr int EnCokAday = 1000;

// Whether the lower-cased text is long enough for the index (three letters).
bool kullanilir(const QString& kucukMetin);

// A card text kept in the index: the table the picker reads, its key column and the
// lower-cased copy; for SQLite also the index rows (key and text) and their FTS table.
struct Dizin {
    const char* tablo;
    const char* anahtar;
    const char* kucukSutun;
    const char* satirTablosu;
    const char* satirSutunu;
    const char* ftsTablosu;
};
inline constexpr Dizin StokAdi{"Stok_Tanim",     "SID2", "Kucuk_Adi",
                               "Stok_Tanim_Ara", "Adi",  "Stok_Tanim_Ara_Dizin"};
inline constexpr Dizin CariMID2{"Hesaplar",     "Sira_No", "Kucuk_MID2",
                                "Hesaplar_Ara", "MID2",    "Hesaplar_Ara_Dizin"};
inline constexpr Dizin CariUnvan{"Hesaplar",     "Sira_No", "Kucuk_UNVAN",
                                 "Hesaplar_Ara", "UNVAN",   "Hesaplar_Ara_Dizin"};
inline constexpr Dizin CariTamUnvan{"Hesaplar",     "Sira_No",  "Kucuk_TAMUNVAN",
                                    "Hesaplar_Ara", "TAMUNVAN", "Hesaplar_Ara_Dizin"};

// The keys of the live cards whose indexed text holds `kucukMetin` (a superset on SQLite,
// whose index folds case once more).
SorguParcasi icerenler(const QSqlDatabase& db, const Dizin& dizin, const QString& kucukMetin);

// The keys of the live cards whose lower-cased copy `sutun` begins with `kucukMetin`.
SorguParcasi baslayanlar(const QSqlDatabase& db, const char* tablo, const char* anahtar,
                         const char* sutun, const QString& kucukMetin);

// The keys all arms give together, or nothing when there are more than EnCokAday of them or
// a live card has no key (it could never be named in the list).
std::optional<QVariantList> adaylar(const QSqlDatabase& db, const char* tablo, const char* anahtar,
                                    const QList<SorguParcasi>& kollar);

// The keys (Sira_No) of the live accounts whose copies in `dizinler` may hold a text of three
// letters or more; accounts without their lower-cased copies are always candidates. Nothing for
// a shorter text or too many candidates.
std::optional<QVariantList> hesapAdaylari(const QSqlDatabase& db, const QString& kucukMetin,
                                          const QList<Dizin>& dizinler);

// " AND <sutun> IN (?, …)" with the keys bound, or a condition no row meets for none.
void anahtarKosulu(SorguParcasi& sorgu, const QString& sutun, const QVariantList& anahtarlar);

}  // namespace trigram
}  // namespace onm
