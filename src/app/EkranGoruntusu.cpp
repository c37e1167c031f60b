#include "app/EkranGoruntusu.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>

#include "login/GIRIS.h"
#include "login/GirisKancalari.h"
#include "shell/ANAFORM.h"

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
    giris->Combo1->setCurrentIndex(giris->Combo1->findText(ortam("ONM_EKRAN_SIRKET")));
    giris->Text2->setText(sifre);
    giris->command1_Click();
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
