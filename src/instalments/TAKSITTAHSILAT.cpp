#include "instalments/TAKSITTAHSILAT.h"

#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "admin/PencereParcalari.h"
#include "cash/KasaOrtak.h"
#include "cash/KasaParcalari.h"
#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "core/YaziciSecimi.h"
#include "core/Yetki.h"
#include "instalments/TaksitBaski.h"
#include "instalments/TaksitKancalari.h"
#include "platform/db/Baglanti.h"
#include "platform/print/Yazicilar.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/Pencere.h"
#include "platform/widgets/StyleButon.h"
#include "shell/FORMAC.h"
#include "shell/FormTasi.h"
#include "shell/Pencereler.h"
#include "shell/Yerlesim.h"

namespace onm {
namespace {

QSqlDatabase sirket() {
    return Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
}

QComboBox* liste(QWidget* ust, const char* ad, float sol, float tepe, float en) {
    return denetim<QComboBox>(ust, ad, sol, tepe, en, 315);
}

}  // namespace

TAKSITTAHSILAT::TAKSITTAHSILAT() {
    setObjectName(QStringLiteral("TAKSITTAHSILAT"));
    setWindowTitle(QStringLiteral("Taksit Tahsilat İşlemi"));
    setAttribute(Qt::WA_DeleteOnClose);
    twipYaz(this, Kenar::Genislik, 8190);
    twipYaz(this, Kenar::Yukseklik, 7335);

    // The print panel lies behind the entry until "Yazdır" brings it forward.
    Frames2 = cerceve(this, "Frames2", QStringLiteral("Çıktı Seçenekleri"), 1200, 2400, 5775, 2535);
    etiket(Frames2, QStringLiteral("Kullanılacak Yazıcı"), 240, 360, 2400);
    CmbYzc = liste(Frames2, "CmbYzc", 240, 660, 5280);
    OpYzdr = denetim<QRadioButton>(Frames2, "OpYzdr", 240, 1140, 2400, 315);
    OpYzdr->setText(QStringLiteral("Yazıcıya Gönder"));
    OpYzdr->setChecked(true);
    OpExc = denetim<QRadioButton>(Frames2, "OpExc", 2880, 1140, 2400, 315);
    OpExc->setText(QStringLiteral("Excele Gönder"));
    StyleButon3 = dugme(Frames2, "StyleButon3", QStringLiteral("Gönder"), 240, 1800);
    StyleButon10 = dugme(Frames2, "StyleButon10", QStringLiteral("Yzc.Kaydet"), 1560, 1800);
    StyleButon6 = dugme(Frames2, "StyleButon6", QStringLiteral("Çıkış"), 2880, 1800);

    Frames1 = cerceve(this, "Frames1", QStringLiteral("Taksit Tahsilatı"), 0, 0, 8175, 7320);
    Frames1->setAutoFillBackground(true);
    Image1 = denetim<QLabel>(Frames1, "Image1", 0, 0, 8175, 7320);
    surukleBagla(Image1, this);
    YENI = dugme(Frames1, "YENI", QStringLiteral("Yeni"), 120, 330, 1035);
    KAYDET = dugme(Frames1, "KAYDET", QStringLiteral("Kaydet"), 1245, 330, 1035);
    BtnYzdr = dugme(Frames1, "BtnYzdr", QStringLiteral("Yazdır"), 2370, 330, 1035);
    Sil_ = dugme(Frames1, "Sil_", QStringLiteral("Sil"), 3495, 330, 1035);
    CIK = dugme(Frames1, "CIK", QStringLiteral("Çıkış"), 4620, 330, 1035);
    StyleButon2 = dugme(Frames1, "StyleButon2", QStringLiteral("Yardım"), 5745, 330, 1035);

    const float sol = 1920;
    float tepe = 930;
    const auto satir = [&](const char* etiketMetni) {
        etiket(Frames1, QString::fromUtf8(etiketMetni), 240, tepe + 30, 1620);
        const float t = tepe;
        tepe += 450;
        return t;
    };
    DtTrh = tarihKutusu(Frames1, "DtTrh", sol, satir("Tarih"));
    DtVade = tarihKutusu(Frames1, "DtVade", sol, satir("Vade Tarihi"));
    const float evrakTepe = satir("Evrak No.");
    TxtEvrNo = kutu(Frames1, "TxtEvrNo", sol, evrakTepe, 2415, 30);
    CmbIslm = liste(Frames1, "CmbIslm", sol, satir("İşlem Türü"), 5775);
    CmbBrcHsp = liste(Frames1, "CmbBrcHsp", sol, satir("Borçlu Hesap"), 5775);
    CmbAlcHsp = liste(Frames1, "CmbAlcHsp", sol, satir("Alacaklı Hesap"), 5775);
    TxtAck = kutu(Frames1, "TxtAck", sol, satir("Açıklama"), 5775, 255);
    CmbPrBrm = liste(Frames1, "CmbPrBrm", sol, satir("Para Birimi"), 1455);
    TxtYtl = kutu(Frames1, "TxtYtl", sol, satir("Tutar YTL"), 2055);
    TxtUsd = kutu(Frames1, "TxtUsd", sol, satir("Tutar USD"), 2055);
    TxtEuro = kutu(Frames1, "TxtEuro", sol, satir("Tutar EURO"), 2055);
    TxtKur = kutu(Frames1, "TxtKur", sol, satir("Döviz Kuru"), 2055);
    // The posting number lives inside the document-number box.
    KytNo = kutu(Frames1, "KytNo", sol + 2415 - 390, evrakTepe + 60, 375, 0, 195);
    TaksitID = kutu(Frames1, "TaksitID", 0, 0, 600);
    TaksitID->hide();

    for (QComboBox* k : {CmbIslm, CmbBrcHsp, CmbAlcHsp}) {
        otoTamamla(k, true);
    }
    CmbIslm->setEditText(QString());
    CmbPrBrm->addItems({DovizYtl, DovizUsd, DovizEuro});
    CmbPrBrm->setCurrentIndex(-1);
    for (QLineEdit* k : {TxtYtl, TxtUsd, TxtEuro, TxtKur}) {
        k->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    QWidget* onceki = DtTrh;
    for (QWidget* w :
         std::initializer_list<QWidget*>{DtVade, TxtEvrNo, CmbIslm, CmbBrcHsp, CmbAlcHsp, TxtAck,
                                         CmbPrBrm, TxtYtl, TxtUsd, TxtEuro, TxtKur, KytNo}) {
        setTabOrder(onceki, w);
        onceki = w;
    }
    for (QObject* o :
         std::initializer_list<QObject*>{TxtEvrNo, CmbIslm, CmbBrcHsp, CmbAlcHsp, TxtAck, CmbPrBrm,
                                         TxtYtl, TxtUsd, TxtEuro, KytNo}) {
        o->installEventFilter(this);
    }

    connect(KAYDET, &StyleButon::clicked, this, &TAKSITTAHSILAT::KAYDET_Click);
    connect(Sil_, &StyleButon::clicked, this, &TAKSITTAHSILAT::Sil_Click);
    connect(YENI, &StyleButon::clicked, this, &TAKSITTAHSILAT::YENI_Click);
    connect(CIK, &StyleButon::clicked, this, [this] { pencereyiKapat(this); });
    connect(BtnYzdr, &StyleButon::clicked, this, [this] { Frames2->raise(); });
    connect(StyleButon6, &StyleButon::clicked, this, [this] { Frames2->stackUnder(Frames1); });
    connect(StyleButon3, &StyleButon::clicked, this, &TAKSITTAHSILAT::Gonder_Click);
    connect(StyleButon10, &StyleButon::clicked, this, &TAKSITTAHSILAT::YzcKaydet_Click);
    connect(StyleButon2, &StyleButon::clicked, this,
            [] { taksitKancalari().yardimGoster(TaksitYardimBaglami); });
    connect(CmbIslm, &QComboBox::activated, this, &TAKSITTAHSILAT::islemSecildi);
    // Written by the opener or chosen by the user alike.
    connect(CmbPrBrm, &QComboBox::currentIndexChanged, this, &TAKSITTAHSILAT::dovizSecildi);
}

TAKSITTAHSILAT::~TAKSITTAHSILAT() = default;

bool TAKSITTAHSILAT::Load() {
    if (!DONEMKONTROL()) {
        return false;
    }
    const int tema = oturum().TemaNo.trimmed().toInt();
    Frames1->setStil(tema);
    Frames2->setStil(tema);
    FORMBOYUTLA(QStringLiteral("TAKSITTAHSILAT"), this);
    DtTrh->setDate(donemBugun());
    DtVade->setDate(DtTrh->date());
    try {
        QStringList adlar = kasaIslemAdlari(sirket());
        adlar.sort(Qt::CaseInsensitive);
        CmbIslm->clear();
        CmbIslm->addItems(adlar);
        CmbIslm->setEditText(QString());
        const YaziciSecimi secim =
            YAZICIDOLDUR(TaksitMakbuzYaziciAnahtari, YAZICILAR(QStringLiteral("#")));
        CmbYzc->clear();
        CmbYzc->addItems(secim.secenekler);
        CmbYzc->setCurrentIndex(CmbYzc->findText(secim.secili));
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
    return true;
}

void TAKSITTAHSILAT::yetkiUygula(int cevap) {
    for (StyleButon* d : {KAYDET, Sil_, YENI}) {
        d->setEnabled(cevap == YetkiTam);
    }
}

bool TAKSITTAHSILAT::yazabilir() const {
    if (pencereYetkisi(this) == YetkiTam) {
        return true;
    }
    mesajGoster(YetkiYokMesaji);
    return false;
}

TaksitTahsilatFisi TAKSITTAHSILAT::fisOku() const {
    TaksitTahsilatFisi f;
    f.taksitId = TaksitID->text().trimmed();
    KasaFisi& k = f.kasa;
    k.tarih = DtTrh->date();
    k.vade = DtVade->date();
    k.evrakNo = TxtEvrNo->text();
    k.islemAdi = CmbIslm->currentText();
    k.borcluAdi = CmbBrcHsp->currentText();
    k.alacakliAdi = CmbAlcHsp->currentText();
    k.borclu = seciliHesap(CmbBrcHsp, yukluBorclu_);
    k.alacakli = seciliHesap(CmbAlcHsp, yukluAlacakli_);
    k.aciklama = TxtAck->text();
    k.doviz = CmbPrBrm->currentText();
    k.ytl = TxtYtl->text();
    k.usd = TxtUsd->text();
    k.euro = TxtEuro->text();
    k.kur = TxtKur->text();
    k.kayitNo = KytNo->text().trimmed();
    return f;
}

QLineEdit* TAKSITTAHSILAT::tutarKutusu(const QString& doviz) const {
    if (doviz == DovizYtl) {
        return TxtYtl;
    }
    if (doviz == DovizUsd) {
        return TxtUsd;
    }
    return doviz == DovizEuro ? TxtEuro : nullptr;
}

void TAKSITTAHSILAT::dovizSecildi() {
    const QString doviz = CmbPrBrm->currentText();
    QLineEdit* etkin = tutarKutusu(doviz);
    if (etkin == nullptr) {
        return;
    }
    if (doviz == DovizYtl) {
        TxtKur->setText(SifirTutar);
        for (QLineEdit* k : {TxtYtl, TxtUsd, TxtEuro}) {
            k->setText(SifirTutar);
        }
    } else {
        TxtKur->setText(ustBarKuru(doviz));
    }
    for (QLineEdit* k : {TxtYtl, TxtUsd, TxtEuro}) {
        k->setEnabled(k == etkin);
    }
}

void TAKSITTAHSILAT::listeleriDoldur(const TahsilatIslemHesaplari& h) {
    CmbAlcHsp->clear();
    for (int i = 0; i < h.bosAdlar; ++i) {
        mesajGoster(KasaMesaji::BosHesapAdi);
    }
    hesaplariDoldur(CmbAlcHsp, h.alacak);
    CmbAlcHsp->setEditText(QString());
    CmbBrcHsp->clear();
    hesaplariDoldur(CmbBrcHsp, h.borc);
    CmbBrcHsp->setEditText(QString());
}

void TAKSITTAHSILAT::islemSecildi() {
    try {
        const std::optional<TahsilatIslemHesaplari> h =
            islemHesaplari(sirket(), CmbIslm->currentText());
        if (!h) {
            mesajGoster(KasaMesaji::IslemTanimsiz);
            return;
        }
        listeleriDoldur(*h);
        if (!h->msj1.isNull() && !h->msj1.toString().isEmpty()) {
            CmbAlcHsp->setEditText(h->msj1.toString());
        }
        if (!h->msj2.isNull() && !h->msj2.toString().isEmpty()) {
            CmbBrcHsp->setEditText(h->msj2.toString());
        }
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

void TAKSITTAHSILAT::KAYDET_Click() {
    if (!yazabilir()) {
        return;
    }
    TaksitTahsilatFisi f = fisOku();
    QString mesaj;
    try {
        if (const std::optional<QString> ret = taksitTahsilatKaydet(sirket(), f, mesaj)) {
            mesajGoster(*ret);
            return;
        }
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return;
    }
    TxtEvrNo->setText(f.kasa.evrakNo);
    KytNo->setText(f.kasa.kayitNo);
    yukluBorclu_ = f.kasa.borclu;
    yukluAlacakli_ = f.kasa.alacakli;
    mesajGoster(mesaj);
}

void TAKSITTAHSILAT::KytNo_Enter() {
    TaksitTahsilatFisi f = fisOku();
    try {
        if (const std::optional<QString> mesaj = taksitTahsilatYukle(sirket(), KytNo->text(), f)) {
            mesajGoster(*mesaj);
            return;
        }
        const KasaFisi& k = f.kasa;
        DtTrh->setDate(k.tarih);
        DtVade->setDate(k.vade);
        TxtEvrNo->setText(k.evrakNo);
        CmbIslm->setEditText(k.islemAdi);
        TxtAck->setText(k.aciklama);
        CmbPrBrm->setCurrentIndex(CmbPrBrm->findText(k.doviz));
        TxtKur->setText(k.kur);
        TxtYtl->setText(k.ytl);
        TxtUsd->setText(k.usd);
        TxtEuro->setText(k.euro);
        TaksitID->setText(f.taksitId);
        if (const std::optional<TahsilatIslemHesaplari> h = islemHesaplari(sirket(), k.islemAdi)) {
            listeleriDoldur(*h);
        }
        CmbBrcHsp->setEditText(k.borcluAdi);
        CmbAlcHsp->setEditText(k.alacakliAdi);
        yukluBorclu_ = k.borclu;
        yukluAlacakli_ = k.alacakli;
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

void TAKSITTAHSILAT::Sil_Click() {
    if (KytNo->text().trimmed().isEmpty()) {
        return;
    }
    if (!taksitKancalari().soruSor(KasaMesaji::SilmeSorusu) || !yazabilir()) {
        return;
    }
    try {
        if (const std::optional<QString> mesaj =
                taksitTahsilatSil(sirket(), KytNo->text(), TaksitID->text())) {
            mesajGoster(*mesaj);
            return;
        }
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return;
    }
    YENI_Click();
    mesajGoster(KasaMesaji::SilmeTamam);
}

void TAKSITTAHSILAT::YENI_Click() {
    for (QLineEdit* k : {TxtEvrNo, KytNo, TxtAck}) {
        k->clear();
    }
    for (QComboBox* k : {CmbIslm, CmbBrcHsp, CmbAlcHsp}) {
        k->setEditText(QString());
    }
    for (QLineEdit* k : {TxtYtl, TxtUsd, TxtEuro}) {
        k->setText(SifirTutar);
    }
    TxtKur->setText(SifirKur);
    yukluBorclu_.reset();
    yukluAlacakli_.reset();
}

void TAKSITTAHSILAT::kutuBirakildi(QObject* kutu) {
    KasaTutarlari t{TxtYtl->text(), TxtUsd->text(), TxtEuro->text(), TxtKur->text()};
    const QString doviz = CmbPrBrm->currentText();
    if (kutu == TxtYtl) {
        ytlBirakildi(t, doviz);
    } else if (kutu == TxtUsd) {
        usdBirakildi(t, doviz, ustBarKuru(DovizUsd));
    } else {
        euroBirakildi(t, doviz);
    }
    TxtYtl->setText(t.ytl);
    TxtUsd->setText(t.usd);
    TxtEuro->setText(t.euro);
}

bool TAKSITTAHSILAT::eventFilter(QObject* nesne, QEvent* olay) {
    if (olay->type() == QEvent::FocusOut &&
        (nesne == TxtYtl || nesne == TxtUsd || nesne == TxtEuro)) {
        kutuBirakildi(nesne);
        return false;
    }
    if (olay->type() != QEvent::KeyPress) {
        return false;
    }
    const int tus = static_cast<QKeyEvent*>(olay)->key();
    if (tus != Qt::Key_Return && tus != Qt::Key_Enter) {
        return false;
    }
    if (nesne == KytNo) {
        KytNo_Enter();
        return true;
    }
    QWidget* sonraki = nullptr;
    if (nesne == TxtEvrNo) {
        sonraki = CmbIslm;
    } else if (nesne == CmbIslm) {
        sonraki = CmbBrcHsp;
    } else if (nesne == CmbBrcHsp) {
        sonraki = CmbAlcHsp;
    } else if (nesne == CmbAlcHsp) {
        sonraki = TxtAck;
    } else if (nesne == TxtAck) {
        sonraki = CmbPrBrm;
    } else if (nesne == CmbPrBrm) {
        sonraki = tutarKutusu(CmbPrBrm->currentText());
    } else {
        return false;
    }
    if (sonraki != nullptr) {
        sonraki->setFocus(Qt::OtherFocusReason);
    }
    return true;
}

QMap<QString, QVariant> TAKSITTAHSILAT::makbuz() const {
    return taksitMakbuzHucreleri(
        sirket(), {DtTrh->date(), CmbAlcHsp->currentText(), TxtAck->text(), CmbPrBrm->currentText(),
                   TxtYtl->text(), TxtUsd->text(), TxtEuro->text()});
}

void TAKSITTAHSILAT::Gonder_Click() {
    try {
        hucreleriGonder(TaksitMakbuzSablonu, makbuz(), OpYzdr->isChecked(),
                        CmbYzc->currentText().trimmed());
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

void TAKSITTAHSILAT::YzcKaydet_Click() {
    try {
        YZCKAYDET(TaksitMakbuzYaziciAnahtari, CmbYzc->currentText().trimmed());
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

}  // namespace onm
