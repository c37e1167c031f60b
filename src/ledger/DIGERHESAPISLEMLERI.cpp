/*
 * Enters, loads, rewrites and deletes one journal document. fis() gathers the boxes into a
 * GunlukFisi for saving, and fisYaz() spreads a loaded one back over them. Some of the document
 * has no visible box: the keys of its two accounts, the VAT flag and its version live in members
 * that travel between load and save. Those members must change together with the boxes, which is
 * why loading, saving and YENI_Click each touch them. Currency, rate, amounts and VAT are left to
 * para_, and KytNo decides which posting is loaded or deleted.
 */
#include "ledger/DIGERHESAPISLEMLERI.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

#include "admin/PencereParcalari.h"
#include "cash/KasaParcalari.h"
#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "core/Yetki.h"
#include "ledger/GunlukIslem.h"
#include "ledger/ParaBlogu.h"
#include "platform/db/Baglanti.h"
#include "platform/db/VeriHatasi.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/ListeKutusu.h"
#include "platform/widgets/Pencere.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/TarihKutusu.h"
#include "platform/widgets/UygulamaGorunumu.h"
#include "shell/FORMAC.h"
#include "shell/FormTasi.h"
#include "shell/Pencereler.h"
#include "shell/Yerlesim.h"
#include "statement/EkstreKancalari.h"

namespace onm {
namespace {

QSqlDatabase sirket() {
    return Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
}

constexpr int YardimBaglami = 1116;
constexpr float En = 6615;
constexpr float Boy = 7215;

}  // namespace

DIGERHESAPISLEMLERI::DIGERHESAPISLEMLERI() {
    setObjectName(QStringLiteral("DIGERHESAPISLEMLERI"));
    setWindowTitle(QStringLiteral("Muhasebe İşlemleri"));
    setAttribute(Qt::WA_DeleteOnClose);
    twipYaz(this, Kenar::Genislik, En);
    twipYaz(this, Kenar::Yukseklik, Boy);
    denetimleriKur();
}

void DIGERHESAPISLEMLERI::denetimleriKur() {
    Frames1 = cerceve(this, "Frames1", QStringLiteral("Muhasebe İşlemleri"), 0, 0, En, Boy);
    // Created before the buttons and boxes: in Qt later siblings lie above earlier ones, and a
    // picture of this size would otherwise cover them.
    Image1 = surukleResmi(Frames1, this, "Image1", 0, 0, 6495, 7095);
    xxx = dugme(Frames1, "xxx", QStringLiteral("X"), En - 500, 90, 375, 255);
    KAYDET = dugme(Frames1, "KAYDET", QStringLiteral("Kaydet"), 120, 330, 1000);
    YENI = dugme(Frames1, "YENI", QStringLiteral("Yeni"), 1170, 330, 1000);
    Sil_ = dugme(Frames1, "Sil_", QStringLiteral("Sil"), 2220, 330, 1000);
    StyleButon1 = dugme(Frames1, "StyleButon1", QStringLiteral("Bul"), 3270, 330, 1000);
    StyleButon2 = dugme(Frames1, "StyleButon2", QStringLiteral("Yardım"), 4320, 330, 1000);
    CIK = dugme(Frames1, "CIK", QStringLiteral("Çıkış"), 5370, 330, 1000);

    const float sol = 1920;
    float tepe = 900;
    // Writes the caption of the next form row, returns the row's top and moves on by 400. The
    // first call puts its label at 930, returns 900 and leaves 1300 for the second; after the
    // eleven rows below, tepe stands at 5300 and Frames3 starts at 5360. Adding a row therefore
    // shifts whatever is placed after it.
    const auto satir = [&](const char* metin) {
        etiket(Frames1, QString::fromUtf8(metin), 240, tepe + 30, 1620);
        const float t = tepe;
        tepe += 400;
        return t;
    };
    CmbBrc = tamamlayanListe(Frames1, "CmbBrc", sol, satir("Borçlu Hesap"), 4215);
    CmbAlc = tamamlayanListe(Frames1, "CmbAlc", sol, satir("Alacaklı Hesap"), 4215);
    // The row's top is kept because the due date shares this row; a second call would start a new
    // one.
    const float tarihTepe = satir("Tarih");
    DtTrh = tarihKutusu(Frames1, "DtTrh", sol, tarihTepe);
    etiket(Frames1, QStringLiteral("Vade Tarihi"), 3500, tarihTepe + 30, 1100);
    DtVade = tarihKutusu(Frames1, "DtVade", 4680, tarihTepe);
    CmbEvrTur = tamamlayanListe(Frames1, "CmbEvrTur", sol, satir("Evrak Türü"), 2415);
    const float noTepe = satir("Evrak No.");
    // KytNo lies inside the rectangle of TxtEvrNo, 1980 to 2235 within 1920 to 3615, and the later
    // raise() keeps TxtEvrNo on top. It stays a working box that can take a number and Enter,
    // although it is covered.
    KytNo = kutu(Frames1, "KytNo", sol + 60, noTepe + 20, 255, 0, 285);
    KytNo->setProperty(UstUsteTasarim, true);
    TxtEvrNo = kutu(Frames1, "TxtEvrNo", sol, noTepe, 1695, 30);
    CmbPrBrm = denetim<QComboBox>(Frames1, "CmbPrBrm", sol, satir("Para Birimi"), 1215, 315);
    CmbPrBrm->addItems({QStringLiteral("YTL"), QStringLiteral("USD"), QStringLiteral("EURO")});
    TxtAck = kutu(Frames1, "TxtAck", sol, satir("Açıklama"), 4215, 255);
    TxtYtl = kutu(Frames1, "TxtYtl", sol, satir("Tutar YTL"), 1815);
    TxtUsd = kutu(Frames1, "TxtUsd", sol, satir("Tutar USD"), 1815);
    TxtEuro = kutu(Frames1, "TxtEuro", sol, satir("Tutar EURO"), 1815);
    TxtKur = kutu(Frames1, "TxtKur", sol, satir("Kur"), 1815);
    for (QLineEdit* k : {TxtYtl, TxtUsd, TxtEuro, TxtKur}) {
        k->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    Frames3 =
        cerceve(Frames1, "Frames3", QStringLiteral("Kdv Bilgisi"), 240, tepe + 60, 6135, 1155);
    etiket(Frames3, QStringLiteral("KDV "), 120, 420, 450);
    Check1 = denetim<QCheckBox>(Frames3, "Check1", 600, 420, 180, 255);
    etiket(Frames3, QStringLiteral("KDV Oranı"), 960, 420, 900);
    CmbKdv = denetim<QComboBox>(Frames3, "CmbKdv", 1920, 390, 1000, 315);
    CmbKdv->setEditable(true);
    etiket(Frames3, QStringLiteral("Kdv Tutarı"), 3100, 420, 1000);
    TxtKdvTtr = kutu(Frames3, "TxtKdvTtr", 4140, 390, 1815);
    TxtKdvTtr->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    KdvKytNo = kutu(Frames3, "KdvKytNo", 120, 780, 255);
    KdvKytNo->hide();
    TxtEvrNo->raise();

    for (QLineEdit* k : {TxtEvrNo, TxtAck}) {
        odaktaSec(k);
    }
    // The two account texts are passed as functions, so the block reads the choice standing when
    // it asks and not a copy from construction time.
    para_ = new ParaBlogu(
        this, {CmbPrBrm, TxtKur, TxtYtl, TxtUsd, TxtEuro, Check1, CmbKdv, TxtKdvTtr},
        ParaPenceresi::Gunluk, [this] { return CmbBrc->currentText(); },
        [this] { return CmbAlc->currentText(); });
    KytNo->installEventFilter(this);
    QWidget* onceki = CmbBrc;
    // setTabOrder links one pair at a time, so the chain has to be built from first to last. KytNo
    // and KdvKytNo are left out because the user does not fill them in. The list type is spelled
    // out since the controls have different classes.
    for (QWidget* w : std::initializer_list<QWidget*>{CmbAlc, DtTrh, DtVade, CmbEvrTur, TxtEvrNo,
                                                      CmbPrBrm, TxtAck, TxtYtl, TxtUsd, TxtEuro,
                                                      TxtKur, Check1, CmbKdv, TxtKdvTtr}) {
        setTabOrder(onceki, w);
        onceki = w;
    }

    connect(KAYDET, &StyleButon::clicked, this, [this] { KAYDET_Click(); });
    connect(Sil_, &StyleButon::clicked, this, [this] { Sil_Click(); });
    connect(YENI, &StyleButon::clicked, this, [this] { YENI_Click(); });
    connect(StyleButon1, &StyleButon::clicked, this,
            [] { rahatAc(QStringLiteral("DIGERISLEMLIST")); });
    connect(StyleButon2, &StyleButon::clicked, this,
            [] { ekstreKancalari().yardimGoster(YardimBaglami); });
    connect(CIK, &StyleButon::clicked, this, [this] { pencereyiKapat(this); });
    connect(xxx, &StyleButon::clicked, this, [this] { pencereyiKapat(this); });
}

// Returns false only when DONEMKONTROL refuses. A database error while the lists are filled is
// shown, but the window still opens and the money block is still set up.
bool DIGERHESAPISLEMLERI::Load() {
    if (!DONEMKONTROL()) {
        return false;
    }
    for (Frames* f : {Frames1, Frames3}) {
        f->setStil(oturum().TemaNo.trimmed().toInt());
    }
    FORMBOYUTLA(objectName(), this);
    // Today's day and month in the working year; 28 February in a year without a 29th.
    DtTrh->setDate(donemBugun());
    DtVade->setDate(DtTrh->date());
    try {
        const QSqlDatabase db = sirket();
        QList<KasaHesabi> hesaplar;
        for (const GunlukHesap& h : gunlukHesaplari(db)) {
            // The journal's accounts are repacked as KasaHesabi, key first and then text, so that
            // the cash windows' list helper can fill both boxes.
            hesaplar.push_back({h.uclu.ana, h.uclu.grup, h.uclu.hesap, h.metin});
        }
        for (QComboBox* k : {CmbBrc, CmbAlc}) {
            k->clear();
            hesaplariDoldur(k, hesaplar);
            // A QComboBox may take the first item added to an empty list as its current one;
            // emptying the text keeps that account from standing as the user's choice.
            metniGoster(k, QString());
        }
        listeyiDoldur(CmbEvrTur, evrakTuruOgeleri(db));
        listeyiDoldur(CmbKdv, kdvOranlari(db));
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
    ParaAlanlari a;
    // Set after CmbKdv has its list, since filling a combo box can change the text it shows.
    a.kdvOrani = QStringLiteral("0");
    para_->yaz(a);
    para_->dovizSec(QStringLiteral("YTL"));
    return true;
}

// Any answer other than YetkiTam disables the three buttons. Saving and deleting also check the
// right themselves when they run.
void DIGERHESAPISLEMLERI::yetkiUygula(int cevap) {
    for (StyleButon* d : {KAYDET, Sil_, YENI}) {
        d->setEnabled(cevap == YetkiTam);
    }
}

bool DIGERHESAPISLEMLERI::eventFilter(QObject* nesne, QEvent* olay) {
    if (nesne == KytNo && enterMi(olay)) {
        yukle();
        return true;
    }
    return QWidget::eventFilter(nesne, olay);
}

// Collects what the boxes show together with the state no box shows. The loaded keys go along with
// their texts because a text alone may fit more than one account; kutununHesabi gets both to
// settle which one is meant.
GunlukFisi DIGERHESAPISLEMLERI::fis() const {
    GunlukFisi f;
    f.borcMetni = CmbBrc->currentText();
    f.alacakMetni = CmbAlc->currentText();
    f.borc = kutununHesabi(CmbBrc, yukluBorc_, yukluBorcAdi_);
    f.alacak = kutununHesabi(CmbAlc, yukluAlacak_, yukluAlacakAdi_);
    f.tarih = DtTrh->date();
    f.vade = DtVade->date();
    f.evrakTuru = CmbEvrTur->currentText();
    f.evrakNo = TxtEvrNo->text();
    f.aciklama = TxtAck->text();
    f.para = para_->oku();
    f.kytNo = KytNo->text().trimmed();
    f.kdvKytNo = KdvKytNo->text().trimmed();
    f.anaKaydaKdvOrani = anaKaydaKdvOrani_;
    f.surum = surum_;
    return f;
}

// The counterpart of fis(). A field added to one has to be added to the other, or it is lost when
// a loaded document is saved again.
void DIGERHESAPISLEMLERI::fisYaz(const GunlukFisi& f) {
    // The loaded account by its key: another of the same text picked earlier stays unchosen.
    hesabiGoster(CmbBrc, f.borc, f.borcMetni);
    hesabiGoster(CmbAlc, f.alacak, f.alacakMetni);
    hesaplariTut(f);
    anaKaydaKdvOrani_ = f.anaKaydaKdvOrani;
    surum_ = f.surum;
    DtTrh->setDate(f.tarih);
    DtVade->setDate(f.vade);
    metniGoster(CmbEvrTur, f.evrakTuru);
    TxtEvrNo->setText(f.evrakNo);
    TxtAck->setText(f.aciklama);
    para_->yaz(f.para);
    KytNo->setText(f.kytNo);
    KdvKytNo->setText(f.kdvKytNo);
    for (QComboBox* k : {CmbBrc, CmbAlc}) {
        // Puts the cursor at the start so that a long account title shows its beginning and not
        // its end.
        k->lineEdit()->deselect();
        k->lineEdit()->setCursorPosition(0);
    }
}

// Keys and texts are replaced as a set: a key left over from one document beside the text of
// another would name the wrong account.
void DIGERHESAPISLEMLERI::hesaplariTut(const GunlukFisi& f) {
    yukluBorc_ = f.borc;
    yukluBorcAdi_ = f.borcMetni;
    yukluAlacak_ = f.alacak;
    yukluAlacakAdi_ = f.alacakMetni;
}

// gunlukKaydet receives the document by reference, and what it holds afterwards is put back into
// the window. With KytNo and surum_ refreshed, a second press carries the number and version of
// the document just saved. If the save fails, the boxes are left as typed and the user can correct
// them.
void DIGERHESAPISLEMLERI::KAYDET_Click() {
    if (!yazmaYetkisiVar(this)) {
        return;
    }
    GunlukFisi f = fis();
    if (!kayitBasarili([&](const QSqlDatabase& db) { return gunlukKaydet(db, f); })) {
        return;
    }
    TxtEvrNo->setText(f.evrakNo);
    metniGoster(CmbEvrTur, f.evrakTuru);
    KytNo->setText(f.kytNo);
    KdvKytNo->setText(f.kdvKytNo);
    hesaplariTut(f);
    surum_ = f.surum;
    mesajGoster(GunlukMesaji::KayitTamam);
}

void DIGERHESAPISLEMLERI::yukle() {
    // Enter on an empty number is ignored, so it cannot wipe a document being typed.
    if (KytNo->text().trimmed().isEmpty()) {
        return;
    }
    GunlukFisi f;
    if (!islemBasarili([&] { return gunlukYukle(sirket(), KytNo->text(), f); })) {
        // KytNo no longer names what the window shows: it stands as a new document instead.
        YENI_Click();
        return;
    }
    fisYaz(f);
    // The cursor goes to the foreign amount that is open for entry, USD being tested first; when
    // neither is open the focus is not moved.
    if (f.para.usdAcik) {
        TxtUsd->setFocus();
    } else if (f.para.euroAcik) {
        TxtEuro->setFocus();
    }
}

void DIGERHESAPISLEMLERI::Sil_Click() {
    if (!ekstreKancalari().soruSor(GunlukMesaji::SilmeSorusu)) {
        return;
    }
    if (KytNo->text().trimmed().isEmpty() || !yazmaYetkisiVar(this)) {
        return;
    }
    // The version shown goes with the number, so the deletion refers to the document as this
    // window last loaded or saved it.
    if (kayitBasarili(
            [&](const QSqlDatabase& db) { return gunlukSil(db, KytNo->text(), surum_); })) {
        mesajGoster(GunlukMesaji::SilmeTamam);
        // Clears the number and version of the deleted document, which would otherwise go along
        // with the next save.
        YENI_Click();
        YENI->setFocus();
    }
}

// Empties the window for a new document. The two dates and the document type are not reset here,
// so a run of similar documents can be entered without choosing them again.
void DIGERHESAPISLEMLERI::YENI_Click() {
    para_->kdvIsaretle(false);
    for (QLineEdit* k : {TxtEvrNo, KytNo, KdvKytNo, TxtAck}) {
        k->clear();
    }
    for (QComboBox* k : {CmbBrc, CmbAlc}) {
        // Index -1 drops the selected item and the empty text clears the edit line; both are
        // needed in an editable box, where the text can differ from the selection.
        k->setCurrentIndex(-1);
        metniGoster(k, QString());
    }
    // Without these three resets the new document would inherit the account keys, VAT flag and
    // version of the one shown before.
    hesaplariTut(GunlukFisi{});
    anaKaydaKdvOrani_ = false;
    surum_.clear();
    // The currency shown stays, with its box open and its rate of the day.
    para_->yeniKayit(para_->oku());
}

}  // namespace onm
