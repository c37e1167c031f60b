/*
 * Keeps the salesmen's commission rates, where a Plasiyer row ties a salesman account and a stock
 * group to a rate and a linked user. The users' names and codes come from USERS over a second
 * connection. A save first turns names into keys and reads the rate, then checks the version and
 * the salesman and group pair, writes, and reads the new version in one transaction. A delete only
 * marks the row, and the list and the pair check look at rows with Sil = 0.
 */
#include "definitions/Plasiyerler.h"

#include "core/Kodlar.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/db/VeriHatasi.h"
#include "platform/format/TurkceMetin.h"

namespace onm {
namespace {

// Serves a group that was typed and not picked. The name must match exactly apart from outer
// spaces, and the ordering puts the lowest code first when several groups share it.
std::optional<QString> stokGrubuBul(const QSqlDatabase& db, const QString& ad) {
    const QVariant kod =
        tekDeger(db,
                 QStringLiteral("SELECT Grup FROM Gruplar WHERE Grupadi = ? AND Sil = 0 AND "
                                "Ana_Hs IN (150,152,153,157) ORDER BY Grup"),
                 {ad.trimmed()});
    return kod.isValid() ? std::optional<QString>(kod.toString()) : std::nullopt;
}

// A blank name gives a null value, so the rate is stored with no linked user. AKTIVE and LOCK are
// not tested here, unlike in the two name readers below, so the name of an inactive user still
// finds its code.
QVariant kullaniciKodu(const QSqlDatabase& sistem, const QString& ad) {
    if (ad.trimmed().isEmpty()) {
        return QVariant(QMetaType::fromType<QString>());
    }
    const QVariant kod = tekDeger(
        sistem, QStringLiteral("SELECT USERCODE FROM USERS WHERE ADISOYADI = ? ORDER BY USERCODE"),
        {ad.trimmed()});
    return kod.isValid() ? kod.toString() : QString(QLatin1String(""));
}

}  // namespace

QString komisyonOraniMetni(double oran) {
    // Fifteen significant digits keep what was typed and hide binary rounding noise, and the 'g'
    // format drops trailing zeros: 2.27 becomes 2,27 and 5.0 becomes 5.
    return QString::number(oran, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

QList<StokGrubu> plasiyerStokGruplari(const QSqlDatabase& db) {
    Sorgu s(db, QStringLiteral("SELECT Grup, Grupadi FROM Gruplar WHERE Sil = 0 AND Grupadi IS "
                               "NOT NULL AND Ana_Hs IN (150,152,153,157) ORDER BY Grup"));
    s.calistir();
    QList<StokGrubu> gruplar;
    while (s.sonraki()) {
        gruplar.append({s.deger(0).toString(), s.deger(1).toString()});
    }
    return gruplar;
}

QStringList plasiyerKullanicilari(const QSqlDatabase& sistem) {
    Sorgu s(sistem, QStringLiteral("SELECT ADISOYADI FROM USERS WHERE AKTIVE = 1 AND LOCK = 1 AND "
                                   "ADISOYADI IS NOT NULL ORDER BY USERCODE"));
    s.calistir();
    QStringList adlar;
    while (s.sonraki()) {
        adlar << s.deger(0).toString();
    }
    return adlar;
}

QString plasiyerKullaniciAdi(const QSqlDatabase& sistem, const QString& kod) {
    if (kod.trimmed().isEmpty()) {
        return QString();
    }
    return tekDeger(sistem,
                    QStringLiteral("SELECT ADISOYADI FROM USERS WHERE AKTIVE = 1 AND LOCK = 1 AND "
                                   "USERCODE = ?"),
                    {kod.trimmed()})
        .toString();
}

QList<QStringList> plasiyerListesi(const QSqlDatabase& db, const PlasiyerHesabi& h) {
    // The join does not test the group's own Sil, so a rate stays listed after its group is marked
    // deleted.
    Sorgu s(db,
            QStringLiteral("SELECT p.ID, g.Grupadi, p.Oran, p.USERCODE FROM Plasiyer p "
                           "JOIN Gruplar g ON g.Grup = p.Stok_Grubu AND "
                           "g.Ana_Hs IN (150,152,153,157) "
                           "WHERE p.Sil = 0 AND p.A_Hs = ? AND p.Grup_Kodu = ? AND "
                           "p.Hesap_Kodu = ? ORDER BY p.ID"),
            {h.anaHs, h.grup, h.hesap});
    s.calistir();
    QList<QStringList> satirlar;
    while (s.sonraki()) {
        const QVariant oran = s.deger(2);
        // The rate goes out twice, short for the list and in full for the edit box, so that
        // loading a row and saving it again does not round 2,27 away. A NULL rate leaves both
        // texts empty instead of showing zero.
        satirlar.append(
            {s.deger(0).toString(), s.deger(1).toString(),
             oran.isNull() ? QString() : sayiBicimle(oran.toDouble(), QStringLiteral("####0.0")),
             oran.isNull() ? QString() : komisyonOraniMetni(oran.toDouble()),
             s.deger(3).toString()});
    }
    return satirlar;
}

namespace {

SurumKaynagi plasiyerKaynagi(qint64 id) {
    return tanimKaynagi(QStringLiteral("Plasiyer"), QStringLiteral("ID"), id);
}

}  // namespace

TanimSonucu plasiyerKaydet(const QSqlDatabase& db, const QSqlDatabase& sistem,
                           const PlasiyerTanimi& t) {
    const BelgePlasiyeri plasiyer = plasiyerBul(db, t.hesapAdi.trimmed(), t.hesap);
    if (plasiyer.belirsiz) {
        return TanimSonucu::durdu(PlasiyerAdiBelirsiz);
    }
    const std::optional<PlasiyerHesabi>& hesap = plasiyer.hesap;
    if (!hesap) {
        return TanimSonucu::durdu(PersonelHesabiBulunamadi);
    }
    const std::optional<QString> grup =
        t.stokGrubu ? t.stokGrubu : stokGrubuBul(db, t.stokGrubuAdi);
    if (!grup) {
        return TanimSonucu::durdu(StokGrubuTanimsiz);
    }
    const QVariant kullanici = kullaniciKodu(sistem, t.kullaniciAdi);
    const std::optional<double> oran = sayiOku(t.oran.trimmed());
    if (!oran) {
        // An unreadable rate is thrown as a data error, while the refusals above come back as a
        // result with a message. Either way the transaction has not been opened yet.
        throw VeriHatasi(HataNo::TurUyusmazligi, t.oran);
    }
    Islem islem(db);
    TanimSonucu sonuc;
    const bool yeni = t.id.trimmed().isEmpty();
    if (!yeni) {
        // An ID that is not a whole number becomes -1 and goes through the same lookup as any
        // other.
        const qint64 id = tamSayiOku(t.id).value_or(-1);
        if (!tekDeger(db, QStringLiteral("SELECT 1 FROM Plasiyer WHERE ID = ? AND Sil = 0"), {id})
                 .isValid()) {
            // Loaded here and deleted since by another user.
            if (kaydinSurumu(plasiyerKaynagi(id), t.surum)) {
                // TanimFormu::durduGoster re-reads the list on exactly this message, which takes
                // the deleted row off the screen.
                return TanimSonucu::durdu(SurumMesaji::Tanim);
            }
            throw VeriHatasi(HataNo::KayitYok, t.id);
        }
        if (const std::optional<TanimSonucu> ret = tanimReddi(db, plasiyerKaynagi(id), t.surum)) {
            return *ret;
        }
    }
    // One live rate per salesman and stock group: a pair that has one gets that row changed.
    const QVariant mevcut = tekDeger(
        db,
        QStringLiteral("SELECT ID FROM Plasiyer WHERE Sil = 0 AND A_Hs = ? AND Grup_Kodu = ? AND "
                       "Hesap_Kodu = ? AND Stok_Grubu = ? ORDER BY ID DESC"),
        {hesap->anaHs, hesap->grup, hesap->hesap, *grup});
    // Editing row 7 finds 7 itself for an unchanged pair and goes on. Moving it to a pair whose
    // live rate is row 9 stops here, and so does a new rate for any pair that already has a live
    // row.
    if (mevcut.isValid() && (yeni || mevcut.toLongLong() != tamSayiOku(t.id).value_or(-1))) {
        return TanimSonucu::durdu(PlasiyerOraniVar);
    }
    if (yeni) {
        Sorgu ekle(db,
                   QStringLiteral("INSERT INTO Plasiyer (A_Hs, Grup_Kodu, Hesap_Kodu, Stok_Grubu, "
                                  "USERCODE, Oran) VALUES (?, ?, ?, ?, ?, ?) RETURNING ID"),
                   {hesap->anaHs, hesap->grup, hesap->hesap, *grup, kullanici, *oran});
        ekle.calistir();
        // RETURNING makes the insert yield a row, and the query has to step onto it before the new
        // ID can be read.
        ekle.sonraki();
        sonuc.id = ekle.deger(0).toLongLong();
    } else {
        sonuc.id = tamSayiOku(t.id).value_or(-1);
        calistir(db,
                 QStringLiteral("UPDATE Plasiyer SET A_Hs = ?, Grup_Kodu = ?, Hesap_Kodu = ?, "
                                "Stok_Grubu = ?, USERCODE = ?, Oran = ? WHERE ID = ?"),
                 {hesap->anaHs, hesap->grup, hesap->hesap, *grup, kullanici, *oran, sonuc.id});
    }
    // Still inside the transaction, so a change another user makes after the commit cannot be
    // handed back as the version of this save.
    sonuc.surum = surumOku(db, plasiyerKaynagi(sonuc.id));
    islem.onayla();
    sonuc.kod = *grup;
    return sonuc;
}

TanimSonucu plasiyerSil(const QSqlDatabase& db, const QString& id, const QString& yuklenen) {
    const qint64 no = tamSayiOku(id).value_or(-1);
    Islem islem(db);
    if (const std::optional<TanimSonucu> ret = tanimReddi(db, plasiyerKaynagi(no), yuklenen)) {
        return *ret;
    }
    // The row stays in the table with Sil = 1. It leaves the list and the pair check, so the
    // salesman can be given a new rate for the same stock group.
    calistir(db, QStringLiteral("UPDATE Plasiyer SET Sil = 1 WHERE Sil = 0 AND ID = ?"), {no});
    islem.onayla();
    return TanimSonucu{};
}

}  // namespace onm
