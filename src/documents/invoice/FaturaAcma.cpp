// The invoice window's loading by number, its grouped view and its print.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>

#include "core/Bildirim.h"
#include "core/EvrakServisleri.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "core/Yetki.h"
#include "documents/BelgeKaydi.h"
#include "documents/EvrakKancalari.h"
#include "documents/invoice/FATURA.h"
#include "documents/invoice/FaturaBaskisi.h"
#include "documents/invoice/FaturaMotoru.h"
#include "documents/invoice/FaturaYukleme.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/db/VeriHatasi.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/TusGonder.h"
#include "shell/FORMAC.h"

namespace onm {
namespace {

const QString KdvKaydiYok = QStringLiteral("Dikkat Seçilen Faturanın Kdv Kaydı işlenmemiş.");
const QString GruplaYazisi = QStringLiteral("Grupla");
const QString AcYazisi = QStringLiteral("Aç");

QSqlDatabase sirket() {
    return Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
}

}  // namespace

void FATURA::evrakAc() {
    BELGEYUKLE(true);
}

void FATURA::FATURAAC() {
    BELGEYUKLE(false);
}

// Both openings share this path. The grouped view is left and the document shown only once the
// invoice has been found; a database error ends in a message.
void FATURA::BELGEYUKLE(bool enterle) {
    const QString no = yuklenecekNo();
    try {
        const QSqlDatabase db = sirket();
        // An empty number counts as not found, without a query.
        std::optional<YuklenenFatura> f =
            no.isEmpty() ? std::nullopt : faturaYukle(db, yuklemeIstegi(no, enterle));
        // The conversion's opening finds only an invoice that has its options row.
        if (f && !enterle) {
            const FaturaTuru* tur = faturaTuru(f->baslik.tur);
            EvrakSecenekleri secenek;
            // A type that faturaTuru does not know is looked up with document code 0.
            if (!secenekSatiriOku(db, no, tur != nullptr ? tur->kalem.evrakKodu : 0, secenek)) {
                f.reset();
            }
        }
        if (!f) {
            yuklenemedi(no);
            return;
        }
        if (enterle) {
            FTRKONT(db, no);
        }
        if (!f->kdvKaydiVar) {
            mesajGoster(KdvKaydiYok);
        }
        // Copied out before the invoice is handed to yukleneniGoster, so the test below does not
        // depend on what that call leaves in it.
        const bool komisyonVar = f->komisyonVar;
        // Resets the caption and buttons first, so an invoice loaded over a grouped view does not
        // stand under "Aç".
        gruplamadanCik();
        yukleneniGoster(*f, no, true);
        if (enterle) {
            StyleButon9->setEnabled(true);
            if (komisyonVar) {
                YENIKART->setEnabled(true);
            }
        }
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

void FATURA::grupla() {
    GRUPLA();
}

void FATURA::GRUPLA() {
    if (TxtFtrNo->text().trimmed().isEmpty()) {
        return;
    }
    // The button's caption is the state itself: "Grupla" means the normal view, "Aç" the grouped
    // one. Changing either text elsewhere would break the switch.
    if (StyleButon9->text() == GruplaYazisi) {
        grupluGorunum();
    } else {
        normalGorunum();
    }
}

void FATURA::grupluGorunum() {
    try {
        std::vector<EvrakKalemi> gruplar =
            grupluKalemler(sirket(), TxtFtrNo->text().trimmed(),
                           faturaEvrakKodu(Cmbİslm->currentText()), model().maskeler);
        // Without groups nothing has been touched yet, so the normal view simply stays.
        if (gruplar.empty()) {
            return;
        }
        basligiModeleYaz();
        model().kalemleriYukle(std::move(gruplar));
        // The model now holds merged lines in place of the stored ones, so saving and deleting
        // stay off until the view is left.
        for (QWidget* w : {static_cast<QWidget*>(KAYDET), static_cast<QWidget*>(StyleButon3),
                           static_cast<QWidget*>(Sil_), static_cast<QWidget*>(StyleButon4)}) {
            w->setEnabled(false);
        }
        BtnYzdr->setEnabled(true);
        modeliGoster();
        // Set last, because gruplamadanCik acts only on this caption.
        StyleButon9->setText(AcYazisi);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

void FATURA::normalGorunum() {
    // The invoice comes back from the database by the number's Enter, after this returns.
    TxtFtrNo->setFocus();
    TUSGONDER();
    // Puts the caption back at once, so when the Enter reaches BELGEYUKLE its own call to this
    // method returns without effect.
    gruplamadanCik();
}

void FATURA::gruplamadanCik() {
    // Outside the grouped view nothing may change, since each load passes through here and would
    // otherwise reset the buttons.
    if (StyleButon9->text() != AcYazisi) {
        return;
    }
    StyleButon9->setText(GruplaYazisi);
    // The buttons come back as the window's rights allow, never beyond them.
    const bool yazar = pencereYetkisi(this) != YetkiOkuma;
    for (QWidget* w : {static_cast<QWidget*>(KAYDET), static_cast<QWidget*>(StyleButon3),
                       static_cast<QWidget*>(Sil_), static_cast<QWidget*>(StyleButon4)}) {
        w->setEnabled(yazar);
    }
    // Takes back what grupluGorunum turned on.
    BtnYzdr->setEnabled(false);
}

void FATURA::YAZDIRTUSU() {
    belgeyiYazdir();
}

}  // namespace onm
