/*
 * Builds the cells of a cash receipt as a map from cell name to value, reading the company, the
 * kind of operation and the party from the database. makbuzHucreleri starts with the company
 * header and the date, then adds title, amount and sentence for a cash collection or payment.
 * makbuzTutari supplies that amount in words and figures from the box of the receipt's currency.
 * Nothing is written or printed here, and a lookup that finds no row throws VeriHatasi, so the
 * caller then gets no map at all.
 */
#include "cash/KasaMakbuzu.h"

#include <initializer_list>

#include "cash/KasaOrtak.h"
#include "core/Kodlar.h"
#include "core/YaziyaCevir.h"
#include "platform/db/Sorgu.h"
#include "platform/db/VeriHatasi.h"

namespace onm {
namespace {

// A header line is empty as a whole when any of its parts is missing.
QString satir(std::initializer_list<QVariant> parcalar, std::initializer_list<QString> araliklar) {
    QString metin;
    auto ara = araliklar.begin();
    for (const QVariant& p : parcalar) {
        // A NULL column drops the fixed labels with it: when Fax is NULL, A3 loses its "Tel : "
        // part as well.
        if (p.isNull() || !p.isValid()) {
            return QString();
        }
        metin += p.toString();
        // A separator follows each part while separators remain, so the list is one shorter than
        // the parts: "X" and "Y" with " / " give "X / Y".
        if (ara != araliklar.end()) {
            metin += *ara++;
        }
    }
    return metin;
}

void sirketBasligi(const QSqlDatabase& db, QMap<QString, QVariant>& h) {
    Sorgu s(db, QStringLiteral("SELECT SIRKETAD, Adres, il, Tel1, Fax, Web, email, VD, VN FROM "
                               "SIRKET"));
    s.calistir();
    if (!s.sonraki()) {
        throw VeriHatasi(HataNo::KayitYok, QStringLiteral("Şirket kaydı yok"));
    }
    // The index is the column's position in the SELECT above, so reordering the columns would move
    // values into other cells.
    const auto d = [&](int i) { return s.deger(i); };
    h.insert(QStringLiteral("A1"), satir({d(0)}, {}));
    h.insert(QStringLiteral("A2"), satir({d(1), d(2)}, {QStringLiteral(" ")}));
    h.insert(QStringLiteral("A3"),
             satir({QStringLiteral("Tel : "), d(3), QStringLiteral(" Fax : "), d(4)}, {}));
    h.insert(QStringLiteral("A4"),
             satir({QStringLiteral("Web : "), d(5), QStringLiteral(" E-mail : "), d(6)}, {}));
    h.insert(QStringLiteral("A5"), satir({d(7), d(8)}, {QStringLiteral(" / ")}));
}

// The party's complete title: by its key when it is a current account, else by its name.
QVariant tamUnvan(const QSqlDatabase& db, const std::optional<KasaHesabi>& anahtar,
                  const QString& ad) {
    Sorgu s(db, QString());
    if (anahtar &&
        (anahtar->ana == AnaHesapKodu::Alicilar || anahtar->ana == AnaHesapKodu::Saticilar)) {
        // The three-part key tells accounts of the same name apart. If several rows still match,
        // the one with the lowest Sil is read.
        s = Sorgu(db,
                  QStringLiteral("SELECT TAMUNVAN FROM Hesaplar WHERE Ana_Hs = ? AND Grupkod = ? "
                                 "AND MID1 = ? ORDER BY Sil"),
                  {anahtar->ana, anahtar->grup, anahtar->kod});
    } else {
        s = Sorgu(db, QStringLiteral("SELECT TAMUNVAN FROM Hesaplar WHERE UNVAN = ? ORDER BY Sil"),
                  {ad});
    }
    s.calistir();
    if (!s.sonraki()) {
        throw VeriHatasi(HataNo::KayitYok, QStringLiteral("Hesap bulunamadı: ") + ad);
    }
    // The row exists, but TAMUNVAN may still be NULL; makbuzHucreleri tests for that.
    return s.deger(0);
}

}  // namespace

std::optional<MakbuzTutari> makbuzTutari(const QString& doviz, const QString& ytl,
                                         const QString& usd, const QString& euro) {
    struct Secenek {
        const QString& doviz;
        const QString& kutu;
        Para para;
    };
    for (const Secenek& s : {Secenek{DovizYtl, ytl, Para::Ytl}, Secenek{DovizUsd, usd, Para::Usd},
                             Secenek{DovizEuro, euro, Para::Euro}}) {
        if (doviz == s.doviz) {
            // Only the box of the matching currency is read, so text in the other two cannot
            // throw.
            const double tutar = tutarOku(s.kutu);
            return MakbuzTutari{YAZIYACEVIR(tutar, s.doviz), tutarMetni(tutar, s.para),
                                s.para != Para::Ytl};
        }
    }
    return std::nullopt;
}

QMap<QString, QVariant> makbuzBasligi(const QSqlDatabase& db) {
    QMap<QString, QVariant> h;
    sirketBasligi(db, h);
    return h;
}

QMap<QString, QVariant> makbuzHucreleri(const QSqlDatabase& db, const MakbuzGirdisi& g) {
    QMap<QString, QVariant> h;
    sirketBasligi(db, h);
    h.insert(QStringLiteral("I2"), g.tarih);

    const QVariant kod = tekDeger(db, QStringLiteral("SELECT islem_Kod FROM islem WHERE islem = ?"),
                                  {g.islemAdi.trimmed()});
    if (!kod.isValid()) {
        throw VeriHatasi(HataNo::KayitYok, QStringLiteral("İşlem bulunamadı: ") + g.islemAdi);
    }
    const bool tahsilat = kod.toInt() == IslemKodu::Nakit_Tahsilat;
    // For any other kind the receipt keeps just the company header and the date, and no party is
    // looked up.
    if (!tahsilat && kod.toInt() != IslemKodu::Nakit_Odeme) {
        return h;
    }
    // The party is the alacakli side in a collection and the borclu side in a payment.
    const QVariant unvan =
        tahsilat ? tamUnvan(db, g.alacakli, g.alacakliAdi) : tamUnvan(db, g.borclu, g.borcluAdi);
    h.insert(QStringLiteral("A6"),
             tahsilat ? QStringLiteral("TAHSİLAT MAKBUZU") : QStringLiteral("TEDİYE MAKBUZU"));
    QString cumle;
    // Without a title the greeting and the description are both left out, and the sentence starts
    // at the amount.
    if (!unvan.isNull()) {
        cumle = QStringLiteral("  Sayın ") + unvan.toString() +
                (tahsilat ? QStringLiteral(" den ") : QStringLiteral(" e ")) + g.aciklama +
                QStringLiteral(" mahsuben ");
    }
    // A currency outside the three leaves A7 unset and the sentence without an amount, but the
    // closing verb is still added.
    if (const auto t = makbuzTutari(g.doviz, g.ytl, g.usd, g.euro)) {
        cumle += QStringLiteral(" ") + t->yazi;
        h.insert(QStringLiteral("A7"), t->rakam + QStringLiteral(" ") + g.doviz);
    }
    cumle += tahsilat ? QStringLiteral("  alınmıştır.") : QStringLiteral(" ödenmiştir.");
    h.insert(QStringLiteral("A10"), cumle);
    return h;
}

}  // namespace onm
