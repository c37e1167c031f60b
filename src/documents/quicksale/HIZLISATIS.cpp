/*
 * Builds a retail counter on the general document window: it hides base controls the counter does
 * not use, adds its own boxes and rewires several buttons. A stock card arrives by scan, code or
 * name through barkodAra, STKARA or stokAdiSecildi, which fill the same entry boxes; in
 * quick-barcode mode a scan goes on to add the line. A save runs from kaydet straight to
 * belgeyiKaydetKartla or, for a card sale, through the card panel and KARTKAYDET. Saves and
 * removals of stored lines work on a HizliBelge copy whose model is taken back only on success.
 * The payment key in TxtOdKyt and the flag kartTutariYazildi_ belong to the sale on screen, so
 * yeni, evrakAc and sil renew both.
 */
#include "documents/quicksale/HIZLISATIS.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QShortcut>
#include <algorithm>

#include "cash/KasaParcalari.h"
#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "core/Yetki.h"
#include "documents/BelgeKaydi.h"
#include "documents/EvrakPenceresiIc.h"
#include "documents/quicksale/HizliSatisPolitikasi.h"
#include "platform/db/Baglanti.h"
#include "platform/db/VeriHatasi.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/ListeKutusu.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/Twip.h"
#include "shell/FORMAC.h"

namespace onm {
namespace {

// Asked again for each look-up, so the connection follows the company the session holds at that
// moment.
QSqlDatabase sirket() {
    return Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
}

// The text comes in as UTF-8 bytes because the captions hold Turkish letters; reading them as
// Latin-1 would garble them. The height is fixed at 255 so that the boxes line up in their row.
QCheckBox* isaret(QWidget* ust, const char* ad, const char* baslik, float sol, float tepe,
                  float en) {
    auto* k = denetim<QCheckBox>(ust, ad, sol, tepe, en, 255);
    k->setText(QString::fromUtf8(baslik));
    return k;
}

void etiket(QWidget* ust, const char* metin, float sol, float tepe, float en = 1200) {
    denetim<QLabel>(ust, sol, tepe, en, 255)->setText(QString::fromUtf8(metin));
}

}  // namespace

// The cast is unchecked: it holds as long as this policy is handed only to a HIZLISATIS, as the
// constructor below does.
bool HizliSatisPolitikasi::kaydet(EvrakPenceresi& pencere) {
    return static_cast<HIZLISATIS&>(pencere).kaydet();
}

// The order matters: baglantilariKur connects boxes that denetimleriKur creates, and until then
// their pointers are null.
HIZLISATIS::HIZLISATIS() : EvrakPenceresi(std::make_unique<HizliSatisPolitikasi>()) {
    denetimleriKur();
    baglantilariKur();
}

// The policy is created non-const in the constructor, so casting the const away here is well
// defined. kdvVarDegisti needs it to write kdvYok.
HizliSatisPolitikasi& HIZLISATIS::hizliPolitika() {
    return const_cast<HizliSatisPolitikasi&>(static_cast<const HizliSatisPolitikasi&>(politika()));
}

void HIZLISATIS::denetimleriKur() {
    TxtFtr->setMaxLength(15);
    TxtFtr->setReadOnly(true);
    // Hidden below but still in use: it carries the document's description, which turDegisti keeps
    // in step with the type.
    TxtAck->setText(HizliSatisTuru);
    // No depot, salesman, discount, print, grouping or due date of its own on the counter.
    for (QWidget* w : std::initializer_list<QWidget*>{
             CmbDp, CmbPlsyr, YENIKART, StyleButon9, Frames3, BtnYzdr, Cmbİsk, Txtİsk, TxtAck,
             DtVade, CmbTplmİsk, Chİsk, OpİskBrm, CmbYzc, CmbDzyn, OpYzdr, OpExc, StyleButon10}) {
        w->hide();
    }
    // These labels are found by their exact text, so a caption reworded in the base window must be
    // reworded here too, or the label stays visible beside a hidden box.
    const QStringList gizliEtiketler{
        "Depo",     "Plasiyer", "İskonto Oranı",       "Açıklama",      "Vade Tarihi",
        "İsk.Or.%", "İskonto",  "Kullanılacak Yazıcı", "Dizayn Dosyası"};
    for (QLabel* e : findChildren<QLabel*>()) {
        if (gizliEtiketler.contains(e->text())) {
            e->hide();
        }
    }
    OpTkst->setText(QStringLiteral("Taksitli Sat."));
    OpLot->setText(QStringLiteral("Lot Kullan"));
    // The counter's boxes share one row left of the price display.
    const float boy = twipOku(OpKdv, Kenar::Yukseklik);
    twipYerlestir(OpKdv, 5780, 1560, 1300, boy);
    twipYerlestir(OpTkst, 7140, 1560, 1400, boy);
    twipYerlestir(OpLot, 8600, 1560, 1300, boy);

    QWidget* f = Frames1;
    etiket(f, "Hsp.Barkodu", 240, 1160);
    TxtHspBrkd = denetim<QLineEdit>(f, "TxtHspBrkd", 1440, 1160, 1800, 315);
    OpPsn = isaret(f, "OpPsn", "Peşin Satış", 240, 1560, 1300);
    OpKK = isaret(f, "OpKK", "K.Krt.Öd.", 1600, 1560, 1200);
    OpKdvVar = isaret(f, "OpKdvVar", "Diğ.Satışlar", 2860, 1560, 1400);
    OpBrcd = isaret(f, "OpBrcd", "Hızlı Barkod", 4320, 1560, 1400);
    TxtSonFyt = denetim<QLineEdit>(f, "TxtSonFyt", 10000, 1060, 3300, 760);
    TxtSonFyt->setReadOnly(true);
    TxtSonFyt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont yazi = TxtSonFyt->font();
    yazi.setBold(true);
    yazi.setPointSize(26);
    TxtSonFyt->setFont(yazi);
    TxtSonFyt->setStyleSheet(QStringLiteral("color: red;"));
    // Never shown: it holds the key of the stored payment. pencereBelgesi hands it to the engine
    // with a save, and sil with a removal.
    TxtOdKyt = denetim<QLineEdit>(f, "TxtOdKyt", 0, 0, 100, 100);
    TxtOdKyt->hide();

    // The card panel stands where the print panel of the other documents does.
    Frames2->setCaption(QStringLiteral("Kredi Kartı Ödemesi"));
    etiket(Frames2, "Pos Hesabı", 120, 300, 1700);
    CmbPos = denetim<QComboBox>(Frames2, "CmbPos", 1850, 300, 3300, 315);
    etiket(Frames2, "Bakiye", 120, 700, 1700);
    TxtKKTtr = denetim<QLineEdit>(Frames2, "TxtKKTtr", 1850, 700, 1800, 315);
    TxtKKTtr->setAlignment(Qt::AlignRight);
    StyleButon7->setText(QStringLiteral("Kaydet"));

    // Ticked before baglantilariKur runs, so none of this class's toggle handlers react to the
    // starting state of VAT included, cash and quick barcode.
    OpKdv->setChecked(true);
    OpPsn->setChecked(true);
    OpBrcd->setChecked(true);
}

void HIZLISATIS::baglantilariKur() {
    zincirBagla(TxtDvz2Kur, TxtLot, TxtDvzKur);
    zincirBagla(TxtLot, TxtBrcd, TxtDvz2Kur);
    // No depot here: the arrow leaves the barcode unread for the stock list.
    sagOkBagla(TxtBrcd, BtnStLst);
    zincirBagla(CmbPr, TxtTtr, CmbBrmFyt);
    zincirBagla(TxtTtr, nullptr, TxtKdv);
    auto* f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
    // The key works only while the focus is in this window or one of its children, so other open
    // windows can use the same key.
    f5->setContext(Qt::WidgetWithChildrenShortcut);
    connect(f5, &QShortcut::activated, this, [this] {
        TxtBrcd->setFocus(Qt::ShortcutFocusReason);
        TxtBrcd->selectAll();
    });
    auto* f2 = new QShortcut(QKeySequence(Qt::Key_F2), this);
    f2->setContext(Qt::WidgetWithChildrenShortcut);
    connect(f2, &QShortcut::activated, this,
            [this] { TxtHspBrkd->setFocus(Qt::ShortcutFocusReason); });
    // Enter makes a line edit send returnPressed and then editingFinished. hesapBarkodu clears
    // hesapBarkoduYazildi_ first, so the second signal does not look the account up again.
    connect(TxtHspBrkd, &QLineEdit::returnPressed, this, [this] { hesapBarkodu(true); });
    // Left by a click or Tab, the account typed is the sale's all the same.
    connect(TxtHspBrkd, &QLineEdit::textEdited, this, [this] { hesapBarkoduYazildi_ = true; });
    connect(TxtHspBrkd, &QLineEdit::editingFinished, this, [this] {
        if (hesapBarkoduYazildi_) {
            hesapBarkodu(false);
        }
    });
    // activated comes only from a choice by the user, so the names that STKARA and barkodAra write
    // into the box do not start another look-up.
    connect(CmbStk, &QComboBox::activated, this, [this] { stokAdiSecildi(); });
    connect(Cmbİslm, &QComboBox::currentTextChanged, this, [this] { turDegisti(); });

    // Cash excludes card and instalments; card and instalments may go together.
    connect(OpPsn, &QCheckBox::toggled, this, [this](bool t) {
        // The handlers of these three boxes change the others only when their own box is ticked,
        // so they cannot chase each other. Ticking cash on a card sale unticks OpKK, whose handler
        // empties CmbPos, and it ends there. Unticking one never ticks another, so all three may
        // be off.
        if (t) {
            OpKK->setChecked(false);
            OpTkst->setChecked(false);
        }
    });
    connect(OpTkst, &QCheckBox::toggled, this, [this](bool t) {
        if (t) {
            OpPsn->setChecked(false);
        }
    });
    connect(OpKK, &QCheckBox::toggled, this, [this](bool t) {
        if (t) {
            OpPsn->setChecked(false);
            posDoldur();
        } else {
            CmbPos->clear();
        }
    });
    connect(OpKdvVar, &QCheckBox::toggled, this, [this] { kdvVarDegisti(); });
    // Ends after one round: ticking OpKdv unticks OpKdvVar, kdvVarDegisti then ticks OpKdv again,
    // and a box already in that state sends no signal. Unticking OpKdv alone leaves OpKdvVar as it
    // is.
    connect(OpKdv, &QCheckBox::toggled, this, [this](bool t) {
        if (t) {
            OpKdvVar->setChecked(false);
        }
    });

    // "Yeni", "Sil" and the card panel's buttons are this window's own.
    YENI->disconnect(this);
    // The disconnect has to come before this connect, since it drops every connection from the
    // button to this window and would take the new one with it.
    connect(YENI, &QPushButton::clicked, this, [this] { yeni(); });
    Sil_->disconnect(this);
    connect(Sil_, &QPushButton::clicked, this, [this] { sil(); });
    StyleButon7->disconnect(this);
    connect(StyleButon7, &QPushButton::clicked, this, [this] { KARTKAYDET(); });
    // This class's eventFilter acts on TxtBrcd alone, so the events of this box go on to the base
    // class's filter.
    TxtKKTtr->installEventFilter(this);
    connect(TxtKKTtr, &QLineEdit::editingFinished, this, [this] { kartTutariBirakildi(); });
    // textEdited is sent for typing but not for setText, so proposing the total or reformatting
    // the amount never counts as an amount typed by the cashier.
    connect(TxtKKTtr, &QLineEdit::textEdited, this, [this] { kartTutariYazildi_ = true; });
}

// Anything but full rights disables the button, and KARTKAYDET checks that state itself.
void HIZLISATIS::yetkiUygula(int cevap) {
    EvrakPenceresi::yetkiUygula(cevap);
    StyleButon7->setEnabled(cevap == YetkiTam);
}

void HIZLISATIS::turDegisti() {
    const QString tur = Cmbİslm->currentText();
    const bool alis = tur == HizliAlisTuru;
    if (alis) {
        TxtLot->clear();
    }
    TxtLot->setEnabled(!alis);
    // A document that has a number keeps its own description; only one still without a number is
    // renamed when the type changes.
    if (TxtFtrNo->text().trimmed().isEmpty()) {
        TxtAck->setText(alis ? HizliAlisTuru : HizliSatisTuru);
    }
}

// The flag and both boxes are brought into agreement before the recalculation. Ticking OpKdvVar
// sets kdvYok and unticks OpKdv; unticking it does the reverse.
void HIZLISATIS::kdvVarDegisti() {
    hizliPolitika().kdvYok = OpKdvVar->isChecked();
    OpKdv->setChecked(!OpKdvVar->isChecked());
    HESAPLA();
}

// The header is copied out of the boxes before YENI_Click resets the document, then put back piece
// by piece. Reading any of these values after that call could pick up the reset ones.
void HIZLISATIS::yeni() {
    const QString unvan = CmbHspAd->currentText();
    const HesapKarti hesap{TxtAhs->text(),
                           TxtGrp->text(),
                           TxtHsp->text(),
                           unvan,
                           OpKdv->isChecked(),
                           CmbPrBrm->currentText(),
                           {}};
    const QString tur = Cmbİslm->currentText();
    const QString usd = TxtDvzKur->text();
    const QString euro = TxtDvz2Kur->text();
    const bool kdvDahil = OpKdv->isChecked();
    YENI_Click();
    // A key left here would tie the next sale to the payment of the previous one.
    TxtOdKyt->clear();
    kartTutariniBosalt();
    metniGoster(Cmbİslm, tur);
    // Called outright because currentTextChanged stays silent when the type shown is already the
    // one put back.
    turDegisti();
    try {
        if (!hesap.hesap.isEmpty()) {
            hesapKartiniAl(hesap);
        } else if (!unvan.trimmed().isEmpty()) {
            // The top bar's retail title: its one card, when the title names one.
            const QVector<HesapKarti> bulunan = evrakverisi::hesaplarUnvanIle(unvan.trimmed());
            // With no match or several, the title is shown as plain text and no account is taken.
            if (bulunan.size() == 1) {
                hesapKartiniAl(bulunan.front());
            } else {
                metniGoster(CmbHspAd, unvan);
            }
        }
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
    // Written after hesapKartiniAl so that the VAT choice and rates on screen before the reset win
    // over whatever taking the account set. A header without an account code does not get them
    // back.
    if (!hesap.hesap.isEmpty()) {
        OpKdv->setChecked(kdvDahil);
        TxtDvzKur->setText(usd);
        TxtDvz2Kur->setText(euro);
    }
    TxtBrcd->setFocus(Qt::OtherFocusReason);
}

// The flag falls before anything else, because a message box takes the focus from the field and
// the editingFinished this causes would otherwise look up the same text again. The barcode leads
// to a key pair and that to the account; a miss at either step gives the same message.
void HIZLISATIS::hesapBarkodu(bool ilerle) {
    hesapBarkoduYazildi_ = false;
    const QString barkod = TxtHspBrkd->text().trimmed();
    if (barkod.isEmpty()) {
        return;
    }
    try {
        const auto anahtar = hesapBarkodIle(sirket(), barkod);
        const std::optional<HesapKarti> h =
            anahtar ? evrakverisi::hesapAnahtarIle(anahtar->first, anahtar->second) : std::nullopt;
        if (!h) {
            mesajGoster(QStringLiteral("Hesap Bulunamadı"));
            return;
        }
        hesapKartiniAl(*h);
        if (ilerle) {
            TxtBrcd->setFocus(Qt::OtherFocusReason);
        }
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

// The list is emptied before the query, so a failed load leaves it empty, and kaydet takes an
// empty list as its cue to try again.
void HIZLISATIS::posDoldur() {
    CmbPos->clear();
    try {
        // Two banks may share a name, never a key: each item carries its account's key.
        hesaplariDoldur(CmbPos, posHesaplari(sirket()));
        if (CmbPos->count() > 0) {
            CmbPos->setCurrentIndex(0);
        }
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

// A currency without an amount format of its own falls back to the general one.
QString HIZLISATIS::kartMaskesi() const {
    return model().maskeler.tutarMaskesi(CmbPrBrm->currentText()).value_or(model().maskeler.tutar);
}

void HIZLISATIS::kartTutariBirakildi() {
    // Text that cannot be read as a number, an empty box included, is replaced by the sale's grand
    // total.
    const std::optional<Ondalik> tutar = Ondalik::oku(TxtKKTtr->text().trimmed());
    if (tutar) {
        TxtKKTtr->setText(tutar->bicimle(kartMaskesi()));
    } else {
        TxtKKTtr->setText(TxtGnTplm->text());
    }
}

void HIZLISATIS::kartTutariniBosalt() {
    TxtKKTtr->clear();
    kartTutariYazildi_ = false;
}

void HIZLISATIS::kartTutariniGoster(const Ondalik& tutar) {
    // What was paid by card stays what a save posts; paid in full, it follows the total.
    TxtKKTtr->setText(tutar.bicimle(kartMaskesi()));
    // With a total of 100,00 and 60,00 paid by card the flag is set, and the next save posts 60,00
    // even if lines change. With 100,00 paid by card it stays clear, and the next save takes the
    // new total. The model's lines and kdvYok must therefore be in place before this is called.
    kartTutariYazildi_ = tutar != hizliToplamlar(model(), hizliPolitika().kdvYok).genelToplam;
}

// Only appends: a caller that wants this card's units alone clears CmbBrm first, as STKARA and
// stokAdiSecildi do. An empty unit is skipped, so a card without a first unit leaves the text
// shown unchanged.
void HIZLISATIS::birimleriEkle(const EvrakStokKarti& kart) {
    if (!kart.birim1.isEmpty()) {
        CmbBrm->addItem(kart.birim1);
        metniGoster(CmbBrm, kart.birim1);
    }
    if (!kart.birim2.isEmpty()) {
        CmbBrm->addItem(kart.birim2);
    }
}

// A price the card lacks is listed as zero. The text is saved before the loop because a combo box
// makes the first item added to an empty list current.
void HIZLISATIS::fiyatlariListele(const EvrakStokKarti& kart, const QString& maske) {
    const QString metin = CmbBrmFyt->currentText();
    for (const auto& fiyat : kart.fiyat) {
        CmbBrmFyt->addItem(fiyat.value_or(Ondalik()).bicimle(maske));
    }
    // The first price listed is no choice.
    metniGoster(CmbBrmFyt, metin);
}

// A currency not in the list leaves the present choice standing.
void HIZLISATIS::paraSec(const QString& para) {
    const int i = CmbPr->findText(para);
    if (i >= 0) {
        CmbPr->setCurrentIndex(i);
    }
}

void HIZLISATIS::turFiyatiniYaz(const EvrakStokKarti& kart, const QString& maske) {
    // One index serves both arrays, which keeps the price and its currency paired. Any type other
    // than HizliSatisTuru falls to index 0.
    const int sira = Cmbİslm->currentText() == HizliSatisTuru ? 1 : 0;
    paraSec(kart.fiyatBirimi[sira]);
    metniGoster(CmbBrmFyt, kart.fiyat[sira].value_or(Ondalik()).bicimle(maske));
}

void HIZLISATIS::STKARA() {
    try {
        const std::optional<EvrakStokKarti> kart =
            evrakverisi::stokKoduIle(TIRNAKTEMIZLE(TxtStkKd->text()));
        if (!kart) {
            CmbStk->setFocus(Qt::OtherFocusReason);
            stokAlanlariniBosalt(true);
            return;
        }
        evrakpenceresi::metniGoster(CmbStk, kart->ad);
        CmbBrm->clear();
        metniGoster(CmbBrm, QString());
        birimleriEkle(*kart);
        TxtBrcd->setText(kart->barkod);
        // Only this card's prices: a list left from another card would offer its prices too.
        CmbBrmFyt->clear();
        fiyatlariListele(*kart, model().maskeler.tutar);
        turFiyatiniYaz(*kart, model().maskeler.tutar);
        miktarOner();
        TxtSid->setText(kart->sid);
        // A card without a VAT rate leaves the box empty, which is not the same as a rate of 0.
        TxtKdv->setText(kart->kdv ? kart->kdv->duzMetin() : QString());
        // The amount shown is the one the price set gives, over a line taken back as well.
        TTRHESAPLA();
        odakla(TxtMktr1);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

void HIZLISATIS::stokAdiSecildi() {
    try {
        const std::optional<EvrakStokKarti> kart =
            evrakverisi::stokAdiIle(TIRNAKTEMIZLE(CmbStk->currentText()).trimmed());
        // The card already in the entry is left as it stands, its unit with it.
        if (kart && kart->kod == TxtStkKd->text()) {
            return;
        }
        CmbBrm->clear();
        metniGoster(CmbBrm, QString());
        if (!kart) {
            return;
        }
        TxtStkKd->setText(kart->kod);
        birimleriEkle(*kart);
        if (!kart->birim1.isEmpty()) {
            // The currency is set before the list is filled because the price format below is
            // looked up from CmbPr. turFiyatiniYaz then moves the currency to that of the
            // document's type.
            paraSec(kart->fiyatBirimi[1]);
        }
        TxtKdv->setText(kart->kdv ? kart->kdv->duzMetin() : QString());
        TxtBrcd->setText(kart->barkod);
        CmbBrmFyt->clear();
        fiyatlariListele(
            *kart,
            model().maskeler.fiyatMaskesi(CmbPr->currentText()).value_or(model().maskeler.fiyat));
        turFiyatiniYaz(*kart, model().maskeler.tutar);
        TxtSid->setText(kart->sid);
        TTRHESAPLA();
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

bool HIZLISATIS::eventFilter(QObject* nesne, QEvent* olay) {
    if (nesne == TxtBrcd && olay->type() == QEvent::KeyPress && barkodOkundu_) {
        // Arrow keys carry no text, and Enter or Backspace an unprintable character, so they leave
        // the scanned code in place. A printable key empties the box and is still passed on: after
        // a scan of 123, typing 4 leaves 4 and not 1234.
        const QString metin = static_cast<QKeyEvent*>(olay)->text();
        if (!metin.isEmpty() && metin.at(0).isPrint()) {
            barkodOkundu_ = false;
            TxtBrcd->clear();
        }
    }
    return EvrakPenceresi::eventFilter(nesne, olay);
}

void HIZLISATIS::barkodAra() {
    const QString barkod = TIRNAKTEMIZLE(TxtBrcd->text()).trimmed();
    if (barkod.isEmpty()) {
        return;
    }
    // Whatever the scan leads to, the next code typed is a new one.
    barkodOkundu_ = true;
    // Decided inside the try block, where the card is in reach, and acted on only after the entry
    // boxes are filled.
    bool fiyatsiz = false;
    try {
        // The barcode or the second code, as typed.
        const std::optional<QString> sid = barkodluKart(sirket(), barkod);
        // The code gives a stock key and the key gives the card; a miss at either step counts as
        // not found.
        const std::optional<EvrakStokKarti> kart =
            sid ? evrakverisi::stokSidIle(*sid) : std::nullopt;
        if (!kart) {
            barkodBulunamadi(barkod);
            return;
        }
        evrakpenceresi::metniGoster(CmbStk, kart->ad);
        TxtStkKd->setText(kart->kod);
        // Scans in a row add their units to the list; the unit check of "Ekle" refuses one
        // that is not this card's.
        birimleriEkle(*kart);
        if (kart->ilkFiyatBirimi) {
            paraSec(*kart->ilkFiyatBirimi);
        }
        CmbBrmFyt->clear();
        // Shown in the price format whatever the currency.
        const QString maske = model().maskeler.fiyat;
        const QString tur = Cmbİslm->currentText();
        const int sira = tur == HizliSatisTuru ? 1 : 0;
        if (tur == HizliSatisTuru || tur == HizliAlisTuru) {
            TxtSonFyt->setText(kart->fiyat[sira].value_or(Ondalik()).bicimle(maske));
        }
        fiyatlariListele(*kart, maske);
        turFiyatiniYaz(*kart, maske);
        TxtSid->setText(kart->sid);
        TxtKdv->setText(kart->kdv ? kart->kdv->duzMetin() : QString());
        // A missing price counts as zero. Only a sale is stopped by this; a purchase at zero goes
        // on to be added.
        fiyatsiz = tur == HizliSatisTuru && kart->fiyat[sira].value_or(Ondalik()).sifirMi();
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return;
    }
    // Without quick mode the scan only fills the entry: the quantity is left as it stands and
    // adding the line is up to the user.
    if (!OpBrcd->isChecked()) {
        TTRHESAPLA();
        TxtBrcd->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The quantity is set before TTRHESAPLA so that the amount is worked out for one unit and not
    // for a quantity left from the previous entry.
    TxtMktr1->setText(QStringLiteral("1"));
    TTRHESAPLA();
    // A card without a sale price is no line at 0,00: the cashier types the price and adds it.
    if (fiyatsiz) {
        mesajGoster(HizliSatisMesaji::FiyatsizKart);
        odakla(CmbBrmFyt);
        return;
    }
    VERIEKLE();
    TxtBrcd->clear();
    TxtBrcd->setFocus(Qt::OtherFocusReason);
}

void HIZLISATIS::barkodBulunamadi(const QString& barkod) {
    mesajGoster(QStringLiteral("Stok Bulunamadı."));
    // Without the right to make a card the entry stays as it was.
    if (YETKIKONTROL(QStringLiteral("HIZLISTOKKARTTANIM")) != YetkiTam) {
        return;
    }
    hizliStokKarti("BARKODTEXT", barkod);
    stokAlanlariniBosalt(false);
}

// False does not always mean a failed save: for a card sale it means that the panel is open and
// nothing is stored yet. A purchase with OpKK ticked skips the panel and is saved without a card
// payment.
bool HIZLISATIS::kaydet() {
    if (OpKK->isChecked() && Cmbİslm->currentText() == HizliSatisTuru) {
        if (CmbPos->count() == 0) {
            posDoldur();
        }
        // This sale's grand total, unless an amount was typed for this sale.
        if (!kartTutariYazildi_) {
            TxtKKTtr->setText(TxtGnTplm->text());
        }
        Frames2->show();
        Frames2->raise();
        TxtKKTtr->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return belgeyiKaydetKartla(false);
}

void HIZLISATIS::KARTKAYDET() {
    // The method can be invoked by name as well as by a click, so the button's state is checked
    // here too.
    if (!StyleButon7->isEnabled()) {
        return;
    }
    // The panel goes back before the save reports; a refusal brings it forward again.
    Frames2->hide();
    if (!belgeyiKaydetKartla(true)) {
        Frames2->show();
        Frames2->raise();
    }
}

// The model is left for the caller to fill. Without kartla the POS account and amount stay empty;
// with it, the amount is also empty when the text is not a number.
HizliBelge HIZLISATIS::pencereBelgesi(bool kartla) const {
    HizliBelge b;
    b.digerSatis = OpKdvVar->isChecked();
    b.pesin = OpPsn->isChecked();
    b.kartla = kartla;
    b.odemeKayitNo = TxtOdKyt->text().trimmed();
    if (kartla) {
        b.pos = ogeHesabi(CmbPos, CmbPos->currentIndex());
        b.kartTutari = Ondalik::oku(TxtKKTtr->text().trimmed());
    }
    return b;
}

void HIZLISATIS::odemeyiGoster(const HizliBelge& b) {
    TxtOdKyt->setText(b.odemeKayitNo);
    // Signals are held back because the box's own handler would untick cash and reload CmbPos when
    // ticked, or empty CmbPos when unticked, losing the account on show.
    OpKK->blockSignals(true);
    OpKK->setChecked(b.kartla);
    OpKK->blockSignals(false);
}

// The engine works on the copy in b. An empty result means success, and only then is the model
// written back to m; a returned text leaves m as it was. b is captured by reference because
// odemeyiGoster needs the payment the engine left in it.
bool HIZLISATIS::belgeyiKaydetKartla(bool kartla) {
    HizliBelge b = pencereBelgesi(kartla);
    const bool sonuc = belgeyiKaydet(
        HizliSatisMesaji::NumaraYok,
        [&b](const QSqlDatabase& db, EvrakModeli& m) {
            b.model = m;
            const std::optional<QString> ret = hizliBelgeKaydet(db, b, oturum().AktifKullanici);
            if (!ret) {
                m = b.model;
            }
            return ret;
        },
        [](const EvrakModeli& m) {
            // Only a sale counts as an instalment document here; a purchase with the box ticked
            // does not.
            return m.baslik.tur == HizliSatisTuru && m.secenekler.taksitli;
        });
    if (sonuc) {
        odemeyiGoster(b);
    }
    return sonuc;
}

void HIZLISATIS::evrakAc() {
    const QString no = yuklenecekNo();
    try {
        std::optional<YuklenenHizliBelge> y =
            no.isEmpty() ? std::nullopt : hizliBelgeYukle(sirket(), yuklemeIstegi(no, false));
        if (!y) {
            mesajGoster(BelgeMesaji::KayitBulunamadi);
            return;
        }
        // What the document was stored with, before the boxes' own reactions run.
        OpKdvVar->setChecked(y->digerSatis);
        yukleneniGoster(y->fatura, no, true);
        // The stored ticks are shown exactly as they were saved; with signals on, ticking one box
        // would alter the others.
        OpKK->blockSignals(true);
        OpKK->setChecked(y->kartla);
        OpKK->blockSignals(false);
        OpPsn->blockSignals(true);
        OpPsn->setChecked(y->pesin);
        OpPsn->blockSignals(false);
        TxtOdKyt->setText(y->odemeKayitNo);
        // The blocked signal did not fill the list, so it is loaded here, before the stored
        // account can be shown in it.
        posDoldur();
        if (y->pos) {
            hesabiGoster(CmbPos, y->pos, y->pos->ad);
        }
        HESAPLA();
        // Cleared first so that a sale without a card amount does not keep the one from the
        // document shown before. The amount follows the loaded lines because kartTutariniGoster
        // compares it with their total.
        kartTutariniBosalt();
        if (y->kartTutari) {
            kartTutariniGoster(*y->kartTutari);
        }
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

void HIZLISATIS::sil() {
    // Copied before the question is asked, so the removal works with the key and versions of the
    // document as it stood on screen when "Sil" was pressed.
    const QString odeme = TxtOdKyt->text();
    const QString surum = model().baslik.surum;
    const QString planSurumu = model().baslik.planSurumu;
    // Answered "Hayır", refused, failed or found nothing: the payment key stays with the
    // document.
    if (belgeyiSil(HizliSatisMesaji::SilmeSorusu, [odeme, surum, planSurumu](const QSqlDatabase& db,
                                                                             const QString& no) {
            return hizliBelgeSil(db, no, surum, odeme, oturum().AktifKullanici, planSurumu);
        })) {
        TxtOdKyt->clear();
        kartTutariniBosalt();
    }
}

// A line that was never stored, or any line of a sale not yet saved, is left to the base class.
// For a stored line the database is changed first and the window follows only if that succeeds.
bool HIZLISATIS::kalemiCikar(int satir) {
    const EvrakModeli& m = model();
    if (m.baslik.kayitliNo.trimmed().isEmpty() || !kayitNoVar(m.kalem(satir).kayitNo)) {
        return EvrakPenceresi::kalemiCikar(satir);
    }
    if (pencereYetkisi(this) != YetkiTam) {
        return false;
    }
    // The last line of the sale goes with the sale; lines typed beside it are a sale still.
    if (m.kalemSayisi() == 1) {
        sil();
        // False because no single line was taken out here: sil has dealt with the document as a
        // whole, whatever the answer was.
        return false;
    }
    // The header boxes are written to the model before it is copied, since the engine stores the
    // sale from that copy and would otherwise miss edits still only on screen.
    basligiModeleYaz();
    // The engine stores the payment as it is stored: the window's unconfirmed boxes are no
    // payment.
    HizliBelge b = pencereBelgesi(false);
    b.model = model();
    // A failure returns before the copy is moved back, so the line stays in the window's model.
    if (!kayitBasarili([&b, satir](const QSqlDatabase& db) {
            return hizliKalemSil(db, b, satir, oturum().AktifKullanici);
        })) {
        return false;
    }
    model() = std::move(b.model);
    TxtKdvKyt->setText(model().baslik.kdvKayitNo);
    TxtIskKyt->setText(model().baslik.iskKayitNo);
    odemeyiGoster(b);
    // Signals are blocked for both boxes so that cash and instalments show what the engine left in
    // the document, without one unticking the other.
    OpTkst->blockSignals(true);
    OpTkst->setChecked(model().secenekler.taksitli);
    OpTkst->blockSignals(false);
    OpPsn->blockSignals(true);
    OpPsn->setChecked(b.pesin);
    OpPsn->blockSignals(false);
    kartTutariniBosalt();
    if (b.kartla) {
        // odemeyiGoster ticks the card box silently, so the POS list may still be empty here.
        if (CmbPos->count() == 0) {
            posDoldur();
        }
        if (b.pos) {
            hesabiGoster(CmbPos, b.pos, b.pos->ad);
        }
        if (b.kartTutari) {
            kartTutariniGoster(*b.kartTutari);
        }
    }
    // An instalment sale's plan is made again over the new total, as after a save.
    if (model().baslik.tur == HizliSatisTuru && model().secenekler.taksitli) {
        // The total without the removed line has to be worked out before the instalment window
        // opens on it.
        HESAPLA();
        TAKSITAC();
        kalemPlaniYuklenecek_ = true;
    }
    return true;
}

}  // namespace onm
