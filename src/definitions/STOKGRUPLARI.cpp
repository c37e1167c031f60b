/*
 * Builds the stock group window on KodluTanimFormu: the constructor hands over texts and measures,
 * keeps pointers to the base's boxes under this window's names, and describes the list through
 * kur. After a save, kaydedildi refills the list, and that refill ends in listeDoldu.
 */
#include "definitions/STOKGRUPLARI.h"

#include <QComboBox>
#include <QLineEdit>

#include "core/Bildirim.h"

namespace onm {

STOKGRUPLARI::STOKGRUPLARI()
    : KodluTanimFormu(
          {"STOKGRUPLARI",
           QStringLiteral("Stok Grupları"),
           KodluTur::StokGrubu,
           7815,
           5430,
           QStringLiteral("Stok Grup Bilgileri"),
           QStringLiteral("Mevcut Stok Grup Bilgileri"),
           2655,
           "CARITURCOMBO",
           "TxtGrpKd",
           "TxtGrpAd",
           {QStringLiteral("Hesap Türü"), QStringLiteral("Grup Kodu"), QStringLiteral("Grup Adı")},
           1560,
           3255,
           1200,
           1680,
           2160,
           false}) {
    CARITURCOMBO = turKutusu();
    TxtGrpKd = kodKutusu();
    TxtGrpKd->setEnabled(false);
    TxtGrpAd = adKutusu();
    kur({{QString(), 0},
         {QStringLiteral("Grup Kodu"), 1000},
         {QStringLiteral("Grup Adı"), 3000},
         {QStringLiteral("Ana Hesap"), 3000}},
        1119);
}

QString STOKGRUPLARI::kayitDenetimi() const {
    return CARITURCOMBO->currentText().isEmpty() ? QStringLiteral("Lütfen Cari Türünü Seçiniz.")
                                                 : QString();
}

void STOKGRUPLARI::kaydedildi(const TanimSonucu& sonuc) {
    // A successful refill below clears this number again through listeDoldu. If the refill fails,
    // it stays and the edit area still points at the saved row.
    TxtKytNo->setText(QString::number(sonuc.id));
    mesajGoster(TanimMesaji::KayitTamamlandi);
    FILTRELE();
}

void STOKGRUPLARI::listeDoldu() {
    // CARITURCOMBO is left out, which is what keeps the account chosen for the next group.
    TxtGrpKd->clear();
    TxtGrpAd->clear();
    TxtKytNo->clear();
}

void STOKGRUPLARI::sil(const QSqlDatabase& db) {
    // The row number, not the code, tells that a group is chosen.
    grubuSil(db, QStringLiteral("Seçilen Stok Grubu Silinecektir. Devam Edilsin mi?"), TxtKytNo);
}

}  // namespace onm
