#include <QCryptographicHash>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "accounts/CariKartIslemleri.h"
#include "cash/KasaIslemleri.h"
#include "cash/KasaOrtami.h"
#include "cash/TahsilatIslemleri.h"
#include "cheques/CekBordrosu.h"
#include "core/Bildirim.h"
#include "core/Oturum.h"
#include "core/Surum.h"
#include "definitions/IslemTanimlari.h"
#include "definitions/KodluTanimlar.h"
#include "definitions/TanimMotoru.h"
#include "documents/dispatch/IrsaliyeMotoru.h"
#include "documents/dispatch/IrsaliyePolitikasi.h"
#include "documents/invoice/FaturaMotoru.h"
#include "documents/invoice/FaturaPolitikasi.h"
#include "documents/invoice/FaturaYukleme.h"
#include "documents/order/SiparisMotoru.h"
#include "documents/order/SiparisPolitikasi.h"
#include "documents/quicksale/HizliSatisMotoru.h"
#include "instalments/TaksitIslemleri.h"
#include "ledger/DigerHesaplar.h"
#include "ledger/GunlukIslem.h"
#include "ortak/BaskaKullanici.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Lehce.h"
#include "platform/db/Sorgu.h"
#include "stock/StokKartIslemleri.h"
#include "stocktools/DepoAktarimi.h"

namespace onm::test {
namespace {

// What a save or a delete answered: the words it was refused with, or nothing.
using Sonuc = std::optional<QString>;

// An engine that refuses by throwing (a document's delete) answers as the others do.
Sonuc reddiyle(const std::function<void()>& yaz) {
    try {
        yaz();
    } catch (const KayitReddi& r) {
        return r.mesaj;
    }
    return std::nullopt;
}

Sonuc tanimSonucu(const TanimSonucu& s) {
    return s.tamam() ? std::nullopt : std::optional(s.mesaj);
}

// One window's hold of a stored record, whatever its engine keeps it in.
struct Tutus {
    std::function<void(int)> degistir;
    std::function<Sonuc(const QSqlDatabase&)> kaydet;
    std::function<Sonuc(const QSqlDatabase&)> sil;  // none: the window deletes nothing
    // What else the window may do between its own saves (a print, a line removal), each followed
    // by a save that must not be refused.
    std::vector<std::pair<const char*, std::function<Sonuc(const QSqlDatabase&)>>> ekler;
};

// A row of the writers' table, for a record held as T by its window.
template <class T>
struct Kayit {
    using Ek = std::function<Sonuc(const QSqlDatabase&, T&)>;
    // Makes the record through the engine that makes it in use; answers its key.
    std::function<QString(const QSqlDatabase&)> hazirla;
    // Opens it as its window does.
    std::function<T(const QSqlDatabase&, const QString&)> yukle;
    // A user's edit, a different one for each n.
    std::function<void(T&, int)> degistir;
    std::function<Sonuc(const QSqlDatabase&, T&)> kaydet;
    Ek sil;
    std::vector<std::pair<const char*, Ek>> ekler = {};
};

struct Satir {
    const char* ad;
    QString reddi;  // the words a stale save or delete is refused with
    std::function<QString(const QSqlDatabase&)> hazirla;
    std::function<Tutus(const QSqlDatabase&, const QString&)> ac;
};

template <class T>
Satir satir(const char* ad, const QString& reddi, Kayit<T> k) {
    auto ac = [k](const QSqlDatabase& db, const QString& anahtar) {
        auto p = std::make_shared<T>(k.yukle(db, anahtar));
        Tutus t;
        t.degistir = [p, k](int n) { k.degistir(*p, n); };
        t.kaydet = [p, k](const QSqlDatabase& db) { return k.kaydet(db, *p); };
        if (k.sil) {
            t.sil = [p, k](const QSqlDatabase& db) { return k.sil(db, *p); };
        }
        for (const auto& [ekAd, ek] : k.ekler) {
            t.ekler.emplace_back(ekAd, [p, ek](const QSqlDatabase& db) { return ek(db, *p); });
        }
        return t;
    };
    return {ad, reddi, k.hazirla, ac};
}

// ---- Documents: the invoice, dispatch-note and order engines over one model. ----

const QString Kullanici = QStringLiteral("001");

// A service card, so no cost record and no stock needed (made once by the fixture).
QString hizmetKarti;

EvrakKalemi hizmet(int miktar) {
    EvrakKalemi e;
    e.sid = hizmetKarti;
    e.stokKodu = QStringLiteral("HZM");
    e.stokAdi = QStringLiteral("Montaj");
    e.miktar = *Ondalik::oku(QString::number(miktar));
    e.birim = QStringLiteral("AD.");
    e.birimFiyat = *Ondalik::oku(QStringLiteral("100"));
    e.kdvOrani = *Ondalik::oku(QStringLiteral("18"));
    e.tutar = *Ondalik::oku(QString::number(miktar * 100));
    e.depo = VarsayilanDepo;
    return e;
}

EvrakModeli yeniBelge(const QString& tur, const QString& no) {
    EvrakModeli m;
    m.baslik.tur = tur;
    m.baslik.evrakNo = no;
    m.baslik.unvan = QStringLiteral("Deniz");
    m.baslik.anaHesap = QStringLiteral("120");
    m.baslik.grup = QStringLiteral("01");
    m.baslik.hesap = QStringLiteral("0001");
    m.baslik.tarih = QDate(2026, 3, 1);
    m.baslik.vade = QDate(2026, 4, 1);
    m.kalemleriYukle({hizmet(1)});
    return m;
}

using BelgeYukle =
    std::function<std::optional<YuklenenFatura>(const QSqlDatabase&, const FaturaYuklemeIstegi&)>;
using BelgeKaydet =
    std::function<std::optional<QString>(const QSqlDatabase&, EvrakModeli&, const QString&)>;
using BelgeSil = std::function<int(const QSqlDatabase&, const QString&, int, const QString&,
                                   const QString&)>;

Kayit<EvrakModeli> belge(const QString& tur, const char* no, int evrakKodu, BelgeYukle yukle,
                         BelgeKaydet kaydet, BelgeSil sil) {
    Kayit<EvrakModeli> k;
    k.hazirla = [=](const QSqlDatabase& db) {
        EvrakModeli m = yeniBelge(tur, QString::fromLatin1(no));
        EXPECT_EQ(kaydet(db, m, Kullanici), std::nullopt);
        return m.baslik.evrakNo;
    };
    k.yukle = [=](const QSqlDatabase& db, const QString& anahtar) {
        EvrakModeli m;
        std::optional<YuklenenFatura> y = yukle(db, {anahtar, m.maskeler});
        EXPECT_TRUE(y.has_value()) << "no document " << anahtar.toStdString();
        if (y) {
            m.baslik = y->baslik;
            m.secenekler = y->secenekler;
            m.kalemleriYukle(std::move(y->kalemler));
        }
        return m;
    };
    k.degistir = [](EvrakModeli& m, int n) {
        EvrakKalemi e = hizmet(n + 1);
        e.kayitNo = m.kalem(0).kayitNo;
        m.kalemDegistir(0, e, false);
    };
    k.kaydet = [=](const QSqlDatabase& db, EvrakModeli& m) {
        Sonuc s;
        const Sonuc r = reddiyle([&] { s = kaydet(db, m, Kullanici); });
        return r ? r : s;
    };
    k.sil = [=](const QSqlDatabase& db, EvrakModeli& m) {
        return reddiyle([&] {
            EXPECT_GT(sil(db, m.baslik.kayitliNo, evrakKodu, Kullanici, m.baslik.surum), 0);
        });
    };
    k.ekler = {
        {"a line added and saved, then removed",
         [kaydet = k.kaydet](const QSqlDatabase& db, EvrakModeli& m) -> Sonuc {
             m.kalemEkle(hizmet(5));
             if (Sonuc s = kaydet(db, m)) {
                 return s;
             }
             m.kalemSil(m.kalemSayisi() - 1);
             return std::nullopt;
         }},
        {"the document opened again by its number",
         [yukle = k.yukle](const QSqlDatabase& db, EvrakModeli& m) -> Sonuc {
             m = yukle(db, m.baslik.kayitliNo);
             return std::nullopt;
         }},
    };
    return k;
}

// ---- The fixture. ----

// The cash fixture's company (two current accounts, the cash and bank accounts), the logged-in
// user connected with every right, and a service card made by the stock card's engine.
class YaziciTablosu : public KasaTesti {
  protected:
    int mod() const override { return GetParam() % 2; }
    void SetUp() override;

    // Every row of every table of the company, as one digest: what a refused write must leave
    // as it found it.
    static QByteArray sirketOzeti(const QSqlDatabase& db);
};

const std::vector<Satir>& satirlar();

void YaziciTablosu::SetUp() {
    KasaTesti::SetUp();
    if (IsSkipped() || HasFatalFailure()) {
        return;
    }
    calistir(Baglanti::ac(oturum().SistemBaglanti, VeritabaniTuru::Sistem),
             QStringLiteral("UPDATE USERS SET CONNECTED = 1 WHERE USERCODE = '001'"));
    bildiriciAyarla(&mesajlar);
    StokKarti kart;
    kart.STOKKODTEXT = QStringLiteral("HZM");
    kart.STOKADTEXT = QStringLiteral("Montaj");
    kart.ChHzmt = true;
    kart.BIRIM1COMBO = QStringLiteral("AD.");
    kart.KDVCOMBO = QStringLiteral("18");
    const KartKaydi k = stokKartiKaydet(kart, KartCesidi::StokKarti);
    ASSERT_TRUE(k.kaydedildi) << k.mesaj.toStdString();
    hizmetKarti = kart.SIDTEXT;
}

QByteArray YaziciTablosu::sirketOzeti(const QSqlDatabase& db) {
    const QStringList tablolar = sutunDegerleri(
        db, sunucuMu(db) ? QStringLiteral("SELECT table_name FROM information_schema.tables WHERE "
                                          "table_schema = current_schema() AND table_type = "
                                          "'BASE TABLE' ORDER BY 1")
                         : QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                          "ORDER BY 1"));
    QCryptographicHash ozet(QCryptographicHash::Sha1);
    for (const QString& tablo : tablolar) {
        Sorgu s(db, QStringLiteral("SELECT * FROM \"%1\"").arg(tablo));
        s.calistir();
        QStringList satirlar;
        while (s.sonraki()) {
            QStringList degerler;
            for (int i = 0; i < s.ham().record().count(); ++i) {
                const QVariant v = s.deger(i);
                degerler << (v.isNull() ? QStringLiteral("\x01") : v.toString());
            }
            satirlar << degerler.join(QChar(0x1f));
        }
        satirlar.sort();
        ozet.addData(tablo.toUtf8());
        ozet.addData(satirlar.join(QChar(0x1e)).toUtf8());
    }
    return ozet.result();
}

// Two users over each record a window loads and writes over, on connections of their own: a
// save or delete over what the other saved since the window loaded is refused with the rule's
// words and writes nothing anywhere; the window's own saves (after a reload, a second one, after
// its other acts) and its own delete after its own save are never refused.
TEST_P(YaziciTablosu, StaleWritesAreRefusedAndOwnWritesNever) {
    const Satir& s = satirlar().at(GetParam() / 2);
    const QSqlDatabase db = Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
    const QString anahtar = s.hazirla(db);
    ASSERT_FALSE(HasFailure()) << "the fixture";

    Tutus a = s.ac(db, anahtar);
    baskaKullanici([&](const QSqlDatabase& ikinci) {
        Tutus b = s.ac(ikinci, anahtar);
        b.degistir(1);
        ASSERT_EQ(b.kaydet(ikinci), std::nullopt) << "the other user's save";
    });
    const QByteArray bninki = sirketOzeti(db);
    a.degistir(2);
    EXPECT_EQ(a.kaydet(db), std::optional(s.reddi)) << "a stale save";
    EXPECT_EQ(sirketOzeti(db), bninki) << "nothing of the stale save written";
    if (a.sil) {
        EXPECT_EQ(a.sil(db), std::optional(s.reddi)) << "a stale delete";
        EXPECT_EQ(sirketOzeti(db), bninki) << "nothing of the stale delete written";
    }

    a = s.ac(db, anahtar);
    a.degistir(3);
    ASSERT_EQ(a.kaydet(db), std::nullopt) << "the own save after a reload";
    a.degistir(4);
    ASSERT_EQ(a.kaydet(db), std::nullopt) << "the own second save";
    for (const auto& [ad, ek] : a.ekler) {
        SCOPED_TRACE(ad);
        ASSERT_EQ(ek(db), std::nullopt);
        a.degistir(5);
        ASSERT_EQ(a.kaydet(db), std::nullopt) << "the own save after it";
    }
    if (a.sil) {
        EXPECT_EQ(a.sil(db), std::nullopt) << "the own delete after the own save";
    }
}

// The writers' table: every record kind a window loads and writes over through the one rule
// (kayitDurumu). A new writer joins by a row here: satir<T>(name, refusal words, {make it
// through its engine, load it as its window does, a user's edit, save, delete (or none), and
// any other acts of the window between its saves}); then the functions its save and delete
// reach take their lines "satır: <name>" in yazimlar.txt beside this file, which
// scripts/yazim_denetimi.py checks every statement that writes over stored rows against.
std::vector<Satir> tablo() {
    std::vector<Satir> t;
    t.push_back(satir("Fatura", SurumMesaji::Belge,
                      belge(SatisFaturasi, "5001", EvrakKodu::Satis_Faturasi, faturaYukle,
                            faturaKaydet, faturaSil)));
    t.push_back(satir("Irsaliye", SurumMesaji::Belge,
                      belge(SatisIrsaliyesi, "I5001", EvrakKodu::Satis_Irsaliyesi, irsaliyeYukle,
                            irsaliyeKaydet, irsaliyeSil)));
    t.push_back(satir("Siparis", SurumMesaji::Belge,
                      belge(SatisSiparisi, "S5001", EvrakKodu::Satis_Siparisi, siparisYukle,
                            siparisKaydet, siparisSil)));
    return t;
}

const std::vector<Satir>& satirlar() {
    static const std::vector<Satir> t = tablo();
    return t;
}

std::string satirAdi(const ::testing::TestParamInfo<int>& bilgi) {
    return std::string(satirlar().at(bilgi.param / 2).ad) +
           (bilgi.param % 2 == DepolamaSunucu ? "Postgres" : "Sqlite");
}

INSTANTIATE_TEST_SUITE_P(Satirlar, YaziciTablosu,
                         ::testing::Range(0, int(satirlar().size()) * 2), satirAdi);

}  // namespace
}  // namespace onm::test
