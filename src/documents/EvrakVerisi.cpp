/*
 * Builds each query from a fixed column list and a condition, binds the values and turns rows into
 * cards, lists or single answers. The small readers at the top run the query and map columns by
 * position, so a column list and the indexes that read it must change together. No row is an
 * ordinary answer, given as none, an empty list or a default, while database errors are left to
 * the caller. Nothing is cached: each call asks for its connection again through the session.
 * lotKullanYaz alone writes, and sirketAyarlariniYazar alone reads the system database.
 */
#include "documents/EvrakVerisi.h"

#include <QSqlDatabase>

#include "core/Oturum.h"
#include "core/StokBakiyesi.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"

namespace onm::evrakverisi {
namespace {

// The session is read at each call, so the next query follows a changed SirketBaglanti.
QSqlDatabase sirket() {
    return Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
}

// "col = ?" compared without regard to Turkish case, as the documents always matched names.
QString harfeDuyarsiz(const QSqlDatabase& db, const QString& sutun) {
    // Both sides get the dialect's lower-case wrapping; with the parts "LOWER(" and ")", UNVAN
    // gives LOWER(UNVAN) = LOWER(?). The column name goes into the SQL text itself, so pass only
    // fixed names; the caller binds exactly one value.
    const SqlParcalari p = Baglanti::lehce(db).parcalar({});
    return p.SqlKucukBas + sutun + p.SqlKucukSon + QStringLiteral(" = ") + p.SqlKucukBas +
           QStringLiteral("?") + p.SqlKucukSon;
}

// Null and text that is no number both give none, which keeps "not set" apart from a stored 0.
std::optional<Ondalik> sayiDegeri(const QVariant& v) {
    if (v.isNull() || !v.isValid()) {
        return std::nullopt;
    }
    bool tamam = false;
    const double d = v.toDouble(&tamam);
    if (!tamam) {
        return std::nullopt;
    }
    return Ondalik::sayidan(d);
}

QString metin(const QVariant& v) {
    return v.isNull() ? QString() : v.toString();
}

// Ends in WHERE, so a condition must follow. hesapOku reads these columns by index, 0 to 8.
const QString HesapSutunlari = QStringLiteral(
    "SELECT Ana_Hs, Grupkod, MID1, UNVAN, KDV, Para_Birim, isk1, isk2, isk3 "
    "FROM Hesaplar WHERE ");

// The query must already stand on a row; this does not move it.
HesapKarti hesapOku(Sorgu& q) {
    HesapKarti h;
    h.anaHesap = metin(q.deger(0));
    h.grup = metin(q.deger(1));
    h.hesap = metin(q.deger(2));
    h.unvan = metin(q.deger(3));
    h.kdvDahil = q.deger(4).toInt() == 1;
    h.paraBirimi = metin(q.deger(5)).trimmed();
    // Gaps close up: rates 10, 0 and 5 give a list of "10" and "5", so a place in the list does
    // not tell which column it came from.
    for (int i = 6; i <= 8; ++i) {
        const std::optional<Ondalik> oran = sayiDegeri(q.deger(i));
        if (oran && !oran->sifirMi()) {
            h.iskontolar << oran->duzMetin();
        }
    }
    return h;
}

QVector<HesapKarti> hesaplar(Sorgu q) {
    q.calistir();
    QVector<HesapKarti> liste;
    while (q.sonraki()) {
        liste.append(hesapOku(q));
    }
    return liste;
}

// Only the first row is read, so where several accounts match, the query's order decides.
std::optional<HesapKarti> tekHesap(Sorgu q) {
    q.calistir();
    if (!q.sonraki()) {
        return std::nullopt;
    }
    return hesapOku(q);
}

// tekStok reads these by index: prices at 6 to 8, their units at 9 to 11. A column put in the
// middle shifts all that follow.
const QString StokSutunlari = QStringLiteral(
    "SELECT SID2, Stok_Kodu, Stok_Adi, Birim1, Birim2, Birim_Carpan, Fiyat1, Fiyat2, Fiyat3, "
    "Fyt1_Birim, Fyt2_Birim, Fyt3_Birim, KDV, Barkod, A_Hs FROM Stok_Tanim WHERE ");

std::optional<EvrakStokKarti> tekStok(Sorgu q) {
    q.calistir();
    if (!q.sonraki()) {
        return std::nullopt;
    }
    EvrakStokKarti s;
    s.sid = metin(q.deger(0));
    s.kod = metin(q.deger(1));
    s.ad = metin(q.deger(2));
    s.birim1 = metin(q.deger(3));
    s.birim2 = metin(q.deger(4));
    s.carpan = sayiDegeri(q.deger(5));
    for (int i = 0; i < 3; ++i) {
        // Price and unit of one level lie three columns apart: i = 1 reads Fiyat2 at 7 and
        // Fyt2_Birim at 10.
        s.fiyat[i] = sayiDegeri(q.deger(6 + i));
        s.fiyatBirimi[i] = metin(q.deger(9 + i));
    }
    // Read a second time because metin() has already made null and empty the same in
    // fiyatBirimi[0].
    if (!q.deger(9).isNull()) {
        s.ilkFiyatBirimi = q.deger(9).toString();
    }
    s.kdv = sayiDegeri(q.deger(12));
    s.barkod = metin(q.deger(13));
    s.anaHesap = q.deger(14).toInt();
    return s;
}

// A null first column stays in the list as empty text instead of being skipped; dizaynlar counts
// on that to notice a nameless layout.
QStringList ilkSutun(const QString& sql, std::initializer_list<QVariant> degerler = {}) {
    Sorgu q(sirket(), sql, degerler);
    q.calistir();
    QStringList liste;
    while (q.sonraki()) {
        liste << metin(q.deger(0));
    }
    return liste;
}

}  // namespace

QVector<HesapKarti> hesapListesi() {
    // An account with a null MID1 drops out as well, since the comparison with '000' is then not
    // true.
    return hesaplar(Sorgu(sirket(), HesapSutunlari + QStringLiteral("Sil = 0 AND MID1 <> '000' "
                                                                    "AND UNVAN IS NOT NULL "
                                                                    "ORDER BY Sira_No")));
}

QVector<HesapKarti> hesaplarUnvanIle(const QString& unvan) {
    const QSqlDatabase db = sirket();
    return hesaplar(Sorgu(db,
                          HesapSutunlari + harfeDuyarsiz(db, QStringLiteral("UNVAN")) +
                              QStringLiteral(" AND Sil = 0 ORDER BY Sira_No"),
                          {unvan}));
}

// The placeholders stand as MID1, then Grupkod, so the values are bound in the reverse order of
// the parameters.
std::optional<HesapKarti> hesapAnahtarIle(const QString& grup, const QString& hesap) {
    return tekHesap(Sorgu(sirket(),
                          HesapSutunlari + QStringLiteral("MID1 = ? AND Grupkod = ? AND Sil = 0"),
                          {hesap, grup}));
}

std::optional<HesapKarti> hesapKoduIle(const QString& hesap) {
    return tekHesap(
        Sorgu(sirket(), HesapSutunlari + QStringLiteral("MID1 = ? AND Sil = 0"), {hesap}));
}

QStringList stokAdlari() {
    return ilkSutun(
        QStringLiteral("SELECT Stok_Adi FROM Stok_Tanim WHERE Sil = 0 AND Stok_Adi "
                       "IS NOT NULL ORDER BY SID1"));
}

// When codes differ only in letter case, several cards may match; the lowest SID1 wins.
std::optional<EvrakStokKarti> stokKoduIle(const QString& kod) {
    const QSqlDatabase db = sirket();
    return tekStok(Sorgu(db,
                         StokSutunlari + harfeDuyarsiz(db, QStringLiteral("Stok_Kodu")) +
                             QStringLiteral(" AND Sil = 0 ORDER BY SID1"),
                         {kod}));
}

std::optional<EvrakStokKarti> stokAdiIle(const QString& ad) {
    const QSqlDatabase db = sirket();
    return tekStok(Sorgu(db,
                         StokSutunlari + harfeDuyarsiz(db, QStringLiteral("Stok_Adi")) +
                             QStringLiteral(" AND Sil = 0 ORDER BY SID1"),
                         {ad}));
}

std::optional<EvrakStokKarti> stokBarkodIle(const QString& barkod) {
    const QSqlDatabase db = sirket();
    return tekStok(Sorgu(db,
                         StokSutunlari + harfeDuyarsiz(db, QStringLiteral("Barkod")) +
                             QStringLiteral(" AND Sil = 0 AND Barkod <> '' ORDER BY SID1"),
                         {barkod}));
}

std::optional<EvrakStokKarti> stokSidIle(const QString& sid) {
    return tekStok(Sorgu(sirket(), StokSutunlari + QStringLiteral("SID2 = ? AND Sil = 0"), {sid}));
}

bool stokBirimiVar(const QString& kod, const QString& birim) {
    // An empty unit would match a card whose second unit is stored empty.
    if (birim.trimmed().isEmpty()) {
        return false;
    }
    const QSqlDatabase db = sirket();
    // The unit is bound twice, once for each column, and without the lower-casing that the code
    // gets.
    return tekDeger(db,
                    QStringLiteral("SELECT COUNT(*) FROM Stok_Tanim WHERE ") +
                        harfeDuyarsiz(db, QStringLiteral("Stok_Kodu")) +
                        QStringLiteral(" AND (Birim1 = ? OR Birim2 = ?) AND Sil = 0"),
                    {kod, birim, birim})
               .toInt() > 0;
}

std::optional<QString> lotStokKodu(long long lot, const QString& sid) {
    // With an empty sid the card condition is left out, and the bind below must be skipped by the
    // same test. If a lot stands on two cards, the row with the lowest Kayit_No then decides.
    Sorgu q(sirket(),
            QStringLiteral("SELECT Stok_Tanim.Stok_Kodu FROM Stok_H, Stok_Tanim WHERE "
                           "Stok_H.Stok_Kodu = Stok_Tanim.SID2 AND Stok_Tanim.Sil = 0 AND "
                           "Stok_H.Lot_No = ?") +
                (sid.isEmpty() ? QString() : QStringLiteral(" AND Stok_H.Stok_Kodu = ?")) +
                QStringLiteral(" ORDER BY Stok_H.Kayit_No"));
    q.bagla(lot);
    if (!sid.isEmpty()) {
        q.bagla(sid);
    }
    q.calistir();
    if (!q.sonraki() || q.deger(0).isNull()) {
        return std::nullopt;
    }
    return q.deger(0).toString();
}

std::optional<Ondalik> eldekiMiktar(const QString& sid) {
    const QVariant miktar =
        tekDeger(sirket(),
                 QStringLiteral("SELECT SUM(Stok_H.Giren1) - SUM(Stok_H.Cikan1) FROM Kayit "
                                "INNER JOIN Stok_H ON Kayit.Kayit_No = Stok_H.Kayit_No "
                                "WHERE Stok_H.Stok_Kodu = ? AND Kayit.Sil = 0"),
                 {sid});
    // A sum over no rows comes back as one null value, so a card without postings gives none,
    // while 10 in and 10 out give 0.
    if (miktar.isNull()) {
        return std::nullopt;
    }
    return Ondalik::sayidan(stokBakiyesi(miktar.toDouble()));
}

std::optional<LotMaliyeti> lotMaliyeti(long long lot, const QString& sid) {
    // The lot's incoming row: a sale out of the lot may be posted before its first look-up.
    Sorgu q(sirket(),
            QStringLiteral("SELECT Cari_H.Tutar_Ytl, Stok_H.Giren1, Stok_H.Giren2 FROM Kayit, "
                           "Cari_H, Stok_H WHERE Cari_H.Kayit_No = Stok_H.Kayit_No AND "
                           "Cari_H.Kayit_No = Kayit.Kayit_No AND Kayit.Sil = 0 AND "
                           "Stok_H.Lot_No = ? AND Stok_H.Stok_Kodu = ? AND (Stok_H.Giren1 > 0 "
                           "OR Stok_H.Giren2 > 0) ORDER BY Kayit.Kayit_No"),
            {lot, sid});
    q.calistir();
    if (!q.sonraki()) {
        return std::nullopt;
    }
    // A missing amount stays none, so the caller can tell it from a cost of 0; missing quantities
    // become 0.
    return LotMaliyeti{sayiDegeri(q.deger(0)), sayiDegeri(q.deger(1)).value_or(Ondalik()),
                       sayiDegeri(q.deger(2)).value_or(Ondalik())};
}

// Without a settings row the method is Tanimsiz; a row with neither flag set gives Yok. IGIC is
// tested first, so it wins when both flags are set.
MaliyetYontemi maliyetYontemi() {
    Sorgu q(sirket(), QStringLiteral("SELECT IGIC, SGIC FROM Maliyet_Tur"), {});
    q.calistir();
    if (!q.sonraki()) {
        return MaliyetYontemi::Tanimsiz;
    }
    if (q.deger(0).toInt() != 0) {
        return MaliyetYontemi::IGIC;
    }
    return q.deger(1).toInt() != 0 ? MaliyetYontemi::SGIC : MaliyetYontemi::Yok;
}

QStringList depolar() {
    Sorgu q(sirket(),
            QStringLiteral("SELECT Depo_Kodu, Depo_Adi FROM Depo WHERE Tur = 0 AND Sil = 0 "
                           "ORDER BY ID"),
            {});
    q.calistir();
    QStringList liste;
    while (q.sonraki()) {
        const QString kod = metin(q.deger(0));
        if (kod.isEmpty()) {
            // Stops rather than skips: depots with a higher ID are left out even if they have a
            // code.
            break;
        }
        liste << kod + QStringLiteral("    ") + metin(q.deger(1));
    }
    return liste;
}

QList<PlasiyerAdi> plasiyerler() {
    // The full qualification is needed: a bare plasiyerler would find this function itself, which
    // takes no argument.
    return ::onm::plasiyerler(sirket());
}

// bosVar may be null when the caller does not care; otherwise it is set on every call that
// returns, to false as well.
QStringList dizaynlar(bool* bosVar) {
    QStringList adlar;
    bool bos = false;
    for (const QString& ad : ilkSutun(QStringLiteral("SELECT Dzyn_Adi FROM Dzyn GROUP BY "
                                                     "Dzyn_Adi ORDER BY Dzyn_Adi"))) {
        if (ad.isEmpty()) {
            bos = true;
        } else {
            adlar << ad;
        }
    }
    if (bosVar != nullptr) {
        *bosVar = bos;
    }
    return adlar;
}

// On by default: no row or a null counts as true, and only a value that reads as 0 turns lots off.
bool lotKullan() {
    const QVariant v = tekDeger(sirket(), QStringLiteral("SELECT Lot_Kullan FROM SIRKET"));
    return !v.isValid() || v.isNull() || v.toInt() != 0;
}

// There is no WHERE, so every row of SIRKET is set; without a row nothing is stored and lotKullan
// still answers true.
void lotKullanYaz(bool kullan) {
    calistir(sirket(), QStringLiteral("UPDATE SIRKET SET Lot_Kullan = ?"), {kullan ? 1 : 0});
}

bool sirketAyarlariniYazar() {
    // The form name is tested in the join, not in WHERE, so an administrator without a rights row
    // still comes back. It is therefore bound before the user code.
    Sorgu q(Baglanti::ac(oturum().SistemBaglanti, VeritabaniTuru::Sistem),
            QStringLiteral("SELECT USERS.ADM, SECRET.OKUMA, SECRET.YAZMA FROM USERS LEFT JOIN "
                           "SECRET ON SECRET.USERCODE = USERS.USERCODE AND SECRET.FORMADI = ? "
                           "WHERE USERS.USERCODE = ?"),
            {QStringLiteral("SIRKETBILGILERI"), oturum().AktifKullanici});
    q.calistir();
    if (!q.sonraki()) {
        return false;
    }
    // Missing rights are null and read as 0. With ADM 0, OKUMA 1 and YAZMA 0 the answer is no:
    // both rights are needed unless ADM is 1.
    return q.deger(0).toInt() == 1 || (q.deger(1).toInt() == 1 && q.deger(2).toInt() == 1);
}

}  // namespace onm::evrakverisi
