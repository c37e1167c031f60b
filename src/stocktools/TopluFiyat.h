#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <array>
#include <functional>
#include <optional>

namespace onm {

namespace FiyatMesaji {
inline const QString KayitTamam = QStringLiteral("Kayıt İşlemi Tamamlandı.");
inline const QString GecerliDeger = QStringLiteral("Lütfen Geçerli Değer Giriniz.");
// Our own wording: no rule names these refusals.
inline const QString OranSayiDegil = QStringLiteral("Lütfen Geçerli Bir Oran Giriniz.");
inline const QString TabanSayiDegil = QStringLiteral("Fiyatı Sayı Olmayan Kart : ");
inline const QString GecersizFiyat = QStringLiteral("Fiyatı Geçersiz Kart : ");
inline const QString GecersizBirim = QStringLiteral("Para Birimi YTL, USD veya EURO Olmalı : ");
inline const QString BaskasiDegistirdi =
    QStringLiteral("Fiyatı Başka Bir İşlemle Değişmiş Kart (Lütfen Yeniden Arayınız) : ");
}  // namespace FiyatMesaji

inline const QString TopluFiyatAnahtari = QStringLiteral("TOPLUFIYATLANDIRMA");
inline const QString TopluFiyatYaziciAnahtari = QStringLiteral("St_Mizan");
inline const QString FiyatListesiSablonu = QStringLiteral("StFytList.xlsx");

// The filters of the search; group and warehouse by their codes.
struct FiyatSuzgeci {
    QString ad;
    QString grup{};
    QString barkod{};
    QString depo{};
};

// One card of the price grid: its key and what is shown, the current prices and currencies
// as read and the new ones as edited, all as text; beside them the stored prices the current
// ones were read from, which a save expects to find unchanged.
struct FiyatSatiri {
    bool isaretli = true;
    QString sid;
    QString kod;
    QString ad;
    QString grup;
    std::array<QString, 3> fiyat;
    std::array<QString, 3> birim;
    std::array<QString, 3> yeniFiyat;
    std::array<QString, 3> yeniBirim;
    std::array<QVariant, 3> kayitliFiyat;
};

// One rule "target = base X % rate": price numbers 1 to 3, 0 naming none.
struct FiyatKurali {
    int hedef = 0;
    int taban = 0;
    QString oran;
};

// The price masks of the company by currency: the price decimals of YTL, USD and EURO.
struct FiyatMaskeleri {
    QString ytl, usd, euro;
    // The mask of a currency text; none for another text.
    std::optional<QString> maske(const QString& birim) const;
};
FiyatMaskeleri fiyatMaskeleri(const QSqlDatabase& db);

// The price text of a number, by its currency's mask; another currency keeps two decimals.
QString fiyatMetni(const FiyatMaskeleri& m, double fiyat, const QString& birim);

// The live cards the filters find, with their group's name and prices; every row marked and
// the new prices a copy of the current ones. `ilerle` is told each row read.
QVector<FiyatSatiri> fiyatListesi(const QSqlDatabase& db, const FiyatSuzgeci& s,
                                  const std::function<void(int)>& ilerle = {});

// The grid rules over every row, computed exactly from the current prices and written as plain
// numbers; the target's currency stays. A rate or a base price that is no number refuses the
// whole run before a cell changes. `ilerle` is told each row done.
std::optional<QString> kurallariUygula(QVector<FiyatSatiri>& satirlar,
                                       const std::array<FiyatKurali, 3>& kurallar,
                                       const std::function<void(int)>& ilerle = {});

// The rules over the three price boxes of the row being edited, each result rounded by its
// box's currency; a later rule reads an earlier one's result. A rule whose rate or base is no
// number leaves its box.
void kutularaUygula(std::array<QString, 3>& kutular, const std::array<QString, 3>& birimler,
                    const std::array<FiyatKurali, 3>& kurallar, const FiyatMaskeleri& m);

// Saves the new prices and currencies of the marked rows in one transaction, every card locked
// first in the key order of the other bulk writers: only the prices whose text or currency
// differs from the row's current one, each rounded by its currency's price decimals; a price
// the user left keeps its stored value, however many decimals it has. A changed price that is
// empty, no number or negative, or whose currency is not YTL, USD or EURO refuses the whole
// save, naming the card; so does a price another save changed since the row was read. Cards no
// longer live are left alone. After the commit the saved prices are the rows' current ones, so
// a later save compares with them. `ilerle` is told each card written.
std::optional<QString> fiyatlariKaydet(const QSqlDatabase& db, QVector<FiyatSatiri>& satirlar,
                                       const std::function<void(int)>& ilerle = {});

// The price list's cells: H2 today's date, from row 7 on per grid row its code, name, group
// and the three current prices (numbers) with their currencies. An empty grid lists nothing.
QVector<std::pair<QString, QVariant>> fiyatListesiHucreleri(const QVector<FiyatSatiri>& satirlar,
                                                            const QDate& bugun);

}  // namespace onm
