/*
 * Builds the print panel for a window and fills its printer box. ciktiPaneliKur writes the new
 * controls through the references in CiktiPaneli, so the window's own pointers are set when it
 * returns. It connects the exit and printer-save buttons and leaves the list empty.
 * yazicilariDoldur fills the list afterwards and must get the same key to show the printer that
 * was saved.
 */
#include "cash/CiktiPaneli.h"

#include <QComboBox>
#include <QRadioButton>

#include "admin/PencereParcalari.h"
#include "cash/KasaParcalari.h"
#include "core/HataRaporu.h"
#include "core/YaziciSecimi.h"
#include "platform/db/VeriHatasi.h"
#include "platform/print/Yazicilar.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/ListeKutusu.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/UygulamaGorunumu.h"

namespace onm {
namespace {

// Where the rows inside the panel lie for each size.
struct PanelOlcusu {
    float en;
    float boy;
    float yaziciEni;
    float secenekTepe;
    float excelSol;
    float dugmeTepe;
};

PanelOlcusu olcu(PanelBoyu boyu) {
    // The box keeps a right margin in both sizes: 240 + 5280 = 5520 of 5775, and 240 + 4935 = 5175
    // of 5415.
    return boyu == PanelBoyu::Genis ? PanelOlcusu{5775, 2535, 5280, 1140, 2880, 1800}
                                    : PanelOlcusu{5415, 2775, 4935, 1200, 2760, 1920};
}

// Secilen matches neither branch, so that box stays a plain list without typing.
void kutuyuHazirla(QComboBox* kutu, YaziciKutusu tur) {
    if (tur == YaziciKutusu::Tamamlayan) {
        otoTamamla(kutu, false);
    } else if (tur == YaziciKutusu::Yazilan) {
        kutu->setEditable(true);
        // Keeps Enter from adding the typed text to the list.
        kutu->setInsertPolicy(QComboBox::NoInsert);
    }
}

QRadioButton* secenek(QWidget* ust, const char* ad, const QString& metin, float sol, float tepe) {
    auto* d = denetim<QRadioButton>(ust, ad, sol, tepe, 2400, 315);
    d->setText(metin);
    return d;
}

}  // namespace

void ciktiPaneliKur(QWidget* pencere, const CiktiPaneli& p, const CiktiPaneliYeri& yer,
                    Frames* const& anaCerceve) {
    const PanelOlcusu o = olcu(yer.boyu);
    p.cerceve = cerceve(pencere, "Frames2", yer.baslik, yer.sol, yer.tepe, o.en, o.boy);
    p.cerceve->setProperty(UstUsteTasarim, true);
    etiket(p.cerceve, QStringLiteral("Kullanılacak Yazıcı"), 240, 360, 2400);
    p.yazici = denetim<QComboBox>(p.cerceve, "CmbYzc", 240, 660, o.yaziciEni, yer.yaziciBoyu);
    kutuyuHazirla(p.yazici, yer.kutu);
    p.yaziciya =
        secenek(p.cerceve, "OpYzdr", QStringLiteral("Yazıcıya Gönder"), 240, o.secenekTepe);
    p.yaziciya->setChecked(true);
    p.excel =
        secenek(p.cerceve, "OpExc", QStringLiteral("Excele Gönder"), o.excelSol, o.secenekTepe);
    p.gonder = dugme(p.cerceve, yer.gonderAdi, QStringLiteral("Gönder"), 240, o.dugmeTepe);
    p.kaydet = dugme(p.cerceve, yer.kaydetAdi, QStringLiteral("Yzc.Kaydet"), 1560, o.dugmeTepe);
    p.cikis = dugme(p.cerceve, yer.cikisAdi, QStringLiteral("Çıkış"), 2880, o.dugmeTepe);

    Frames* panel = p.cerceve;
    // Captures the address of the window's member, not its value, because the main frame may not
    // exist yet; the click reads whatever it holds by then.
    QObject::connect(p.cikis, &StyleButon::clicked, pencere,
                     [panel, ana = &anaCerceve] { panel->stackUnder(*ana); });
    QComboBox* kutu = p.yazici;
    // The key is copied, since `yer` need not outlive this call. The exception is caught here
    // because Qt does not support exceptions leaving a slot.
    QObject::connect(p.kaydet, &StyleButon::clicked, pencere, [kutu, anahtar = yer.yaziciAnahtari] {
        try {
            YZCKAYDET(anahtar, kutu->currentText());
        } catch (const VeriHatasi& hata) {
            HATAGOSTER(hata);
        }
    });
}

void yazicilariDoldur(QComboBox* kutu, const QString& anahtar) {
    // Read before the box is cleared, so an exception here leaves the old list standing.
    const YaziciSecimi secim = YAZICIDOLDUR(anahtar, YAZICILAR(QStringLiteral("#")));
    kutu->clear();
    kutu->addItems(secim.secenekler);
    if (kutu->isEditable()) {
        metniGoster(kutu, secim.secili);
    } else {
        // findText gives -1 for a printer no longer listed, which leaves nothing selected.
        kutu->setCurrentIndex(kutu->findText(secim.secili));
    }
}

}  // namespace onm
