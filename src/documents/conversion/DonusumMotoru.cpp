#include "documents/conversion/DonusumMotoru.h"

#include <algorithm>
#include <map>

#include "core/CariGrubu.h"
#include "core/CariHesapSatirlari.h"
#include "core/EvrakServisleri.h"
#include "core/Kaydedici.h"
#include "core/Kodlar.h"
#include "documents/BelgeBagi.h"
#include "documents/BelgeKaydi.h"
#include "documents/DuzKayit.h"
#include "documents/EvrakModeli.h"
#include "documents/KalemKaydi.h"
#include "documents/ToplamKayitlari.h"
#include "documents/dispatch/IrsaliyeMotoru.h"
#include "documents/invoice/FaturaYukleme.h"
#include "documents/order/SiparisMotoru.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/db/SorguParcasi.h"
#include "platform/db/VeriHatasi.h"

#include <QHash>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include "platform/db/Lehce.h"
#include "platform/format/TurkceMetin.h"

namespace onm {
namespace {

using namespace EvrakKodu;
using namespace IslemKodu;

const std::vector<DonusumTuru>& turler() {
    static const std::vector<DonusumTuru> t{
        {QStringLiteral("Satış Faturası"), QStringLiteral("Satış İrsaliyesi"), Satis_Irsaliyesi,
         Satis_Irsaliye_Kalemi, Satis_Irsaliye_Maliyeti, Satis_Faturasi, Satis_Kalemi,
         Satis_Maliyeti, false, true, true, QStringLiteral("FATURA"), QStringLiteral("IRSALIYE")},
        {QStringLiteral("Alış Faturası"), QStringLiteral("Alış İrsaliyesi"), Alis_Irsaliyesi,
         Alis_Irsaliye_Kalemi, std::nullopt, Alis_Faturasi, Alis_Kalemi, std::nullopt, false, true,
         false, QStringLiteral("FATURA"), QStringLiteral("IRSALIYE")},
        {QStringLiteral("Satış Faturası"), QStringLiteral("Satış Siparişi"), Satis_Siparisi,
         Satis_Kalemi, Satis_Maliyeti, Satis_Faturasi, Satis_Kalemi, Satis_Maliyeti, true, true,
         true, QStringLiteral("FATURA"), QStringLiteral("SIPARIS")},
        {QStringLiteral("Alış Faturası"), QStringLiteral("Alış Siparişi"), Alis_Siparisi,
         Alis_Kalemi, std::nullopt, Alis_Faturasi, Alis_Kalemi, std::nullopt, true, true, false,
         QStringLiteral("FATURA"), QStringLiteral("SIPARIS")},
        {QStringLiteral("Satış İrsaliyesi"), QStringLiteral("Satış Siparişi"), Satis_Siparisi,
         Satis_Kalemi, Satis_Maliyeti, Satis_Irsaliyesi, Satis_Irsaliye_Kalemi,
         Satis_Irsaliye_Maliyeti, true, false, true, QStringLiteral("IRSALIYE"),
         QStringLiteral("SIPARIS")},
        {QStringLiteral("Alış İrsaliyesi"), QStringLiteral("Alış Siparişi"), Alis_Siparisi,
         Alis_Kalemi, std::nullopt, Alis_Irsaliyesi, Alis_Irsaliye_Kalemi, std::nullopt, true,
         false, false, QStringLiteral("IRSALIYE"), QStringLiteral("SIPARIS")},
    };
    return t;
}

// A source row as stored, read again inside the transaction.
struct KaynakSatiri {
    qlonglong kayitNo = 0;
    QString evrakNo;
    QDate tarih;
    double tutar = 0;
    qlonglong maliyet = 0;
    double kdv = 0;
    QString stokKodu;
    int stokHesabi = 0;     // the stock side of a purchase line: 0 for a service card
    int anaHesap = 0;       // the party's main account as the line posts it
    std::size_t belge = 0;  // its source document among those of the conversion
    // The order row's columns a posted line takes over.
    QVariant bFiyat, iskontoOrani, iskonto, irsNo, irsTarih, lotNo;
    QVariant giren1, cikan1, birim1, giren2, cikan2, birim2, aciklama1, aciklama2, depo;
    // The amount and price a line that includes VAT showed, as its stock row keeps them.
    QVariant kdvDahilTutar, kdvDahilFiyat;
    // The YTL price the line's amount was worked from; empty for a line stored before it was kept.
    QVariant girilenFiyat;
    Ondalik kdvDahilTutari() const { return Ondalik::sayidan(kdvDahilTutar.toDouble()); }
};

// A source document of the conversion: its number and the record numbers of its ticked lines
// and of their cost rows.
struct KaynakBelgesi {
    QString evrakNo;
    std::vector<qlonglong> satirlar;
    std::vector<qlonglong> maliyetler;
    // Its amounts include VAT and each ticked line keeps the amount it showed.
    bool kdvDahil = false;
};

// Record numbers go into one statement in lists of at most this many.
constexpr std::size_t ListeBoyu = 500;

struct Kur {
    double usd = 0;
    double euro = 0;
};

class Donusturucu {
  public:
    Donusturucu(const QSqlDatabase& db, const DonusumIstegi& i, const DonusumTuru& tur,
                const QString& kullanici, const std::function<void(int, int)>& ilerleme)
        : db_(db), i_(i), tur_(tur), kullanici_(kullanici), ilerleme_(ilerleme) {
        no_ = i.evrakNo.trimmed();
        grup_ = i.grup.trimmed();
        kur_.usd = i.usdKuru.sayi();
        kur_.euro = i.euroKuru.sayi();
    }

    void calis(DonusumSonucu& sonuc) {
        belgeleriAyir();
        // The party's card before the sources' rows (the one lock order, core/Surum.h): sources
        // a move with "Evet" took to the card's group are read and converted there; sources
        // "Hayır" left under the group the window read stay there.
        grup_ = yazilacakCariGrubu(grup_, cariKartiniKilitle(db_, i_.hesap),
                                   [&](const QString& grup) { return kaynaklarGrupta(grup); });
        // The sources' rows before the number series, as every save takes its own: a save of a
        // source beside the conversion queues at the rows, never in a circle at the number.
        kaynaklariKilitle();
        denetle();
        kaynaklariOku();
        // The sources' general discount goes over to the new document, or the conversion is
        // refused before anything is written.
        const std::optional<Ondalik> iskonto = genelIskontoOrani(db_, i_.kalemler);
        if (!iskonto) {
            throw KayitReddi{DonusumMesaji::IskontoFarkli};
        }
        iskonto_ = *iskonto;
        kdvDahilOku();
        girilenFiyatlariOku();
        maliyetleriOku();
        const QString aciklama = aciklamaMetni();
        // A dispatch line's amount row is written while the line still counts in no balance, so
        // the balance moves once per line, by its re-coding.
        if (!tur_.siparistan) {
            irsaliyeSatirlariniYaz(aciklama);
        }
        yenidenKodla();
        if (tur_.siparistan) {
            siparisSatirlariniYaz(aciklama);
        }
        if (tur_.satis && tur_.faturaya && tur_.siparistan) {
            siparisKdvleriniDus();
        }
        if (tur_.satis) {
            planlariTasi();
        }
        // The number is free of live documents: a row found under it is a deleted one's, and
        // the new document's options (its sources' general discount, the rest as a new one's)
        // replace it.
        EvrakSecenekleri secenek;
        secenek.genelIskonto = !iskonto_.sifirMi();
        secenek.genelIskontoOrani = iskonto_;
        secenek.kdvDahil = kdvDahil_;
        std::optional<Ondalik> brut;
        if (kdvDahil_) {
            brut = Ondalik();
            for (const KaynakSatiri& k : satirlar_) {
                *brut += k.kdvDahilTutari();
            }
        }
        secenekSatiriYaz(db_, no_, QString(), secenek, tur_.hedefEvrak, brut);
        if (tur_.faturaya) {
            toplamlariYaz(aciklama);
            if (plasiyer_) {
                sonuc.komisyonKayitNo = komisyonYaz();
            }
        }
        sayaclar();
        sonuc.evrakNo = no_;
        sonuc.kalemSayisi = static_cast<int>(satirlar_.size());
    }

    // The totals the conversion would post, read as it reads the lines; sources of different
    // discount rates, which it refuses, are added up without a discount. Nothing is locked or
    // written.
    DonusumOnizlemesi onizleme() {
        onOku();
        return {toplamlar(), netlerden_};
    }

    // The lines as the new invoice's commission takes them; read as onizleme reads them.
    std::vector<KomisyonGirdisi> onKomisyonGirdileri() {
        onOku();
        return komisyonGirdileri();
    }

  private:
    void onOku() {
        belgeleriAyir();
        kaynaklariOku();
        iskonto_ = genelIskontoOrani(db_, i_.kalemler).value_or(Ondalik());
        kdvDahilOku();
    }

    // The lines as the new invoice shows them once it is loaded, which is what its commission
    // is worked on, whether here or at a later save of the invoice: the amounts as they showed
    // where they include VAT, else the nets.
    std::vector<KomisyonGirdisi> komisyonGirdileri() const {
        std::vector<KomisyonGirdisi> v;
        for (const KaynakSatiri& k : satirlar_) {
            const Ondalik tutar = kdvDahil_ ? k.kdvDahilTutari() : Ondalik::sayidan(k.tutar);
            v.push_back({k.stokKodu, QString(), tutar.yuvarla(i_.tutarBasamagi)});
        }
        return v;
    }

    // The statements run once per line are prepared once per conversion.
    QSqlQuery& yurut(const QString& sql, const QVariantList& degerler) {
        auto q = hazirlar_.find(sql);
        if (q == hazirlar_.end()) {
            q = hazirlar_.insert(sql, QSqlQuery(db_));
            q->setForwardOnly(true);
            if (!q->prepare(sql)) {
                throw VeriHatasi::sqlden(q->lastError());
            }
        }
        for (int i = 0; i < degerler.size(); ++i) {
            q->bindValue(i, degerler[i]);
        }
        if (!q->exec()) {
            throw VeriHatasi::sqlden(q->lastError());
        }
        return *q;
    }

    // Runs `sql`, whose "%1" stands for a list of record numbers, over `nolar` a slice at a
    // time: `once` bound before the list, `sonra` after it, `oku` hearing each slice's result.
    // Answers the rows touched.
    int listeyle(const QString& sql, const QVariantList& once, const std::vector<qlonglong>& nolar,
                 const QVariantList& sonra = {}, const std::function<void(QSqlQuery&)>& oku = {}) {
        int dokunulan = 0;
        for (std::size_t bas = 0; bas < nolar.size(); bas += ListeBoyu) {
            const std::size_t son = std::min(nolar.size(), bas + ListeBoyu);
            QVariantList degerler = once;
            QStringList yerler;
            for (std::size_t j = bas; j < son; ++j) {
                degerler << nolar[j];
                yerler << QStringLiteral("?");
            }
            degerler << sonra;
            QSqlQuery& q = yurut(sql.arg(yerler.join(QLatin1Char(','))), degerler);
            dokunulan += q.numRowsAffected();
            if (oku) {
                oku(q);
            }
            q.finish();
        }
        return dokunulan;
    }

    // A list statement that must touch every row it names, else the conversion is refused.
    void hepsine(const QString& sql, const QVariantList& once, const std::vector<qlonglong>& nolar,
                 const QVariantList& sonra) {
        if (listeyle(sql, once, nolar, sonra) != static_cast<int>(nolar.size())) {
            throw KayitReddi{DonusumMesaji::KaynakDegisti};
        }
    }

    QString taraf() const { return tur_.satis ? QStringLiteral("B") : QStringLiteral("A"); }
    const char* cari() const { return tur_.siparistan ? "Cari_Sip" : "Cari_H"; }
    const char* stok() const { return tur_.siparistan ? "Stok_Sip" : "Stok_H"; }

    // What can be checked before a row is written.
    void denetle() {
        const bool canli =
            tekDeger(db_,
                     QStringLiteral("SELECT 1 FROM Hesaplar WHERE Grupkod = ? AND MID1 = ? "
                                    "AND Sil = 0"),
                     {grup_, i_.hesap.trimmed()})
                .isValid();
        if (!canli || i_.hesap.trimmed().isEmpty()) {
            throw KayitReddi{DonusumMesaji::HesapSeciniz};
        }
        if (tur_.faturaya) {
            kdvHesaplari_ = islemHesaplari(db_, tur_.satis ? Satis_Kdv : Alis_Kdv);
            kalemHesaplari_ = islemHesaplari(db_, tur_.hedefIslem);
            if (tur_.satis) {
                // The salesman as the invoice window finds him: a name two share is refused.
                const BelgePlasiyeri p = plasiyerBul(db_, i_.plasiyerAdi, i_.plasiyer);
                if (p.belirsiz) {
                    throw KayitReddi{PlasiyerAdiBelirsiz};
                }
                plasiyer_ = p.hesap;
            }
            if (plasiyer_) {
                komisyonHesaplari_ = islemHesaplari(db_, Plasiyer_Komisyonu);
            }
        }
        EvrakBasligi baslik;
        baslik.evrakNo = no_;
        baslik.onerilenNo = i_.onerilenNo;
        no_ = kayitNumarasi(db_, baslik, DonusumMesaji::NumaraKullanimda);
        // The sources' plans go over (planlariTasi): the plans' lock before any row is written.
        if (tur_.satis) {
            planKilidiniAl(db_);
        }
    }

    // The amount row's columns come first, as the cost rows' statement reads them too; "%1"
    // is left for the list of record numbers.
    QString kaynakSorgusu(const char* c, const char* s) const {
        return QStringLiteral(
                   "SELECT %6, k.Evrak_No, k.Tarih, s.KDV, s.Stok_Kodu, s.Lot_No, s.Giren1, "
                   "s.Cikan1, s.Birim1, s.Giren2, s.Cikan2, s.Birim2, s.Aciklama1, s.Aciklama2, "
                   "s.Depo_Kodu, k.%3_Hs, k.B_Hs, k.Kayit_No, s.Kdv_Dahil_Tutar, "
                   "s.Kdv_Dahil_Fiyat, s.Girilen_Fiyat FROM Kayit k JOIN %1 c ON c.Kayit_No "
                   "= k.Kayit_No JOIN %2 s ON s.Kayit_No = k.Kayit_No WHERE k.Kayit_No IN (%5) "
                   "AND k.Evrak_No = ? AND k.Evrak_Kodu = ? AND k.islem_Kod = ? AND %7%4")
            .arg(QLatin1String(c), QLatin1String(s), taraf(),
                 tur_.siparistan ? QStringLiteral(" AND c.Ftr = 0") : QString(),
                 QStringLiteral("%1"), CariAlanlari,
                 cariHesapSatirlari(tur_.satis ? CariYan::Borc : CariYan::Alacak, CariKapsam::Tum));
    }

    static constexpr QLatin1StringView CariAlanlari{
        "c.Tutar_Ytl, c.B_Fiyat, c.iskonto_Oran, c.iskonto, c.Irs_No, c.Irs_Tarih, "
        "c.Alis_Kyt_No"};

    // The amount row's columns in CariAlanlari's order.
    static void cariAlanlari(const QSqlQuery& s, KaynakSatiri& k) {
        k.tutar = s.value(0).toDouble();
        k.bFiyat = s.value(1);
        k.iskontoOrani = s.value(2);
        k.iskonto = s.value(3);
        k.irsNo = s.value(4);
        k.irsTarih = s.value(5);
        k.maliyet = s.value(6).toLongLong();
    }

    static KaynakSatiri kaynakSatiri(const QSqlQuery& s) {
        KaynakSatiri k;
        cariAlanlari(s, k);
        k.evrakNo = s.value(7).toString();
        k.tarih = s.value(8).toDate();
        k.kdv = s.value(9).toDouble();
        k.stokKodu = s.value(10).toString();
        k.lotNo = s.value(11);
        k.giren1 = s.value(12);
        k.cikan1 = s.value(13);
        k.birim1 = s.value(14);
        k.giren2 = s.value(15);
        k.cikan2 = s.value(16);
        k.birim2 = s.value(17);
        k.aciklama1 = s.value(18);
        k.aciklama2 = s.value(19);
        k.depo = s.value(20);
        k.anaHesap = s.value(21).toInt();
        k.stokHesabi = s.value(22).toInt();
        k.kayitNo = s.value(23).toLongLong();
        k.kdvDahilTutar = s.value(24);
        k.kdvDahilFiyat = s.value(25);
        k.girilenFiyat = s.value(26);
        return k;
    }

    // Whether a live posting of the source documents names the party under `grup`.
    bool kaynaklarGrupta(const QString& grup) const {
        SorguParcasi q{QStringLiteral("k.Evrak_Kodu = ? AND k.Evrak_No IN ("), {tur_.kaynakEvrak}};
        QString ayirac;
        for (const KaynakBelgesi& b : belgeler_) {
            q.ekle(ayirac + QStringLiteral("?"), b.evrakNo);
            ayirac = QStringLiteral(", ");
        }
        q += QStringLiteral(")");
        return postalarGrupta(db_, q, i_.hesap, grup);
    }

    // The ticked lines by their source documents.
    void belgeleriAyir() {
        for (const DonusumKalemi& d : i_.kalemler) {
            if (d.secili) {
                belgesi(d.evrakNo).satirlar.push_back(d.kayitNo);
            }
        }
    }

    // The live rows of the source documents, locked in record-number order as a save of one of
    // them locks its own (surumAyni); a slice of documents at a time, and a save's rows, all of
    // one document, lie in one slice. The file engine's transaction holds the whole file.
    void kaynaklariKilitle() {
        if (!sunucuMu(db_)) {
            return;
        }
        for (std::size_t bas = 0; bas < belgeler_.size(); bas += ListeBoyu) {
            QVariantList degerler{tur_.kaynakEvrak};
            QStringList yerler;
            for (std::size_t b = bas; b < std::min(belgeler_.size(), bas + ListeBoyu); ++b) {
                degerler << belgeler_[b].evrakNo;
                yerler << QStringLiteral("?");
            }
            yurut(QStringLiteral("SELECT Kayit_No FROM Kayit WHERE Evrak_Kodu = ? AND Sil = 0 AND "
                                 "Evrak_No IN (%1) ORDER BY Kayit_No FOR UPDATE")
                      .arg(yerler.join(QLatin1Char(','))),
                  degerler)
                .finish();
        }
    }

    // Every ticked line, as stored, read a document at a time; one that is no longer a live
    // open line of its document on this account refuses the whole conversion.
    void kaynaklariOku() {
        const QString sql = kaynakSorgusu(cari(), stok());
        QHash<qlonglong, KaynakSatiri> okunan;
        for (std::size_t b = 0; b < belgeler_.size(); ++b) {
            listeyle(sql, {}, belgeler_[b].satirlar,
                     {belgeler_[b].evrakNo, tur_.kaynakEvrak, tur_.kaynakIslem, grup_,
                      i_.hesap.trimmed()},
                     [&okunan, b](QSqlQuery& s) {
                         while (s.next()) {
                             KaynakSatiri k = kaynakSatiri(s);
                             k.belge = b;
                             okunan.insert(k.kayitNo, std::move(k));
                         }
                     });
        }
        QSet<qlonglong> gorulen;
        for (const DonusumKalemi& d : i_.kalemler) {
            if (!d.secili) {
                continue;
            }
            const auto k = okunan.constFind(d.kayitNo);
            if (k == okunan.cend() || gorulen.contains(d.kayitNo)) {
                throw KayitReddi{DonusumMesaji::KaynakDegisti};
            }
            gorulen.insert(d.kayitNo);
            // The party's main account as the lines post it.
            anaHesap_ = k->anaHesap;
            satirlar_.push_back(*k);
        }
    }

    // The source document of a number, named in the order first met.
    KaynakBelgesi& belgesi(const QString& evrakNo) {
        for (KaynakBelgesi& b : belgeler_) {
            if (b.evrakNo == evrakNo) {
                return b;
            }
        }
        belgeler_.push_back({evrakNo, {}, {}});
        return belgeler_.back();
    }

    // Sources whose amounts include VAT make a document that includes it, when every ticked line
    // has the amount it shows: kept on its stock row, or for a line stored before, the amount its
    // document's loader gives it back. The lines carry those amounts over, and post the nets the
    // document's save works out of them over the new document's lines, so a line of a source
    // converted in part may take or give back a kuruş. Other sources (or a mix, or a line whose
    // amount no single answer gives) make a document of the stored nets, as before.
    void kdvDahilOku() {
        kdvDahil_ = !belgeler_.empty();
        std::vector<bool> kaynakKdvDahil(belgeler_.size());
        for (std::size_t b = 0; b < belgeler_.size(); ++b) {
            EvrakSecenekleri s;
            secenekSatiriOku(db_, belgeler_[b].evrakNo, tur_.kaynakEvrak, s);
            kaynakKdvDahil[b] = s.kdvDahil;
            belgeler_[b].kdvDahil = s.kdvDahil && gosterilenTutarlar(b);
            kdvDahil_ = kdvDahil_ && belgeler_[b].kdvDahil;
        }
        if (!kdvDahil_) {
            // A price with VAT in it is no price of a net line: it is worked from its net price.
            for (KaynakSatiri& k : satirlar_) {
                if (kaynakKdvDahil[k.belge]) {
                    k.girilenFiyat = sayiVeya0(k.bFiyat);
                    fiyatiDegisen_.insert(k.kayitNo);
                }
            }
            return;
        }
        const std::vector<KaynakSatiri*> sira = yuklenisSirasi();
        const std::vector<Ondalik> netler = kdvDahilNetler(evrakKalemleri(sira), i_.tutarBasamagi);
        for (std::size_t j = 0; j < sira.size(); ++j) {
            if (netler[j] != Ondalik::sayidan(sira[j]->tutar).yuvarla(i_.tutarBasamagi)) {
                netiDegisen_.insert(sira[j]->kayitNo);
            }
            sira[j]->tutar = netler[j].sayi();
        }
    }

    // Whether every ticked line of the source document has the amount it shows; lines stored
    // before their amounts were kept take them as the document's window loads them.
    bool gosterilenTutarlar(std::size_t b) {
        const auto eksik = [b](const KaynakSatiri& k) {
            return k.belge == b && k.kdvDahilTutar.isNull();
        };
        if (std::none_of(satirlar_.begin(), satirlar_.end(), eksik)) {
            return true;
        }
        const std::optional<YuklenenFatura>& f = kaynakYuklemesi(b);
        if (!f) {
            return false;
        }
        bool hepsi = true;
        for (KaynakSatiri& k : satirlar_) {
            if (!eksik(k)) {
                continue;
            }
            const EvrakKalemi* y = yuklenenKalem(*f, k);
            if (y == nullptr || f->tahminiKalemler.contains(y->kayitNo)) {
                hepsi = false;
                netlerden_ = true;
                continue;
            }
            k.kdvDahilTutar = y->tutar.sayi();
            k.kdvDahilFiyat = y->birimFiyat ? QVariant(y->birimFiyat->sayi()) : QVariant();
        }
        return hepsi;
    }

    // A ticked line stored before its price was kept takes the price its document's window
    // loads it with, so the new document's line, written now, keeps one as every line does.
    void girilenFiyatlariOku() {
        for (KaynakSatiri& k : satirlar_) {
            if (!k.girilenFiyat.isNull()) {
                continue;
            }
            const std::optional<YuklenenFatura>& f = kaynakYuklemesi(k.belge);
            const EvrakKalemi* y = f ? yuklenenKalem(*f, k) : nullptr;
            if (y != nullptr && y->tutarFiyati()) {
                k.girilenFiyat = y->tutarFiyati()->sayi();
                fiyatiDegisen_.insert(k.kayitNo);
            }
        }
    }

    // A source document as its window loads it, loaded once.
    const std::optional<YuklenenFatura>& kaynakYuklemesi(std::size_t b) {
        auto bulunan = yuklenen_.find(b);
        if (bulunan == yuklenen_.end()) {
            FaturaYuklemeIstegi istek{belgeler_[b].evrakNo, Maskeler::oturumdan()};
            istek.komisyonla = false;
            istek.tur = i_.kaynakTur;
            bulunan = yuklenen_
                          .emplace(b, tur_.siparistan ? siparisYukle(db_, istek)
                                                      : irsaliyeYukle(db_, istek))
                          .first;
        }
        return bulunan->second;
    }

    static const EvrakKalemi* yuklenenKalem(const YuklenenFatura& f, const KaynakSatiri& k) {
        const QString no = QString::number(k.kayitNo);
        const auto y = std::find_if(f.kalemler.begin(), f.kalemler.end(),
                                    [&no](const EvrakKalemi& e) { return e.kayitNo == no; });
        return y == f.kalemler.end() ? nullptr : &*y;
    }

    // The lines in the order the new document loads them.
    std::vector<KaynakSatiri*> yuklenisSirasi() {
        std::vector<KaynakSatiri*> sira;
        for (KaynakSatiri& k : satirlar_) {
            sira.push_back(&k);
        }
        std::sort(sira.begin(), sira.end(), [](const KaynakSatiri* a, const KaynakSatiri* b) {
            return a->kayitNo < b->kayitNo;
        });
        return sira;
    }

    // The lines as the document totals see them: the amount shown and the VAT rate.
    static std::vector<EvrakKalemi> evrakKalemleri(const std::vector<KaynakSatiri*>& satirlar) {
        std::vector<EvrakKalemi> v;
        for (const KaynakSatiri* k : satirlar) {
            EvrakKalemi e;
            e.tutar = k->kdvDahilTutari();
            e.kdvOrani = Ondalik::sayidan(k->kdv);
            v.push_back(std::move(e));
        }
        return v;
    }

    // The cost rows of the lines that have one, as stored, read before anything is written.
    void maliyetleriOku() {
        if (!tur_.kaynakMaliyet || !tur_.hedefMaliyet) {
            return;
        }
        for (const KaynakSatiri& k : satirlar_) {
            if (k.maliyet != 0) {
                belgeler_[k.belge].maliyetler.push_back(k.maliyet);
            }
        }
        const QString sql =
            QStringLiteral(
                "SELECT %4, k.Kayit_No FROM Kayit k JOIN %1 c ON c.Kayit_No = k.Kayit_No "
                "WHERE k.Kayit_No IN (%3) AND k.Sil = 0 AND k.Evrak_No = ? AND k.Evrak_Kodu = ? "
                "AND k.islem_Kod = ?%2")
                .arg(QLatin1String(cari()),
                     tur_.siparistan ? QStringLiteral(" AND c.Ftr = 0") : QString(),
                     QStringLiteral("%1"), CariAlanlari);
        for (const KaynakBelgesi& b : belgeler_) {
            listeyle(sql, {}, b.maliyetler, {b.evrakNo, tur_.kaynakEvrak, *tur_.kaynakMaliyet},
                     [this](QSqlQuery& s) {
                         while (s.next()) {
                             KaynakSatiri m;
                             cariAlanlari(s, m);
                             m.kayitNo = s.value(7).toLongLong();
                             maliyetler_.insert(m.kayitNo, m);
                         }
                     });
            for (qlonglong no : b.maliyetler) {
                if (!maliyetler_.contains(no)) {
                    throw KayitReddi{DonusumMesaji::KaynakDegisti};
                }
            }
        }
    }

    // Each source document named once, in grid order, when its first grid line is ticked.
    QString aciklamaMetni() const {
        if (tur_.satis && tur_.siparistan) {
            return {};
        }
        if (!tur_.faturaya) {
            return {};
        }
        QStringList gorulen;
        QString metin;
        for (const DonusumKalemi& d : i_.kalemler) {
            if (gorulen.contains(d.evrakNo)) {
                continue;
            }
            gorulen << d.evrakNo;
            if (d.secili) {
                metin += tarihMetni(d.tarih) + QLatin1Char('/') + d.evrakNo + QLatin1Char('-');
            }
        }
        metin += tur_.siparistan ? QStringLiteral("Sip.") : QStringLiteral(" İrs.");
        return metin.left(250);
    }

    DovizPayi dovizle(double ytl) const {
        return dovizPayi(i_.paraBirimi, ytl, kur_.usd, kur_.euro);
    }

    // Re-codes the live rows of each source document by lists; a row another user changed
    // since it was read refuses the conversion.
    void yenidenKodla() {
        const QString sql = QStringLiteral(
            "UPDATE Kayit SET Evrak_No = ?, Tarih = ?, Evrak_Kodu = ?, islem_Kod = ? WHERE "
            "Kayit_No IN (%1) AND Sil = 0 AND Evrak_No = ? AND Evrak_Kodu = ? AND islem_Kod = ?");
        const QString kapat =
            QStringLiteral("UPDATE Cari_Sip SET Ftr = 1 WHERE Kayit_No IN (%1) AND Ftr = 0");
        int yapilan = 0;
        for (const KaynakBelgesi& b : belgeler_) {
            hepsine(sql, {no_, i_.tarih, tur_.hedefEvrak, tur_.hedefIslem}, b.satirlar,
                    {b.evrakNo, tur_.kaynakEvrak, tur_.kaynakIslem});
            if (!b.maliyetler.empty()) {
                hepsine(sql, {no_, i_.tarih, tur_.hedefEvrak, *tur_.hedefMaliyet}, b.maliyetler,
                        {b.evrakNo, tur_.kaynakEvrak, *tur_.kaynakMaliyet});
            }
            if (tur_.siparistan) {
                hepsine(kapat, {}, b.satirlar, {});
                hepsine(kapat, {}, b.maliyetler, {});
            }
            yapilan += static_cast<int>(b.satirlar.size());
            if (ilerleme_) {
                ilerleme_(yapilan, static_cast<int>(satirlar_.size()));
            }
        }
    }

    static QVariant sayiVeya0(const QVariant& v) { return v.isNull() ? QVariant(0) : v; }
    static QVariant metinVeyaBos(const QVariant& v) {
        return v.isNull() ? QVariant(QString()) : QVariant(v.toString());
    }

    // Order lines become posted lines: their amount and stock rows are copied from the order
    // rows under the same record numbers, lots drawn in grid order.
    void siparisSatirlariniYaz(const QString& aciklama) {
        std::vector<qlonglong> satirlar;
        std::vector<qlonglong> cariler;
        for (const KaynakSatiri& k : satirlar_) {
            satirlar.push_back(k.kayitNo);
            cariler.push_back(k.kayitNo);
            if (maliyetler_.contains(k.maliyet)) {
                cariler.push_back(k.maliyet);
            }
        }
        listeyle(QStringLiteral("DELETE FROM Cari_H WHERE Kayit_No IN (%1)"), {}, cariler);
        listeyle(QStringLiteral("DELETE FROM Stok_H WHERE Kayit_No IN (%1)"), {}, satirlar);
        for (const KaynakSatiri& k : satirlar_) {
            cariHYaz(k.kayitNo, k, aciklama);
            if (const auto m = maliyetler_.constFind(k.maliyet); m != maliyetler_.cend()) {
                cariHYaz(m->kayitNo, *m, aciklama);
            }
            stokHYaz(k);
        }
    }

    // The amount row of a posted line, copied from its order row under the same record number.
    void cariHYaz(qlonglong kayitNo, const KaynakSatiri& k, const QString& aciklama) {
        const DovizPayi d = dovizle(k.tutar);
        yurut(QStringLiteral("INSERT INTO Cari_H (Kayit_No, Aciklama, islem_Dvz, Doviz_Kuru, "
                             "iskonto_Oran, iskonto, Vade, Tutar_Ytl, B_Fiyat, Tutar_Dvz1, "
                             "Tutar_Dvz2, Alis_Kyt_No, KDV, Irs_No, Irs_Tarih) VALUES (?, ?, ?, "
                             "?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?)"),
              {kayitNo, aciklama, i_.paraBirimi, d.kur, sayiVeya0(k.iskontoOrani),
               sayiVeya0(k.iskonto), i_.vade, k.tutar, sayiVeya0(k.bFiyat), d.dvz1, d.dvz2,
               k.maliyet, metinVeyaBos(k.irsNo), k.irsTarih});
    }

    void stokHYaz(const KaynakSatiri& k) {
        QVariant lot = sayiVeya0(k.lotNo);
        // As the line writers do: a purchase of goods on a stock account gets a lot of its own.
        if (!tur_.satis && k.stokHesabi != 0) {
            lot = yeniLot();
        }
        yurut(QStringLiteral("INSERT INTO Stok_H (Kayit_No, Lot_No, Stok_Kodu, Giren1, Cikan1, "
                             "Birim1, Giren2, Cikan2, Birim2, Aciklama1, Aciklama2, Depo_Kodu, "
                             "KDV, Kdv_Dahil_Tutar, Kdv_Dahil_Fiyat, Girilen_Fiyat) VALUES (?, ?, "
                             "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {k.kayitNo, lot, k.stokKodu, sayiVeya0(k.giren1), sayiVeya0(k.cikan1), k.birim1,
               sayiVeya0(k.giren2), sayiVeya0(k.cikan2), k.birim2, metinVeyaBos(k.aciklama1),
               metinVeyaBos(k.aciklama2), metinVeyaBos(k.depo), k.kdv, k.kdvDahilTutar,
               k.kdvDahilFiyat, k.girilenFiyat});
    }

    // The next lot as every writer draws it; drawn once, then counted on.
    qlonglong yeniLot() {
        if (!sonLot_) {
            const QVariant lot = LOTNOBUL(db_);
            sonLot_ = lot.isValid() ? lot.toLongLong() - 1 : 0;
        }
        return ++*sonLot_;
    }

    // Dispatch lines keep their amount and stock rows; they take the invoice's currency and
    // remember the note they came from. Lines of a note that get the same values are written
    // by one statement.
    void irsaliyeSatirlariniYaz(const QString& aciklama) {
        struct Ortak {
            QDate tarih;
            DovizPayi d;
            std::vector<qlonglong> nolar;
        };
        for (std::size_t b = 0; b < belgeler_.size(); ++b) {
            std::vector<Ortak> gruplar;
            for (const KaynakSatiri& k : satirlar_) {
                if (k.belge != b) {
                    continue;
                }
                const DovizPayi d = dovizle(k.tutar);
                auto g = std::find_if(gruplar.begin(), gruplar.end(), [&](const Ortak& o) {
                    return o.tarih == k.tarih && o.d.dvz1 == d.dvz1 && o.d.dvz2 == d.dvz2 &&
                           o.d.kur == d.kur;
                });
                if (g == gruplar.end()) {
                    gruplar.push_back({k.tarih, d, {}});
                    g = std::prev(gruplar.end());
                }
                g->nolar.push_back(k.kayitNo);
            }
            for (const Ortak& o : gruplar) {
                listeyle(QStringLiteral("UPDATE Cari_H SET Vade = ?, Irs_No = ?, Irs_Tarih = ?, "
                                        "Aciklama = ?, Tutar_Dvz1 = ?, Tutar_Dvz2 = ?, Doviz_Kuru "
                                        "= ?, islem_Dvz = ? WHERE Kayit_No IN (%1)"),
                         {i_.vade, belgeler_[b].evrakNo, o.tarih, aciklama, o.d.dvz1, o.d.dvz2,
                          o.d.kur, i_.paraBirimi},
                         o.nolar);
            }
            for (const KaynakSatiri& k : satirlar_) {
                if (k.belge == b && netiDegisen_.contains(k.kayitNo)) {
                    yurut(QStringLiteral("UPDATE Cari_H SET Tutar_Ytl = ? WHERE Kayit_No = ?"),
                          {k.tutar, k.kayitNo});
                }
            }
            // A cost row takes the date of its line.
            for (const KaynakSatiri& k : satirlar_) {
                if (k.belge != b || !maliyetler_.contains(k.maliyet)) {
                    continue;
                }
                yurut(QStringLiteral("UPDATE Cari_H SET Vade = ?, Irs_No = ?, Irs_Tarih = ?, "
                                     "Aciklama = ? WHERE Kayit_No = ?"),
                      {i_.vade, k.evrakNo, k.tarih, aciklama, k.maliyet});
            }
        }
        for (const KaynakSatiri& k : satirlar_) {
            if (fiyatiDegisen_.contains(k.kayitNo)) {
                yurut(QStringLiteral("UPDATE Stok_H SET Girilen_Fiyat = ? WHERE Kayit_No = ?"),
                      {k.girilenFiyat, k.kayitNo});
            }
        }
    }

    // Unrounded: a document's VAT is the sum of its lines' shares, rounded once.
    static Ondalik satirKdvsi(const KaynakSatiri& k) {
        return Ondalik::sayidan(k.tutar) * Ondalik::sayidan(k.kdv) * Ondalik::sayidan(0.01);
    }

    // An order's VAT record is reduced by the VAT of its converted lines, voided at nothing.
    // An order whose amounts include VAT loses the VAT inside its converted lines' amounts,
    // as its save works it out.
    void siparisKdvleriniDus() {
        std::map<QString, Ondalik> dusulecek;
        QStringList sira;
        for (const KaynakSatiri& k : satirlar_) {
            if (!dusulecek.contains(k.evrakNo)) {
                sira << k.evrakNo;
            }
            if (!belgeler_[k.belge].kdvDahil) {
                dusulecek[k.evrakNo] += satirKdvsi(k);
            }
        }
        for (std::size_t b = 0; b < belgeler_.size(); ++b) {
            if (!belgeler_[b].kdvDahil) {
                continue;
            }
            std::vector<DonusumTutari> tutarlar;
            for (const KaynakSatiri& k : satirlar_) {
                if (k.belge == b) {
                    tutarlar.push_back({k.kdvDahilTutari(), Ondalik::sayidan(k.kdv)});
                }
            }
            dusulecek[belgeler_[b].evrakNo] +=
                donusumToplamlari(tutarlar, iskonto_, i_.tutarBasamagi, true).kdv;
        }
        for (const QString& no : sira) {
            Sorgu s(db_,
                    QStringLiteral("SELECT k.Kayit_No, c.Tutar_Ytl FROM Kayit k JOIN Cari_Sip c "
                                   "ON c.Kayit_No = k.Kayit_No WHERE k.Evrak_No = ? AND "
                                   "k.Evrak_Kodu = ? AND (k.B_Hs = ? OR k.A_Hs = ?) AND k.Sil = 0 "
                                   "ORDER BY k.Kayit_No"),
                    {no, tur_.kaynakEvrak, AnaHesapKodu::Indirilecek_Kdv, 391});
            s.calistir();
            if (!s.sonraki()) {
                continue;
            }
            const qlonglong v = s.deger(0).toLongLong();
            const Ondalik kalan =
                (Ondalik::sayidan(s.deger(1).toDouble()) - dusulecek[no].yuvarla(i_.tutarBasamagi))
                    .yuvarla(i_.tutarBasamagi);
            s.ham().finish();
            const DovizPayi d = dovizle(kalan.sayi());
            calistir(db_,
                     QStringLiteral("UPDATE Cari_Sip SET Tutar_Ytl = ?, Tutar_Dvz1 = ?, "
                                    "Tutar_Dvz2 = ? WHERE Kayit_No = ?"),
                     {kalan.sayi(), d.dvz1, d.dvz2, v});
            if (kalan <= Ondalik()) {
                calistir(db_,
                         QStringLiteral("UPDATE Kayit SET Sil = 1, User_Code = ? WHERE Kayit_No "
                                        "= ? AND Sil = 0"),
                         {kullanici_, v});
            }
        }
    }

    // A source's instalment plan follows its last open line to the new document; the plans of
    // the sources go together, and never onto a plan that stands under the number already.
    void planlariTasi() {
        QStringList gorulen;
        QStringList tasinan;
        for (const KaynakSatiri& k : satirlar_) {
            if (gorulen.contains(k.evrakNo)) {
                continue;
            }
            gorulen << k.evrakNo;
            const bool acikKalan =
                tekDeger(db_,
                         QStringLiteral("SELECT 1 FROM Kayit k JOIN %1 c ON c.Kayit_No = "
                                        "k.Kayit_No WHERE k.Evrak_No = ? AND k.Evrak_Kodu = ? AND "
                                        "k.islem_Kod = ? AND k.Sil = 0%2")
                             .arg(QLatin1String(cari()),
                                  tur_.siparistan ? QStringLiteral(" AND c.Ftr = 0") : QString()),
                         {k.evrakNo, tur_.kaynakEvrak, tur_.kaynakIslem})
                    .isValid();
            if (!acikKalan) {
                tasinan << k.evrakNo;
            }
        }
        TAKSITAKTAR(db_, tasinan, no_, tur_.kaynakEvrak, tur_.hedefEvrak, grup_,
                    i_.hesap.trimmed());
    }

    // Written through a posting record of its own, so nothing an earlier posting left goes
    // with it; answers the new record's number.
    QString belgeKaydiYaz(const HesapUclusu& borc, const HesapUclusu& alacak, int islem,
                          int evrakKodu, const QString& evrakNo, double ytl, bool dovizli,
                          const QString& aciklama, double iskontoOrani = 0, double kdvOrani = 0) {
        KayitTamponu t;
        t.Tarih = i_.tarih;
        t.taraflariYaz(borc, alacak);
        t.Evrak_Kodu = evrakKodu;
        t.Evrak_No = evrakNo;
        t.islem_Kod = islem;
        t.Aciklama = aciklama;
        t.islem_Dvz = i_.paraBirimi;
        const DovizPayi d = dovizli ? dovizle(ytl) : DovizPayi{};
        t.Tutar_Ytl = ytl;
        t.Tutar_Dvz1 = d.dvz1;
        t.Tutar_Dvz2 = d.dvz2;
        t.Doviz_Kuru = d.kur;
        t.B_Fiyat = 0.0;
        t.iskonto_Oran = iskontoOrani;
        t.iskonto = 0.0;
        t.KDV = kdvOrani;
        t.Alis_Kyt_No = 0;
        t.Vade = i_.vade.isValid() ? tarihMetni(i_.vade) : QString();
        Kaydedici yazici(db_, t, kullanici_);
        yazici.CARIHEKLE();
        return t.SonKayitNo.toString();
    }

    // The VAT record, and what the grand total differs from the lines and the VAT (the general
    // discount) as a record of its own under the line kind, as the invoice's save writes them,
    // so the party is charged the grand total and a re-save finds the record again.
    void toplamlariYaz(const QString& aciklama) {
        Ondalik satirlar;
        for (const KaynakSatiri& k : satirlar_) {
            satirlar += Ondalik::sayidan(k.tutar);
        }
        const EvrakToplamlari t = toplamlar();
        const Ondalik kdv = i_.kdv ? i_.kdv->yuvarla(i_.tutarBasamagi) : t.kdv;
        const HesapUclusu taraf{anaHesap_, grup_, i_.hesap.trimmed()};
        const HesapUclusu hesap =
            paketliHesap(tur_.satis ? kdvHesaplari_->alacak : kdvHesaplari_->borc);
        belgeKaydiYaz(tur_.satis ? taraf : hesap, tur_.satis ? hesap : taraf,
                      tur_.satis ? Satis_Kdv : Alis_Kdv, tur_.hedefEvrak, no_, kdv.sayi(), true,
                      aciklama, 0,
                      kdvKaydiOrani(evrakKalemleri(yuklenisSirasi()), satirlar_.size()).sayi());
        const Ondalik fark = t.genelToplam - satirlar - t.kdv;
        if (fark.sifirMi()) {
            return;
        }
        const HesapUclusu stok = farkHesabi(
            (tur_.satis ? kalemHesaplari_->alacak : kalemHesaplari_->borc).toInt(), taraf);
        belgeKaydiYaz(tur_.satis ? taraf : stok, tur_.satis ? stok : taraf, tur_.hedefIslem,
                      tur_.hedefEvrak, no_, fark.sayi(), true, aciklama, iskonto_.sayi());
    }

    // The new document's totals over its lines; with VAT included they take the amounts as
    // they showed.
    EvrakToplamlari toplamlar() const {
        std::vector<DonusumTutari> tutarlar;
        for (const KaynakSatiri& k : satirlar_) {
            tutarlar.push_back({kdvDahil_ ? k.kdvDahilTutari() : Ondalik::sayidan(k.tutar),
                                Ondalik::sayidan(k.kdv)});
        }
        return donusumToplamlari(tutarlar, iskonto_, i_.tutarBasamagi, kdvDahil_);
    }

    QString komisyonYaz() {
        const KomisyonHesabi h =
            plasiyerKomisyonu(db_, plasiyer_, komisyonGirdileri(), i_.tutarBasamagi);
        const PlasiyerHesabi& p = *plasiyer_;
        const QString kayit = belgeKaydiYaz(
            paketliHesap(komisyonHesaplari_->borc, 5), {p.anaHs, p.grup, p.hesap},
            Plasiyer_Komisyonu, komisyonHesaplari_->evrakKodu.toInt(), QStringLiteral("PL") + no_,
            h.toplam.sayi(), false, no_ + QStringLiteral(" No.Fatura Satış Komisyonu"));
        // Tied to the invoice as the invoice's own save ties it, so its load and delete find it.
        kaydiBagla(db_, KomisyonBagi, kayit, no_, tur_.hedefEvrak);
        return kayit;
    }

    void sayaclar() {
        if (!tur_.satis) {
            return;
        }
        if (tur_.faturaya) {
            // The conversion raises the company's next-invoice number as well as the series.
            FaturaTuru tur = *faturaTuru(Satis_Faturasi);
            tur.ftrBas = true;
            faturaSayaclari(db_, tur, no_, true);
            return;
        }
        sayaciYakala(db_, EvrakSerisi::Seri_Irsaliye(), no_);
    }

    QSqlDatabase db_;
    const DonusumIstegi& i_;
    const DonusumTuru& tur_;
    QString grup_;  // the party's group the conversion reads and writes under
    QString kullanici_;
    std::function<void(int, int)> ilerleme_;
    QString no_;
    Kur kur_;
    int anaHesap_ = 0;
    std::optional<IslemHesaplari> kdvHesaplari_;
    std::optional<IslemHesaplari> kalemHesaplari_;
    Ondalik iskonto_;        // the sources' general discount rate, 0 for none
    bool kdvDahil_ = false;  // the new document's amounts include VAT
    // A source whose amounts include VAT has a ticked line stored before the amounts were kept
    // whose amount no single answer gives: the new document is made of the stored nets.
    bool netlerden_ = false;
    QSet<qlonglong> netiDegisen_;  // lines whose net the new document's lines move
    // Lines that keep another price than their source row: a source line with VAT included made
    // into a net line, and a line stored before its price was kept.
    QSet<qlonglong> fiyatiDegisen_;
    // The source documents as their windows load them, by their place in belgeler_.
    std::map<std::size_t, std::optional<YuklenenFatura>> yuklenen_;
    std::optional<IslemHesaplari> komisyonHesaplari_;
    // The sales invoice's salesman, found by denetle.
    std::optional<PlasiyerHesabi> plasiyer_;
    std::optional<qlonglong> sonLot_;
    std::vector<KaynakSatiri> satirlar_;
    std::vector<KaynakBelgesi> belgeler_;
    QHash<qlonglong, KaynakSatiri> maliyetler_;
    QHash<QString, QSqlQuery> hazirlar_;
};

// What needs no database: the pair, the number, the ticks, the date, the currency and its rate.
std::optional<QString> onDenetim(const DonusumIstegi& i, const DonusumTuru* tur) {
    if (tur == nullptr) {
        return BelgeMesaji::TurSeciniz;
    }
    const QString no = i.evrakNo.trimmed();
    if (no.isEmpty()) {
        return DonusumMesaji::NumaraYok;
    }
    bool sayi = false;
    no.toLongLong(&sayi);
    if (tur->satis && tur->faturaya && !sayi) {
        return DonusumMesaji::NumaraSayiDegil;
    }
    if (!i.tarih.isValid()) {
        return DonusumMesaji::TarihHatali;
    }
    bool secili = false;
    for (const DonusumKalemi& k : i.kalemler) {
        if (k.evrakKodu != tur->kaynakEvrak) {
            return DonusumMesaji::KarisikKaynak;
        }
        secili = secili || k.secili;
    }
    if (!secili) {
        return DonusumMesaji::KalemYok;
    }
    if (i.paraBirimi != ParaYtl && i.paraBirimi != ParaUsd && i.paraBirimi != ParaEuro) {
        return DonusumMesaji::GecersizPara;
    }
    const Ondalik& kur = i.paraBirimi == ParaUsd ? i.usdKuru : i.euroKuru;
    if (i.paraBirimi != ParaYtl && kur <= Ondalik()) {
        return DonusumMesaji::KurYok;
    }
    return std::nullopt;
}

}  // namespace

const DonusumTuru* donusumTuru(const QString& hedef, const QString& kaynak) {
    for (const DonusumTuru& t : turler()) {
        if (t.hedef == hedef && t.kaynak == kaynak) {
            return &t;
        }
    }
    return nullptr;
}

std::optional<QString> donustur(const QSqlDatabase& db, const DonusumIstegi& istek,
                                const QString& kullanici, DonusumSonucu& sonuc,
                                const std::function<void(int, int)>& ilerleme) {
    const DonusumTuru* tur = donusumTuru(istek.hedefTur, istek.kaynakTur);
    if (const auto ret = onDenetim(istek, tur)) {
        return ret;
    }
    DonusumSonucu yeni;
    try {
        Islem islem(db);
        Donusturucu(db, istek, *tur, kullanici, ilerleme).calis(yeni);
        islem.onayla();
    } catch (const KayitReddi& ret) {
        return ret.mesaj;
    }
    sonuc = yeni;
    return std::nullopt;
}

namespace {

// What a conversion of the request would read, nothing locked or written; none when it would
// be refused at its reading.
template <typename F>
auto onIzle(const QSqlDatabase& db, const DonusumIstegi& istek, F oku)
    -> std::optional<decltype(oku(std::declval<Donusturucu&>()))> {
    const DonusumTuru* tur = donusumTuru(istek.hedefTur, istek.kaynakTur);
    if (tur == nullptr) {
        return std::nullopt;
    }
    try {
        Donusturucu d(db, istek, *tur, QString(), {});
        return oku(d);
    } catch (const KayitReddi&) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<DonusumOnizlemesi> donusumOnizlemesi(const QSqlDatabase& db,
                                                   const DonusumIstegi& istek) {
    return onIzle(db, istek, [](Donusturucu& d) { return d.onizleme(); });
}

std::optional<std::vector<KomisyonGirdisi>> donusumKomisyonGirdileri(const QSqlDatabase& db,
                                                                     const DonusumIstegi& istek) {
    return onIzle(db, istek, [](Donusturucu& d) { return d.onKomisyonGirdileri(); });
}

std::optional<Ondalik> genelIskontoOrani(const QSqlDatabase& db,
                                         const std::vector<DonusumKalemi>& kalemler) {
    std::optional<Ondalik> oran;
    QSet<QPair<QString, int>> okunan;
    for (const DonusumKalemi& k : kalemler) {
        if (!k.secili || okunan.contains({k.evrakNo, k.evrakKodu})) {
            continue;
        }
        okunan.insert({k.evrakNo, k.evrakKodu});
        EvrakSecenekleri s;
        secenekSatiriOku(db, k.evrakNo, k.evrakKodu, s);
        const Ondalik bu = s.genelIskonto ? s.genelIskontoOrani : Ondalik();
        if (oran && *oran != bu) {
            return std::nullopt;
        }
        oran = bu;
    }
    return oran.value_or(Ondalik());
}

EvrakToplamlari donusumToplamlari(const std::vector<DonusumTutari>& kalemler,
                                  const Ondalik& genelIskontoOrani, int tutarBasamagi,
                                  bool kdvDahil) {
    std::vector<EvrakKalemi> satirlar;
    for (const DonusumTutari& t : kalemler) {
        EvrakKalemi k;
        k.tutar = t.tutar;
        k.kdvOrani = t.kdvOrani;
        satirlar.push_back(std::move(k));
    }
    EvrakSecenekleri s;
    s.genelIskonto = !genelIskontoOrani.sifirMi();
    s.genelIskontoOrani = genelIskontoOrani;
    s.kdvDahil = kdvDahil;
    return evrakToplamlari(satirlar, s, tutarBasamagi);
}

}  // namespace onm
