#include "statement/EkstreIzgarasi.h"

#include <QCheckBox>
#include <QDateEdit>

#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "platform/db/Baglanti.h"
#include "platform/db/VeriHatasi.h"

#include "core/Yetki.h"
#include "platform/format/TurkceMetin.h"
#include "platform/widgets/TusGonder.h"
#include "shell/FORMAC.h"
#include "shell/Pencereler.h"

namespace onm {
namespace {

constexpr Qt::Alignment Orta = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment Sol = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment Sag = Qt::AlignRight | Qt::AlignVCenter;

QString kurYazisi(double kur) {
    return sayiBicimle(kur, QStringLiteral("###,##0.0000"));
}

}  // namespace

std::vector<SutunTanimi> ekstreSutunlari(const DovizGosterimi& g) {
    return {{"Kayit No.", 0, Orta, Orta},
            {"Evrak Kodu", 0, Orta, Orta},
            {"Tarih", 1200, Orta, Orta},
            {"Evrak No.", 1200, Orta, Orta},
            {"Evrak Türü", 2000, Sol, Sol},
            {"Açıklama", 2000, Sol, Sol},
            {"BA", 600, Orta, Orta},
            {"Tutar (YTL)", 1200, Sag, Sol},
            {"Tutar (USD)", g.usd ? 1200.0F : 0, Sag, Sol},
            {"Tutar (EURO)", g.euro ? 1200.0F : 0, Sag, Sol},
            {"Döviz Kuru", 1200, Sag, Sol},
            {"Para Birimi", 1000, Orta, Orta},
            {"Vade Tarihi", 1200, Orta, Orta}};
}

void ekstreSatirlariniYaz(Izgara* g, const std::vector<EkstreSatiri>& satirlar) {
    g->temizle(static_cast<int>(satirlar.size()), EkstreSutunu::Sayi);
    for (int r = 0; r < static_cast<int>(satirlar.size()); ++r) {
        const EkstreSatiri& s = satirlar[static_cast<std::size_t>(r)];
        const QStringList hucreler{QString::number(s.kayitNo),
                                   QString::number(s.evrakKodu),
                                   tarihYazisi(s.tarih),
                                   s.evrakNo,
                                   s.evrakTuru,
                                   s.aciklama,
                                   s.isaret(),
                                   tutarMetni(s.ytl, Doviz::Ytl),
                                   tutarMetni(s.usd, Doviz::Usd),
                                   tutarMetni(s.euro, Doviz::Euro),
                                   kurYazisi(s.kur),
                                   s.dvz,
                                   tarihYazisi(s.vade)};
        for (int c = 0; c < hucreler.size(); ++c) {
            g->yaz(r, c, hucreler[c]);
        }
    }
}

void dovizSecenekleriniKur(QCheckBox* usd, QCheckBox* euro) {
    try {
        const DovizGosterimi g =
            dovizGosterimiOku(Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket));
        usd->setChecked(g.usd);
        euro->setChecked(g.euro);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
    // The company-wide setting changes only for a user who may write the company settings.
    const bool ayarYazar = YETKIKONTROL(QStringLiteral("SIRKETBILGILERI")) == YetkiTam;
    usd->setEnabled(ayarYazar);
    euro->setEnabled(ayarYazar);
}

bool dovizSeceneginiYaz(QCheckBox* kutu, int hangisi, bool goster) {
    try {
        if (YETKIKONTROL(QStringLiteral("SIRKETBILGILERI")) != YetkiTam) {
            mesajGoster(YetkiYokMesaji);
            kutu->setChecked(!goster);
            return false;
        }
        dovizGosterimiYaz(Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket), hangisi,
                          goster);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return false;
    }
    return true;
}

QString tarihYazisi(const QDate& t) {
    return t.isValid() ? tarihMetni(t) : QString();
}

void tarihYaz(QWidget* w, const char* ad, const QDate& t) {
    if (auto* d = w->findChild<QDateEdit*>(QString::fromUtf8(ad))) {
        d->setDate(t);
    }
}

void kilitle(QWidget* w, const char* ad) {
    if (auto* d = w->findChild<QWidget*>(QString::fromUtf8(ad))) {
        d->setEnabled(false);
    }
}

void anahtarGonder(QWidget* w, const char* kutu) {
    denetimOdakla(w, kutu);
    TUSGONDER();
}

void hesabiYaz(QWidget* w, const CariHesap& h) {
    denetimMetniYaz(w, "TxtAhs", h.ana);
    denetimMetniYaz(w, "TxtHsp", h.id);
    denetimMetniYaz(w, "TxtGrp", h.grup);
}

void hesabiNumarayaYaz(QWidget* w, const char* numaraKutusu, const CariHesap& h) {
    denetimOdakla(w, numaraKutusu);
    hesabiYaz(w, h);
}

void belgeHedefiniAc(const BelgeHedefi& h, const CariHesap& hesap) {
    const Acilis acilis = FORMAC(h.pencere, h.pencere, AcmaCesidi::UcDugme);
    if (!acilis) {
        return;
    }
    QWidget* w = acilis.pencere;
    if (acilis.cevap == YetkiOkuma && h.okumadaAnahtarYok) {
        return;
    }
    if (h.hesapKopyala) {
        hesabiNumarayaYaz(w, h.anahtarKutusu, hesap);
        denetimMetniYaz(w, "TxtFtr", h.anahtar);
    } else {
        denetimOdakla(w, h.anahtarKutusu);
    }
    if (h.turKilitli) {
        kilitle(w, "Cmbİslm");
    }
    denetimMetniYaz(w, h.anahtarKutusu, h.anahtar);
    if (!h.islemOnAyari.isEmpty()) {
        denetimMetniYaz(w, "CmbIslm", h.islemOnAyari);
    }
    if (h.tarih.isValid() && h.pencere == QLatin1String("DIGERHESAPISLEMLERI")) {
        tarihYaz(w, "DtTrh", h.tarih);
    }
    anahtarGonder(w, h.anahtarKutusu);
}

}  // namespace onm
