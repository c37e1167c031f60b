/*
 * Lists the document types and lets the user add, rename and delete them through the functions of
 * EvrakTanimlari. TanimFormu is given the controls and calls back into the overrides. A selected
 * row fills the two boxes, and kaydet and sil work from those boxes together with the version the
 * base holds. After a successful write the boxes are emptied and the list is read again.
 */
#include "definitions/EVRAKTANIM.h"

#include <QLineEdit>
#include <QTableWidget>

#include "admin/PencereParcalari.h"
#include "core/Bildirim.h"
#include "definitions/EvrakTanimlari.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/Renk.h"
#include "platform/widgets/StyleButon.h"

namespace onm {

EVRAKTANIM::EVRAKTANIM()
    : TanimFormu(QStringLiteral("EVRAKTANIM"), QStringLiteral("Evrak Tanımları"), 6135, 4695) {
    Frames1 = cerceve(this, "Frames1", QStringLiteral("Evrak Tanımları"), 0, 0, 6135, 4695);
    resim(Frames1, "Image1", 6135, 4695);
    YENI = dugme(Frames1, "YENI", QStringLiteral("Yeni"), 240, 600, 855, 735);
    KAYDET = dugme(Frames1, "KAYDET", QStringLiteral("Kaydet"), 1200, 600, 855, 735);
    Sil_ = dugme(Frames1, "Sil_", QStringLiteral("Sil"), 2160, 600, 855, 735);
    CIK = dugme(Frames1, "CIK", QStringLiteral("Çıkış"), 3120, 600, 855, 735);
    StyleButon2 = dugme(Frames1, "StyleButon2", QStringLiteral("Yardım"), 4080, 600, 855, 735);
    etiket(Frames1, QStringLiteral("Evr.Kd."), 240, 1680, 820);
    TxtKd = kutu(Frames1, "TxtKd", 1080, 1560, 735, 0, 375);
    // The code cannot be typed: it comes from the selected row, or is blank after yeni. The grey
    // background shows this.
    TxtKd->setReadOnly(true);
    QPalette gri = TxtKd->palette();
    gri.setColor(QPalette::Base, windowsRengi(0x00C0C0C0));
    TxtKd->setPalette(gri);
    etiket(Frames1, QStringLiteral("Evr.Adı"), 2040, 1680, 855);
    TxtAd = kutu(Frames1, "TxtAd", 2880, 1560, 3015, 0, 375);
    GRID1 = denetim<QTableWidget>(Frames1, "GRID1", 240, 2040, 5655, 2415);
    // The base knows the buttons by its own names, so they are handed over before kur is called.
    yeniDugmesi = YENI;
    kaydetDugmesi = KAYDET;
    silDugmesi = Sil_;
    cikisDugmesi = CIK;
    yardimDugmesi = StyleButon2;
    kur({{QStringLiteral("Evrak Kodu"), 1500, Qt::AlignHCenter | Qt::AlignTop},
         {QStringLiteral("Evrak Adı"), 3000}},
        1123, false);
}

QList<QStringList> EVRAKTANIM::listeSatirlari(const QSqlDatabase& db) {
    return evrakListesi(db);
}

// The indexes follow the column order given to kur: code, then name. value() gives empty text for
// a short row.
void EVRAKTANIM::satirSecildi(const QStringList& satir) {
    TxtKd->setText(satir.value(0));
    TxtAd->setText(satir.value(1));
}

void EVRAKTANIM::yeni() {
    TxtKd->clear();
    TxtAd->clear();
}

// Names the table and key column that the version of a selected row belongs to.
std::optional<TanimFormu::SurumTablosu> EVRAKTANIM::surumTablosu() const {
    return SurumTablosu{QStringLiteral("Evrak_Turu"), QStringLiteral("Evrak_Kodu")};
}

void EVRAKTANIM::kaydet(const QSqlDatabase& db) {
    const TanimSonucu sonuc = evrakKaydet(db, TxtKd->text(), TxtAd->text(), yukluSurum());
    // Returning before yeni keeps the typed name in the box after a refusal.
    if (!sonuc.tamam()) {
        durduGoster(sonuc.mesaj);
        return;
    }
    // The held version described the row before this write, so it is dropped before the boxes are
    // emptied and the list is refilled.
    surumTut({});
    yeni();
    mesajGoster(TanimMesaji::KayitIslemiTamamlandi);
    FILTRELE();
}

void EVRAKTANIM::sil(const QSqlDatabase& db) {
    // The obstacle is looked for before the question, so the user is not asked to confirm a delete
    // that cannot happen. evrakSil can still refuse afterwards, as it also gets the loaded
    // version.
    if (const TanimSonucu engel = evrakSilmeEngeli(db, TxtKd->text()); !engel.tamam()) {
        mesajGoster(engel.mesaj);
        return;
    }
    if (!sor(QStringLiteral("Belirtilen Kayıt Silinecektir.Devam Edilsin mi?"))) {
        return;
    }
    if (const TanimSonucu sonuc = evrakSil(db, TxtKd->text(), yukluSurum()); !sonuc.tamam()) {
        durduGoster(sonuc.mesaj);
        return;
    }
    yeni();
    mesajGoster(TanimMesaji::SilmeTamamlandi);
    FILTRELE();
}

// TxtKd is left out because it is read-only for everyone.
QList<QWidget*> EVRAKTANIM::yazmaDenetimleri() const {
    return {TxtAd};
}

}  // namespace onm
