#include "login/GIRIS.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "core/SayiBicimleri.h"
#include "core/SqlLehcesi.h"
#include "core/Yetki.h"
#include "login/GirisIslemleri.h"
#include "login/GirisKancalari.h"
#include "login/Guncelleme.h"
#include "login/Kurlar.h"
#include "platform/db/VeriHatasi.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/MesajKutusu.h"
#include "platform/widgets/Renk.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/Twip.h"
#include "shell/ANAFORM.h"
#include "shell/FormTasi.h"
#include "shell/USTFRAME.h"

namespace onm {
namespace {

QLabel* etiket(QWidget* ust, const QString& metin, float sol, float tepe, float en, float boy) {
    auto* e = denetim<QLabel>(ust, sol, tepe, en, boy);
    e->setText(metin);
    return e;
}

StyleButon* dugme(QWidget* ust, const QString& metin, float sol, float tepe, float en, float boy) {
    auto* d = denetim<StyleButon>(ust, sol, tepe, en, boy);
    d->setText(metin);
    return d;
}

QLineEdit* kutu(QWidget* ust, float tepe) {
    return denetim<QLineEdit>(ust, 2160, tepe, 2055, 360);
}

Frames* cerceve(QWidget* ust, const QString& baslik) {
    auto* c = denetim<Frames>(ust, 0, 0, 4455, 2655);
    c->setCaption(baslik);
    // The frame in front hides the one behind it.
    c->setDolguRengi(windowsRengi(0xFCE1CB));
    return c;
}

// The picture behind a frame's controls, by which the borderless window is dragged.
QLabel* surukleme(QWidget* ust, QWidget* pencere) {
    auto* resim = denetim<QLabel>(ust, 0, 0, 4455, 2895);
    resim->lower();
    surukleBagla(resim, pencere);
    return resim;
}

void sirketAcildi(const GirisSonucu& sonuc) {
    Oturum& o = oturum();
    ANAFORM& ana = ANAFORM::ornek();
    ana.UstFrame->Frames1->setCaption(AktifSirketBasligi + o.AktifSirket);
    ana.setEnabled(true);
    ana.show();
    ana.activateWindow();
    ana.panelYaz(Panel_Kullanici_Kodu, sonuc.kullanici.kod);
    ana.panelYaz(Panel_Kullanici_Adi, sonuc.kullanici.ad);
    ana.panelYaz(Panel_Donem, sonuc.donem);
    FORMATYUKLE();
    SQLLEHCE();
    GirisKancalari& k = girisKancalari();
    k.AJANDAYUKLE();
    KURGUNCELLE();
    // Neither window may stop the login.
    try {
        k.YENILIKLER();
    } catch (...) {
    }
    const std::optional<int> yetki = YETKIKONTROL(QStringLiteral("HATIRLATMA"));
    if (yetki == YetkiTam || yetki == YetkiOkuma) {
        try {
            k.HATIRLATMA();
        } catch (...) {
        }
    }
}

void sirketAcmayaGec(const GirisSonucu& sonuc) {
    ANAFORM& ana = ANAFORM::ornek();
    ana.panelYaz(Panel_Kullanici_Kodu, sonuc.kullanici.kod);
    ana.panelYaz(Panel_Kullanici_Adi, sonuc.kullanici.ad);
    ana.panelYaz(Panel_Donem, QString());
    ana.setEnabled(true);
    girisKancalari().SIRKETAC();
}

}  // namespace

QPointer<GIRIS> GIRIS::ornek_;

GIRIS& GIRIS::goster(const QString& klasor) {
    // Opened again, it starts from its design state; the old one may still be in a handler.
    if (GIRIS* eski = ornek_.data()) {
        eski->hide();
        eski->deleteLater();
    }
    auto* giris = new GIRIS();
    ornek_ = giris;
    try {
        giris->yukle(klasor);
    } catch (...) {
        delete giris;
        throw;
    }
    giris->ortala();
    giris->anaPencereyeBagla();
    giris->show();
    giris->oneGel();
    giris->Text1->setFocus();
    return *giris;
}

void GIRIS::anaPencereyeBagla() {
    ANAFORM* ana = ANAFORM::yuklu();
    if (ana == nullptr) {
        return;
    }
    // Owned by the main window: a window manager keeps an owned window in front of its owner.
    // The owner stays no parent, so disabling the main window leaves this one working.
    kipiUygula();
    winId();
    ana->winId();
    windowHandle()->setTransientParent(ana->windowHandle());
    // The main window's state decides the modality, and its activation the stacking (below).
    ana->installEventFilter(this);
}

bool GIRIS::anaPencereBekliyor() {
    const ANAFORM* ana = ANAFORM::yuklu();
    return ana != nullptr && !ana->isEnabled();
}

void GIRIS::donusuAyarla() {
    const ANAFORM* ana = ANAFORM::yuklu();
    xxxSunucu->setVisible(ana != nullptr && ana->isEnabled());
}

void GIRIS::kipiUygula() {
    donusuAyarla();
    // Modal only while the main window waits for a login (the first start, after log-off):
    // opened over a working main window (the server settings, a company saved), the main
    // window goes on taking input.
    const Qt::WindowModality kip = anaPencereBekliyor() ? Qt::WindowModal : Qt::NonModal;
    if (windowModality() == kip) {
        return;
    }
    // The window system learns a changed modality only when the window is shown.
    const bool gorunur = isVisible();
    if (gorunur) {
        hide();
    }
    setWindowModality(kip);
    if (gorunur) {
        show();
        oneGel();
    }
}

void GIRIS::oneGel() {
    raise();
    activateWindow();
}

GIRIS* GIRIS::acik() {
    return ornek_.data();
}

// A dialog to the window system: only an owned window of that kind is announced as owned
// (WM_TRANSIENT_FOR), which is what keeps it in front of its owner.
GIRIS::GIRIS() : QWidget(nullptr, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("GIRIS"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Giriş"));
    setFixedSize(twipPiksel(4455), twipPiksel(2655, Qt::Vertical));
    QFont yazi(QStringLiteral("Arial"));
    yazi.setPointSizeF(9.75);
    setFont(yazi);
    QLinearGradient renk(0, 0, 0, height());
    renk.setColorAt(0, windowsRengi(16710908));
    renk.setColorAt(1, windowsRengi(16572875));
    QPalette palet = palette();
    palet.setBrush(QPalette::Window, renk);
    setPalette(palet);
    setAutoFillBackground(true);

    Frames2 = cerceve(this, QStringLiteral("Server Bilgileri"));
    Image2 = surukleme(Frames2, this);
    etiket(Frames2, QStringLiteral("Server Adı"), 120, 600, 1455, 255);
    Text3 = kutu(Frames2, 480);
    etiket(Frames2, QStringLiteral("Kullanıcı Adı"), 120, 1080, 1455, 255);
    Text4 = kutu(Frames2, 960);
    etiket(Frames2, QStringLiteral("Şifre"), 120, 1560, 1335, 255);
    Text5 = kutu(Frames2, 1440);
    Text5->setEchoMode(QLineEdit::Password);
    KAYDET = dugme(Frames2, QStringLiteral("Kaydet"), 120, 1920, 1695, 495);
    StyleButon1 = dugme(Frames2, QStringLiteral("Çıkış"), 2520, 1920, 1695, 495);
    xxxSunucu = dugme(Frames2, QStringLiteral("X"), 3960, 90, 375, 255);
    xxxSunucu->hide();
    sunucuKutulariniAc(false);

    Frames1 = cerceve(this, QStringLiteral("Kullanıcı Girişi"));
    Image1 = surukleme(Frames1, this);
    etiket(Frames1, QStringLiteral("Kullanıcı Adı"), 120, 600, 1455, 255);
    Text1 = kutu(Frames1, 480);
    etiket(Frames1, QStringLiteral("Şifre"), 120, 1080, 1335, 255);
    Text2 = kutu(Frames1, 960);
    Text2->setEchoMode(QLineEdit::Password);
    etiket(Frames1, QStringLiteral("Çalışılacak Şirket"), 120, 1560, 1935, 255);
    Combo1 = denetim<QComboBox>(Frames1, 2160, 1440, 2055, 360);
    command1 = dugme(Frames1, QStringLiteral("Onayla"), 120, 1920, 1695, 495);
    command2 = dugme(Frames1, QStringLiteral("Çıkış"), 2520, 1920, 1695, 495);
    xxx = dugme(Frames1, QStringLiteral("X"), 3960, 90, 375, 255);

    QFont kalin = yazi;
    kalin.setBold(true);
    for (QWidget* w : findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(w) == nullptr && qobject_cast<QComboBox*>(w) == nullptr) {
            w->setFont(kalin);
        }
    }

    setTabOrder(Text1, Text2);
    setTabOrder(Text2, Combo1);
    setTabOrder(Combo1, Text3);
    setTabOrder(Text3, Text4);
    setTabOrder(Text4, Text5);
    for (QObject* o : std::initializer_list<QObject*>{Text1, Text2, Combo1}) {
        o->installEventFilter(this);
    }
    connect(command1, &StyleButon::clicked, this, &GIRIS::command1_Click);
    connect(command2, &StyleButon::clicked, this, &GIRIS::command2_Click);
    connect(xxx, &StyleButon::clicked, this, &GIRIS::xxx_Click);
    connect(KAYDET, &StyleButon::clicked, this, &GIRIS::KAYDET_Click);
    connect(StyleButon1, &StyleButon::clicked, this, &GIRIS::StyleButon1_Click);
    connect(xxxSunucu, &StyleButon::clicked, this, &GIRIS::xxxSunucu_Click);
}

void GIRIS::yukle(const QString& klasor) {
    Dir1 = QDir(klasor).absolutePath();
    baslangicOrtaminiHazirla(Dir1);
    if (oturum().DepolamaModu == DepolamaSunucu) {
        sunucuAyarlariniGoster();
    }
    TEMAYUKLE();
    Frames1->setStil(oturum().TemaNo.toInt());
    if (ANAFORM* ana = ANAFORM::yuklu()) {
        kurlariBagla(*ana);
        // The main window's unload takes the start window with it.
        connect(ana, &QObject::destroyed, this, &QWidget::close);
    }
}

void GIRIS::sunucuKutulariniAc(bool acik) {
    for (QWidget* w : std::initializer_list<QWidget*>{Text3, Text4, Text5, KAYDET, StyleButon1}) {
        w->setEnabled(acik);
    }
}

void GIRIS::sunucuAyarlariniGoster() {
    const SunucuAyarlari ayarlar = sunucuAyarlariniOku();
    sunucuKutulariniAc(true);
    if (!ayarlar.satirVar) {
        sunucuCercevesiniOneGetir();
        Text3->setText(YerelSunucu);
        return;
    }
    if (ayarlar.ad) {
        Text3->setText(*ayarlar.ad);
    }
    if (ayarlar.kullanici) {
        Text4->setText(*ayarlar.kullanici);
    }
}

bool GIRIS::sunucuCercevesiOnde() const {
    return children().indexOf(Frames2) > children().indexOf(Frames1);
}

void GIRIS::sunucuCercevesiniOneGetir() {
    Frames2->raise();
    donusuAyarla();
    // Without a server the frame's controls stay closed: its exit button is the way out.
    StyleButon1->setEnabled(true);
}

void GIRIS::girisCercevesiniOneGetir() {
    Frames1->raise();
}

void GIRIS::kilitle(bool kilitli) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{Text1, Text2, Combo1, command1, command2, xxx}) {
        w->setEnabled(!kilitli);
    }
}

bool GIRIS::programKapanabilir() {
    // Ending the program loses what the main window's windows hold unsaved, as a log-off would.
    ANAFORM* ana = ANAFORM::yuklu();
    return ana == nullptr || ana->kaydedilmemisIslerBirakilir();
}

void GIRIS::programiKapat() {
    if (!programKapanabilir()) {
        return;
    }
    close();
    if (ANAFORM* ana = ANAFORM::yuklu()) {
        ana->sormadanKapat();
    }
}

void GIRIS::command1_Click() {
    if (oturum().DepolamaModu == DepolamaSunucu && Text3->text().isEmpty()) {
        sunucuCercevesiniOneGetir();
        return;
    }
    kilitle(true);
    const QPointer<GIRIS> bu(this);
    const GuncellemeSonucu guncelleme =
        guncellemeDenetimi(*ANAFORM::ornek().Inet2, &GIRIS::programKapanabilir);
    if (bu.isNull()) {
        return;
    }
    if (guncelleme == GuncellemeSonucu::ProgramBitiyor) {
        // Asked already, before the updater started.
        close();
        if (ANAFORM* ana = ANAFORM::yuklu()) {
            ana->sormadanKapat();
        }
        return;
    }
    if (guncelleme == GuncellemeSonucu::Vazgecildi) {
        kilitle(false);
        return;
    }
    if (Combo1->currentText().isEmpty() && Combo1->count() > 0) {
        mesajGoster(SirketSeciniz);
        kilitle(false);
        return;
    }
    const GirisIstegi istek{Text1->text(),        Text2->text(), Combo1->currentText(),
                            Combo1->count() == 0, Text3->text(), Text4->text(),
                            Text5->text()};
    const GirisSonucu sonuc = girisYap(istek);
    switch (sonuc.tur) {
        case GirisTuru::SirketAcildi:
            close();
            sirketAcildi(sonuc);
            return;
        case GirisTuru::SirketAcilacak:
            close();
            sirketAcmayaGec(sonuc);
            return;
        case GirisTuru::SunucuCevapVermedi:
            // The session behind the window, when there is one, goes on as it was.
            if (oturum().AktifKullanici.isEmpty()) {
                ANAFORM::ornek().setEnabled(false);
            }
            sunucuCercevesiniOneGetir();
            show();
            break;
        case GirisTuru::Reddedildi:
        case GirisTuru::Bos:
            break;
    }
    kilitle(false);
}

void GIRIS::command2_Click() {
    programiKapat();
}

void GIRIS::xxx_Click() {
    if (!programKapanabilir()) {
        return;
    }
    if (ANAFORM* ana = ANAFORM::yuklu()) {
        ana->sormadanKapat();
    }
    close();
}

void GIRIS::StyleButon1_Click() {
    programiKapat();
}

void GIRIS::xxxSunucu_Click() {
    close();
}

void GIRIS::KAYDET_Click() {
    try {
        sunucuAyarlariniKaydet(Text3->text(), Text4->text(), Text5->text());
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return;
    }
    const ANAFORM* ana = ANAFORM::yuklu();
    if (ana != nullptr && ana->isEnabled()) {
        close();
    } else {
        girisCercevesiniOneGetir();
    }
}

void GIRIS::Text1_LostFocus() {
    Combo1->clear();
    const QString temiz = TIRNAKTEMIZLE(Text1->text());
    if (temiz.trimmed().isEmpty()) {
        return;
    }
    try {
        Combo1->addItems(kullaniciSirketleri(temiz));
        Combo1->setCurrentIndex(-1);
        Text1->setText(temiz);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

void GIRIS::Text2_LostFocus() {
    Text2->setText(TIRNAKTEMIZLE(Text2->text()));
}

void GIRIS::ortala() {
    // Centred over the main window (over the screen before it stands), also where no window
    // manager places it.
    const ANAFORM* ana = ANAFORM::yuklu();
    QRect alan = ana != nullptr && ana->isVisible() ? ana->frameGeometry() : QRect();
    if (alan.isEmpty() && screen() != nullptr) {
        alan = screen()->availableGeometry();
    }
    if (!alan.isEmpty()) {
        move(alan.center() - rect().center());
    }
}

void GIRIS::closeEvent(QCloseEvent* olay) {
    QWidget::closeEvent(olay);
    // Closed over a working main window, the keys go back to it.
    ANAFORM* ana = ANAFORM::yuklu();
    if (olay->isAccepted() && ana != nullptr && ana->isEnabled() && ana->isVisible()) {
        ana->activateWindow();
    }
}

bool GIRIS::eventFilter(QObject* nesne, QEvent* olay) {
    if (nesne == ANAFORM::yuklu()) {
        // What activates the waiting main window (a message box handing the focus back to it)
        // brings this one to the front again; a working main window keeps what it is given.
        if (olay->type() == QEvent::WindowActivate && isVisible() && anaPencereBekliyor()) {
            QTimer::singleShot(0, this, [this] {
                if (isVisible()) {
                    oneGel();
                }
            });
        } else if (olay->type() == QEvent::EnabledChange) {
            // After the handler that changed it (a login ending the session before it).
            QTimer::singleShot(0, this, [this] { kipiUygula(); });
        }
        return QWidget::eventFilter(nesne, olay);
    }
    if (nesne == Combo1) {
        // The last step of the keyboard path: Enter on the company list logs in.
        const bool enter = olay->type() == QEvent::KeyPress &&
                           (static_cast<QKeyEvent*>(olay)->key() == Qt::Key_Return ||
                            static_cast<QKeyEvent*>(olay)->key() == Qt::Key_Enter);
        if (enter && command1->isEnabled()) {
            command1->click();
            return true;
        }
        return QWidget::eventFilter(nesne, olay);
    }
    auto* kutu = static_cast<QLineEdit*>(nesne);
    switch (olay->type()) {
        case QEvent::FocusIn:
            // After the click that brought the focus, so that the selection stays.
            QTimer::singleShot(0, kutu, [kutu] {
                kutu->setSelection(int(kutu->text().size()), -int(kutu->text().size()));
            });
            break;
        case QEvent::FocusOut: {
            const Qt::FocusReason neden = static_cast<QFocusEvent*>(olay)->reason();
            if (neden == Qt::ActiveWindowFocusReason || neden == Qt::PopupFocusReason) {
                break;
            }
            if (kutu == Text1) {
                Text1_LostFocus();
            } else {
                Text2_LostFocus();
            }
            break;
        }
        case QEvent::KeyPress: {
            const int tus = static_cast<QKeyEvent*>(olay)->key();
            if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
                (kutu == Text1 ? static_cast<QWidget*>(Text2) : Combo1)->setFocus();
                return true;
            }
            break;
        }
        default:
            break;
    }
    return QWidget::eventFilter(nesne, olay);
}

}  // namespace onm
