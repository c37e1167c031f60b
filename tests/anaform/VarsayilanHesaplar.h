#pragma once

#include <gtest/gtest.h>
#include <QSqlDatabase>
#include <QString>

#include "accounts/CariKartIslemleri.h"
#include "core/Surum.h"
#include "definitions/IslemTanimlari.h"
#include "definitions/TanimMotoru.h"

namespace onm::test {

// The posting kind `kod` saved with the default accounts `msj1` and `msj2`, as the kinds'
// window saves it; its other columns as given.
inline void islemVarsayilanlari(const QSqlDatabase& db, const QString& kod, const QString& ad,
                                const QString& borc, const QString& alacak, const QString& tur,
                                const QString& msj1, const QString& msj2) {
    const QString surum = tanimSurumleri(db, "islem", "islem_Kod").value(kod);
    const TanimSonucu r = islemKaydet(db, {kod, ad, borc, alacak, tur, msj1, msj2, {}, surum});
    ASSERT_TRUE(r.tamam()) << r.mesaj.toStdString();
}

// A second customer (120 01) of the short title "Deniz", Deniz Gıda Ltd., saved through the card
// engine as the card window saves it; its id.
inline QString ikinciDenizKaydet() {
    CariKartFormu f;
    f.MID2 = QStringLiteral("DENIZ2");
    f.UNVAN = QStringLiteral("Deniz");
    f.TAMUNVAN = QStringLiteral("Deniz Gıda Ltd.");
    f.cariTuru = QStringLiteral("120   Alıcılar");
    f.grup = QStringLiteral("01   Genel");
    f.paraBirimi = QStringLiteral("YTL");
    const CariKayitSonucu s = cariKartKaydet(f);
    EXPECT_EQ(s.durum, CariKayitDurumu::Kaydedildi);
    return s.mid1;
}

}  // namespace onm::test
