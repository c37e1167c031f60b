#include "documents/lists/FATURALIST.h"

#include <QLabel>
#include <QLineEdit>

#include "admin/PencereParcalari.h"
#include "core/Oturum.h"
#include "platform/format/TurkceMetin.h"
#include "platform/widgets/Frames.h"

namespace onm {
namespace {

const BelgeListesiTanimi& tanimi() {
    static const BelgeListesiTanimi t{
        "FATURALIST",
        QStringLiteral("Fatura Listesi"),
        BelgeListesiTuru::Fatura,
        QStringLiteral("Fatura Türü"),
        QStringLiteral("Baş. Fatura No."),
        QStringLiteral("Bit. Fatura No."),
        {QStringLiteral("Alış Faturası"), QStringLiteral("Satış Faturası"),
         QStringLiteral("Alış İade Faturası"), QStringLiteral("Satış İade Faturası")},
        QStringLiteral("Fatura_Listesi"),
        QStringLiteral("FtrList.xlsx"),
        QStringLiteral("FATURA"),
        {FaturaSutunu::BA, FaturaSutunu::Ytl, FaturaSutunu::Usd, FaturaSutunu::Euro},
        false,
        true,
        1300};
    return t;
}

QLineEdit* toplamKutusu(QWidget* ust, const char* ad, float sol) {
    QLineEdit* k = kutu(ust, ad, sol, 7400, 1800);
    k->setReadOnly(true);
    k->setAlignment(Qt::AlignRight);
    return k;
}

QString bicimli(double deger, const QString& maske) {
    return sayiBicimle(deger, maske.isEmpty() ? QStringLiteral("##,###0.00") : maske);
}

}  // namespace

FATURALIST::FATURALIST() : BelgeListesi(tanimi()) {
    LblGenBky = etiket(Frames1, QStringLiteral("GENEL TOPLAM"), 5400, 7520, 1700);
    LblGenBky->setObjectName(QStringLiteral("LblGenBky"));
    LblYtl = etiket(Frames1, QStringLiteral("YTL"), 7440, 7000, 1000);
    LblYtl->setObjectName(QStringLiteral("LblYtl"));
    LblUsd = etiket(Frames1, QStringLiteral("USD"), 9440, 7000, 1000);
    LblUsd->setObjectName(QStringLiteral("LblUsd"));
    LblEuro = etiket(Frames1, QStringLiteral("EURO"), 11440, 7000, 1000);
    LblEuro->setObjectName(QStringLiteral("LblEuro"));
    TxtYtlTplm = toplamKutusu(Frames1, "TxtYtlTplm", 7440);
    TxtDvz1Tplm = toplamKutusu(Frames1, "TxtDvz1Tplm", 9440);
    TxtDvz2Tplm = toplamKutusu(Frames1, "TxtDvz2Tplm", 11440);
    toplamlariGoster();
}

void FATURALIST::aramaBasladi(const QSqlDatabase& db) {
    toplamlar_ = faturaToplamlari(db, filtre());
    toplamlariGoster();
}

void FATURALIST::toplamlariGoster() {
    const Oturum& o = oturum();
    TxtYtlTplm->setText(bicimli(toplamlar_.ytl, o.TutarFormat));
    TxtDvz1Tplm->setText(bicimli(toplamlar_.usd, o.Dvz1TutarFormat));
    TxtDvz2Tplm->setText(bicimli(toplamlar_.euro, o.Dvz2TutarFormat));
}

}  // namespace onm
