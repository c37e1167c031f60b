/*
 * Edits one company's parameters: digit counts, currencies, VAT rates and units. yukle reads them
 * through adres(), fills the boxes and keeps what was loaded in yuklenen_ and surumler_;
 * KAYDET_Click sends both along with the present contents. sirket_ decides which company adres()
 * points to, and so where loading, saving and deleting go. An added rate or unit stays in its list
 * until the next save, while a deleted one is removed from the storage at once.
 */
#include "admin/SIRKETBILGILERI.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "admin/PencereParcalari.h"
#include "admin/SIRKETLIST.h"
#include "admin/SirketIslemleri.h"
#include "admin/YonetimKancalari.h"
#include "admin/YonetimYetkisi.h"
#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "platform/db/VeriHatasi.h"
#include "platform/format/TurkceMetin.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/ListeKutusu.h"
#include "platform/widgets/StyleButon.h"

namespace onm {
namespace {

// A null start value gives an empty text; converting it directly would give 0 and hide the
// difference between "not set" and zero.
QString baslangicMetni(const QVariant& deger) {
    return deger.isNull() ? QString() : oranMetni(deger.toDouble());
}

// A decimal box leaving the focus holds a number; anything else becomes the default 2.
void haneyiDuzelt(QLineEdit* kutu) {
    // The test is whether a number was read, not what it is, so a 0 is kept and does not turn into
    // 2.
    const std::optional<double> deger = sayiOku(kutu->text().trimmed());
    kutu->setText(deger ? oranMetni(*deger) : QStringLiteral("2"));
}

}  // namespace

QPointer<SIRKETBILGILERI> SIRKETBILGILERI::ornek_;

SIRKETBILGILERI::SIRKETBILGILERI() {
    setObjectName(QStringLiteral("SIRKETBILGILERI"));
    setWindowTitle(QStringLiteral("Şirket Bilgileri"));
    setAttribute(Qt::WA_DeleteOnClose);
    twipYaz(this, Kenar::Genislik, 9750);
    twipYaz(this, Kenar::Yukseklik, 7830);
    ornek_ = this;

    Frames1 = cerceve(this, "Frames1", QStringLiteral("Şirket Bilgileri"), 0, 0, 9735, 2715);
    Image1 = surukleResmi(Frames1, this, "Image1", 0, 0, 9735, 2715);
    KAYDET = dugme(Frames1, "KAYDET", QStringLiteral("Kaydet"), 120, 285);
    CIK = dugme(Frames1, "CIK", QStringLiteral("Çıkış"), 1440, 285);
    StyleButon2 = dugme(Frames1, "StyleButon2", QStringLiteral("Yardım"), 2760, 285);
    xxx = dugme(Frames1, "xxx", QStringLiteral("X"), 9300, 60, 375, 255);
    etiket(Frames1, QStringLiteral("Şirket Kodu"), 120, 870, 1575);
    CODETEXT = kutu(Frames1, "CODETEXT", 1800, 840, 2535);
    etiket(Frames1, QStringLiteral("Şirket Adı"), 120, 1290, 1575);
    ADTEXT = kutu(Frames1, "ADTEXT", 1800, 1260, 6000);
    etiket(Frames1, QStringLiteral("Dönemi"), 120, 1710, 1575);
    DONEM = kutu(Frames1, "DONEM", 1800, 1680, 1215);
    for (QLineEdit* k : {CODETEXT, ADTEXT, DONEM}) {
        k->setReadOnly(true);
    }
    StyleButon1 = dugme(Frames1, "StyleButon1", QStringLiteral("Bul"), 8280, 840, 855, 315);
    // These hidden boxes are never edited by hand. TxtFtrBas and TxtFsBas carry the loaded start
    // values through to the save, where kutular() picks them up again.
    DATAYOL = kutu(Frames1, "DATAYOL", 0, 0, 100);
    TxtFtrBas = kutu(Frames1, "TxtFtrBas", 0, 0, 100);
    TxtFsBas = kutu(Frames1, "TxtFsBas", 0, 0, 100);
    for (QLineEdit* k : {DATAYOL, TxtFtrBas, TxtFsBas}) {
        k->hide();
    }

    Frames2 = cerceve(this, "Frames2", QStringLiteral("Parametreler"), 0, 2760, 9735, 5055);
    Image2 = surukleResmi(Frames2, this, "Image2", 0, 0, 9735, 5055);
    // The table holds references to the member pointers, so the loop both creates each box and
    // stores it in its member. With plain pointers the members would stay null.
    struct Hane {
        QLineEdit*& kutu;
        const char* ad;
        const char* etiket;
    };
    const Hane haneler[] = {
        {TUTARKRSTEXT, "TUTARKRSTEXT", "TL. Tutar Kuruş Hanesi"},
        {FIYATKRSTEXT, "FIYATKRSTEXT", "TL. Fiyat Kuruş Hanesi"},
        {DVZ1TUTARTEXT, "DVZ1TUTARTEXT", "Döviz 1 Tutar Kuruş Hanesi"},
        {DVZ1FYTTEXT, "DVZ1FYTTEXT", "Döziv 1 Fiyat Kuruş Hanesi"},
        {DVZ2TUTARTEXT, "DVZ2TUTARTEXT", "Döviz 2 Tutar Kuruş Hanesi"},
        {DVZ2FYTTEXT, "DVZ2FYTTEXT", "Döziv 2 Fiyat Kuruş Hanesi"},
        {MKTRKSR, "MKTRKSR", "Miktarda Kusurat"},
    };
    // Rows are 420 twips apart: the first box is at 480 and the seventh, MKTRKSR, at 480 + 6 * 420
    // = 3000. Each label sits 30 lower than its box.
    float tepe = 480;
    for (const Hane& h : haneler) {
        etiket(Frames2, QString::fromUtf8(h.etiket), 120, tepe + 30, 2295);
        h.kutu = kutu(Frames2, h.ad, 2460, tepe, 495, 2);
        // The filter lets eventFilter correct the entry when the box loses the focus.
        h.kutu->installEventFilter(this);
        odaktaSec(h.kutu);
        tepe += 420;
    }

    etiket(Frames2, QStringLiteral("Kullanılacak Kdv Oranları"), 3240, 360, 2055);
    KDVTEXT = kutu(Frames2, "KDVTEXT", 3240, 720, 975, 2);
    XPButon1 = dugme(Frames2, "XPButon1", QStringLiteral("Ekle"), 4320, 720, 855, 315);
    KDVLER = denetim<QListWidget>(Frames2, "KDVLER", 3240, 1140, 975, 3300);
    XPButon2 = dugme(Frames2, "XPButon2", QStringLiteral("Sil"), 4320, 1140, 855, 315);

    etiket(Frames2, QStringLiteral("Kullanılacak Birimler"), 5400, 360, 2055);
    BRMTEXT = kutu(Frames2, "BRMTEXT", 5400, 720, 975, 6);
    XPButon3 = dugme(Frames2, "XPButon3", QStringLiteral("Ekle"), 6480, 720, 855, 315);
    BRMLER = denetim<QListWidget>(Frames2, "BRMLER", 5400, 1140, 975, 3300);
    XPButon4 = dugme(Frames2, "XPButon4", QStringLiteral("Sil"), 6480, 1140, 855, 315);
    for (QLineEdit* k : {CODETEXT, ADTEXT, KDVTEXT, BRMTEXT}) {
        odaktaSec(k);
    }

    struct Para {
        QComboBox*& kutu;
        const char* ad;
        const char* etiket;
    };
    const Para paralar[] = {
        {PARACOMBO, "PARACOMBO", "Varsayılan Para Birimi"},
        {DVZ1COMBO, "DVZ1COMBO", "Kullanılacak 1.Döviz Birimi"},
        {DVZ2COMBO, "DVZ2COMBO", "Kullanılacak 2.Döviz Birimi"},
    };
    // Each block takes 840 twips, with the combo 300 below its label: the labels are at 360, 1200
    // and 2040, the combos at 660, 1500 and 2340.
    tepe = 360;
    for (const Para& p : paralar) {
        etiket(Frames2, QString::fromUtf8(p.etiket), 7560, tepe, 2055);
        p.kutu = denetim<QComboBox>(Frames2, p.ad, 7560, tepe + 300, 1455, 315);
        // An editable combo accepts a currency outside its list, and NoInsert keeps Enter from
        // adding the typed text to the items.
        p.kutu->setEditable(true);
        p.kutu->setInsertPolicy(QComboBox::NoInsert);
        tepe += 840;
    }

    connect(KAYDET, &StyleButon::clicked, this, &SIRKETBILGILERI::KAYDET_Click);
    connect(StyleButon1, &StyleButon::clicked, this, [] { SIRKETLIST::ac(); });
    connect(CIK, &StyleButon::clicked, this, [this] { pencereyiKapat(this); });
    connect(xxx, &StyleButon::clicked, this, [this] { pencereyiKapat(this); });
    connect(XPButon1, &StyleButon::clicked, this, &SIRKETBILGILERI::XPButon1_Click);
    connect(XPButon2, &StyleButon::clicked, this, &SIRKETBILGILERI::XPButon2_Click);
    connect(XPButon3, &StyleButon::clicked, this, &SIRKETBILGILERI::XPButon3_Click);
    connect(XPButon4, &StyleButon::clicked, this, &SIRKETBILGILERI::XPButon4_Click);
    // The code box is read-only, yet Enter in it still reloads the record, because the filter sees
    // the key before the box does.
    CODETEXT->installEventFilter(this);
    etkinlesinceCalistir(this, [this] { Activate(); });
}

SIRKETBILGILERI::~SIRKETBILGILERI() = default;

SIRKETBILGILERI* SIRKETBILGILERI::ac() {
    if (ornek_ != nullptr) {
        pencereyiGoster(ornek_);
        return ornek_;
    }
    auto* pencere = new SIRKETBILGILERI;
    // Load refuses when no session is open. The window has not been shown yet, so it is deleted
    // directly; that also clears ornek_, and acik() does not return a dead window.
    if (!pencere->Load()) {
        delete pencere;
        return nullptr;
    }
    pencereyiGoster(pencere);
    return pencere;
}

SIRKETBILGILERI* SIRKETBILGILERI::acik() {
    return ornek_;
}

void SIRKETBILGILERI::yetkiUygula(int cevap) {
    // Read-only is read-only: the deletes write at once, so they go with the save.
    for (StyleButon* d : {KAYDET, XPButon1, XPButon2, XPButon3, XPButon4}) {
        d->setEnabled(cevap != 2);
    }
}

// The order is a contract: box i belongs to entry i of the digit array, both when yukle fills the
// boxes and when kutular() reads them. Swapping two boxes here would exchange their stored values.
std::array<QLineEdit*, HaneSayisi> SIRKETBILGILERI::haneKutulari() const {
    return {TUTARKRSTEXT,  FIYATKRSTEXT, DVZ1TUTARTEXT, DVZ1FYTTEXT,
            DVZ2TUTARTEXT, DVZ2FYTTEXT,  MKTRKSR};
}

// An empty sirket_ means that no company was handed over, so the open one is meant. The session's
// connection serves it, and another company's address is worked out from its code.
VeritabaniAdresi SIRKETBILGILERI::adres() const {
    if (sirket_.isEmpty() || sirket_ == oturum().AktifSirket) {
        return oturum().SirketBaglanti;
    }
    return sirketAdresi(sirket_);
}

bool SIRKETBILGILERI::Load() {
    if (!oturumAcik()) {
        return false;
    }
    for (QComboBox* k : {PARACOMBO, DVZ1COMBO, DVZ2COMBO}) {
        // Clearing first keeps a repeated Load from listing the currencies twice.
        k->clear();
        k->addItems({QStringLiteral("YTL"), QStringLiteral("USD"), QStringLiteral("EURO")});
    }
    // These defaults stay visible when the company turns out to have no parameter record, as yukle
    // then leaves the currency boxes alone.
    metniGoster(PARACOMBO, QStringLiteral("YTL"));
    metniGoster(DVZ1COMBO, QStringLiteral("USD"));
    metniGoster(DVZ2COMBO, QStringLiteral("EURO"));
    return true;
}

void SIRKETBILGILERI::Activate() {
    if (CODETEXT->text().trimmed().isEmpty()) {
        CODETEXT->setText(oturum().AktifSirket);
    }
    // The text of the box only decides whether to load; which company is read depends on sirket_.
    if (!CODETEXT->text().trimmed().isEmpty()) {
        CODETEXT->setFocus();
        yukle();
    }
}

// The whole record is read before a box is touched, so a database error or an unreachable company
// leaves the window showing what it had.
void SIRKETBILGILERI::yukle() {
    std::optional<SirketParametreleri> p;
    try {
        p = parametreleriOku(adres());
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return;
    }
    if (!p) {
        mesajGoster(SirketeUlasilamiyor);
        return;
    }
    CODETEXT->setText(p->kod);
    ADTEXT->setText(p->ad);
    DONEM->setText(p->donem);
    DATAYOL->setText(p->kod + SirketUzantisi);
    // A missing parameter record is not a failure: the digit and currency boxes keep their
    // contents, and the rates and units below are still filled in.
    if (!p->para) {
        mesajGoster(ParametreYok);
    } else {
        const auto kutular = haneKutulari();
        for (std::size_t i = 0; i < HaneSayisi; ++i) {
            kutular[i]->setText(QString::number(p->para->haneler[i]));
        }
        metniGoster(PARACOMBO, p->para->paraBirimi);
        metniGoster(DVZ1COMBO, p->para->dvz1Birimi);
        metniGoster(DVZ2COMBO, p->para->dvz2Birimi);
        TxtFsBas->setText(baslangicMetni(p->fisBas));
        TxtFtrBas->setText(baslangicMetni(p->ftrBas));
    }
    // This method runs at every activation, so the lists are emptied before they are filled;
    // otherwise each return to the window would append the same rows again.
    KDVLER->clear();
    if (p->kdvler.isEmpty()) {
        mesajGoster(KdvYok);
    }
    KDVLER->addItems(p->kdvler);
    if (p->birimler.isEmpty()) {
        mesajGoster(BirimYok);
    }
    BRMLER->clear();
    BRMLER->addItems(p->birimler);
    // The loaded state is taken from the filled boxes and not from p, so that the save receives
    // the old and the new values in the same text form.
    yuklenen_ = kutular();
    if (!p->para) {
        // Without a parameter record the digit texts come from no storage, so the loaded side is
        // left empty. An untouched empty box, which kutular() gives as "0", then differs from it
        // instead of looking already stored.
        yuklenen_.haneler = {};
    }
    surumler_ = *p;
}

void SIRKETBILGILERI::sirketGoster(const QString& kod) {
    // The company must be set before the load, which finds its address through it; later saves and
    // deletes go to the same company.
    sirket_ = kod;
    yukle();
}

void SIRKETBILGILERI::XPButon1_Click() {
    const std::optional<double> oran = sayiOku(KDVTEXT->text().trimmed());
    if (!oran) {
        mesajGoster(SayisalDegerGiriniz);
        return;
    }
    for (int i = 0; i < KDVLER->count(); ++i) {
        // Rates are compared as numbers and not as text, so another spelling of a listed value is
        // refused too. A row that does not read as a number never matches, because oran holds a
        // value here.
        if (sayiOku(KDVLER->item(i)->text()) == oran) {
            mesajGoster(KdvZatenVar);
            return;
        }
    }
    KDVLER->addItem(KDVTEXT->text());
    KDVTEXT->clear();
}

void SIRKETBILGILERI::XPButon2_Click() {
    QListWidgetItem* secili = KDVLER->currentItem();
    // A list can have a current item that is not selected, so both are tested; otherwise a row
    // without a highlight could be deleted.
    if (secili == nullptr || !secili->isSelected()) {
        mesajGoster(KayitBulunamadi);
        return;
    }
    // The row leaves the list only after the storage delete has succeeded. Deleting a
    // QListWidgetItem also takes it out of its list, so no further step is needed.
    if (kdvSil(adres(), secili->text())) {
        delete secili;
    }
}

void SIRKETBILGILERI::XPButon3_Click() {
    const QString birim = BRMTEXT->text();
    for (int i = 0; i < BRMLER->count(); ++i) {
        // Units are compared letter by letter, so "KG" and "kg" count as two different units.
        if (BRMLER->item(i)->text() == birim) {
            mesajGoster(BirimZatenVar);
            return;
        }
    }
    BRMLER->addItem(birim);
    BRMTEXT->clear();
}

void SIRKETBILGILERI::XPButon4_Click() {
    QListWidgetItem* secili = BRMLER->currentItem();
    if (secili == nullptr || !secili->isSelected()) {
        mesajGoster(KayitBulunamadi);
        return;
    }
    // As with the rates, a delete that does not succeed leaves the row in place.
    if (birimSil(adres(), secili->text())) {
        delete secili;
    }
}

// This only reads the window, and serves both as the loaded state after yukle and as the new state
// at the save. An empty digit box counts as "0" without its text being changed.
ParametreKaydi SIRKETBILGILERI::kutular() const {
    ParametreKaydi k;
    const auto haneler = haneKutulari();
    for (std::size_t i = 0; i < HaneSayisi; ++i) {
        k.haneler[i] = haneler[i]->text().isEmpty() ? QStringLiteral("0") : haneler[i]->text();
    }
    k.paraBirimi = PARACOMBO->currentText();
    k.dvz1Birimi = DVZ1COMBO->currentText();
    k.dvz2Birimi = DVZ2COMBO->currentText();
    k.ftrBas = TxtFtrBas->text();
    k.fisBas = TxtFsBas->text();
    for (int i = 0; i < KDVLER->count(); ++i) {
        k.kdvler << KDVLER->item(i)->text();
    }
    for (int i = 0; i < BRMLER->count(); ++i) {
        k.birimler << BRMLER->item(i)->text();
    }
    return k;
}

void SIRKETBILGILERI::KAYDET_Click() {
    if (CODETEXT->text().isEmpty()) {
        mesajGoster(ParametreSirketSeciniz);
        return;
    }
    // Empty boxes are filled on the screen as well, so that the user sees the same "0" that
    // kutular() puts into the record.
    for (QLineEdit* kutu : haneKutulari()) {
        if (kutu->text().isEmpty()) {
            kutu->setText(QStringLiteral("0"));
        }
    }
    const ParametreKaydi k = kutular();
    if (parametreleriKaydet(adres(), k, yuklenen_, surumler_)) {
        // The loaded state moves forward only after a successful save, so a second save is
        // measured against what the first one stored. After a failure the old state stays and the
        // next try sends the same differences.
        yuklenen_ = k;
    }
}

bool SIRKETBILGILERI::eventFilter(QObject* nesne, QEvent* olay) {
    if (nesne == CODETEXT && olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(olay)->key();
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            yukle();
            return true;
        }
    }
    // The correction does not end the event: it goes on to the base class and then to the box,
    // which needs the focus change for its own handling.
    if (olay->type() == QEvent::FocusOut) {
        for (QLineEdit* k : haneKutulari()) {
            if (nesne == k) {
                haneyiDuzelt(k);
            }
        }
    }
    return QWidget::eventFilter(nesne, olay);
}

}  // namespace onm
