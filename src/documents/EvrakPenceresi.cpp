/*
 * Runs the life cycle of a document entry window: building, opening, activation, closing, starting
 * a new document and saving. The constructor takes the policy and builds the boxes; Load then
 * fills the lists and defaults from the open company's data. basligiModeleYaz carries the header
 * boxes into model_ and modeliGoster carries the model back to the screen; a save runs the first,
 * then hands the window to the policy's kaydet. The hidden KydYzdr box holds "1" while changes are
 * unsaved, yukleniyor_ keeps fills made by code from raising it, and kapatilabilir reads it.
 */
#include "documents/EvrakPenceresi.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>

#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "core/SayiBicimleri.h"
#include "core/YaziciSecimi.h"
#include "core/Yetki.h"
#include "documents/EvrakKancalari.h"
#include "documents/EvrakPenceresiIc.h"
#include "platform/db/VeriHatasi.h"
#include "platform/format/TurkceMetin.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/ListeKutusu.h"
#include "platform/widgets/Pencere.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/TusGonder.h"
#include "platform/widgets/Twip.h"
#include "shell/FORMAC.h"
#include "shell/Pencereler.h"
#include "shell/Tekerlek.h"
#include "shell/Yerlesim.h"

namespace onm {
namespace {

// Today's day and month moved into the working year of the session: with Panel_Donem "2023", 5
// March 2024 gives 5 March 2023.
QDate donemTarihi(const QDate& bugun) {
    const int yil = oturum().Panel_Donem.trimmed().toInt();
    QDate tarih(yil, bugun.month(), bugun.day());
    if (!tarih.isValid()) {
        // 29 February outside a leap year: the month's last day in the working year.
        tarih = QDate(yil, bugun.month(), 1);
        // 29 February 2024 in working year 2023 becomes 1 February plus 27 days, so 28 February. A
        // Panel_Donem that is no number reads as year 0, which QDate rejects for the first of the
        // month too, and today is used unchanged.
        tarih = tarih.isValid() ? tarih.addDays(tarih.daysInMonth() - 1) : bugun;
    }
    return tarih;
}

}  // namespace

namespace evrakpenceresi {

void listeyiBosalt(QComboBox* kutu) {
    kutu->clear();
    if (kutu->isEditable()) {
        metniGoster(kutu, QString());
    }
}

// Titles that differ only in what trKucuk levels out come before neither one another, so a stable
// sort leaves them in the order they were read.
bool trOnce(const QString& a, const QString& b) {
    return trKucuk(a) < trKucuk(b);
}

}  // namespace evrakpenceresi

using namespace evrakpenceresi;

// The policy is moved in first because the window name, the title, the model's gross-total rule
// and the frame caption in kur all come from it.
EvrakPenceresi::EvrakPenceresi(std::unique_ptr<EvrakPolitikasi> politika)
    : politika_(std::move(politika)) {
    setObjectName(politika_->pencereAdi());
    setWindowTitle(politika_->pencereBasligi());
    setAttribute(Qt::WA_DeleteOnClose);
    model_.maskeler = Maskeler::oturumdan();
    model_.kdvDahilToplamBrut = politika_->kdvDahilToplamBrut();
    kur();
    // Activate runs only when the focus enters the window from outside, including from no widget
    // at all; moving between two boxes of the window does not repeat it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* eski, QWidget* yeni) {
        if (yeni != nullptr && isAncestorOf(yeni) && (eski == nullptr || !isAncestorOf(eski))) {
            Activate();
        }
    });
}

EvrakPenceresi::~EvrakPenceresi() = default;

void EvrakPenceresi::kur() {
    twipYerlestir(this, 0, 0, 15000, 9500);
    Frames1 = denetim<Frames>(this, "Frames1", 0, 0, 15000, 9500);
    Frames1->setCaption(politika_->cerceveBasligi());
    basligiKur();
    girisiKur();
    altKismiKur();
    panelleriKur();
    zincirleriKur();
    GRD1DZN();
    GRD2DZN();
    izgarayiYaz();
}

// ---------------------------------------------------------------------------------------------
// Opening, activation and closing

bool EvrakPenceresi::Load() {
    if (oturum().SirketBaglanti.bos()) {
        return false;
    }
    // The fills below are not the user's edits: while this is set, kaydedilmedi leaves KydYzdr
    // alone.
    yukleniyor_ = true;
    TEKERLEKBAGLA(this);
    try {
        QVector<HesapKarti> hesaplar = evrakverisi::hesapListesi();
        std::stable_sort(
            hesaplar.begin(), hesaplar.end(),
            [](const HesapKarti& a, const HesapKarti& b) { return trOnce(a.unvan, b.unvan); });
        CmbHspAd->clear();
        // Each title carries its account's key: a pick from the list is that account.
        for (const HesapKarti& h : hesaplar) {
            CmbHspAd->addItem(h.unvan, QStringList{h.anaHesap, h.grup, h.hesap});
        }
        metniGoster(CmbHspAd, QString());
        metniGoster(CmbDp, VarsayilanDepo);
        bool bosVar = false;
        CmbDzyn->clear();
        CmbDzyn->addItems(evrakverisi::dizaynlar(&bosVar));
        if (bosVar) {
            mesajGoster(QStringLiteral("Dizayn Tablosunda Boş Değerler Var"));
        }
        FORMBOYUTLA(politika_->pencereAdi(), this);
        for (Frames* c : {Frames1, Frames2, Frames3, BtnPop, MESGUL}) {
            c->setStil(oturum().TemaNo.toInt());
        }
        OpLot->setChecked(evrakverisi::lotKullan());
        const QDate tarih = donemTarihi(QDate::currentDate());
        DtTrh->setText(tarihMetni(tarih));
        DtVade->setText(tarihMetni(tarih));
        kurlariYenile();
        const auto kurlar = evrakKancalari().kurlar();
        // The first rate goes to the box that basligiModeleYaz reads as the dollar rate, the
        // second to the euro box. A rate that cannot be read falls back to a default Ondalik.
        TxtDvzKur->setText(sayiBicimle(oku(kurlar.first).value_or(Ondalik()).sayi(),
                                       QStringLiteral("##,###0.0000")));
        TxtDvz2Kur->setText(sayiBicimle(oku(kurlar.second).value_or(Ondalik()).sayi(),
                                        QStringLiteral("##,###0.0000")));
        GRD1DZN();
        GRD2DZN();
        yazdirmaPaneliniHazirla();
        KydYzdr->setText(QStringLiteral("0"));
    } catch (const VeriHatasi& hata) {
        // A database error is shown but does not stop the opening: the window stays with what was
        // filled so far, and Load still answers true.
        HATAGOSTER(hata);
    }
    yukleniyor_ = false;
    return true;
}

void EvrakPenceresi::yetkiUygula(int cevap) {
    const bool yazar = cevap == YetkiTam;
    // Line buttons may stay enabled for a user without full rights when the policy allows it;
    // KAYDET_Click still refuses a read-only user.
    for (QWidget* w : {static_cast<QWidget*>(StyleButon3), static_cast<QWidget*>(StyleButon4)}) {
        w->setEnabled(yazar || politika_->okuyanKalemGirer());
    }
    // The lot switch belongs to the company: only its settings' writers change it.
    bool sirketYazar = false;
    try {
        // The company's right is queried only for a user with full rights. If the query fails,
        // sirketYazar stays false and the switch stays disabled.
        sirketYazar = yazar && evrakverisi::sirketAyarlariniYazar();
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
    OpLot->setEnabled(sirketYazar);
}

void EvrakPenceresi::Activate() {
    oturum().AktifGirisFormu = politika_->girisFormuKodu();
    tekerlek().TekerlekFormu = this;
    TEKERLEKBAGLA(this);
    const CubukOlculeri c = cubukOlculeri();
    QWidget* kutu = pencereKutusu(this);
    // The box is resized only once the shell has a width to give, and a minimized window is left
    // as it is.
    if (c.UstGenislik > 0 && !kutu->isMinimized()) {
        twipYaz(kutu, Kenar::Genislik, c.UstGenislik);
        twipYaz(kutu, Kenar::Yukseklik, c.SolYukseklik);
    }
}

// Asks nothing itself: the question belongs to kapatilabilir, which CIK_Click runs before it
// closes the window. Once the event is accepted, WA_DeleteOnClose deletes the window, so pointers
// to it must not be kept.
void EvrakPenceresi::closeEvent(QCloseEvent* olay) {
    if (!oturum().SirketBaglanti.bos()) {
        TEKERLEKBIRAK(this);
        if (QWidget* ekstre = acikPencere(QStringLiteral("CARIEKSTRE"));
            ekstre != nullptr && ekstre->isVisible()) {
            denetimOdakla(ekstre, "TxtHsp");
            TUSGONDER();
        }
    }
    QWidget::closeEvent(olay);
}

// The tests run left to right, so the question appears only when KydYzdr is "1" and the policy
// wants one; with "0" the answer is true at once.
bool EvrakPenceresi::kapatilabilir() {
    return KydYzdr->text().trimmed() != QLatin1String("1") || !politika_->kapatirkenSorar() ||
           evrakKancalari().soruSor(politika_->kapatmaSorusu());
}

void EvrakPenceresi::CIK_Click() {
    if (kapatilabilir()) {
        pencereyiKapat(this);
    }
}

void EvrakPenceresi::kaydedilmedi() {
    if (!yukleniyor_) {
        KydYzdr->setText(QStringLiteral("1"));
    }
}

// ---------------------------------------------------------------------------------------------
// New document and save

void EvrakPenceresi::YENI_Click() {
    gruplamadanCik();
    model_.yeni();
    // Left set, the type a list handed over would still restrict the next load by number.
    kilitliTur_.clear();
    Cmbİslm->setEnabled(true);
    metniGoster(Cmbİslm, QString());
    for (QLineEdit* k : {TxtFtr, TxtFtrNo, TxtAck, TxtRow, TxtStkKd, TxtSid, TxtLot, TxtKdvKyt,
                         TxtPlKyt, TxtIskKyt}) {
        k->clear();
    }
    metniGoster(CmbHspAd, QString());
    // The hidden key of the party before goes with its title; the code stays in its box, where
    // Enter takes that party again.
    TxtAhs->clear();
    TxtGrp->clear();
    // With these keys forgotten, the same account looked up again counts as newly chosen, so its
    // discount rates are set afresh instead of the typed ones being kept.
    uygulananAnahtar_.clear();
    iskontoAnahtari_.clear();
    kayitliAnahtar_.clear();
    kayitliTur_.clear();
    metniGoster(CmbDp, QString());
    metniGoster(CmbStk, QString());
    miktarOner();
    metniGoster(CmbBrm, QString());
    metniGoster(CmbBrmFyt, QStringLiteral("0,00"));
    TxtKdv->setText(QStringLiteral("0"));
    metniGoster(Cmbİsk, QStringLiteral("0"));
    Txtİsk->setText(QStringLiteral("0"));
    TxtTtr->setText(QStringLiteral("0,00"));
    metniGoster(CmbTplmİsk, QStringLiteral("0"));
    for (QLineEdit* k : {TxtTplm, TxtİskTplm, TxtAraTplm, TxtKdvTplm, TxtGnTplm}) {
        k->setText(QStringLiteral("0,00"));
    }
    KAYDET->setEnabled(pencereYetkisi(this) != YetkiOkuma);
    BtnYzdr->setEnabled(false);
    GRD1DZN();
    izgarayiYaz();
    // Comes last because yukleniyor_ is not set here: a fill above that reaches kaydedilmedi would
    // otherwise leave the empty document marked as changed.
    KydYzdr->setText(QStringLiteral("0"));
}

void EvrakPenceresi::basligiModeleYaz() {
    EvrakBasligi& b = model_.baslik;
    b.tur = Cmbİslm->currentText();
    b.evrakNo = TxtFtr->text().trimmed();
    b.kayitliNo = TxtFtrNo->text().trimmed();
    b.unvan = CmbHspAd->currentText();
    b.anaHesap = TxtAhs->text();
    b.grup = TxtGrp->text();
    b.hesap = TxtHsp->text();
    // Text that is no date becomes a null QDate rather than an error, so whoever reads the model
    // has to expect one.
    b.tarih = tarihOku(DtTrh->text()).value_or(QDate());
    b.vade = tarihOku(DtVade->text()).value_or(QDate());
    b.paraBirimi = CmbPrBrm->currentText();
    b.usdKuru = oku(TxtDvzKur->text()).value_or(Ondalik());
    b.euroKuru = oku(TxtDvz2Kur->text()).value_or(Ondalik());
    b.aciklama = TxtAck->text();
    b.depo = CmbDp->currentText();
    b.plasiyer = CmbPlsyr->currentText();
    b.plasiyerHesabi = secilenPlasiyer();
    b.kdvKayitNo = TxtKdvKyt->text();
    b.plKayitNo = TxtPlKyt->text();
    b.iskKayitNo = TxtIskKyt->text();
    secenekleriAl();
}

void EvrakPenceresi::modeliGoster() {
    // The earlier value is put back at the end, so a call made in the middle of a load does not
    // end that load's protection early.
    const bool eski = yukleniyor_;
    yukleniyor_ = true;
    const EvrakBasligi& b = model_.baslik;
    metniGoster(Cmbİslm, b.tur);
    TxtFtr->setText(b.evrakNo);
    TxtFtrNo->setText(b.kayitliNo);
    metniGoster(CmbHspAd, b.unvan);
    TxtAhs->setText(b.anaHesap);
    TxtGrp->setText(b.grup);
    TxtHsp->setText(b.hesap);
    // The document's account as stored, under the title shown: leaving the title box unchanged
    // keeps it, and the stored VAT option and rates with it.
    anahtarUnvani_ = CmbHspAd->currentText();
    // Taken after the account boxes are filled, so that the key belongs to the document now shown
    // and not to the one before.
    uygulananAnahtar_ = hesapAnahtari();
    iskontoAnahtari_ = uygulananAnahtar_;
    kayitliAnahtar_ = b.kayitliNo.trimmed().isEmpty() ? QString() : uygulananAnahtar_;
    DtTrh->setText(tarihMetni(b.tarih));
    DtVade->setText(tarihMetni(b.vade));
    metniGoster(CmbPrBrm, b.paraBirimi);
    TxtDvzKur->setText(b.usdKuru.duzMetin());
    TxtDvz2Kur->setText(b.euroKuru.duzMetin());
    TxtAck->setText(b.aciklama);
    metniGoster(CmbDp, b.depo);
    plasiyeriGoster(b.plasiyer, b.plasiyerHesabi);
    TxtKdvKyt->setText(b.kdvKayitNo);
    TxtPlKyt->setText(b.plKayitNo);
    TxtIskKyt->setText(b.iskKayitNo);
    // A copy, so that a handler which writes the options back into the model while the ticks are
    // being set cannot change the values still to be shown.
    const EvrakSecenekleri s = model_.secenekler;
    OpKdv->setChecked(s.kdvDahil);
    Chİsk->blockSignals(true);
    Chİsk->setChecked(s.genelIskonto);
    Chİsk->blockSignals(false);
    // A loaded document's discount mode locks the entry as a tick would.
    iskontoKilitleri(s.genelIskonto);
    metniGoster(CmbTplmİsk, s.genelIskontoOrani.duzMetin());
    OpİskBrm->setChecked(s.iskontoBirimFiyata);
    OpTkst->setChecked(s.taksitli);
    // The type can be changed only while the document has no lines.
    Cmbİslm->setEnabled(model_.kalemSayisi() == 0);
    izgarayiYaz();
    duzenlemeyiYaz();
    HESAPLA();
    yukleniyor_ = eski;
}

// Checks the right again because the method can be invoked without the button. KydYzdr drops to
// "0" only when the policy reports success, so after a refused save closing can still ask.
void EvrakPenceresi::KAYDET_Click() {
    if (pencereYetkisi(this) == YetkiOkuma) {
        return;
    }
    basligiModeleYaz();
    if (politika_->kaydet(*this)) {
        KydYzdr->setText(QStringLiteral("0"));
    }
}

}  // namespace onm
