/*
 * Reads the posting rows marked deleted and sets or clears that mark for one row at a time.
 * silinenKaydiKaynagi says what makes up a row's version; the list, the check before a write and
 * the reread after it all use that one definition, so a version taken by one can be compared by
 * another. silinmeIsaretiYaz does its version check, the mark and the dependent writes in one
 * transaction, and a refusal on the way leaves before the commit.
 */
#include "stocktools/SilinenKayitlar.h"

#include "cheques/CekBordrosu.h"
#include "cheques/CekGecmisi.h"
#include "core/EvrakServisleri.h"
#include "core/Oturum.h"
#include "core/SayiBicimleri.h"
#include "core/Yetki.h"
#include "documents/EvrakModeli.h"
#include "documents/GorunenMiktar.h"
#include "documents/Ondalik.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/format/TurkceMetin.h"
#include "stocktools/GeriAlmaDenetimi.h"

namespace onm {
namespace {

QString metin(const QVariant& v) {
    return v.isNull() ? QString() : v.toString().trimmed();
}

// The masks of the company's decimals, as the login loaded them.
struct SilinenMaskeleri {
    QString miktar, fiyat, ytl, usd, euro;
};

SilinenMaskeleri maskeler(const QSqlDatabase&) {
    const Maskeler m = Maskeler::oturumdan();
    return {m.miktar, m.fiyat, m.tutar, m.dvz1Tutar, m.dvz2Tutar};
}

QString bicim(const QVariant& v, const QString& maske) {
    // A null stays blank, while a stored zero is still written as a number, so a row without an
    // amount differs from one whose amount is zero.
    return v.isNull() ? QString() : Ondalik::sayidan(v.toDouble()).bicimle(maske);
}

QString tarih(const QVariant& v) {
    return v.isNull() ? QString() : tarihMetni(v.toDate());
}

// "main.group.id" of one side; empty when a part is missing, as joining a missing part gives.
QString hesapMetni(const QVariant& ana, const QVariant& grup, const QVariant& id) {
    if (ana.isNull() || grup.isNull() || id.isNull()) {
        return {};
    }
    return metin(ana) + QLatin1Char('.') + metin(grup) + QLatin1Char('.') + metin(id);
}

// A deleted line's quantity, in minus out, as its document showed it, from the columns of
// silinenKayitlar' statement.
QString silinenMiktar(Sorgu& s, const QString& maske) {
    // Takes a pair of neighbouring columns: fark(12) is Giren1 - Cikan1 and fark(24) is Giren2 -
    // Cikan2. With 0 in and 5 out the result is -5; a null counts as 0.
    const auto fark = [&s](int giren) {
        return QVariant(s.deger(giren).toDouble() - s.deger(giren + 1).toDouble());
    };
    const GorunenMiktar g =
        gorunenMiktar(fark(12), fark(24), s.deger(26).toString(), s.deger(27).toString());
    return birimliMiktarMetni(g.miktar, g.ikinciBirimde ? g.birim : QString(), maske);
}

}  // namespace

SurumKaynagi silinenKaydiKaynagi(qlonglong kayitNo) {
    // The columns k.*, c.*, s.* must keep this order and match the end of silinenKayitlar'
    // statement, where the version is read from column 28 on. The left joins keep a posting that
    // has no amount or goods row.
    return {QStringLiteral("SELECT k.*, c.*, s.* FROM Kayit k LEFT JOIN Cari_H c ON c.Kayit_No = "
                           "k.Kayit_No LEFT JOIN Stok_H s ON s.Kayit_No = k.Kayit_No WHERE "
                           "k.Kayit_No = ?"),
            QStringLiteral("SELECT k.Kayit_No FROM Kayit k WHERE k.Kayit_No = ?"),
            {kayitNo}};
}

QVector<QStringList> silinenKayitlar(const QSqlDatabase& db, const QDate& bas, const QDate& bit,
                                     QStringList* surumler) {
    const SilinenMaskeleri m = maskeler(db);
    // The cells are read by position: 28 named columns, 0 to 27, then the version's columns from
    // 28. A column added before k.* shifts that start, and may shift the indexes used here and in
    // silinenMiktar.
    Sorgu s(db,
            QStringLiteral(
                "SELECT k.Kayit_No, k.Tarih, k.Evrak_No, k.Evrak_Kodu, e.Aciklama, k.B_Hs, "
                "k.B_Gr, k.B_MID, k.A_Hs, k.A_Gr, k.A_MID, t.Stok_Kodu, s.Giren1, s.Cikan1, "
                "c.B_Fiyat, c.Aciklama, s.KDV, c.Tutar_Ytl, c.Tutar_Dvz1, c.Tutar_Dvz2, "
                "c.islem_Dvz, c.Vade, c.Doviz_Kuru, s.Kayit_No, s.Giren2, s.Cikan2, s.Birim1, "
                "s.Birim2, k.*, c.*, s.* FROM Kayit k "
                "LEFT JOIN Stok_H s ON s.Kayit_No = k.Kayit_No "
                "LEFT JOIN Cari_H c ON c.Kayit_No = k.Kayit_No "
                "LEFT JOIN Evrak_Turu e ON e.Evrak_Kodu = k.Evrak_Kodu "
                "LEFT JOIN Stok_Tanim t ON t.SID2 = s.Stok_Kodu "
                "WHERE k.Sil = 1 AND k.Tarih BETWEEN ? AND ? ORDER BY k.Kayit_No"),
            {bas, bit});
    s.calistir();
    QVector<QStringList> satirlar;
    while (s.sonraki()) {
        const auto d = [&](int i) { return s.deger(i); };
        // Column 23 is the goods row's own key, null when the posting has none. Without this test
        // such a row would show a quantity of 0 - 0 = 0 instead of a blank.
        const bool stokVar = !d(23).isNull();
        QStringList h;
        h << QStringLiteral(".") << metin(d(0)) << tarih(d(1)) << metin(d(2))
          << (d(4).isNull() ? QString() : metin(d(3)) + QStringLiteral(" - ") + metin(d(4)))
          << hesapMetni(d(5), d(6), d(7)) << hesapMetni(d(8), d(9), d(10)) << metin(d(11))
          << (stokVar ? silinenMiktar(s, m.miktar) : QString()) << bicim(d(14), m.fiyat)
          << QString() << metin(d(15))
          << (d(16).isNull() ? QString() : Ondalik::sayidan(d(16).toDouble()).duzMetin())
          << bicim(d(17), m.ytl) << bicim(d(18), m.usd) << bicim(d(19), m.euro) << metin(d(20))
          << tarih(d(21)) << bicim(d(22), QStringLiteral("##,###0.0000"));
        satirlar.push_back(h);
        if (surumler != nullptr) {
            *surumler << satirSurumu(s, 28, silinenKaydiKaynagi(d(0).toLongLong()));
        }
    }
    return satirlar;
}

QString hesapAdi(const QSqlDatabase& db, const QString& hesapMetni) {
    const QStringList p = hesapMetni.split(QLatin1Char('.'));
    // "153.01.27" gives three parts; an empty text gives one, so it ends here without a query.
    if (p.size() != 3) {
        return {};
    }
    bool sayi = false;
    const int ana = p[0].toInt(&sayi);
    if (!sayi) {
        return {};
    }
    QString sql;
    QVariantList degerler;
    // The main account number picks the table: 120 and 320 read Hesaplar, 150 to 157 Stok_Tanim
    // with its account, 600 and 0 Stok_Tanim without it, and the rest Diger_Hs.
    if (ana == 120 || ana == 320) {
        sql = QStringLiteral(
            "SELECT UNVAN FROM Hesaplar WHERE Ana_Hs = ? AND Grupkod = ? AND "
            "MID1 = ? ORDER BY Sira_No");
        degerler = {ana, p[1], p[2]};
    } else if (ana >= 150 && ana <= 157) {
        sql = QStringLiteral(
            "SELECT Stok_Adi FROM Stok_Tanim WHERE A_Hs = ? AND Stok_Grubu = ? "
            "AND SID2 = ? ORDER BY SID1");
        degerler = {ana, p[1], p[2]};
    } else if (ana == 600 || ana == 0) {
        // A sales or service side names the card by its group and key.
        sql = QStringLiteral(
            "SELECT Stok_Adi FROM Stok_Tanim WHERE Stok_Grubu = ? AND SID2 = ? "
            "ORDER BY SID1");
        degerler = {p[1], p[2]};
    } else {
        sql = QStringLiteral(
            "SELECT Hesap_Adi FROM Diger_Hs WHERE Ana_Hs = ? AND Grup_Kodu = ? "
            "AND Hesap_Kodu = ? ORDER BY ID");
        degerler = {ana, p[1], p[2]};
    }
    Sorgu s(db, sql);
    for (const QVariant& v : degerler) {
        s.bagla(v);
    }
    s.calistir();
    return s.sonraki() ? metin(s.deger(0)) : QString();
}

std::optional<QStringList> silinenDetay(const QSqlDatabase& db, const QString& kayitNo) {
    bool sayi = false;
    const long long no = kayitNo.trimmed().toLongLong(&sayi);
    if (!sayi) {
        return std::nullopt;
    }
    const SilinenMaskeleri m = maskeler(db);
    Sorgu s(db,
            QStringLiteral("SELECT k.Kayit_No, k.Tarih, k.Evrak_No, s.Lot_No, t.Stok_Kodu, "
                           "t.Stok_Adi, s.Giren1, s.Cikan1, s.Birim1, c.Cek_No FROM Kayit k "
                           "LEFT JOIN Stok_H s ON s.Kayit_No = k.Kayit_No "
                           "LEFT JOIN Cek_ c ON c.Kayit_No = k.Kayit_No "
                           "LEFT JOIN Stok_Tanim t ON t.SID2 = s.Stok_Kodu "
                           "WHERE k.Sil = 1 AND k.Kayit_No = ?"),
            {no});
    s.calistir();
    if (!s.sonraki()) {
        return std::nullopt;
    }
    // Thirteen cells in the DetaySutun order; the blanks hold the places of Kime, Kimden and Bos.
    return QStringList{metin(s.deger(0)),
                       tarih(s.deger(1)),
                       metin(s.deger(2)),
                       metin(s.deger(3)),
                       metin(s.deger(4)),
                       metin(s.deger(5)),
                       bicim(s.deger(6), m.miktar),
                       bicim(s.deger(7), m.miktar),
                       metin(s.deger(8)),
                       QString(),
                       QString(),
                       metin(s.deger(9)),
                       QString()};
}

std::optional<QString> silinmeIsaretiYaz(const QSqlDatabase& db, const QString& kayitNo, bool sil,
                                         QString& surum) {
    // No answer about the right counts as YetkiYok, so anything short of full rights is refused
    // before the transaction opens.
    if (YETKIKONTROL(SilinenKayitlarAnahtari).value_or(YetkiYok) != YetkiTam) {
        return YetkiYokMesaji;
    }
    const qlonglong no = kayitNo.trimmed().toLongLong();
    Islem islem(db);
    // The version is compared inside the transaction and before anything is written, so a row
    // changed since the list was read is refused and not overwritten.
    if (const std::optional<QString> ret =
            kayitReddi(kayitDurumu(db, silinenKaydiKaynagi(no), surum), SurumMesaji::Acilmamis,
                       SilinenMesaji::Degisti)) {
        return ret;
    }
    // A cheque's movement voided or revived must leave the cheque in one place: checked under
    // the lock every batch save takes, taken before the plans' lock as every writer takes them.
    const std::optional<CekKimligi> cek = kaydinCeki(db, no);
    if (cek) {
        belgeNumarasiniKilitle(db);
    }
    // Made before the mark changes and asked after it, so that it judges the cheque's movements
    // with the new mark in place. Without a cheque its list is empty.
    const CekGecmisiBekcisi bekci(db, cek ? QList<CekKimligi>{*cek} : QList<CekKimligi>{});
    if (!sil) {
        if (std::optional<QString> ret = geriAlmaReddi(db, no)) {
            return ret;
        }
    }
    calistir(db, QStringLiteral("UPDATE Kayit SET Sil = ?, User_Code = ? WHERE Kayit_No = ?"),
             {sil ? 1 : 0, oturum().AktifKullanici, no});
    if (!sil) {
        // Follows the update because it expects a collection that is already restored; before the
        // update the row would still be marked deleted.
        geriAlinanTahsilatiBagla(db, no);
    }
    // A refusal here comes after the update; returning without onayla leaves the change
    // uncommitted.
    if (const auto ret =
            bekci.reddi({no}, sil ? CekMesaji::TekrarSilinmedi : CekMesaji::GeriAlinmadi)) {
        return ret;
    }
    if (cek) {
        kaydinBordroVadesiniYaz(db, no);
    }
    // Read after the last write, so it includes them all, and before the commit, so a later change
    // by another user cannot slip into the version. The caller's surum is replaced only after
    // onayla and keeps the old value if the commit throws.
    const QString sonra = surumOku(db, silinenKaydiKaynagi(no));
    islem.onayla();
    surum = sonra;
    return std::nullopt;
}

std::optional<QString> numarayiKullananBelge(const QSqlDatabase& db, const QString& kayitNo,
                                             const QStringList& haric) {
    // An empty document number is left out, since rows without a number would otherwise seem to
    // share one document.
    QString sql = QStringLiteral(
        "SELECT d.Evrak_No, d.Evrak_Kodu, e.Aciklama FROM Kayit k JOIN Kayit d ON d.Evrak_No = "
        "k.Evrak_No AND d.Evrak_Kodu = k.Evrak_Kodu AND d.Sil = 0 AND d.Kayit_No <> k.Kayit_No "
        "LEFT JOIN Evrak_Turu e ON e.Evrak_Kodu = d.Evrak_Kodu WHERE k.Kayit_No = ? AND "
        "k.Evrak_No IS NOT NULL AND k.Evrak_No <> ''");
    QVariantList degerler{kayitNo.trimmed().toLongLong()};
    // Each excluded row adds one condition and one value in the same order: restoring 43 with 41
    // and 42 excluded binds 43, 41, 42.
    for (const QString& h : haric) {
        sql += QStringLiteral(" AND d.Kayit_No <> ?");
        degerler << h.trimmed().toLongLong();
    }
    sql += QStringLiteral(" ORDER BY d.Kayit_No");
    Sorgu s(db, sql);
    for (const QVariant& d : degerler) {
        s.bagla(d);
    }
    s.calistir();
    if (!s.sonraki()) {
        return std::nullopt;
    }
    return metin(s.deger(0)).trimmed() + QStringLiteral(" (") + metin(s.deger(1)).trimmed() +
           QStringLiteral(" - ") + metin(s.deger(2)).trimmed() + QStringLiteral(")");
}

QString cakismaSorusu(const QString& belge) {
    return QStringLiteral(
               "Bu kaydın evrak numarasını şu anda canlı bir belge kullanıyor: %1. "
               "Geri alınan kayıt o belgenin kayıtlarına karışacaktır. Devam "
               "Edilsin mi?")
        .arg(belge);
}

}  // namespace onm
