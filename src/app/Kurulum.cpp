#include "app/Kurulum.h"

#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "core/Yetki.h"
#include "login/GIRIS.h"
#include "login/GirisKancalari.h"
#include "platform/db/VeriHatasi.h"
#include "platform/widgets/StyleButon.h"
#include "shell/FORMAC.h"
#include "shell/KabukKancalari.h"
#include "shell/Pencereler.h"

namespace onm {
namespace {

GIRIS* girisiAc() {
    try {
        return &GIRIS::goster(oturum().UygulamaYolu);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return nullptr;
    }
}

void sunucuAyarlari(int cevap) {
    GIRIS* giris = girisiAc();
    if (giris == nullptr) {
        return;
    }
    // Write rights leave the button as the start window's load made it for the storage mode.
    if (cevap != YetkiTam) {
        giris->KAYDET->setEnabled(false);
    }
    giris->sunucuCercevesiniOneGetir();
}

// A user linked to no company goes on to company creation with every button usable.
void sirketAcmaAc() {
    if (QWidget* pencere = pencereYukle(QStringLiteral("SIRKETAC"))) {
        yetkiIsaretle(pencere, YetkiTam);
        pencereyiOneGetir(pencere);
    }
}

}  // namespace

void uygulamayiKur() {
    KabukKancalari& k = kabukKancalari();
    k.girisiGoster = [] { girisiAc(); };
    k.girisiKapat = [] {
        if (GIRIS* giris = GIRIS::acik()) {
            giris->close();
        }
    };
    k.sunucuAyarlari = sunucuAyarlari;
    girisKancalari().SIRKETAC = sirketAcmaAc;

    // The windows of the later subsystems, one line each; a name without a line opens its
    // stand-in.
}

}  // namespace onm
