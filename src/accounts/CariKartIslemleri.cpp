#include "accounts/CariKartIslemleri.h"

#include <QDate>
#include <cmath>

#include "core/Bildirim.h"
#include "core/CariGrubu.h"
#include "core/CariHesapSatirlari.h"
#include "core/EvrakServisleri.h"
#include "core/HataRaporu.h"
#include "core/Kaydedici.h"
#include "core/Kodlar.h"
#include "core/Oturum.h"
#include "core/SayiBicimleri.h"
#include "core/Surum.h"
#include "core/TaksitPlani.h"
#include "core/Yetki.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Lehce.h"
#include "platform/db/Sorgu.h"
#include "platform/db/TrigramArama.h"
#include "platform/db/VeriHatasi.h"
#include "platform/format/TurkceMetin.h"

namespace onm {
namespace {

// Serialises card creation between users of one server database until the save ends, so two
// cards never draw one sequence number or take one code; the embedded engine's write
// transaction already does.
constexpr int KartKilidi = 7246314;

const QString UcBosluk = QStringLiteral("   ");
const QString AcilisSerisi = QStringLiteral("K");

QSqlDatabase sirket() {
    return Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
}

// Stored texts are written as empty text, never as no value.
QString dolu(const QString& metin) {
    return metin.isEmpty() ? QString(QLatin1String("")) : metin;
}

QString temiz(const QString& metin) {
    return dolu(TIRNAKTEMIZLE(metin).trimmed());
}

QString metin(const QVariant& v) {
    return v.isNull() ? QString() : v.toString();
}

// A stored number as the boxes show it unformatted: 5 gives "5", 7.5 gives "7,5".
QString sadeSayi(const QVariant& v, const QString& yoksa) {
    if (v.isNull()) {
        return yoksa;
    }
    return sayiBicimle(v.toDouble(), QStringLiteral("0.##########"));
}

// The scratch mask of a currency's amounts, read afresh from the company's decimals.
QString tutarMaskesi(int para) {
    switch (para) {
        case 1:
            DVZ1TUTARFORMAT();
            break;
        case 2:
            DVZ2TUTARFORMAT();
            break;
        default:
            TUTARFORMAT();
            break;
    }
    return oturum().SeciliFormat;
}

int maskeOndaligi(const QString& maske) {
    const qsizetype nokta = maske.indexOf(QLatin1Char('.'));
    return nokta < 0 ? 0 : static_cast<int>(maske.size() - nokta - 1);
}

// A box read as a number: empty is 0, anything else must read as one.
std::optional<double> kutuSayisi(const QString& metin) {
    const QString m = metin.trimmed();
    if (m.isEmpty()) {
        return 0.0;
    }
    return sayiOku(m);
}

void kilitle(const QSqlDatabase& db) {
    if (sunucuMu(db)) {
        calistir(db, QStringLiteral("SELECT pg_advisory_xact_lock(%1)").arg(KartKilidi));
    }
}

int sonSiraNo(const QSqlDatabase& db) {
    const QVariant son = tekDeger(db, QStringLiteral("SELECT MAX(Sira_No) FROM Hesaplar"));
    return son.isNull() ? 0 : son.toInt();
}

// The numbers a save checks before it writes anything.
struct Sayilar {
    std::array<double, 3> isk{};
    std::array<double, CariParaSayisi> bakiye{};
};

std::optional<Sayilar> sayilariOku(const CariKartFormu& f) {
    Sayilar s;
    for (int i = 0; i < 3; ++i) {
        const auto d = kutuSayisi(f.isk[i]);
        if (!d) {
            return std::nullopt;
        }
        s.isk[i] = *d;
    }
    for (int p = 0; p < CariParaSayisi; ++p) {
        const auto b = kutuSayisi(f.borc[p]);
        const auto a = kutuSayisi(f.alacak[p]);
        if (!b || !a) {
            return std::nullopt;
        }
        s.bakiye[p] = yuvarla(*b - *a, maskeOndaligi(tutarMaskesi(p)));
    }
    return s;
}

QString eksikAlan(const CariKartFormu& f) {
    if (f.TAMUNVAN.trimmed().isEmpty()) {
        return TamUnvanGerekli;
    }
    if (f.cariTuru.trimmed().isEmpty()) {
        return CariTuruGerekli;
    }
    if (f.grup.trimmed().isEmpty()) {
        return CariGrubuGerekli;
    }
    if (f.paraBirimi.trimmed().isEmpty()) {
        return ParaBirimiGerekli;
    }
    return {};
}

// The card's row: a new one under sequence number `sira`, or the live row of `mid1` rewritten.
void satirYaz(const QSqlDatabase& db, const CariKartFormu& f, const Sayilar& s, const QString& mid1,
              int sira, bool yeni) {
    const QVariantList degerler{temiz(f.MID2),
                                temiz(f.UNVAN),
                                temiz(f.TAMUNVAN),
                                temiz(f.YETKILI),
                                temiz(f.Ulke),
                                temiz(f.Adres),
                                temiz(f.Sehir),
                                temiz(f.Ilce),
                                temiz(f.Tel1),
                                temiz(f.Tel2),
                                temiz(f.Fax),
                                temiz(f.Gsm),
                                temiz(f.email),
                                temiz(f.Web),
                                cariTuruAnaHesap(f.cariTuru),
                                cariGrupKodu(f.grup),
                                temiz(f.Vergi_D),
                                temiz(f.Vergi_No),
                                temiz(f.Not),
                                f.KDV ? 1 : 0,
                                s.isk[0],
                                s.isk[1],
                                s.isk[2],
                                f.paraBirimi.trimmed(),
                                trKucuk(temiz(f.MID2)),
                                trKucuk(temiz(f.UNVAN)),
                                dolu(trKucuk(temiz(f.TAMUNVAN))),
                                mid1};
    // Kucuk_MID2, Kucuk_UNVAN and Kucuk_TAMUNVAN: the lower-cased copies the account pickers
    // and the journal's look-up search.
    const QString sutunlar = QStringLiteral(
        "MID2, UNVAN, TAMUNVAN, YETKILI, Ulke, Adres, Sehir, Ilce, Tel1, Tel2, Fax, Gsm, email, "
        "Web, Ana_Hs, Grupkod, Vergi_D, Vergi_No, \"not\", KDV, isk1, isk2, isk3, Para_Birim, "
        "Kucuk_MID2, Kucuk_UNVAN, Kucuk_TAMUNVAN");
    QString sql;
    if (yeni) {
        sql = QStringLiteral("INSERT INTO Hesaplar (") + sutunlar +
              QStringLiteral(", MID1, Sira_No, Sil) VALUES (") +
              QStringLiteral("?, ").repeated(29) + QStringLiteral("0)");
    } else {
        QStringList atamalar;
        for (const QString& s : sutunlar.split(QStringLiteral(", "))) {
            atamalar << s + QStringLiteral(" = ?");
        }
        sql = QStringLiteral("UPDATE Hesaplar SET ") + atamalar.join(QStringLiteral(", ")) +
              QStringLiteral(", Sil = 0 WHERE MID1 = ? AND Sil = 0");
    }
    Sorgu q(db, sql);
    for (const QVariant& d : degerler) {
        q.bagla(d);
    }
    if (yeni) {
        q.bagla(sira);
    }
    q.calistir();
    if (!yeni && q.etkilenen() < 1) {
        throw VeriHatasi(HataNo::KayitYok, QStringLiteral("Cari kart bulunamadı: ") + mid1);
    }
}

// The document number a kept opening posting already carries.
QString eskiEvrakNo(const QSqlDatabase& db, const QString& kayitNo) {
    return metin(tekDeger(db, QStringLiteral("SELECT Evrak_No FROM Kayit WHERE Kayit_No = ?"),
                          {kayitNo.toLongLong()}));
}

QString yeniEvrakNo(const QSqlDatabase& db) {
    const QVariant no = EVRNOAL(db, AcilisSerisi, true);
    if (!no.isValid() || no.isNull()) {
        throw VeriHatasi(HataNo::KayitYok, QStringLiteral("Belge numarası alınamadı"));
    }
    return AcilisSerisi + no.toString().trimmed();
}

// One currency's opening posting of the card window.
void acilisYaz(Kaydedici& k, KayitTamponu& t, const CariKartFormu& f, const QString& mid1, int para,
               double bakiye, const QString& evrakNo, bool guncelle) {
    const HesapUclusu hesap{cariTuruAnaHesap(f.cariTuru), cariGrupKodu(f.grup), mid1};
    cariAcilisiYaz(k, t, hesap, para, bakiye, evrakNo,
                   guncelle ? f.CKD[para].trimmed() : QString());
}

// Writes the opening postings; answers the Kayit_No of each currency's posting (empty where
// none was written).
std::array<QString, CariParaSayisi> acilislariYaz(const QSqlDatabase& db, const CariKartFormu& f,
                                                  const Sayilar& s, const QString& mid1) {
    KayitTamponu& t = kayitTamponu();
    t.sifirla();
    Kaydedici k(db, t);
    const bool duzenle = !f.DUZENLE.trimmed().isEmpty();
    std::array<QString, CariParaSayisi> yazilan;
    QString evrakNo;
    for (int p = 0; p < CariParaSayisi; ++p) {
        const bool kayitli = !f.CKD[p].trimmed().isEmpty();
        const bool yazilacak = s.bakiye[p] != 0 || duzenle;
        // The YTL number is drawn for every card without a YTL posting, as the counter always
        // moved; the other currencies draw only for a posting they write.
        const bool guncelle = kayitli && duzenle;
        if (!guncelle && (p == 0 || yazilacak)) {
            evrakNo = yeniEvrakNo(db);
        }
        if (!yazilacak) {
            continue;
        }
        acilisYaz(k, t, f, mid1, p, s.bakiye[p], guncelle ? eskiEvrakNo(db, f.CKD[p]) : evrakNo,
                  guncelle);
        yazilan[p] = t.SonKayitNo.toString();
    }
    return yazilan;
}

// The rows besides the postings that are a card's by its group and id (the schema's tables
// keyed by an account; every reader finds them by the card's group and id, cariKartKosulu):
// the instalments and down payments of its plans (Taksit_H, which keeps the card's main account
// too) and its notes (Notlar). The agenda (Ajanda) names no account, a trip (Sefer_H_Yd,
// Sefer_H_Yi) its id alone, and the kept sums (Cari_Bakiye, Fatura_Ozet) follow the postings
// by their triggers. An id is never given to another card, so every row of the id under
// another group is the card's as it stood before.
const QString PlanlarBaskaGrupta =
    QStringLiteral("SELECT 1 FROM Taksit_H WHERE MID1 = ? AND Grup_Kodu <> ?");
const QString NotlarBaskaGrupta =
    QStringLiteral("SELECT 1 FROM Notlar WHERE MID = ? AND Grup_Kodu <> ?");

// The card's postings under another group than `grup` (any side, deleted ones too): the rows
// a move rewrites, locked in key order on the server.
void tasinacakPostalariKilitle(const QSqlDatabase& db, const QString& mid1, const QString& grup) {
    if (!sunucuMu(db)) {
        return;
    }
    QStringList yanlar;
    for (const char* yan : {"A", "B"}) {
        yanlar << QStringLiteral("(%1_Hs IN (%2, %3) AND %1_MID = ? AND %1_Gr <> ?)")
                      .arg(QLatin1String(yan))
                      .arg(AnaHesapKodu::Alicilar)
                      .arg(AnaHesapKodu::Saticilar);
    }
    calistir(db,
             QStringLiteral("SELECT Kayit_No FROM Kayit WHERE ") +
                 yanlar.join(QStringLiteral(" OR ")) +
                 QStringLiteral(" ORDER BY Kayit_No FOR UPDATE"),
             {mid1, grup, mid1, grup});
}

bool oncekiKayitVar(const QSqlDatabase& db, const QString& mid1, const QString& grup) {
    for (const char* yan : {"A", "B"}) {
        const QString sql = QStringLiteral(
                                "SELECT 1 FROM Kayit WHERE %1_Hs IN (%2, %3) AND %1_MID = ? AND "
                                "%1_Gr <> ?")
                                .arg(QLatin1String(yan))
                                .arg(AnaHesapKodu::Alicilar)
                                .arg(AnaHesapKodu::Saticilar);
        if (tekDeger(db, sql, {mid1, grup}).isValid()) {
            return true;
        }
    }
    // A card with notes and no posting under its former group is asked as well.
    for (const QString& sql : {PlanlarBaskaGrupta, NotlarBaskaGrupta}) {
        if (tekDeger(db, sql, {mid1, grup}).isValid()) {
            return true;
        }
    }
    return false;
}

bool yazmaYetkisi(bool yeniKart) {
    if (YETKIKONTROL(CariKartAnahtari).value_or(YetkiYok) == YetkiTam) {
        return true;
    }
    mesajGoster(yeniKart ? YeniCariKartYetkisiYok : YetkiYokMesaji);
    return false;
}

std::optional<QString> tekMetin(const QString& sql, const QVariant& deger) {
    const QVariant v = tekDeger(sirket(), sql, {deger});
    if (!v.isValid()) {
        return std::nullopt;
    }
    return metin(v);
}

// The opening balance of one currency into the form: the first live opening posting that
// names the card (its group and id) on a current-account side.
void acilisOku(const QSqlDatabase& db, CariKartFormu& f, const QString& grup, int para) {
    const char* sutun[] = {"Tutar_Ytl", "Tutar_Dvz1", "Tutar_Dvz2"};
    const QString sql =
        QStringLiteral(
            "SELECT k.B_Hs, k.A_Hs, k.Kayit_No, c.%1 FROM Kayit k INNER JOIN Cari_H c "
            "ON k.Kayit_No = c.Kayit_No WHERE k.islem_Kod = ? AND c.islem_Dvz = ? AND "
            "((%2) OR (%3)) ORDER BY k.Kayit_No")
            .arg(QLatin1String(sutun[para]), cariHesapSatirlari(CariYan::Alacak, CariKapsam::Para),
                 cariHesapSatirlari(CariYan::Borc, CariKapsam::Para));
    Sorgu s(db, sql,
            {IslemKodu::Devir_Kaydi, acilisParaAdi(para), grup, f.DUZENLE, grup, f.DUZENLE});
    s.calistir();
    if (!s.sonraki() || s.deger(3).isNull()) {
        return;
    }
    const auto cari = [](const QVariant& hs) {
        const int h = hs.toInt();
        return !hs.isNull() && (h == AnaHesapKodu::Alicilar || h == AnaHesapKodu::Saticilar);
    };
    const QString tutar = sayiBicimle(s.deger(3).toDouble(), tutarMaskesi(para));
    if (cari(s.deger(1))) {
        f.alacak[para] = tutar;
        f.borc[para] = QStringLiteral("0");
    } else if (cari(s.deger(0))) {
        f.borc[para] = tutar;
        f.alacak[para] = QStringLiteral("0");
    } else {
        return;
    }
    f.CKD[para] = s.deger(2).toString();
}

SurumKaynagi kartKaynagi(const QString& mid1) {
    // The card's row and its opening postings (on either side of a customer or supplier).
    const QString acilis =
        QStringLiteral(
            "k.islem_Kod = %1 AND k.Sil = 0 AND ((k.B_MID = h.MID1 AND k.B_Hs IN "
            "(%2, %3)) OR (k.A_MID = h.MID1 AND k.A_Hs IN (%2, %3)))")
            .arg(IslemKodu::Devir_Kaydi)
            .arg(AnaHesapKodu::Alicilar)
            .arg(AnaHesapKodu::Saticilar);
    return {QStringLiteral("SELECT h.*, k.*, c.* FROM Hesaplar h LEFT JOIN Kayit k ON ") + acilis +
                QStringLiteral(" LEFT JOIN Cari_H c ON c.Kayit_No = k.Kayit_No WHERE h.MID1 = ? "
                               "AND h.Sil = 0 ORDER BY h.Sira_No, k.Kayit_No"),
            QStringLiteral("SELECT h.Sira_No FROM Hesaplar h WHERE h.MID1 = ? AND h.Sil = 0"),
            {mid1}};
}

void kartKutulariniBosalt(CariKartFormu& f) {
    f.surum.clear();
    for (QString* k :
         {&f.DUZENLE, &f.UNVAN, &f.TAMUNVAN, &f.Vergi_D, &f.Vergi_No, &f.YETKILI, &f.Web, &f.Adres,
          &f.Ilce, &f.email, &f.Tel1, &f.Tel2, &f.Fax, &f.Gsm, &f.Not}) {
        k->clear();
    }
    for (int p = 0; p < CariParaSayisi; ++p) {
        f.borc[p].clear();
        f.alacak[p].clear();
        f.CKD[p].clear();
    }
}

}  // namespace

QString acilisParaAdi(int para) {
    static const QString adlar[] = {QStringLiteral("YTL"), QStringLiteral("USD"),
                                    QStringLiteral("EURO")};
    return adlar[para];
}

void cariAcilisiYaz(Kaydedici& k, KayitTamponu& t, const HesapUclusu& hesap, int para,
                    double bakiye, const QString& evrakNo, const QString& hedefKayitNo) {
    const double tutar = std::fabs(bakiye);
    t.Aciklama = QString(QLatin1String(""));
    t.Tarih = QStringLiteral("01.01.") + oturum().Panel_Donem.trimmed();
    t.islem_Kod = IslemKodu::Devir_Kaydi;
    t.Evrak_Kodu = EvrakKodu::Evrak_Yok;
    t.Evrak_No = evrakNo;
    t.islem_Dvz = acilisParaAdi(para);
    t.Tutar_Ytl = para == 0 ? tutar : 0.0;
    t.Tutar_Dvz1 = para == 1 ? tutar : 0.0;
    t.Tutar_Dvz2 = para == 2 ? tutar : 0.0;
    t.KDV = 0;
    t.B_Fiyat = 0;
    const HesapUclusu karsi{DevirKarsiHesabi::Ana, DevirKarsiHesabi::grup(),
                            DevirKarsiHesabi::hesap()};
    if (bakiye < 0) {
        t.taraflariYaz(karsi, hesap);
    } else {
        t.taraflariYaz(hesap, karsi);
    }
    t.HedefKayitNo = hedefKayitNo;
    if (hedefKayitNo.isEmpty()) {
        k.CARIHEKLE();
    } else {
        k.CARIHGUNCELLE();
    }
}

QString cariAcilisKaydi(const QSqlDatabase& db, const QString& grup, const QString& mid1,
                        int para) {
    const QString sql =
        QStringLiteral(
            "SELECT k.Kayit_No FROM Kayit k INNER JOIN Cari_H c ON k.Kayit_No = "
            "c.Kayit_No WHERE k.islem_Kod = ? AND c.islem_Dvz = ? AND ((%1) OR (%2)) "
            "ORDER BY k.Kayit_No LIMIT 1")
            .arg(cariHesapSatirlari(CariYan::Alacak, CariKapsam::Para),
                 cariHesapSatirlari(CariYan::Borc, CariKapsam::Para));
    return metin(
        tekDeger(db, sql, {IslemKodu::Devir_Kaydi, acilisParaAdi(para), grup, mid1, grup, mid1}));
}

namespace {

// The account on side `hesap` ("B" or "A") of an opening, the counter account on `karsi`.
SorguParcasi acilisYani(QLatin1String hesap, QLatin1String karsi, const QString& grup,
                        const QString& mid1) {
    SorguParcasi p;
    p.sql = QStringLiteral(
                "(%1_Hs IN (?, ?) AND %1_Gr = ? AND %1_MID = ? AND %2_Hs = ? AND "
                "%2_Gr = ? AND %2_MID = ?)")
                .arg(hesap, karsi);
    p.degerler = {
        AnaHesapKodu::Alicilar,   AnaHesapKodu::Saticilar,  grup, mid1, DevirKarsiHesabi::Ana,
        DevirKarsiHesabi::grup(), DevirKarsiHesabi::hesap()};
    return p;
}

}  // namespace

SorguParcasi cariKendiAcilisi(const QString& grup, const QString& mid1) {
    const SorguParcasi borc = acilisYani(QLatin1String("B"), QLatin1String("A"), grup, mid1);
    const SorguParcasi alacak = acilisYani(QLatin1String("A"), QLatin1String("B"), grup, mid1);
    SorguParcasi p;
    p.sql = QStringLiteral("(islem_Kod = ? AND Evrak_Kodu = ? AND (%1 OR %2))")
                .arg(borc.sql, alacak.sql);
    p.degerler = QVariantList{IslemKodu::Devir_Kaydi, EvrakKodu::Evrak_Yok} + borc.degerler +
                 alacak.degerler;
    return p;
}

void cariAcilislariniTasi(const QSqlDatabase& db, const QString& eskiGrup, const QString& eskiMid1,
                          const HesapUclusu& yeni) {
    for (const QLatin1String yan : {QLatin1String("B"), QLatin1String("A")}) {
        const QLatin1String karsi =
            yan == QLatin1String("B") ? QLatin1String("A") : QLatin1String("B");
        const SorguParcasi kosul = acilisYani(yan, karsi, eskiGrup, eskiMid1);
        SorguParcasi p;
        p.sql = QStringLiteral(
                    "UPDATE Kayit SET %1_Hs = ?, %1_Gr = ?, %1_MID = ? WHERE Sil = 0 "
                    "AND islem_Kod = ? AND Evrak_Kodu = ? AND ")
                    .arg(yan) +
                kosul.sql;
        p.degerler = QVariantList{yeni.ana, yeni.grup, yeni.hesap, IslemKodu::Devir_Kaydi,
                                  EvrakKodu::Evrak_Yok} +
                     kosul.degerler;
        p.sorgu(db).calistir();
    }
}

namespace {

const QStringList& aktarilanCariSutunlari() {
    static const QStringList sutunlar{
        "MID1",  "MID2",       "UNVAN",       "TAMUNVAN",      "YETKILI", "Adres",
        "Sehir", "Ilce",       "Tel1",        "Tel2",          "Fax",     "Gsm",
        "email", "Ana_Hs",     "Vergi_D",     "Vergi_No",      "\"not\"", "Grupkod",
        "isk1",  "isk2",       "isk3",        "Para_Birim",    "Web",     "Ulke",
        "KDV",   "Kucuk_MID2", "Kucuk_UNVAN", "Kucuk_TAMUNVAN"};
    return sutunlar;
}

}  // namespace

AktarilanCariKartYazici::AktarilanCariKartYazici(const QSqlDatabase& db)
    : yazici_(db, QStringLiteral("Hesaplar"), QStringLiteral("Sira_No"), QStringLiteral("MID1"),
              aktarilanCariSutunlari()) {}

QString AktarilanCariKartYazici::yaz(const AktarilanCariKart& k) {
    QVariantList degerler{dolu(k.MID1),
                          dolu(k.MID2),
                          dolu(k.UNVAN),
                          dolu(k.TAMUNVAN),
                          dolu(k.YETKILI),
                          dolu(k.Adres),
                          dolu(k.Sehir),
                          dolu(k.Ilce),
                          dolu(k.Tel1),
                          dolu(k.Tel2),
                          dolu(k.Fax),
                          dolu(k.Gsm),
                          dolu(k.email),
                          k.anaHs,
                          dolu(k.Vergi_D),
                          dolu(k.Vergi_No),
                          dolu(k.Not),
                          dolu(k.grup),
                          k.isk[0],
                          k.isk[1],
                          k.isk[2],
                          dolu(k.paraBirimi),
                          dolu(k.Web),
                          dolu(k.Ulke),
                          0,
                          trKucuk(dolu(k.MID2)),
                          trKucuk(dolu(k.UNVAN)),
                          dolu(trKucuk(dolu(k.TAMUNVAN)))};
    return yazici_.yaz(k.siraNo, degerler, dolu(k.MID1));
}

QString cariKartNoMetni(int siraNo) {
    return QStringLiteral("%1").arg(siraNo, 4, 10, QLatin1Char('0'));
}

QString sonrakiCariKartNo() {
    return cariKartNoMetni(sonSiraNo(sirket()) + 1);
}

int cariTuruAnaHesap(const QString& cariTuru) {
    return cariTuru.trimmed().left(3).trimmed().toInt();
}

QString cariGrupKodu(const QString& grup) {
    return grup.trimmed().left(2).trimmed();
}

namespace {

// The card's save inside its transaction: the refusal, shown by the caller once the transaction
// has ended, or nothing, with `yazilacak` as saved, its id and the opening postings it wrote.
std::optional<QString> kartiYaz(const QSqlDatabase& db, CariKartFormu& yazilacak,
                                const Sayilar& sayilar, QString& mid1,
                                std::array<QString, CariParaSayisi>& yazilan) {
    const bool yeni = yazilacak.DUZENLE.trimmed().isEmpty();
    Islem islem(db);
    // The card's rows before the card numbers' lock (the one lock order, core/Surum.h).
    if (const KayitDurumu durum =
            yeni ? KayitDurumu::Ayni
                 : kayitDurumu(db, kartKaynagi(yazilacak.DUZENLE.trimmed()), yazilacak.surum);
        durum != KayitDurumu::Ayni) {
        // The hidden id is only ever a loaded card's: without its version it was not loaded.
        return durum == KayitDurumu::Degismis ? SurumMesaji::Kart : SurumMesaji::Acilmamis;
    }
    kilitle(db);
    const int sira = sonSiraNo(db) + 1;
    if (yazilacak.MID2.trimmed().isEmpty()) {
        yazilacak.MID2 = cariKartNoMetni(sira);
    }
    if (cariKodKullaniliyor(temiz(yazilacak.MID2), yazilacak.DUZENLE.trimmed())) {
        return KodaAitKayitVar;
    }
    mid1 = yeni ? cariKartNoMetni(sira) : yazilacak.DUZENLE.trimmed();
    satirYaz(db, yazilacak, sayilar, mid1, sira, yeni);
    // Its row is held for update (locked above, or written now): its openings are written beside.
    cariKartiTutuluyor(db, mid1);
    for (int p = 0; p < CariParaSayisi; ++p) {
        for (QString* k : {&yazilacak.borc[p], &yazilacak.alacak[p]}) {
            if (k->trimmed().isEmpty()) {
                *k = QStringLiteral("0");
            }
        }
    }
    yazilan = acilislariYaz(db, yazilacak, sayilar, mid1);
    yazilacak.surum = cariKartSurumu(db, mid1);
    islem.onayla();
    return std::nullopt;
}

}  // namespace

CariKayitSonucu cariKartKaydet(CariKartFormu& f) {
    CariKayitSonucu sonuc;
    const bool yeni = f.DUZENLE.trimmed().isEmpty();
    if (const QString eksik = eksikAlan(f); !eksik.isEmpty()) {
        mesajGoster(eksik);
        sonuc.durum = CariKayitDurumu::Reddedildi;
        return sonuc;
    }
    if (!yazmaYetkisi(yeni)) {
        sonuc.durum = CariKayitDurumu::Reddedildi;
        return sonuc;
    }
    QSqlDatabase db;
    try {
        const std::optional<Sayilar> sayilar = sayilariOku(f);
        if (!sayilar) {
            mesajGoster(SayisalDegerGiriniz);
            sonuc.durum = CariKayitDurumu::Reddedildi;
            return sonuc;
        }
        CariKartFormu yazilacak = f;
        db = sirket();
        QString mid1;
        std::array<QString, CariParaSayisi> yazilan;
        if (const std::optional<QString> ret = kartiYaz(db, yazilacak, *sayilar, mid1, yazilan)) {
            mesajGoster(*ret);
            sonuc.durum = CariKayitDurumu::Reddedildi;
            return sonuc;
        }
        if (!yeni) {
            // A later save rewrites the postings just added instead of adding them again.
            for (int p = 0; p < CariParaSayisi; ++p) {
                if (yazilacak.CKD[p].trimmed().isEmpty()) {
                    yazilacak.CKD[p] = yazilan[p];
                }
            }
        }
        f = yazilacak;
        sonuc.durum = CariKayitDurumu::Kaydedildi;
        sonuc.mid1 = mid1;
        sonuc.oncekiKayitlarVar = !yeni && oncekiKayitVar(db, mid1, cariGrupKodu(f.grup));
    } catch (const VeriHatasi& hata) {
        kayitHatasiGoster(hata, db);
        sonuc.durum = CariKayitDurumu::Hata;
    }
    return sonuc;
}

namespace {

// The move inside its transaction: the refusal, shown by the caller once the transaction has
// ended, or nothing, with `surum` the card's version after the move.
std::optional<QString> postalariTasi(const QSqlDatabase& db, const QString& mid1, int anaHs,
                                     const QString& grup, QString& surum) {
    Islem islem(db);
    if (const std::optional<QString> ret = kayitReddi(kayitDurumu(db, kartKaynagi(mid1), surum),
                                                      SurumMesaji::Acilmamis, SurumMesaji::Kart)) {
        return ret;
    }
    // The card's row is locked above, then the postings it moves in key order, then the
    // plans' lock (the one lock order, core/Surum.h): the savers of the card's records lock
    // the card first and wait for the move there, and a writer that holds some of the
    // postings without the card (a restore of a deleted collection) takes the plans' lock
    // after them, so the move waits for it before it holds the plans' lock.
    tasinacakPostalariKilitle(db, mid1, grup);
    planKilidiniAl(db);
    for (const char* yan : {"A", "B"}) {
        const QString sql = QStringLiteral(
                                "UPDATE Kayit SET %1_Hs = ?, %1_Gr = ? WHERE %1_Hs IN (%2, %3) "
                                "AND %1_MID = ? AND %1_Gr <> ?")
                                .arg(QLatin1String(yan))
                                .arg(AnaHesapKodu::Alicilar)
                                .arg(AnaHesapKodu::Saticilar);
        calistir(db, sql, {anaHs, grup, mid1, grup});
    }
    // The card's plans and notes go with its postings, in this transaction: the statement,
    // the due items, the collection and the document's plan find them under the card's
    // group, and a plan keeps the paid instalments that refuse a second plan over it.
    calistir(db,
             QStringLiteral("UPDATE Taksit_H SET Ana_Hs = ?, Grup_Kodu = ? WHERE MID1 = ? AND "
                            "Grup_Kodu <> ?"),
             {anaHs, grup, mid1, grup});
    calistir(db, QStringLiteral("UPDATE Notlar SET Grup_Kodu = ? WHERE MID = ? AND Grup_Kodu <> ?"),
             {grup, mid1, grup});
    const QString sonra = cariKartSurumu(db, mid1);
    islem.onayla();
    surum = sonra;
    return std::nullopt;
}

}  // namespace

bool oncekiKayitlariTasi(const QString& mid1, int anaHs, const QString& grup, QString& surum) {
    try {
        if (const std::optional<QString> ret = postalariTasi(sirket(), mid1, anaHs, grup, surum)) {
            mesajGoster(*ret);
            return false;
        }
        return true;
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return false;
    }
}

QString cariKartSurumu(const QSqlDatabase& db, const QString& mid1) {
    return surumOku(db, kartKaynagi(mid1));
}

CariYuklemeDurumu cariKartYukle(const QString& kod, CariKartFormu& f) {
    try {
        const QSqlDatabase db = sirket();
        const TutarliOkuma tutarli(db);
        const QString mid1 = metin(tekDeger(db,
                                            QStringLiteral("SELECT MID1 FROM Hesaplar WHERE Sil = "
                                                           "0 AND MID2 = ? ORDER BY Sira_No"),
                                            {temiz(kod)}));
        const QString surum = cariKartSurumu(db, mid1);
        Sorgu s(db,
                QStringLiteral("SELECT MID1, MID2, UNVAN, TAMUNVAN, YETKILI, Adres, Sehir, Web, "
                               "Ilce, Tel1, Tel2, Fax, Gsm, email, Vergi_D, Vergi_No, \"not\", "
                               "KDV, isk1, isk2, isk3, Para_Birim, Ulke, Ana_Hs, Grupkod "
                               "FROM Hesaplar WHERE Sil = 0 AND MID2 = ? ORDER BY Sira_No"),
                {temiz(kod)});
        s.calistir();
        if (!s.sonraki()) {
            kartKutulariniBosalt(f);
            return CariYuklemeDurumu::Bulunamadi;
        }
        if (metin(s.deger(0)) == PerakendeKartKodu) {
            return CariYuklemeDurumu::Perakende;
        }
        CariKartFormu y = f;
        for (int p = 0; p < CariParaSayisi; ++p) {
            y.CKD[p].clear();
        }
        y.DUZENLE = metin(s.deger(0));
        y.surum = y.DUZENLE == mid1 ? surum : QString();
        y.MID2 = metin(s.deger(1));
        QString* kutular[] = {&y.UNVAN, &y.TAMUNVAN, &y.YETKILI, &y.Adres,    &y.Sehir,
                              &y.Web,   &y.Ilce,     &y.Tel1,    &y.Tel2,     &y.Fax,
                              &y.Gsm,   &y.email,    &y.Vergi_D, &y.Vergi_No, &y.Not};
        for (int i = 0; i < 15; ++i) {
            *kutular[i] = metin(s.deger(2 + i));
        }
        y.KDV = !s.deger(17).isNull() && s.deger(17).toInt() == 1;
        for (int i = 0; i < 3; ++i) {
            y.isk[i] = sadeSayi(s.deger(18 + i), QStringLiteral("0"));
        }
        y.paraBirimi = metin(s.deger(21));
        y.Ulke = metin(s.deger(22));
        const QVariant ana = s.deger(23);
        const QString grupKod = metin(s.deger(24));
        s.ham().finish();

        y.cariTuru.clear();
        Sorgu tur(db, QStringLiteral("SELECT Ana_Hs, Hesap_Adi FROM Ana_Hesaplar WHERE Ana_Hs = ?"),
                  {ana.toInt()});
        tur.calistir();
        if (tur.sonraki()) {
            y.cariTuru = (tur.deger(0).toString() + UcBosluk + metin(tur.deger(1))).trimmed();
        }
        // A code that names no group (an imported card's) shows none: never the group of the
        // card shown before, which an unchanged save would move this card into.
        y.grup.clear();
        Sorgu grup(db, QStringLiteral("SELECT Grup, Grupadi FROM Gruplar WHERE Grup = ?"),
                   {grupKod});
        grup.calistir();
        if (grup.sonraki()) {
            y.grup = metin(grup.deger(0)) + UcBosluk + metin(grup.deger(1));
        }
        for (int p = 0; p < CariParaSayisi; ++p) {
            y.borc[p] = QStringLiteral("0");
            y.alacak[p] = QStringLiteral("0");
            acilisOku(db, y, grupKod, p);
        }
        f = y;
        return CariYuklemeDurumu::Yuklendi;
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return CariYuklemeDurumu::Hata;
    }
}

void yeniKartFormu(CariKartFormu& f) {
    kartKutulariniBosalt(f);
    f.MID2.clear();
    f.cariTuru.clear();
    f.Ulke = TurkiyeUlkeKodu;
}

namespace {

// Why a card's delete wrote nothing: the state it answers and the words the caller shows once
// the transaction has ended.
struct SilmeReddi {
    CariSilmeDurumu durum;
    QString mesaj;
};

std::optional<SilmeReddi> kartiSil(const QSqlDatabase& db, const QString& m,
                                   const QString& yuklenen) {
    Islem islem(db);
    if (const std::optional<QString> ret = kayitReddi(kayitDurumu(db, kartKaynagi(m), yuklenen),
                                                      SurumMesaji::Acilmamis, SurumMesaji::Kart)) {
        return SilmeReddi{CariSilmeDurumu::Hata, *ret};
    }
    if (!tekDeger(db, QStringLiteral("SELECT 1 FROM Hesaplar WHERE MID1 = ? AND Sil = 0"), {m})
             .isValid()) {
        throw VeriHatasi(HataNo::KayitYok, QStringLiteral("Cari kart bulunamadı: ") + m);
    }
    // The card's id is its own under every group it was ever moved to: postings left under
    // an earlier group still name it.
    const QString hesap = QStringLiteral(
                              "((A_MID = ? AND A_Hs IN (%1, %2)) OR (B_MID = ? AND B_Hs IN "
                              "(%1, %2))) AND Sil = 0 ")
                              .arg(AnaHesapKodu::Alicilar)
                              .arg(AnaHesapKodu::Saticilar);
    if (tekDeger(db,
                 QStringLiteral("SELECT Kayit_No FROM Kayit WHERE ") + hesap +
                     QStringLiteral("AND Evrak_Kodu <> ?"),
                 {m, m, EvrakKodu::Evrak_Yok})
            .isValid()) {
        return SilmeReddi{CariSilmeDurumu::KayitlarVar, CariKayitlarVar};
    }
    calistir(db, QStringLiteral("UPDATE Hesaplar SET Sil = 1 WHERE Sil = 0 AND MID1 = ?"), {m});
    calistir(db,
             QStringLiteral("UPDATE Kayit SET Sil = 1 WHERE ") + hesap +
                 QStringLiteral("AND Evrak_Kodu = ?"),
             {m, m, EvrakKodu::Evrak_Yok});
    islem.onayla();
    return std::nullopt;
}

}  // namespace

CariSilmeDurumu cariKartSil(const QString& mid1, const QString& yuklenen) {
    QSqlDatabase db;
    try {
        if (!yazmaYetkisi(false)) {
            return CariSilmeDurumu::Hata;
        }
        db = sirket();
        if (const std::optional<SilmeReddi> ret = kartiSil(db, mid1.trimmed(), yuklenen)) {
            mesajGoster(ret->mesaj);
            return ret->durum;
        }
        return CariSilmeDurumu::Silindi;
    } catch (const VeriHatasi& hata) {
        kayitHatasiGoster(hata, db);
        return CariSilmeDurumu::Hata;
    }
}

bool cariKodKullaniliyor(const QString& kod, const QString& haric) {
    return tekDeger(sirket(),
                    QStringLiteral("SELECT 1 FROM Hesaplar WHERE MID2 = ? AND Sil = 0 AND "
                                   "(MID1 IS NULL OR MID1 <> ?)"),
                    {dolu(kod), dolu(haric)})
        .isValid();
}

bool cariUnvanKullaniliyor(const QString& unvan, const QString& haric) {
    const QSqlDatabase db = sirket();
    const SqlParcalari p = Baglanti::lehce(db).parcalar(MaskeSeti{});
    // Letter case aside, as the documents find an account by its title.
    return tekDeger(db,
                    QStringLiteral("SELECT 1 FROM Hesaplar WHERE Sil = 0 AND ") + p.SqlKucukBas +
                        QStringLiteral("UNVAN") + p.SqlKucukSon + QStringLiteral(" = ") +
                        p.SqlKucukBas + QStringLiteral("?") + p.SqlKucukSon +
                        QStringLiteral(" AND (MID1 IS NULL OR MID1 <> ?)"),
                    {dolu(TIRNAKTEMIZLE(unvan).trimmed()), dolu(haric.trimmed())})
        .isValid();
}

QStringList cariTurleri() {
    QStringList sonuc;
    Sorgu s(sirket(),
            QStringLiteral("SELECT Ana_Hs, Hesap_Adi FROM Ana_Hesaplar WHERE AKTIVE = 1"));
    s.calistir();
    while (s.sonraki()) {
        sonuc << (s.deger(0).toString().trimmed() + UcBosluk + metin(s.deger(1)));
    }
    return sonuc;
}

QStringList cariGruplari(int anaHs) {
    QStringList sonuc;
    Sorgu s(sirket(), QStringLiteral("SELECT Grup, Grupadi FROM Gruplar WHERE Ana_Hs = ?"),
            {anaHs});
    s.calistir();
    while (s.sonraki()) {
        sonuc << (metin(s.deger(0)).trimmed() + UcBosluk + metin(s.deger(1)).trimmed());
    }
    return sonuc;
}

QStringList kartUlkeleri() {
    return ilkSutun(sirket(), QStringLiteral("SELECT il FROM Plk_Kod WHERE Gumruk = 0"));
}

QStringList kartIlleri(const QString& kartUlkeAdi) {
    return ilkSutun(sirket(),
                    QStringLiteral("SELECT Plk_Kod_Yi.il FROM Plk_Kod_Yi INNER JOIN Plk_Kod ON "
                                   "Plk_Kod_Yi.Ulke_Kod = Plk_Kod.Plaka_Kod WHERE Plk_Kod.il = ?"),
                    {kartUlkeAdi.trimmed()});
}

QStringList kartUlkeIlleri(const QString& kartUlkeKodu) {
    return ilkSutun(sirket(), QStringLiteral("SELECT il FROM Plk_Kod_Yi WHERE Ulke_Kod = ?"),
                    {kartUlkeKodu});
}

std::optional<QString> kartUlkeKodu(const QString& kartUlkeAdi) {
    return tekMetin(QStringLiteral("SELECT Plaka_Kod FROM Plk_Kod WHERE il = ?"),
                    kartUlkeAdi.trimmed());
}

std::optional<QString> kartIlKodu(const QString& kartIlAdi) {
    return tekMetin(QStringLiteral("SELECT Plaka_Kod FROM Plk_Kod_Yi WHERE il = ?"),
                    kartIlAdi.trimmed());
}

std::optional<QString> kartUlkeAdi(const QString& kod) {
    return tekMetin(QStringLiteral("SELECT il FROM Plk_Kod WHERE Plaka_Kod = ?"), kod);
}

std::optional<QString> kartIlAdi(const QString& kod) {
    return tekMetin(QStringLiteral("SELECT il FROM Plk_Kod_Yi WHERE Plaka_Kod = ?"), kod);
}

QStringList kartUnvanlari() {
    return ilkSutun(sirket(), QStringLiteral("SELECT UNVAN FROM Hesaplar WHERE Sil = 0"));
}

QList<CariKartSatiri> cariKartListesi(const QString& arama, int bas, int adet) {
    const QSqlDatabase db = sirket();
    const SqlParcalari p = Baglanti::lehce(db).parcalar(MaskeSeti{});
    const QString kucukMetin = trKucuk(TIRNAKTEMIZLE(arama.trimmed()).trimmed());
    const QString desen = QLatin1Char('%') + likeKacis(kucukMetin) + QLatin1Char('%');
    // The lower-cased copy the card writers keep; a row written without it is lower-cased on
    // the spot.
    const auto kucuk = [&p](const char* sutun) {
        return QStringLiteral("COALESCE(Kucuk_") + QLatin1String(sutun) + QStringLiteral(", ") +
               p.SqlKucukBas + QLatin1String(sutun) + p.SqlKucukSon +
               QStringLiteral(") LIKE ? ESCAPE '\\'");
    };
    SorguParcasi sorgu;
    sorgu += QStringLiteral(
                 "SELECT MID2, UNVAN, Ana_Hs, Grupkod, MID1 FROM Hesaplar WHERE Sil = 0 AND (") +
             kucuk("MID2") + QStringLiteral(" OR ") + kucuk("UNVAN") + QLatin1Char(')');
    sorgu.degerler = {desen, desen};
    if (const std::optional<QVariantList> adaylar =
            trigram::hesapAdaylari(db, kucukMetin, {trigram::CariMID2, trigram::CariUnvan})) {
        trigram::anahtarKosulu(sorgu, QStringLiteral("Sira_No"), *adaylar);
    }
    // The index on (Sil, Sira_No) gives the order, so a page ends the scan.
    sorgu += QStringLiteral(" ORDER BY Sil, Sira_No, MID1");
    if (adet >= 0) {
        sorgu.ekle(QStringLiteral(" LIMIT ?"), adet);
        sorgu.ekle(QStringLiteral(" OFFSET ?"), bas);
    }
    Sorgu s = sorgu.sorgu(db);
    s.ham().setForwardOnly(true);
    s.calistir();
    QList<CariKartSatiri> sonuc;
    while (s.sonraki()) {
        sonuc.append({metin(s.deger(0)), metin(s.deger(1)), s.deger(2).toInt(), metin(s.deger(3)),
                      metin(s.deger(4))});
    }
    return sonuc;
}

std::optional<QString> kartTutarMetni(const QString& metin, int para) {
    const QString m = metin.trimmed();
    if (m.isEmpty()) {
        return QString();
    }
    const std::optional<double> sayi = sayiOku(m);
    if (!sayi) {
        return std::nullopt;
    }
    return sayiBicimle(*sayi, tutarMaskesi(para));
}

}  // namespace onm
