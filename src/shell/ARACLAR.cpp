/*
 * Builds the tools panel from a button table and carries out what its buttons ask for. The
 * constructor creates one button per table entry and ties it to dugmeBasildi, which runs an action
 * here for a few names and hands the others to FORMAC with the entry's window, key and variant.
 * Load, called after construction, applies theme and placement once DONEMKONTROL has agreed. The
 * database repair is a free function, so it can be called without the panel.
 */
#include "shell/ARACLAR.h"

#include <QProgressBar>

#include "core/Bakim.h"
#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "core/Yetki.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/Twip.h"
#include "platform/widgets/UygulamaGorunumu.h"
#include "shell/ANAFORM.h"
#include "shell/FORMAC.h"
#include "shell/KabukKancalari.h"
#include "shell/Menuler.h"
#include "shell/Pencereler.h"
#include "shell/Programlar.h"
#include "shell/Simgeler.h"
#include "shell/Tema.h"
#include "shell/Yerlesim.h"

namespace onm {

ARACLAR::ARACLAR() {
    setObjectName(QStringLiteral("ARACLAR"));
    setWindowTitle(QStringLiteral("Araçlar"));
    setAttribute(Qt::WA_DeleteOnClose);
    Frames1 = new Frames(QStringLiteral("Araçlar"), this);
    Frames1->setObjectName(QStringLiteral("Frames1"));
    Frames1->setFont(arialKalin(9.75));
    twipYerlestir(Frames1, 0, 0, 11535, 3495);
    Bar = new QProgressBar(Frames1);
    Bar->setObjectName(QStringLiteral("Bar"));
    Bar->setRange(0, 100);
    Bar->setValue(0);
    Bar->setTextVisible(false);
    twipYerlestir(Bar, 3120, 2040, 2055, 225);
    Bar->setProperty(UstUsteTasarim, true);
    // Made before the buttons, it lies under the repair button as designed.
    for (const DugmeTanimi& d : aracDugmeleri()) {
        auto* dugme = new StyleButon(QString::fromUtf8(d.baslik), Frames1);
        dugme->setObjectName(QString::fromLatin1(d.ad));
        dugme->setFont(arialKalin(9.75));
        dugme->setIcon(dugmeSimgesi(d));
        const float en = qstrcmp(d.ad, "CIK") == 0 ? 2655 : 2535;
        twipYerlestir(dugme, d.sol, d.ust, en, 495);
        dugmeler.insert(dugme->objectName(), dugme);
        // The lambda keeps a reference to the table entry, not a copy, so the table behind
        // aracDugmeleri() has to outlive this window.
        connect(dugme, &StyleButon::clicked, this, [this, &d] { dugmeBasildi(d); });
    }
}

// Only a failed DONEMKONTROL gives false, and then neither style nor placement has been touched. A
// nonzero placement result is reported, yet the window still counts as loaded.
bool ARACLAR::Load() {
    if (!DONEMKONTROL()) {
        return false;
    }
    Frames1->setStil(temaStili(oturum().TemaNo));
    if (const int hata = FORMBOYUTLA(objectName(), this); hata != 0) {
        HATAGOSTER(QStringLiteral(" %1").arg(hata));
    }
    return true;
}

void ARACLAR::dugmeBasildi(const DugmeTanimi& dugme) {
    const QString ad = QString::fromLatin1(dugme.ad);
    if (ad == QLatin1String("StyleButon10")) {
        sunucuAyarlari();
    } else if (ad == QLatin1String("StyleButon7")) {
        veriTabaniniOnar();
    } else if (ad == QLatin1String("BtnFtr")) {
        uzaktanErisim();
    } else if (ad == QLatin1String("StyleButon8")) {
        yedekle();
    } else if (ad == QLatin1String("CIK")) {
        pencereyiKapat(this);
    } else {
        FORMAC(QString::fromLatin1(dugme.pencere), QString::fromLatin1(dugme.anahtar), dugme.cesit);
    }
}

void ARACLAR::sunucuAyarlari() {
    // The start window is always opened afresh: an open one goes first.
    try {
        // An exception while closing is swallowed, so the rights check still runs.
        kabukKancalari().girisiKapat();
    } catch (...) {
    }
    // The check can end the session, hence the look at the main window before going on. An empty
    // optional equals neither rights value, so it is refused below and never dereferenced.
    const std::optional<int> cevap = YETKIKONTROL(QStringLiteral("SERVER"));
    if (!ANAFORM::calisiyor()) {
        return;
    }
    if (cevap != YetkiOkuma && cevap != YetkiTam) {
        mesajGoster(YetkiYokMesaji);
        return;
    }
    kabukKancalari().sunucuAyarlari(*cevap);
}

void ARACLAR::veriTabaniniOnar() {
    veriTabanlariniOnar();
}

void ARACLAR::uzaktanErisim() {
    if (OTURUMKONTROL()) {
        yanProgramBaslat(YanProgram::UzaktanErisim);
    }
}

void ARACLAR::yedekle() {
    if (!OTURUMKONTROL()) {
        return;
    }
    // Tested before the main window is lowered, so a missing program leaves the window order
    // unchanged.
    if (yanProgramYolu(YanProgram::Yedekleme).isEmpty()) {
        yanProgramBaslat(YanProgram::Yedekleme);  // says which program is missing
        return;
    }
    // The backup tool comes up over the program.
    if (ANAFORM* ana = ANAFORM::yuklu()) {
        ana->lower();
    }
    yanProgramBaslat(YanProgram::Yedekleme);
}

// The system database is attempted even when the company one fails, and the failures are collected
// for one message. If just the company database fails, the text names it with AktifSirket in
// brackets and the result is false. An empty company connection is skipped and does not count as a
// failure.
bool veriTabanlariniOnar() {
    if (!OTURUMKONTROL()) {
        return false;
    }
    if (!yoneticiMi()) {
        mesajGoster(YetkiYokMesaji);
        return false;
    }
    const Oturum& o = oturum();
    QStringList onarilamayan;
    if (!o.SirketBaglanti.bos() && !VTSIKISTIR(o.SirketBaglanti)) {
        onarilamayan << SirketVeriTabani + QStringLiteral(" (") + o.AktifSirket + QLatin1Char(')');
    }
    if (!VTSIKISTIR(o.SistemBaglanti)) {
        onarilamayan << SistemVeriTabani;
    }
    if (!onarilamayan.isEmpty()) {
        mesajGoster(OnarimTamamlanamadi + onarilamayan.join(QStringLiteral(", ")) +
                    QLatin1Char('.'));
        return false;
    }
    mesajGoster(IslemTamamlandi);
    return true;
}

}  // namespace onm
