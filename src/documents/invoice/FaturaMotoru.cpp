/*
 * Posts and voids invoices of four kinds, whose differences sit in the table that turler()
 * returns. faturaKaydet checks the model, then belgeyiKaydet runs a FaturaKaydedici on a copy of
 * it, which writes lines, VAT, total difference, commission, counters, trips and instalment plan
 * in a fixed order. faturaSil voids the records and frees the trips in one transaction. A trip's
 * own row names the invoice that bills it now, while Sefer_Fatura_Bagi keeps a lasting tie, so
 * marks are changed first and ties added after. Screen and ledger take the commission from the
 * same function.
 */
#include "documents/invoice/FaturaMotoru.h"

#include <array>

#include "core/EvrakServisleri.h"
#include "core/Kodlar.h"
#include "documents/BelgeBagi.h"
#include "documents/BelgeKaydi.h"
#include "documents/ToplamKayitlari.h"
#include "documents/invoice/FaturaPolitikasi.h"
#include "platform/db/Baglanti.h"
#include "platform/db/Lehce.h"
#include "platform/db/Sorgu.h"
#include "platform/format/TurkceMetin.h"

namespace onm {
namespace {

const Ondalik Yuz(100);

// The trips a sales invoice bills carry its number beside the account they are billed to
// (Ftr_MID1): that pair, on a trip still marked, is the tie to the stored invoice. A trip freed
// before keeps its old number unmarked, so a later invoice of that number never takes it.
const QString FaturaliSefer = QStringLiteral("Ftr <> 0 AND Ftr_No = ? AND Ftr_MID1 = ?");

// The table name is placed into the SQL text, since a table cannot be a bound parameter; the name
// shown to the user holds Turkish letters and is read as UTF-8.
struct SeferTablosu {
    const char* tablo;
    const char* ad;
};
// Sefer_Fatura_Bagi's Yurt_Ici of a table is its place in SeferTablolari.
const std::array<SeferTablosu, 2> SeferTablolari{
    {{"Sefer_H_Yd", "Yurt Dışı"}, {"Sefer_H_Yi", "Yurt İçi"}}};

// The trips the stored invoice `sahip` bills, kind by kind by their trip numbers ("Yurt Dışı
// Sefer No: S-1, S-2"); empty when it bills none.
QString faturaliSeferler(const QSqlDatabase& db, const TaksitSahibi& sahip) {
    QStringList turler;
    for (const SeferTablosu& t : SeferTablolari) {
        Sorgu s(db,
                QStringLiteral("SELECT Sefer_No, Kayit_No FROM %1 WHERE %2 ORDER BY Kayit_No")
                    .arg(QLatin1String(t.tablo), FaturaliSefer),
                {sahip.no.trimmed(), sahip.hesap.trimmed()});
        s.calistir();
        QStringList nolar;
        while (s.sonraki()) {
            // A trip without a number is named by its record number, so record 57 reads "#57" and
            // the refusal never shows a blank.
            const QString no = s.deger(0).toString().trimmed();
            nolar << (no.isEmpty() ? QLatin1Char('#') + s.deger(1).toString() : no);
        }
        if (!nolar.isEmpty()) {
            turler << QString::fromUtf8(t.ad) + QStringLiteral(" Sefer No: ") +
                          nolar.join(QStringLiteral(", "));
        }
    }
    return turler.join(QStringLiteral("; "));
}

// Group and account must both match. Padding is trimmed, so "S01 " and "S01" are the same account
// and do not trigger the refusal.
bool ayniHesap(const TaksitSahibi& a, const TaksitSahibi& b) {
    return a.grup.trimmed() == b.grup.trimmed() && a.hesap.trimmed() == b.hesap.trimmed();
}

// Trips are billed to the account they name, so an invoice that bills them never moves to
// another: refused, before anything is written, in words that name them.
void seferliFaturaHesabiniKoru(const QSqlDatabase& db, const TaksitSahibi& eski,
                               const TaksitSahibi& yeni) {
    if (ayniHesap(eski, yeni)) {
        return;
    }
    const QString seferler = faturaliSeferler(db, eski);
    if (!seferler.isEmpty()) {
        throw KayitReddi{FaturaMesaji::seferliHesapDegismez(seferler)};
    }
}

// The trips of the stored invoice `eski` follow it to its new number and date (`yeni`, of the
// same account), or go back to the trip lists when it is deleted (no `yeni`). Linked rows: locked
// here, after the number series and the counters.
void faturaSeferleriniIzle(const QSqlDatabase& db, const TaksitSahibi& eski,
                           const std::optional<TaksitSahibi>& yeni, const QDate& tarih) {
    for (const SeferTablosu& t : SeferTablolari) {
        if (yeni) {
            // The new number and date are bound before the old number and account that find the
            // rows. Ftr and Ftr_MID1 stay as they are, because the account cannot have changed
            // while trips are billed.
            calistir(db,
                     QStringLiteral("UPDATE %1 SET Ftr_No = ?, Ftr_Tarih = ? WHERE %2")
                         .arg(QLatin1String(t.tablo), FaturaliSefer),
                     {yeni->no.trimmed(), tarih, eski.no.trimmed(), eski.hesap.trimmed()});
        } else {
            // Only the mark is cleared. The number stays on the trip, but FaturaliSefer no longer
            // matches it.
            calistir(db,
                     QStringLiteral("UPDATE %1 SET Ftr = 0 WHERE %2")
                         .arg(QLatin1String(t.tablo), FaturaliSefer),
                     {eski.no.trimmed(), eski.hesap.trimmed()});
        }
    }
    if (yeni) {
        // Runs after the updates because it finds the trips by the number they carry now. When A10
        // becomes A12, the trips gain a tie to A12 and the tie to A10 remains.
        faturaliSeferleriBagla(db, yeni->no, eski.hesap);
    }
}

// The last four flags of a row are, in order, komisyon, seriF, ftrBas and taksit. They are set by
// position, so a change to the field order of FaturaTuru must be repeated here. The vector is
// static, which keeps the pointers that faturaTuru hands out valid.
const std::vector<FaturaTuru>& turler() {
    using namespace IslemKodu;
    using namespace EvrakKodu;
    static const std::vector<FaturaTuru> t{
        {SatisFaturasi,
         {Satis_Faturasi, Satis_Kalemi, Satis_Maliyeti, false},
         Satis_Kdv,
         true,
         true,
         false,
         true},
        {AlisFaturasi,
         {Alis_Faturasi, Alis_Kalemi, std::nullopt, true},
         Alis_Kdv,
         false,
         false,
         false,
         false},
        {SatisIadeFaturasi,
         {Satis_Iade_Faturasi, Satis_Iade_Kalemi, Satis_Iade_Maliyeti, true},
         Satis_Iade_Kdv,
         false,
         false,
         false,
         false},
        {AlisIadeFaturasi,
         {Alis_Iade_Faturasi, Alis_Iade_Kalemi, std::nullopt, false},
         Alis_Iade_Kdv,
         false,
         true,
         true,
         false},
    };
    return t;
}

// One save of one invoice, used once inside the caller's transaction. The members are built in the
// order they are declared, and that order matters: yazici_ needs t_, kalemler_ needs yazici_, and
// toplam_ needs all three. no_ is the number being saved under, kayitliNo_ the one it is stored
// under, empty for a new invoice.
class FaturaKaydedici {
  public:
    FaturaKaydedici(const QSqlDatabase& db, EvrakModeli& m, const FaturaTuru& tur,
                    const QString& kullanici)
        : db_(db),
          m_(m),
          tur_(tur),
          t_(kayitTamponu()),
          yazici_(db, t_, kullanici),
          kalemler_(db, t_, yazici_, tur.kalem, kullanici),
          toplam_(db, t_, yazici_, kalemler_, kullanici) {
        // The buffer is held by reference and comes from outside this object, so it is reset
        // before the first record is built.
        t_.sifirla();
        no_ = m.baslik.evrakNo.trimmed();
        kayitliNo_ = m.baslik.kayitliNo.trimmed();
    }

    void kaydet() {
        // Settles the final number first, since the lines, the commission, the trips and the plan
        // are all written under it.
        no_ = kayitNumarasi(db_, m_.baslik, FaturaMesaji::NumaraKullanimda);
        // The party the stored invoice had, before its records are rewritten.
        const std::optional<TaksitSahibi> eskiPlan =
            tur_.taksit && !kayitliNo_.isEmpty()
                ? satisBelgesininSahibi(db_, kayitliNo_, tur_.kalem.evrakKodu)
                : std::nullopt;
        const TaksitSahibi yeni{no_, m_.baslik.grup, m_.baslik.hesap, tur_.kalem.evrakKodu};
        if (tur_.taksit) {
            belgeninPlanKilidiniAl(db_, eskiPlan, yeni, m_.secenekler.taksitli);
        }
        if (eskiPlan) {
            // Has to come before the first write below, and needs the stored party read above:
            // once the records are rewritten, the old account could no longer be compared.
            seferliFaturaHesabiniKoru(db_, *eskiPlan, yeni);
        }
        for (const QString& kayitNo : m_.silinecekKayitlar()) {
            // Deleted lines are voided under the stored number. If A10 is being saved as A12,
            // their records still belong to A10.
            kalemler_.kaydiIptalEt(kayitNo, kayitliNo_);
        }
        m_.silinecekleriTemizle();
        faturaKayitlariniYaz(db_, m_, tur_, kalemler_, toplam_, no_, kayitliNo_);
        if (tur_.komisyon) {
            komisyonYaz();
        }
        sayaclar();
        if (tur_.taksit) {
            if (eskiPlan) {
                faturaSeferleriniIzle(db_, *eskiPlan, yeni, m_.baslik.tarih);
            }
            taksitPlaniniIzle(db_, eskiPlan, yeni, m_.secenekler.taksitli, m_.baslik.planSurumu);
        }
        // The model takes the number only after the steps above have gone through; from here on
        // the invoice counts as stored under it.
        m_.baslik.evrakNo = no_;
        m_.baslik.kayitliNo = no_;
    }

  private:
    // Writes, rewrites or voids the salesman's commission record so that it matches the lines just
    // posted, and leaves its number in the model.
    void komisyonYaz() {
        const KomisyonHesabi h = plasiyerKomisyonu(db_, m_);
        const IslemHesaplari ih = islemHesaplari(db_, IslemKodu::Plasiyer_Komisyonu);
        const int evrakKodu = ih.evrakKodu.toInt();
        // The commission's document number is the invoice's with this prefix, so invoice 1250 has
        // PL1250.
        const QString onEk = QStringLiteral("PL");
        // Only the record tied to the stored invoice is its own, whatever the window names.
        const QString eski =
            bagliKayit(db_, KomisyonBagi, kayitliNo_, tur_.kalem.evrakKodu, m_.baslik.plKayitNo);
        // An emptied salesman earns nothing: the panel shows 0,00, and so does the ledger.
        if (!h.plasiyer || (kayitNoVar(eski) && h.toplam.sifirMi())) {
            // Reached without a salesman, or when an existing record's total has fallen to zero.
            // The old record is voided under its old number, and the model's record number is
            // cleared either way.
            if (kayitNoVar(eski)) {
                toplam_.iptal(eski, onEk + kayitliNo_, evrakKodu);
            }
            m_.baslik.plKayitNo.clear();
            return;
        }
        KalemTutarlari tutar;
        tutar.ytl = h.toplam;
        // One account is unpacked from the transaction's borc setting, the other is the salesman's
        // own. The amount is set in ytl alone.
        const ToplamKaydi k{paketliHesap(ih.borc, 5),
                            {h.plasiyer->anaHs, h.plasiyer->grup, h.plasiyer->hesap},
                            IslemKodu::Plasiyer_Komisyonu,
                            evrakKodu,
                            onEk + no_,
                            tutar,
                            {},
                            m_.baslik.aciklama};
        m_.baslik.plKayitNo = toplam_.yaz(k, m_, eski, onEk + kayitliNo_);
        // The tie is renewed under the new number, because the next save and the delete find the
        // commission through it and not through the window.
        kaydiBagla(db_, KomisyonBagi, m_.baslik.plKayitNo, no_, tur_.kalem.evrakKodu);
    }

    void sayaclar() { faturaSayaclari(db_, tur_, no_, kayitliNo_.isEmpty()); }

    QSqlDatabase db_;
    EvrakModeli& m_;
    const FaturaTuru& tur_;
    KayitTamponu& t_;
    Kaydedici yazici_;
    KalemKaydedici kalemler_;
    ToplamKayitlari toplam_;
    QString no_;
    QString kayitliNo_;
};

}  // namespace

void faturaKayitlariniYaz(const QSqlDatabase& db, EvrakModeli& m, const FaturaTuru& tur,
                          KalemKaydedici& kalemler, ToplamKayitlari& toplam, const QString& no,
                          const QString& kayitliNo) {
    secenekSatiriYaz(db, no, kayitliNo, m, tur.kalem.evrakKodu);
    // The posted line sum is kept, since the difference record below is measured against it.
    const Ondalik satirlar = kalemleriYaz(kalemler, m, kalemOrtagi(m, no, kayitliNo));
    const EvrakToplamlari t = m.toplamlar();
    m.baslik.kdvKayitNo = toplam.kdvYaz(m, tur.kdvIslemi, no, kayitliNo, t.kdv);
    // The record takes whatever the grand total differs by from lines plus VAT. Lines of 1000, VAT
    // of 180 and a grand total of 1080 give 1080 - 1000 - 180 = -100. Without a general discount
    // the rate passed is 0, but a difference such as 0.01 is still handed over.
    m.baslik.iskKayitNo =
        toplam.farkYaz(m, m.baslik.iskKayitNo, no, kayitliNo, t.genelToplam - satirlar - t.kdv,
                       m.secenekler.genelIskonto ? m.secenekler.genelIskontoOrani : Ondalik());
}

namespace {

const BelgeMesajlari& faturaMesajlari() {
    using namespace FaturaMesaji;
    static const BelgeMesajlari m{NumaraYok,    HesapSeciniz, TarihHatali,     KalemYok,
                                  GecersizPara, KurYok,       NumaraKullanimda};
    return m;
}

// Answers the first refusal found, or nothing when the invoice may be posted. It only reads the
// model, so it can run before the transaction.
std::optional<QString> onDenetim(const EvrakModeli& m, const FaturaTuru& tur) {
    if (const auto ret = belgeOnDenetimi(m, faturaMesajlari())) {
        return ret;
    }
    // A sales invoice may carry a series letter ("A1250"); only the company's next-invoice
    // number, which a purchase return sets past its own, needs a plain number.
    bool sayi = false;
    m.baslik.evrakNo.trimmed().toLongLong(&sayi);
    // Only purchase returns have ftrBas, so "A1250" is refused for them and accepted for the other
    // kinds.
    if (tur.ftrBas && !sayi) {
        return FaturaMesaji::NumaraSayiDegil;
    }
    return std::nullopt;
}

}  // namespace

// The text must match exactly, with no trimming or change of case. A null answer means the type is
// unknown, and callers have to test for it.
const FaturaTuru* faturaTuru(const QString& tur) {
    for (const FaturaTuru& t : turler()) {
        if (t.ad == tur) {
            return &t;
        }
    }
    return nullptr;
}

const FaturaTuru* faturaTuru(int evrakKodu) {
    for (const FaturaTuru& t : turler()) {
        if (t.kalem.evrakKodu == evrakKodu) {
            return &t;
        }
    }
    return nullptr;
}

BelgePlasiyeri belgePlasiyeri(const QSqlDatabase& db, const EvrakBasligi& b) {
    return plasiyerBul(db, b.plasiyer, b.plasiyerHesabi);
}

// Every input line gives one result line in the same order, even when it earns nothing; the
// commission grid relies on this to pair rows by index.
KomisyonHesabi plasiyerKomisyonu(const QSqlDatabase& db,
                                 const std::optional<PlasiyerHesabi>& plasiyer,
                                 const std::vector<KomisyonGirdisi>& kalemler, int basamak) {
    KomisyonHesabi h;
    h.plasiyer = plasiyer;
    const QList<KomisyonOrani> oranlar =
        plasiyer ? plasiyerOranlari(db, *plasiyer) : QList<KomisyonOrani>();
    for (const KomisyonGirdisi& k : kalemler) {
        KomisyonSatiri s{{}, k.stokAdi, {}, QStringLiteral("0"), {}};
        // If several cards share the SID2, the one with the lowest Sil gives the group. A line
        // without a card ends up with an empty group.
        const QString grup = tekDeger(db,
                                      QStringLiteral("SELECT Stok_Grubu FROM Stok_Tanim WHERE "
                                                     "SID2 = ? ORDER BY Sil"),
                                      {k.stokKodu.trimmed()})
                                 .toString()
                                 .trimmed();
        for (const KomisyonOrani& o : oranlar) {
            if (o.stokGrubu.trimmed() != grup) {
                continue;
            }
            s.grupKodu = o.stokGrubu;
            s.grupAdi =
                tekDeger(db, QStringLiteral("SELECT Grupadi FROM Gruplar WHERE Grup = ?"), {grup})
                    .toString();
            // A matching group without a rate still shows its code and name, but keeps the rate
            // "0" and earns nothing.
            if (o.oran) {
                const Ondalik oran = Ondalik::sayidan(*o.oran);
                s.oran = oran.duzMetin();
                // The rate is a percentage, and each line is rounded by itself. At 5 and two
                // decimals, 33.33 earns 1.6665, so 1.67; three such lines total 5.01, where
                // rounding their sum once would give 5.00. The divisor is the constant 100, so the
                // division has a result to dereference.
                s.tutar = (*bol(k.tutar * oran, Yuz)).yuvarla(basamak);
            }
            // The first rate of the group decides; later ones for the same group are not looked
            // at.
            break;
        }
        h.toplam += s.tutar;
        h.satirlar.push_back(s);
    }
    return h;
}

KomisyonHesabi plasiyerKomisyonu(const QSqlDatabase& db, const EvrakModeli& m) {
    std::vector<KomisyonGirdisi> kalemler;
    // Only lines that will be saved earn commission, so the result can be shorter than the model's
    // line list.
    const int n = kaydedilecekKalemSayisi(m);
    for (int i = 0; i < n; ++i) {
        const EvrakKalemi& k = m.kalem(i);
        kalemler.push_back({k.sid, k.stokAdi, k.tutar});
    }
    return plasiyerKomisyonu(db, belgePlasiyeri(db, m.baslik).hesap, kalemler,
                             maskeBasamagi(m.maskeler.tutar));
}

// The checks run from cheap to costly and before any write: type, content, then the salesman
// lookup in the database. Each refusal comes back as text for the user.
std::optional<QString> faturaKaydet(const QSqlDatabase& db, EvrakModeli& model,
                                    const QString& kullanici) {
    const FaturaTuru* tur = faturaTuru(model.baslik.tur);
    if (tur == nullptr) {
        return FaturaMesaji::TurSeciniz;
    }
    if (const auto ret = onDenetim(model, *tur)) {
        return ret;
    }
    // Checked only for kinds that pay commission; a salesman name shared by several people does
    // not hold up the others.
    if (tur->komisyon && belgePlasiyeri(db, model.baslik).belirsiz) {
        return FaturaMesaji::PlasiyerBelirsiz;
    }
    // The posting works on a copy, so a refusal or an error halfway does not leave half-set record
    // numbers in the caller's model.
    return belgeyiKaydet(db, model, {tur->kalem.evrakKodu}, [&](EvrakModeli& kopya) {
        FaturaKaydedici(db, kopya, *tur, kullanici).kaydet();
    });
}

void faturaSayaclari(const QSqlDatabase& db, const FaturaTuru& tur, const QString& no, bool yeni) {
    bool sayi = false;
    const qlonglong n = no.trimmed().toLongLong(&sayi);
    // A number with letters, such as "A1250", moves neither counter.
    if (!sayi) {
        return;
    }
    // The series counter moves for new invoices only; saving a stored one again, even under
    // another number, leaves it alone.
    if (tur.seriF && yeni) {
        sayaciYakala(db, EvrakSerisi::Seri_Fatura(), no);
    }
    if (tur.ftrBas) {
        // The condition keeps the counter from going down. Number 1250 asks for 1251: a null or
        // 1200 is raised, while 1300 matches no row and stays.
        calistir(db,
                 QStringLiteral("UPDATE SIRKET SET Ftr_Bas = ? WHERE Ftr_Bas IS NULL OR "
                                "Ftr_Bas < ?"),
                 {n + 1, n + 1});
    }
}

int faturaSil(const QSqlDatabase& db, const QString& evrakNo, int evrakKodu,
              const QString& kullanici, const QString& yuklenen, const QString& planSurumu) {
    const QString no = evrakNo.trimmed();
    if (no.isEmpty()) {
        return 0;
    }
    // The version check, the voids and the freeing of trips share this transaction, which is
    // committed by onayla at the end.
    Islem islem(db);
    silinecekBelgeyiDenetle(db, no, {evrakKodu}, yuklenen);
    // May be null for a document type outside the table. The records are then still voided, but
    // plan, commission and trips are left out.
    const FaturaTuru* tur = faturaTuru(evrakKodu);
    // Instalments and trips are a sales invoice's only; its party is read before its records
    // are voided.
    const std::optional<TaksitSahibi> sahip =
        tur != nullptr && tur->taksit ? satisBelgesininSahibi(db, no, evrakKodu) : std::nullopt;
    const int iptal = belgeyiVePlaniniIptalEt(db, no, evrakKodu, kullanici,
                                              tur != nullptr && tur->taksit, planSurumu);
    if (tur != nullptr && tur->komisyon) {
        // Found through the tie and voided separately, because the commission is a record of its
        // own under the PL number.
        const QString komisyon = bagliKayit(db, KomisyonBagi, no, evrakKodu);
        if (!komisyon.isEmpty()) {
            bagliKaydiIptalEt(db, komisyon, kullanici);
        }
    }
    if (sahip) {
        // Without a new owner the trips are freed; the empty date is not used on that path.
        faturaSeferleriniIzle(db, *sahip, std::nullopt, {});
    }
    islem.onayla();
    return iptal;
}

void faturaliSeferleriBagla(const QSqlDatabase& db, const QString& no, const QString& hesap) {
    // The index is stored as Yurt_Ici, 0 for Sefer_H_Yd and 1 for Sefer_H_Yi, so swapping the
    // entries of SeferTablolari would misread the ties already saved.
    for (std::size_t i = 0; i < SeferTablolari.size(); ++i) {
        const int yurtIci = static_cast<int>(i);
        // NOT EXISTS makes a repeated save harmless: a trip already tied to this number and
        // account is passed over, and only newly billed trips add a row.
        calistir(
            db,
            QStringLiteral(
                "INSERT INTO Sefer_Fatura_Bagi (Yurt_Ici, Sefer_Kayit_No, "
                "Ftr_No, Ftr_MID1) SELECT CAST(? AS INTEGER), s.Kayit_No, s.Ftr_No, s.Ftr_MID1 "
                "FROM %1 s WHERE s.Ftr <> 0 AND s.Ftr_No = ? AND s.Ftr_MID1 = ? "
                "AND NOT EXISTS (SELECT 1 FROM Sefer_Fatura_Bagi b WHERE "
                "b.Yurt_Ici = ? AND b.Sefer_Kayit_No = s.Kayit_No AND b.Ftr_No "
                "= s.Ftr_No AND b.Ftr_MID1 = s.Ftr_MID1)")
                .arg(QLatin1String(SeferTablolari[i].tablo)),
            {yurtIci, no.trimmed(), hesap.trimmed(), yurtIci});
    }
}

// Starts from the ties and not from the trips' marks, so it also returns trips since freed or
// billed again. For a trip that moved from A10 to A15, asking for A10 gives faturali true and
// faturaNo A15, and the caller must compare the numbers.
std::vector<FaturaSeferi> faturaninSeferleri(const QSqlDatabase& db, const QString& no,
                                             const QString& hesap) {
    std::vector<FaturaSeferi> seferler;
    for (std::size_t i = 0; i < SeferTablolari.size(); ++i) {
        const SeferTablosu& t = SeferTablolari[i];
        Sorgu s(db,
                QStringLiteral("SELECT s.Sefer_No, s.Kayit_No, s.Ftr, s.Ftr_No FROM %1 s WHERE "
                               "s.Kayit_No IN (SELECT b.Sefer_Kayit_No FROM Sefer_Fatura_Bagi b "
                               "WHERE b.Yurt_Ici = ? AND b.Ftr_No = ? AND b.Ftr_MID1 = ?) "
                               "ORDER BY s.Kayit_No%2")
                    .arg(QLatin1String(t.tablo),
                         sunucuMu(db) ? QStringLiteral(" FOR UPDATE") : QString()),
                {static_cast<int>(i), no.trimmed(), hesap.trimmed()});
        s.calistir();
        while (s.sonraki()) {
            const QString seferNo = s.deger(0).toString().trimmed();
            seferler.push_back(
                {QString::fromUtf8(t.ad),
                 seferNo.isEmpty() ? QLatin1Char('#') + s.deger(1).toString() : seferNo,
                 s.deger(2).toInt() != 0, s.deger(3).toString().trimmed()});
        }
    }
    return seferler;
}

}  // namespace onm
