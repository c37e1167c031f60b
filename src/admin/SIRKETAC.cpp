/*
 * Shows one company's record for editing and hands the boxes to the storage functions that save or
 * delete it. ac() builds the single window and runs Load for the city list and the default
 * picture; each activation then goes through Activate and kodYukle, which reads a record and gives
 * it to kaydiGoster. Text1 and surum_ tie the form to the stored company: kaydiGoster sets both,
 * YENI_Click empties both, and save and delete pass them on. A completed save closes the window
 * and leads back to the login.
 */
#include "admin/SIRKETAC.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

#include "admin/PencereParcalari.h"
#include "admin/SIRKETLIST.h"
#include "admin/YonetimKancalari.h"
#include "admin/YonetimYetkisi.h"
#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "platform/db/Sorgu.h"
#include "platform/db/VeriHatasi.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/ListeKutusu.h"
#include "platform/widgets/StyleButon.h"

namespace onm {
namespace {

constexpr int YardimBaglami = 1113;
const QString LogoBasligi = QStringLiteral("Lütfen Şirket Logosunu seçiniz");
const QString LogoSuzgeci = QStringLiteral("Bitmap Resim Dosyaları (*.bmp)");

QString varsayilanLogo() {
    return QDir(oturum().UygulamaYolu).filePath(QStringLiteral("LOGO.BMP"));
}

}  // namespace

QPointer<SIRKETAC> SIRKETAC::ornek_;

SIRKETAC::SIRKETAC() {
    setObjectName(QStringLiteral("SIRKETAC"));
    setWindowTitle(QStringLiteral("Şirket Aç"));
    setAttribute(Qt::WA_DeleteOnClose);
    twipYaz(this, Kenar::Genislik, 8295);
    twipYaz(this, Kenar::Yukseklik, 7125);
    ornek_ = this;

    Frames1 = cerceve(this, "Frames1", QStringLiteral("Şirket Açma"), 0, 0, 8295, 7125);
    Image1 = surukleResmi(Frames1, this, "Image1", 0, 0, 8295, 7125);
    YENI = dugme(Frames1, "YENI", QStringLiteral("Yeni"), 120, 285);
    KAYDET = dugme(Frames1, "KAYDET", QStringLiteral("Kaydet"), 1440, 285);
    Sil_ = dugme(Frames1, "Sil_", QStringLiteral("Sil"), 2760, 285);
    CIK = dugme(Frames1, "CIK", QStringLiteral("Çıkış"), 4080, 285);
    StyleButon2 = dugme(Frames1, "StyleButon2", QStringLiteral("Yardım"), 5400, 285);
    xxx = dugme(Frames1, "xxx", QStringLiteral("X"), 7860, 60, 375, 255);

    etiket(Frames1, QStringLiteral("Şirket Logo"), 120, 1200, 1455);
    LOGO = denetim<QLabel>(Frames1, "LOGO", 1680, 840, 1935, 1215);
    LOGO->setScaledContents(true);
    LOGO->setFrameShape(QFrame::Box);

    struct Alan {
        QWidget* denetim;
        const char* etiket;
    };
    // The controls get only their size and length limit here; the loop over alanlar places them.
    // The order of that table therefore decides both the rows and the tab order, and a control
    // left out of it would stay at 0, 0.
    CODETEXT = kutu(Frames1, "CODETEXT", 0, 0, 2535, 20);
    ADTEXT = kutu(Frames1, "ADTEXT", 0, 0, 4215, 50);
    ADRTEXT = kutu(Frames1, "ADRTEXT", 0, 0, 4215, 255);
    ILCOMBO = denetim<QComboBox>(Frames1, "ILCOMBO", 0, 0, 2535, 315);
    VDTEXT = kutu(Frames1, "VDTEXT", 0, 0, 2535, 20);
    VNTEXT = kutu(Frames1, "VNTEXT", 0, 0, 2535, 20);
    TxtTel = kutu(Frames1, "TxtTel", 0, 0, 2535, 17);
    TxtFax = kutu(Frames1, "TxtFax", 0, 0, 2535, 17);
    TxtEmail = kutu(Frames1, "TxtEmail", 0, 0, 4215, 50);
    TxtWeb = kutu(Frames1, "TxtWeb", 0, 0, 4215, 50);
    DONEMCOMBO = denetim<QComboBox>(Frames1, "DONEMCOMBO", 0, 0, 1215, 315);
    const Alan alanlar[] = {
        {CODETEXT, "Şirket Kodu"},
        {ADTEXT, "Şirket Adı"},
        {ADRTEXT, "Adres"},
        {ILCOMBO, "Şehir"},
        {VDTEXT, "Vergi Dairesi"},
        {VNTEXT, "Vergi No."},
        {TxtTel, "Tel"},
        {TxtFax, "Fax"},
        {TxtEmail, "E-mail"},
        {TxtWeb, "Web"},
        {DONEMCOMBO, "Hesap Yılı"},
    };
    // Rows start at 2220 twips and are 390 apart, so the eleventh, DONEMCOMBO, lands at 2220 + 10
    // * 390 = 6120 and still fits the frame's height of 7125.
    float tepe = 2220;
    QWidget* onceki = nullptr;
    for (const Alan& a : alanlar) {
        etiket(Frames1, QString::fromUtf8(a.etiket), 120, tepe + 30, 1455);
        twipYaz(a.denetim, Kenar::Sol, 1680);
        twipYaz(a.denetim, Kenar::Ust, tepe);
        // Each control is chained to the one before it; the first has no predecessor.
        if (onceki != nullptr) {
            setTabOrder(onceki, a.denetim);
        }
        onceki = a.denetim;
        tepe += 390;
    }
    otoTamamlaBagla(ILCOMBO);
    otoTamamlaBagla(DONEMCOMBO);
    DONEMCOMBO->addItems(hesapYillari(QDate::currentDate().year()));
    // Qt makes the first item current when items enter an empty combo, so the text is blanked
    // after the years are added, not before.
    metniGoster(DONEMCOMBO, QString());
    StyleButon1 = dugme(Frames1, "StyleButon1", QStringLiteral("Bul"), 4320, 2220, 855, 315);
    // The hidden box keeps the stored code apart from CODETEXT, which the user may overwrite. A
    // save can then send the old and the new code side by side.
    Text1 = kutu(Frames1, "Text1", 0, 0, 100);
    Text1->hide();

    connect(YENI, &StyleButon::clicked, this, &SIRKETAC::YENI_Click);
    connect(KAYDET, &StyleButon::clicked, this, &SIRKETAC::KAYDET_Click);
    connect(Sil_, &StyleButon::clicked, this, &SIRKETAC::Sil__Click);
    connect(StyleButon1, &StyleButon::clicked, this, &SIRKETAC::StyleButon1_Click);
    connect(StyleButon2, &StyleButon::clicked, this,
            [] { yonetimKancalari().yardimGoster(YardimBaglami); });
    connect(CIK, &StyleButon::clicked, this, [this] {
        LOGO->clear();
        kapat();
    });
    connect(xxx, &StyleButon::clicked, this, [this] { kapat(); });
    // A QLabel has no click signal, and Enter in the code box has its own meaning here, so both
    // are caught in eventFilter.
    CODETEXT->installEventFilter(this);
    LOGO->installEventFilter(this);
    etkinlesinceCalistir(this, [this] { Activate(); });
}

SIRKETAC::~SIRKETAC() = default;

// The window deletes itself on closing and ornek_ is a QPointer, so it turns null by itself once
// the window is gone and the next call builds and loads a new one. An open window is only brought
// forward, without another Load.
SIRKETAC* SIRKETAC::ac() {
    if (ornek_ != nullptr) {
        pencereyiGoster(ornek_);
        return ornek_;
    }
    auto* pencere = new SIRKETAC;
    pencere->Load();
    pencereyiGoster(pencere);
    return pencere;
}

SIRKETAC* SIRKETAC::acik() {
    return ornek_;
}

// The buttons are set both ways, so a later answer other than 2 enables them again.
void SIRKETAC::yetkiUygula(int cevap) {
    for (StyleButon* d : {YENI, KAYDET, Sil_}) {
        d->setEnabled(cevap != 2);
    }
}

// A failed city query is reported but does not stop the window from opening: the list keeps the
// cities read up to then, and the result is true in either case.
bool SIRKETAC::Load() {
    ILCOMBO->clear();
    try {
        Sorgu s(sistemVeritabani(), QStringLiteral("SELECT il FROM ILKOD"));
        s.calistir();
        while (s.sonraki()) {
            ILCOMBO->addItem(s.deger(0).toString());
        }
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
    metniGoster(ILCOMBO, QString());
    SecilenLogo.clear();
    resimGoster(varsayilanLogo());
    return true;
}

void SIRKETAC::Activate() {
    if (CODETEXT->text().trimmed().isEmpty()) {
        CODETEXT->setText(oturum().AktifSirket);
    }
    // The box is still empty here only when no company is open, as on a first start; the form then
    // stays as it is, ready for a new company.
    if (!CODETEXT->text().trimmed().isEmpty()) {
        CODETEXT->setFocus();
        kodYukle();
    }
}

void SIRKETAC::kodYukle() {
    const QString acikSirket = oturum().AktifSirket;
    // The text typed into CODETEXT plays no part in the choice. With Text1 "A" and "B" open, "A"
    // is read; with Text1 empty, "B" is.
    const QString kod = Text1->text().isEmpty() ? acikSirket : Text1->text();
    if (kod.isEmpty()) {
        // No company is shown and none is open: there is nothing to load.
        return;
    }
    // The session's own connection is used only for the open company and only when it is filled
    // in; in the other cases the address is worked out from the code.
    const VeritabaniAdresi adres = kod == acikSirket && !oturum().SirketBaglanti.bos()
                                       ? oturum().SirketBaglanti
                                       : sirketAdresi(kod);
    std::optional<SirketKaydi> kayit;
    try {
        // The two ways to fail end differently: a database error is reported and the window stays
        // open with its old contents, while an empty result closes it after a message.
        kayit = sirketKaydiOku(adres);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return;
    }
    if (!kayit) {
        mesajGoster(SirketeUlasilamiyor);
        pencereyiKapat(this);
        return;
    }
    kaydiGoster(kod, *kayit);
    CODETEXT->setFocus();
}

// Text1 and surum_ must change together, since a version belongs to one company's record. Setting
// one without the other would make a later save or delete check the wrong version.
void SIRKETAC::kaydiGoster(const QString& kod, const SirketKaydi& k) {
    // The code is the company's own name in the storage: the one a later save may move.
    CODETEXT->setText(kod);
    Text1->setText(kod);
    surum_ = k.surum;
    ADTEXT->setText(k.ad);
    ADRTEXT->setText(k.adres);
    VDTEXT->setText(k.vd);
    VNTEXT->setText(k.vn);
    metniGoster(DONEMCOMBO, k.donem);
    metniGoster(ILCOMBO, k.il);
    TxtTel->setText(k.tel);
    TxtFax->setText(k.fax);
    TxtWeb->setText(k.web);
    TxtEmail->setText(k.email);
    resimGoster(sirketResmi(kod));
}

void SIRKETAC::sirketGoster(const QString& kod, const SirketKaydi& kayit) {
    kaydiGoster(kod, kayit);
    // A record without a logo name leaves LOGOAC as it was.
    if (!kayit.logo.isEmpty()) {
        LOGOAC = kayit.logo;
    }
}

// A file that is missing or cannot be read as a picture leaves the one on display unchanged.
void SIRKETAC::resimGoster(const QString& dosya) {
    QPixmap resim;
    if (QFileInfo::exists(dosya) && resim.load(dosya)) {
        LOGO->setPixmap(resim);
    }
}

void SIRKETAC::LOGO_Click() {
    const QString dosya = yonetimKancalari().dosyaSec(LogoBasligi, LogoSuzgeci);
    // An empty answer also empties SecilenLogo, so the next save carries no chosen picture, while
    // LOGOAC keeps its last file name.
    SecilenLogo = dosya;
    if (!dosya.isEmpty()) {
        LOGOAC = dosya;
        resimGoster(dosya);
    }
}

// Emptying Text1 and surum_ is what makes the form a new company: the next save then sends no old
// code and no version. The accounting year starts at the current one.
void SIRKETAC::YENI_Click() {
    SecilenLogo.clear();
    surum_.clear();
    resimGoster(varsayilanLogo());
    for (QLineEdit* k : {Text1, ADRTEXT, CODETEXT, ADTEXT, VDTEXT, VNTEXT}) {
        k->clear();
    }
    metniGoster(ILCOMBO, QString());
    metniGoster(DONEMCOMBO, QString::number(QDate::currentDate().year()));
}

void SIRKETAC::KAYDET_Click() {
    SirketFormu f;
    f.kod = CODETEXT->text();
    f.eskiKod = Text1->text();
    f.bilgi.ad = ADTEXT->text();
    f.bilgi.adres = ADRTEXT->text();
    f.bilgi.il = ILCOMBO->currentText();
    f.bilgi.vd = VDTEXT->text();
    f.bilgi.vn = VNTEXT->text();
    f.bilgi.donem = DONEMCOMBO->currentText();
    f.bilgi.tel = TxtTel->text();
    f.bilgi.fax = TxtFax->text();
    f.bilgi.web = TxtWeb->text();
    f.bilgi.email = TxtEmail->text();
    f.secilenLogo = SecilenLogo;
    f.surum = surum_;
    // A form that fails the check ends here, before anything is written, and the window stays open
    // with the entries in place.
    if (!sirketFormuGecerli(f)) {
        return;
    }
    const SirketKaydetSonucu sonuc = SIRKETKAYDET(f);
    // Both codes are taken from the result before its outcome is tested, so after an incomplete
    // save the boxes still hold the codes that the result reports.
    CODETEXT->setText(sonuc.kod);
    Text1->setText(sonuc.eskiKod);
    if (sonuc.tur != SirketSonucu::Kaydedildi) {
        return;
    }
    surum_ = sonuc.surum;
    mesajGoster(SirketKaydedildi);
    pencereyiKapat(this);
    girisineDon();
}

// This runs after the window has been told to close, so it works from the session and the hooks
// alone and touches no member. The main window is disabled only while no company is open.
void SIRKETAC::girisineDon() {
    if (oturum().AktifSirket.isEmpty()) {
        yonetimKancalari().anaPencereEtkin(false);
    }
    yonetimKancalari().girisiGoster();
}

void SIRKETAC::kapat() {
    pencereyiKapat(this);
    // Closed before any company is open (the first start): nothing in the main window works
    // without one, so the login comes back, as after a save.
    if (oturum().AktifSirket.isEmpty()) {
        girisineDon();
    }
}

void SIRKETAC::Sil__Click() {
    if (!yonetimKancalari().soruSor(SirketSilmeOnayi, QString())) {
        return;
    }
    // Only the company shown is deleted, never a code merely typed into the box.
    if (Text1->text().trimmed().isEmpty()) {
        return;
    }
    // The version goes along with the code; when the delete does not succeed, the record stays on
    // display.
    if (!SIRKETSIL(Text1->text(), surum_)) {
        return;
    }
    mesajGoster(SirketSilindi);
    YENI->setFocus();
    // Emptying the form drops the deleted company's code and version, so that a following save
    // cannot refer to it.
    YENI_Click();
}

void SIRKETAC::StyleButon1_Click() {
    SIRKETLIST::ac();
}

bool SIRKETAC::eventFilter(QObject* nesne, QEvent* olay) {
    if (nesne == CODETEXT && olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(olay)->key();
        // Qt reports the main Enter key as Key_Return and the keypad one as Key_Enter. Returning
        // true keeps the key from travelling on to the box.
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            kodYukle();
            return true;
        }
    }
    if (nesne == LOGO && olay->type() == QEvent::MouseButtonPress) {
        LOGO_Click();
        return true;
    }
    return QWidget::eventFilter(nesne, olay);
}

}  // namespace onm
