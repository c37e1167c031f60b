#include <QCryptographicHash>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include "accounts/CariKartIslemleri.h"
#include "admin/KullaniciIslemleri.h"
#include "admin/ParametreIslemleri.h"
#include "admin/SirketIslemleri.h"
#include "admin/YonetimYetkisi.h"
#include "agenda/AjandaIslemleri.h"
#include "agenda/NotIslemleri.h"
#include "cash/KasaIslemleri.h"
#include "cash/KasaOrtak.h"
#include "cash/KasaOrtami.h"
#include "cash/TahsilatIslemleri.h"
#include "cheques/CekBordrosu.h"
#include "core/Bildirim.h"
#include "core/EvrakServisleri.h"
#include "core/Oturum.h"
#include "core/Surum.h"
#include "definitions/EvrakBaslangic.h"
#include "definitions/IslemTanimlari.h"
#include "definitions/KodluTanimlar.h"
#include "definitions/Personeller.h"
#include "definitions/Plasiyerler.h"
#include "definitions/TanimMotoru.h"
#include "documents/AcilanBelge.h"
#include "documents/BelgeKaydi.h"
#include "documents/PlanOrtami.h"
#include "documents/dispatch/IrsaliyeMotoru.h"
#include "documents/dispatch/IrsaliyePolitikasi.h"
#include "documents/invoice/Dizaynlar.h"
#include "documents/invoice/FaturaMotoru.h"
#include "documents/invoice/FaturaPolitikasi.h"
#include "documents/invoice/FaturaYukleme.h"
#include "documents/journal/GunlukGiris.h"
#include "documents/order/SiparisMotoru.h"
#include "documents/order/SiparisPolitikasi.h"
#include "documents/quicksale/HizliSatisMotoru.h"
#include "instalments/TaksitIslemleri.h"
#include "instalments/TaksitTahsilati.h"
#include "ledger/DigerHesaplar.h"
#include "ledger/GunlukIslem.h"
#include "login/Kurlar.h"
#include "ortak/AyniAnda.h"
#include "ortak/BaskaKullanici.h"
#include "ortak/ParaKutulari.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Lehce.h"
#include "platform/db/Sorgu.h"
#include "platform/format/TurkceMetin.h"
#include "stock/StokKartIslemleri.h"
#include "stocktools/DepoAktarimi.h"
#include "stocktools/SilinenKayitlar.h"
#include "trips/SeferIslemleri.h"
#include "trips/SeferVerisi.h"

namespace onm::test {
namespace {

// What a save or a delete answered: the words it was refused with, or nothing.
using Sonuc = std::optional<QString>;

// What the tests print of an answer.
std::string yazi(const Sonuc& s) {
    return s ? s->toStdString() : std::string("(written)");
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
                                   const QString&, const QString&)>;
// What a row's document carries beside the service line when it is first saved.
using BelgeEki = std::function<void(const QSqlDatabase&, EvrakModeli&)>;

Kayit<EvrakModeli> belge(const QString& tur, const char* no, int evrakKodu, BelgeYukle yukle,
                         BelgeKaydet kaydet, BelgeSil sil, BelgeEki eki = {}) {
    Kayit<EvrakModeli> k;
    k.hazirla = [=](const QSqlDatabase& db) {
        EvrakModeli m = yeniBelge(tur, QString::fromLatin1(no));
        if (eki) {
            eki(db, m);
        }
        EXPECT_EQ(yazi(kaydet(db, m, Kullanici)), yazi(std::nullopt));
        return m.baslik.evrakNo;
    };
    k.yukle = [=](const QSqlDatabase& db, const QString& anahtar) {
        return test::acilanBelge(yukle, db, anahtar);
    };
    // A line and an option (on a line without discount the amounts stay) changed.
    k.degistir = [](EvrakModeli& m, int n) {
        EvrakKalemi e = hizmet(n + 1);
        e.kayitNo = m.kalem(0).kayitNo;
        m.kalemDegistir(0, e, false);
        m.secenekler.iskontoBirimFiyata = n % 2 == 1;
    };
    k.kaydet = [=](const QSqlDatabase& db, EvrakModeli& m) {
        Sonuc s;
        const Sonuc r = reddiyle([&] { s = kaydet(db, m, Kullanici); });
        return r ? r : s;
    };
    k.sil = [=](const QSqlDatabase& db, EvrakModeli& m) {
        return reddiyle([&] {
            EXPECT_GT(sil(db, m.baslik.kayitliNo, evrakKodu, Kullanici, m.baslik.surum,
                          m.baslik.planSurumu),
                      0);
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

// A card on a stock account (made once by the fixture): its line carries a cost posting.
QString stokKarti;

// The line's cost differs with n, so that each save rewrites its cost posting with another
// amount.
Ondalik maliyet(int n) {
    return *Ondalik::oku(QString::number(30 + n));
}

EvrakKalemi stokKalemi() {
    EvrakKalemi e;
    e.sid = stokKarti;
    e.stokKodu = QStringLiteral("VDA");
    e.stokAdi = QStringLiteral("Vida");
    e.miktar = *Ondalik::oku(QStringLiteral("2"));
    e.birim = QStringLiteral("AD.");
    e.birimFiyat = *Ondalik::oku(QStringLiteral("50"));
    e.kdvOrani = *Ondalik::oku(QStringLiteral("18"));
    e.tutar = *Ondalik::oku(QStringLiteral("100"));
    e.depo = VarsayilanDepo;
    e.alisFiyati = maliyet(0);
    return e;
}

// The document of the row `k` with a stock line (its second) beside the service line, its cost
// posting's amount row kept in `maliyetTablosu`; each edit gives the stock line another cost as
// well, which a save writes over the cost posting the line already has.
Kayit<EvrakModeli> stokluBelge(Kayit<EvrakModeli> k, const char* maliyetTablosu) {
    k.degistir = [degistir = k.degistir](EvrakModeli& m, int n) {
        degistir(m, n);
        m.maliyetYaz(1, maliyet(n));
    };
    k.kaydet = [kaydet = k.kaydet, maliyetTablosu](const QSqlDatabase& db, EvrakModeli& m) {
        const QString onceki = m.kalem(1).maliyetKayitNo;
        const Sonuc s = kaydet(db, m);
        if (!s) {
            const QString no = m.kalem(1).maliyetKayitNo;
            EXPECT_EQ(no, onceki.isEmpty() ? no : onceki) << "the cost posting rewritten in place";
            EXPECT_EQ(tekDeger(db,
                               QStringLiteral("SELECT Tutar_Ytl FROM %1 WHERE Kayit_No = ?")
                                   .arg(QLatin1String(maliyetTablosu)),
                               {no.toLongLong()})
                          .toDouble(),
                      m.kalem(1).alisFiyati.value_or(Ondalik()).sayi())
                << "the cost posting's amount";
        }
        return s;
    };
    return k;
}

void stokKalemiEkle(const QSqlDatabase&, EvrakModeli& m) {
    m.kalemEkle(stokKalemi());
}

Kayit<PlasiyerTanimi> plasiyerKaydi();

// A sales invoice with a stock line and a salesman earning 3% on the stock card's group (the
// commission posting tied to the invoice by its number); from the own saves on it is
// renumbered, so that its save moves the commission's tie to the new number.
Kayit<EvrakModeli> stokluFaturaKaydi() {
    Kayit<EvrakModeli> k = stokluBelge(
        belge(SatisFaturasi, "5003", EvrakKodu::Satis_Faturasi, faturaYukle, faturaKaydet,
              faturaSil,
              [](const QSqlDatabase& db, EvrakModeli& m) {
                  plasiyerKaydi().hazirla(db);
                  stokKalemiEkle(db, m);
                  m.baslik.plasiyer = QStringLiteral("Mehmet Satar");
                  m.baslik.plasiyerHesabi = plasiyerBul(db, m.baslik.plasiyer, std::nullopt).hesap;
                  EXPECT_TRUE(m.baslik.plasiyerHesabi.has_value());
              }),
        "Cari_H");
    k.degistir = [degistir = k.degistir](EvrakModeli& m, int n) {
        degistir(m, n);
        if (n >= 3) {
            m.baslik.evrakNo = QString::number(5000 + 10 * n);
        }
    };
    // The commission posting stays one, rewritten in place, and its tie follows the number.
    k.kaydet = [kaydet = k.kaydet](const QSqlDatabase& db, EvrakModeli& m) {
        const QString onceki = m.baslik.plKayitNo;
        const Sonuc s = kaydet(db, m);
        if (!s) {
            EXPECT_FALSE(m.baslik.plKayitNo.isEmpty()) << "the commission posting";
            EXPECT_EQ(m.baslik.plKayitNo, onceki.isEmpty() ? m.baslik.plKayitNo : onceki);
            EXPECT_EQ(tekDeger(db,
                               QStringLiteral("SELECT Evrak_No FROM Komisyon_Bagi WHERE "
                                              "Komisyon_Kayit_No = ?"),
                               {m.baslik.plKayitNo.toLongLong()})
                          .toString(),
                      m.baslik.evrakNo)
                << "the commission's tie";
        }
        return s;
    };
    return k;
}

// How many quotations stand turned into the order of that number.
int kabulEdilenTeklifler(const QSqlDatabase& db, const QString& no) {
    return tekDeger(db,
                    QStringLiteral("SELECT COUNT(*) FROM Teklif WHERE Kabul = 1 AND Sip_No = ?"),
                    {no})
        .toInt();
}

// A sales order with a stock line, taken from a quotation: the quotation row is written as the
// quotation program writes it (no window here makes one), accepted into the order's number;
// the order's delete opens it again.
Kayit<EvrakModeli> tekliftenSiparisKaydi() {
    Kayit<EvrakModeli> k =
        stokluBelge(belge(SatisSiparisi, "S5003", EvrakKodu::Satis_Siparisi, siparisYukle,
                          siparisKaydet, siparisSil, stokKalemiEkle),
                    "Cari_Sip");
    k.hazirla = [hazirla = k.hazirla](const QSqlDatabase& db) {
        const QString no = hazirla(db);
        calistir(
            db,
            QStringLiteral("INSERT INTO Teklif (Sip_No, Kabul, User_Code) VALUES (?, 1, '002')"),
            {no});
        return no;
    };
    k.sil = [sil = k.sil](const QSqlDatabase& db, EvrakModeli& m) {
        const QString no = m.baslik.kayitliNo;
        const Sonuc s = sil(db, m);
        EXPECT_EQ(kabulEdilenTeklifler(db, no), s ? 1 : 0)
            << "the quotation of " << no.toStdString();
        if (!s) {
            EXPECT_EQ(tekDeger(db,
                               QStringLiteral("SELECT COUNT(*) FROM Teklif WHERE Kabul = 0 AND "
                                              "Sip_No = '' AND User_Code = ?"),
                               {Kullanici})
                          .toInt(),
                      1)
                << "the quotation open again, by the deleting user";
        }
        return s;
    };
    return k;
}

// ---- Cash, cheques and instalments. ----

const KasaHesabi KasaYtl{100, QStringLiteral("01"), QStringLiteral("001"),
                         QStringLiteral("Kasa YTL")};
const KasaHesabi Deniz{120, QStringLiteral("01"), QStringLiteral("0001"), QStringLiteral("Deniz")};
const KasaHesabi Cekler{101, QStringLiteral("01"), QStringLiteral("001"),
                        QStringLiteral("Portföydeki Çekler")};

QString tutar(int n) {
    return QStringLiteral("%1,00").arg(100 + n);
}

// ---- Trips: the invoice that bills them, renumbered and deleted in the invoice window. ----

// How many trips of either kind are marked invoiced under the number.
int faturaliSeferler(const QSqlDatabase& db, const QString& no) {
    int n = 0;
    for (const char* tablo : {"Sefer_H_Yd", "Sefer_H_Yi"}) {
        n += tekDeger(db,
                      QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Ftr <> 0 AND Ftr_No = ?")
                          .arg(QLatin1String(tablo)),
                      {no})
                 .toInt();
    }
    return n;
}

// Two of Deniz's trips abroad, written as the carrier's program writes them, billed by a trip
// invoice; the invoice window then holds it as any sales invoice. Its own saves renumber it and
// take the trips along; its delete frees them.
Kayit<EvrakModeli> seferFaturasiKaydi() {
    Kayit<EvrakModeli> k = belge(SatisFaturasi, "6001", EvrakKodu::Satis_Faturasi, faturaYukle,
                                 faturaKaydet, faturaSil);
    k.hazirla = [](const QSqlDatabase& db) {
        calistir(db, QStringLiteral("INSERT INTO Arac_Tanim_Yd (Plaka) VALUES ('34 ABC 12')"));
        calistir(db, QStringLiteral("INSERT INTO Mal_Tanim_Yd (Mal_Kodu, Mal_Bilgisi) VALUES "
                                    "('M1', 'Tekstil')"));
        test::SeferKaydi sk;
        sk.hesap = Deniz.kod;
        for (int i = 0; i < 2; ++i) {
            test::seferYaz(db, sk);
        }
        SeferFaturasi f;
        f.evrakNo = QStringLiteral("6001");
        f.hizmetSid = hizmetKarti;
        f.tarih = QDate(2024, 3, 31);
        f.paraBirimi = ParaYtl;
        f.kdvOrani = QStringLiteral("18");
        f.hesap = {Deniz.grup, Deniz.kod};
        f.seferler = seferler(db, SeferTuru::YurtDisi, f.hesap, QDate(2024, 3, 1),
                              QDate(2024, 3, 31), Maskeler());
        EXPECT_EQ(f.seferler.size(), 2U);
        for (SeferSatiri& s : f.seferler) {
            s.secili = true;
        }
        EXPECT_EQ(yazi(seferFaturasiKaydet(db, f, Maskeler(), Kullanici)), yazi(std::nullopt));
        return f.evrakNo;
    };
    k.degistir = [degistir = k.degistir](EvrakModeli& m, int n) {
        degistir(m, n);
        if (n >= 3) {
            m.baslik.evrakNo = QString::number(6000 + n);
        }
    };
    k.kaydet = [kaydet = k.kaydet](const QSqlDatabase& db, EvrakModeli& m) {
        const Sonuc s = kaydet(db, m);
        if (!s) {
            EXPECT_EQ(faturaliSeferler(db, m.baslik.kayitliNo), 2)
                << "the trips under " << m.baslik.kayitliNo.toStdString();
        }
        return s;
    };
    k.sil = [sil = k.sil](const QSqlDatabase& db, EvrakModeli& m) {
        const QString no = m.baslik.kayitliNo;
        const int onceki = faturaliSeferler(db, no);
        const Sonuc s = sil(db, m);
        EXPECT_EQ(faturaliSeferler(db, no), s ? onceki : 0)
            << "the trips under " << no.toStdString();
        return s;
    };
    return k;
}

Kayit<KasaFisi> kasaKaydi() {
    Kayit<KasaFisi> k;
    k.hazirla = [](const QSqlDatabase& db) {
        KasaFisi f;
        f.tarih = QDate(2026, 12, 10);
        f.islemAdi = NakitTahsilatAdi;
        f.borclu = KasaYtl;
        f.borcluAdi = KasaYtl.ad;
        f.alacakli = Deniz;
        f.alacakliAdi = Deniz.ad;
        f.ytl = tutar(0);
        EXPECT_EQ(yazi(kasaFisiniKaydet(db, f)), yazi(std::nullopt));
        return f.kayitNo;
    };
    k.yukle = [](const QSqlDatabase& db, const QString& no) {
        KasaFisi f;
        EXPECT_EQ(yazi(kasaYukle(db, no, f)), yazi(std::nullopt));
        return f;
    };
    k.degistir = [](KasaFisi& f, int n) { f.ytl = tutar(n); };
    k.kaydet = [](const QSqlDatabase& db, KasaFisi& f) { return kasaFisiniKaydet(db, f); };
    k.sil = [](const QSqlDatabase& db, KasaFisi& f) { return kasaSil(db, f.kayitNo, f.surum); };
    return k;
}

Kayit<TahsilatFisi> tahsilatKaydi() {
    Kayit<TahsilatFisi> k;
    k.hazirla = [](const QSqlDatabase& db) {
        TahsilatFisi f;
        f.tarih = QDate(2026, 12, 11);
        f.islem = NakitTahsilatAdi;
        f.cari = Deniz;
        f.cariAdi = Deniz.ad;
        f.kasa = QStringLiteral("YTL");
        f.ytl = tutar(0);
        f.usd = f.euro = f.kur = QStringLiteral("0");
        EXPECT_EQ(yazi(tahsilatKaydet(db, f)), yazi(std::nullopt));
        return f.kayitNo;
    };
    k.yukle = [](const QSqlDatabase& db, const QString& no) {
        TahsilatFisi f;
        EXPECT_EQ(yazi(tahsilatYukle(db, no, f)), yazi(std::nullopt));
        return f;
    };
    k.degistir = [](TahsilatFisi& f, int n) { f.ytl = tutar(n); };
    k.kaydet = [](const QSqlDatabase& db, TahsilatFisi& f) { return tahsilatKaydet(db, f); };
    k.sil = [](const QSqlDatabase& db, TahsilatFisi& f) {
        return tahsilatSil(db, f.kayitNo, f.surum);
    };
    return k;
}

CekSatiri cek(const QString& no) {
    CekSatiri c;
    c.cekNo = no;
    c.hesapNo = QStringLiteral("H1");
    c.banka = QStringLiteral("Ziraat");
    c.sube = QStringLiteral("Merkez");
    c.tutar = tutar(0);
    c.paraBirim = QStringLiteral("YTL");
    c.vade = QStringLiteral("31.03.2026");
    return c;
}

Kayit<CekBordrosu> cekBordrosuKaydi() {
    Kayit<CekBordrosu> k;
    k.hazirla = [](const QSqlDatabase& db) {
        CekBordrosu b;
        b.islem = QStringLiteral("33   ALINAN ÇEK");
        b.borclu = Cekler;
        b.borcluAdi = Cekler.ad;
        b.alacakli = Deniz;
        b.alacakliAdi = Deniz.ad;
        b.tarih = QDate(2026, 3, 1);
        b.usdKuru = QStringLiteral("1,2000");
        b.euroKuru = QStringLiteral("1,5000");
        b.satirlar = {cek(QStringLiteral("C1"))};
        b.satirlar[0].sno = QStringLiteral("1");
        EXPECT_EQ(yazi(cekBordrosuKaydet(db, b)), yazi(std::nullopt));
        return b.evrakNo;
    };
    k.yukle = [](const QSqlDatabase& db, const QString& no) {
        CekBordrosu b;
        EXPECT_EQ(yazi(cekBordrosuYukle(db, no, b)), yazi(std::nullopt));
        return b;
    };
    k.degistir = [](CekBordrosu& b, int n) { b.satirlar[0].tutar = tutar(n); };
    k.kaydet = [](const QSqlDatabase& db, CekBordrosu& b) { return cekBordrosuKaydet(db, b); };
    k.sil = [](const QSqlDatabase& db, CekBordrosu& b) {
        return cekBordrosuSil(db, b.brdNo.isEmpty() ? b.evrakNo : b.brdNo, b.surum);
    };
    k.ekler = {{"a cheque added and saved, then removed",
                [kaydet = k.kaydet](const QSqlDatabase& db, CekBordrosu& b) -> Sonuc {
                    b.satirlar << cek(QStringLiteral("C2"));
                    b.satirlar.last().sno = QStringLiteral("2");
                    if (Sonuc s = kaydet(db, b)) {
                        return s;
                    }
                    b.satirlar.removeLast();
                    return std::nullopt;
                }}};
    return k;
}

// The plan of invoice F100 of Deniz as the window shows it after "Uygula".
TaksitPlaniFisi planFisi(int pesinat) {
    TaksitPlaniFisi f;
    f.ahs = QStringLiteral("120");
    f.grp = QStringLiteral("01");
    f.hsp = QStringLiteral("0001");
    f.hspAd = QStringLiteral("Deniz");
    f.trh = QStringLiteral("10.03.2026");
    f.ftr = f.ftrNo = QStringLiteral("F100");
    f.gnTplm = QStringLiteral("1.000,00");
    f.psn = QStringLiteral("%1,00").arg(pesinat);
    for (const PlanTaksidi& p : TAKSITPLANI(1000, pesinat, 3, QDate(2026, 4, 15),
                                            QStringLiteral("YTL"), QStringLiteral("##,###0.00"))) {
        f.satirlar.push_back({{}, QString::number(p.no), p.vade, {}, p.tutar, p.paraBirimi});
    }
    return f;
}

Kayit<TaksitPlaniFisi> planKaydi() {
    Kayit<TaksitPlaniFisi> k;
    k.hazirla = [](const QSqlDatabase& db) {
        TaksitPlaniFisi f = planFisi(100);
        EXPECT_EQ(yazi(planKaydet(db, f)), yazi(std::nullopt));
        return f.ftr;
    };
    k.yukle = [](const QSqlDatabase& db, const QString&) {
        TaksitPlaniFisi f = planFisi(100);
        planYukle(db, f);
        return f;
    };
    // An odd edit takes the down payment out into the first instalment, an even one puts it
    // back: 1.000,00 = 100,00 + 3 x 300,00 = 0 + 400,00 + 2 x 300,00.
    k.degistir = [](TaksitPlaniFisi& f, int n) {
        const bool pesinatli = n % 2 == 0;
        f.satirlar[0].aciklama = QStringLiteral("not %1").arg(n);
        f.psn = pesinatli ? QStringLiteral("100,00") : QStringLiteral("0,00");
        f.satirlar[0].tutar = pesinatli ? QStringLiteral("300,00") : QStringLiteral("400,00");
    };
    k.kaydet = [](const QSqlDatabase& db, TaksitPlaniFisi& f) { return planKaydet(db, f); };
    k.sil = [](const QSqlDatabase& db, TaksitPlaniFisi& f) {
        QStringList idler;
        for (const PlanSatiri& s : f.satirlar) {
            idler << s.id;
        }
        return planSil(db, f, idler);
    };
    return k;
}

// ---- Instalments: a collection, and a plan beside its document. ----

// A new collection of instalment 2 of the plan of F100, as the statement's instalment list
// hands it to the collection window (the instalment and its version as the list read them);
// once a collection pays it, that collection opened again in the window by its posting number.
// Its delete is the cash posting's (the KasaFisi row): a window holding a new collection has
// none to delete.
Kayit<TaksitTahsilatFisi> taksitTahsilatiKaydi() {
    Kayit<TaksitTahsilatFisi> k;
    k.hazirla = [](const QSqlDatabase& db) {
        TaksitPlaniFisi p = planFisi(100);
        EXPECT_EQ(yazi(planKaydet(db, p)), yazi(std::nullopt));
        planYukle(db, p);
        EXPECT_EQ(p.satirlar.size(), 3);
        return p.satirlar.value(1).id;
    };
    k.yukle = [](const QSqlDatabase& db, const QString& id) {
        TaksitTahsilatFisi f;
        f.taksitId = id;
        const QVariant tahsilat =
            tekDeger(db,
                     QStringLiteral("SELECT k.Kayit_No FROM Taksit_H t JOIN Kayit k ON k.Kayit_No "
                                    "= t.Kayit_No AND k.Sil = 0 WHERE t.ID = ?"),
                     {id.toLongLong()});
        if (tahsilat.isValid()) {
            EXPECT_EQ(yazi(taksitTahsilatYukle(db, tahsilat.toString(), f)), yazi(std::nullopt));
            return f;
        }
        f.taksitSurumu = surumOku(db, taksitKaynagi(id.toLongLong()));
        f.kasa.tarih = QDate(2026, 5, 15);
        f.kasa.islemAdi = NakitTahsilatAdi;
        f.kasa.borclu = KasaYtl;
        f.kasa.borcluAdi = KasaYtl.ad;
        f.kasa.alacakli = Deniz;
        f.kasa.alacakliAdi = Deniz.ad;
        f.kasa.doviz = QStringLiteral("YTL");
        f.kasa.ytl = tutar(0);
        return f;
    };
    k.degistir = [](TaksitTahsilatFisi& f, int n) { f.kasa.ytl = tutar(n); };
    k.kaydet = [](const QSqlDatabase& db, TaksitTahsilatFisi& f) {
        QString mesaj;
        return taksitTahsilatKaydet(db, f, mesaj);
    };
    return k;
}

EvrakModeli& modeli(EvrakModeli& m) {
    return m;
}
EvrakModeli& modeli(HizliBelge& b) {
    return b.model;
}

// A sales document on instalments as the user holds it: in its window (`belge`) and in the plan
// window its save opens, where `not_` is what the user types on the first instalment.
template <class B>
struct PlanliBelge {
    B belge;
    QString not_;
};

// The plan beside a document of the row `k` (its plan kept under `evrakKodu`): a change is the
// plan's (a note typed in the plan window, the tick on) or the tick taken off, so a save voids
// the plan; a save is the document window's and, with the tick, the plan window's it opens (the
// plan loaded, spread by "Uygula" when it has none, the note typed, saved, and its version handed
// back to the document window). Another user's plan saved since the document was loaded leaves
// the document's save and delete refused.
template <class B>
Kayit<PlanliBelge<B>> planliBelge(const Kayit<B>& k, int evrakKodu) {
    using P = PlanliBelge<B>;
    Kayit<P> p;
    p.kaydet = [k, evrakKodu](const QSqlDatabase& db, P& b) -> Sonuc {
        if (Sonuc s = k.kaydet(db, b.belge)) {
            return s;
        }
        EvrakModeli& m = modeli(b.belge);
        if (!m.secenekler.taksitli) {
            return std::nullopt;
        }
        TaksitPlaniFisi f = belgeninPlani(m, evrakKodu);
        planYukle(db, f);
        if (f.satirlar.isEmpty()) {
            for (const PlanTaksidi& t :
                 TAKSITPLANI(tutarOku(f.gnTplm), 0, 2, QDate(2026, 4, 15), QStringLiteral("YTL"),
                             QStringLiteral("##,###0.00"))) {
                f.satirlar.push_back(
                    {{}, QString::number(t.no), t.vade, {}, t.tutar, t.paraBirimi});
            }
        }
        f.satirlar[0].aciklama = b.not_;
        if (Sonuc s = planKaydet(db, f)) {
            return s;
        }
        EXPECT_TRUE(planSurumunuAl(m, evrakKodu, f.surum)) << "the plan's version handed back";
        return std::nullopt;
    };
    p.hazirla = [k, kaydet = p.kaydet](const QSqlDatabase& db) {
        const QString anahtar = k.hazirla(db);
        P b{k.yukle(db, anahtar), QStringLiteral("ilk")};
        modeli(b.belge).secenekler.taksitli = true;
        EXPECT_EQ(yazi(kaydet(db, b)), yazi(std::nullopt));
        return anahtar;
    };
    p.yukle = [k](const QSqlDatabase& db, const QString& anahtar) {
        return P{k.yukle(db, anahtar), {}};
    };
    p.degistir = [](P& b, int n) {
        modeli(b.belge).secenekler.taksitli = n % 2 == 1;
        b.not_ = QStringLiteral("not %1").arg(n);
    };
    p.sil = [k](const QSqlDatabase& db, P& b) { return k.sil(db, b.belge); };
    for (const auto& [ad, ek] : k.ekler) {
        p.ekler.emplace_back(ad, [ek](const QSqlDatabase& db, P& b) { return ek(db, b.belge); });
    }
    p.ekler.emplace_back("the plan deleted in the plan window",
                         [evrakKodu](const QSqlDatabase& db, P& b) -> Sonuc {
                             EvrakModeli& m = modeli(b.belge);
                             TaksitPlaniFisi f = belgeninPlani(m, evrakKodu);
                             planYukle(db, f);
                             QStringList idler;
                             for (const PlanSatiri& s : f.satirlar) {
                                 idler << s.id;
                             }
                             if (Sonuc s = planSil(db, f, idler)) {
                                 return s;
                             }
                             EXPECT_TRUE(planSurumunuAl(m, evrakKodu, f.surum));
                             return std::nullopt;
                         });
    return p;
}

// ---- Cards and definitions. ----

// The words an engine that shows its refusals (the cards) showed last.
MesajKaydi* gosterilen = nullptr;

Sonuc sonMesaj() {
    return gosterilen->mesajlar.isEmpty() ? std::optional<QString>(QStringLiteral("?"))
                                          : std::optional(gosterilen->mesajlar.last());
}

Kayit<CariKartFormu> cariKartKaydi() {
    Kayit<CariKartFormu> k;
    k.hazirla = [](const QSqlDatabase& db) {
        CariKartFormu f;
        f.MID2 = QStringLiteral("IKI");
        f.UNVAN = QStringLiteral("İki Kullanıcı");
        f.TAMUNVAN = QStringLiteral("İki Kullanıcı Ltd. Şti.");
        f.cariTuru = QStringLiteral("120   Alıcılar");
        f.grup = QStringLiteral("01  Genel");
        f.paraBirimi = QStringLiteral("YTL");
        f.Ulke = TurkiyeUlkeKodu;
        f.borc[0] = QStringLiteral("100");
        EXPECT_EQ(cariKartKaydet(f).durum, CariKayitDurumu::Kaydedildi);
        // A plan's instalment and a note of the card under its group, which the move to the
        // group "02" takes with the postings.
        const QString mid1 =
            tekDeger(db, QStringLiteral("SELECT MID1 FROM Hesaplar WHERE MID2 = ? AND Sil = 0"),
                     {f.MID2})
                .toString();
        EXPECT_FALSE(mid1.isEmpty());
        calistir(db, QStringLiteral("INSERT INTO Gruplar (Grup, Grupadi, Ana_Hs, Sil) VALUES "
                                    "('02', 'Bayiler', 120, 0)"));
        calistir(db,
                 QStringLiteral("INSERT INTO Taksit_H (Evrak_No, Evrak_Kodu, Taksit_Sayisi, "
                                "Vade_Tarihi, Tutar, Para_Birim, MID1, Grup_Kodu, Ana_Hs, "
                                "Kayit_No) VALUES ('T1', 1, 1, '2026-05-01', 10, 'YTL', ?, '01', "
                                "120, 0)"),
                 {mid1});
        calistir(db,
                 QStringLiteral("INSERT INTO Notlar (Tarih, Not_, MID, Grup_Kodu) VALUES "
                                "('2026-04-01', 'Not', ?, '01')"),
                 {mid1});
        return f.MID2;
    };
    k.yukle = [](const QSqlDatabase&, const QString& kod) {
        CariKartFormu f;
        EXPECT_EQ(cariKartYukle(kod, f), CariYuklemeDurumu::Yuklendi);
        return f;
    };
    k.degistir = [](CariKartFormu& f, int n) {
        f.Tel1 = QStringLiteral("0312 000 00 %1").arg(n, 2, 10, QLatin1Char('0'));
        f.borc[0] = QString::number(100 + n);
    };
    k.kaydet = [](const QSqlDatabase&, CariKartFormu& f) -> Sonuc {
        return cariKartKaydet(f).durum == CariKayitDurumu::Kaydedildi ? std::nullopt : sonMesaj();
    };
    k.sil = [](const QSqlDatabase&, CariKartFormu& f) -> Sonuc {
        return cariKartSil(f.DUZENLE, f.surum) == CariSilmeDurumu::Silindi ? std::nullopt
                                                                           : sonMesaj();
    };
    k.ekler = {{"the move of its earlier postings, plans and notes to another group",
                [](const QSqlDatabase&, CariKartFormu& f) -> Sonuc {
                    f.grup = QStringLiteral("02   Bayiler");
                    if (cariKartKaydet(f).durum != CariKayitDurumu::Kaydedildi) {
                        return sonMesaj();
                    }
                    return oncekiKayitlariTasi(f.DUZENLE.trimmed(), cariTuruAnaHesap(f.cariTuru),
                                               cariGrupKodu(f.grup), f.surum)
                               ? std::nullopt
                               : sonMesaj();
                }}};
    return k;
}

Kayit<StokKarti> stokKartiKaydi() {
    Kayit<StokKarti> k;
    k.hazirla = [](const QSqlDatabase&) {
        StokKarti s;
        s.STOKKODTEXT = QStringLiteral("LMB");
        s.STOKADTEXT = QStringLiteral("Lamba");
        s.BIRIM1COMBO = QStringLiteral("AD.");
        s.KDVCOMBO = QStringLiteral("18");
        s.BAKIYETEXT = QStringLiteral("10");
        s.TxtAlisFyt = QStringLiteral("5");
        const KartKaydi sonuc = stokKartiKaydet(s, KartCesidi::StokKarti);
        EXPECT_TRUE(sonuc.kaydedildi) << sonuc.mesaj.toStdString();
        return s.STOKKODTEXT;
    };
    k.yukle = [](const QSqlDatabase&, const QString& kod) {
        std::optional<StokKarti> s = stokKartiYukle(kod, KartCesidi::StokKarti);
        EXPECT_TRUE(s.has_value());
        return s.value_or(StokKarti{});
    };
    k.degistir = [](StokKarti& s, int n) {
        s.FYT1TEXT = QString::number(10 + n);
        s.BAKIYETEXT = QString::number(10 + n);
    };
    k.kaydet = [](const QSqlDatabase&, StokKarti& s) -> Sonuc {
        const KartKaydi sonuc = stokKartiKaydet(s, KartCesidi::StokKarti);
        return sonuc.kaydedildi ? std::nullopt : std::optional(sonuc.mesaj);
    };
    k.sil = [](const QSqlDatabase&, StokKarti& s) -> Sonuc {
        switch (stokKartiSil(s.SIDTEXT, s.surum)) {
            case KartSilme::Silindi:
                return std::nullopt;
            case KartSilme::Bayat:
                return SurumMesaji::Kart;
            case KartSilme::Acilmamis:
                return SurumMesaji::Acilmamis;
            default:
                return QStringLiteral("not deleted");
        }
    };
    k.ekler = {{"apply to earlier postings", [](const QSqlDatabase&, StokKarti& s) {
                    return reddiyle([&] { oncekiIslemlereUygula(s); });
                }}};
    return k;
}

Kayit<DigerHesap> digerHesapKaydi() {
    Kayit<DigerHesap> k;
    k.hazirla = [](const QSqlDatabase& db) {
        DigerHesap h;
        h.ana = QStringLiteral("102");
        h.grup = QStringLiteral("01");
        h.kod = QStringLiteral("009");
        h.ad = QStringLiteral("Vakıf Bankası");
        h.tur = QStringLiteral("KASA");
        EXPECT_EQ(yazi(digerHesapKaydet(db, h)), yazi(std::nullopt));
        return h.id;
    };
    k.yukle = [](const QSqlDatabase& db, const QString& id) {
        std::optional<DigerHesap> h = digerHesapYukle(db, id);
        EXPECT_TRUE(h.has_value());
        return h.value_or(DigerHesap{});
    };
    k.degistir = [](DigerHesap& h, int n) { h.ad = QStringLiteral("Vakıf Bankası %1").arg(n); };
    k.kaydet = [](const QSqlDatabase& db, DigerHesap& h) { return digerHesapKaydet(db, h); };
    k.sil = [](const QSqlDatabase& db, DigerHesap& h) { return digerHesapSil(db, h.id, h.surum); };
    return k;
}

// A definition row as its list shows it: the row and its version, read together.
template <class T>
T tanimSatiri(const QSqlDatabase& db, const QString& tablo, const QString& anahtarSutunu,
              const QString& anahtar, T t) {
    t.surum = tanimSurumleri(db, tablo, anahtarSutunu).value(anahtar);
    EXPECT_FALSE(t.surum.isEmpty()) << "no row " << anahtar.toStdString();
    return t;
}

Kayit<KodluTanim> depoKaydi() {
    Kayit<KodluTanim> k;
    const QString tablo = kodluTablo(KodluTur::Depo);
    k.hazirla = [](const QSqlDatabase& db) {
        const TanimSonucu s = kodluKaydet(
            db, KodluTur::Depo,
            {{}, {}, QStringLiteral("Şube"), kodluAnaHesaplar(db, KodluTur::Depo).value(0)});
        EXPECT_TRUE(s.tamam()) << s.mesaj.toStdString();
        return QString::number(s.id);
    };
    k.yukle = [tablo](const QSqlDatabase& db, const QString& id) {
        for (const QStringList& r : kodluListe(db, KodluTur::Depo)) {
            if (r.value(0) == id) {
                return tanimSatiri(db, tablo, QStringLiteral("ID"), id,
                                   KodluTanim{r[0], r[1], r[2], r[3], {}});
            }
        }
        ADD_FAILURE() << "no warehouse " << id.toStdString();
        return KodluTanim{};
    };
    k.degistir = [](KodluTanim& t, int n) { t.ad = QStringLiteral("Şube %1").arg(n); };
    k.kaydet = [](const QSqlDatabase& db, KodluTanim& t) -> Sonuc {
        const TanimSonucu s = kodluKaydet(db, KodluTur::Depo, t);
        if (s.tamam()) {
            t.surum = s.surum;
        }
        return tanimSonucu(s);
    };
    k.sil = [](const QSqlDatabase& db, KodluTanim& t) {
        return tanimSonucu(kodluSil(db, KodluTur::Depo, t.kod, t.id, t.surum));
    };
    return k;
}

Kayit<IslemTanimi> islemKaydi() {
    Kayit<IslemTanimi> k;
    k.hazirla = [](const QSqlDatabase& db) {
        IslemTanimi t;
        t.ad = QStringLiteral("Avans");
        t.borc = QStringLiteral("100");
        t.alacak = QStringLiteral("120");
        t.tur = QStringLiteral("Kasa");
        const TanimSonucu s = islemKaydet(db, t);
        EXPECT_TRUE(s.tamam()) << s.mesaj.toStdString();
        return s.kod;
    };
    k.yukle = [](const QSqlDatabase& db, const QString& kod) {
        for (const QStringList& r : islemListesi(db, false)) {
            if (r.value(0) == kod) {
                IslemTanimi t{r[0], r[1], r[2], r[3], r[4], r[5], r[6], {}, {}};
                return tanimSatiri(db, QStringLiteral("islem"), QStringLiteral("islem_Kod"), kod,
                                   t);
            }
        }
        ADD_FAILURE() << "no posting kind " << kod.toStdString();
        return IslemTanimi{};
    };
    k.degistir = [](IslemTanimi& t, int n) { t.msj1 = QStringLiteral("Avans %1").arg(n); };
    k.kaydet = [](const QSqlDatabase& db, IslemTanimi& t) -> Sonuc {
        const TanimSonucu s = islemKaydet(db, t);
        if (s.tamam()) {
            t.surum = s.surum;
        }
        return tanimSonucu(s);
    };
    k.sil = [](const QSqlDatabase& db, IslemTanimi& t) {
        return tanimSonucu(islemSil(db, t.kod, t.surum));
    };
    return k;
}

// ---- Stock tools and the ledger. ----

// A transfer of 2 of card LMB (made with 10 in stock by its card) from warehouse 01 to a
// second warehouse made by the definitions' engine.
Kayit<DepoAktarimi> depoAktarimiKaydi() {
    Kayit<DepoAktarimi> k;
    k.hazirla = [](const QSqlDatabase& db) {
        stokKartiKaydi().hazirla(db);
        const QString sid = stokKartiYukle(QStringLiteral("LMB"), KartCesidi::StokKarti)->SIDTEXT;
        const TanimSonucu depo = kodluKaydet(
            db, KodluTur::Depo,
            {{}, {}, QStringLiteral("Şube"), kodluAnaHesaplar(db, KodluTur::Depo).value(0)});
        AktarimSatiri s;
        s.tarih = QStringLiteral("05.03.2026");
        s.sid = sid;
        s.stokAdi = QStringLiteral("Lamba");
        s.depo1 = QStringLiteral("01");
        s.depo1Metni = s.depo1 + QStringLiteral("   ");
        s.depo2 = depo.kod;
        s.depo2Metni = s.depo2 + QStringLiteral("   ");
        s.miktar = QStringLiteral("2");
        s.birim = QStringLiteral("AD.");
        DepoAktarimi fis{{}, {s}};
        EXPECT_EQ(yazi(depoAktarimiKaydet(db, fis)), yazi(std::nullopt));
        return fis.no;
    };
    k.yukle = [](const QSqlDatabase& db, const QString& no) {
        std::optional<DepoAktarimi> fis = depoAktarimiYukle(db, no);
        EXPECT_TRUE(fis.has_value());
        return fis.value_or(DepoAktarimi{});
    };
    k.degistir = [](DepoAktarimi& fis, int n) { fis.satirlar[0].miktar = QString::number(2 + n); };
    k.kaydet = [](const QSqlDatabase& db, DepoAktarimi& fis) {
        return depoAktarimiKaydet(db, fis);
    };
    k.sil = [](const QSqlDatabase& db, DepoAktarimi& fis) {
        return aktarimSatiriniSil(db, fis, fis.satirlar[0]);
    };
    return k;
}

// A journal document between the cash and the bank account.
// With `kdvli`, each edit also turns the VAT split on (an odd one: a new VAT posting, linked to
// the main one) or off (an even one: the VAT posting voided).
Kayit<GunlukFisi> gunlukKaydi(bool kdvli = false) {
    Kayit<GunlukFisi> k;
    k.hazirla = [](const QSqlDatabase& db) {
        GunlukFisi f;
        f.borcMetni = QStringLiteral("100   Kasa YTL");
        f.alacakMetni = QStringLiteral("102   Banka Hesabı");
        f.tarih = QDate(2026, 4, 10);
        f.vade = QDate(2026, 5, 10);
        f.aciklama = QStringLiteral("virman");
        f.para.kur = QStringLiteral("0,00");
        f.para.ytl = tutar(0);
        f.para.usd = f.para.euro = QStringLiteral("0,00");
        EXPECT_EQ(yazi(gunlukKaydet(db, f)), yazi(std::nullopt));
        return f.kytNo;
    };
    k.yukle = [](const QSqlDatabase& db, const QString& no) {
        GunlukFisi f;
        EXPECT_EQ(yazi(gunlukYukle(db, no, f)), yazi(std::nullopt));
        return f;
    };
    k.degistir = [kdvli](GunlukFisi& f, int n) {
        f.para.ytl = tutar(n);
        if (kdvli) {
            f.para.kdv = f.para.kdvAcik = n % 2 == 1;
            f.para.kdvOrani = QStringLiteral("18");
            f.para.kdvTutari = f.para.kdv ? QStringLiteral("18,00") : QStringLiteral("0,00");
        }
    };
    k.kaydet = [](const QSqlDatabase& db, GunlukFisi& f) { return gunlukKaydet(db, f); };
    k.sil = [](const QSqlDatabase& db, GunlukFisi& f) { return gunlukSil(db, f.kytNo, f.surum); };
    return k;
}

// A sale of the stock card typed into the journal grid, its date, price and amount changed
// there: the grid's rewrite of a posting it wrote, row by row under the rule.
Kayit<std::vector<GunlukSatir>> gunlukIzgarasiKaydi() {
    namespace S = GunlukSutun;
    const QDate gun(2026, 4, 10);
    const auto kaydet = [gun](const QSqlDatabase& db, std::vector<GunlukSatir>& l) -> Sonuc {
        const GunlukKayitSonucu s = gunlukKaydet(db, l, {}, gun);
        return s.redler.empty() ? std::nullopt : std::optional(s.redler.front().mesaj);
    };
    Kayit<std::vector<GunlukSatir>> k;
    k.hazirla = [gun, kaydet](const QSqlDatabase& db) {
        std::vector<GunlukSatir> l(1);
        auto& h = l.front().h;
        h[S::Tarih] = tarihMetni(gun);
        h[S::EvrakNo] = QStringLiteral("J1");
        h[S::EvrakTuru] = QStringLiteral("1");
        h[S::Borc] = QStringLiteral("120.01.0001");
        h[S::Alacak] = QStringLiteral("600.01.") + stokKarti;
        h[S::Miktar] = QStringLiteral("2");
        h[S::BFiyat] = QStringLiteral("10");
        h[S::TutarYtl] = QStringLiteral("20");
        EXPECT_EQ(yazi(kaydet(db, l)), yazi(std::nullopt));
        return l.front().h[S::KytNo];
    };
    k.yukle = [gun](const QSqlDatabase& db, const QString& no) {
        std::vector<GunlukSatir> l;
        for (GunlukSatir& r : gunlukAyi(db, gun.month(), true)) {
            if (r.h[S::KytNo] == no) {
                l.push_back(std::move(r));
            }
        }
        EXPECT_EQ(l.size(), 1u) << "no grid row " << no.toStdString();
        return l;
    };
    k.degistir = [gun](std::vector<GunlukSatir>& l, int n) {
        auto& h = l.front().h;
        h[S::Tarih] = tarihMetni(gun.addDays(n));
        h[S::BFiyat] = QString::number(10 + n);
        h[S::TutarYtl] = QString::number(2 * (10 + n));
    };
    k.kaydet = kaydet;
    return k;
}

// A quick sale paid in cash, drawn its number by the save.
Kayit<HizliBelge> hizliSatisKaydi() {
    Kayit<HizliBelge> k;
    k.hazirla = [](const QSqlDatabase& db) {
        HizliBelge b{yeniBelge(HizliSatisTuru, {})};
        b.pesin = true;
        EXPECT_EQ(yazi(hizliBelgeKaydet(db, b, Kullanici)), yazi(std::nullopt));
        return b.model.baslik.evrakNo;
    };
    k.yukle = [](const QSqlDatabase& db, const QString& no) {
        HizliBelge b;
        std::optional<YuklenenHizliBelge> y = hizliBelgeYukle(db, {no, b.model.maskeler});
        EXPECT_TRUE(y.has_value());
        if (y) {
            b.model.baslik = y->fatura.baslik;
            b.model.secenekler = y->fatura.secenekler;
            b.model.secenekler.taksitli = y->fatura.taksitVar;
            b.model.kalemleriYukle(std::vector<EvrakKalemi>(y->fatura.kalemler));
            b.digerSatis = y->digerSatis;
            b.pesin = y->pesin;
            b.kartla = y->kartla;
            b.pos = y->pos;
            b.odemeKayitNo = y->odemeKayitNo;
        }
        return b;
    };
    // The "other sale" mark too: the own saves after a reload keep it, then turn it off and on.
    k.degistir = [](HizliBelge& b, int n) {
        EvrakKalemi e = hizmet(n + 1);
        e.kayitNo = b.model.kalem(0).kayitNo;
        b.model.kalemDegistir(0, e, false);
        b.model.secenekler.iskontoBirimFiyata = n % 2 == 1;
        b.digerSatis = n % 2 == 1;
    };
    k.kaydet = [](const QSqlDatabase& db, HizliBelge& b) {
        Sonuc s;
        const Sonuc r = reddiyle([&] { s = hizliBelgeKaydet(db, b, Kullanici); });
        if (!r && !s) {
            EXPECT_EQ(tekDeger(db, QStringLiteral("SELECT Kdv_Var FROM Fatura WHERE Evrak_No = ?"),
                               {b.model.baslik.evrakNo})
                          .toInt(),
                      b.digerSatis ? 1 : 0)
                << "the other-sale mark on the options row";
        }
        return r ? r : s;
    };
    k.sil = [](const QSqlDatabase& db, HizliBelge& b) {
        return reddiyle([&] {
            EXPECT_GT(hizliBelgeSil(db, b.model.baslik.kayitliNo, b.model.baslik.surum,
                                    b.odemeKayitNo, Kullanici, b.model.baslik.planSurumu),
                      0);
        });
    };
    k.ekler = {{"a line added and saved, then removed by its button",
                [kaydet = k.kaydet](const QSqlDatabase& db, HizliBelge& b) -> Sonuc {
                    b.model.kalemEkle(hizmet(5));
                    if (Sonuc s = kaydet(db, b)) {
                        return s;
                    }
                    return hizliKalemSil(db, b, b.model.kalemSayisi() - 1, Kullanici);
                }}};
    return k;
}

// ---- Administration: the company, its parameters and its users. ----

// The company of the login as the company window reaches it by its code: on the server the
// database named by it, on the embedded engine the file of it in the companies folder (the
// fixture's folder, seen through a program folder of its own). Answers the code.
QString sirketKodunuHazirla() {
    Oturum& o = oturum();
    if (o.SirketBaglanti.sunucuMu()) {
        return o.SirketBaglanti.ad;
    }
    const QFileInfo dosya(o.SirketBaglanti.dosya);
    const QString program = dosya.absoluteDir().filePath(QStringLiteral("program"));
    QDir().mkpath(program);
    QFile::link(dosya.absolutePath(), QDir(program).filePath(QStringLiteral("MUHASEBE")));
    o.UygulamaYolu = program;
    return dosya.completeBaseName();
}

// The company record as the company window shows it and saves it. The company of the login
// is never deleted (the company tests delete another one beside a second administrator).
Kayit<SirketFormu> sirketKaydi() {
    Kayit<SirketFormu> k;
    k.hazirla = [](const QSqlDatabase&) { return sirketKodunuHazirla(); };
    k.yukle = [](const QSqlDatabase&, const QString& kod) {
        const std::optional<SirketKaydi> kayit = sirketKaydiOku(sirketAdresi(kod));
        EXPECT_TRUE(kayit.has_value());
        SirketFormu f;
        f.kod = f.eskiKod = kod;
        f.bilgi = kayit.value_or(SirketKaydi{});
        f.surum = f.bilgi.surum;
        return f;
    };
    k.degistir = [](SirketFormu& f, int n) {
        f.bilgi.tel = QStringLiteral("0216 000 00 %1").arg(n, 2, 10, QLatin1Char('0'));
    };
    k.kaydet = [](const QSqlDatabase&, SirketFormu& f) -> Sonuc {
        const SirketKaydetSonucu s = SIRKETKAYDET(f);
        if (s.tur != SirketSonucu::Kaydedildi) {
            return sonMesaj();
        }
        f.surum = s.surum;
        return std::nullopt;
    };
    return k;
}

// The company information window: what it loaded, its boxes and the versions read with them.
struct Parametreler {
    SirketParametreleri surumler;
    ParametreKaydi yuklenen;
    ParametreKaydi kutular;
};

Kayit<Parametreler> parametreKaydi() {
    Kayit<Parametreler> k;
    k.hazirla = [](const QSqlDatabase&) { return QStringLiteral("SIRKETBILGILERI"); };
    k.yukle = [](const QSqlDatabase&, const QString&) {
        Parametreler p;
        p.surumler = parametreleriOku(oturum().SirketBaglanti).value_or(SirketParametreleri{});
        EXPECT_TRUE(p.surumler.para.has_value());
        const ParaTanimi para = p.surumler.para.value_or(ParaTanimi{});
        p.yuklenen = test::paraKutulari(para);
        p.yuklenen.ftrBas = p.surumler.ftrBas.isNull() ? QString() : p.surumler.ftrBas.toString();
        p.yuklenen.fisBas = p.surumler.fisBas.isNull() ? QString() : p.surumler.fisBas.toString();
        p.yuklenen.kdvler = p.surumler.kdvler;
        p.yuklenen.birimler = p.surumler.birimler;
        p.kutular = p.yuklenen;
        return p;
    };
    // The same boxes on both: the USD price decimals (2 as loaded; 3 to 6 here), a currency
    // name and a start number.
    k.degistir = [](Parametreler& p, int n) {
        p.kutular.haneler[3] = QString::number(2 + n % 5);
        p.kutular.dvz1Birimi = QStringLiteral("USD%1").arg(n);
        p.kutular.ftrBas = QString::number(100 + n);
    };
    k.kaydet = [](const QSqlDatabase&, Parametreler& p) -> Sonuc {
        if (!parametreleriKaydet(oturum().SirketBaglanti, p.kutular, p.yuklenen, p.surumler)) {
            return sonMesaj();
        }
        p.yuklenen = p.kutular;
        return std::nullopt;
    };
    return k;
}

// ---- The top bar's rates of the day. ----

// The bar: its two boxes (USD, EURO) and what it showed of today's stored rates.
struct BarKurlari {
    std::array<QString, 2> kutular;
    std::array<YuklenenKur, 2> yuklenen;
};

Kayit<BarKurlari> kurKaydi() {
    Kayit<BarKurlari> k;
    k.hazirla = [](const QSqlDatabase& db) {
        // A bar that showed no stored rate of the day saves the day's first ones.
        BarKurlari b;
        b.kutular = {QStringLiteral("30,10"), QStringLiteral("33,00")};
        EXPECT_EQ(yazi(kurlariKaydet(db, b.kutular, b.yuklenen)), yazi(std::nullopt));
        return QString();
    };
    k.yukle = [](const QSqlDatabase& db, const QString&) {
        BarKurlari b;
        const QString kodlar[] = {QStringLiteral("USD"), QStringLiteral("EURO")};
        for (std::size_t i = 0; i < b.kutular.size(); ++i) {
            const BugunkuKur kur = bugunkuKuruOku(db, kodlar[i]);
            EXPECT_TRUE(kur.metin.has_value()) << "no rate of the day " << kodlar[i].toStdString();
            b.yuklenen[i] = {kur.metin.value_or(QString()), kur.surum};
            b.kutular[i] = b.yuklenen[i].metin;
        }
        return b;
    };
    // Both rates typed anew, a different pair for each n.
    k.degistir = [](BarKurlari& b, int n) {
        b.kutular = {QStringLiteral("30,%1").arg(20 + n), QStringLiteral("33,%1").arg(20 + n)};
    };
    k.kaydet = [](const QSqlDatabase& db, BarKurlari& b) {
        return kurlariKaydet(db, b.kutular, b.yuklenen);
    };
    return k;
}

// A user as the users window loads him: his row, rights and company links, and his version,
// read together.
Kayit<KullaniciKaydi> kullaniciKaydi() {
    Kayit<KullaniciKaydi> k;
    k.hazirla = [](const QSqlDatabase&) {
        KullaniciKaydi y;
        y.bilgi.ad = QStringLiteral("ayse");
        y.sifre = y.sifreOnay = QStringLiteral("gizli");
        y.yetkiler = {{QStringLiteral("KASA"), true, true}};
        const std::optional<QString> kod = kullaniciKaydet(y);
        EXPECT_TRUE(kod.has_value()) << gosterilen->mesajlar.join('|').toStdString();
        return kod.value_or(QString());
    };
    k.yukle = [](const QSqlDatabase&, const QString& kod) {
        KullaniciKaydi y;
        const TutarliOkuma tutarli(sistemVeritabani());
        const std::optional<KullaniciBilgisi> b = kullaniciOku(kod);
        EXPECT_TRUE(b.has_value());
        y.yukluKod = kod;
        y.bilgi = b.value_or(KullaniciBilgisi{});
        y.surum = kullaniciSurumu(kod);
        y.yetkiler = yetkileriOku(kod, modulAdlari());
        y.sirketler = sirketleriOku(kod);
        return y;
    };
    // His department and one of his company links changed.
    k.degistir = [](KullaniciKaydi& y, int n) {
        y.bilgi.departman = QStringLiteral("Muhasebe %1").arg(n);
        y.sirketler.removeAll(QStringLiteral("ARSIV"));
        if (n % 2 == 1) {
            y.sirketler << QStringLiteral("ARSIV");
        }
    };
    k.kaydet = [](const QSqlDatabase&, KullaniciKaydi& y) -> Sonuc {
        QString surum;
        if (!kullaniciKaydet(y, &surum)) {
            return sonMesaj();
        }
        y.surum = surum;
        return std::nullopt;
    };
    k.sil = [](const QSqlDatabase&, KullaniciKaydi& y) -> Sonuc {
        return kullaniciSil(y.yukluKod, y.surum) ? std::nullopt : sonMesaj();
    };
    k.ekler = {{"the user disconnected by the administrator",
                [](const QSqlDatabase&, KullaniciKaydi& y) -> Sonuc {
                    return kullaniciyiCikar(y.yukluKod, &y.surum) ? std::nullopt : sonMesaj();
                }}};
    return k;
}

// ---- Definitions beside the cards: personnel, salesman rates, counters, print layouts. ----

struct Personel {
    QString kod;
    QString ad;
    QString surum;
};

Kayit<Personel> personelKaydi() {
    Kayit<Personel> k;
    k.hazirla = [](const QSqlDatabase& db) {
        const TanimSonucu s = personelKaydet(db, {}, QStringLiteral("Mehmet Satar"), {});
        EXPECT_TRUE(s.tamam()) << s.mesaj.toStdString();
        return s.kod;
    };
    k.yukle = [](const QSqlDatabase& db, const QString& kod) {
        const TutarliOkuma tutarli(db);
        return Personel{kod, personelAdi(db, kod).value_or(QString()), personelSurumu(db, kod)};
    };
    k.degistir = [](Personel& p, int n) { p.ad = QStringLiteral("Mehmet Satar %1").arg(n); };
    k.kaydet = [](const QSqlDatabase& db, Personel& p) {
        const TanimSonucu s = personelKaydet(db, p.kod, p.ad, p.surum);
        if (s.tamam()) {
            p.surum = s.surum;
        }
        return tanimSonucu(s);
    };
    k.sil = [](const QSqlDatabase& db, Personel& p) {
        return tanimSonucu(personelSil(db, p.kod, p.surum));
    };
    return k;
}

// A rate of a salesman (a personnel account) on the first stock group, as its list loads it.
Kayit<PlasiyerTanimi> plasiyerKaydi() {
    Kayit<PlasiyerTanimi> k;
    k.hazirla = [](const QSqlDatabase& db) {
        personelKaydi().hazirla(db);
        PlasiyerTanimi t;
        t.hesapAdi = QStringLiteral("Mehmet Satar");
        t.stokGrubuAdi = plasiyerStokGruplari(db).value(0).ad;
        t.oran = QStringLiteral("3");
        const TanimSonucu s = plasiyerKaydet(db, sistemVeritabani(), t);
        EXPECT_TRUE(s.tamam()) << s.mesaj.toStdString();
        return QString::number(s.id);
    };
    k.yukle = [](const QSqlDatabase& db, const QString& id) {
        PlasiyerTanimi t;
        t.id = id;
        t.hesap = plasiyerBul(db, QStringLiteral("Mehmet Satar"), std::nullopt).hesap;
        const StokGrubu grup = plasiyerStokGruplari(db).value(0);
        t.stokGrubu = grup.kod;
        t.stokGrubuAdi = grup.ad;
        for (const QStringList& r : plasiyerListesi(db, t.hesap.value_or(PlasiyerHesabi{}))) {
            if (r.value(0) == id) {
                t.oran = r.value(3);
            }
        }
        return tanimSatiri(db, QStringLiteral("Plasiyer"), QStringLiteral("ID"), id, t);
    };
    k.degistir = [](PlasiyerTanimi& t, int n) { t.oran = QStringLiteral("%1,5").arg(n); };
    k.kaydet = [](const QSqlDatabase& db, PlasiyerTanimi& t) {
        const TanimSonucu s = plasiyerKaydet(db, sistemVeritabani(), t);
        if (s.tamam()) {
            t.surum = s.surum;
        }
        return tanimSonucu(s);
    };
    k.sil = [](const QSqlDatabase& db, PlasiyerTanimi& t) {
        return tanimSonucu(plasiyerSil(db, t.id, t.surum));
    };
    return k;
}

// The counters window: each series' box and what it loaded; each edit moves the invoice counter
// on by a different amount (a counter never goes back).
struct Sayaclar {
    QMap<QString, YukluSayac> yuklu;
    QMap<QString, QString> kutular;
};

Kayit<Sayaclar> sayacKaydi() {
    Kayit<Sayaclar> k;
    k.hazirla = [](const QSqlDatabase& db) {
        // Each series' row as its first use makes it.
        for (const QString& seri : evrakSerileri()) {
            EVRNOAL(db, seri, false);
        }
        return QStringLiteral("F");
    };
    k.yukle = [](const QSqlDatabase& db, const QString&) {
        Sayaclar s{evrakSayaclariniYukle(db), {}};
        for (auto i = s.yuklu.cbegin(); i != s.yuklu.cend(); ++i) {
            s.kutular.insert(i.key(), i.value().deger);
        }
        EXPECT_TRUE(s.yuklu.contains(QStringLiteral("F")));
        return s;
    };
    k.degistir = [](Sayaclar& s, int n) {
        s.kutular[QStringLiteral("F")] = QString::number(1000 + 10 * n);
    };
    k.kaydet = [](const QSqlDatabase& db, Sayaclar& s) {
        return tanimSonucu(evrakSayaclariniKaydet(db, s.kutular, s.yuklu));
    };
    return k;
}

// A row of a print layout as the designer lists it; the designer reads its list again after
// each save.
Kayit<DizaynSatiri> dizaynKaydi() {
    static const QString Dizayn = QStringLiteral("İki Kullanıcı");
    Kayit<DizaynSatiri> k;
    k.hazirla = [](const QSqlDatabase& db) {
        EXPECT_EQ(yazi(dizaynlar::kaydet(db, {}, Dizayn, QStringLiteral("UNVAN"),
                                         QStringLiteral("B3"), true, {})),
                  yazi(std::nullopt));
        return dizaynlar::satirlar(db, Dizayn).value(0).id;
    };
    k.yukle = [](const QSqlDatabase& db, const QString& id) {
        for (const DizaynSatiri& d : dizaynlar::satirlar(db, Dizayn)) {
            if (d.id == id) {
                return d;
            }
        }
        ADD_FAILURE() << "no layout row " << id.toStdString();
        return DizaynSatiri{};
    };
    k.degistir = [](DizaynSatiri& d, int n) { d.yatay = QString::number(3 + n); };
    k.kaydet = [yukle = k.yukle](const QSqlDatabase& db, DizaynSatiri& d) {
        const Sonuc s =
            dizaynlar::kaydet(db, d.id, Dizayn, d.alan, d.dikey + d.yatay, d.basilir(), d.surum);
        if (!s) {
            d = yukle(db, d.id);
        }
        return s;
    };
    k.sil = [](const QSqlDatabase& db, DizaynSatiri& d) {
        return dizaynlar::sil(db, d.id, d.surum);
    };
    return k;
}

// ---- Agenda entries and account notes. ----

Kayit<AjandaGirdisi> ajandaKaydi() {
    Kayit<AjandaGirdisi> k;
    k.hazirla = [](const QSqlDatabase& db) {
        AjandaGirdisi g;
        g.tarih = g.bitTarih = QDate(2026, 3, 2);
        g.saat = QStringLiteral("09:00");
        g.bitSaat = QStringLiteral("10:00");
        g.baslik = QStringLiteral("Sayım");
        g.kullanicilar = QStringLiteral("001/");
        EXPECT_EQ(yazi(ajandaKaydet(db, g)), yazi(std::nullopt));
        return QString::number(g.id);
    };
    k.yukle = [](const QSqlDatabase& db, const QString& id) {
        const std::optional<AjandaGirdisi> g = ajandaOku(db, id.toLongLong());
        EXPECT_TRUE(g.has_value());
        return g.value_or(AjandaGirdisi{});
    };
    k.degistir = [](AjandaGirdisi& g, int n) { g.aciklama1 = QStringLiteral("depo %1").arg(n); };
    k.kaydet = [](const QSqlDatabase& db, AjandaGirdisi& g) { return ajandaKaydet(db, g); };
    k.sil = [](const QSqlDatabase& db, AjandaGirdisi& g) { return ajandaSil(db, g.id, g.surum); };
    return k;
}

Kayit<CariNot> notKaydi() {
    Kayit<CariNot> k;
    k.hazirla = [](const QSqlDatabase& db) {
        CariNot n;
        n.tarih = QDate(2026, 3, 2);
        n.metin = QStringLiteral("Vade farkı istenecek");
        n.hesap = Deniz;
        EXPECT_EQ(yazi(notKaydet(db, n)), yazi(std::nullopt));
        return QString::number(n.kayitNo);
    };
    k.yukle = [](const QSqlDatabase& db, const QString& no) {
        const std::optional<CariNot> n = notOku(db, no.toLongLong());
        EXPECT_TRUE(n.has_value());
        return n.value_or(CariNot{});
    };
    k.degistir = [](CariNot& n, int x) { n.metin = QStringLiteral("Vade farkı %1").arg(x); };
    k.kaydet = [](const QSqlDatabase& db, CariNot& n) { return notKaydet(db, n); };
    k.sil = [](const QSqlDatabase& db, CariNot& n) { return notSil(db, n.kayitNo, n.surum); };
    return k;
}

// ---- The deleted-records tool. ----

// A deleted posting as the tool's list holds it: its number, the mark the next click writes
// (restore on an odd edit, delete again on an even one) and the version the list read, which
// the tool keeps for a row it restored.
struct SilinenKayit {
    QString no;
    bool sil = false;
    QString surum;
};

Kayit<SilinenKayit> silinenKaydi() {
    Kayit<SilinenKayit> k;
    k.hazirla = [](const QSqlDatabase& db) {
        const QString no = kasaKaydi().hazirla(db);
        const KasaFisi f = kasaKaydi().yukle(db, no);
        EXPECT_EQ(yazi(kasaSil(db, f.kayitNo, f.surum)), yazi(std::nullopt));
        return no;
    };
    k.yukle = [](const QSqlDatabase& db, const QString& no) {
        return SilinenKayit{no, false, surumOku(db, silinenKaydiKaynagi(no.toLongLong()))};
    };
    k.degistir = [](SilinenKayit& s, int n) { s.sil = n % 2 == 0; };
    k.kaydet = [](const QSqlDatabase& db, SilinenKayit& s) {
        return silinmeIsaretiYaz(db, s.no, s.sil, s.surum);
    };
    return k;
}

// A collection of instalment 2 of F100's plan (TaksitTahsilati's), undone in the collection
// window, and the plan saved again unchanged, which voids its rows and writes them again: a
// restore of the collection pays the new instalment 2, a delete again leaves it open.
Kayit<SilinenKayit> geriAlinanTahsilatKaydi() {
    Kayit<SilinenKayit> k = silinenKaydi();
    k.hazirla = [](const QSqlDatabase& db) {
        const Kayit<TaksitTahsilatFisi> t = taksitTahsilatiKaydi();
        const QString id = t.hazirla(db);
        TaksitTahsilatFisi f = t.yukle(db, id);
        t.degistir(f, 1);
        EXPECT_EQ(yazi(t.kaydet(db, f)), yazi(std::nullopt));
        f = t.yukle(db, id);
        EXPECT_EQ(yazi(taksitTahsilatSil(db, f.kasa.kayitNo, f.taksitId, f.kasa.surum)),
                  yazi(std::nullopt));
        TaksitPlaniFisi p = planFisi(100);
        planYukle(db, p);
        EXPECT_EQ(yazi(planKaydet(db, p)), yazi(std::nullopt));
        return f.kasa.kayitNo;
    };
    return k;
}

// ---- What each row writes. ----

// A function yazimlar.txt lists for a row, with the statements it writes there: each as the
// tables it may write (lower case; "*" where its caller names the table). Read from the file
// scripts/yazim_denetimi.py makes beside the list.
struct SatirYazimi {
    std::string islev;
    std::vector<QSet<QString>> ifadeler;
};

const std::map<std::string, std::vector<SatirYazimi>>& satirYazimlari() {
    static const std::map<std::string, std::vector<SatirYazimi>> yazimlar = [] {
        std::map<std::string, std::vector<SatirYazimi>> y;
        QFile f(QStringLiteral(ONM_YAZILAN_TABLOLAR));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text)) << ONM_YAZILAN_TABLOLAR;
        for (const QString& satir : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
            const QStringList p = satir.split(QLatin1Char('|'));
            if (satir.startsWith(QLatin1Char('#')) || p.size() != 3) {
                continue;
            }
            SatirYazimi w{p[1].trimmed().toStdString(), {}};
            for (const QString& ifade : p[2].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
                QSet<QString> tablolar;
                for (const QString& t : ifade.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                    tablolar.insert(t.trimmed());
                }
                w.ifadeler.push_back(tablolar);
            }
            y[p[0].trimmed().toStdString()].push_back(w);
        }
        return y;
    }();
    return yazimlar;
}

// The tables of a database, as the engine names them.
QStringList tabloAdlari(const QSqlDatabase& db) {
    return sutunDegerleri(
        db, sunucuMu(db) ? QStringLiteral("SELECT table_name FROM information_schema.tables WHERE "
                                          "table_schema = current_schema() AND table_type = "
                                          "'BASE TABLE' ORDER BY 1")
                         : QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                          "ORDER BY 1"));
}

// Every row of one table, in one order, as one digest.
QByteArray tabloOzeti(const QSqlDatabase& db, const QString& tablo) {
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
    QCryptographicHash ozet(QCryptographicHash::Sha1);
    ozet.addData(tablo.toUtf8());
    ozet.addData(satirlar.join(QChar(0x1e)).toUtf8());
    return ozet.result();
}

// The tables (of the company's or the system database) a row's writes changed, step by step:
// a table rewritten and then put back between two steps still counts at the step it changed.
class DegisenTablolar {
  public:
    DegisenTablolar(const std::vector<QSqlDatabase>& vtler, const QSet<QString>& izlenen) {
        for (const QSqlDatabase& db : vtler) {
            for (const QString& ad : tabloAdlari(db)) {
                if (izlenen.contains(ad.toLower()) && !son_.contains(ad.toLower())) {
                    tablolar_.push_back({db, ad});
                    son_.insert(ad.toLower(), tabloOzeti(db, ad));
                }
            }
        }
    }
    void adim() {
        for (const auto& [db, ad] : tablolar_) {
            QByteArray ozet = tabloOzeti(db, ad);
            if (ozet != son_.value(ad.toLower())) {
                degisen_.insert(ad.toLower());
                son_.insert(ad.toLower(), std::move(ozet));
            }
        }
    }
    const QSet<QString>& degisenler() const { return degisen_; }

  private:
    std::vector<std::pair<QSqlDatabase, QString>> tablolar_;
    QHash<QString, QByteArray> son_;
    QSet<QString> degisen_;
};

// ---- The fixture. ----

// The cash fixture's company (two current accounts, the cash and bank accounts), the logged-in
// user connected with every right, and a service card and a stock card made by the stock card's
// engine.
class YaziciTablosu : public KasaTesti {
  protected:
    int mod() const override { return GetParam() % 2; }
    void SetUp() override;

    // Every row of every table of the company and of the system database (users, rights), as
    // one digest: what a refused write must leave as it found it.
    static QByteArray sirketOzeti(const QSqlDatabase& db);
    static QByteArray veritabaniOzeti(const QSqlDatabase& db);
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
    gosterilen = &mesajlar;
    StokKarti kart;
    kart.STOKKODTEXT = QStringLiteral("HZM");
    kart.STOKADTEXT = QStringLiteral("Montaj");
    kart.ChHzmt = true;
    kart.BIRIM1COMBO = QStringLiteral("AD.");
    kart.KDVCOMBO = QStringLiteral("18");
    const KartKaydi k = stokKartiKaydet(kart, KartCesidi::StokKarti);
    ASSERT_TRUE(k.kaydedildi) << k.mesaj.toStdString();
    hizmetKarti = kart.SIDTEXT;
    StokKarti vida;
    vida.STOKKODTEXT = QStringLiteral("VDA");
    vida.STOKADTEXT = QStringLiteral("Vida");
    vida.BIRIM1COMBO = QStringLiteral("AD.");
    vida.KDVCOMBO = QStringLiteral("18");
    const KartKaydi v = stokKartiKaydet(vida, KartCesidi::StokKarti);
    ASSERT_TRUE(v.kaydedildi) << v.mesaj.toStdString();
    stokKarti = vida.SIDTEXT;
}

QByteArray YaziciTablosu::sirketOzeti(const QSqlDatabase& db) {
    return veritabaniOzeti(db) +
           veritabaniOzeti(Baglanti::ac(oturum().SistemBaglanti, VeritabaniTuru::Sistem));
}

QByteArray YaziciTablosu::veritabaniOzeti(const QSqlDatabase& db) {
    QCryptographicHash ozet(QCryptographicHash::Sha1);
    for (const QString& tablo : tabloAdlari(db)) {
        ozet.addData(tabloOzeti(db, tablo));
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

    // The tables the functions listed for this row write, watched from here on.
    const std::vector<SatirYazimi> yazimlar =
        satirYazimlari().count(s.ad) ? satirYazimlari().at(s.ad) : std::vector<SatirYazimi>{};
    QSet<QString> izlenen;
    for (const SatirYazimi& w : yazimlar) {
        for (const QSet<QString>& ifade : w.ifadeler) {
            izlenen.unite(ifade);
        }
    }
    DegisenTablolar degisen({db, Baglanti::ac(oturum().SistemBaglanti, VeritabaniTuru::Sistem)},
                            izlenen);

    Tutus a = s.ac(db, anahtar);
    baskaKullanici([&](const QSqlDatabase& ikinci) {
        Tutus b = s.ac(ikinci, anahtar);
        b.degistir(1);
        ASSERT_EQ(yazi(b.kaydet(ikinci)), yazi(std::nullopt)) << "the other user's save";
    });
    degisen.adim();
    const QByteArray bninki = sirketOzeti(db);
    a.degistir(2);
    EXPECT_EQ(yazi(a.kaydet(db)), yazi(s.reddi)) << "a stale save";
    EXPECT_TRUE(sirketOzeti(db) == bninki) << "nothing of the stale save written";
    if (a.sil) {
        EXPECT_EQ(yazi(a.sil(db)), yazi(s.reddi)) << "a stale delete";
        EXPECT_TRUE(sirketOzeti(db) == bninki) << "nothing of the stale delete written";
    }

    // A stale write that went through leaves nothing to reopen.
    ASSERT_FALSE(HasFailure());
    a = s.ac(db, anahtar);
    a.degistir(3);
    ASSERT_EQ(yazi(a.kaydet(db)), yazi(std::nullopt)) << "the own save after a reload";
    degisen.adim();
    a.degistir(4);
    ASSERT_EQ(yazi(a.kaydet(db)), yazi(std::nullopt)) << "the own second save";
    degisen.adim();
    for (const auto& [ad, ek] : a.ekler) {
        SCOPED_TRACE(ad);
        ASSERT_EQ(yazi(ek(db)), yazi(std::nullopt));
        degisen.adim();
        a.degistir(5);
        ASSERT_EQ(yazi(a.kaydet(db)), yazi(std::nullopt)) << "the own save after it";
        degisen.adim();
    }
    if (a.sil) {
        EXPECT_EQ(yazi(a.sil(db)), yazi(std::nullopt)) << "the own delete after the own save";
        degisen.adim();
    }

    // Each function yazimlar.txt lists for this row: the row changed, in the rows it wrote, one
    // table of each of its statements (any table where its caller names the table).
    for (const SatirYazimi& w : yazimlar) {
        for (const QSet<QString>& ifade : w.ifadeler) {
            const bool degisti = ifade.contains(QStringLiteral("*"))
                                     ? !degisen.degisenler().isEmpty()
                                     : degisen.degisenler().intersects(ifade);
            EXPECT_TRUE(degisti)
                << w.islev << " is listed for this row, but the row changed none "
                << "of " << QStringList(ifade.values()).join(", ").toStdString() << " (it changed "
                << QStringList(degisen.degisenler().values()).join(", ").toStdString() << ")";
        }
    }
}

// The writers' table: every record kind a window loads and writes over through the one rule
// (kayitDurumu). A new writer joins by a row here: satir<T>(name, refusal words, {make it
// through its engine, load it as its window does, a user's edit, save, delete (or none), and
// any other acts of the window between its saves}); then the functions whose statements its
// save and delete change take their lines "satır: <name>" in yazimlar.txt beside this file,
// which scripts/yazim_denetimi.py checks every statement that writes over stored rows against,
// and `scripts/yazim_denetimi.py --tablolar` writes down the tables the row must change.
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
    t.push_back(satir("HizliSatis", SurumMesaji::Belge, hizliSatisKaydi()));
    t.push_back(satir("KasaFisi", SurumMesaji::Belge, kasaKaydi()));
    t.push_back(satir("Tahsilat", SurumMesaji::Belge, tahsilatKaydi()));
    t.push_back(satir("CekBordrosu", SurumMesaji::Belge, cekBordrosuKaydi()));
    t.push_back(satir("TaksitPlani", SurumMesaji::Belge, planKaydi()));
    t.push_back(satir("GunlukFisi", SurumMesaji::Belge, gunlukKaydi()));
    t.push_back(satir("GunlukFisiKdvli", SurumMesaji::Belge, gunlukKaydi(true)));
    t.push_back(satir("GunlukIzgarasi", SurumMesaji::Belge, gunlukIzgarasiKaydi()));
    t.push_back(satir("DepoAktarimi", SurumMesaji::Belge, depoAktarimiKaydi()));
    t.push_back(satir("CariKart", SurumMesaji::Kart, cariKartKaydi()));
    t.push_back(satir("StokKarti", SurumMesaji::Kart, stokKartiKaydi()));
    t.push_back(satir("DigerHesap", SurumMesaji::Kart, digerHesapKaydi()));
    t.push_back(satir("Depo", SurumMesaji::Tanim, depoKaydi()));
    t.push_back(satir("IslemTanimi", SurumMesaji::Tanim, islemKaydi()));
    t.push_back(satir("Sirket", SurumMesaji::Kayit, sirketKaydi()));
    t.push_back(satir("Parametreler", SurumMesaji::Kayit, parametreKaydi()));
    t.push_back(satir("Kurlar", SurumMesaji::Kayit, kurKaydi()));
    t.push_back(satir("Kullanici", SurumMesaji::Kayit, kullaniciKaydi()));
    t.push_back(satir("Personel", SurumMesaji::Tanim, personelKaydi()));
    t.push_back(satir("Plasiyer", SurumMesaji::Tanim, plasiyerKaydi()));
    t.push_back(satir("EvrakSayaclari", SurumMesaji::Tanim, sayacKaydi()));
    t.push_back(satir("Dizayn", SurumMesaji::Kayit, dizaynKaydi()));
    t.push_back(satir("Ajanda", SurumMesaji::Kayit, ajandaKaydi()));
    t.push_back(satir("CariNot", SurumMesaji::Kayit, notKaydi()));
    t.push_back(satir("SilinenKayit", SilinenMesaji::Degisti, silinenKaydi()));
    t.push_back(satir("GeriAlinanTahsilat", SilinenMesaji::Degisti, geriAlinanTahsilatKaydi()));
    t.push_back(satir("SeferFaturasi", SurumMesaji::Belge, seferFaturasiKaydi()));
    t.push_back(satir("StokluFatura", SurumMesaji::Belge, stokluFaturaKaydi()));
    t.push_back(satir("TekliftenSiparis", SurumMesaji::Belge, tekliftenSiparisKaydi()));

    // Instalments: a collection, and the plan beside the documents that have one.
    t.push_back(
        satir("TaksitTahsilati", TaksitTahsilatMesaji::TaksitDegismis, taksitTahsilatiKaydi()));
    t.push_back(satir("PlanliFatura", BelgeMesaji::PlanDegismis,
                      planliBelge(belge(SatisFaturasi, "5002", EvrakKodu::Satis_Faturasi,
                                        faturaYukle, faturaKaydet, faturaSil),
                                  EvrakKodu::Satis_Faturasi)));
    t.push_back(satir("PlanliIrsaliye", BelgeMesaji::PlanDegismis,
                      planliBelge(belge(SatisIrsaliyesi, "I5002", EvrakKodu::Satis_Irsaliyesi,
                                        irsaliyeYukle, irsaliyeKaydet, irsaliyeSil),
                                  EvrakKodu::Satis_Irsaliyesi)));
    t.push_back(satir("PlanliSiparis", BelgeMesaji::PlanDegismis,
                      planliBelge(belge(SatisSiparisi, "S5002", EvrakKodu::Satis_Siparisi,
                                        siparisYukle, siparisKaydet, siparisSil),
                                  EvrakKodu::Satis_Siparisi)));
    t.push_back(satir("PlanliHizliSatis", BelgeMesaji::PlanDegismis,
                      planliBelge(hizliSatisKaydi(), EvrakKodu::Hizli_Satis)));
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

INSTANTIATE_TEST_SUITE_P(Satirlar, YaziciTablosu, ::testing::Range(0, int(satirlar().size()) * 2),
                         satirAdi);

}  // namespace
}  // namespace onm::test
