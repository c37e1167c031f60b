#include "app/Kurulum.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMdiArea>
#include <QTableView>
#include <QTranslator>

#include "admin/SIRKETAC.h"
#include "admin/SirketIslemleri.h"
#include "admin/YonetimKancalari.h"
#include "app/PencereTablosu.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "core/Yetki.h"
#include "login/GIRIS.h"
#include "login/GirisIslemleri.h"
#include "login/GirisKancalari.h"
#include "login/Guncelleme.h"
#include "platform/db/VeriHatasi.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/UygulamaGorunumu.h"
#include "shell/ANAFORM.h"
#include "shell/FormTasi.h"
#include "shell/KabukKancalari.h"
#include "shell/Pencereler.h"
#include "shell/Tekerlek.h"
#include "shell/Yerlesim.h"
#include "shell/YerlesimTablosu.h"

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
    // The right decides the save button in either storage mode (without a server its boxes
    // stay closed, and a save stores them empty): saving takes the user back to the main window.
    giris->KAYDET->setEnabled(cevap == YetkiTam);
    giris->sunucuCercevesiniOneGetir();
}

// A window of the company and user subsystem among the child windows, placed by its row.
void yonetimPenceresiGoster(QWidget* pencere) {
    if (QMdiArea* alan = cocukPencereAlani();
        alan != nullptr && pencere->parentWidget() == nullptr) {
        cocukPencereEkle(alan, pencere);
        if (yerlesim::satir(pencere->objectName()) != nullptr) {
            FORMBOYUTLA(pencere->objectName(), pencere);
        }
    }
    pencereyiOneGetir(pencere);
}

void kabukKancalariniKur() {
    KabukKancalari& k = kabukKancalari();
    k.girisiGoster = [] { girisiAc(); };
    k.girisiKapat = [] {
        if (GIRIS* giris = GIRIS::acik()) {
            giris->close();
        }
    };
    k.sunucuAyarlari = sunucuAyarlari;
    k.guncelleyiciBaslat = [] {
        guncelleyiciyiCalistir(*ANAFORM::ornek().Inet2, kabukKancalari().programBaslat);
    };
}

// The company windows and the login live in libraries that do not know each other: each is
// handed the other's windows here.
void yonetimKancalariniKur() {
    girisKancalari().SIRKETAC = [] {
        // A user without a company creates one only with the right to; the others were told
        // to ask the administrator, and their login ends.
        if (!giristeSirketAcilabilir()) {
            oturumuKapat();
            if (ANAFORM* ana = ANAFORM::yuklu()) {
                ana->panelYaz(Panel_Kullanici_Kodu, QString());
                ana->panelYaz(Panel_Kullanici_Adi, QString());
                ana->setEnabled(false);
            }
            girisiAc();
            return;
        }
        if (SIRKETAC* pencere = SIRKETAC::ac()) {
            pencere->yetkiUygula(YetkiTam);
        }
    };
    YonetimKancalari& yonetim = yonetimKancalari();
    yonetim.pencereGoster = yonetimPenceresiGoster;
    yonetim.surukle = [](QWidget* resim, QWidget* pencere) { surukleBagla(resim, pencere); };
    yonetim.tekerlek = [](QWidget* pencere, QTableView* izgara) {
        tekerlekIzgarasiBagla(izgara);
        tekerlek().TekerlekFormu = pencere;
        TEKERLEKBAGLA(pencere);
    };
    yonetim.girisiGoster = [] { girisiAc(); };
    yonetim.anaPencereEtkin = [](bool etkin) {
        if (ANAFORM* ana = ANAFORM::yuklu()) {
            ana->setEnabled(etkin);
        }
    };
    yonetim.sunucu = [] {
        const SunucuAyarlari ayarlar = sunucuAyarlariniOku();
        return sunucuAdresi(ayarlar.ad.value_or(QString()), ayarlar.kullanici.value_or(QString()),
                            QString());
    };
}

}  // namespace

void uygulamayiKur() {
    uygulamaGorunumunuKur();
    kabukKancalariniKur();
    yonetimKancalariniKur();
    pencereleriKaydet();
}

bool qtCevirileriniYukle() {
    static QTranslator* ceviri = nullptr;
    if (ceviri != nullptr) {
        return true;
    }
    auto* yeni = new QTranslator(QCoreApplication::instance());
    if (!yeni->load(QLocale(QLocale::Turkish, QLocale::Turkey), QStringLiteral("qtbase"),
                    QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete yeni;
        return false;
    }
    QCoreApplication::installTranslator(yeni);
    ceviri = yeni;
    return true;
}

}  // namespace onm
