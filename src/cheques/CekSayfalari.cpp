/*
 * Opens a workbook template, writes prepared address and value pairs into it, and passes a
 * finished workbook on to the printer or to Excel.
 */
#include "cheques/CekSayfalari.h"

#include "core/Bildirim.h"
#include "login/SablonAcici.h"
#include "platform/xlsx/CalismaKitabi.h"

namespace onm {
namespace {

void doldur(CalismaKitabi& kitap, const QList<QPair<QString, QVariant>>& hucreler) {
    for (const auto& [adres, deger] : hucreler) {
        kitap.yazDeger(adres, deger);
    }
}

}  // namespace

std::unique_ptr<CalismaKitabi> cekBordroKitabi(const BordroSayfasi& sayfa) {
    std::unique_ptr<CalismaKitabi> kitap = SABLONAC(QStringLiteral("CekBordro.xlsx"));
    // Without a template the result is a null pointer, which the caller must test before sending.
    if (!kitap) {
        return nullptr;
    }
    doldur(*kitap, sayfa.hucreler);
    // The format is copied and the merged areas are undone only after the cells are filled.
    kitap->bicimKopyala(sayfa.bicimKaynagi, sayfa.bicimHedefi);
    kitap->birlesmeleriKaldir();
    return kitap;
}

std::unique_ptr<CalismaKitabi> cekEkstreKitabi(const QList<QPair<QString, QVariant>>& hucreler) {
    std::unique_ptr<CalismaKitabi> kitap = SABLONAC(QStringLiteral("CekEkstre.xlsx"));
    if (!kitap) {
        return nullptr;
    }
    doldur(*kitap, hucreler);
    return kitap;
}

void cekKitabiGonder(const CalismaKitabi& kitap, const QString& ad, bool yaziciya,
                     const QString& yazici) {
    QString hata;
    // The printer name is trimmed first; when sending fails, the text left in `hata` is shown to
    // the user.
    if (!kitabiGonder(kitap, ad, yaziciya ? CiktiHedefi::Yazici : CiktiHedefi::Excel,
                      yazici.trimmed(), &hata)) {
        mesajGoster(hata);
    }
}

}  // namespace onm
