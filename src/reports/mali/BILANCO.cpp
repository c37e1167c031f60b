#include "reports/mali/BILANCO.h"

#include <QRadioButton>

#include "admin/PencereParcalari.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/db/VeriHatasi.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/Twip.h"

namespace onm {

BILANCO::BILANCO()
    : MaliTabloPenceresi({"BILANCO", QStringLiteral("Bilanço"), BilancoYaziciAnahtari,
                          BilancoSablonu, 1800, 5040, 10200, 3975, 4000}) {
    OpA = denetim<QRadioButton>(FRAMES1, "OpA", 6840, 1200, 1560, 255);
    OpA->setText(QStringLiteral("Aktif Bilanço"));
    OpB = denetim<QRadioButton>(FRAMES1, "OpB", 8520, 1200, 1560, 255);
    OpB->setText(QStringLiteral("Pasif Bilanço"));
    OpA->setChecked(true);
}

void BILANCO::AKTHAZIRLA() {
    duzeniYaz(aktifDuzeni());
}

void BILANCO::PSFHAZIRLA() {
    duzeniYaz(pasifDuzeni());
}

BilancoYuzu BILANCO::yuz() const {
    return OpA->isChecked() ? BilancoYuzu::Aktif : BilancoYuzu::Pasif;
}

const std::vector<DuzenSatiri>& BILANCO::duzen() const {
    return yuz() == BilancoYuzu::Aktif ? aktifDuzeni() : pasifDuzeni();
}

MaliTablo BILANCO::hesapla(const DefterToplamlari& toplamlar) const {
    return bilancoTablosu(toplamlar, yuz());
}

std::optional<HucreListesi> BILANCO::hucreler(const MaliTablo& tablo) const {
    try {
        const QSqlDatabase db = Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
        Sorgu s(db, QStringLiteral("SELECT SIRKETAD FROM SIRKET"));
        s.calistir();
        if (!s.sonraki()) {
            throw VeriHatasi(HataNo::KayitYok, QStringLiteral("SIRKET satırı yok"));
        }
        return bilancoHucreleri(tablo, s.deger(0).toString());
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return std::nullopt;
    }
}

}  // namespace onm
