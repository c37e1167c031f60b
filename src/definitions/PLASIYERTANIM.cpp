#include "definitions/PLASIYERTANIM.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include "admin/PencereParcalari.h"
#include "core/Bildirim.h"
#include "core/Oturum.h"
#include "definitions/Plasiyerler.h"
#include "platform/db/Baglanti.h"
#include "platform/format/TurkceMetin.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/ListeKutusu.h"
#include "platform/widgets/SecilenOge.h"
#include "platform/widgets/StyleButon.h"

namespace onm {
namespace {

QSqlDatabase sistemVeritabani() {
    return Baglanti::ac(oturum().SistemBaglanti, VeritabaniTuru::Sistem);
}

}  // namespace

PLASIYERTANIM::PLASIYERTANIM()
    : TanimFormu(QStringLiteral("PLASIYERTANIM"), QStringLiteral("Plasiyer Tanımları"), 6030,
                 6735) {
    Frames1 = cerceve(this, "Frames1", QStringLiteral("Plasiyer Bilgileri"), 0, 0, 6015, 6735);
    denetim<QLabel>(Frames1, "Image1", 0, 0, 6015, 6735)->lower();
    CIK = dugme(Frames1, "CIK", QStringLiteral("Çıkış"), 240, 480, 1215, 495);
    StyleButon2 = dugme(Frames1, "StyleButon2", QStringLiteral("Yardım"), 1560, 480, 1215, 495);
    xxx = dugme(Frames1, "xxx", QStringLiteral("X"), 5520, 90, 375, 255);
    TxtId = kutu(Frames1, "TxtId", 5520, 480, 375, 0, 360);
    TxtId->setReadOnly(true);
    TxtId->hide();
    etiket(Frames1, QStringLiteral("Kullanıcı"), 0, 840, 1215)->hide();
    CmbUsr = denetim<QComboBox>(Frames1, "CmbUsr", 1680, 720, 3615, 360);
    CmbUsr->setEditable(true);
    CmbUsr->hide();
    etiket(Frames1, QStringLiteral("Plasiyer Tanımı"), 240, 1320, 1695);
    CmbHsp = tamamlayanKutu(Frames1, "CmbHsp", 1920, 1200, 3855);
    plasiyerSecimi_ = new SecilenOge(CmbHsp);
    etiket(Frames1, QStringLiteral("Stok Grubu"), 240, 1800, 1215);
    CmbSt = tamamlayanKutu(Frames1, "CmbSt", 1920, 1680, 3855);
    etiket(Frames1, QStringLiteral("Oran %"), 240, 2280, 1215);
    TxtOrn = kutu(Frames1, "TxtOrn", 1920, 2160, 975, 0, 360);
    YENI = dugme(Frames1, "YENI", QStringLiteral("Yeni"), 3000, 2160, 855, 375);
    KAYDET = dugme(Frames1, "KAYDET", QStringLiteral("Kaydet"), 3960, 2160, 855, 375);
    Sil_ = dugme(Frames1, "Sil_", QStringLiteral("Sil"), 4920, 2160, 855, 375);
    GRID1 = denetim<QTableWidget>(Frames1, "GRID1", 240, 2760, 5535, 3735);
    yeniDugmesi = YENI;
    kaydetDugmesi = KAYDET;
    silDugmesi = Sil_;
    cikisDugmesi = CIK;
    yardimDugmesi = StyleButon2;
    kapatDugmesi = xxx;

    // The combo box, not its text box, takes and loses the focus.
    CmbHsp->installEventFilter(this);
    TxtOrn->installEventFilter(this);
    const Qt::Alignment orta = Qt::AlignHCenter | Qt::AlignTop;
    kur({{QString(), 0, orta},
         {QStringLiteral("Stok Grubu"), 3500},
         {QStringLiteral("Prim Oranı"), 1500, orta}},
        1132, false);
}

void PLASIYERTANIM::yukle(const QSqlDatabase& db) {
    CmbHsp->clear();
    for (const PlasiyerAdi& p : plasiyerler(db)) {
        CmbHsp->addItem(p.ad, QVariant::fromValue(p.hesap));
    }
    metniGoster(CmbHsp, QString());
    CmbSt->clear();
    for (const StokGrubu& g : plasiyerStokGruplari(db)) {
        CmbSt->addItem(g.ad, g.kod);
    }
    metniGoster(CmbSt, QString());
    CmbUsr->clear();
    CmbUsr->addItems(plasiyerKullanicilari(sistemVeritabani()));
    metniGoster(CmbUsr, QString());
}

QVariant PLASIYERTANIM::seciliVeri(const QComboBox* kutu) const {
    // The key of the item the text names; a typed text that names no item has none.
    const int i = kutu->findText(kutu->currentText(), Qt::MatchExactly);
    return i < 0 ? QVariant() : kutu->itemData(i);
}

std::optional<PlasiyerHesabi> PLASIYERTANIM::seciliPlasiyer() const {
    // A personnel account and a salesman may share a name: the item picked, by its key.
    const int i = plasiyerSecimi_->oge();
    return i < 0 ? std::nullopt
                 : std::optional<PlasiyerHesabi>(CmbHsp->itemData(i).value<PlasiyerHesabi>());
}

QList<QStringList> PLASIYERTANIM::listeSatirlari(const QSqlDatabase& db) {
    const std::optional<PlasiyerHesabi> hesap =
        plasiyerBul(db, CmbHsp->currentText().trimmed(), seciliPlasiyer()).hesap;
    return hesap ? plasiyerListesi(db, *hesap) : QList<QStringList>{};
}

void PLASIYERTANIM::listeDoldu() {
    // The user of the salesman listed, none when his rates name none: never the one of the
    // salesman listed before, whom a save would tie to this salesman's rates.
    const QString ad = satirlar().isEmpty()
                           ? QString()
                           : plasiyerKullaniciAdi(sistemVeritabani(), satirlar().first().value(4));
    metniGoster(CmbUsr, ad);
}

void PLASIYERTANIM::satirSecildi(const QStringList& satir) {
    TxtId->setText(satir.value(0));
    metniGoster(CmbSt, satir.value(1));
    // The full rate, not the one decimal the list shows: a save keeps it.
    TxtOrn->setText(satir.value(3));
}

void PLASIYERTANIM::yeni() {
    metniGoster(CmbSt, QString());
    TxtOrn->clear();
    TxtId->clear();
    surumTut({});
}

std::optional<TanimFormu::SurumTablosu> PLASIYERTANIM::surumTablosu() const {
    return SurumTablosu{QStringLiteral("Plasiyer"), QStringLiteral("ID")};
}

void PLASIYERTANIM::kaydet(const QSqlDatabase& db) {
    PlasiyerTanimi t;
    t.id = TxtId->text();
    t.hesap = seciliPlasiyer();
    t.hesapAdi = CmbHsp->currentText();
    if (const QVariant v = seciliVeri(CmbSt); v.isValid()) {
        t.stokGrubu = v.toString();
    }
    t.stokGrubuAdi = CmbSt->currentText();
    t.oran = TxtOrn->text();
    t.kullaniciAdi = CmbUsr->currentText();
    t.surum = yukluSurum();
    const TanimSonucu sonuc = plasiyerKaydet(db, sistemVeritabani(), t);
    if (!sonuc.tamam()) {
        durduGoster(sonuc.mesaj);
        return;
    }
    // The rate stays in the edit controls: the next save is over this version.
    TxtId->setText(QString::number(sonuc.id));
    surumTut(sonuc.surum);
    mesajGoster(TanimMesaji::KayitIslemiTamamlandi);
    FILTRELE();
}

void PLASIYERTANIM::sil(const QSqlDatabase& db) {
    if (TxtId->text().isEmpty() ||
        !sor(QStringLiteral("Seçilen Tanım Silinecektir. Devam Edilsin mi?"))) {
        return;
    }
    if (const TanimSonucu sonuc = plasiyerSil(db, TxtId->text(), yukluSurum()); !sonuc.tamam()) {
        durduGoster(sonuc.mesaj);
        return;
    }
    mesajGoster(TanimMesaji::SilmeTamamlandi);
    yeni();
    FILTRELE();
}

void PLASIYERTANIM::plasiyerdenCikildi() {
    // Another salesman, of another name or of the same: the edit area starts a new rate for him.
    if (CmbHsp->currentText() != girisMetni_ || seciliPlasiyer() != girisPlasiyeri_) {
        yeni();
    }
    FILTRELE();
}

bool PLASIYERTANIM::eventFilter(QObject* nesne, QEvent* olay) {
    // The box's own list opening and closing is no leaving of the box: a salesman picked from
    // it is another one when the box is left.
    const bool listesi = (olay->type() == QEvent::FocusIn || olay->type() == QEvent::FocusOut) &&
                         static_cast<QFocusEvent*>(olay)->reason() == Qt::PopupFocusReason;
    if (nesne == CmbHsp && !listesi) {
        if (olay->type() == QEvent::FocusIn) {
            girisMetni_ = CmbHsp->currentText();
            girisPlasiyeri_ = seciliPlasiyer();
        } else if (olay->type() == QEvent::FocusOut) {
            plasiyerdenCikildi();
        }
    } else if (nesne == TxtOrn && olay->type() == QEvent::FocusOut) {
        const std::optional<double> oran = sayiOku(TxtOrn->text().trimmed());
        TxtOrn->setText(oran ? komisyonOraniMetni(*oran) : QStringLiteral("0"));
    }
    return TanimFormu::eventFilter(nesne, olay);
}

QList<QWidget*> PLASIYERTANIM::yazmaDenetimleri() const {
    return {CmbSt, TxtOrn};
}

}  // namespace onm
