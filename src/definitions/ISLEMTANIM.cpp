/*
 * Builds the window that edits posting kinds and moves their texts between its controls and the
 * functions that read and write the islem table. A selected row fills the edit controls, and
 * saving sends all of them back together with the version kept from loading. The code box decides
 * what a save does: empty adds a kind, filled changes that one. After a completed save or delete
 * the list is refilled through FILTRELE(), and Check1 decides whether it includes the system's
 * kinds.
 */
#include "definitions/ISLEMTANIM.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>

#include "admin/PencereParcalari.h"
#include "core/Bildirim.h"
#include "definitions/IslemTanimlari.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/ListeKutusu.h"
#include "platform/widgets/StyleButon.h"

namespace onm {

ISLEMTANIM::ISLEMTANIM()
    : TanimFormu(QStringLiteral("ISLEMTANIM"), QStringLiteral("İşlem Tanımları"), 13110, 7350) {
    Frames1 = cerceve(this, "Frames1", QStringLiteral("İşlem Tanımları"), 0, 0, 13095, 7335);
    Sil_ = dugme(Frames1, "Sil_", QStringLiteral("Sil"), 120, 480, 1815, 495);
    CIK = dugme(Frames1, "CIK", QStringLiteral("Çıkış"), 2040, 480, 1815, 495);
    CIK->setToolTip(QStringLiteral("Modülden Çıkmak için Tıklayınız"));
    BtnHelp = dugme(Frames1, "BtnHelp", QStringLiteral("Yardım"), 3960, 480, 1815, 495);
    BtnHelp->setToolTip(QStringLiteral("Kestu Yazılım Yardım"));
    etiket(Frames1, QStringLiteral("İşlem Kod"), 120, 1200, 975);
    etiket(Frames1, QStringLiteral("İşlem Adı"), 1440, 1200, 1095);
    etiket(Frames1, QStringLiteral("Borçlu Ana Hsp."), 4320, 1200, 1695);
    etiket(Frames1, QStringLiteral("Alacaklı Ana Hsp."), 6240, 1200, 1695);
    etiket(Frames1, QStringLiteral("Hesap Türü"), 8520, 1200, 1215);
    TxtIslmKod = kutu(Frames1, "TxtIslmKod", 120, 1440, 975, 0, 360);
    // The code is never typed: it comes from the selected row or stays empty, and islemKaydet
    // chooses between insert and update by it.
    TxtIslmKod->setReadOnly(true);
    TxtIslm = kutu(Frames1, "TxtIslm", 1320, 1440, 2775, 0, 360);
    TxtBrc = kutu(Frames1, "TxtBrc", 4320, 1440, 1095, 0, 360);
    TxtAlc = kutu(Frames1, "TxtAlc", 6240, 1440, 1095, 0, 360);
    CmbTur = tamamlayanKutu(Frames1, "CmbTur", 8520, 1440, 2295);
    CmbTur->addItems({QStringLiteral("Kasa"), QStringLiteral("Cari"), QStringLiteral("Kasa/Cari")});
    // A combo box selects its first item when items are added to an empty one. Without this line a
    // new kind would open with "Kasa" chosen and be saved with it.
    metniGoster(CmbTur, QString());
    Check1 = denetim<QCheckBox>(Frames1, "Check1", 11040, 1560, 255, 255);
    etiket(Frames1, QStringLiteral("Mesaj 1"), 120, 1800, 975);
    etiket(Frames1, QStringLiteral("Mesaj 2"), 4320, 1800, 1215);
    etiket(Frames1, QStringLiteral("Evrak Türü"), 8520, 1800, 1215);
    TxtMsj1 = kutu(Frames1, "TxtMsj1", 120, 2040, 3975, 0, 360);
    TxtMsj2 = kutu(Frames1, "TxtMsj2", 4320, 2040, 3975, 0, 360);
    CmbEvr = tamamlayanKutu(Frames1, "CmbEvr", 8520, 2040, 2295);
    StyleButon2 = dugme(Frames1, "StyleButon2", QStringLiteral("Yeni"), 11040, 2040, 855, 375);
    StyleButon1 = dugme(Frames1, "StyleButon1", QStringLiteral("Kaydet"), 12000, 2040, 855, 375);
    GRID1 = denetim<QTableWidget>(Frames1, "GRID1", 120, 2520, 12735, 4575);
    // The form's own button names are tied to the role pointers inherited from TanimFormu, so a
    // button replaced here must be assigned there too.
    yeniDugmesi = StyleButon2;
    kaydetDugmesi = StyleButon1;
    silDugmesi = Sil_;
    cikisDugmesi = CIK;
    yardimDugmesi = BtnHelp;

    // Every live kind at first: a new company has none of its own, and an empty list looked
    // like kinds that had not been read.
    Check1->setChecked(true);
    // clicked comes from the user's click and not from setChecked(), so setting the box in code
    // does not refill the list.
    connect(Check1, &QCheckBox::clicked, this, [this] { FILTRELE(); });
    const Qt::Alignment orta = Qt::AlignHCenter | Qt::AlignTop;
    // These eight columns follow the cell order of islemListesi, and satirSecildi reads the same
    // cells by index. A column moved here must move in both.
    kur({{QStringLiteral("İşlem Kodu"), 1200, orta},
         {QStringLiteral("İşlem Adı"), 2000},
         {QStringLiteral("Borçlu Ana Hsp."), 1500, orta},
         {QStringLiteral("Alacaklı Ana Hsp."), 1500, orta},
         {QStringLiteral("Hesap Türü"), 1200, orta},
         {QStringLiteral("Mesaj 1"), 2200},
         {QStringLiteral("Mesaj 2"), 2200},
         {QStringLiteral("Evrak Türü"), 2000}},
        1122, false);
}

void ISLEMTANIM::yukle(const QSqlDatabase& db) {
    // Cleared first so that a repeated load does not double the entries; the text is emptied
    // afterwards because adding the items selects the first one.
    CmbEvr->clear();
    CmbEvr->addItems(islemEvrakSecenekleri(db));
    metniGoster(CmbEvr, QString());
}

QList<QStringList> ISLEMTANIM::listeSatirlari(const QSqlDatabase& db) {
    return islemListesi(db, Check1->isChecked());
}

void ISLEMTANIM::satirSecildi(const QStringList& s) {
    TxtIslmKod->setText(s.value(0));
    TxtIslm->setText(s.value(1));
    TxtBrc->setText(s.value(2));
    TxtAlc->setText(s.value(3));
    // A kind without an account type shows none, never the type of the row shown before.
    metniGoster(CmbTur, hesapTuruBasligi(s.value(4)));
    TxtMsj1->setText(s.value(5));
    TxtMsj2->setText(s.value(6));
    // The cell has the form "22   Name" while the combo's entries read "22 - Name". Both save
    // alike, since islemKaydet takes just the leading digits.
    metniGoster(CmbEvr, s.value(7));
}

void ISLEMTANIM::yeni() {
    // Emptying the code box is what turns the next save into an insert.
    for (QLineEdit* k : {TxtIslmKod, TxtIslm, TxtBrc, TxtAlc, TxtMsj1, TxtMsj2}) {
        k->clear();
    }
    metniGoster(CmbTur, QString());
    metniGoster(CmbEvr, QString());
}

std::optional<TanimFormu::SurumTablosu> ISLEMTANIM::surumTablosu() const {
    return SurumTablosu{QStringLiteral("islem"), QStringLiteral("islem_Kod")};
}

void ISLEMTANIM::kaydet(const QSqlDatabase& db) {
    // The values fill IslemTanimi by position. Its fields are all QString, so two swapped entries
    // would still compile and store one text in the other's column.
    const TanimSonucu sonuc =
        islemKaydet(db, {TxtIslmKod->text(), TxtIslm->text(), TxtBrc->text(), TxtAlc->text(),
                         CmbTur->currentText(), TxtMsj1->text(), TxtMsj2->text(),
                         CmbEvr->currentText(), yukluSurum()});
    // A refused save leaves the typed texts in the controls and skips the refill, so the user's
    // input is not lost.
    if (!sonuc.tamam()) {
        durduGoster(sonuc.mesaj);
        return;
    }
    // The kind stays in the edit controls: the next save is over this version.
    if (!TxtIslmKod->text().trimmed().isEmpty()) {
        surumTut(sonuc.surum);
    }
    mesajGoster(TanimMesaji::KayitIslemiTamamlandi);
    FILTRELE();
}

// The block is asked before the question, so the user does not confirm a delete that cannot
// happen. islemSil tests it again in its own transaction, because a posting may be entered while
// the question is open.
void ISLEMTANIM::sil(const QSqlDatabase& db) {
    const QString kod = TxtIslmKod->text();
    if (kod.trimmed().isEmpty()) {
        return;
    }
    if (const TanimSonucu engel = islemSilmeEngeli(db, kod); !engel.tamam()) {
        mesajGoster(engel.mesaj);
        return;
    }
    if (!sor(QStringLiteral("Seçilen İşlem Silinecektir. Devam Edilsin mi?"))) {
        return;
    }
    if (const TanimSonucu sonuc = islemSil(db, kod, yukluSurum()); !sonuc.tamam()) {
        durduGoster(sonuc.mesaj);
        return;
    }
    mesajGoster(TanimMesaji::SilmeTamamlandi);
    FILTRELE();
}

// The code box is left out because it is read-only, and Check1 because it filters the list and
// writes nothing.
QList<QWidget*> ISLEMTANIM::yazmaDenetimleri() const {
    return {TxtIslm, TxtBrc, TxtAlc, CmbTur, TxtMsj1, TxtMsj2, CmbEvr};
}

}  // namespace onm
