#include "shell/ANAFORM.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <map>

#include "core/Bildirim.h"
#include "core/Gorunumler.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "core/Yetki.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/net/HttpAktarici.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/MesajKutusu.h"
#include "platform/widgets/Twip.h"
#include "shell/About.h"
#include "shell/FORMAC.h"
#include "shell/FormTasi.h"
#include "shell/KabukKancalari.h"
#include "shell/Menuler.h"
#include "shell/Pencereler.h"
#include "shell/Programlar.h"
#include "shell/SOLFRAME.h"
#include "shell/Tema.h"
#include "shell/USTFRAME.h"
#include "shell/Yerlesim.h"

namespace onm {
namespace {

struct PanelTanimi {
    int twip;
    const char* metin;
};

constexpr PanelTanimi panelTanimlari[6] = {{2000, "Aktif Kullanıcı Kodu"},
                                           {1700, ""},
                                           {1900, "Aktif Kullanıcı Adı"},
                                           {5000, ""},
                                           {1700, "DÖNEM"},
                                           {1700, ""}};

// Log-off closes these first, in this order, as the document windows expect.
constexpr const char* belgePencereleri[] = {"FATURA",     "SIPARIS",  "IRSALIYE",
                                            "HIZLISATIS", "STOKLIST", "LOTLAR"};

int topluKapatma = 0;

bool kapaniyor() {
    return oturum().Kapaniyor == QLatin1String("1");
}

// The bars live as long as the main window: every window's placement reads their sizes. A
// close asked of one (its frame's shortcut, the area closing all its windows) is refused; the
// main window's own closing removes them.
class CubukBekcisi : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override {
        if (olay->type() == QEvent::Close) {
            olay->ignore();
            return true;
        }
        return QObject::eventFilter(nesne, olay);
    }
};

// Closes one child window; one that will not close is taken out all the same.
void kapat(QMdiArea* alan, QMdiSubWindow* kutu) {
    if (kutu->close()) {
        return;
    }
    alan->removeSubWindow(kutu);
    kutu->hide();
    kutu->deleteLater();
}

}  // namespace

QPointer<ANAFORM> ANAFORM::ornek_;

ANAFORM& ANAFORM::ornek() {
    if (!calisiyor()) {
        ornek_ = new ANAFORM();
        ornek_->yukle();
    }
    return *ornek_;
}

ANAFORM* ANAFORM::yuklu() {
    return ornek_.data();
}

bool ANAFORM::calisiyor() {
    return !ornek_.isNull() && !ornek_->kapatildi_;
}

bool ANAFORM::topluKapatiliyor() {
    return topluKapatma > 0;
}

ANAFORM::ANAFORM() {
    setObjectName(QStringLiteral("ANAFORM"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(UygulamaBasligi);
    Mdi = new QMdiArea(this);
    Mdi->setObjectName(QStringLiteral("Mdi"));
    setCentralWidget(Mdi);

    StatusBar1 = statusBar();
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    for (int i = 0; i < 6; ++i) {
        paneller_[i] = new QLabel(QString::fromUtf8(panelTanimlari[i].metin), StatusBar1);
        paneller_[i]->setFrameShape(QFrame::Panel);
        paneller_[i]->setFrameShadow(QFrame::Sunken);
        paneller_[i]->setFixedWidth(twipPiksel(float(panelTanimlari[i].twip)));
        StatusBar1->addWidget(paneller_[i]);
    }

    AjTimer = new QTimer(this);
    AjTimer->setObjectName(QStringLiteral("AjTimer"));
    AjTimer->setInterval(60000);
    // The reminders are the logged-in user's: nobody's while the start window waits.
    connect(AjTimer, &QTimer::timeout, this, [] {
        if (DONEMKONTROL()) {
            kabukKancalari().ajandaTiki();
        }
    });
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(5000);
    Inet1 = new HttpAktarici(this);
    Inet2 = new HttpAktarici(this);

    UstFrame = new USTFRAME;
    SolFrame = new SOLFRAME;
    menuleriKur();
}

ANAFORM::~ANAFORM() {
    // A main window made after this one was closed keeps its own.
    if (ornek_.data() == this) {
        oturum().ustBarGorunur = nullptr;
        oturum().anaFormuKapat = nullptr;
    }
}

void ANAFORM::menuleriKur() {
    const std::map<QString, void (ANAFORM::*)()> eylemler{
        {QStringLiteral("OKpt"), &ANAFORM::OKpt_Click},
        {QStringLiteral("CLOSE"), &ANAFORM::CLOSE_Click},
        {QStringLiteral("YRDM"), &ANAFORM::YRDM_Click},
        {QStringLiteral("ABT"), &ANAFORM::ABT_Click},
        {QStringLiteral("OUP"), &ANAFORM::OUP_Click},
    };
    QHash<QString, QMenu*> menuler;
    for (const MenuOgesi& oge : anaMenu()) {
        const QString ad = QString::fromLatin1(oge.ad);
        const QString baslik = QString::fromUtf8(oge.baslik);
        QAction* eylem = nullptr;
        if (oge.ust == nullptr && oge.pencere == nullptr && !eylemler.contains(ad)) {
            QMenu* menu = menuBar()->addMenu(baslik);
            menu->setObjectName(ad + QStringLiteral("_Menu"));
            menuler.insert(ad, menu);
            eylem = menu->menuAction();
        } else if (oge.ust == nullptr) {
            eylem = menuBar()->addAction(baslik);
        } else {
            eylem = menuler.value(QString::fromLatin1(oge.ust))->addAction(baslik);
        }
        eylem->setObjectName(ad);
        if (const auto e = eylemler.find(ad); e != eylemler.end()) {
            connect(eylem, &QAction::triggered, this, e->second);
        } else if (oge.pencere != nullptr) {
            connect(eylem, &QAction::triggered, this, [this, &oge] { menuSecildi(oge); });
        }
    }
}

void ANAFORM::menuSecildi(const MenuOgesi& oge) {
    FORMAC(QString::fromLatin1(oge.pencere), QString::fromLatin1(oge.anahtar), oge.cesit);
}

void ANAFORM::yukle() {
    if (kapaniyor()) {
        close();
        return;
    }
    anaPencereyiTanit(Mdi, SolFrame, UstFrame);
    QMdiSubWindow* sol = cocukPencereEkle(Mdi, SolFrame);
    QMdiSubWindow* ust = cocukPencereEkle(Mdi, UstFrame);
    auto* bekci = new CubukBekcisi(this);
    sol->installEventFilter(bekci);
    ust->installEventFilter(bekci);
    TEMAYUKLE();
    sol->setGeometry(QRect(QPoint(0, 0), SolFrame->size()));
    sol->show();
    ust->setGeometry(QRect(QPoint(0, 0), UstFrame->size()));
    ust->show();
    setEnabled(false);
    ust->raise();
    // Whatever window the area brings forward, the left bar stays behind all of them. The
    // connection lives as long as the bar it reads, never longer: the area still announces
    // activations while the main window is being torn down.
    connect(Mdi, &QMdiArea::subWindowActivated, SolFrame,
            [sol = SolFrame] { QTimer::singleShot(0, sol, [sol] { sol->arkayaGonder(); }); });
    // The top bar's empty surface drags the main window as its title strip would.
    surukleBagla(UstFrame->Image1, this);
    AjTimer->start();
    oturum().anaFormuKapat = [] {
        if (ANAFORM* ana = ANAFORM::yuklu()) {
            ana->sormadanKapat();
        }
    };
    oturum().ustBarGorunur = [] {
        const ANAFORM* ana = ANAFORM::yuklu();
        return ana != nullptr && ana->UstFrame->isVisible();
    };
    // Without a window manager to maximise it, the window takes the screen itself.
    if (const QScreen* ekran = QGuiApplication::primaryScreen()) {
        setGeometry(ekran->availableGeometry());
    }
    showMaximized();
}

QString ANAFORM::panel(int sira) const {
    return paneller_[sira - 1]->text();
}

void ANAFORM::panelYaz(int sira, const QString& metin) {
    paneller_[sira - 1]->setText(metin);
}

void ANAFORM::cocuklariKapat(bool cubuklarDahil) {
    ++topluKapatma;
    for (const char* ad : belgePencereleri) {
        if (QWidget* pencere = acikPencere(QString::fromLatin1(ad))) {
            kapat(Mdi, static_cast<QMdiSubWindow*>(pencereKutusu(pencere)));
        }
    }
    for (QMdiSubWindow* kutu : Mdi->subWindowList()) {
        const QWidget* pencere = kutu->widget();
        const bool cubuk = pencere == SolFrame || pencere == UstFrame;
        if (!cubuk || cubuklarDahil) {
            kapat(Mdi, kutu);
        }
    }
    --topluKapatma;
}

bool ANAFORM::kaydedilmemisIslerBirakilir() {
    for (QMdiSubWindow* kutu : Mdi->subWindowList()) {
        QWidget* pencere = kutu->widget();
        if (pencere == nullptr || pencere == SolFrame || pencere == UstFrame ||
            pencere->metaObject()->indexOfMethod("kapatilabilir()") < 0) {
            continue;
        }
        bool kapanir = true;
        QMetaObject::invokeMethod(pencere, "kapatilabilir", Qt::DirectConnection,
                                  Q_RETURN_ARG(bool, kapanir));
        if (!kapanir) {
            return false;
        }
    }
    return true;
}

bool ANAFORM::oturumPencereleriniKapat() {
    if (!kaydedilmemisIslerBirakilir()) {
        return false;
    }
    cocuklariKapat(false);
    return true;
}

void ANAFORM::oturumIzleriniSil() {
    for (const int panel : {Panel_Kullanici_Kodu, Panel_Kullanici_Adi, Panel_Donem}) {
        panelYaz(panel, QString());
    }
    // Nothing of the session outlives the log-off: no user, company or connection is left
    // for the next one to act through.
    oturumuKapat();
    UstFrame->Frames1->setCaption(AktifSirketEtiketi);
}

void ANAFORM::oturumuSonlandir() {
    // Every step runs whatever became of the one before.
    try {
        GORUNUM1SIL();
        GORUNUM2SIL();
    } catch (...) {
    }
    oturumIzleriniSil();
    setEnabled(false);
}

void ANAFORM::OKpt_Click() {
    if (!oturumPencereleriniKapat()) {
        return;
    }
    oturumuSonlandir();
    try {
        kabukKancalari().girisiGoster();
    } catch (...) {
    }
}

void ANAFORM::CLOSE_Click() {
    // Ending the program loses what the windows hold unsaved, as a log-off would.
    if (!kaydedilmemisIslerBirakilir()) {
        return;
    }
    Inet1->iptal();
    oturum().Kapaniyor = QStringLiteral("1");
    close();
}

void ANAFORM::YRDM_Click() {
    const QString yol = oturum().UygulamaYolu + QStringLiteral("/help/index.html");
    if (!QFileInfo(yol).isFile()) {
        mesajGoster(YardimBulunamadi + yol);
    } else if (!kabukKancalari().belgeAc(yol)) {
        mesajGoster(YardimAcilamadi + yol);
    }
}

void ANAFORM::ABT_Click() {
    About::goster(Mdi);
}

void ANAFORM::OUP_Click() {
    // Never whatever updater file lies in the folder: only one fetched and verified just now.
    kabukKancalari().guncelleyiciBaslat();
}

void ANAFORM::resizeEvent(QResizeEvent* olay) {
    QMainWindow::resizeEvent(olay);
    if (kapaniyor()) {
        close();
        return;
    }
    // The window's outer size, as the bars' formulas count it.
    const QRect dis = frameGeometry();
    CERCEVEBOYUTLA(pikselTwip(dis.width()), pikselTwip(dis.height(), Qt::Vertical), SolFrame,
                   UstFrame);
}

void ANAFORM::kullaniciyiBirak() {
    oturumuKapat();
}

void ANAFORM::sormadanKapat() {
    soruldu_ = true;
    close();
    soruldu_ = false;
}

void ANAFORM::closeEvent(QCloseEvent* olay) {
    if (kapatildi_) {
        QMainWindow::closeEvent(olay);
        return;
    }
    // The close box loses what the windows hold unsaved as "Çıkış" would: it asks the same.
    if (!soruldu_ && !kapaniyor() && !kaydedilmemisIslerBirakilir()) {
        olay->ignore();
        return;
    }
    kapatildi_ = true;
    AjTimer->stop();
    Timer1->stop();
    Inet1->iptal();
    Inet2->iptal();
    cocuklariKapat(true);
    // Nothing of the spreadsheet objects may keep the program from ending.
    try {
        kabukKancalari().excelKapat();
    } catch (...) {
    }
    try {
        kabukKancalari().girisiKapat();
    } catch (...) {
    }
    kullaniciyiBirak();
    QMainWindow::closeEvent(olay);
}

void TEMAYUKLE() {
    Oturum& o = oturum();
    if (kapaniyor()) {
        if (ANAFORM* ana = ANAFORM::yuklu()) {
            ana->close();
        }
        return;
    }
    if (!ANAFORM::calisiyor()) {
        // The first touch of the bars loads the main window, whose load themes them.
        ANAFORM::ornek();
        return;
    }
    QString tema;
    try {
        tema = temaSatiriOku();
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return;
    }
    ANAFORM& ana = *ANAFORM::yuklu();
    const int stil = temaStili(tema);
    ana.UstFrame->Frames1->setStil(stil);
    ana.SolFrame->Frames2->setStil(stil);
    o.TemaNo = tema;
    const Gradyan gradyan = temaGradyani(tema);
    gradyanUygula(ana.Mdi, gradyan);
    gradyanUygula(ana.UstFrame, gradyan);
    gradyanUygula(ana.SolFrame, gradyan);
}

}  // namespace onm
