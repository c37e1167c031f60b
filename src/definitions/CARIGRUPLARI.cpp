/*
 * Sets up the current-account group window on top of KodluTanimFormu, which is given the texts,
 * sizes and control names and supplies the controls. What is decided here is the list's columns,
 * the tooltips, the check for a chosen account type and the question asked before a delete.
 */
#include "definitions/CARIGRUPLARI.h"

#include <QComboBox>
#include <QLineEdit>

#include "core/Bildirim.h"
#include "platform/widgets/StyleButon.h"

namespace onm {

inline const QString CariTurunuSeciniz = QStringLiteral("Lütfen Cari Türünü Seçiniz.");

CARIGRUPLARI::CARIGRUPLARI()
    : KodluTanimFormu(
          {"CARIGRUPLARI",
           QStringLiteral("Cari Grup Tanımları"),
           KodluTur::CariGrubu,
           7815,
           5430,
           QStringLiteral("Cari Grup Bilgileri"),
           QStringLiteral("Mevcut Cari Grup Bilgileri"),
           2655,
           "CARITURCOMBO",
           "TxtGrpKd",
           "TxtGrpAd",
           {QStringLiteral("Cari Türü"), QStringLiteral("Grup Kodu"), QStringLiteral("Grup Adı")},
           1560,
           3255,
           1200,
           1680,
           2160,
           true}) {
    // These members point at the boxes the base holds, not at new ones; the names passed above
    // match the members. They must be set before kayitDenetimi or sil runs, as both use them
    // without a null check.
    CARITURCOMBO = turKutusu();
    TxtGrpKd = kodKutusu();
    TxtGrpAd = adKutusu();
    YENI->setToolTip(QStringLiteral("Yeni Cari Grubu Eklemek için Tıklayınız"));
    KAYDET->setToolTip(QStringLiteral("İşleminizi Kaydetmek için Tıklayınız"));
    Sil_->setToolTip(QStringLiteral("Geçerli Kaydı Silmek için Tıklayınız"));
    CIK->setToolTip(QStringLiteral("Modülden Çıkmak için Tıklayınız"));
    StyleButon2->setToolTip(QStringLiteral("Kestu Yazılım Yardım"));
    const Qt::Alignment orta = Qt::AlignHCenter | Qt::AlignTop;
    kur({{QString(), 0},
         {QStringLiteral("Grup Kodu"), 1200, orta},
         {QStringLiteral("Grup Adı"), 3000},
         {QStringLiteral("Ana Hesap Adı"), 3000}},
        1118);
}

// An empty result means there is no objection. A combo box with nothing selected has an empty
// current text and so gives the message.
QString CARIGRUPLARI::kayitDenetimi() const {
    return CARITURCOMBO->currentText().isEmpty() ? CariTurunuSeciniz : QString();
}

void CARIGRUPLARI::sil(const QSqlDatabase& db) {
    grubuSil(db, QStringLiteral("Seçilen Cari Grubu Silinecektir. Devam Edilsin mi?"), TxtGrpKd);
}

}  // namespace onm
