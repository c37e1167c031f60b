/*
 * Builds the one table of replaceable functions through which the login opens windows, asks
 * questions and starts programs. The table is filled with defaults on first use and handed out by
 * reference, so a function assigned to a member replaces the default for later callers.
 */
#include "login/GirisKancalari.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QProcess>
#include <QVBoxLayout>

#include "core/Oturum.h"
#include "login/YeniSifre.h"
#include "platform/widgets/MesajKutusu.h"
#include "shell/ANAFORM.h"
#include "shell/YENILIKLER.h"

namespace onm {
namespace {

// Stands where company creation will open until that window exists.
void sirketAcmaYerTutucu() {
    auto* pencere = new QWidget;
    pencere->setAttribute(Qt::WA_DeleteOnClose);
    pencere->setObjectName(QStringLiteral("SIRKETAC"));
    pencere->setWindowTitle(QStringLiteral("Şirket Açma"));
    auto* duzen = new QVBoxLayout(pencere);
    duzen->addWidget(
        new QLabel(QStringLiteral("Şirket Açma penceresi bu sürümde henüz bulunmuyor."), pencere));
    ANAFORM::ornek().Mdi->addSubWindow(pencere)->show();
}

// Escape picks the No button, so only a deliberate Yes returns true.
bool evetMi(const QString& metin) {
    QMessageBox kutu(QMessageBox::NoIcon, UygulamaBasligi, metin,
                     QMessageBox::Yes | QMessageBox::No);
    return kutu.exec() == QMessageBox::Yes;
}

GirisKancalari varsayilanlar() {
    GirisKancalari k;
    // An empty lambda rather than an unset std::function, which would throw std::bad_function_call
    // when called.
    k.AJANDAYUKLE = [] {};
    k.YENILIKLER = [] { YENILIKLER::yukle(); };
    k.HATIRLATMA = [] {};
    k.SIRKETAC = sirketAcmaYerTutucu;
    k.yeniSifreIste = &YeniSifre::iste;
    k.soruSor = evetMi;
    k.programBaslat = [](const QString& yol) { return QProcess::startDetached(yol, {}); };
    k.oncekiOturumuKapat = [] {
        ANAFORM* ana = ANAFORM::yuklu();
        if (ana == nullptr) {
            return true;
        }
        // The windows close before the session ends; a refusal returns here with AktifKullanici
        // and the session still untouched.
        if (!ana->oturumPencereleriniKapat()) {
            return false;
        }
        if (!oturum().AktifKullanici.isEmpty()) {
            ana->oturumuSonlandir();
        }
        return true;
    };
    return k;
}

}  // namespace

GirisKancalari& girisKancalari() {
    static GirisKancalari kancalar = varsayilanlar();
    return kancalar;
}

}  // namespace onm
