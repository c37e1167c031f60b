/*
 * Ties the invoice window to the posting engine for saving, deleting and the commission panel.
 * FATURAKAYDET and FATURASIL each hand the window a function that does the database work for the
 * signed-in user, and the window decides when it runs. The panel is worked out from the window's
 * model and is refreshed after a committed save.
 */
#include "documents/invoice/FaturaKaydi.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "core/Yetki.h"
#include "documents/EvrakKancalari.h"
#include "documents/invoice/FATURA.h"
#include "documents/invoice/FaturaMotoru.h"
#include "platform/db/Baglanti.h"
#include "platform/db/VeriHatasi.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/TusGonder.h"
#include "shell/FORMAC.h"
#include "shell/Pencereler.h"

namespace onm {
namespace {

QSqlDatabase sirket() {
    return Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
}

}  // namespace

bool FATURAKAYDET(FATURA& f) {
    const bool kaydedildi = f.belgeyiKaydet(
        FaturaMesaji::NumaraYok,
        [](const QSqlDatabase& db, EvrakModeli& m) {
            return faturaKaydet(db, m, oturum().AktifKullanici);
        },
        [](const EvrakModeli& m) {
            // True only for a kind that has an instalment plan, and then only when this invoice is
            // marked as being on instalments.
            const FaturaTuru* tur = faturaTuru(m.baslik.tur);
            return tur != nullptr && tur->taksit && m.secenekler.taksitli;
        });
    if (kaydedildi) {
        f.StyleButon9->setEnabled(true);
        // The commission panel shows what the save posted, not what was last computed.
        komisyonuGoster(f);
    }
    return kaydedildi;
}

void FATURASIL(FATURA& f) {
    const FaturaTuru* tur = faturaTuru(f.kayitliTur());
    if (tur == nullptr) {
        return;
    }
    f.belgeyiSil(FaturaMesaji::SilmeSorusu, [tur, &f](const QSqlDatabase& db, const QString& no) {
        return faturaSil(db, no, tur->kalem.evrakKodu, oturum().AktifKullanici,
                         f.model().baslik.surum, f.model().baslik.planSurumu);
    });
}

void komisyonuGoster(FATURA& f) {
    // The salesman is looked up from the model's header, so the window's header has to reach the
    // model first.
    f.basligiModeleYaz();
    const EvrakModeli& m = f.model();
    KomisyonHesabi h;
    try {
        // Worked out before the grid is cleared, so a data error leaves the old figures on screen.
        h = plasiyerKomisyonu(sirket(), m);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return;
    }
    const QString& maske = m.maskeler.tutar;
    f.GRID2->clearContents();
    f.GRD2DZN();
    f.GRID2->setRowCount(m.kalemSayisi() + 1);
    // One row more than the lines is filled: with 3 lines, row index 3 has no commission line and
    // shows the rate 0. Lines that the engine leaves out get the same filler.
    for (int i = 0; i <= m.kalemSayisi(); ++i) {
        const KomisyonSatiri s = i < static_cast<int>(h.satirlar.size())
                                     ? h.satirlar[i]
                                     : KomisyonSatiri{{}, {}, {}, QStringLiteral("0"), {}};
        const QStringList hucreler{s.grupKodu, s.stokAdi, s.grupAdi, s.oran,
                                   s.tutar.bicimle(maske)};
        for (int j = 0; j < hucreler.size(); ++j) {
            f.GRID2->setItem(i, j, new QTableWidgetItem(hucreler[j]));
        }
    }
    f.TxtPlTtr->setText(h.toplam.bicimle(maske));
}

}  // namespace onm
