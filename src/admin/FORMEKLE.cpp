/*
 * Adds module names to the FORMLAR table and shows the small window where they are typed.
 * modulEkle holds the rules and the write and needs no window; the window hands it the content of
 * the text box and closes when it reports success. ac() keeps to one window through ornek_, which
 * the constructor sets and which empties itself when the window is deleted.
 */
#include "admin/FORMEKLE.h"

#include <QLabel>
#include <QLineEdit>

#include "admin/PencereParcalari.h"
#include "admin/YonetimYetkisi.h"
#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/db/VeriHatasi.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/StyleButon.h"

namespace onm {

bool modulEkle(const QString& metin) {
    const QString ad = metin.trimmed();
    const bool tamam = kayitBasarili(
        oturum().SistemBaglanti, VeritabaniTuru::Sistem,
        [&](const QSqlDatabase& db) -> std::optional<QString> {
            if (!yoneticiMi()) {
                return YoneticiGerekliMesaji;
            }
            if (ad.isEmpty()) {
                return ModulAdiBos;
            }
            // The update runs first so that a name already listed in other letter case is
            // rewritten instead of added twice: with "STOK" stored, typing "stok" touches one row
            // and skips the insert. Both statements share the transaction, so they stand or fall
            // together.
            Islem islem(db);
            Sorgu s(db,
                    QStringLiteral("UPDATE FORMLAR SET FORMADI = ? WHERE tr_kucuk(FORMADI) = "
                                   "tr_kucuk(?)"),
                    {ad, ad});
            s.calistir();
            if (s.etkilenen() == 0) {
                calistir(db, QStringLiteral("INSERT INTO FORMLAR (FORMADI) VALUES (?)"), {ad});
            }
            islem.onayla();
            return std::nullopt;
        });
    if (tamam) {
        mesajGoster(ModulKaydedildi);
    }
    return tamam;
}

QPointer<FORMEKLE> FORMEKLE::ornek_;

FORMEKLE::FORMEKLE() {
    setObjectName(QStringLiteral("FORMEKLE"));
    setWindowTitle(QStringLiteral("Form Ekle"));
    setAttribute(Qt::WA_DeleteOnClose);
    twipYaz(this, Kenar::Genislik, 3975);
    twipYaz(this, Kenar::Yukseklik, 1935);
    ornek_ = this;

    Frames1 = cerceve(this, "Frames1", QStringLiteral("Form Ekle"), 0, 0, 3975, 1935);
    Image1 = surukleResmi(Frames1, this, "Image1", 0, 0, 3975, 1935);
    etiket(Frames1, QStringLiteral("Form Adı"), 120, 720, 1000);
    TxtFrm = kutu(Frames1, "TxtFrm", 1200, 600, 2535, 0, 360);
    odaktaSec(TxtFrm);
    KAYDET = dugme(Frames1, "KAYDET", QStringLiteral("Kaydet"), 120, 1200, 1455, 495);
    CIK = dugme(Frames1, "CIK", QStringLiteral("Çıkış"), 2280, 1200, 1455, 495);
    connect(KAYDET, &StyleButon::clicked, this, &FORMEKLE::KAYDET_Click);
    connect(CIK, &StyleButon::clicked, this, [this] { pencereyiKapat(this); });
}

FORMEKLE::~FORMEKLE() = default;

FORMEKLE* FORMEKLE::ac() {
    if (ornek_ == nullptr) {
        new FORMEKLE;
    }
    pencereyiGoster(ornek_);
    return ornek_;
}

FORMEKLE* FORMEKLE::acik() {
    return ornek_;
}

void FORMEKLE::KAYDET_Click() {
    // A refused or failed save leaves the window open with the typed text in place.
    if (modulEkle(TxtFrm->text())) {
        pencereyiKapat(this);
    }
}

}  // namespace onm
