#include "shell/ANAFORM.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QTimer>

#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/net/HttpAktarici.h"
#include "platform/widgets/MesajKutusu.h"
#include "platform/widgets/Twip.h"
#include "shell/SOLFRAME.h"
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

}  // namespace

QPointer<ANAFORM> ANAFORM::ornek_;

ANAFORM& ANAFORM::ornek() {
    if (ornek_.isNull()) {
        ornek_ = new ANAFORM();
        ornek_->yukle();
    }
    return *ornek_;
}

ANAFORM* ANAFORM::yuklu() {
    return ornek_.data();
}

ANAFORM::ANAFORM() {
    setObjectName(QStringLiteral("ANAFORM"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(UygulamaBasligi);
    Mdi = new QMdiArea(this);
    setCentralWidget(Mdi);

    StatusBar1 = statusBar();
    for (int i = 0; i < 6; ++i) {
        paneller_[i] = new QLabel(QString::fromUtf8(panelTanimlari[i].metin), StatusBar1);
        paneller_[i]->setFrameShape(QFrame::Panel);
        paneller_[i]->setFrameShadow(QFrame::Sunken);
        paneller_[i]->setFixedWidth(twipPiksel(float(panelTanimlari[i].twip)));
        StatusBar1->addWidget(paneller_[i]);
    }

    Timer1 = new QTimer(this);
    Timer1->setInterval(5000);
    Inet1 = new HttpAktarici(this);
    Inet2 = new HttpAktarici(this);

    UstFrame = new USTFRAME;
    SolFrame = new SOLFRAME;
}

ANAFORM::~ANAFORM() {
    oturum().ustBarGorunur = nullptr;
    oturum().anaFormuKapat = nullptr;
}

void ANAFORM::yukle() {
    anaPencereyiTanit(Mdi, SolFrame, UstFrame);
    QMdiSubWindow* sol = cocukPencereEkle(Mdi, SolFrame);
    sol->setGeometry(QRect(QPoint(0, 0), SolFrame->size()));
    sol->show();
    QMdiSubWindow* ust = cocukPencereEkle(Mdi, UstFrame);
    ust->setGeometry(QRect(QPoint(0, 0), UstFrame->size()));
    ust->show();
    setEnabled(false);
    ust->raise();
    oturum().anaFormuKapat = [] {
        if (ANAFORM* ana = ANAFORM::yuklu()) {
            ana->close();
        }
    };
    oturum().ustBarGorunur = [] {
        const ANAFORM* ana = ANAFORM::yuklu();
        return ana != nullptr && ana->UstFrame->isVisible();
    };
    showMaximized();
}

QString ANAFORM::panel(int sira) const {
    return paneller_[sira - 1]->text();
}

void ANAFORM::panelYaz(int sira, const QString& metin) {
    paneller_[sira - 1]->setText(metin);
}

void ANAFORM::closeEvent(QCloseEvent* olay) {
    Inet1->iptal();
    Inet2->iptal();
    const QString kullanici = oturum().AktifKullanici;
    if (!kullanici.isEmpty()) {
        try {
            const QSqlDatabase db = Baglanti::ac(oturum().SistemBaglanti, VeritabaniTuru::Sistem);
            calistir(db, QStringLiteral("UPDATE USERS SET CONNECTED = 0 WHERE USERCODE = ?"),
                     {kullanici});
        } catch (const VeriHatasi& hata) {
            // Reported once; the window closes all the same.
            HATAGOSTER(hata);
        }
    }
    QMainWindow::closeEvent(olay);
}

void TEMAYUKLE() {
    Oturum& o = oturum();
    if (o.Kapaniyor == QLatin1String("1")) {
        if (ANAFORM* ana = ANAFORM::yuklu()) {
            ana->close();
        }
        return;
    }
    try {
        const QSqlDatabase db = Baglanti::ac(o.SistemBaglanti, VeritabaniTuru::Sistem);
        // The theme row's ID lies below the numbers of the server rows.
        const QVariant tema = tekDeger(db, QStringLiteral("SELECT ID FROM config ORDER BY ID"));
        o.TemaNo = tema.isNull() ? QString() : tema.toString();
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return;
    }
    ANAFORM::ornek();
}

}  // namespace onm
