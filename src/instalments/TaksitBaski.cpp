/*
 * Fills a workbook template cell by cell and sends it to the printer or to the spreadsheet
 * program. Both overloads end in the vector one, which stops with false when the template does not
 * open or the sending fails.
 */
#include "instalments/TaksitBaski.h"

#include "core/Bildirim.h"
#include "login/SablonAcici.h"
#include "platform/print/KitapGonderici.h"
#include "platform/xlsx/CalismaKitabi.h"

namespace onm {

bool hucreleriGonder(const QString& sablon, const QVector<std::pair<QString, QVariant>>& hucreler,
                     bool yaziciya, const QString& yazici) {
    const std::unique_ptr<CalismaKitabi> kitap = SABLONAC(sablon);
    if (!kitap) {
        return false;
    }
    for (const auto& [adres, deger] : hucreler) {
        kitap->yazDeger(adres, deger);
    }
    QString hata;
    if (!kitabiGonder(*kitap, sablon, yaziciya ? CiktiHedefi::Yazici : CiktiHedefi::Excel, yazici,
                      &hata)) {
        mesajGoster(hata);
        return false;
    }
    return true;
}

bool hucreleriGonder(const QString& sablon, const QMap<QString, QVariant>& hucreler, bool yaziciya,
                     const QString& yazici) {
    // The map hands its cells over in key order, which is text order: A10 is written before A2.
    QVector<std::pair<QString, QVariant>> sirali;
    for (auto it = hucreler.cbegin(); it != hucreler.cend(); ++it) {
        sirali.push_back({it.key(), it.value()});
    }
    return hucreleriGonder(sablon, sirali, yaziciya, yazici);
}

}  // namespace onm
