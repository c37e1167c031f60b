#include "documents/quicksale/HizliSatisMotoru.h"

#include "core/CariGrubu.h"
#include "core/EvrakServisleri.h"
#include "core/Kaydedici.h"
#include "core/Kodlar.h"
#include "documents/BelgeBagi.h"
#include "documents/BelgeKaydi.h"
#include "documents/KalemKaydi.h"
#include "documents/ToplamKayitlari.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Sorgu.h"
#include "platform/db/VeriHatasi.h"
#include "platform/format/TurkceMetin.h"

namespace onm {
namespace {

// What makes one kind of quick document: its lines' posting with and without "Diğ.Satışlar",
// its VAT record (0: none), its payment in cash (0: none) and whether it is a sale that may be
// paid by card or in instalments.
struct HizliTur {
    const QString* ad;
    KalemKayitPolitikasi kalem;
    KalemKayitPolitikasi diger;
    int kdvIslemi = 0;
    int nakitIslemi = 0;
    const char* nakitAciklamasi = "";
    bool satis = false;
    bool seriP = false;  // numbered from series "P" when the number is empty
    // What the lines say whatever the document's description; none: the description.
    const QString* kalemAciklamasi = nullptr;
};

using namespace IslemKodu;
using namespace EvrakKodu;

const HizliTur turlerTablosu[] = {
    {&HizliSatisTuru,
     {Hizli_Satis, Hizli_Satis_Kalemi, Hizli_Satis_Maliyeti, false},
     {Diger_Hizli_Satis, Hizli_Satis_Kalemi, std::nullopt, false},
     Hizli_Satis_Kdv,
     Nakit_Tahsilat,
     "Peşin TahSilat",
     true,
     true},
    {&HizliAlisTuru,
     {Hizli_Alis, Hizli_Alis_Kalemi, std::nullopt, true},
     {Diger_Hizli_Alis, Hizli_Alis_Kalemi, std::nullopt, true},
     Hizli_Alis_Kdv,
     Pesin_Odeme,
     "Peşin Ödeme",
     false,
     true,
     &HizliAlisTuru},
    {&HizliSatisIadesi,
     {Satis_Iade_Faturasi, Satis_Iade_Kalemi, Satis_Iade_Maliyeti, true},
     {Satis_Iade_Faturasi, Satis_Iade_Kalemi, Satis_Iade_Maliyeti, true},
     Satis_Iade_Kdv},
    {&HizliAlisIadesi,
     {Alis_Iade_Faturasi, Alis_Iade_Kalemi, std::nullopt, false},
     {Diger_Hizli_Satis, Alis_Iade_Kalemi, std::nullopt, false},
     Alis_Iade_Kdv},
};

// The dispatch-style posting: the quick documents' line codes, nothing beside the lines.
const HizliTur irsaliyeTurleri[] = {
    {&HizliSatisTuru,
     {Hizli_Satis, Hizli_Satis_Kalemi, std::nullopt, false},
     {Hizli_Satis, Hizli_Satis_Kalemi, std::nullopt, false}},
    {&HizliAlisTuru,
     {Hizli_Alis, Hizli_Alis_Kalemi, std::nullopt, true},
     {Hizli_Alis, Hizli_Alis_Kalemi, std::nullopt, true}},
};

// The line and VAT kinds: a VAT-inclusive document's lines take back its lines and VAT records.
const YuklemeTuru yuklemeTurleri[] = {
    {Hizli_Satis_Kalemi, Hizli_Satis_Kdv, Hizli_Satis, &HizliSatisTuru, true},
    {Hizli_Satis_Kalemi, Hizli_Satis_Kdv, Diger_Hizli_Satis, &HizliSatisTuru, true},
    {Hizli_Alis_Kalemi, Hizli_Alis_Kdv, Hizli_Alis, &HizliAlisTuru, false},
    {Hizli_Alis_Kalemi, Hizli_Alis_Kdv, Diger_Hizli_Alis, &HizliAlisTuru, false},
};

// The document types a quick sale's lines stand in.
QList<int> hizliTurleri(const HizliTur& tur) {
    return {tur.kalem.evrakKodu, tur.diger.evrakKodu};
}

const HizliTur* hizliTur(const QString& ad) {
    for (const HizliTur& t : turlerTablosu) {
        if (*t.ad == ad) {
            return &t;
        }
    }
    return nullptr;
}

// A stored quick document is written over (saved, a line removed, deleted) only in the version
// its window loaded, by the one rule every stored document's write follows.
void surumuDenetle(const QSqlDatabase& db, const QString& kayitliNo, const QString& surum,
                   const HizliTur& tur) {
    const QString no = kayitliNo.trimmed();
    if (!no.isEmpty()) {
        silinecekBelgeyiDenetle(db, no, hizliTurleri(tur), surum);
    }
}

const BelgeMesajlari& mesajlar() {
    using namespace HizliSatisMesaji;
    static const BelgeMesajlari m{
        NumaraYok, BelgeMesaji::HesapSeciniz, TarihHatali, KalemYok, GecersizPara,
        KurYok,    NumaraKullanimda};
    return m;
}

// The document's own payment record: the live record tied to its number and kind (kept under
// EvrakKodu::kimlikTuru, whichever "Diğ.Satışlar" made of the document), the key the
// window holds first when it names such a record; empty when the document has none.
QString odemeKaydi(const QSqlDatabase& db, const QString& no, int aile, const QString& anahtar) {
    return bagliKayit(db, OdemeBagi, no, aile, anahtar);
}

// How a stored document is paid, as its payment record says.
struct KayitliOdeme {
    QString kayitNo;  // empty: no payment record
    bool pesin = false;
    bool kartla = false;
    std::optional<KasaHesabi> pos;
    std::optional<Ondalik> kartTutari;
};

KayitliOdeme kayitliOdeme(const QSqlDatabase& db, const QString& kayitNo) {
    KayitliOdeme o;
    if (kayitNo.isEmpty()) {
        return o;
    }
    Sorgu s(db,
            QStringLiteral("SELECT k.Kayit_No, k.islem_Kod, k.B_Hs, k.B_Gr, k.B_MID, c.Tutar_Ytl "
                           "FROM Kayit k LEFT JOIN Cari_H c ON c.Kayit_No = k.Kayit_No WHERE "
                           "k.Kayit_No = ?"),
            {kayitNoSayisi(kayitNo)});
    s.calistir();
    if (!s.sonraki()) {
        return o;
    }
    o.kayitNo = s.deger(0).toString();
    o.kartla = s.deger(1).toInt() == Kredi_Karti_Tahsilat;
    o.pesin = !o.kartla;
    if (o.kartla) {
        o.pos = kayitliHesap(db, s.deger(2).toInt(), s.deger(3).toString(), s.deger(4).toString());
        o.kartTutari = Ondalik::sayidan(s.deger(5).toDouble());
    }
    return o;
}

// The kind of the live quick document of that number; none when there is none.
std::optional<int> canliBelgeAilesi(const QSqlDatabase& db, const QString& no) {
    const QVariant tur =
        tekDeger(db,
                 QStringLiteral("SELECT Evrak_Kodu FROM Kayit WHERE Evrak_No = ? AND Evrak_Kodu "
                                "IN (?, ?, ?, ?) AND Sil = 0 ORDER BY Kayit_No"),
                 {no, Hizli_Satis, Diger_Hizli_Satis, Hizli_Alis, Diger_Hizli_Alis});
    return tur.isValid() ? std::optional(EvrakKodu::kimlikTuru(tur.toInt())) : std::nullopt;
}

// The party of the document, live, by its id; never by its title. A document keeps the group its
// postings stand under, which its card may have left without them.
std::optional<KasaHesabi> taraf(const QSqlDatabase& db, const EvrakBasligi& b) {
    Sorgu s(db,
            QStringLiteral("SELECT Ana_Hs, Grupkod, MID1, UNVAN FROM Hesaplar WHERE MID1 = ? AND "
                           "Sil = 0 ORDER BY Sira_No"),
            {b.hesap.trimmed()});
    s.calistir();
    if (!s.sonraki()) {
        return std::nullopt;
    }
    const QString grup = b.grup.trimmed();
    return KasaHesabi{s.deger(0).toInt(), grup.isEmpty() ? s.deger(1).toString() : grup,
                      s.deger(2).toString(), s.deger(3).toString()};
}

EvrakToplamlari toplamlar(const EvrakModeli& m, bool digerSatis) {
    // The counter takes no general discount, whatever a loaded document's options say.
    EvrakSecenekleri s = m.secenekler;
    s.genelIskonto = false;
    s.kdvDahil = s.kdvDahil && !digerSatis;
    EvrakToplamlari t =
        evrakToplamlari(m.kalemler(), s, maskeBasamagi(m.maskeler.tutar), m.kdvDahilToplamBrut);
    if (digerSatis) {
        t.kdv = Ondalik();
        t.genelToplam = t.araToplam;
    }
    return t;
}

class HizliKaydedici {
  public:
    HizliKaydedici(const QSqlDatabase& db, HizliBelge& b, const HizliTur& tur,
                   const QString& kullanici, bool odemeKayitli)
        : odemeKayitli_(odemeKayitli),
          db_(db),
          b_(b),
          m_(b.model),
          tur_(tur),
          politika_(b.digerSatis ? tur.diger : tur.kalem),
          kullanici_(kullanici),
          t_(kayitTamponu()),
          yazici_(db, t_, kullanici),
          kalemler_(db, t_, yazici_, politika_, kullanici),
          toplam_(db, t_, yazici_, kalemler_, kullanici) {
        t_.sifirla();
        kayitliNo_ = m_.baslik.kayitliNo.trimmed();
    }

    void kaydet() {
        belgeNumarasiniKilitle(db_);
        no_ = numara();
        numaraKullanilabilir(db_, no_, kayitliNo_, HizliSatisMesaji::NumaraKullanimda);
        const std::optional<KasaHesabi> hesap = taraf(db_, m_.baslik);
        if (!hesap) {
            throw KayitReddi{HizliSatisMesaji::HesapBulunamadi};
        }
        taraf_ = *hesap;
        // Found before anything is rewritten.
        eskiOdeme_ = tur_.nakitIslemi != 0
                         ? odemeKaydi(db_, kayitliNo_, EvrakKodu::kimlikTuru(tur_.kalem.evrakKodu),
                                      b_.odemeKayitNo)
                         : QString();
        const std::optional<TaksitSahibi> eskiPlan = tur_.satis ? eskiSahip() : std::nullopt;
        const TaksitSahibi yeni{no_, m_.baslik.grup, m_.baslik.hesap, tur_.kalem.evrakKodu};
        if (tur_.satis) {
            // A line's removal reads its tick from the stored plan only under the lock: counted
            // as unticked here, it takes the lock wherever it may void a plan.
            belgeninPlanKilidiniAl(db_, eskiPlan, yeni, m_.secenekler.taksitli && !odemeKayitli_);
        }
        if (odemeKayitli_) {
            m_.secenekler.taksitli = eskiPlan && canliPlanVar(db_, *eskiPlan);
        }
        silinenleriIptalEt();
        turuDegistir();
        if (b_.digerSatis) {
            digerKayitlariIptalEt();
        }
        secenekSatiriYaz(db_, no_, kayitliNo_, m_, tur_.kalem.evrakKodu);
        calistir(db_,
                 QStringLiteral("UPDATE Fatura SET Kdv_Var = ? WHERE Evrak_No = ? AND "
                                "Evrak_Kodu = ?"),
                 {b_.digerSatis ? 1 : 0, no_, EvrakKodu::kimlikTuru(tur_.kalem.evrakKodu)});
        depolariDoldur();
        KalemOrtak ortak = kalemOrtagi(m_, no_, kayitliNo_);
        if (tur_.kalemAciklamasi != nullptr) {
            ortak.aciklama = *tur_.kalemAciklamasi;
        }
        const Ondalik satirlar = kalemleriYaz(kalemler_, m_, ortak);
        const EvrakToplamlari toplam = toplamlar(m_, b_.digerSatis);
        if (tur_.kdvIslemi != 0) {
            toplamKayitlariniYaz(toplam, satirlar);
        }
        if (odemeKayitli_) {
            kayitliOdemeyiAl(toplam.genelToplam);
        }
        odemeYaz(toplam.genelToplam);
        if (tur_.satis) {
            taksitPlaniniIzle(db_, eskiPlan, yeni, m_.secenekler.taksitli, m_.baslik.planSurumu);
        }
        m_.baslik.evrakNo = no_;
        m_.baslik.kayitliNo = no_;
    }

  private:
    // Drawn inside the save: a refusal or an error gives it back with the rollback. A number a
    // live row already holds is passed over, since the user cannot edit the number box.
    QString numara() const {
        const QString no = m_.baslik.evrakNo.trimmed();
        if (!no.isEmpty() || !tur_.seriP) {
            return no;
        }
        for (;;) {
            const QVariant n = EVRNOAL(db_, EvrakSerisi::Seri_Perakende(), true);
            const QString aday = EvrakSerisi::Seri_Perakende() + n.toString().trimmed();
            if (n.toString().trimmed().isEmpty()) {
                return aday;
            }
            try {
                numaraKullanilabilir(db_, aday, QString(), HizliSatisMesaji::NumaraKullanimda);
                return aday;
            } catch (const KayitReddi&) {
            }
        }
    }

    std::optional<TaksitSahibi> eskiSahip() const {
        if (kayitliNo_.isEmpty()) {
            return std::nullopt;
        }
        for (int tur : {tur_.kalem.evrakKodu, tur_.diger.evrakKodu}) {
            if (auto s = satisBelgesininSahibi(db_, kayitliNo_, tur)) {
                return s;
            }
        }
        return std::nullopt;
    }

    // A stored document whose "Diğ.Satışlar" changed keeps its line records: they move to the
    // type of this save and are rewritten in place.
    void turuDegistir() const {
        const int diger = politika_.evrakKodu == tur_.kalem.evrakKodu ? tur_.diger.evrakKodu
                                                                      : tur_.kalem.evrakKodu;
        if (kayitliNo_.isEmpty() || diger == politika_.evrakKodu) {
            return;
        }
        calistir(db_,
                 QStringLiteral("UPDATE Kayit SET Evrak_Kodu = ? WHERE Evrak_No = ? AND "
                                "Evrak_Kodu = ? AND islem_Kod = ? AND Sil = 0"),
                 {politika_.evrakKodu, kayitliNo_, diger, politika_.kalemIslemi});
    }

    void iptal(const QString& kosul, const QVariantList& degerler) const {
        Sorgu q(db_, QStringLiteral("UPDATE Kayit SET Sil = 1, User_Code = ? WHERE ") + kosul);
        q.bagla(kullanici_);
        for (const QVariant& d : degerler) {
            q.bagla(d);
        }
        q.calistir();
    }

    // The type the stored document's lines stand in: this save's, or the other one when
    // "Diğ.Satışlar" changed since.
    const KalemKayitPolitikasi& kayitliPolitika() const {
        const KalemKayitPolitikasi& diger =
            politika_.evrakKodu == tur_.kalem.evrakKodu ? tur_.diger : tur_.kalem;
        if (kayitliNo_.isEmpty() || diger.evrakKodu == politika_.evrakKodu) {
            return politika_;
        }
        const bool degisti =
            tekDeger(db_,
                     QStringLiteral("SELECT 1 FROM Kayit WHERE Evrak_No = ? AND Evrak_Kodu = ? "
                                    "AND islem_Kod = ? AND Sil = 0"),
                     {kayitliNo_, diger.evrakKodu, diger.kalemIslemi})
                .isValid();
        return degisti ? diger : politika_;
    }

    // Lines removed since the last save go with their cost records, as an invoice's do, under
    // the type they were stored in: before a changed "Diğ.Satışlar" moves the lines left.
    void silinenleriIptalEt() {
        const QStringList silinecek = m_.silinecekKayitlar();
        if (!silinecek.isEmpty()) {
            const KalemKayitPolitikasi& kayitli = kayitliPolitika();
            std::optional<KalemKaydedici> eski;
            if (kayitli.evrakKodu != politika_.evrakKodu) {
                eski.emplace(db_, t_, yazici_, kayitli, kullanici_);
            }
            const KalemKaydedici& kaydedici = eski ? *eski : kalemler_;
            for (const QString& no : silinecek) {
                kaydedici.kaydiIptalEt(no, kayitliNo_);
            }
        }
        m_.silinecekleriTemizle();
    }

    // Without VAT the document has no VAT record and, for a sale, no cost records.
    void digerKayitlariIptalEt() {
        if (kayitliNo_.isEmpty()) {
            m_.baslik.kdvKayitNo.clear();
            return;
        }
        QVariantList turler{tur_.kdvIslemi};
        const bool maliyetGider = tur_.kalem.maliyetIslemi && !politika_.maliyetIslemi;
        if (maliyetGider) {
            turler << *tur_.kalem.maliyetIslemi;
        }
        iptal(
            QStringLiteral("Evrak_No = ? AND Evrak_Kodu = ? AND islem_Kod IN (?, ?) AND Sil = 0"),
            {kayitliNo_, tur_.kalem.evrakKodu, turler.value(0), turler.value(1, turler.value(0))});
        m_.baslik.kdvKayitNo.clear();
        if (maliyetGider) {
            for (int i = 0; i < m_.kalemSayisi(); ++i) {
                m_.kayitNolariniYaz(i, m_.kalem(i).kayitNo, QString());
            }
        }
    }

    // A line that names no depot moves in its card's depot, "01" without one.
    void depolariDoldur() {
        const int n = kaydedilecekKalemSayisi(m_);
        HazirSorgu kartDeposu(
            db_, QStringLiteral("SELECT Depo_Kodu FROM Stok_Tanim WHERE SID2 = ? AND Sil = 0"));
        for (int i = 0; i < n; ++i) {
            EvrakKalemi k = m_.kalem(i);
            if (!k.depoKodu().trimmed().isEmpty()) {
                continue;
            }
            HazirSorgu& s = kartDeposu.calistir({k.sid.trimmed()});
            const QString depo = s.sonraki() ? s.deger(0).toString().trimmed() : QString();
            s.bitir();
            k.depo = depo.isEmpty() ? QStringLiteral("01") : depo;
            m_.kalemDegistir(i, k, false);
        }
    }

    // The VAT record at the KDV box; without VAT none. The lines and the VAT add up to the
    // grand total, so what is left over is nothing: a rounding record an earlier save wrote
    // beside them is voided.
    void toplamKayitlariniYaz(const EvrakToplamlari& toplam, const Ondalik& satirlar) {
        const Ondalik kdv = b_.digerSatis ? Ondalik() : toplam.kdv;
        if (!b_.digerSatis) {
            m_.baslik.kdvKayitNo = toplam_.kdvYaz(m_, tur_.kdvIslemi, no_, kayitliNo_, toplam.kdv);
        }
        m_.baslik.iskKayitNo = toplam_.farkYaz(m_, m_.baslik.iskKayitNo, no_, kayitliNo_,
                                               toplam.genelToplam - satirlar - kdv, Ondalik());
    }

    int odemeIslemi() const {
        if (tur_.satis && b_.kartla) {
            return Kredi_Karti_Tahsilat;
        }
        return b_.pesin ? tur_.nakitIslemi : 0;
    }

    // The cash account of the document's currency.
    KasaHesabi kasa() const {
        const QString& para = m_.baslik.paraBirimi;
        const int id = para == ParaUsd ? 2 : para == ParaEuro ? 3 : 1;
        Sorgu s(db_,
                QStringLiteral("SELECT Ana_Hs, Grup_Kodu, Hesap_Kodu, Hesap_Adi FROM Diger_Hs "
                               "WHERE ID = ?"),
                {id});
        s.calistir();
        if (!s.sonraki()) {
            throw VeriHatasi(HataNo::KayitYok, QStringLiteral("Kasa hesabı yok: %1").arg(para));
        }
        return {s.deger(0).toInt(), s.deger(1).toString(), s.deger(2).toString(),
                s.deger(3).toString()};
    }

    KasaHesabi posHesabi() const {
        if (!b_.pos ||
            !tekDeger(db_,
                      QStringLiteral("SELECT 1 FROM Diger_Hs WHERE Ana_Hs = ? AND Grup_Kodu = ? "
                                     "AND Hesap_Kodu = ?"),
                      {AnaHesapKodu::Bankalar, b_.pos->grup, b_.pos->kod})
                 .isValid() ||
            b_.pos->ana != AnaHesapKodu::Bankalar) {
            throw KayitReddi{HizliSatisMesaji::PosSeciniz};
        }
        return *b_.pos;
    }

    // The payment as stored, whatever the window's boxes say since: a card payment keeps its
    // POS and amount, never more than the sale now comes to; one that comes to nothing is no
    // payment.
    void kayitliOdemeyiAl(const Ondalik& genel) {
        const KayitliOdeme o = kayitliOdeme(db_, eskiOdeme_);
        b_.pesin = o.pesin;
        b_.kartla = o.kartla;
        b_.pos = o.pos;
        b_.kartTutari = o.kartTutari;
        if (b_.kartla && b_.kartTutari) {
            b_.kartTutari = std::min(*b_.kartTutari, genel);
        }
        if (b_.kartla && b_.kartTutari.value_or(Ondalik()) <= Ondalik()) {
            b_.kartla = false;
            b_.pos.reset();
            b_.kartTutari.reset();
        }
    }

    // One payment record per document, found by its key: rewritten when the payment changes
    // kind, voided when the document is no longer paid at once.
    void odemeYaz(const Ondalik& genel) {
        const QString& eski = eskiOdeme_;
        const int islem = odemeIslemi();
        const bool kart = islem == Kredi_Karti_Tahsilat;
        const Ondalik tutar = kart ? b_.kartTutari.value_or(genel) : genel;
        if (kart && tutar <= Ondalik()) {
            throw KayitReddi{HizliSatisMesaji::KartTutariYok};
        }
        if (islem == 0 || tutar <= Ondalik()) {
            if (!eski.isEmpty()) {
                iptal(QStringLiteral("Kayit_No = ?"), {kayitNoSayisi(eski)});
            }
            b_.odemeKayitNo.clear();
            return;
        }
        KalemTutarlari tt;
        tt.ytl = tutar;
        dovizTutari(tt, tutar, m_);
        KasaFisi f;
        f.tarih = m_.baslik.tarih;
        f.vade = m_.baslik.vade;
        f.evrakNo = no_;
        f.islemAdi =
            tekDeger(db_, QStringLiteral("SELECT islem FROM islem WHERE islem_Kod = ?"), {islem})
                .toString();
        const KasaHesabi karsi = kart ? posHesabi() : kasa();
        // Money in: the cash or POS account is charged and the customer credited; a purchase
        // paid at once charges the supplier.
        // The party on the main account its lines post it under, so the payment settles them.
        KasaHesabi parti = taraf_;
        parti.ana = kalemler_.tarafAnaHesabi();
        const bool giris = politika_.stokGirer;
        f.borclu = giris ? parti : karsi;
        f.alacakli = giris ? karsi : parti;
        f.aciklama =
            kart ? QStringLiteral("K.K.TahSilatı") : QString::fromUtf8(tur_.nakitAciklamasi);
        f.doviz = m_.baslik.paraBirimi;
        f.ytl = tt.ytl.duzMetin();
        f.usd = tt.dvz1.duzMetin();
        f.euro = tt.dvz2.duzMetin();
        f.kur = tt.kur.duzMetin();
        f.kayitNo = eski;
        if (const auto ret = kasaKaydet(db_, f)) {
            throw KayitReddi{*ret};
        }
        kaydiBagla(db_, OdemeBagi, f.kayitNo, no_, EvrakKodu::kimlikTuru(tur_.kalem.evrakKodu));
        b_.odemeKayitNo = f.kayitNo;
    }

    bool odemeKayitli_;
    QSqlDatabase db_;
    HizliBelge& b_;
    EvrakModeli& m_;
    const HizliTur& tur_;
    KalemKayitPolitikasi politika_;
    QString kullanici_;
    KayitTamponu& t_;
    Kaydedici yazici_;
    KalemKaydedici kalemler_;
    ToplamKayitlari toplam_;
    KasaHesabi taraf_;
    QString eskiOdeme_;
    QString no_;
    QString kayitliNo_;
};

// The document written inside the caller's transaction: the checks before anything is
// written, the version it was loaded in, the posting and the version it leaves. A refusal is
// thrown (KayitReddi).
void hizliYaz(const QSqlDatabase& db, HizliBelge& b, const HizliTur& tur, const QString& kullanici,
              bool odemeKayitli) {
    // The checks want a number; a new document's is drawn inside the save.
    EvrakModeli denetim = b.model;
    if (tur.seriP && denetim.baslik.evrakNo.trimmed().isEmpty()) {
        denetim.baslik.evrakNo = EvrakSerisi::Seri_Perakende();
    }
    if (const auto ret = belgeOnDenetimi(denetim, mesajlar())) {
        throw KayitReddi{*ret};
    }
    if (b.digerSatis) {
        b.model.secenekler.kdvDahil = false;
    }
    // The party's card before the document's rows (the one lock order, core/Surum.h); the sale,
    // its payment and its plan go under its group as it stands now.
    EvrakBasligi& baslik = b.model.baslik;
    const QStringList kartGruplari = cariKartiniKilitle(db, baslik.hesap);
    surumuDenetle(db, baslik.kayitliNo, baslik.surum, tur);
    baslik.grup = belgeninCariGrubu(db, baslik, kartGruplari, hizliTurleri(tur));
    HizliKaydedici(db, b, tur, kullanici, odemeKayitli).kaydet();
    b.model.baslik.surum = belgeSurumu(db, b.model.baslik.kayitliNo.trimmed(), hizliTurleri(tur));
}

// `odemeKayitli`: the stored document keeps its payment and instalments as stored.
std::optional<QString> kaydetTurle(const QSqlDatabase& db, HizliBelge& belge, const HizliTur& tur,
                                   const QString& kullanici, bool odemeKayitli = false) {
    HizliBelge kopya = belge;
    try {
        Islem islem(db);
        hizliYaz(db, kopya, tur, kullanici, odemeKayitli);
        islem.onayla();
    } catch (const KayitReddi& ret) {
        return ret.mesaj;
    }
    belge = std::move(kopya);
    return std::nullopt;
}

}  // namespace

std::optional<std::pair<QString, QString>> hesapBarkodIle(const QSqlDatabase& db,
                                                          const QString& barkod) {
    Sorgu s(db,
            QStringLiteral("SELECT Grupkod, MID1 FROM Hesaplar WHERE Sil = 0 AND MID2 = ? ORDER "
                           "BY Grupkod, MID1"),
            {barkod.trimmed()});
    s.calistir();
    if (!s.sonraki()) {
        return std::nullopt;
    }
    return std::make_pair(s.deger(0).toString(), s.deger(1).toString());
}

std::optional<QString> barkodluKart(const QSqlDatabase& db, const QString& barkod) {
    // Two indexed reads rather than one OR, which SQLite would answer by reading every card.
    const QVariant sid = tekDeger(
        db,
        QStringLiteral("SELECT SID2 FROM (SELECT SID2, SID1 FROM Stok_Tanim WHERE Barkod = "
                       "? AND Sil = 0 UNION ALL SELECT SID2, SID1 FROM Stok_Tanim WHERE "
                       "Stok_Kodu2 = ? AND Sil = 0) AS t ORDER BY SID1"),
        {barkod, barkod});
    if (!sid.isValid() || sid.isNull()) {
        return std::nullopt;
    }
    return sid.toString();
}

QList<KasaHesabi> posHesaplari(const QSqlDatabase& db) {
    Sorgu s(db,
            QStringLiteral("SELECT Ana_Hs, Grup_Kodu, Hesap_Kodu, Hesap_Adi FROM Diger_Hs WHERE "
                           "Ana_Hs = ? AND Hesap_Adi IS NOT NULL ORDER BY ID"),
            {AnaHesapKodu::Bankalar});
    s.calistir();
    QList<KasaHesabi> l;
    while (s.sonraki()) {
        l << KasaHesabi{s.deger(0).toInt(), s.deger(1).toString(), s.deger(2).toString(),
                        s.deger(3).toString()};
    }
    return l;
}

EvrakToplamlari hizliToplamlar(const EvrakModeli& m, bool digerSatis) {
    return toplamlar(m, digerSatis);
}

std::optional<QString> hizliBelgeKaydet(const QSqlDatabase& db, HizliBelge& belge,
                                        const QString& kullanici) {
    const HizliTur* tur = hizliTur(belge.model.baslik.tur);
    if (tur == nullptr || !tur->seriP) {
        return BelgeMesaji::TurSeciniz;
    }
    return kaydetTurle(db, belge, *tur, kullanici);
}

std::optional<QString> hizliKalemSil(const QSqlDatabase& db, HizliBelge& belge, int sira,
                                     const QString& kullanici) {
    EvrakModeli& m = belge.model;
    const QString kayitNo = m.kalem(sira).kayitNo.trimmed();
    if (m.baslik.kayitliNo.trimmed().isEmpty() || !kayitNoVar(kayitNo)) {
        m.kalemSil(sira);
        return std::nullopt;
    }
    const HizliTur* tur = hizliTur(m.baslik.tur);
    if (tur == nullptr || !tur->seriP) {
        return BelgeMesaji::TurSeciniz;
    }
    HizliBelge kalan = belge;
    kalan.model.kalemSil(sira);
    // A payment is changed only by a save the user confirms (the card panel's "Kaydet").
    if (const auto ret = kaydetTurle(db, kalan, *tur, kullanici, true)) {
        return ret;
    }
    belge = std::move(kalan);
    return std::nullopt;
}

std::optional<QString> hizliIadeKaydet(const QSqlDatabase& db, EvrakModeli& model, bool satisIadesi,
                                       bool digerSatis, const QString& kullanici) {
    HizliBelge b{model, digerSatis};
    const auto ret =
        kaydetTurle(db, b, *hizliTur(satisIadesi ? HizliSatisIadesi : HizliAlisIadesi), kullanici);
    if (!ret) {
        model = std::move(b.model);
    }
    return ret;
}

std::optional<QString> hizliIrsaliyeKaydet(const QSqlDatabase& db, EvrakModeli& model,
                                           const QString& kullanici) {
    const HizliTur* tur = nullptr;
    for (const HizliTur& t : irsaliyeTurleri) {
        if (*t.ad == model.baslik.tur) {
            tur = &t;
        }
    }
    if (tur == nullptr) {
        return BelgeMesaji::TurSeciniz;
    }
    HizliBelge b{model};
    const auto ret = kaydetTurle(db, b, *tur, kullanici);
    if (!ret) {
        model = std::move(b.model);
    }
    return ret;
}

std::optional<YuklenenHizliBelge> hizliBelgeYukle(const QSqlDatabase& db,
                                                  const FaturaYuklemeIstegi& istek) {
    FaturaYuklemeIstegi i = istek;
    i.evrakNo = i.evrakNo.trimmed();
    i.komisyonla = false;
    // The version over both types its save may move its lines between, read before the rows:
    // a save landing in between leaves an older version beside its rows, which refuses the next
    // save rather than letting it write over that save.
    const HizliTur& satis = turlerTablosu[0];
    const HizliTur& alis = turlerTablosu[1];
    const QString satisSurumu = belgeSurumu(db, i.evrakNo, hizliTurleri(satis));
    const QString alisSurumu = belgeSurumu(db, i.evrakNo, hizliTurleri(alis));
    std::optional<YuklenenFatura> f = evrakYukle(db, i, yuklemeTurleri);
    if (!f) {
        return std::nullopt;
    }
    YuklenenHizliBelge y{std::move(*f)};
    y.fatura.baslik.surum = y.fatura.baslik.tur == *alis.ad ? alisSurumu : satisSurumu;
    y.digerSatis =
        tekDeger(db,
                 QStringLiteral("SELECT 1 FROM Kayit WHERE Evrak_No = ? AND Evrak_Kodu IN (?, ?) "
                                "AND Sil = 0"),
                 {i.evrakNo, Diger_Hizli_Satis, Diger_Hizli_Alis})
            .isValid();
    const KayitliOdeme o = kayitliOdeme(
        db, odemeKaydi(db, i.evrakNo,
                       y.fatura.baslik.tur == HizliAlisTuru ? Hizli_Alis : Hizli_Satis, QString()));
    y.odemeKayitNo = o.kayitNo;
    y.pesin = o.pesin;
    y.kartla = o.kartla;
    y.pos = o.pos;
    y.kartTutari = o.kartTutari;
    return y;
}

int hizliBelgeSil(const QSqlDatabase& db, const QString& evrakNo, const QString& surum,
                  const QString& odemeKayitNo, const QString& kullanici,
                  const QString& planSurumu) {
    const QString no = evrakNo.trimmed();
    if (no.isEmpty()) {
        return 0;
    }
    Islem islem(db);
    const std::optional<int> aile = canliBelgeAilesi(db, no);
    if (!aile) {
        return 0;
    }
    surumuDenetle(db, no, surum, *belgeTuru<HizliTur>(turlerTablosu, *aile));
    const QString odeme = odemeKaydi(db, no, *aile, odemeKayitNo);
    // The number series before the first row is voided, as a document's delete takes it: the
    // voided lines move the stock sums a save's lines move.
    belgeNumarasiniKilitle(db);
    std::optional<TaksitSahibi> plan = satisBelgesininSahibi(db, no, Hizli_Satis);
    if (!plan) {
        plan = satisBelgesininSahibi(db, no, Diger_Hizli_Satis);
    }
    if (plan) {
        planKilidiniAl(db);
    }
    Sorgu q(db,
            QStringLiteral("UPDATE Kayit SET Sil = 1, User_Code = ? WHERE Evrak_No = ? AND "
                           "Evrak_Kodu IN (?, ?, ?, ?) AND Sil = 0"),
            {kullanici, no, Hizli_Satis, Hizli_Alis, Diger_Hizli_Satis, Diger_Hizli_Alis});
    q.calistir();
    const int iptal = q.etkilenen();
    if (iptal > 0 && !odeme.isEmpty()) {
        bagliKaydiIptalEt(db, odeme, kullanici);
    }
    if (iptal > 0 && plan) {
        gorulenPlaniIptalEt(db, *plan, planSurumu);
    }
    islem.onayla();
    return iptal;
}

}  // namespace onm
