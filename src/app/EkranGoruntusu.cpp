#include "app/EkranGoruntusu.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QTimer>

#include "login/GIRIS.h"
#include "login/GirisKancalari.h"
#include "platform/widgets/StyleButon.h"
#include "shell/ANAFORM.h"
#include "shell/SOLFRAME.h"

namespace onm {
namespace {

QString ortam(const char* ad) {
    return qEnvironmentVariable(ad);
}

void hazirYaz() {
    QFile dosya(ortam("ONM_EKRAN_HAZIR"));
    if (dosya.open(QIODevice::WriteOnly)) {
        dosya.write(ANAFORM::calisiyor() ? "giris\n" : "hata\n");
    }
}

void girisYap() {
    GIRIS* giris = GIRIS::acik();
    if (giris == nullptr) {
        hazirYaz();
        return;
    }
    const QString sifre = ortam("ONM_EKRAN_SIFRE");
    girisKancalari().yeniSifreIste = [sifre] { return std::optional<QString>(sifre); };
    giris->Text1->setText(ortam("ONM_EKRAN_KULLANICI"));
    giris->Text1_LostFocus();
    // Leaving the name box fills the company list, as it does for the user.
    giris->Text2->setFocus();
    QCoreApplication::processEvents();
    giris->Combo1->setCurrentIndex(giris->Combo1->findText(ortam("ONM_EKRAN_SIRKET")));
    giris->Text2->setText(sifre);
    giris->command1_Click();
    // A button of the left bar, pressed as the user would, shows a child window as well.
    const QString dugme = ortam("ONM_EKRAN_SOL_DUGME");
    if (ANAFORM::calisiyor() && !dugme.isEmpty()) {
        if (StyleButon* b = ANAFORM::ornek().SolFrame->dugmeler.value(dugme)) {
            b->click();
        }
    }
    // The window system draws the main window before the picture is taken.
    QTimer::singleShot(1500, [] { hazirYaz(); });
}

}  // namespace

bool ekranGoruntusuKipi() {
    if (ortam("ONM_EKRAN_KULLANICI").isEmpty()) {
        return false;
    }
    QTimer::singleShot(500, [] { girisYap(); });
    return true;
}

}  // namespace onm
