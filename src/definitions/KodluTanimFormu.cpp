/*
 * Gives the windows for coded rows under a main account their common layout and behaviour. Tasarim
 * supplies names, texts and positions, and its `tur` is passed to every kodlu... call to select
 * what is read and written. A selected row fills the visible controls and the hidden row number; a
 * save or delete sends these back with the kept version. Derived windows adjust the save through
 * kayitDenetimi() before it and kaydedildi() after it.
 */
#include "definitions/KodluTanimFormu.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include "admin/PencereParcalari.h"
#include "core/Bildirim.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/ListeKutusu.h"
#include "platform/widgets/StyleButon.h"

namespace onm {

KodluTanimFormu::KodluTanimFormu(const Tasarim& t)
    : TanimFormu(QString::fromLatin1(t.ad), t.baslik, t.en, t.boy), tasarim_(t) {
    const float altBoy = t.boy - t.ustBoy;
    Frames1 = cerceve(this, "Frames1", t.ustBaslik, 0, 0, t.en, t.ustBoy);
    resim(Frames1, "Image1", t.en, t.ustBoy);
    YENI = dugme(Frames1, "YENI", QStringLiteral("Yeni"), 240, 480, 1335, 615);
    KAYDET = dugme(Frames1, "KAYDET", QStringLiteral("Kaydet"), 1680, 480, 1335, 615);
    Sil_ = dugme(Frames1, "Sil_", QStringLiteral("Sil"), 3120, 480, 1335, 615);
    CIK = dugme(Frames1, "CIK", QStringLiteral("Çıkış"), 4560, 480, 1335, 615);
    StyleButon2 = dugme(Frames1, "StyleButon2", QStringLiteral("Yardım"), 6000, 480, 1335, 615);
    // Placed from the right edge: 495 less the width of 375 leaves a margin of 120 at any window
    // width.
    xxx = dugme(Frames1, "xxx", QStringLiteral("X"), t.en - 495, 90, 375, 255);
    yeniDugmesi = YENI;
    kaydetDugmesi = KAYDET;
    silDugmesi = Sil_;
    cikisDugmesi = CIK;
    yardimDugmesi = StyleButon2;
    kapatDugmesi = xxx;
    // Never shown: it carries the selected row's number from satirSecildi to the save and the
    // delete.
    TxtKytNo = kutu(Frames1, "TxtKytNo", 4920, t.adTepe, 375);
    TxtKytNo->hide();
    etiket(Frames1, t.etiketler.value(0), 240, t.turTepe + 120, 1095);
    etiket(Frames1, t.etiketler.value(1), 240, t.kodTepe + 120, 1095);
    etiket(Frames1, t.etiketler.value(2), 240, t.adTepe + 120, 1095);
    tur_ = tamamlayanKutu(Frames1, t.turAdi, t.kutuSol, t.turTepe, t.kutuEn, t.sagOkEnter);
    kod_ = kutu(Frames1, t.kodAdi, t.kutuSol, t.kodTepe, 735, 2, 360);
    kod_->setReadOnly(true);
    ad_ = kutu(Frames1, t.adAdi, t.kutuSol, t.adTepe, t.kutuEn, 0, 360);
    // The lower frame starts 15 twips inside the upper one, so their borders overlap.
    Frames2 = cerceve(this, "Frames2", t.altBaslik, 0, t.ustBoy - 15, t.en, altBoy);
    resim(Frames2, "Image2", t.en, altBoy);
    GRID1 = denetim<QTableWidget>(Frames2, "GRID1", 120, 480, t.en - 360, altBoy - 600);
}

void KodluTanimFormu::yukle(const QSqlDatabase& db) {
    tur_->clear();
    tur_->addItems(kodluAnaHesaplar(db, tasarim_.tur));
    // Adding items to an empty combo selects the first, which would otherwise stand as a main
    // account nobody chose.
    metniGoster(tur_, QString());
}

std::optional<TanimFormu::SurumTablosu> KodluTanimFormu::surumTablosu() const {
    return SurumTablosu{kodluTablo(tasarim_.tur), QStringLiteral("ID")};
}

QList<QStringList> KodluTanimFormu::listeSatirlari(const QSqlDatabase& db) {
    return kodluListe(db, tasarim_.tur);
}

// Cells 0 to 3 of a kodluListe row are row number, code, name and main account; a change of that
// order must be followed here.
void KodluTanimFormu::satirSecildi(const QStringList& satir) {
    TxtKytNo->setText(satir.value(0));
    kod_->setText(satir.value(1));
    ad_->setText(satir.value(2));
    metniGoster(tur_, satir.value(3));
}

void KodluTanimFormu::yeni() {
    hepsiniBosalt();
}

void KodluTanimFormu::hepsiniBosalt() {
    metniGoster(tur_, QString());
    kod_->clear();
    ad_->clear();
    TxtKytNo->clear();
    // The version goes together with the row number, so the next save is not compared with the row
    // shown before.
    surumTut({});
}

void KodluTanimFormu::kaydet(const QSqlDatabase& db) {
    if (const QString mesaj = kayitDenetimi(); !mesaj.isEmpty()) {
        mesajGoster(mesaj);
        return;
    }
    const TanimSonucu sonuc = kodluKaydet(
        db, tasarim_.tur,
        {TxtKytNo->text(), kod_->text(), ad_->text(), tur_->currentText(), yukluSurum()});
    if (!sonuc.tamam()) {
        durduGoster(sonuc.mesaj);
        return;
    }
    // Version and code are set before kaydedildi() runs. The default empties them again, but an
    // override that keeps the row on screen finds both up to date.
    surumTut(sonuc.surum);
    kod_->setText(sonuc.kod);
    kaydedildi(sonuc);
}

void KodluTanimFormu::kaydedildi(const TanimSonucu&) {
    hepsiniBosalt();
    mesajGoster(TanimMesaji::KayitTamamlandi);
    FILTRELE();
}

// The code, row number and version are read from the controls, so the controls may be emptied only
// after kodluSil has returned. A refusal leaves them filled.
void KodluTanimFormu::grubuSil(const QSqlDatabase& db, const QString& soru,
                               const QLineEdit* secili) {
    if (!sor(soru) || secili->text().trimmed().isEmpty()) {
        return;
    }
    if (const TanimSonucu sonuc =
            kodluSil(db, tasarim_.tur, kod_->text(), TxtKytNo->text(), yukluSurum());
        !sonuc.tamam()) {
        durduGoster(sonuc.mesaj);
        return;
    }
    hepsiniBosalt();
    FILTRELE();
    mesajGoster(TanimMesaji::SilmeTamamlandi);
}

// The code box is read-only and the row number hidden, so neither is listed.
QList<QWidget*> KodluTanimFormu::yazmaDenetimleri() const {
    return {tur_, ad_};
}

}  // namespace onm
