#include "cash/KASAISLEM.h"

#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

#include "admin/PencereParcalari.h"
#include "cash/KasaMakbuzu.h"
#include "cash/KasaOrtak.h"
#include "cash/KasaParcalari.h"
#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "core/Kodlar.h"
#include "core/Oturum.h"
#include "core/YaziciSecimi.h"
#include "core/Yetki.h"
#include "platform/db/Baglanti.h"
#include "platform/print/Yazicilar.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/Pencere.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/TusGonder.h"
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

// The receipt is printed for cash collections and payments only.
bool makbuzluIslem(int kod) {
    return kod == IslemKodu::Nakit_Tahsilat || kod == IslemKodu::Nakit_Odeme;
}

}  // namespace

KASAISLEM::KASAISLEM() {
    setObjectName(QStringLiteral("KASAISLEM"));
    setWindowTitle(QStringLiteral("Kasa İşlemleri"));
    setAttribute(Qt::WA_DeleteOnClose);
    twipYaz(this, Kenar::Genislik, 6990);
    twipYaz(this, Kenar::Yukseklik, 6255);

    // The print panel lies behind the entry until "Yazdır" brings it forward.
    Frames2 = cerceve(this, "Frames2", QStringLiteral("Çıktı Seçenekleri"), 600, 2400, 5775, 2535);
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
    otoTamamla(CmbYzc, false);

    Frames1 = cerceve(this, "Frames1", QStringLiteral("Kasa İşlemleri"), 0, 0, 6975, 6240);
    Frames1->setAutoFillBackground(true);
    Image1 = denetim<QLabel>(Frames1, "Image1", 0, 0, 6975, 6240);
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
        tepe += 420;
        return t;
    };
    DtTrh = tarihKutusu(Frames1, "DtTrh", sol, satir("Tarih"));
    DtVade = tarihKutusu(Frames1, "DtVade", sol, satir("Vade Tarihi"));
    const float evrakTepe = satir("Evrak No.");
    TxtEvrNo = kutu(Frames1, "TxtEvrNo", sol, evrakTepe, 2415, 30);
    CmbIslm = liste(Frames1, "CmbIslm", sol, satir("İşlem Türü"), 4815);
    CmbBrcHsp = liste(Frames1, "CmbBrcHsp", sol, satir("Borçlu Hesap"), 4815);
    CmbAlcHsp = liste(Frames1, "CmbAlcHsp", sol, satir("Alacaklı Hesap"), 4815);
    TxtAck = kutu(Frames1, "TxtAck", sol, satir("Açıklama"), 4815, 255);
    CmbPrBrm = liste(Frames1, "CmbPrBrm", sol, satir("Para Birimi"), 1455);
    TxtYtl = kutu(Frames1, "TxtYtl", sol, satir("Tutar YTL"), 2055);
    TxtUsd = kutu(Frames1, "TxtUsd", sol, satir("Tutar USD"), 2055);
    TxtEuro = kutu(Frames1, "TxtEuro", sol, satir("Tutar EURO"), 2055);
    TxtKur = kutu(Frames1, "TxtKur", sol, satir("Döviz Kuru"), 2055);
    // The posting number lives inside the document-number box.
    KytNo = kutu(Frames1, "KytNo", sol + 2415 - 285, evrakTepe + 60, 255, 0, 195);

    for (QComboBox* k : {CmbIslm, CmbBrcHsp, CmbAlcHsp}) {
        otoTamamla(k, true);
    }
    otoTamamla(CmbPrBrm, false);
    CmbPrBrm->addItems({DovizYtl, DovizUsd, DovizEuro});
    for (QLineEdit* k : {TxtYtl, TxtUsd, TxtEuro, TxtKur}) {
        k->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    for (QLineEdit* k : {TxtEvrNo, TxtAck, TxtYtl, TxtUsd, TxtEuro}) {
        odaktaSec(k);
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
                                         TxtYtl, TxtUsd, TxtEuro, TxtKur, KytNo}) {
        o->installEventFilter(this);
    }
    girisiBosalt();
    TxtUsd->setEnabled(false);
    TxtEuro->setEnabled(false);

    connect(KAYDET, &StyleButon::clicked, this, &KASAISLEM::KAYDET_Click);
    connect(Sil_, &StyleButon::clicked, this, &KASAISLEM::Sil_Click);
    connect(YENI, &StyleButon::clicked, this, &KASAISLEM::YENI_Click);
    connect(CIK, &StyleButon::clicked, this, [this] { pencereyiKapat(this); });
    connect(BtnYzdr, &StyleButon::clicked, this, [this] { Frames2->raise(); });
    connect(StyleButon6, &StyleButon::clicked, this, [this] { Frames2->stackUnder(Frames1); });
    connect(StyleButon3, &StyleButon::clicked, this, &KASAISLEM::Gonder_Click);
    connect(StyleButon10, &StyleButon::clicked, this, &KASAISLEM::YzcKaydet_Click);
    connect(CmbPrBrm, &QComboBox::activated, this, [this] { dovizSec(true); });
}

KASAISLEM::~KASAISLEM() = default;

bool KASAISLEM::Load() {
    if (!DONEMKONTROL()) {
        return false;
    }
    const int tema = oturum().TemaNo.trimmed().toInt();
    Frames1->setStil(tema);
    Frames2->setStil(tema);
    FORMBOYUTLA(QStringLiteral("KASAISLEM"), this);
    try {
        CmbIslm->clear();
        QStringList adlar = kasaIslemAdlari(sirket());
        adlar.sort(Qt::CaseInsensitive);
        CmbIslm->addItems(adlar);
        CmbIslm->setEditText(QString());
        DtTrh->setDate(donemBugun());
        DtVade->setDate(DtTrh->date());
        yaziciListesi();
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
    return true;
}

void KASAISLEM::yetkiUygula(int cevap) {
    for (StyleButon* d : {KAYDET, Sil_, YENI}) {
        d->setEnabled(cevap == YetkiTam);
    }
}

bool KASAISLEM::yazabilir() const {
    if (pencereYetkisi(this) == YetkiTam) {
        return true;
    }
    mesajGoster(YetkiYokMesaji);
    return false;
}

void KASAISLEM::yaziciListesi() {
    const YaziciSecimi secim = YAZICIDOLDUR(KasaYaziciAnahtari, YAZICILAR(QStringLiteral("#")));
    CmbYzc->clear();
    CmbYzc->addItems(secim.secenekler);
    CmbYzc->setEditText(secim.secili);
}

KasaTutarlari KASAISLEM::tutarlar() const {
    return {TxtYtl->text(), TxtUsd->text(), TxtEuro->text(), TxtKur->text()};
}

void KASAISLEM::tutarlariYaz(const KasaTutarlari& t) {
    TxtYtl->setText(t.ytl);
    TxtUsd->setText(t.usd);
    TxtEuro->setText(t.euro);
    TxtKur->setText(t.kur);
}

KasaFisi KASAISLEM::fisOku() const {
    KasaFisi f;
    f.tarih = DtTrh->date();
    f.vade = DtVade->date();
    f.evrakNo = TxtEvrNo->text();
    f.islemAdi = CmbIslm->currentText();
    f.borcluAdi = CmbBrcHsp->currentText();
    f.alacakliAdi = CmbAlcHsp->currentText();
    f.borclu = seciliHesap(CmbBrcHsp, yukluBorclu_);
    f.alacakli = seciliHesap(CmbAlcHsp, yukluAlacakli_);
    f.aciklama = TxtAck->text();
    f.doviz = CmbPrBrm->currentText();
    f.ytl = TxtYtl->text();
    f.usd = TxtUsd->text();
    f.euro = TxtEuro->text();
    f.kur = TxtKur->text();
    f.kayitNo = KytNo->text().trimmed();
    return f;
}

void KASAISLEM::fisYaz(const KasaFisi& f) {
    DtTrh->setDate(f.tarih);
    DtVade->setDate(f.vade);
    TxtEvrNo->setText(f.evrakNo);
    CmbIslm->setEditText(f.islemAdi);
    TxtAck->setText(f.aciklama);
    CmbPrBrm->setEditText(f.doviz);
    tutarlariYaz({f.ytl, f.usd, f.euro, f.kur});
    KytNo->setText(f.kayitNo);
}

void KASAISLEM::girisiBosalt() {
    for (QLineEdit* k : {TxtEvrNo, KytNo, TxtAck}) {
        k->clear();
    }
    for (QComboBox* k : {CmbIslm, CmbBrcHsp, CmbAlcHsp}) {
        k->setEditText(QString());
    }
    CmbPrBrm->setEditText(DovizYtl);
    tutarlariYaz({SifirTutar, SifirTutar, SifirTutar, SifirKur});
    yukluBorclu_.reset();
    yukluAlacakli_.reset();
}

void KASAISLEM::YENI_Click() {
    girisiBosalt();
    TxtYtl->setEnabled(true);
    TxtUsd->setEnabled(false);
    TxtEuro->setEnabled(false);
}

void KASAISLEM::KAYDET_Click() {
    if (!yazabilir()) {
        return;
    }
    KasaFisi f = fisOku();
    try {
        if (const std::optional<QString> mesaj = kasaKaydet(sirket(), f)) {
            mesajGoster(*mesaj);
            return;
        }
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return;
    }
    TxtEvrNo->setText(f.evrakNo);
    TxtKur->setText(f.kur);
    KytNo->setText(f.kayitNo);
    yukluBorclu_ = f.borclu;
    yukluAlacakli_ = f.alacakli;
    mesajGoster(KasaMesaji::KayitTamam);
}

void KASAISLEM::Sil_Click() {
    if (!kasaKancalari().soruSor(KasaMesaji::SilmeSorusu)) {
        return;
    }
    if (KytNo->text().trimmed().isEmpty() || !yazabilir()) {
        return;
    }
    try {
        if (const std::optional<QString> mesaj = kasaSil(sirket(), KytNo->text())) {
            mesajGoster(*mesaj);
            return;
        }
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return;
    }
    const QString doviz = CmbPrBrm->currentText();
    girisiBosalt();
    CmbPrBrm->setEditText(doviz);
    mesajGoster(KasaMesaji::SilmeTamam);
}

void KASAISLEM::KytNo_Enter() {
    KasaFisi f = fisOku();
    try {
        if (const std::optional<QString> mesaj = kasaYukle(sirket(), KytNo->text(), f)) {
            // Nothing of another posting stays on screen for a save to write back.
            girisiBosalt();
            mesajGoster(*mesaj);
            return;
        }
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return;
    }
    fisYaz(f);
    yukluBorclu_ = f.borclu;
    yukluAlacakli_ = f.alacakli;
    hesapListeleri(false);
    const auto goster = [](QComboBox* kutu, const std::optional<KasaHesabi>& h, const QString& ad) {
        int sira = -1;
        for (int i = 0; h && i < kutu->count(); ++i) {
            if (ogeHesabi(kutu, i) == h) {
                sira = i;
                break;
            }
        }
        kutu->setCurrentIndex(sira);
        kutu->setEditText(ad);
    };
    goster(CmbBrcHsp, f.borclu, f.borcluAdi);
    goster(CmbAlcHsp, f.alacakli, f.alacakliAdi);
}

void KASAISLEM::listeDoldur(QComboBox* kutu, const QVariant& anaHesap) {
    int bos = 0;
    const QList<KasaHesabi> hesaplar = kasaHesaplari(sirket(), anaHesap, &bos);
    kutu->clear();
    for (int i = 0; i < bos; ++i) {
        mesajGoster(KasaMesaji::BosHesapAdi);
    }
    hesaplariDoldur(kutu, hesaplar);
    kutu->setEditText(QString());
}

void KASAISLEM::hesapListeleri(bool varsayilanlar) {
    try {
        const std::optional<KasaIslemTanimi> islem =
            kasaIslemTanimi(sirket(), CmbIslm->currentText());
        if (!islem) {
            if (varsayilanlar) {
                CmbIslm->setEditText(QString());
            } else {
                CmbBrcHsp->clear();
                CmbAlcHsp->clear();
            }
            mesajGoster(KasaMesaji::IslemTanimsiz);
            return;
        }
        listeDoldur(CmbAlcHsp, islem->alacakAna);
        if (varsayilanlar && !islem->msj2.isNull()) {
            CmbAlcHsp->setEditText(islem->msj2.toString());
        }
        listeDoldur(CmbBrcHsp, islem->borcAna);
        if (varsayilanlar && !islem->msj1.isNull()) {
            CmbBrcHsp->setEditText(islem->msj1.toString());
        }
        if (varsayilanlar) {
            BtnYzdr->setEnabled(makbuzluIslem(islem->kod));
        }
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

void KASAISLEM::HESAPDOLDUR() {
    if (CmbIslm->currentText() == odaktakiIslem_) {
        return;
    }
    hesapListeleri(true);
}

QLineEdit* KASAISLEM::tutarKutusu(const QString& doviz) const {
    if (doviz == DovizYtl) {
        return TxtYtl;
    }
    if (doviz == DovizUsd) {
        return TxtUsd;
    }
    return doviz == DovizEuro ? TxtEuro : nullptr;
}

void KASAISLEM::dovizSec(bool listeden) {
    const QString doviz = CmbPrBrm->currentText();
    QLineEdit* etkin = tutarKutusu(doviz);
    if (etkin == nullptr) {
        return;
    }
    if (doviz == DovizYtl) {
        TxtKur->setText(SifirTutar);
        if (listeden) {
            TxtYtl->setText(SifirTutar);
        }
        TxtUsd->setText(SifirTutar);
        TxtEuro->setText(SifirTutar);
    } else {
        TxtKur->setText(ustBarKuru(doviz));
    }
    for (QLineEdit* k : {TxtYtl, TxtUsd, TxtEuro}) {
        k->setEnabled(k == etkin);
    }
    etkin->setFocus(Qt::OtherFocusReason);
}

void KASAISLEM::enterIleIlerle(QObject* nesne) {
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
    }
    if (sonraki != nullptr) {
        sonraki->setFocus(Qt::OtherFocusReason);
    }
}

bool KASAISLEM::eventFilter(QObject* nesne, QEvent* olay) {
    switch (olay->type()) {
        case QEvent::KeyPress: {
            const int tus = static_cast<QKeyEvent*>(olay)->key();
            if (tus != Qt::Key_Return && tus != Qt::Key_Enter) {
                return false;
            }
            if (nesne == KytNo) {
                KytNo_Enter();
                return true;
            }
            const bool tutarKutusuMu =
                nesne == TxtYtl || nesne == TxtUsd || nesne == TxtEuro || nesne == TxtKur;
            if (!tutarKutusuMu) {
                enterIleIlerle(nesne);
            }
            return true;
        }
        case QEvent::FocusIn:
            if (nesne == CmbIslm) {
                odaktakiIslem_ = CmbIslm->currentText();
            }
            if (auto* kutu = qobject_cast<QComboBox*>(nesne)) {
                // After the press that gave the focus, which would place the caret.
                QTimer::singleShot(0, kutu, [kutu] { kutu->lineEdit()->selectAll(); });
            }
            return false;
        case QEvent::FocusOut: {
            if (nesne == CmbIslm) {
                HESAPDOLDUR();
            } else if (nesne == CmbPrBrm) {
                const QString doviz = CmbPrBrm->currentText();
                if (doviz != DovizYtl && doviz != DovizUsd && doviz != DovizEuro) {
                    CmbPrBrm->setEditText(DovizYtl);
                }
                dovizSec(false);
            } else if (nesne == TxtYtl || nesne == TxtUsd || nesne == TxtEuro || nesne == TxtKur) {
                KasaTutarlari t = tutarlar();
                const QString doviz = CmbPrBrm->currentText();
                if (nesne == TxtYtl) {
                    ytlBirakildi(t, doviz);
                } else if (nesne == TxtUsd) {
                    usdBirakildi(t, doviz, ustBarKuru(DovizUsd));
                } else if (nesne == TxtEuro) {
                    euroBirakildi(t, doviz);
                } else {
                    kurBirakildi(t, doviz);
                }
                tutarlariYaz(t);
            }
            return false;
        }
        default:
            return false;
    }
}

void KASAISLEM::Gonder_Click() {
    MakbuzGirdisi g;
    g.tarih = DtTrh->date();
    g.islemAdi = CmbIslm->currentText();
    g.borclu = seciliHesap(CmbBrcHsp, yukluBorclu_);
    g.alacakli = seciliHesap(CmbAlcHsp, yukluAlacakli_);
    g.borcluAdi = CmbBrcHsp->currentText();
    g.alacakliAdi = CmbAlcHsp->currentText();
    g.aciklama = TxtAck->text();
    g.doviz = CmbPrBrm->currentText();
    g.ytl = TxtYtl->text();
    g.usd = TxtUsd->text();
    g.euro = TxtEuro->text();
    try {
        const QMap<QString, QVariant> hucreler = makbuzHucreleri(sirket(), g);
        if (kasaKancalari().makbuzYazdir) {
            kasaKancalari().makbuzYazdir(hucreler, OpYzdr->isChecked(),
                                         CmbYzc->currentText().trimmed());
        }
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

void KASAISLEM::YzcKaydet_Click() {
    try {
        YZCKAYDET(KasaYaziciAnahtari, CmbYzc->currentText());
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

}  // namespace onm
