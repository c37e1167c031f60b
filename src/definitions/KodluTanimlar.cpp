/*
 * Lists, saves and marks as deleted the coded definition rows, taking table and column names from
 * the kind and building the SQL around them. The two group kinds share one table, so a condition
 * on the main account tells them apart when rows are listed or edited. Saving and deleting each
 * run in one transaction, confirmed as the last step, so every refusal returns before anything is
 * confirmed. Table and column names enter the SQL text from fixed literals here, while entered
 * values are bound as parameters.
 */
#include "definitions/KodluTanimlar.h"

#include "core/Kodlar.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/db/VeriHatasi.h"

namespace onm {
namespace {

// Used with both IN and NOT IN by turKosulu, so a row with a main account belongs to exactly one
// of the two group kinds.
const QString StokHesaplari = QStringLiteral("(150,152,153,157)");
const QString UcBosluk = QStringLiteral("   ");

struct TabloAdlari {
    QString tablo, kod, ad;
};

// Both group kinds fall through to the same names; only warehouses have a table of their own.
TabloAdlari adlar(KodluTur tur) {
    if (tur == KodluTur::Depo) {
        return {QStringLiteral("Depo"), QStringLiteral("Depo_Kodu"), QStringLiteral("Depo_Adi")};
    }
    return {QStringLiteral("Gruplar"), QStringLiteral("Grup"), QStringLiteral("Grupadi")};
}

// Which main accounts a kind's rows stand under, as a condition on `sutun`.
QString turKosulu(KodluTur tur, const QString& sutun) {
    switch (tur) {
        case KodluTur::CariGrubu:
            return sutun + QStringLiteral(" NOT IN ") + StokHesaplari;
        case KodluTur::StokGrubu:
            return sutun + QStringLiteral(" IN ") + StokHesaplari;
        case KodluTur::Depo:
            break;
    }
    // Always true, so a query can append "AND" plus this condition without a special case for
    // warehouses.
    return QStringLiteral("1=1");
}

// The combo items and the listed rows are both built here, so a row's account text equals its
// combo item character for character.
QString hesapMetni(const QVariant& ana, const QVariant& ad) {
    return ana.toString().trimmed() + UcBosluk + ad.toString().trimmed();
}

}  // namespace

QString kodluTablo(KodluTur tur) {
    return adlar(tur).tablo;
}

QStringList kodluAnaHesaplar(const QSqlDatabase& db, KodluTur tur) {
    // Current-account groups choose among accounts with AKTIVE = 1; stock groups and warehouses
    // choose among the stock accounts alone.
    const QString kosul = tur == KodluTur::CariGrubu ? QStringLiteral("AKTIVE = 1")
                                                     : QStringLiteral("Ana_Hs IN ") + StokHesaplari;
    Sorgu s(db, QStringLiteral("SELECT Ana_Hs, Hesap_Adi FROM Ana_Hesaplar WHERE ") + kosul +
                    QStringLiteral(" ORDER BY Ana_Hs"));
    s.calistir();
    QStringList ogeler;
    while (s.sonraki()) {
        ogeler << hesapMetni(s.deger(0), s.deger(1));
    }
    return ogeler;
}

QList<QStringList> kodluListe(const QSqlDatabase& db, KodluTur tur) {
    const TabloAdlari a = adlar(tur);
    // The inner join leaves out a row whose main account is not in Ana_Hesaplar. Ordering by ID
    // after the code keeps rows of equal code in a fixed order.
    Sorgu s(db, QStringLiteral("SELECT t.ID, t.%1, t.%2, t.Ana_Hs, h.Hesap_Adi FROM %3 t "
                               "JOIN Ana_Hesaplar h ON h.Ana_Hs = t.Ana_Hs "
                               "WHERE t.Sil = 0 AND %4 ORDER BY t.%1, t.ID")
                    .arg(a.kod, a.ad, a.tablo, turKosulu(tur, QStringLiteral("t.Ana_Hs"))));
    s.calistir();
    QList<QStringList> satirlar;
    while (s.sonraki()) {
        satirlar.append({s.deger(0).toString(), s.deger(1).toString(), s.deger(2).toString(),
                         hesapMetni(s.deger(3), s.deger(4))});
    }
    return satirlar;
}

TanimSonucu kodluKaydet(const QSqlDatabase& db, KodluTur tur, const KodluTanim& tanim) {
    const TabloAdlari a = adlar(tur);
    // The combo text is turned back into the account number; the name after the blanks is not
    // stored.
    const int anaHs = anaHesapOku(tanim.anaHesap.trimmed());
    Islem islem(db);
    TanimSonucu sonuc;
    if (tanim.id.trimmed().isEmpty()) {
        // The lock comes before the codes are read: two saves reading the same highest code would
        // otherwise both insert its successor.
        kodKilidi(db, a.tablo);
        const std::optional<QString> kod = sonrakiKod(
            sutunDegerleri(db, QStringLiteral("SELECT %1 FROM %2").arg(a.kod, a.tablo)), 2);
        if (!kod) {
            return TanimSonucu::durdu(TanimMesaji::KodAraligiDoldu);
        }
        Sorgu ekle(db,
                   QStringLiteral("INSERT INTO %1 (%2, %3, Ana_Hs) VALUES (?, ?, ?) RETURNING ID")
                       .arg(a.tablo, a.kod, a.ad),
                   {*kod, tanim.ad, anaHs});
        ekle.calistir();
        // RETURNING makes the insert yield a row, and the cursor must be moved onto it before the
        // new ID can be read.
        ekle.sonraki();
        sonuc.id = ekle.deger(0).toLongLong();
        sonuc.kod = *kod;
    } else {
        // An ID that is not a number becomes -1 in the queries, and the test on `id` below then
        // treats it as a row not found.
        const std::optional<qint64> id = tamSayiOku(tanim.id);
        const SurumKaynagi kaynak = tanimKaynagi(a.tablo, QStringLiteral("ID"), id.value_or(-1));
        Sorgu s(db,
                QStringLiteral("SELECT %1 FROM %2 WHERE ID = ? AND Sil = 0 AND %3")
                    .arg(a.kod, a.tablo, turKosulu(tur, QStringLiteral("Ana_Hs"))),
                {id.value_or(-1)});
        s.calistir();
        if (!id || !s.sonraki()) {
            // Loaded here and deleted or moved since by another user.
            if (kaydinSurumu(kaynak, tanim.surum)) {
                return TanimSonucu::durdu(SurumMesaji::Tanim);
            }
            throw VeriHatasi(HataNo::KayitYok, tanim.id);
        }
        // Checked before the UPDATE and in the same transaction, so a stale version ends the save
        // with nothing written.
        if (const std::optional<TanimSonucu> ret = tanimReddi(db, kaynak, tanim.surum)) {
            return *ret;
        }
        // The code returned is the stored one; tanim.kod is not read in either branch.
        sonuc.kod = s.deger(0).toString();
        sonuc.id = *id;
        calistir(db,
                 QStringLiteral("UPDATE %1 SET %2 = ?, Ana_Hs = ? WHERE ID = ?").arg(a.tablo, a.ad),
                 {tanim.ad, anaHs, *id});
    }
    // Read after the write and before the confirmation, so the caller gets the version that its
    // own save produced and can save again over it.
    sonuc.surum = surumOku(db, tanimKaynagi(a.tablo, QStringLiteral("ID"), sonuc.id));
    islem.onayla();
    return sonuc;
}

TanimSonucu kodluSil(const QSqlDatabase& db, KodluTur tur, const QString& kod, const QString& id,
                     const QString& yuklenen) {
    const TabloAdlari a = adlar(tur);
    Islem islem(db);
    // The row the window loaded; without one, the live row of the code, which it never loaded.
    const QVariant satir =
        id.trimmed().isEmpty()
            ? tekDeger(db,
                       QStringLiteral("SELECT ID FROM %1 WHERE Sil = 0 AND %2 = ? ORDER BY ID")
                           .arg(a.tablo, a.kod),
                       {kod.trimmed()})
            : QVariant(tamSayiOku(id).value_or(-1));
    // When the code has no live row, -1 goes to the check in place of an ID.
    if (const std::optional<TanimSonucu> ret = tanimReddi(
            db,
            tanimKaynagi(a.tablo, QStringLiteral("ID"), satir.isValid() ? satir.toLongLong() : -1),
            yuklenen)) {
        return *ret;
    }
    // Rows are only marked, so their codes still count when kodluKaydet looks for the next one.
    calistir(db,
             QStringLiteral("UPDATE %1 SET Sil = 1 WHERE Sil = 0 AND %2 = ?").arg(a.tablo, a.kod),
             {kod.trimmed()});
    islem.onayla();
    return TanimSonucu{};
}

}  // namespace onm
