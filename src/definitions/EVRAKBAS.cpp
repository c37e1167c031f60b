/*
 * Edits the starting numbers of the seven document series. Load puts the counters into the boxes
 * and keeps them, with their versions, in yuklenen_; leaving a box tidies its text; kaydet sends
 * the box texts and yuklenen_ to evrakSayaclariniKaydet, which uses them to tell what changed.
 * Boxes and counters are matched by series through kutular_. The window closes itself only after a
 * successful save.
 */
#include "definitions/EVRAKBAS.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>

#include "admin/PencereParcalari.h"
#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "core/Yetki.h"
#include "definitions/EvrakBaslangic.h"
#include "platform/db/Baglanti.h"
#include "platform/db/VeriHatasi.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/Pencere.h"
#include "platform/widgets/StyleButon.h"
#include "shell/FormTasi.h"
#include "shell/Yerlesim.h"

namespace onm {
namespace {

// The rights key the tools panel opens the window with; checked here too, since the invoice
// and dispatch-note windows open it directly.
const QString SayacAnahtari = QStringLiteral("EVRAKTANIM");

// Runs a callback when the watched widget loses the focus. It returns false, so the widget still
// handles the event itself.
class OdakCikisi : public QObject {
  public:
    OdakCikisi(QObject* ust, std::function<void()> is) : QObject(ust), is_(std::move(is)) {}

  protected:
    bool eventFilter(QObject*, QEvent* olay) override {
        if (olay->type() == QEvent::FocusOut) {
            is_();
        }
        return false;
    }

  private:
    std::function<void()> is_;
};

}  // namespace

EVRAKBAS::EVRAKBAS() {
    setObjectName(QStringLiteral("EVRAKBAS"));
    setWindowTitle(QStringLiteral("Evrak Başlangıç Numaraları"));
    setAttribute(Qt::WA_DeleteOnClose);
    twipYaz(this, Kenar::Genislik, 4140);
    twipYaz(this, Kenar::Yukseklik, 4740);
    Frames1 =
        cerceve(this, "Frames1", QStringLiteral("Evrak Başlangıç No. Düzenleme"), 0, 0, 4095, 4695);
    auto* resim = denetim<QLabel>(Frames1, "Image1", 0, 0, 4095, 4695);
    resim->lower();
    surukleBagla(resim, this);
    KAYDET = dugme(Frames1, "KAYDET", QStringLiteral("Kaydet"), 120, 480, 1335, 480);
    CIK = dugme(Frames1, "CIK", QStringLiteral("Çıkış"), 1560, 480, 1335, 495);
    struct Satir {
        QLineEdit** kutu;
        const char* ad;
        const char* baslik;
    };
    const Satir satirlar[] = {
        {&TxtFtr, "TxtFtr", "Fatura Baş.No."},    {&TxtIrs, "TxtIrs", "İrsaliye Baş.No."},
        {&TxtP, "TxtP", "Perakende Baş.No."},     {&TxtK, "TxtK", "Kasa Baş.No."},
        {&TxtSSip, "TxtSSip", "Sat.Sip.Baş.No."}, {&TxtASip, "TxtASip", "Al.Sip.Baş.No."},
        {&TxtC, "TxtC", "Çek Baş.No."},
    };
    const QStringList seriler = evrakSerileri();
    // The rows of `satirlar` must stand in the order of evrakSerileri, because index i ties a box
    // to its series; swapping two rows would store one counter under another series. Tops run from
    // 1200 for the first row to 1200 + 6 * 480 = 4080 for the last.
    for (int i = 0; i < 7; ++i) {
        const float tepe = 1200 + 480.0F * static_cast<float>(i);
        etiket(Frames1, QString::fromUtf8(satirlar[i].baslik), 120, tepe + 120, 1935);
        QLineEdit* k = kutu(Frames1, satirlar[i].ad, 2160, tepe, 1815, 0, 375);
        *satirlar[i].kutu = k;
        odaktaSec(k);
        // The box is the parent of its filter, so the filter is destroyed along with it.
        k->installEventFilter(new OdakCikisi(k, [this, k] { kutudanCikildi(k); }));
        kutular_.insert(seriler[i], k);
    }
    connect(KAYDET, &StyleButon::clicked, this, [this] { kaydet(); });
    connect(CIK, &StyleButon::clicked, this, [this] { pencereyiKapat(this); });
}

bool EVRAKBAS::Load() {
    FORMBOYUTLA(objectName(), this);
    const bool yazar = yazabilir();
    KAYDET->setEnabled(yazar);
    for (QLineEdit* k : kutular_) {
        k->setReadOnly(!yazar);
    }
    // A failed read is reported and the window still opens. yuklenen_ is assigned only once the
    // whole read has succeeded.
    try {
        const QSqlDatabase db = Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
        yuklenen_ = evrakSayaclariniYukle(db);
        for (auto it = yuklenen_.cbegin(); it != yuklenen_.cend(); ++it) {
            if (QLineEdit* kutu = kutular_.value(it.key())) {
                kutu->setText(it.value().deger);
            }
        }
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
    return true;
}

// A rights check that gives no value counts as no right, and anything short of YetkiTam leaves the
// window read-only.
bool EVRAKBAS::yazabilir() const {
    return YETKIKONTROL(SayacAnahtari).value_or(YetkiYok) == YetkiTam;
}

// Text that reads as a number is rewritten in its plain form. Anything else becomes "0", with a
// message unless the box was blank. The box is corrected before the message appears, so it already
// holds a number if the focus moves again.
void EVRAKBAS::kutudanCikildi(QLineEdit* k) {
    if (const std::optional<QString> metin = sayacMetni(k->text())) {
        k->setText(*metin);
        return;
    }
    const bool bosMu = k->text().trimmed().isEmpty();
    k->setText(QStringLiteral("0"));
    if (!bosMu) {
        mesajGoster(SayacSayisalDegil);
    }
}

void EVRAKBAS::kaydet() {
    // The right is asked for again at each save, so the write does not rest on the button's state
    // from Load.
    if (!yazabilir()) {
        return;
    }
    QMap<QString, QString> degerler;
    for (auto it = kutular_.cbegin(); it != kutular_.cend(); ++it) {
        degerler.insert(it.key(), it.value()->text());
    }
    // yuklenen_ goes in by reference and is renewed by a successful save. On a refusal the window
    // stays open with the typed texts.
    if (!kayitBasarili([this, &degerler](const QSqlDatabase& db) -> std::optional<QString> {
            const TanimSonucu sonuc = evrakSayaclariniKaydet(db, degerler, yuklenen_);
            return sonuc.tamam() ? std::nullopt : std::optional(sonuc.mesaj);
        })) {
        return;
    }
    mesajGoster(TanimMesaji::KayitIslemiTamamlandi);
    pencereyiKapat(this);
}

}  // namespace onm
