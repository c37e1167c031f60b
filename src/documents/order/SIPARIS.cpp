/*
 * Adapts the general document window to orders: it hides what an order lacks, adds a box for who
 * placed it, and routes saving, deleting and loading to the order engine. A save arrives through
 * SiparisPolitikasi::kaydet, which passes it to SIPARISKAYDET. The base class runs the common
 * steps of saving and deleting and calls back the lambdas given here for the database work. The
 * text of TxtSipVer is copied to the model at a save and back to the box after a load.
 */
#include "documents/order/SIPARIS.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "documents/BelgeKaydi.h"
#include "documents/order/SiparisMotoru.h"
#include "documents/order/SiparisPolitikasi.h"
#include "platform/db/Baglanti.h"
#include "platform/db/VeriHatasi.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/Twip.h"

namespace onm {

bool SiparisPolitikasi::kaydet(EvrakPenceresi& pencere) {
    // The cast holds because SIPARIS creates this policy for itself in its constructor; the policy
    // must not be given to another kind of window.
    return static_cast<SIPARIS&>(pencere).SIPARISKAYDET();
}

SIPARIS::SIPARIS() : EvrakPenceresi(std::make_unique<SiparisPolitikasi>()) {
    TxtFtr->setMaxLength(15);
    // An order has no due date, salesman box, commission panel or grouped view, and its
    // discount options are kept but never shown; who placed it stands where they would.
    for (QWidget* w : {static_cast<QWidget*>(DtVade), static_cast<QWidget*>(CmbPlsyr),
                       static_cast<QWidget*>(YENIKART), static_cast<QWidget*>(StyleButon9),
                       static_cast<QWidget*>(Frames3), static_cast<QWidget*>(Chİsk),
                       static_cast<QWidget*>(OpİskBrm)}) {
        w->hide();
    }
    // These captions are found by their text, so a changed caption in the base window must be
    // changed here too. Only direct children are searched, which leaves labels inside nested
    // frames alone.
    for (QLabel* etiket : Frames1->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (etiket->text() == QLatin1String("Plasiyer") ||
            etiket->text() == QLatin1String("Vade Tarihi")) {
            etiket->hide();
        }
    }
    denetim<QLabel>(Frames1, 240, 1560, 1900, 255)
        ->setText(QStringLiteral("Siparişi Veren Yetkili"));
    TxtSipVer = denetim<QLineEdit>(Frames1, "TxtSipVer", 2200, 1520, 1300, 315);
    TxtSipVer->setMaxLength(10);
    // textEdited fires for the user's typing but not for setText, so showing a loaded order does
    // not set KydYzdr.
    connect(TxtSipVer, &QLineEdit::textEdited, this,
            [this] { KydYzdr->setText(QStringLiteral("1")); });
    setTabOrder(TxtAck, TxtSipVer);
    setTabOrder(TxtSipVer, CmbTplmİsk);
    // The new box stands between TxtAck and CmbTplmİsk, so both neighbours are linked again along
    // with it.
    zincirBagla(TxtAck, TxtSipVer, TxtDvz2Kur);
    zincirBagla(TxtSipVer, CmbTplmİsk, TxtAck);
    zincirBagla(CmbTplmİsk, TxtLot, TxtSipVer);
    zincirBagla(CmbDp, BtnStLst, TxtBrcd);
    connect(Sil_, &QPushButton::clicked, this, [this] { SIPARISSIL(); });
    // Printing waits for a save.
    BtnYzdr->setEnabled(false);
}

bool SIPARIS::SIPARISKAYDET() {
    // A stored order whose every line was deleted has nothing left to save: saving it is
    // deleting it, asked as the delete button asks, so its lines never stay open elsewhere.
    if (!TxtFtrNo->text().trimmed().isEmpty() && kaydedilecekKalemSayisi(model()) == 0) {
        SIPARISSIL();
        // False because no save was committed, whether or not the order was deleted.
        return false;
    }
    return belgeyiKaydet(
        QString(),
        [this](const QSqlDatabase& db, EvrakModeli& m) {
            m.baslik.sipVeren = TxtSipVer->text().trimmed();
            return siparisKaydet(db, m, oturum().AktifKullanici);
        },
        [](const EvrakModeli& m) {
            const SiparisTuru* tur = siparisTuru(m.baslik.tur);
            return tur != nullptr && tur->satis && m.secenekler.taksitli;
        });
}

void SIPARIS::SIPARISSIL() {
    const SiparisTuru* tur = siparisTuru(kayitliTur());
    if (tur == nullptr) {
        return;
    }
    // tur can be captured as a pointer because it points into a table that lives as long as the
    // program.
    belgeyiSil(SiparisMesaji::SilmeSorusu, [this, tur](const QSqlDatabase& db, const QString& no) {
        return siparisSil(db, no, tur->kalem.evrakKodu, oturum().AktifKullanici,
                          model().baslik.surum, model().baslik.planSurumu);
    });
}

void SIPARIS::evrakAc() {
    const QString no = yuklenecekNo();
    try {
        // An empty number skips the database and ends like a number no order has, in yuklenemedi.
        std::optional<YuklenenFatura> f =
            no.isEmpty()
                ? std::nullopt
                : siparisYukle(Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket),
                               yuklemeIstegi(no, false));
        if (!f) {
            yuklenemedi(no);
            return;
        }
        yukleneniGoster(*f, no, true);
        TxtSipVer->setText(model().baslik.sipVeren);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

}  // namespace onm
