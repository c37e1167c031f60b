/*
 * Sets up the warehouse window on top of KodluTanimFormu, which is given its texts, sizes and
 * control names and supplies the controls. Deleting is done here with kodluSil, and a refill of
 * the list empties part of the edit controls.
 */
#include "definitions/DEPOTANIMLARI.h"

#include <QComboBox>
#include <QLineEdit>

namespace onm {

DEPOTANIMLARI::DEPOTANIMLARI()
    : KodluTanimFormu(
          {"DEPOTANIMLARI",
           QStringLiteral("Depo Tanımları"),
           KodluTur::Depo,
           7590,
           5310,
           QStringLiteral("Depo Tanımları"),
           QStringLiteral("Tanımlı Depolar"),
           2535,
           "CmbCrTur",
           "TxtDpKd",
           "TxtDpAd",
           {QStringLiteral("Depo Türü"), QStringLiteral("Depo Kodu"), QStringLiteral("Depo Adı")},
           1440,
           3135,
           1200,
           1560,
           1920,
           false}) {
    CmbCrTur = turKutusu();
    TxtDpKd = kodKutusu();
    TxtDpAd = adKutusu();
    kur({{QString(), 0},
         {QStringLiteral("Depo Kodu"), 1000},
         {QStringLiteral("Depo Adı"), 2500},
         {QStringLiteral("Ana Hesap Adı"), 2500}},
        1117);
}

// Drops the name and the record number of the row shown before; the type and the code stay as they
// are.
void DEPOTANIMLARI::listeDoldu() {
    TxtDpAd->clear();
    TxtKytNo->clear();
}

void DEPOTANIMLARI::sil(const QSqlDatabase& db) {
    // The blank check stands first, so the question is not asked when no code is filled in.
    // Answering no leaves everything unchanged.
    if (TxtDpKd->text().trimmed().isEmpty() ||
        !sor(QStringLiteral("Seçilen Depo Silinecektir. Devam Edilsin mi?"))) {
        return;
    }
    // The list and the edit controls keep the warehouse until the next refresh.
    if (const TanimSonucu sonuc =
            kodluSil(db, tur(), TxtDpKd->text(), TxtKytNo->text(), yukluSurum());
        !sonuc.tamam()) {
        durduGoster(sonuc.mesaj);
    }
}

}  // namespace onm
