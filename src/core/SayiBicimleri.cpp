#include "core/SayiBicimleri.h"

#include <array>

#include "core/Bildirim.h"
#include "core/Oturum.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/db/VeriHatasi.h"

namespace onm {
namespace {

// A count that is missing, no number or negative stops the procedure where it stands.
int ondalikSayisi(const QVariant& deger) {
    bool tamam = false;
    const int n = deger.toInt(&tamam);
    if (deger.isNull() || !tamam || n < 0) {
        throw VeriHatasi(HataNo::TurUyusmazligi, QStringLiteral("Geçersiz ondalık sayısı"));
    }
    return n;
}

void gecersizDeger() {
    if (oturum().ustBarGorunur && oturum().ustBarGorunur()) {
        mesajGoster(GecerliDegerMesaji);
    }
}

// The first PARATANIM row, or a failure.
Sorgu paraTanimi(const QString& sutunlar) {
    const QSqlDatabase db = Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
    Sorgu s(db, QStringLiteral("SELECT ") + sutunlar + QStringLiteral(" FROM PARATANIM"));
    s.calistir();
    if (!s.sonraki()) {
        throw VeriHatasi(HataNo::KayitYok, QStringLiteral("PARATANIM satırı yok"));
    }
    return s;
}

// A lost connection is no wrong value: what was typed keeps the login's mask, and the save or
// read that needs the server says the connection is lost.
bool baglantiKoptu(const VeriHatasi& hata) {
    return hata.numara() == HataNo::SunucuCevapVermedi;
}

void tekMaske(const QString& sutun, const QString& bas, bool sessiz,
              QString Oturum::*girisMaskesi) {
    try {
        // Opening the connection is the step before the scratch mask resets.
        Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
        oturum().SeciliFormat = QStringLiteral("0");
        Sorgu s = paraTanimi(sutun);
        oturum().SeciliFormat = maskeYap(ondalikSayisi(s.deger(0)), bas);
    } catch (const VeriHatasi& hata) {
        if (baglantiKoptu(hata)) {
            oturum().SeciliFormat = oturum().*girisMaskesi;
        } else if (!sessiz) {
            gecersizDeger();
        }
    }
}

struct MaskeAlani {
    const char* sutun;
    QString Oturum::*maske;
    QString Oturum::*ondalik;
};

const std::array<MaskeAlani, 7> maskeAlanlari{{
    {"TUTARKURUS", &Oturum::TutarFormat, &Oturum::TutarOndalik},
    {"DVZ1TUTARKURUS", &Oturum::Dvz1TutarFormat, &Oturum::Dvz1TutarOndalik},
    {"DVZ2TUTARKURUS", &Oturum::Dvz2TutarFormat, &Oturum::Dvz2TutarOndalik},
    {"FIYATKURUS", &Oturum::FiyatFormat, &Oturum::FiyatOndalik},
    {"DVZ1FIYATKURUS", &Oturum::Dvz1FiyatFormat, &Oturum::Dvz1FiyatOndalik},
    {"DVZ2FIYATKURUS", &Oturum::Dvz2FiyatFormat, &Oturum::Dvz2FiyatOndalik},
    {"MIKTARKSR", &Oturum::MiktarFormat, &Oturum::MiktarOndalik},
}};

}  // namespace

QString maskeYap(int ondalik, const QString& bas) {
    if (ondalik == 0) {
        return QStringLiteral("##,###");
    }
    return bas + QString(ondalik, QLatin1Char('0'));
}

QString ondalikMetni(int ondalik) {
    return ondalik < 0 ? QString::number(ondalik) : QLatin1Char(' ') + QString::number(ondalik);
}

void FIYATFORMAT() {
    tekMaske(QStringLiteral("FIYATKURUS"), QStringLiteral("##,###0."), false, &Oturum::FiyatFormat);
}
void TUTARFORMAT() {
    tekMaske(QStringLiteral("TUTARKURUS"), QStringLiteral("##,###0."), false, &Oturum::TutarFormat);
}
void DVZ1TUTARFORMAT() {
    tekMaske(QStringLiteral("DVZ1TUTARKURUS"), QStringLiteral("##,###0."), false,
             &Oturum::Dvz1TutarFormat);
}
void DVZ1FIYATFORMAT() {
    tekMaske(QStringLiteral("DVZ1FIYATKURUS"), QStringLiteral("##,###0."), false,
             &Oturum::Dvz1FiyatFormat);
}
void DVZ2TUTARFORMAT() {
    tekMaske(QStringLiteral("DVZ2TUTARKURUS"), QStringLiteral("##,###0."), false,
             &Oturum::Dvz2TutarFormat);
}
void DVZ2FIYATFORMAT() {
    tekMaske(QStringLiteral("DVZ2FIYATKURUS"), QStringLiteral("##,###0."), false,
             &Oturum::Dvz2FiyatFormat);
}
void MIKTARFORMAT() {
    tekMaske(QStringLiteral("MIKTARKSR"), QStringLiteral("#####0."), true, &Oturum::MiktarFormat);
}

void FORMATYUKLE() {
    Oturum& o = oturum();
    try {
        Baglanti::ac(o.SirketBaglanti, VeritabaniTuru::Sirket);
        o.SeciliFormat = QStringLiteral("0");
        Sorgu s = paraTanimi(QStringLiteral("*"));
        // Masks first, then the "no decimals" form, then the counts: a failing column leaves
        // what came before it set and the rest as they were.
        std::array<int, 7> sayilar{};
        for (std::size_t i = 0; i < maskeAlanlari.size(); ++i) {
            sayilar[i] = ondalikSayisi(s.deger(QLatin1String(maskeAlanlari[i].sutun)));
            o.*(maskeAlanlari[i].maske) = maskeYap(sayilar[i]);
        }
        for (std::size_t i = 0; i < maskeAlanlari.size(); ++i) {
            o.*(maskeAlanlari[i].ondalik) = ondalikMetni(sayilar[i]);
        }
    } catch (const VeriHatasi& hata) {
        if (!baglantiKoptu(hata)) {
            gecersizDeger();
        }
    }
}

}  // namespace onm
