/*
 * Turns a theme number into colours and a frame style, paints widgets with the resulting
 * two-colour gradient and keeps the chosen theme in the config table. temaGradyani picks the
 * colours, gradyanUygula paints them and leaves them on the widget as a property, and
 * pencereGradyani reads that property back. temaKaydet first finds the theme row through
 * temaSatiriOku, because the save replaces the row's own ID.
 */
#include "shell/Tema.h"

#include <QAbstractScrollArea>
#include <QLinearGradient>
#include <QMdiArea>
#include <QPalette>
#include <QWidget>

#include "core/Oturum.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/db/VeriHatasi.h"
#include "platform/widgets/Renk.h"

namespace onm {
namespace {

// The server settings share the table; their rows are never the theme row.
const QString TemaSatiriSorgusu =
    QStringLiteral("SELECT MIN(ID) FROM config WHERE ID NOT IN (1099, 1199, 1299)");

constexpr const char* GradyanOzelligi = "onmGradyan";

QSqlDatabase sistem() {
    return Baglanti::ac(oturum().SistemBaglanti, VeritabaniTuru::Sistem);
}

}  // namespace

const QStringList& temaListesi() {
    static const QStringList liste{
        QStringLiteral("0  -  Mavi"),   QStringLiteral("1  -  Gümüş"),
        QStringLiteral("2  -  Zeytin"), QStringLiteral("3  -  Visual"),
        QStringLiteral("4  -  Toprak"),
    };
    return liste;
}

int temaStili(const QString& temaNo) {
    return temaNo.trimmed().toInt();
}

std::optional<quint32> temaRengi(const QString& temaNo) {
    switch (temaStili(temaNo)) {
        case 1:
            return GumusRengi;
        case 2:
        case 3:
        case 4:
            return SariRengi;
        default:
            return std::nullopt;
    }
}

Gradyan temaGradyani(const QString& temaNo) {
    if (const auto renk = temaRengi(temaNo)) {
        return {TasarimUstRengi, *renk};
    }
    return {};
}

void gradyanUygula(QWidget* pencere, const Gradyan& gradyan) {
    if (pencere == nullptr) {
        return;
    }
    // Drawn over the whole widget whatever part of it is repainted.
    QLinearGradient renk(0, 0, 0, 1);
    // Object mode stretches the 0 to 1 line over the height of what is painted; in the default
    // mode the change of colour would end after one pixel.
    renk.setCoordinateMode(QGradient::ObjectMode);
    renk.setColorAt(0, windowsRengi(gradyan.ust));
    renk.setColorAt(1, windowsRengi(gradyan.alt));
    QWidget* zemin = pencere;
    if (auto* alan = qobject_cast<QMdiArea*>(pencere)) {
        // The area draws its own background brush in the viewport, which would cover the palette's
        // gradient set below.
        alan->setBackground(Qt::NoBrush);
        zemin = alan->viewport();
    }
    QPalette palet = zemin->palette();
    palet.setBrush(zemin->backgroundRole(), QBrush(renk));
    zemin->setPalette(palet);
    zemin->setAutoFillBackground(true);
    // Kept on the window passed in, even when its viewport was painted, so that pencereGradyani
    // finds it on the same widget.
    pencere->setProperty(GradyanOzelligi,
                         QVariant::fromValue(QList<quint32>{gradyan.ust, gradyan.alt}));
}

Gradyan pencereGradyani(const QWidget* pencere) {
    const auto renkler = pencere->property(GradyanOzelligi).value<QList<quint32>>();
    if (renkler.size() != 2) {
        return {};
    }
    return {renkler[0], renkler[1]};
}

void dugmeRenkleri(QWidget* dugme, quint32 zemin, quint32 yazi) {
    QPalette palet = dugme->palette();
    palet.setColor(QPalette::Button, windowsRengi(zemin));
    palet.setColor(QPalette::ButtonText, windowsRengi(yazi));
    dugme->setPalette(palet);
}

QFont arialKalin(double punto) {
    QFont yazi(QStringLiteral("Arial"));
    yazi.setPointSizeF(punto);
    yazi.setBold(true);
    return yazi;
}

QString temaSatiriOku() {
    const QVariant id = tekDeger(sistem(), TemaSatiriSorgusu);
    // MIN over no matching rows still gives one row, holding null, so a missing theme row shows up
    // here as a null value.
    if (!id.isValid() || id.isNull()) {
        throw VeriHatasi(HataNo::KayitYok, QStringLiteral("config tablosunda tema satırı yok"));
    }
    return id.toString();
}

void temaKaydet(const QString& listeMetni) {
    bool sayi = false;
    const int no = listeMetni.left(1).toShort(&sayi);
    if (!sayi) {
        throw VeriHatasi(HataNo::TurUyusmazligi, QStringLiteral("tema seçilmedi"));
    }
    // Position 4 is just past the dash: "2  -  Zeytin" gives "  Zeytin", trimmed to "Zeytin". The
    // 20 characters include those two blanks, so at most 18 of the name are kept.
    const QString ad = listeMetni.mid(4, 20).trimmed();
    const QSqlDatabase db = sistem();
    const QString eski = temaSatiriOku();
    calistir(db,
             QStringLiteral("UPDATE config SET ID = ?, Tema_Adi = ? WHERE ID = ? "
                            "AND ID NOT IN (1099, 1199, 1299)"),
             {no, ad, eski.toInt()});
}

}  // namespace onm
