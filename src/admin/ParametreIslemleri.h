#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <optional>

#include "platform/db/VeritabaniAdresi.h"

namespace onm {

inline const QString ParametreYok = QStringLiteral("Dikkat! Cari Parametreler Tanımlanmamış");
inline const QString KdvYok = QStringLiteral("Dikkat! Kdv Tanımlamaları Yapılmamış");
inline const QString BirimYok = QStringLiteral("Dikkat! Birim Tanımlamaları Yapılmamış");
inline const QString SayisalDegerGiriniz = QStringLiteral("Lütfen Sayısal Değer Giriniz");
inline const QString KdvZatenVar = QStringLiteral("Bu Kdv Oranı Zaten Eklenmiş");
inline const QString BirimZatenVar = QStringLiteral("Bu Birim Zaten Eklenmiş");
inline const QString KayitBulunamadi = QStringLiteral("Kayıt Bulunamadı");
inline const QString KdvSilindi = QStringLiteral("KDV Tanımı Silindi.");
inline const QString BirimSilindi = QStringLiteral("Birim Tanımı Silindi.");
inline const QString ParametreSirketSeciniz = QStringLiteral("Lütfen Şirket Seçiniz");
inline const QString ParametrelerKaydedildi = QStringLiteral("Kayıt İşlemi Tamamlandı");
inline const QString KurusHanesiGecersiz =
    QStringLiteral("Kuruş haneleri 0 ile 6 arasında bir sayı olmalıdır.");
inline const QString SirketBilgileriAnahtari = QStringLiteral("SIRKETBILGILERI");

inline constexpr int EnCokHane = 6;
inline constexpr std::size_t HaneSayisi = 7;
// The boxes of the PARATANIM row: the decimal counts, then the three currency names.
inline constexpr std::size_t ParaKutusuSayisi = HaneSayisi + 3;

// The decimal counts in the order of their columns: TUTARKURUS, FIYATKURUS, DVZ1TUTARKURUS,
// DVZ1FIYATKURUS, DVZ2TUTARKURUS, DVZ2FIYATKURUS, MIKTARKSR.
extern const std::array<const char*, HaneSayisi> HaneSutunlari;

struct ParaTanimi {
    std::array<int, HaneSayisi> haneler{};
    QString paraBirimi;
    QString dvz1Birimi;
    QString dvz2Birimi;
};

struct SirketParametreleri {
    QString kod;
    QString ad;
    QString donem;
    std::optional<ParaTanimi> para;  // nothing when PARATANIM has no row
    QVariant ftrBas;
    QVariant fisBas;
    QStringList kdvler;  // the rates as numbers in the locale's form
    QStringList birimler;
    // The versions of what the window writes back, each box apart (the counts and currency
    // names in the order of ParaKutusuSayisi, and the two start numbers), so that another
    // administrator's change of one box never stands in the way of a change of another.
    std::array<QString, ParaKutusuSayisi> paraSurumleri;
    QString ftrSurumu;
    QString fisSurumu;
};

// A rate as the window shows it, from the stored number.
QString oranMetni(double oran);

// The company record and its parameters. Throws VeriHatasi; a database without a company
// record answers nothing.
std::optional<SirketParametreleri> parametreleriOku(const VeritabaniAdresi& adres);

// What a save writes: counts and start numbers as the boxes hold them.
struct ParametreKaydi {
    std::array<QString, HaneSayisi> haneler;
    QString paraBirimi;
    QString dvz1Birimi;
    QString dvz2Birimi;
    QString ftrBas;
    QString fisBas;
    QStringList kdvler;
    QStringList birimler;
};

// Saves in one transaction the listed rates and units, and of the counts, the currency names
// and the two start numbers only the boxes that differ from what the window loaded
// (`yuklenen`, its boxes as shown then): a box left alone is not written back over what
// another administrator or an invoice stored meanwhile. Each box written must still be the
// version it was loaded as (its version in `surumler`; SurumMesaji::Kayit otherwise, nothing
// written), which then becomes its version after the save. Then reloads the program's number
// masks. Shows its refusals and errors; whether it saved.
bool parametreleriKaydet(const VeritabaniAdresi& adres, const ParametreKaydi& kayit,
                         const ParametreKaydi& yuklenen, SirketParametreleri& surumler);
// Removes every row of the rate or unit at once. Whether it was done.
bool kdvSil(const VeritabaniAdresi& adres, const QString& oran);
bool birimSil(const VeritabaniAdresi& adres, const QString& birim);

}  // namespace onm
