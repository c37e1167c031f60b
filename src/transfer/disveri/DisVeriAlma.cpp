#include "transfer/disveri/DisVeriAlma.h"

#include <QDate>
#include <QHash>
#include <QLocale>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <optional>

#include "accounts/CariKartIslemleri.h"
#include "core/CariHesapSatirlari.h"
#include "core/EvrakServisleri.h"
#include "core/Kaydedici.h"
#include "core/Kodlar.h"
#include "core/Oturum.h"
#include "ledger/DigerHesaplar.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/db/SorguParcasi.h"
#include "platform/db/TopluYazim.h"
#include "platform/db/VeriHatasi.h"
#include "platform/format/TurkceMetin.h"
#include "platform/xlsx/CalismaKitabi.h"
#include "stock/StokKartIslemleri.h"

namespace onm {
namespace {

constexpr Qt::Alignment Orta = Qt::AlignHCenter | Qt::AlignTop;
constexpr Qt::Alignment Sol = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment Sag = Qt::AlignRight | Qt::AlignVCenter;

const QString AcilisSerisi = QStringLiteral("K");

// The faults of one run, each by the sheet row and the column heading it is in.
class Denetim {
  public:
    explicit Denetim(VeriTuru tur) : sutunlar_(gridSutunlari(tur)) {}

    // In row order: a check made once every row is read (a moved card's postings) still lists
    // its fault among its row's.
    void hata(int gridSatiri, int sutun, const QString& neden) {
        const auto yer = std::upper_bound(satirlar_.begin(), satirlar_.end(), gridSatiri);
        hatalar.insert(yer - satirlar_.begin(), QStringLiteral("Satır %1, \"%2\": %3")
                                                    .arg(gridSatiri + 1)
                                                    .arg(sutunlar_.value(sutun).baslik, neden));
        satirlar_.insert(yer, gridSatiri);
    }

    // The trimmed text; a fault when it is required and empty or longer than the column holds.
    QString metin(const QStringList& s, int satir, int sutun, int enFazla, bool gerekli,
                  bool kirp = true) {
        const QString m = kirp ? s.value(sutun).trimmed() : s.value(sutun);
        if (gerekli && m.trimmed().isEmpty()) {
            hata(satir, sutun, QStringLiteral("boş olamaz"));
        } else if (m.size() > enFazla) {
            hata(satir, sutun, QStringLiteral("en çok %1 karakter olabilir").arg(enFazla));
        }
        return m.isNull() ? QStringLiteral("") : m;
    }

    // A number; an empty cell is 0 unless required.
    double sayi(const QStringList& s, int satir, int sutun, bool gerekli = false) {
        const QString m = s.value(sutun).trimmed();
        if (m.isEmpty()) {
            if (gerekli) {
                hata(satir, sutun, QStringLiteral("boş olamaz"));
            }
            return 0;
        }
        const std::optional<double> d = sayiOku(m);
        if (!d || !std::isfinite(*d)) {
            hata(satir, sutun, QStringLiteral("sayı değil: %1").arg(m));
            return 0;
        }
        return *d;
    }

    // A whole number (an ID, a main account).
    qlonglong tamSayi(const QStringList& s, int satir, int sutun) {
        const QString m = s.value(sutun).trimmed();
        const std::optional<double> d = sayiOku(m);
        if (m.isEmpty() || !d || *d != std::floor(*d) || std::fabs(*d) > 2147483647.0) {
            hata(satir, sutun, QStringLiteral("tam sayı değil: %1").arg(m));
            return 0;
        }
        return static_cast<qlonglong>(*d);
    }

    QStringList hatalar;

  private:
    QVector<GridSutunu> sutunlar_;
    QList<int> satirlar_;  // the row of each fault
};

// A live card as stored: its key, the user's code, its name, main account and group.
struct KayitliKart {
    QString anahtar, kod, ad, grup;
    int ana = 0;
};

// The stored keys of one card table: which are live under which number, which only deleted.
struct KartAnahtarlari {
    QHash<qlonglong, KayitliKart> canli;  // number -> the live card holding it
    QSet<qlonglong> silinmisNo;
    QSet<QString> silinmisAnahtar;
    QHash<QString, qlonglong> canliAnahtar;  // key -> number of the live card holding it
    QHash<QString, qlonglong> canliKod;      // user code -> number (stock only)
};

// Columns: number, key, Sil, user code, main account, group, name.
KartAnahtarlari anahtarlariOku(const QSqlDatabase& db, const QString& sql, bool kodlu) {
    KartAnahtarlari a;
    Sorgu q(db, sql);
    q.calistir();
    while (q.sonraki()) {
        const qlonglong no = q.deger(0).toLongLong();
        const QString anahtar = q.deger(1).toString().trimmed();
        if (q.deger(2).toInt() != 0) {
            a.silinmisNo.insert(no);
            a.silinmisAnahtar.insert(anahtar);
            continue;
        }
        if (!a.canli.contains(no)) {
            a.canli.insert(
                no, {anahtar, q.deger(3).toString().trimmed(), q.deger(6).toString().trimmed(),
                     q.deger(5).toString().trimmed(), q.deger(4).toInt()});
        }
        a.canliAnahtar.insert(anahtar, no);
        if (kodlu) {
            a.canliKod.insert(q.deger(3).toString().trimmed(), no);
        }
    }
    return a;
}

// Whether a live posting names the card by its stored keys: its ledger sides, its stock and
// order lines, openings included, so a new key would leave them without their card.
using HareketSorusu = std::function<bool(const KayitliKart&)>;

// A card's own openings are not counted: they follow the card when it is re-keyed.
HareketSorusu stokHareketi(const QSqlDatabase& db) {
    return [db](const KayitliKart& k) {
        return tekDeger(
                   db,
                   QStringLiteral(
                       "SELECT Kayit_No FROM Kayit WHERE Sil = 0 AND ((A_Hs = ? AND A_Gr = ? "
                       "AND A_MID = ?) OR (B_Hs = ? AND B_Gr = ? AND B_MID = ?) OR Kayit_No "
                       "IN (SELECT Kayit_No FROM Stok_H WHERE Stok_Kodu = ? UNION SELECT "
                       "Kayit_No FROM Stok_Sip WHERE Stok_Kodu = ?)) AND NOT (islem_Kod = ? AND "
                       "Evrak_Kodu = ? AND B_Hs = ? AND B_Gr = ? AND B_MID = ? AND Kayit_No IN "
                       "(SELECT Kayit_No FROM Stok_H WHERE Stok_Kodu = ?)) LIMIT 1"),
                   {k.ana, k.grup, k.anahtar, k.ana, k.grup, k.anahtar, k.anahtar, k.anahtar,
                    IslemKodu::Devir_Kaydi, EvrakKodu::Evrak_Yok, k.ana, k.grup, k.anahtar,
                    k.anahtar})
            .isValid();
    };
}

// An account's id is its own under every group it was ever moved to, as the card's deletion
// counts it: postings left under an earlier group still name it. Its own openings under its
// group are not counted: they follow the account when it is re-keyed.
HareketSorusu cariHareketi(const QSqlDatabase& db) {
    return [db](const KayitliKart& k) {
        const SorguParcasi acilis = cariKendiAcilisi(k.grup, k.anahtar);
        SorguParcasi p;
        p.sql = QStringLiteral(
                    "SELECT Kayit_No FROM Kayit WHERE Sil = 0 AND ((A_Hs IN (?, ?) AND "
                    "A_MID = ?) OR (B_Hs IN (?, ?) AND B_MID = ?)) AND NOT ") +
                acilis.sql + QStringLiteral(" LIMIT 1");
        p.degerler = QVariantList{AnaHesapKodu::Alicilar, AnaHesapKodu::Saticilar, k.anahtar,
                                  AnaHesapKodu::Alicilar, AnaHesapKodu::Saticilar, k.anahtar} +
                     acilis.degerler;
        Sorgu q = p.sorgu(db);
        q.calistir();
        return q.sonraki();
    };
}

// A row that names a live card with postings may not give it another key, main account or
// group: the postings would stay under the old ones. An account's postings follow its group and
// id whichever of 120 and 320 it is on, so that change is free; any other main account names
// its postings. The import holds its cards so that the saves of their records go on beside it;
// the cards it would move are noted while the rows are read, and once all are read they are
// locked for update in key order (a save of their records under way ends first, a later one
// waits for the import) and only then asked for postings, so one another user saved meanwhile
// is seen.
class TasimaDenetimi {
  public:
    TasimaDenetimi(const KartAnahtarlari& a, HareketSorusu hareketli, QString tablo,
                   QString anahtar, bool cariKarti)
        : a_(a),
          hareketli_(std::move(hareketli)),
          tablo_(std::move(tablo)),
          anahtar_(std::move(anahtar)),
          cariKarti_(cariKarti) {}

    // The row's card `no` as the sheet gives it. Columns: key, main account, group.
    void ekle(int satir, qlonglong no, const KayitliKart& yeni,
              const std::array<int, 3>& sutunlar) {
        const auto bulunan = a_.canli.constFind(no);
        if (bulunan == a_.canli.constEnd()) {
            return;
        }
        const KayitliKart& eski = *bulunan;
        const auto cariAnaHesabi = [](int ana) {
            return ana == AnaHesapKodu::Alicilar || ana == AnaHesapKodu::Saticilar;
        };
        Tasima t{satir, no, eski, yeni, sutunlar};
        t.anahtar = yeni.anahtar != eski.anahtar;
        t.ana = yeni.ana != eski.ana &&
                !(cariKarti_ && cariAnaHesabi(yeni.ana) && cariAnaHesabi(eski.ana));
        t.grup = yeni.grup != eski.grup;
        if (t.anahtar || t.ana || t.grup) {
            tasimalar_.push_back(t);
        }
    }

    void denetle(const QSqlDatabase& db, Denetim& d) const {
        QList<qlonglong> numaralar;
        for (const Tasima& t : tasimalar_) {
            numaralar << t.no;
        }
        std::sort(numaralar.begin(), numaralar.end());
        numaralar.erase(std::unique(numaralar.begin(), numaralar.end()), numaralar.end());
        satirlariKilitle(db, tablo_, anahtar_, numaralar);
        for (const Tasima& t : tasimalar_) {
            if (hareketli_(t.eski)) {
                reddet(d, t);
            }
        }
    }

  private:
    struct Tasima {
        int satir;
        qlonglong no;
        KayitliKart eski, yeni;
        std::array<int, 3> sutunlar;
        bool anahtar = false, ana = false, grup = false;
    };

    static void reddet(Denetim& d, const Tasima& t) {
        const auto yaz = [&](bool farkli, int sutun, const char* ne, const QString& once,
                             const QString& sonra) {
            if (farkli) {
                d.hata(t.satir, sutun,
                       QStringLiteral("kayıtlı kartın %1 değiştirilemez (%2 → %3); kartın "
                                      "hareketleri var")
                           .arg(QString::fromUtf8(ne), once, sonra));
            }
        };
        yaz(t.anahtar, t.sutunlar[0], "kodu", t.eski.anahtar, t.yeni.anahtar);
        yaz(t.ana, t.sutunlar[1], "ana hesabı", QString::number(t.eski.ana),
            QString::number(t.yeni.ana));
        yaz(t.grup, t.sutunlar[2], "grubu", t.eski.grup, t.yeni.grup);
    }

    const KartAnahtarlari& a_;
    HareketSorusu hareketli_;
    QString tablo_, anahtar_;
    bool cariKarti_;
    QVector<Tasima> tasimalar_;
};

// The sheet's key of a row against the stored cards and the rows above it.
void anahtariDenetle(Denetim& d, QHash<QString, qlonglong>& sayfada,
                     const QHash<QString, qlonglong>& kayitli, int satir, int sutun, qlonglong no,
                     const QString& anahtar) {
    const auto bas = kayitli.constFind(anahtar);
    if (bas != kayitli.constEnd() && *bas != no) {
        d.hata(satir, sutun,
               QStringLiteral("%1 başka bir kartta kayıtlı (ID %2)").arg(anahtar).arg(*bas));
    }
    const auto oncekiSatir = sayfada.constFind(anahtar);
    if (oncekiSatir != sayfada.constEnd() && *oncekiSatir != no) {
        d.hata(satir, sutun, QStringLiteral("%1 sayfada başka bir ID ile de var").arg(anahtar));
    }
    sayfada.insert(anahtar, no);
}

// An ID or key that only deleted cards hold: a live card under it would stand beside a deleted
// one, and readers that take deleted cards too (the due items find an account by its id) would
// show its postings twice. The ID's fault stands for the row.
void silinmisDenetle(Denetim& d, const KartAnahtarlari& a, int satir, qlonglong no,
                     int anahtarSutunu, const QString& anahtar) {
    const QString neden = QStringLiteral("%1 yalnız silinmiş bir kartta var");
    if (!a.canli.contains(no) && a.silinmisNo.contains(no)) {
        d.hata(satir, 0, neden.arg(no));
    } else if (!anahtar.isEmpty() && !a.canliAnahtar.contains(anahtar) &&
               a.silinmisAnahtar.contains(anahtar)) {
        d.hata(satir, anahtarSutunu, neden.arg(anahtar));
    }
}

QString acilisTarihi() {
    return QStringLiteral("01.01.") + oturum().Panel_Donem.trimmed();
}

// A stored opening: its posting and number (empty for none).
struct AcilisNumarasi {
    QString kayitNo, evrakNo;
};

QString kayitliEvrakNo(const QSqlDatabase& db, const QString& kayitNo) {
    return tekDeger(db, QStringLiteral("SELECT Evrak_No FROM Kayit WHERE Kayit_No = ?"),
                    {kayitNo.toLongLong()})
        .toString();
}

// The number the kept posting already carries, or a new one.
QString acilisEvrakNo(const QSqlDatabase& db, SeriCekimi& numaralar, const QString& kayitNo) {
    if (kayitNo.isEmpty()) {
        return AcilisSerisi + QString::number(numaralar.al());
    }
    return kayitliEvrakNo(db, kayitNo);
}

// The rewrites collected above it are sent first.
void acilisiBoz(const QSqlDatabase& db, Kaydedici& kaydedici, const QString& kayitNo) {
    if (!kayitNo.isEmpty()) {
        kaydedici.gonder();
        calistir(db, QStringLiteral("UPDATE Kayit SET Sil = 1 WHERE Sil = 0 AND Kayit_No = ?"),
                 {kayitNo.toLongLong()});
    }
}

// ---- stock cards ----

struct StokSatiri {
    AktarilanStokKarti kart;
    bool acilisVar = false;
    double miktar = 0, alis = 0, lot = 0;
};

StokSatiri stokSatiriOku(Denetim& d, const QStringList& s, int r) {
    StokSatiri st;
    AktarilanStokKarti& k = st.kart;
    k.sid1 = d.tamSayi(s, r, 0);
    k.sid2 = d.metin(s, r, 1, 10, true);
    k.kod = d.metin(s, r, 2, 30, true);
    k.ad = d.metin(s, r, 3, 100, false);
    k.aciklama = d.metin(s, r, 4, 255, false);
    k.grup = d.metin(s, r, 5, 2, false);
    for (int i = 0; i < 3; ++i) {
        k.fiyat[i] = d.sayi(s, r, 6 + 2 * i);
        k.fiyatBirimi[i] = d.metin(s, r, 7 + 2 * i, 10, false, false);
    }
    k.birim1 = d.metin(s, r, 12, 10, false);
    k.birim2 = d.metin(s, r, 13, 10, false);
    k.carpan = d.sayi(s, r, 14);
    k.kdv = d.sayi(s, r, 15);
    k.barkod = d.metin(s, r, 16, 50, false);
    k.kod2 = d.metin(s, r, 17, 30, false);
    k.en = d.sayi(s, r, 18);
    k.boy = d.sayi(s, r, 19);
    k.yukseklik = d.sayi(s, r, 20);
    k.anaHesap = s.value(21).trimmed().isEmpty() ? 0 : static_cast<int>(d.tamSayi(s, r, 21));
    // The main accounts the stock card offers: a stock group's, or none for a service card.
    if (k.anaHesap != AnaHesapKodu::Hizmet_Karti && !AnaHesapKodu::stokGrubuHesabi(k.anaHesap)) {
        d.hata(r, 21, QStringLiteral("150, 152, 153, 157 veya 0 olmalı: %1").arg(k.anaHesap));
    }
    k.depo = d.metin(s, r, 22, 2, false);
    k.enAz = d.sayi(s, r, 23);
    k.enCok = d.sayi(s, r, 24);
    st.alis = d.sayi(s, r, 25);
    st.acilisVar = !s.value(26).trimmed().isEmpty();
    st.miktar = d.sayi(s, r, 26);
    st.lot = d.sayi(s, r, 27);
    return st;
}

// A live opening of a card as stored.
struct KayitliAcilis {
    QString kayitNo, tarih, evrakNo, depo, birim1, birim2;
    double lot = 0, miktar = 0, fiyat = 0, kdv = 0;
};

QVector<KayitliAcilis> stokAcilislari(const QSqlDatabase& db, const QString& sid2) {
    SorguParcasi okuma =
        stokAcilislariniOku(QStringLiteral("k.Kayit_No, k.Tarih, k.Evrak_No, s.Depo_Kodu, "
                                           "s.Lot_No, s.Giren1, s.Birim1, s.Birim2, c.B_Fiyat, "
                                           "c.KDV"),
                            QStringLiteral("LEFT JOIN Cari_H c ON c.Kayit_No = k.Kayit_No"));
    okuma.ekle(QStringLiteral(" AND s.Stok_Kodu = ?"), sid2);
    okuma += QStringLiteral(" ORDER BY k.Kayit_No");
    Sorgu q = okuma.sorgu(db);
    q.calistir();
    QVector<KayitliAcilis> l;
    while (q.sonraki()) {
        const QVariant tarih = q.deger(1);
        l.push_back({q.deger(0).toString(),
                     tarihMetni(tarih.typeId() == QMetaType::QString
                                    ? QDate::fromString(tarih.toString().left(10), Qt::ISODate)
                                    : tarih.toDate()),
                     q.deger(2).toString(), q.deger(3).toString().trimmed(), q.deger(6).toString(),
                     q.deger(7).toString(), q.deger(4).toDouble(), q.deger(5).toDouble(),
                     q.deger(8).toDouble(), q.deger(9).toDouble()});
    }
    return l;
}

// A place of an opening: its warehouse and lot.
QString yerAnahtari(const QString& depo, double lot) {
    return depo + QChar(0) + QString::number(lot, 'g', 17);
}

// The places (warehouse and lot) the rows of the sheet give each card's openings in, by card ID.
using SayfaYerleri = QHash<qlonglong, QSet<QString>>;

bool sayfadaYeriVar(const QSet<QString>& sayfadakiler, const KayitliAcilis& a) {
    return sayfadakiler.contains(yerAnahtari(a.depo, a.lot));
}

// The card's one live opening in a place no row of the sheet gives it, which a row of a place
// without an opening replaces (a card keeps one opening, as its window does); empty when it has
// none or several there. The run writes openings only in the places its rows give, so this is
// always one stored before the run: the run never voids what it wrote.
QString yerineGecilenAcilis(const QSqlDatabase& db, const QString& sid2,
                            const QSet<QString>& sayfadakiler) {
    QString bulunan;
    int sayi = 0;
    for (const KayitliAcilis& a : stokAcilislari(db, sid2)) {
        if (!sayfadaYeriVar(sayfadakiler, a)) {
            bulunan = a.kayitNo;
            ++sayi;
        }
    }
    return sayi == 1 ? bulunan : QString();
}

// The cards' live openings as stokAcilisKaydi finds them (the last by number in each warehouse
// and lot of a card), read once when the first row asks: asking for each row walks every
// opening. A card a row above has touched (its openings written, voided or moved) is asked of
// the database again.
// Inside the transaction `kaydedici` sends what it collected before the database is asked.
class StokAcilisYerleri {
  public:
    explicit StokAcilisYerleri(const QSqlDatabase& db, Kaydedici* kaydedici = nullptr)
        : db_(db), kaydedici_(kaydedici) {}

    AcilisNumarasi bul(const QString& sid2, const QString& depo, double lot) {
        if (kaydedici_ != nullptr && (dokunulan_.contains(sid2) || !okundu_)) {
            kaydedici_->gonder();
        }
        if (dokunulan_.contains(sid2)) {
            const QString kayitNo = stokAcilisKaydi(db_, sid2, depo, lot);
            return {kayitNo, kayitNo.isEmpty() ? QString() : kayitliEvrakNo(db_, kayitNo)};
        }
        if (!okundu_) {
            oku();
        }
        for (const Yer& y : yerler_.value(sid2)) {
            if (y.depo == depo && y.lot == lot) {
                return y.numara;
            }
        }
        return {};
    }
    void dokunuldu(const QString& sid2) { dokunulan_.insert(sid2); }

  private:
    struct Yer {
        QString depo;
        double lot = 0;
        AcilisNumarasi numara;
    };

    void oku() {
        okundu_ = true;
        SorguParcasi okuma = stokAcilislariniOku(
            QStringLiteral("s.Stok_Kodu, COALESCE(s.Depo_Kodu, ''), COALESCE(s.Lot_No, 0), "
                           "k.Kayit_No, k.Evrak_No"));
        okuma += QStringLiteral(" AND s.Stok_Kodu IS NOT NULL ORDER BY k.Kayit_No");
        Sorgu q = okuma.sorgu(db_);
        q.calistir();
        while (q.sonraki()) {
            QVector<Yer>& kart = yerler_[q.deger(0).toString()];
            const Yer yer{q.deger(1).toString(),
                          q.deger(2).toDouble(),
                          {q.deger(3).toString(), q.deger(4).toString()}};
            const auto ayni = std::find_if(kart.begin(), kart.end(), [&yer](const Yer& y) {
                return y.depo == yer.depo && y.lot == yer.lot;
            });
            if (ayni == kart.end()) {
                kart.append(yer);
            } else {
                *ayni = yer;
            }
        }
    }

    QSqlDatabase db_;
    Kaydedici* kaydedici_;
    bool okundu_ = false;
    QHash<QString, QVector<Yer>> yerler_;  // card -> its openings' places
    QSet<QString> dokunulan_;
};

// A row whose card has several live openings, none in the row's warehouse and lot, cannot
// tell which to replace: a fault naming them. When the sheet's rows name the places of them
// all, each is rewritten by its row and this row's opening stands beside them.
void acilisDenetle(Denetim& d, const QSqlDatabase& db, StokAcilisYerleri& yerler, int satir,
                   const QString& sid2, const StokSatiri& st, const QSet<QString>& sayfadakiler) {
    if (sid2.isEmpty() || !yerler.bul(sid2, st.kart.depo, st.lot).kayitNo.isEmpty()) {
        return;
    }
    const QVector<KayitliAcilis> hepsi = stokAcilislari(db, sid2);
    if (hepsi.size() < 2 || std::all_of(hepsi.cbegin(), hepsi.cend(), [&](const KayitliAcilis& a) {
            return sayfadaYeriVar(sayfadakiler, a);
        })) {
        return;
    }
    QStringList adlar;
    for (const KayitliAcilis& a : hepsi) {
        adlar << (a.evrakNo.trimmed().isEmpty() ? QString()
                                                : a.evrakNo.trimmed() + QLatin1Char(' ')) +
                     QStringLiteral("depo %1 lot %2").arg(a.depo).arg(a.lot);
    }
    d.hata(satir, 26,
           QStringLiteral("kartın bu depo ve lotta açılışı yok, başka açılışları var (%1); "
                          "hangisinin yerine yazılacağı belli değil")
               .arg(adlar.join(QStringLiteral(", "))));
}

// A warehouse code the company holds: a number the sheet holds reads as the code it shows
// ("1" for "01"); an unknown one is a fault, and so is none where an opening is given.
void depoDenetle(Denetim& d, const QSet<QString>& depolar, int satir, StokSatiri& st) {
    QString& depo = st.kart.depo;
    if (depo.isEmpty()) {
        if (st.acilisVar) {
            d.hata(satir, 22, QStringLiteral("açılış stoku için boş olamaz"));
        }
        return;
    }
    if (depolar.contains(depo)) {
        return;
    }
    bool sayi = false;
    const int n = depo.toInt(&sayi);
    const QString dolgulu = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    if (sayi && n >= 0 && depolar.contains(dolgulu)) {
        depo = dolgulu;
        return;
    }
    d.hata(satir, 22, QStringLiteral("şirkette böyle bir depo yok: %1").arg(depo));
}

// Read ahead of the rows' checks, which ask where the lower rows give openings too; the rows'
// faults are noted when the rows are read for the save.
SayfaYerleri sayfaYerleri(const QVector<QStringList>& satirlar, const QSet<QString>& depolar) {
    Denetim yoksayilan(VeriTuru::Stok);
    SayfaYerleri yerler;
    for (int i = 0; i < satirlar.size(); ++i) {
        StokSatiri st = stokSatiriOku(yoksayilan, satirlar[i], i + 1);
        depoDenetle(yoksayilan, depolar, i + 1, st);
        if (st.acilisVar) {
            yerler[st.kart.sid1].insert(yerAnahtari(st.kart.depo, st.lot));
        }
    }
    return yerler;
}

// A re-keyed card's openings follow it: each rewritten in place under the card's new account
// triple, as it stood otherwise.
void acilislariTasi(const QSqlDatabase& db, Kaydedici& kaydedici, KayitTamponu& t,
                    const AktarilanStokKarti& k, const QString& eskiSid2) {
    kaydedici.gonder();
    for (const KayitliAcilis& a : stokAcilislari(db, eskiSid2)) {
        StokAcilisi acilis;
        acilis.tarih = a.tarih;
        acilis.evrakNo = a.evrakNo;
        acilis.hesap = {k.anaHesap, k.grup, k.sid2};
        acilis.depo = a.depo;
        acilis.birim1 = a.birim1;
        acilis.birim2 = a.birim2;
        acilis.miktar = a.miktar;
        acilis.alisFiyati = a.fiyat;
        acilis.lot = a.lot;
        acilis.kdv = a.kdv;
        acilis.hedefKayitNo = a.kayitNo;
        stokAcilisiYaz(kaydedici, t, acilis);
    }
}

void stokAcilisiYaz(const QSqlDatabase& db, StokAcilisYerleri& yerler, SeriCekimi& numaralar,
                    Kaydedici& kaydedici, KayitTamponu& t, const StokSatiri& st,
                    const QString& eskiSid2, const QSet<QString>& sayfadakiler) {
    const AktarilanStokKarti& k = st.kart;
    const AcilisNumarasi mevcut =
        eskiSid2.isEmpty() ? AcilisNumarasi{} : yerler.bul(k.sid2, k.depo, st.lot);
    yerler.dokunuldu(k.sid2);
    const QString& kayitNo = mevcut.kayitNo;
    // A posting rewritten in place keeps its warehouse: the one it replaces is voided, and its
    // number goes on in the new one.
    QString yerine;
    if (!eskiSid2.isEmpty() && kayitNo.isEmpty()) {
        kaydedici.gonder();
        yerine = yerineGecilenAcilis(db, k.sid2, sayfadakiler);
    }
    acilisiBoz(db, kaydedici, yerine);
    if (st.miktar == 0) {
        acilisiBoz(db, kaydedici, kayitNo);
        return;
    }
    StokAcilisi acilis;
    acilis.tarih = acilisTarihi();
    acilis.evrakNo = kayitNo.isEmpty() ? acilisEvrakNo(db, numaralar, yerine) : mevcut.evrakNo;
    acilis.hesap = {k.anaHesap, k.grup, k.sid2};
    acilis.depo = k.depo;
    acilis.birim1 = k.birim1;
    acilis.birim2 = k.birim2;
    acilis.miktar = st.miktar;
    acilis.alisFiyati = st.alis;
    acilis.lot = st.lot;
    acilis.kdv = k.kdv;
    acilis.hedefKayitNo = kayitNo;
    stokAcilisiYaz(kaydedici, t, acilis);
}

// ---- current accounts ----

struct HesapSatiri {
    AktarilanCariKart kart;
    std::array<std::optional<double>, CariParaSayisi> bakiye;
};

// Province and country codes by name, compared as Turkish text without regard to case.
class KodBulucu {
  public:
    explicit KodBulucu(const QSqlDatabase& db)
        : il_(oku(db, QStringLiteral("SELECT il, Plaka_Kod FROM Plk_Kod_Yi ORDER BY Plaka_Kod"))),
          ulke_(oku(db, QStringLiteral("SELECT il, Plaka_Kod FROM Plk_Kod ORDER BY Plaka_Kod"))) {}

    // The code of the name in the column; an empty name an empty code, an unknown one a fault.
    QString il(Denetim& d, const QStringList& s, int r, int sutun) {
        return bul(d, il_, s, r, sutun);
    }
    QString ulke(Denetim& d, const QStringList& s, int r, int sutun) {
        return bul(d, ulke_, s, r, sutun);
    }

  private:
    static QHash<QString, QString> oku(const QSqlDatabase& db, const QString& sql) {
        QHash<QString, QString> l;
        Sorgu q(db, sql);
        q.calistir();
        while (q.sonraki()) {
            const QString ad = trKucuk(q.deger(0).toString().trimmed());
            if (!l.contains(ad)) {
                l.insert(ad, q.deger(1).toString());
            }
        }
        return l;
    }
    static QString bul(Denetim& d, const QHash<QString, QString>& l, const QStringList& s, int r,
                       int sutun) {
        const QString ad = s.value(sutun).trimmed();
        if (ad.isEmpty()) {
            return QStringLiteral("");
        }
        const auto bulunan = l.constFind(trKucuk(ad));
        if (bulunan == l.constEnd()) {
            d.hata(r, sutun, QStringLiteral("tanımlı değil: %1").arg(ad));
            return QStringLiteral("");
        }
        return *bulunan;
    }

    QHash<QString, QString> il_, ulke_;
};

HesapSatiri hesapSatiriOku(Denetim& d, KodBulucu& kodlar, const QStringList& s, int r) {
    HesapSatiri hs;
    AktarilanCariKart& k = hs.kart;
    k.siraNo = static_cast<int>(d.tamSayi(s, r, 0));
    k.MID1 = d.metin(s, r, 1, 10, true);
    k.MID2 = d.metin(s, r, 2, 10, false);
    k.UNVAN = d.metin(s, r, 3, 30, false);
    k.TAMUNVAN = d.metin(s, r, 4, 100, false);
    k.YETKILI = d.metin(s, r, 5, 50, false);
    k.Adres = d.metin(s, r, 6, 255, false);
    k.Sehir = kodlar.il(d, s, r, 7);
    k.Ilce = d.metin(s, r, 8, 25, false);
    k.Tel1 = d.metin(s, r, 9, 17, false);
    k.Tel2 = d.metin(s, r, 10, 17, false);
    k.Fax = d.metin(s, r, 11, 17, false);
    k.Gsm = d.metin(s, r, 12, 17, false);
    k.email = d.metin(s, r, 13, 50, false);
    k.anaHs = static_cast<int>(d.tamSayi(s, r, 14));
    // The main accounts the account card offers.
    if (k.anaHs != AnaHesapKodu::Alicilar && k.anaHs != AnaHesapKodu::Saticilar) {
        d.hata(r, 14, QStringLiteral("120 veya 320 olmalı: %1").arg(k.anaHs));
    }
    k.Vergi_D = d.metin(s, r, 15, 25, false);
    k.Vergi_No = d.metin(s, r, 16, 25, false);
    k.Not = d.metin(s, r, 17, 255, false);
    k.grup = d.metin(s, r, 18, 2, false);
    for (int i = 0; i < 3; ++i) {
        k.isk[i] = d.sayi(s, r, 19 + i);
    }
    k.paraBirimi = d.metin(s, r, 22, 4, false);
    k.Web = d.metin(s, r, 23, 50, false);
    k.Ulke = kodlar.ulke(d, s, r, 24);
    for (int p = 0; p < CariParaSayisi; ++p) {
        if (!s.value(25 + p).trimmed().isEmpty()) {
            hs.bakiye[p] = d.sayi(s, r, 25 + p);
        }
    }
    return hs;
}

// The accounts' openings as cariAcilisKaydi finds them, read once when the first row asks: a
// sheet of stored accounts would otherwise ask the server three times a row, and each asking
// walks every opening. An account a row above has touched (its openings written, voided or
// moved) is asked of the database again.
// `kaydedici` sends what it collected before the database is asked.
class CariAcilislari {
  public:
    CariAcilislari(const QSqlDatabase& db, Kaydedici& kaydedici) : db_(db), kaydedici_(kaydedici) {}

    AcilisNumarasi bul(const QString& grup, const QString& mid1, int para) {
        if (dokunulan_.contains(hesap(grup, mid1)) || !okundu_) {
            kaydedici_.gonder();
        }
        if (dokunulan_.contains(hesap(grup, mid1))) {
            const QString kayitNo = cariAcilisKaydi(db_, grup, mid1, para);
            return {kayitNo, kayitNo.isEmpty() ? QString() : kayitliEvrakNo(db_, kayitNo)};
        }
        if (!okundu_) {
            oku();
        }
        return ilkler_.value(anahtar(grup, mid1, acilisParaAdi(para)));
    }
    void dokunuldu(const QString& grup, const QString& mid1) {
        dokunulan_.insert(hesap(grup, mid1));
    }

  private:
    static QString hesap(const QString& grup, const QString& mid1) {
        return grup + QChar(0) + mid1;
    }
    static QString anahtar(const QString& grup, const QString& mid1, const QString& para) {
        return hesap(grup, mid1) + QChar(0) + para;
    }

    // A side names an account where cariHesapSatirlari's money postings say so (each side's
    // own group and id given as the account's, so only their presence is asked); the first
    // posting by number is the one cariAcilisKaydi answers.
    void oku() {
        okundu_ = true;
        const auto yan = [](CariYan y) {
            const QString h = yanHarfi(y);
            return QStringLiteral("CASE WHEN %1 THEN 1 ELSE 0 END")
                .arg(cariHesapSatirlari(y, CariKapsam::Para,
                                        QStringLiteral("k.") + h + QStringLiteral("_Gr"),
                                        QStringLiteral("k.") + h + QStringLiteral("_MID")));
        };
        Sorgu q(db_,
                QStringLiteral("SELECT k.Kayit_No, k.Evrak_No, c.islem_Dvz, %1, k.B_Gr, k.B_MID, "
                               "%2, k.A_Gr, k.A_MID FROM Kayit k INNER JOIN Cari_H c ON "
                               "k.Kayit_No = c.Kayit_No WHERE k.islem_Kod = ? AND c.islem_Dvz IS "
                               "NOT NULL ORDER BY k.Kayit_No")
                    .arg(yan(CariYan::Borc), yan(CariYan::Alacak)),
                {IslemKodu::Devir_Kaydi});
        q.calistir();
        while (q.sonraki()) {
            const AcilisNumarasi a{q.deger(0).toString(), q.deger(1).toString()};
            for (const int sutun : {3, 6}) {
                if (q.deger(sutun).toInt() == 0) {
                    continue;
                }
                const QString k = anahtar(q.deger(sutun + 1).toString(),
                                          q.deger(sutun + 2).toString(), q.deger(2).toString());
                if (!ilkler_.contains(k)) {
                    ilkler_.insert(k, a);
                }
            }
        }
    }

    QSqlDatabase db_;
    Kaydedici& kaydedici_;
    bool okundu_ = false;
    QHash<QString, AcilisNumarasi> ilkler_;  // group, id and currency -> first opening
    QSet<QString> dokunulan_;                // group and id
};

// `kayitli`: whether the account was stored before the row (its openings, moved to its new key
// already, are the ones the row rewrites).
void hesapAcilislariYaz(const QSqlDatabase& db, CariAcilislari& acilislar, SeriCekimi& numaralar,
                        Kaydedici& kaydedici, KayitTamponu& t, const HesapSatiri& hs,
                        bool kayitli) {
    const AktarilanCariKart& k = hs.kart;
    for (int p = 0; p < CariParaSayisi; ++p) {
        if (!hs.bakiye[p]) {
            continue;
        }
        const AcilisNumarasi mevcut = kayitli ? acilislar.bul(k.grup, k.MID1, p) : AcilisNumarasi{};
        if (*hs.bakiye[p] == 0) {
            acilisiBoz(db, kaydedici, mevcut.kayitNo);
            continue;
        }
        t.sifirla();
        const QString evrakNo =
            mevcut.kayitNo.isEmpty() ? acilisEvrakNo(db, numaralar, QString()) : mevcut.evrakNo;
        cariAcilisiYaz(kaydedici, t, {k.anaHs, k.grup, k.MID1}, p, *hs.bakiye[p], evrakNo,
                       mevcut.kayitNo);
    }
    acilislar.dokunuldu(k.grup, k.MID1);
}

// ---- the runs ----

// Reads and checks every row with `oku` (which notes the faults in `d`, and the cards a row
// moves in `tasimalar`, when given, checked once all are read); only when no row has one,
// writes them all with `yaz` in one transaction, the openings' numbers drawn from `numaralar`,
// the new openings collected by `kaydedici` (when given) and sent many at a time, and the new
// cards sent by `kartlariGonder` at the end.
template <typename Satir, typename Oku, typename Yaz>
DisVeriSonucu aktarimYap(const QSqlDatabase& db, Denetim& d, const QVector<QStringList>& satirlar,
                         const DisVeriIlerlemesi& ilerleme, SeriCekimi& numaralar,
                         Kaydedici* kaydedici, const std::function<void()>& kartlariGonder,
                         const TasimaDenetimi* tasimalar, Oku oku, Yaz yaz) {
    DisVeriSonucu sonuc;
    const int n = static_cast<int>(satirlar.size());
    const auto ilerle = [&](int yapilan) {
        if (ilerleme) {
            ilerleme(yapilan, 2 * n);
        }
    };
    QVector<Satir> okunan;
    okunan.reserve(n);
    for (int i = 0; i < n; ++i) {
        okunan.append(oku(satirlar[i], i + 1));
        ilerle(i + 1);
    }
    if (tasimalar != nullptr) {
        tasimalar->denetle(db, d);
    }
    if (!d.hatalar.isEmpty()) {
        sonuc.hatalar = d.hatalar;
        return sonuc;
    }
    Islem islem(db);
    TopluYazim toplu(db);
    if (kaydedici != nullptr) {
        kaydedici->topluBasla();
    }
    for (int i = 0; i < n; ++i) {
        yaz(okunan[i]);
        ilerle(n + i + 1);
    }
    if (kaydedici != nullptr) {
        kaydedici->topluBitir();
    }
    if (kartlariGonder) {
        kartlariGonder();
    }
    numaralar.bitir();
    // The kept sums are the rows every save's postings move: they are added under the number
    // series, as a save writes, so the import and a save wait for each other there and never
    // in a circle. Until here the saves went on beside the import.
    belgeNumarasiniKilitle(db);
    toplu.bitir();
    islem.onayla();
    sonuc.satir = n;
    return sonuc;
}

DisVeriSonucu stokKaydet(const QSqlDatabase& db, const QVector<QStringList>& satirlar,
                         const DisVeriIlerlemesi& ilerleme) {
    // One transaction from the first read: the cards locked in key order before their keys,
    // deleted keys and movements are read, and before the openings' counter, so a card another
    // user deletes, saves or moves meanwhile waits for the import or is seen by its checks;
    // the saves of the cards' records (their lock on the card is key share) go on beside it.
    Islem islem(db);
    tablonunSatirlariniKilitle(db, QStringLiteral("Stok_Tanim"), QStringLiteral("SID1"),
                               SatirKilidi::Yazim);
    Denetim d(VeriTuru::Stok);
    const KartAnahtarlari a = anahtarlariOku(
        db,
        QStringLiteral("SELECT SID1, SID2, Sil, Stok_Kodu, A_Hs, Stok_Grubu, Stok_Adi FROM "
                       "Stok_Tanim ORDER BY SID2"),
        true);
    TasimaDenetimi tasimalar(a, stokHareketi(db), QStringLiteral("Stok_Tanim"),
                             QStringLiteral("SID1"), false);
    const QSet<QString> depolar = [&db] {
        const QStringList l =
            ilkSutun(db, QStringLiteral("SELECT DISTINCT Depo_Kodu FROM Depo WHERE Sil = 0"), {});
        QSet<QString> k;
        for (const QString& d : l) {
            k.insert(d.trimmed());
        }
        return k;
    }();
    QHash<QString, qlonglong> sayfaAnahtari, sayfaKodu;
    KayitTamponu t;
    Kaydedici kaydedici(db, t);
    SeriCekimi numaralar(db, AcilisSerisi);
    AktarilanStokKartiYazici kartlar(db);
    const SayfaYerleri sayfadakiler = sayfaYerleri(satirlar, depolar);
    // Read before the rows are written, for their checks, and again inside the transaction.
    StokAcilisYerleri yerler(db);
    StokAcilisYerleri yazilanYerler(db, &kaydedici);
    DisVeriSonucu sonuc = aktarimYap<StokSatiri>(
        db, d, satirlar, ilerleme, numaralar, &kaydedici, [&kartlar] { kartlar.gonder(); },
        &tasimalar,
        [&](const QStringList& s, int r) {
            StokSatiri st = stokSatiriOku(d, s, r);
            const qsizetype hataSayisi = d.hatalar.size();
            depoDenetle(d, depolar, r, st);
            if (st.acilisVar && d.hatalar.size() == hataSayisi) {
                acilisDenetle(d, db, yerler, r, a.canli.value(st.kart.sid1).anahtar, st,
                              sayfadakiler.value(st.kart.sid1));
            }
            silinmisDenetle(d, a, r, st.kart.sid1, 1, st.kart.sid2);
            tasimalar.ekle(r, st.kart.sid1, {st.kart.sid2, {}, {}, st.kart.grup, st.kart.anaHesap},
                           {1, 21, 5});
            if (!st.kart.sid2.isEmpty()) {
                anahtariDenetle(d, sayfaAnahtari, a.canliAnahtar, r, 1, st.kart.sid1, st.kart.sid2);
            }
            if (!st.kart.kod.isEmpty()) {
                anahtariDenetle(d, sayfaKodu, a.canliKod, r, 2, st.kart.sid1, st.kart.kod);
            }
            return st;
        },
        [&](const StokSatiri& st) {
            const QString eskiSid2 = kartlar.yaz(st.kart);
            const KayitliKart eski = a.canli.value(st.kart.sid1);
            if (!eskiSid2.isEmpty() && (eskiSid2 != st.kart.sid2 || eski.ana != st.kart.anaHesap ||
                                        eski.grup != st.kart.grup)) {
                acilislariTasi(db, kaydedici, t, st.kart, eskiSid2);
                yazilanYerler.dokunuldu(eskiSid2);
                yazilanYerler.dokunuldu(st.kart.sid2);
            }
            if (st.acilisVar) {
                stokAcilisiYaz(db, yazilanYerler, numaralar, kaydedici, t, st, eskiSid2,
                               sayfadakiler.value(st.kart.sid1));
            }
        });
    islem.onayla();
    return sonuc;
}

DisVeriSonucu hesapKaydet(const QSqlDatabase& db, const QVector<QStringList>& satirlar,
                          const DisVeriIlerlemesi& ilerleme) {
    // One transaction from the first read: the cards locked in key order before their keys,
    // deleted keys and movements are read, and before the openings' counter, so a card another
    // user deletes, saves or moves meanwhile waits for the import or is seen by its checks;
    // the saves of the cards' records (their lock on the card is key share) go on beside it.
    Islem islem(db);
    tablonunSatirlariniKilitle(db, QStringLiteral("Hesaplar"), QStringLiteral("Sira_No"),
                               SatirKilidi::Yazim);
    Denetim d(VeriTuru::Hesap);
    const KartAnahtarlari a = anahtarlariOku(
        db,
        QStringLiteral("SELECT Sira_No, MID1, Sil, MID2, Ana_Hs, Grupkod, UNVAN FROM Hesaplar "
                       "ORDER BY MID1"),
        false);
    TasimaDenetimi tasimalar(a, cariHareketi(db), QStringLiteral("Hesaplar"),
                             QStringLiteral("Sira_No"), true);
    KodBulucu kodlar(db);
    QHash<QString, qlonglong> sayfaAnahtari;
    KayitTamponu t;
    Kaydedici kaydedici(db, t);
    SeriCekimi numaralar(db, AcilisSerisi);
    AktarilanCariKartYazici kartlar(db);
    CariAcilislari acilislar(db, kaydedici);
    DisVeriSonucu sonuc = aktarimYap<HesapSatiri>(
        db, d, satirlar, ilerleme, numaralar, &kaydedici, [&kartlar] { kartlar.gonder(); },
        &tasimalar,
        [&](const QStringList& s, int r) {
            HesapSatiri hs = hesapSatiriOku(d, kodlar, s, r);
            silinmisDenetle(d, a, r, hs.kart.siraNo, 1, hs.kart.MID1);
            tasimalar.ekle(r, hs.kart.siraNo, {hs.kart.MID1, {}, {}, hs.kart.grup, hs.kart.anaHs},
                           {1, 14, 18});
            if (!hs.kart.MID1.isEmpty()) {
                anahtariDenetle(d, sayfaAnahtari, a.canliAnahtar, r, 1, hs.kart.siraNo,
                                hs.kart.MID1);
            }
            return hs;
        },
        [&](const HesapSatiri& hs) {
            const QString eskiMid1 = kartlar.yaz(hs.kart);
            const KayitliKart eski = a.canli.value(hs.kart.siraNo);
            if (!eskiMid1.isEmpty() && (eskiMid1 != hs.kart.MID1 || eski.grup != hs.kart.grup)) {
                kaydedici.gonder();
                cariAcilislariniTasi(db, eski.grup, eskiMid1,
                                     {hs.kart.anaHs, hs.kart.grup, hs.kart.MID1});
                acilislar.dokunuldu(eski.grup, eskiMid1);
                acilislar.dokunuldu(hs.kart.grup, hs.kart.MID1);
            }
            hesapAcilislariYaz(db, acilislar, numaralar, kaydedici, t, hs, !eskiMid1.isEmpty());
        });
    islem.onayla();
    return sonuc;
}

struct DigerSatiri {
    int ana = 0;
    QString grup, kod, ad;
};

DisVeriSonucu digerKaydet(const QSqlDatabase& db, const QVector<QStringList>& satirlar,
                          const DisVeriIlerlemesi& ilerleme) {
    Denetim d(VeriTuru::Diger);
    SeriCekimi numaralar(db, AcilisSerisi);
    return aktarimYap<DigerSatiri>(
        db, d, satirlar, ilerleme, numaralar, nullptr, {}, nullptr,
        [&](const QStringList& s, int r) {
            d.metin(s, r, 0, 255, true);
            DigerSatiri ds;
            ds.ana = static_cast<int>(d.tamSayi(s, r, 1));
            ds.grup = d.metin(s, r, 2, 2, true);
            ds.kod = d.metin(s, r, 3, 10, true);
            ds.ad = d.metin(s, r, 4, 255, false, false);
            return ds;
        },
        [&](const DigerSatiri& ds) { digerHesapAktar(db, ds.ana, ds.grup, ds.kod, ds.ad); });
}

GridSutunu sutun(const char* baslik, int genislik, Qt::Alignment hizalama = Orta,
                 Qt::Alignment basliktaki = Orta) {
    return {QString::fromUtf8(baslik), genislik, hizalama, basliktaki};
}

}  // namespace

QString tamamlandiMesaji(int satir) {
    return DisVeriMesaji::Tamamlandi + QStringLiteral("\n%1 Satır Kaydedildi.").arg(satir);
}

VeriTuru veriTuru(const QString& metin) {
    if (metin == StokTanimlari) {
        return VeriTuru::Stok;
    }
    if (metin == HesaplarTuru) {
        return VeriTuru::Hesap;
    }
    if (metin == DigerHesaplarTuru) {
        return VeriTuru::Diger;
    }
    return VeriTuru::Yok;
}

int kolonSayisi(VeriTuru tur) {
    switch (tur) {
        case VeriTuru::Stok:
            return 29;
        case VeriTuru::Hesap:
            return 28;
        case VeriTuru::Diger:
            return 5;
        case VeriTuru::Yok:
            break;
    }
    return 0;
}

QVector<GridSutunu> gridSutunlari(VeriTuru tur) {
    switch (tur) {
        case VeriTuru::Stok:
            return {sutun("ID", 800),
                    sutun("Hesap Kodu", 1000),
                    sutun("Stok Kodu", 1000),
                    sutun("Stok Adı", 2000, Sol, Sol),
                    sutun("Açıklama", 2000, Sol, Sol),
                    sutun("Grup Kodu", 800),
                    sutun("Birim Fiyat1", 1000, Sag),
                    sutun("Pr.Brm.", 800),
                    sutun("Birim Fiyat2", 1000, Sag),
                    sutun("Pr.Brm.", 800),
                    sutun("Birim Fiyat3", 1000, Sag),
                    sutun("Pr.Brm.", 800),
                    sutun("Birim1", 800),
                    sutun("Birim2", 800),
                    sutun("Çarpan", 800),
                    sutun("KDV", 800),
                    sutun("Barkod", 1500),
                    sutun("Stok Kodu2", 1000),
                    sutun("En", 800),
                    sutun("Boy", 800),
                    sutun("Yükseklik", 800),
                    sutun("Ana Hsp.", 800),
                    sutun("Depo Kodu", 1000),
                    sutun("Min St.", 800),
                    sutun("Maks.St.", 800),
                    sutun("Son Alış", 800, Sag),
                    sutun("Miktar", 1000),
                    sutun("Lot No.", 800, Sol, Sol)};
        case VeriTuru::Hesap:
            return {sutun("ID", 800),
                    sutun("Hesap No.", 800),
                    sutun("Cari Kd.", 800),
                    sutun("Ünvanı", 1200, Sol, Sol),
                    sutun("Tam Ünvanı", 2000, Sol, Sol),
                    sutun("Yetkili", 1200, Sol, Sol),
                    sutun("Adres", 2000, Sol, Sol),
                    sutun("Şehir", 1000),
                    sutun("İlçe", 1000),
                    sutun("1.Tel No.", 1000),
                    sutun("2.Tel No.", 1000),
                    sutun("Fax No.", 1000),
                    sutun("Gsm", 1000),
                    sutun("E-mail", 1000, Sol, Sol),
                    sutun("Ana Hsp.", 800),
                    sutun("Vergi D.", 1000, Sol, Sol),
                    sutun("Vergi No.", 1000, Sol, Sol),
                    sutun("Not", 1500, Sol, Sol),
                    sutun("Grup Kodu", 800),
                    sutun("1.İskonto", 800),
                    sutun("2.İskonto", 800),
                    sutun("3.İskonto", 800),
                    sutun("Para_Birim", 800),
                    sutun("Web", 1200, Sol, Sol),
                    sutun("Ülkesi", 800),
                    sutun("YTL Bakiye", 800, Orta, Qt::AlignCenter),
                    sutun("USD Bakiye", 800, Orta, Qt::AlignCenter),
                    sutun("EUR Bakiye", 800, Orta, Qt::AlignCenter)};
        case VeriTuru::Diger:
            return {sutun("ID", 800), sutun("Ana Hsp", 1000), sutun("Grup Kodu", 1000),
                    sutun("Hesap Kodu", 1000), sutun("Hesap Adı", 4000, Sol, Sol)};
        case VeriTuru::Yok:
            break;
    }
    return {};
}

QString hucreMetni(const QVariant& deger) {
    if (deger.isNull() || !deger.isValid()) {
        return QString();
    }
    if (deger.typeId() == QMetaType::Double) {
        QLocale tr(QLocale::Turkish, QLocale::Turkey);
        tr.setNumberOptions(QLocale::OmitGroupSeparator);
        return tr.toString(deger.toDouble(), 'f', QLocale::FloatingPointShortest);
    }
    return deger.toString();
}

SayfaOkumasi sayfaOku(const QString& dosya, int kolon, const DisVeriIlerlemesi& ilerleme) {
    SayfaOkumasi sonuc;
    QString hata;
    const std::unique_ptr<CalismaKitabi> kitap = CalismaKitabi::ac(dosya, &hata);
    if (!kitap) {
        sonuc.hata = hata;
        return sonuc;
    }
    const QVector<QVector<QVariant>> satirlar = kitap->satirlar();
    int son = 1;  // the rows from 2 down to the first with column A empty
    while (son < satirlar.size() && !hucreMetni(satirlar[son].value(0)).isEmpty()) {
        ++son;
    }
    const int adet = son - 1;
    for (int i = 1; i < son; ++i) {
        QStringList satir;
        satir.reserve(kolon);
        for (int c = 0; c < kolon; ++c) {
            satir << hucreMetni(satirlar[i].value(c));
        }
        sonuc.satirlar.append(satir);
        if (ilerleme) {
            ilerleme(i, adet);
        }
    }
    sonuc.okundu = true;
    return sonuc;
}

KartDegisikligi degisecekKartlar(VeriTuru tur, const QVector<QStringList>& satirlar) {
    KartDegisikligi sonuc;
    if (tur != VeriTuru::Stok && tur != VeriTuru::Hesap) {
        return sonuc;
    }
    const QSqlDatabase db = Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
    const KartAnahtarlari a = anahtarlariOku(
        db,
        tur == VeriTuru::Stok
            ? QStringLiteral("SELECT SID1, SID2, Sil, Stok_Kodu, A_Hs, Stok_Grubu, Stok_Adi FROM "
                             "Stok_Tanim ORDER BY SID2")
            : QStringLiteral("SELECT Sira_No, MID1, Sil, MID2, Ana_Hs, Grupkod, UNVAN FROM "
                             "Hesaplar ORDER BY MID1"),
        tur == VeriTuru::Stok);
    QSet<qlonglong> sayilan;
    for (const QStringList& s : satirlar) {
        const std::optional<double> no = sayiOku(s.value(0).trimmed());
        if (!no || *no != std::floor(*no)) {
            continue;
        }
        const auto kart = a.canli.constFind(static_cast<qlonglong>(*no));
        if (kart == a.canli.constEnd() || sayilan.contains(kart.key())) {
            continue;
        }
        const QString anahtar = s.value(1).trimmed();
        const QString kod = s.value(2).trimmed();
        const QString ad = s.value(3).trimmed();
        if (anahtar == kart->anahtar && kod == kart->kod && ad == kart->ad) {
            continue;
        }
        sayilan.insert(kart.key());
        if (++sonuc.sayi == 1) {
            sonuc.ilk = QStringLiteral("ID %1: %2 %3 → %4 %5")
                            .arg(kart.key())
                            .arg(kart->anahtar, kart->ad, anahtar, ad);
        }
    }
    return sonuc;
}

QString degisiklikSorusu(const KartDegisikligi& d) {
    return QStringLiteral("Sayfa kayıtlı %1 kartı değiştirecek (ilki %2). Devam Edilsin mi?")
        .arg(d.sayi)
        .arg(d.ilk);
}

DisVeriSonucu disVeriKaydet(VeriTuru tur, const QVector<QStringList>& satirlar,
                            const DisVeriIlerlemesi& ilerleme) {
    if (satirlar.isEmpty()) {
        return {{DisVeriMesaji::IdBos}, 0};
    }
    const QSqlDatabase db = Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
    switch (tur) {
        case VeriTuru::Stok:
            return stokKaydet(db, satirlar, ilerleme);
        case VeriTuru::Hesap:
            return hesapKaydet(db, satirlar, ilerleme);
        case VeriTuru::Diger:
            return digerKaydet(db, satirlar, ilerleme);
        case VeriTuru::Yok:
            break;
    }
    return {};
}

}  // namespace onm
