// The plain posting method of the invoice and dispatch-note windows. No control calls it.
#include <QLineEdit>

#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "core/Yetki.h"
#include "documents/DuzKayit.h"
#include "documents/EvrakPenceresi.h"
#include "documents/dispatch/IRSALIYE.h"
#include "documents/invoice/FATURA.h"
#include "platform/db/Baglanti.h"
#include "platform/db/VeriHatasi.h"

namespace onm {
namespace {

const QString DuzKayitTamam = QStringLiteral("Kayıt İşlemi Tamamlandı.");

// The document on screen posted plainly: the header into the model, the posting, then the
// record numbers on screen and the number the window now holds.
void duzKaydet(EvrakPenceresi& p) {
    if (YETKIKONTROL(p.objectName()).value_or(YetkiYok) != YetkiTam) {
        mesajGoster(YetkiYokMesaji);
        return;
    }
    p.basligiModeleYaz();
    try {
        const std::optional<QString> ret =
            duzKayit(Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket), p.model(),
                     oturum().AktifKullanici);
        if (ret) {
            mesajGoster(*ret);
            return;
        }
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return;
    }
    p.modeliGoster();
    p.TxtFtrNo->setText(p.TxtFtr->text());
    mesajGoster(DuzKayitTamam);
}

}  // namespace

void FATURA::FTRIRS() {
    duzKaydet(*this);
}

void IRSALIYE::FTRIRS() {
    duzKaydet(*this);
}

}  // namespace onm
