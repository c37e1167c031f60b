/*
 * Builds the theme window, previews a picked theme on the inner frame and saves the pick. The
 * constructor lays out and connects the controls, while Load, run afterwards, can refuse the
 * window and otherwise places it and paints it in the session's theme. The rights answer gates the
 * save button, and the save itself asks for the rights again.
 */
#include "shell/GORSELAYARLAR.h"

#include <QComboBox>
#include <QLabel>

#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "core/Yetki.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/Twip.h"
#include "shell/FORMAC.h"
#include "shell/FormTasi.h"
#include "shell/Pencereler.h"
#include "shell/Tema.h"
#include "shell/Yerlesim.h"

namespace onm {

GORSELAYARLAR::GORSELAYARLAR() {
    setObjectName(QStringLiteral("GORSELAYARLAR"));
    setWindowTitle(QStringLiteral("Görsel Ayarlar"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(arialKalin(9.75));
    twipYerlestir(this, 0, 0, 3495, 4215);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    twipYerlestir(Image1, 0, 0, 3600, 4440);
    Frames1 = new Frames(QStringLiteral("Tema Ayarları"), this);
    Frames1->setObjectName(QStringLiteral("Frames1"));
    twipYerlestir(Frames1, 0, 0, 3495, 4215);
    // The picture lies over the frame's empty surface, under the controls.
    Image1->setParent(Frames1);
    // Controls created later stack above the picture, so their presses do not start a drag.
    Image1->lower();
    surukleBagla(Image1, this);

    CmbThm = new QComboBox(Frames1);
    CmbThm->setObjectName(QStringLiteral("CmbThm"));
    CmbThm->addItems(temaListesi());
    // addItems selects the first entry of an empty combo box, so the selection is cleared after
    // it.
    CmbThm->setCurrentIndex(-1);
    twipYerlestir(CmbThm, 360, 480, 2775, 360);
    Frames2 = new Frames(QStringLiteral("Önizleme Formu"), Frames1);
    Frames2->setObjectName(QStringLiteral("Frames2"));
    twipYerlestir(Frames2, 360, 960, 2775, 2415);
    StyleButon1 = new StyleButon(QStringLiteral("Kaydet"), Frames1);
    StyleButon1->setObjectName(QStringLiteral("StyleButon1"));
    twipYerlestir(StyleButon1, 480, 3480, 2535, 495);
    xxx = new StyleButon(QStringLiteral("X"), Frames1);
    xxx->setObjectName(QStringLiteral("xxx"));
    xxx->setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    twipYerlestir(xxx, 3000, 90, 375, 255);

    // activated comes from the user's choice, not from setCurrentIndex, so filling the list starts
    // no preview.
    connect(CmbThm, &QComboBox::activated, this, &GORSELAYARLAR::CmbThm_Click);
    connect(StyleButon1, &StyleButon::clicked, this, &GORSELAYARLAR::StyleButon1_Click);
    connect(xxx, &StyleButon::clicked, this, [this] { pencereyiKapat(this); });
}

bool GORSELAYARLAR::Load() {
    if (!DONEMKONTROL()) {
        return false;
    }
    // It keeps the place it was designed at.
    twipYerlestir(pencereKutusu(this), 1380, 2235, 3495, 4215);
    Frames1->setStil(temaStili(oturum().TemaNo));
    gradyanUygula(this, temaGradyani(oturum().TemaNo));
    pencereKutusu(this)->raise();
    return true;
}

void GORSELAYARLAR::yetkiUygula(int cevap) {
    StyleButon1->setEnabled(cevap == YetkiTam);
}

void GORSELAYARLAR::CmbThm_Click() {
    // The style number is the first character of the entry: a text beginning with "4" gives 4, one
    // without a leading digit gives 0.
    Frames2->setStil(CmbThm->currentText().left(1).toInt());
}

void GORSELAYARLAR::StyleButon1_Click() {
    // The writer asks again: the rights may have changed since the window opened.
    if (pencereYetkisi(this) != YetkiTam ||
        YETKIKONTROL(QStringLiteral("GORSELAYARLAR")) != YetkiTam) {
        mesajGoster(YetkiYokMesaji);
        return;
    }
    try {
        temaKaydet(CmbThm->currentText());
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        // After a failed save the window stays open and the restart message is not shown.
        return;
    }
    mesajGoster(YenidenBaslatin);
}

}  // namespace onm
