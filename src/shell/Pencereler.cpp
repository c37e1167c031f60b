#include "shell/Pencereler.h"

#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "core/Oturum.h"
#include "platform/widgets/ListeKutusu.h"
#include "shell/ARACLAR.h"
#include "shell/GORSELAYARLAR.h"
#include "shell/RAPORLAR.h"
#include "shell/YerTutucuPencere.h"
#include "shell/Yerlesim.h"

namespace onm {
namespace {

// The captions of the windows the menus, bars and panels open, for their stand-ins.
const QHash<QString, QString>& basliklar() {
    // Keys are case-sensitive, as in "cekler". RAPORLAR, ARACLAR and GORSELAYARLAR have no row, so
    // pencereBasligi answers their bare names.
    static const QHash<QString, QString> tablo{
        {QStringLiteral("ANAHESAPLAR"), QStringLiteral("Ana Hesaplar")},
        {QStringLiteral("ISLEMTANIM"), QStringLiteral("İşlem Tanımları")},
        {QStringLiteral("CARIGRUPLARI"), QStringLiteral("Cari Grup Tanımları")},
        {QStringLiteral("STOKGRUPLARI"), QStringLiteral("Stok Grupları")},
        {QStringLiteral("DEPOTANIMLARI"), QStringLiteral("Depo Tanımları")},
        {QStringLiteral("KULLANICILAR"), QStringLiteral("Kullanıcı Tanımları")},
        {QStringLiteral("PLASIYERTANIM"), QStringLiteral("Plasiyer Tanımları")},
        {QStringLiteral("EVRAKTANIM"), QStringLiteral("Evrak Tanımları")},
        {QStringLiteral("PERSONELTANIM"), QStringLiteral("Personel Tanımları")},
        {QStringLiteral("SIRKETAC"), QStringLiteral("Şirket Aç")},
        {QStringLiteral("SIRKETBILGILERI"), QStringLiteral("Şirket Bilgileri")},
        {QStringLiteral("CARIKART"), QStringLiteral("Cari Kartlar")},
        {QStringLiteral("STOKKART"), QStringLiteral("Stok Kartları")},
        {QStringLiteral("VERIAKTAR"), QStringLiteral("Veri Aktarım")},
        {QStringLiteral("CARIHESAPEKSTRESI"), QStringLiteral("Cari Hesaplar")},
        {QStringLiteral("STOKEKSTRESI"), QStringLiteral("Stok Mizan")},
        {QStringLiteral("DIGERHESAPLAREKSTRE"), QStringLiteral("Muhasebe Hesapları")},
        {QStringLiteral("KASA"), QStringLiteral("Kasa")},
        {QStringLiteral("cekler"), QStringLiteral("Çekler")},
        {QStringLiteral("AJANDA"), QStringLiteral("Ajanda")},
        {QStringLiteral("FATURA"), QStringLiteral("Fatura")},
        {QStringLiteral("IRSALIYE"), QStringLiteral("İrsaliye")},
        {QStringLiteral("SIPARIS"), QStringLiteral("Siparişler")},
        {QStringLiteral("KASAISLEM"), QStringLiteral("Kasa İşlemleri")},
        {QStringLiteral("HIZLISATIS"), QStringLiteral("Hızlı Satışlar")},
        {QStringLiteral("GIDERFATURASI"), QStringLiteral("Gider Faturası")},
        {QStringLiteral("BILGIGIRIS"), QStringLiteral("Bilgi Giriş Formu")},
        {QStringLiteral("FATURALIST"), QStringLiteral("Fatura Listesi")},
        {QStringLiteral("IRSALIYELIST"), QStringLiteral("İrsaliye Listesi")},
        {QStringLiteral("SIPARISLIST"), QStringLiteral("Sipariş Listesi")},
        {QStringLiteral("DETAYLIEKSTRE"), QStringLiteral("Detaylı Ekstre")},
        {QStringLiteral("CARIMIZAN"), QStringLiteral("Cari Mizan")},
        {QStringLiteral("VADELIHESAPMIZANI"), QStringLiteral("Vadeli Hesap Mizanı")},
        {QStringLiteral("TAKSITRAPOR"), QStringLiteral("Taksit Raporları")},
        {QStringLiteral("MUSTERILIST"), QStringLiteral("Müşteri Listesi")},
        {QStringLiteral("ALISSATISRAPORLARI"), QStringLiteral("Alış Satış Raporu")},
        {QStringLiteral("AZALANSTOKLAR"), QStringLiteral("Azalan Stoklar")},
        {QStringLiteral("GELIRGIDER"), QStringLiteral("Gelir - Gider Tablosu")},
        {QStringLiteral("BILANCO"), QStringLiteral("Bilanço")},
        {QStringLiteral("SATISLIST"), QStringLiteral("Stok Bazlı Ekstre")},
        {QStringLiteral("TOPLUFIYATLANDIRMA"), QStringLiteral("Toplu Fiyat Değişikliği")},
        {QStringLiteral("FORMEKLE"), QStringLiteral("Form Ekle")},
        {QStringLiteral("DISVERIAL"), QStringLiteral("Dış Veri Alma Sihirbazı")},
        {QStringLiteral("SILINENKAYITLAR"), QStringLiteral("Silinen Kayıtlar")},
        {QStringLiteral("EVRAKBAS"), QStringLiteral("Evrak Başlangıç Numaraları")},
        {QStringLiteral("FORMDIZAYN"), QStringLiteral("Form Dizayn Editörü")},
    };
    return tablo;
}

// Created at the first call, so a registration may come early without depending on the order in
// which files are initialised.
QHash<QString, PencereTanimi>& kayitlar() {
    // The main window's own panels; the other subsystems register theirs.
    static QHash<QString, PencereTanimi> tablo{
        {QStringLiteral("RAPORLAR"), pencereTanimi<RAPORLAR>()},
        {QStringLiteral("ARACLAR"), pencereTanimi<ARACLAR>()},
        {QStringLiteral("GORSELAYARLAR"), pencereTanimi<GORSELAYARLAR>()},
    };
    return tablo;
}

QWidget* yerTutucuAc(const QString& ad) {
    if (cocukPencereAlani() == nullptr) {
        return nullptr;
    }
    auto* pencere = new YerTutucuPencere(ad, pencereBasligi(ad));
    return detay::yeniCocukPencere(pencere, [pencere] {
        pencere->yerlestir();
        return true;
    });
}

template <typename T>
T* cocuk(const QWidget* pencere, const char* ad) {
    // Searches all levels below the window, and both type and name must match. A null window gives
    // null, which lets the callers skip their own check.
    return pencere == nullptr ? nullptr : pencere->findChild<T*>(QString::fromUtf8(ad));
}

}  // namespace

namespace detay {

// The order matters: the window is embedded before its load, because a load such as that of
// GORSELAYARLAR positions the box around it, and shown only after the load agreed. Without a child
// area it is shown outside of one.
QWidget* yeniCocukPencere(QWidget* pencere, const std::function<bool()>& yukle) {
    if (QMdiArea* alan = cocukPencereAlani()) {
        cocukPencereEkle(alan, pencere);
    }
    if (yukle && !yukle()) {
        // The refused window is closed here, and null tells the caller not to use it.
        pencereyiKapat(pencere);
        return nullptr;
    }
    pencere->show();
    return pencere;
}

}  // namespace detay

void pencereKaydet(const QString& ad, PencereTanimi tanim) {
    // insert replaces an earlier entry of that name; a window already open stays as it is.
    kayitlar().insert(ad, std::move(tanim));
}

void pencereKaydiniKaldir(const QString& ad) {
    kayitlar().remove(ad);
}

bool pencereKayitli(const QString& ad) {
    return kayitlar().contains(ad);
}

QStringList kayitliPencereler() {
    return kayitlar().keys();
}

QString pencereBasligi(const QString& ad) {
    // A name without a caption serves as its own.
    return basliklar().value(ad, ad);
}

QWidget* acikPencere(const QString& ad) {
    QMdiArea* alan = cocukPencereAlani();
    if (alan == nullptr) {
        return nullptr;
    }
    // A closed window has left the list, although it is deleted only later.
    for (QMdiSubWindow* kutu : alan->subWindowList()) {
        QWidget* pencere = kutu->widget();
        // The comparison is exact, so "CEKLER" does not find a window named "cekler".
        if (pencere != nullptr && pencere->objectName() == ad) {
            return pencere;
        }
    }
    return nullptr;
}

QWidget* pencereYukle(const QString& ad) {
    if (QWidget* acik = acikPencere(ad)) {
        // The open window is answered as it stands: its load is not run again and it is not
        // brought to the front.
        return acik;
    }
    const auto kayit = kayitlar().constFind(ad);
    // An entry registered with an empty opener is treated like a missing one.
    if (kayit == kayitlar().cend() || !kayit->ac) {
        return yerTutucuAc(ad);
    }
    // The function being run is stored in the table, so an opener must not replace or remove its
    // own registration.
    QWidget* pencere = kayit->ac();
    if (pencere != nullptr) {
        // Found again by this name while it is open.
        pencere->setObjectName(ad);
    }
    return pencere;
}

void pencereYetkisiUygula(const QString& ad, QWidget* pencere, int cevap) {
    const auto kayit = kayitlar().constFind(ad);
    if (kayit != kayitlar().cend() && kayit->yetkiUygula) {
        kayit->yetkiUygula(pencere, cevap);
    }
}

void pencereyiOneGetir(QWidget* pencere) {
    if (pencere == nullptr) {
        return;
    }
    QWidget* kutu = pencereKutusu(pencere);
    // The box and the window inside it are hidden separately, so both are shown.
    kutu->show();
    pencere->show();
    kutu->raise();
    if (auto* mdi = qobject_cast<QMdiSubWindow*>(kutu)) {
        if (QMdiArea* alan = mdi->mdiArea()) {
            // Raising changes only the stacking; the area must also be told which child is active.
            alan->setActiveSubWindow(mdi);
        }
    }
    pencere->activateWindow();
}

bool DONEMKONTROL() {
    // Both conditions are needed: a chosen year without an open company connection is refused too.
    return !oturum().Panel_Donem.isEmpty() && !oturum().SirketBaglanti.bos();
}

QString denetimMetni(const QWidget* pencere, const char* ad) {
    // The types are tried in a fixed order, so when controls of different types share a name, the
    // text box wins over the combo box and that over the label. denetimMetniYaz keeps the same
    // order, so reading and writing reach the same control.
    if (const auto* kutu = cocuk<QLineEdit>(pencere, ad)) {
        return kutu->text();
    }
    if (const auto* liste = cocuk<QComboBox>(pencere, ad)) {
        return liste->currentText();
    }
    if (const auto* etiket = cocuk<QLabel>(pencere, ad)) {
        return etiket->text();
    }
    return {};
}

void denetimMetniYaz(QWidget* pencere, const char* ad, const QString& metin) {
    if (auto* kutu = cocuk<QLineEdit>(pencere, ad)) {
        kutu->setText(metin);
    } else if (auto* liste = cocuk<QComboBox>(pencere, ad)) {
        if (liste->isEditable()) {
            metniGoster(liste, metin);
        } else {
            // A fixed list takes only its own items: a text that is not among them gives -1 from
            // findText and clears the selection.
            liste->setCurrentIndex(liste->findText(metin));
        }
    } else if (auto* etiket = cocuk<QLabel>(pencere, ad)) {
        etiket->setText(metin);
    }
}

void denetimOdakla(QWidget* pencere, const char* ad) {
    // Looked up as a plain QWidget, so a control of another type, such as a button, is found as
    // well.
    if (auto* denetim = cocuk<QWidget>(pencere, ad)) {
        denetim->setFocus(Qt::OtherFocusReason);
    }
}

}  // namespace onm
