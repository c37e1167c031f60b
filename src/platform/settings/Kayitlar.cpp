/*
 * Keeps registry-style text values in a per-user INI file through QSettings. REGOKU and REGYAZ
 * build their path with the same yol, so what one writes the other finds, and programAyari reads
 * the program's own key through REGOKU.
 */
#include "platform/settings/Kayitlar.h"

#include <QSettings>
#include <QVariant>
#include <memory>

namespace onm {
namespace {

// Key "A\B" with name "x/y" under the user root becomes "HKEY_CURRENT_USER/A/B/x\y".
QString yol(KayitKoku kok, const QString& anahtar, const QString& ad) {
    QString k = anahtar;
    k.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString kokAdi = kok == KayitKoku::HKEY_CURRENT_USER
                               ? QStringLiteral("HKEY_CURRENT_USER")
                               : QStringLiteral("HKEY_LOCAL_MACHINE");
    // QSettings takes "/" as the group separator; a value name keeps its own text.
    QString deger = ad;
    deger.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return kokAdi + QLatin1Char('/') + k + QLatin1Char('/') + deger;
}

std::unique_ptr<QSettings> ayarlar() {
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral("Kestu"), QStringLiteral("onmuhasebe"));
}

}  // namespace

QString REGOKU(KayitKoku kok, const QString& anahtar, const QString& ad,
               const QString& varsayilan) {
    const QVariant deger = ayarlar()->value(yol(kok, anahtar, ad));
    // QSettings reads an INI entry with unquoted commas as a string list, which therefore gives
    // the default.
    if (!deger.isValid() || deger.typeId() != QMetaType::QString) {
        return varsayilan;
    }
    const QString metin = deger.toString();
    // The text ends at its first NUL character, if it has one.
    const qsizetype sifir = metin.indexOf(QChar(0));
    return sifir < 0 ? metin : metin.left(sifir);
}

QString programAyari(const QString& ad, const QString& varsayilan) {
    const QString deger = REGOKU(KayitKoku::HKEY_CURRENT_USER, ProgramAyarAnahtari, ad).trimmed();
    // A setting that is blank after trimming counts as not set.
    return deger.isEmpty() ? varsayilan : deger;
}

void REGYAZ(KayitKoku kok, const QString& anahtar, const QString& ad, const QString& metin) {
    const auto a = ayarlar();
    a->setValue(yol(kok, anahtar, ad), metin);
    a->sync();
}

}  // namespace onm
