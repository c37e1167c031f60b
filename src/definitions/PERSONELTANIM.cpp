/*
 * Runs the entry window for a single personnel account, held as a code, a name and the version in
 * surum_. A code placed in TxtKd is loaded on Return, which brings in the name and the version;
 * saving and deleting pass that version along, and a successful save replaces it. New, save and
 * delete each ask yazabilir() first and do nothing without full rights.
 */
#include "definitions/PERSONELTANIM.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "admin/PencereParcalari.h"
#include "admin/YonetimKancalari.h"
#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "core/Yetki.h"
#include "definitions/Personeller.h"
#include "platform/db/Baglanti.h"
#include "platform/db/VeriHatasi.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/Pencere.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/TusGonder.h"
#include "shell/FORMAC.h"
#include "shell/FormTasi.h"
#include "shell/Pencereler.h"
#include "shell/Yerlesim.h"

namespace onm {
namespace {

// Runs a database step on the company connection and shows a data error instead of letting it
// escape. The connection is opened inside the try, so a VeriHatasi from opening is shown as well.
template <typename F>
void dene(F is) {
    try {
        is(Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket));
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

}  // namespace

PERSONELTANIM::PERSONELTANIM() {
    setObjectName(QStringLiteral("PERSONELTANIM"));
    setWindowTitle(QStringLiteral("Personel Tanımları"));
    setAttribute(Qt::WA_DeleteOnClose);
    twipYaz(this, Kenar::Genislik, 8055);
    twipYaz(this, Kenar::Yukseklik, 3015);
    Frames1 = cerceve(this, "Frames1", QStringLiteral("Personel Tanımları"), 0, 0, 8055, 3015);
    auto* resim = denetim<QLabel>(Frames1, "Image1", 0, 0, 8055, 3015);
    // The label covers the whole frame, so it is placed beneath the other controls.
    resim->lower();
    surukleBagla(resim, this);
    YENI = dugme(Frames1, "YENI", QStringLiteral("Yeni"), 120, 480, 1215, 495);
    KAYDET = dugme(Frames1, "KAYDET", QStringLiteral("Kaydet"), 1440, 480, 1215, 495);
    StyleButon1 = dugme(Frames1, "StyleButon1", QStringLiteral("Bul"), 2760, 480, 1215, 495);
    Sil_ = dugme(Frames1, "Sil_", QStringLiteral("Sil"), 4080, 480, 1215, 495);
    CIK = dugme(Frames1, "CIK", QStringLiteral("Çıkış"), 5400, 480, 1215, 495);
    StyleButon2 = dugme(Frames1, "StyleButon2", QStringLiteral("Yardım"), 6720, 480, 1215, 495);
    etiket(Frames1, QStringLiteral("Personel Kodu"), 240, 1440, 1335);
    TxtKd = kutu(Frames1, "TxtKd", 1680, 1320, 1215, 0, 375);
    // The code is not typed: it comes from the personnel list or from a save. A read-only box
    // still receives key presses, so the event filter below can react to Return.
    TxtKd->setReadOnly(true);
    etiket(Frames1, QStringLiteral("Personel Adı"), 240, 2040, 1335);
    TxtAd = kutu(Frames1, "TxtAd", 1680, 1920, 4695, 0, 375);
    odaktaSec(TxtAd);
    TxtKd->installEventFilter(this);

    connect(YENI, &StyleButon::clicked, this, [this] { yeni(); });
    connect(KAYDET, &StyleButon::clicked, this, [this] { kaydet(); });
    connect(Sil_, &StyleButon::clicked, this, [this] { sil(); });
    // The list is addressed by window name and gets no pointer to this window; it finds its way
    // back by name too.
    connect(StyleButon1, &StyleButon::clicked, this,
            [] { pencereyiOneGetir(pencereYukle(QStringLiteral("PERSONELLIST"))); });
    connect(CIK, &StyleButon::clicked, this, [this] { pencereyiKapat(this); });
}

bool PERSONELTANIM::Load() {
    if (oturum().SirketBaglanti.bos()) {
        return false;
    }
    FORMBOYUTLA(objectName(), this);
    return true;
}

// Only the name box needs switching, as the code box is read-only whatever the rights.
void PERSONELTANIM::yetkiUygula(int cevap) {
    TxtAd->setReadOnly(cevap != YetkiTam);
}

// The right is asked for afresh at each action rather than remembered from yetkiUygula.
bool PERSONELTANIM::yazabilir() const {
    return pencereYetkisi(this) == YetkiTam;
}

bool PERSONELTANIM::eventFilter(QObject* nesne, QEvent* olay) {
    if (nesne == TxtKd && olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(olay)->key();
        // Only Return and Enter are consumed; other keys go on to the box.
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            koduYukle();
            return true;
        }
    }
    return QWidget::eventFilter(nesne, olay);
}

void PERSONELTANIM::koduYukle() {
    dene([this](const QSqlDatabase& db) {
        // The version and the name as of one moment.
        const TutarliOkuma tutarli(db);
        surum_ = personelSurumu(db, TxtKd->text());
        if (const std::optional<QString> ad = personelAdi(db, TxtKd->text())) {
            TxtAd->setText(*ad);
        }
    });
}

void PERSONELTANIM::yeni() {
    if (!yazabilir()) {
        return;
    }
    TxtKd->clear();
    TxtAd->clear();
    // Cleared together with the code, so the version of the former account is not sent with the
    // next save.
    surum_.clear();
}

void PERSONELTANIM::kaydet() {
    if (!yazabilir()) {
        return;
    }
    // Carried out of the lambda and shown only after success, so a refused save leaves the code
    // box as it was.
    QString kod;
    if (!kayitBasarili([&](const QSqlDatabase& db) -> std::optional<QString> {
            const TanimSonucu sonuc = personelKaydet(db, TxtKd->text(), TxtAd->text(), surum_);
            kod = sonuc.kod;
            // A refusal keeps the old version, so another attempt is still compared with what was
            // loaded.
            if (sonuc.tamam()) {
                surum_ = sonuc.surum;
            }
            // No value means success; a message makes the save count as refused.
            return sonuc.tamam() ? std::nullopt : std::optional(sonuc.mesaj);
        })) {
        return;
    }
    // After a new entry this shows the code it was given, so a further save addresses the same
    // account together with the version just stored.
    TxtKd->setText(kod);
    mesajGoster(TanimMesaji::KayitIslemiTamamlandi);
}

void PERSONELTANIM::sil() {
    if (!yazabilir()) {
        return;
    }
    // Tested before the question, so the user is not asked to confirm a deletion with no account
    // chosen.
    if (TxtKd->text().trimmed().isEmpty()) {
        mesajGoster(SilinecekHesabiSecin);
        return;
    }
    if (!yonetimKancalari().soruSor(
            QStringLiteral("Seçilen Personel Hesabı Silinecek. Devam Edilsin mi?"), QString())) {
        return;
    }
    if (!kayitBasarili([this](const QSqlDatabase& db) -> std::optional<QString> {
            // The version goes along so that the deletion is tied to the account as it was loaded
            // or last saved.
            const TanimSonucu sonuc = personelSil(db, TxtKd->text(), surum_);
            return sonuc.tamam() ? std::nullopt : std::optional(sonuc.mesaj);
        })) {
        return;
    }
    mesajGoster(TanimMesaji::SilmeTamamlandi);
    // The focus moves to YENI first so that the key sent next reaches that button, whose click
    // empties the boxes and the version of the deleted account.
    YENI->setFocus(Qt::OtherFocusReason);
    TUSGONDER();
}

}  // namespace onm
