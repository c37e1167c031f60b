/*
 * Writes postings from the buffer t_ into the header table Kayit and the detail tables Cari_H,
 * Stok_H, Cari_Sip, Stok_Sip and Cek_. The single writers build on each other: the header comes
 * first, then the amount row, then the stock or cheque row, and t_.SonKayitNo carries the header's
 * number to the rows after it. Rewrites find their rows by t_.HedefKayitNo. A bulk section runs
 * inside an open transaction: topluBasla opens it, biriktir and yenidenBiriktir collect records,
 * gonder sends them in batches, and topluBitir sends the rest.
 */
#include "core/Kaydedici.h"

#include <QDate>
#include <QSet>
#include <QSqlError>
#include <array>
#include <cmath>

#include "core/CariGrubu.h"
#include "core/CariHesapSatirlari.h"
#include "core/EvrakServisleri.h"
#include "core/Oturum.h"
#include "platform/db/Baglanti.h"
#include "platform/db/CokSatirliEkleme.h"
#include "platform/db/CokSatirliGuncelleme.h"
#include "platform/db/Lehce.h"
#include "platform/db/Sorgu.h"
#include "platform/db/VeriHatasi.h"
#include "platform/format/TurkceMetin.h"

namespace onm {
namespace {

// The columns each writer names, in the order of its values.
const QStringList BaslikSutunlari{
    QStringLiteral("Tarih"),     QStringLiteral("B_Hs"),       QStringLiteral("B_Gr"),
    QStringLiteral("B_MID"),     QStringLiteral("A_Hs"),       QStringLiteral("A_Gr"),
    QStringLiteral("A_MID"),     QStringLiteral("Evrak_Kodu"), QStringLiteral("Evrak_No"),
    QStringLiteral("islem_Kod"), QStringLiteral("User_Code")};
// cariHDegerleri must keep to this order, which the single insert and the batch insert in Toplu
// share. The rewrite list CariHGuncellemeSutunlari is ordered differently, with Vade last.
const QStringList CariHSutunlari{
    QStringLiteral("Kayit_No"),   QStringLiteral("Aciklama"),     QStringLiteral("islem_Dvz"),
    QStringLiteral("Doviz_Kuru"), QStringLiteral("iskonto_Oran"), QStringLiteral("iskonto"),
    QStringLiteral("Vade"),       QStringLiteral("Tutar_Ytl"),    QStringLiteral("B_Fiyat"),
    QStringLiteral("Tutar_Dvz1"), QStringLiteral("Tutar_Dvz2"),   QStringLiteral("Alis_Kyt_No"),
    QStringLiteral("KDV")};
// Depo_Kodu stands before KDV here but after it in StokSipSutunlari, so the two value lists cannot
// be swapped. The last three columns are the block gosterilenDegerleri appends.
const QStringList StokHSutunlari{QStringLiteral("Kayit_No"),
                                 QStringLiteral("Lot_No"),
                                 QStringLiteral("Stok_Kodu"),
                                 QStringLiteral("Giren1"),
                                 QStringLiteral("Cikan1"),
                                 QStringLiteral("Birim1"),
                                 QStringLiteral("Giren2"),
                                 QStringLiteral("Cikan2"),
                                 QStringLiteral("Birim2"),
                                 QStringLiteral("Aciklama1"),
                                 QStringLiteral("Aciklama2"),
                                 QStringLiteral("Depo_Kodu"),
                                 QStringLiteral("KDV"),
                                 QStringLiteral("Girilen_Fiyat"),
                                 QStringLiteral("Kdv_Dahil_Tutar"),
                                 QStringLiteral("Kdv_Dahil_Fiyat")};
// sipCariDegerleri follows this order. sipCariGuncelle spells out its own statements, in which
// B_Fiyat comes before Tutar_Ytl, so a column added here has to be added there separately.
const QStringList CariSipSutunlari{
    QStringLiteral("Kayit_No"),   QStringLiteral("Aciklama"),     QStringLiteral("islem_Dvz"),
    QStringLiteral("Doviz_Kuru"), QStringLiteral("iskonto_Oran"), QStringLiteral("iskonto"),
    QStringLiteral("Sip_Veren"),  QStringLiteral("Evrak_No"),     QStringLiteral("Vade"),
    QStringLiteral("Tutar_Ytl"),  QStringLiteral("B_Fiyat"),      QStringLiteral("Tutar_Dvz1"),
    QStringLiteral("Tutar_Dvz2"), QStringLiteral("Alis_Kyt_No")};
// sipStokDegerleri supplies both the insert and the rewrite, and the UPDATE text in sipStokYaz
// repeats this order by hand. A column added here needs the same place there.
const QStringList StokSipSutunlari{
    QStringLiteral("Kayit_No"),        QStringLiteral("Lot_No"),
    QStringLiteral("Stok_Kodu"),       QStringLiteral("Giren1"),
    QStringLiteral("Cikan1"),          QStringLiteral("Birim1"),
    QStringLiteral("Giren2"),          QStringLiteral("Cikan2"),
    QStringLiteral("Birim2"),          QStringLiteral("Aciklama1"),
    QStringLiteral("Aciklama2"),       QStringLiteral("KDV"),
    QStringLiteral("Depo_Kodu"),       QStringLiteral("Girilen_Fiyat"),
    QStringLiteral("Kdv_Dahil_Tutar"), QStringLiteral("Kdv_Dahil_Fiyat")};
// The columns a rewrite sets in its amount and stock rows, in the order of their values.
const QStringList CariHGuncellemeSutunlari{
    QStringLiteral("Kayit_No"),   QStringLiteral("Aciklama"),     QStringLiteral("islem_Dvz"),
    QStringLiteral("Doviz_Kuru"), QStringLiteral("iskonto_Oran"), QStringLiteral("iskonto"),
    QStringLiteral("Tutar_Ytl"),  QStringLiteral("B_Fiyat"),      QStringLiteral("Tutar_Dvz1"),
    QStringLiteral("Tutar_Dvz2"), QStringLiteral("Alis_Kyt_No"),  QStringLiteral("KDV"),
    QStringLiteral("Vade")};
// Lot_No comes before Kayit_No here, the reverse of StokHSutunlari. Depo_Kodu is absent;
// stokHGuncelle adds that column itself for a transfer.
const QStringList StokHGuncellemeSutunlari{
    QStringLiteral("Lot_No"),         QStringLiteral("Kayit_No"),
    QStringLiteral("Stok_Kodu"),      QStringLiteral("Giren1"),
    QStringLiteral("Cikan1"),         QStringLiteral("Birim1"),
    QStringLiteral("Giren2"),         QStringLiteral("Cikan2"),
    QStringLiteral("Birim2"),         QStringLiteral("Aciklama1"),
    QStringLiteral("Aciklama2"),      QStringLiteral("KDV"),
    QStringLiteral("Girilen_Fiyat"),  QStringLiteral("Kdv_Dahil_Tutar"),
    QStringLiteral("Kdv_Dahil_Fiyat")};
// Where each rewrite row carries its posting's number.
constexpr int CariHGuncellemeNo = 0;
// Lot_No holds place 0 in StokHGuncellemeSutunlari, so the posting's number is at 1. yenidenYolla
// overwrites the value at this place, so reordering the list means changing the index with it.
constexpr int StokHGuncellemeNo = 1;
// The detail tables of a posting, in the order a batch sends them after the headers.
const QString DetayTablolari[] = {QStringLiteral("Cari_H"), QStringLiteral("Stok_H"),
                                  QStringLiteral("Cari_Sip"), QStringLiteral("Stok_Sip")};
// Entry i lists the columns of DetayTablolari[i], and Kayit::detaylar uses the same index: 0
// amounts, 1 stock, 2 order amounts, 3 order stock.
const QStringList* const DetaySutunlari[] = {&CariHSutunlari, &StokHSutunlari, &CariSipSutunlari,
                                             &StokSipSutunlari};
const QString KayitTablosu = QStringLiteral("Kayit");
const QString KayitNumarasi = QStringLiteral("Kayit_No");
const QString TopluKayitNoktasi = QStringLiteral("toplu_kayit");

// Serialises the lot draw between users of one server database until the saving
// transaction ends; the embedded engine's write transaction already does.

VeriHatasi turHatasi(const char* alan, const QVariant& deger) {
    return VeriHatasi(HataNo::TurUyusmazligi, QStringLiteral("%1 alanı için geçersiz değer: %2")
                                                  .arg(QLatin1String(alan), deger.toString()));
}

// A blank text counts as a value here. bosMetin covers that case and in turn answers false for a
// missing value, so code that treats both alike has to ask both.
bool bos(const QVariant& v) {
    return v.isNull() || !v.isValid();
}

bool bosMetin(const QVariant& v) {
    return !bos(v) && v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty();
}

// A date column's value: a date, or a "DD.MM.YYYY" text.
QVariant tarih(const QVariant& v, const char* alan) {
    if (v.typeId() == QMetaType::QDate) {
        return v;
    }
    if (v.typeId() == QMetaType::QDateTime) {
        return v.toDateTime().date();
    }
    const auto okunan = tarihOku(v.toString());
    if (!okunan) {
        throw turHatasi(alan, v);
    }
    return *okunan;
}

// A number column's value: no value stays no value; a text must read as a Turkish number.
QVariant sayi(const QVariant& v, const char* alan) {
    if (bos(v)) {
        return QVariant();
    }
    // Values that already are numbers skip the text reader: integers widen to 64 bits and a bool
    // becomes 1 or 0. Other types, texts above all, fall through to sayiOku.
    switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::Short:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
            return v.toLongLong();
        case QMetaType::Double:
        case QMetaType::Float:
            return v.toDouble();
        case QMetaType::Bool:
            return v.toBool() ? 1 : 0;
        default:
            break;
    }
    const auto okunan = sayiOku(v.toString());
    if (!okunan) {
        throw turHatasi(alan, v);
    }
    return *okunan;
}

// Only a missing value becomes 0; a text that does not read as a number still throws.
QVariant sayiYoksaSifir(const QVariant& v, const char* alan) {
    const QVariant d = sayi(v, alan);
    return bos(d) ? QVariant(0) : d;
}

// A side of a posting names its account by its group and id; a side with neither names no
// account any statement, balance or report finds again, so such a row is never written.
void hesapliYan(const char* yan, const QVariant& ana, const QVariant& grup, const QVariant& id) {
    // One of the two is enough: a side with an id and no group passes. The main account serves
    // only the error text.
    const auto yok = [](const QVariant& v) { return bos(v) || v.toString().trimmed().isEmpty(); };
    if (yok(grup) && yok(id)) {
        throw VeriHatasi(HataNo::GecersizBos,
                         QStringLiteral("%1 hesabı %2 grup ve hesap kodu olmadan yazılamaz")
                             .arg(QLatin1String(yan), ana.toString()));
    }
}

QVariant metin(const QVariant& v) {
    return bos(v) ? QVariant() : QVariant(v.toString());
}

// The string built from the empty literal is empty but not null, so it is bound as an empty text
// and not as NULL.
QVariant metinYoksaBos(const QVariant& v) {
    return bos(v) ? QVariant(QString(QLatin1String(""))) : QVariant(v.toString());
}

// The due date is written only when given.
std::optional<QVariant> vade(const QString& metin) {
    // No value and a date are kept apart because the callers differ: inserts turn nullopt into
    // NULL, while rewrites use it to leave the stored date alone. A filled text that is no date
    // throws.
    if (metin.trimmed().isEmpty()) {
        return std::nullopt;
    }
    return tarih(metin.trimmed(), "Vade");
}

}  // namespace

// The collected records of a bulk section and the numbers drawn for them.
struct Kaydedici::Toplu {
    // One collected posting. Its values are converted while collecting, so the buffer can be
    // refilled for the next posting while this one waits.
    struct Kayit {
        QVariantList baslik;
        std::array<QVariantList, Detaylar> detaylar;  // by DetayTablolari; empty where none
        QString etiket;
        // A rewrite's stored posting (null for a new one); its header then holds no number,
        // its amount and stock rows the rewrite's columns.
        QVariant hedef;
    };
    // New headers carry Kayit_No as their first column because bulk numbers are drawn ahead,
    // whereas the single insert leaves the number to the database. The amount and stock rewrites
    // name Kayit_No as the key and again among the columns, since a rewrite can move a row to a
    // new number.
    Toplu(const QSqlDatabase& db, std::function<QString()> e, int d)
        : deste(d),
          etiket(std::move(e)),
          baslik(db, KayitTablosu, QStringList{KayitNumarasi} + BaslikSutunlari),
          detaylar{CokSatirliEkleme(db, DetayTablolari[0], *DetaySutunlari[0]),
                   CokSatirliEkleme(db, DetayTablolari[1], *DetaySutunlari[1]),
                   CokSatirliEkleme(db, DetayTablolari[2], *DetaySutunlari[2]),
                   CokSatirliEkleme(db, DetayTablolari[3], *DetaySutunlari[3])},
          baslikGuncelleme(db, KayitTablosu, KayitNumarasi, BaslikSutunlari, KayitNumarasi),
          cariHGuncelleme(db, DetayTablolari[0], KayitNumarasi, CariHGuncellemeSutunlari,
                          KayitNumarasi, {QStringLiteral("Vade")}),
          stokHGuncelleme(db, DetayTablolari[1], KayitNumarasi, StokHGuncellemeSutunlari,
                          KayitNumarasi) {}

    // Serves twice: as the number of waiting records that triggers a send, and as the count of
    // posting numbers asked for in one draw.
    int deste;
    std::function<QString()> etiket;
    CokSatirliEkleme baslik;
    std::array<CokSatirliEkleme, Detaylar> detaylar;
    CokSatirliGuncelleme baslikGuncelleme, cariHGuncelleme, stokHGuncelleme;
    QVector<Kayit> bekleyen;
    QSet<qlonglong> hedefler;      // the postings the waiting rewrites rewrite
    QVector<qlonglong> numaralar;  // the last draw
    // Place of the next unused number in numaralar. When it equals the size the draw is used up,
    // which is also the starting state, so the first new record draws.
    qsizetype siradaki = 0;
    // Last number handed to a record; topluBitir needs it to tell where the unused rest of the
    // draw begins.
    qlonglong sonKullanilan = 0;

    // Sends the rewrites of one batch: headers, then amount and stock rows.
    void yenidenYolla(Kaydedici& yazici, const QVector<const Kayit*>& liste);
};

// An empty kullanici falls back to the logged-in user. The name chosen here goes into User_Code of
// each header this writer inserts or rewrites.
Kaydedici::Kaydedici(const QSqlDatabase& db, KayitTamponu& tampon, const QString& kullanici)
    : db_(db), t_(tampon), kullanici_(kullanici.isEmpty() ? oturum().AktifKullanici : kullanici) {}

// Defined here because Toplu is a complete type only in this file. It sends nothing, so records
// still waiting are dropped unless topluBitir ran before.
Kaydedici::~Kaydedici() = default;

// The sign depends on the credit account alone and the incoming sign is discarded: 250 against 101
// or 103 gives -250, and -250 against 320 gives 250.
double Kaydedici::cekTutari(double tutar, int alacakAnaHesap) {
    const double mutlak = std::fabs(tutar);
    return alacakAnaHesap == 101 || alacakAnaHesap == 103 ? -mutlak : mutlak;
}

// Each distinct SQL text is prepared once per writer and then reused. A statement whose column
// list varies, such as cariHGuncelle with and without a due date, therefore has one entry per
// variant.
QSqlQuery& Kaydedici::hazir(const QString& sql) {
    auto bulunan = hazirlar_.find(sql);
    if (bulunan == hazirlar_.end()) {
        QSqlQuery q(db_);
        q.setForwardOnly(true);
        if (!q.prepare(sql)) {
            throw VeriHatasi::sqlden(q.lastError());
        }
        bulunan = hazirlar_.insert(sql, q);
    }
    return *bulunan;
}

// Values are bound by position, so the list must match the order of the statement's placeholders.
// A refused statement throws, which is what lets islemde and the callers' transactions undo the
// earlier rows.
void Kaydedici::yurut(QSqlQuery& q, const QVariantList& degerler) {
    for (int i = 0; i < degerler.size(); ++i) {
        q.bindValue(i, degerler[i]);
    }
    if (!q.exec()) {
        throw VeriHatasi::sqlden(q.lastError());
    }
}

void Kaydedici::islemde(Yazim yazim, const std::function<void()>& is) {
    // Read before Islem is created, because afterwards a transaction would be open in either case.
    const bool tekBasina = !Islem::acikMi(db_);
    struct KendiIslemi {
        bool& kendi;
        ~KendiIslemi() { kendi = false; }
    };
    try {
        Islem islem(db_);
        // The assignment yields kendiIslemi_ itself, so the guard holds a reference to the member
        // and puts it back to false on return and on a throw alike. While it is true,
        // cariKartlariKilitli may take a missing card lock by itself.
        const KendiIslemi kendi{kendiIslemi_ = tekBasina};
        is();
        islem.onayla();
    } catch (const VeriHatasi&) {
        // The transaction object is already gone when this handler runs, so the voiding happens
        // outside it. An error of the voiding is swallowed and the first one goes on to the
        // caller. Inside an outer transaction nothing is voided, as its rollback covers the
        // earlier lines.
        if (yazim == Yazim::Ekleme && tekBasina) {
            // No document transaction to roll the earlier lines back: void them instead.
            try {
                EVRAKSIL(t_.Evrak_No.toString(), t_.Evrak_Kodu);
            } catch (const VeriHatasi&) {
            }
        }
        throw;
    }
}

// Reads the number of the posting to rewrite. A missing, blank or non-numeric target throws here,
// so a rewrite cannot go on with a key of 0 that came from a failed conversion.
QVariant Kaydedici::hedefNo() const {
    bool tamam = false;
    const qlonglong no = t_.HedefKayitNo.toString().trimmed().toLongLong(&tamam);
    if (!tamam) {
        throw turHatasi("HedefKayitNo", t_.HedefKayitNo);
    }
    return no;
}

// Tells whether a detail table has a row for the posting. The table name becomes part of the
// statement text, so it must stay a literal from this code; the number is bound.
bool Kaydedici::satirVar(const char* tablo, const QVariant& kayitNo) {
    QSqlQuery& q =
        hazir(QStringLiteral("SELECT 1 FROM %1 WHERE Kayit_No = ?").arg(QLatin1String(tablo)));
    yurut(q, {kayitNo});
    const bool var = q.next();
    // Ends the read, since the prepared statement stays in hazirlar_ and would otherwise keep its
    // result open.
    q.finish();
    return var;
}

// ---- header rows --------------------------------------------------------------------------

void Kaydedici::cariKartlariKilitli() {
    // The debit side is handled before the credit side, and each is judged by its own main
    // account. A side without a main account or card, or whose main account is no current account,
    // needs no lock.
    const std::pair<QVariant, QVariant> yanlar[] = {{t_.B_Hs, t_.B_MID}, {t_.A_Hs, t_.A_MID}};
    for (const auto& [ana, id] : yanlar) {
        const QString kart = bos(id) ? QString() : id.toString().trimmed();
        if (bos(ana) || !cariAnaHesapMi(sayi(ana, "Hs").toInt()) || kart.isEmpty() ||
            cariKartiKilitli(db_, kart)) {
            continue;
        }
        if (!kendiIslemi_) {
            // A data error, not a crash: the clerk's save is rolled back and reported.
            throw VeriHatasi(HataNo::SqlHatasi,
                             QStringLiteral("Cari kart %1 kilitlenmeden hareketi yazılamaz (önce "
                                            "cariKartlariniKilitle)")
                                 .arg(kart));
        }
        // Reached only when islemde opened the transaction for this one posting; there the writer
        // takes the lock itself.
        cariKartiniKilitle(db_, kart);
    }
}

QVariantList Kaydedici::baslikDegerleri() {
    // Both sides are checked and the values converted before the card locks are looked at, so a
    // posting with a bad date or account fails without taking a lock. The list follows
    // BaslikSutunlari, and baslikGuncelle's UPDATE relies on the same order.
    hesapliYan("Borç", t_.B_Hs, t_.B_Gr, t_.B_MID);
    hesapliYan("Alacak", t_.A_Hs, t_.A_Gr, t_.A_MID);
    QVariantList degerler{tarih(t_.Tarih, "Tarih"),
                          sayi(t_.B_Hs, "B_Hs"),
                          metin(t_.B_Gr),
                          metin(t_.B_MID),
                          static_cast<int>(t_.A_Hs),
                          metin(t_.A_Gr),
                          metin(t_.A_MID),
                          sayi(t_.Evrak_Kodu, "Evrak_Kodu"),
                          metin(t_.Evrak_No),
                          sayi(t_.islem_Kod, "islem_Kod"),
                          kullanici_};
    cariKartlariKilitli();
    return degerler;
}

// Leaves the new number in t_.SonKayitNo. The detail values read it from there, so they must be
// built after this call.
void Kaydedici::baslikEkle() {
    t_.SonKayitNo = baslikEkle(baslikDegerleri());
}

// Takes ready values so that yenidenYolla can add a missing header from a collected record, when
// the buffer may already hold another posting. The number comes back from the insert itself, so no
// second query has to guess it.
qlonglong Kaydedici::baslikEkle(const QVariantList& degerler) {
    QSqlQuery& q =
        hazir(eklemeKomutu(KayitTablosu, BaslikSutunlari) + QStringLiteral(" RETURNING Kayit_No"));
    yurut(q, degerler);
    if (!q.next()) {
        throw VeriHatasi(HataNo::KayitYok, QStringLiteral("Kayıt numarası alınamadı"));
    }
    const qlonglong no = q.value(0).toLongLong();
    q.finish();
    return no;
}

void Kaydedici::baslikGuncelle() {
    const QVariant hedef = hedefNo();
    QSqlQuery& q = hazir(QStringLiteral(
        "UPDATE Kayit SET Tarih = ?, B_Hs = ?, B_Gr = ?, B_MID = ?, A_Hs = ?, A_Gr = ?, A_MID = ?, "
        "Evrak_Kodu = ?, Evrak_No = ?, islem_Kod = ?, User_Code = ? WHERE Kayit_No = ?"));
    QVariantList degerler = baslikDegerleri();
    degerler << hedef;
    yurut(q, degerler);
    // A missing header does not stop the rewrite. If posting 120 has none, the insert may give
    // 431; SonKayitNo is then 431, and the detail rewrites set Kayit_No to 431 on the rows they
    // still find under 120.
    if (q.numRowsAffected() > 0) {
        t_.SonKayitNo = hedef;
    } else {
        // A header that went missing is added again, under a new number.
        baslikEkle();
    }
}

// ---- amount rows --------------------------------------------------------------------------

QVariantList Kaydedici::cariHDegerleri() {
    // Missing and blank discounts are both made 0 in the buffer itself, and so is a missing
    // Alis_Kyt_No. Code that reads the buffer afterwards sees those zeros.
    if (bos(t_.iskonto) || bosMetin(t_.iskonto)) {
        t_.iskonto = 0;
    }
    if (bos(t_.Alis_Kyt_No)) {
        t_.Alis_Kyt_No = 0;
    }
    return {t_.SonKayitNo,
            metin(t_.Aciklama),
            metin(t_.islem_Dvz),
            sayi(t_.Doviz_Kuru, "Doviz_Kuru"),
            sayi(t_.iskonto_Oran, "iskonto_Oran"),
            sayi(t_.iskonto, "iskonto").toDouble(),
            vade(t_.Vade).value_or(QVariant()),
            sayi(t_.Tutar_Ytl, "Tutar_Ytl"),
            sayiYoksaSifir(t_.B_Fiyat, "B_Fiyat"),
            sayi(t_.Tutar_Dvz1, "Tutar_Dvz1"),
            t_.Tutar_Dvz2,
            sayi(t_.Alis_Kyt_No, "Alis_Kyt_No"),
            sayiYoksaSifir(t_.KDV, "KDV")};
}

void Kaydedici::cariHEkle() {
    baslikEkle();
    // Built after baslikEkle because the first value is the number that call stored in SonKayitNo.
    const QVariantList degerler = cariHDegerleri();
    yurut(hazir(eklemeKomutu(QStringLiteral("Cari_H"), CariHSutunlari)), degerler);
}

void Kaydedici::cariHGuncelle() {
    const QVariant hedef = hedefNo();
    // Checked before the header is touched, so a posting without an amount row is refused with
    // nothing changed.
    if (!satirVar("Cari_H", hedef)) {
        throw VeriHatasi(HataNo::KayitYok,
                         QStringLiteral("Güncellenecek tutar satırı yok: ") + hedef.toString());
    }
    baslikGuncelle();
    QVariantList degerler = cariHGuncellemeDegerleri();
    // A blank due date keeps the one stored earlier.
    QStringList sutunlar = CariHGuncellemeSutunlari;
    // Works because Vade is last in both the value list and the column list: dropping one entry
    // from each turns 13 columns into 12 and keeps the others paired.
    if (bos(degerler.last())) {
        degerler.removeLast();
        sutunlar.removeLast();
    }
    // The row is still stored under the old number, so the WHERE clause takes hedef even when the
    // first value sets Kayit_No to a new one.
    degerler << hedef;
    yurut(hazir(QStringLiteral("UPDATE Cari_H SET %1 = ? WHERE Kayit_No = ?")
                    .arg(sutunlar.join(QStringLiteral(" = ?, ")))),
          degerler);
}

// Follows CariHGuncellemeSutunlari. Unlike the insert, a missing discount rate is stored as 0
// here, and a blank discount becomes 0 without changing the buffer.
QVariantList Kaydedici::cariHGuncellemeDegerleri() {
    if (bos(t_.Alis_Kyt_No)) {
        t_.Alis_Kyt_No = 0;
    }
    return {t_.SonKayitNo,
            metin(t_.Aciklama),
            metin(t_.islem_Dvz),
            sayi(t_.Doviz_Kuru, "Doviz_Kuru"),
            sayiYoksaSifir(t_.iskonto_Oran, "iskonto_Oran"),
            bosMetin(t_.iskonto) ? QVariant(0) : sayiYoksaSifir(t_.iskonto, "iskonto"),
            sayi(t_.Tutar_Ytl, "Tutar_Ytl"),
            sayiYoksaSifir(t_.B_Fiyat, "B_Fiyat"),
            sayi(t_.Tutar_Dvz1, "Tutar_Dvz1"),
            t_.Tutar_Dvz2,
            sayi(t_.Alis_Kyt_No, "Alis_Kyt_No"),
            sayiYoksaSifir(t_.KDV, "KDV"),
            vade(t_.Vade).value_or(QVariant())};
}

// ---- stock rows ---------------------------------------------------------------------------

bool Kaydedici::lotCekilir() const {
    // A lot is drawn only for document codes 2, 3 and 6, with both main accounts non-zero and
    // Lot_No given as a blank text. A missing lot or a numeric 0 does not ask for one: code 2 with
    // accounts 153 and 320 draws for a blank text but not for 0.
    const QVariant evrakKodu = sayi(t_.Evrak_Kodu, "Evrak_Kodu");
    const int tur = evrakKodu.toInt();
    const bool alisTarafi = !bos(evrakKodu) && (tur == 2 || tur == 3 || tur == 6);
    return alisTarafi && sayi(t_.B_Hs, "B_Hs").toLongLong() != 0 && t_.A_Hs != 0 &&
           bosMetin(t_.Lot_No);
}

void Kaydedici::lotKurali() {
    // A missing lot becomes 0 first and so never leads to a draw; only a blank text does.
    if (bos(t_.Lot_No)) {
        t_.Lot_No = 0;
    }
    if (lotCekilir()) {
        const QVariant lot = LOTNOBUL(db_);
        // With no lot stored yet LOTNOBUL gives no value and numbering starts at 1. The result
        // stays in the buffer, so the next line draws its own lot only if Lot_No is set to a blank
        // text again.
        t_.Lot_No = lot.isValid() ? lot.toLongLong() : 1;
    }
    // Still blank here means that the line was not entitled to a lot; it is stored with 0.
    if (bosMetin(t_.Lot_No)) {
        t_.Lot_No = 0;
    }
}

void Kaydedici::stokHEkle(bool depoAktarimi) {
    // A warehouse transfer gets a header and a stock row but no amount row, and its Lot_No goes in
    // as given, without the lot rule.
    if (depoAktarimi) {
        baslikEkle();
    } else {
        cariHEkle();
        lotKurali();
    }
    // Comes after both steps above, because the list reads the posting's number and the lot they
    // leave in the buffer.
    const QVariantList degerler = stokHDegerleri(!depoAktarimi);
    yurut(hazir(eklemeKomutu(QStringLiteral("Stok_H"), StokHSutunlari)), degerler);
}

QVariantList Kaydedici::gosterilenDegerleri(bool fiyatli) const {
    // Shown prices, when given, are stored as they are and fiyatli is ignored. The three values
    // are in the order in which the stock column lists end, so they can be appended to each of
    // them.
    if (t_.Gosterilen) {
        const KayitTamponu::GosterilenKalem& g = *t_.Gosterilen;
        return {sayi(g.girilenFiyat, "Girilen_Fiyat"), sayi(g.kdvDahilTutar, "Kdv_Dahil_Tutar"),
                sayi(g.kdvDahilFiyat, "Kdv_Dahil_Fiyat")};
    }
    // The price the line is stored at is the one its amount was worked from; a line without an
    // amount row (a warehouse transfer) has no price.
    return {fiyatli ? sayiYoksaSifir(t_.B_Fiyat, "B_Fiyat") : QVariant(), QVariant(), QVariant()};
}

QVariantList Kaydedici::stokHDegerleri(bool fiyatli) const {
    // Only reads the buffer, so SonKayitNo and Lot_No must be final before the call. A lot that is
    // still a blank text goes through the number reader, which is why lotKurali runs first on
    // priced lines.
    return QVariantList{t_.SonKayitNo,
                        sayi(t_.Lot_No, "Lot_No"),
                        metin(t_.Stok_Kodu),
                        sayi(t_.Giren1, "Giren1"),
                        sayi(t_.Cikan1, "Cikan1"),
                        metin(t_.Birim1),
                        sayi(t_.Giren2, "Giren2"),
                        sayi(t_.Cikan2, "Cikan2"),
                        metin(t_.Birim2),
                        metin(t_.Aciklama1),
                        metin(t_.Aciklama2),
                        metin(t_.Depo_Kodu),
                        sayi(t_.KDV, "KDV")} +
           gosterilenDegerleri(fiyatli);
}

void Kaydedici::stokHGuncelle(bool depoAktarimi) {
    const QVariant hedef = hedefNo();
    // Looked up before the header and amount rewrites, so a missing stock row is refused before
    // those rows change.
    if (!satirVar("Stok_H", hedef)) {
        throw VeriHatasi(HataNo::KayitYok,
                         QStringLiteral("Güncellenecek stok satırı yok: ") + hedef.toString());
    }
    if (depoAktarimi) {
        baslikGuncelle();
    } else {
        cariHGuncelle();
        lotKurali();
    }
    // A saved stock line keeps its warehouse; a transfer line takes the new one.
    QStringList sutunlar = StokHGuncellemeSutunlari;
    QVariantList degerler = stokHGuncellemeDegerleri(!depoAktarimi);
    // The extra column goes to the end of both lists and ahead of hedef, which has to stay last
    // for the WHERE clause.
    if (depoAktarimi) {
        sutunlar << QStringLiteral("Depo_Kodu");
        degerler << metin(t_.Depo_Kodu);
    }
    degerler << hedef;
    yurut(hazir(QStringLiteral("UPDATE Stok_H SET %1 = ? WHERE Kayit_No = ?")
                    .arg(sutunlar.join(QStringLiteral(" = ?, ")))),
          degerler);
}

// Follows StokHGuncellemeSutunlari, so the lot leads and the posting's number comes second.
// yenidenYolla later replaces that number by its position.
QVariantList Kaydedici::stokHGuncellemeDegerleri(bool fiyatli) const {
    return QVariantList{sayi(t_.Lot_No, "Lot_No"), t_.SonKayitNo,
                        metin(t_.Stok_Kodu),       sayi(t_.Giren1, "Giren1"),
                        sayi(t_.Cikan1, "Cikan1"), metin(t_.Birim1),
                        sayi(t_.Giren2, "Giren2"), sayi(t_.Cikan2, "Cikan2"),
                        metin(t_.Birim2),          metin(t_.Aciklama1),
                        metin(t_.Aciklama2),       sayi(t_.KDV, "KDV")} +
           gosterilenDegerleri(fiyatli);
}

// ---- order rows ---------------------------------------------------------------------------

double Kaydedici::yuvarlaTutar(const QVariant& deger, const char* sutun) {
    // A missing amount counts as 0. The column name picks the setting to use: Tutar_Dvz1 and
    // Tutar_Dvz2 have their own decimals, and other names share TUTARKURUS.
    const QVariant d = sayi(deger, sutun);
    if (bos(d)) {
        return 0;
    }
    const QString anahtar = QLatin1String(sutun);
    if (!ondaliklar_.contains(anahtar)) {
        const char* kolon = qstrcmp(sutun, "Tutar_Dvz1") == 0   ? "DVZ1TUTARKURUS"
                            : qstrcmp(sutun, "Tutar_Dvz2") == 0 ? "DVZ2TUTARKURUS"
                                                                : "TUTARKURUS";
        QSqlQuery& q = hazir(QStringLiteral("SELECT %1 FROM PARATANIM").arg(QLatin1String(kolon)));
        yurut(q);
        std::optional<int> ondalik;
        // 0 is a valid setting and leaves no decimals. A missing row, a NULL or a negative number
        // counts as no setting.
        if (q.next() && !q.value(0).isNull() && q.value(0).toInt() >= 0) {
            ondalik = q.value(0).toInt();
        }
        q.finish();
        // The absence of a setting is remembered too, so PARATANIM is read at most once per
        // column. A setting changed later is not seen by this writer.
        ondaliklar_.insert(anahtar, ondalik);
    }
    // Without the company's decimals an order amount is kept as given rather than cut.
    const std::optional<int> ondalik = ondaliklar_.value(anahtar);
    return ondalik ? yuvarla(d.toDouble(), *ondalik) : d.toDouble();
}

QVariantList Kaydedici::sipCariDegerleri() {
    if (bos(t_.Alis_Kyt_No)) {
        t_.Alis_Kyt_No = 0;
    }
    // The three amounts pass through yuvarlaTutar, unlike those of Cari_H. A blank discount
    // becomes 0, while a missing one stays NULL, and a blank due date is stored as NULL.
    return {t_.SonKayitNo,
            metin(t_.Aciklama),
            metin(t_.islem_Dvz),
            sayi(t_.Doviz_Kuru, "Doviz_Kuru"),
            sayi(t_.iskonto_Oran, "iskonto_Oran"),
            bosMetin(t_.iskonto) ? QVariant(0) : sayi(t_.iskonto, "iskonto"),
            metin(t_.Sip_Veren),
            metin(t_.Evrak_No),
            vade(t_.Vade).value_or(QVariant()),
            yuvarlaTutar(t_.Tutar_Ytl, "Tutar_Ytl"),
            sayiYoksaSifir(t_.B_Fiyat, "B_Fiyat"),
            yuvarlaTutar(t_.Tutar_Dvz1, "Tutar_Dvz1"),
            yuvarlaTutar(t_.Tutar_Dvz2, "Tutar_Dvz2"),
            sayi(t_.Alis_Kyt_No, "Alis_Kyt_No")};
}

void Kaydedici::sipCariEkle() {
    baslikEkle();
    // The list starts with the number baslikEkle has just put into SonKayitNo, so the two calls
    // cannot change places.
    const QVariantList degerler = sipCariDegerleri();
    yurut(hazir(eklemeKomutu(QStringLiteral("Cari_Sip"), CariSipSutunlari)), degerler);
}

void Kaydedici::sipCariGuncelle() {
    const QVariant hedef = hedefNo();
    // Unlike in cariHGuncelle, a missing row is no error here; the answer decides between UPDATE
    // and INSERT below.
    const bool var = satirVar("Cari_Sip", hedef);
    baslikGuncelle();
    if (bos(t_.Alis_Kyt_No)) {
        t_.Alis_Kyt_No = 0;
    }
    const std::optional<QVariant> yeniVade = vade(t_.Vade);
    // These 13 values serve both statements, whose first 13 columns share this order. Only what
    // follows differs: an optional Vade and the key for the UPDATE, Vade alone for the INSERT.
    QVariantList degerler{t_.SonKayitNo,
                          metin(t_.Aciklama),
                          metin(t_.islem_Dvz),
                          sayi(t_.Doviz_Kuru, "Doviz_Kuru"),
                          sayi(t_.iskonto_Oran, "iskonto_Oran"),
                          bosMetin(t_.iskonto) ? QVariant(0) : sayi(t_.iskonto, "iskonto"),
                          metin(t_.Sip_Veren),
                          metin(t_.Evrak_No),
                          sayiYoksaSifir(t_.B_Fiyat, "B_Fiyat"),
                          yuvarlaTutar(t_.Tutar_Ytl, "Tutar_Ytl"),
                          yuvarlaTutar(t_.Tutar_Dvz1, "Tutar_Dvz1"),
                          yuvarlaTutar(t_.Tutar_Dvz2, "Tutar_Dvz2"),
                          sayi(t_.Alis_Kyt_No, "Alis_Kyt_No")};
    QString sql;
    if (var) {
        // A changed discount is stored like every other column of the line.
        sql = QStringLiteral(
            "UPDATE Cari_Sip SET Kayit_No = ?, Aciklama = ?, islem_Dvz = ?, Doviz_Kuru = ?, "
            "iskonto_Oran = ?, iskonto = ?, Sip_Veren = ?, Evrak_No = ?, B_Fiyat = ?, Tutar_Ytl = "
            "?, Tutar_Dvz1 = ?, "
            "Tutar_Dvz2 = ?, Alis_Kyt_No = ?");
        // The column and its value are added together, so a blank due date leaves the stored one
        // as it is and the placeholders still match the values.
        if (yeniVade) {
            sql += QStringLiteral(", Vade = ?");
            degerler << *yeniVade;
        }
        sql += QStringLiteral(" WHERE Kayit_No = ?");
        degerler << hedef;
    } else {
        sql = QStringLiteral(
            "INSERT INTO Cari_Sip (Kayit_No, Aciklama, islem_Dvz, Doviz_Kuru, iskonto_Oran, "
            "iskonto, Sip_Veren, Evrak_No, B_Fiyat, Tutar_Ytl, Tutar_Dvz1, Tutar_Dvz2, "
            "Alis_Kyt_No, Vade) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        degerler << yeniVade.value_or(QVariant());
    }
    QSqlQuery& q = hazir(sql);
    yurut(q, degerler);
}

void Kaydedici::sipStokYaz(bool yeni) {
    QVariant hedef;
    if (yeni) {
        sipCariEkle();
    } else {
        hedef = hedefNo();
        // Checked ahead of sipCariGuncelle, which would otherwise rewrite the header and amount
        // row of a line that is then refused.
        if (!satirVar("Stok_Sip", hedef)) {
            throw VeriHatasi(
                HataNo::KayitYok,
                QStringLiteral("Güncellenecek sipariş satırı yok: ") + hedef.toString());
        }
        sipCariGuncelle();
    }
    // Taken after the amount row was written, since SonKayitNo may be a new number by then, even
    // on a rewrite.
    QVariantList degerler = sipStokDegerleri();
    QString sql;
    if (yeni) {
        sql = eklemeKomutu(QStringLiteral("Stok_Sip"), StokSipSutunlari);
    } else {
        // A line moved to another warehouse is stored there.
        sql = QStringLiteral(
            "UPDATE Stok_Sip SET Kayit_No = ?, Lot_No = ?, Stok_Kodu = ?, Giren1 = ?, Cikan1 = ?, "
            "Birim1 = ?, Giren2 = ?, Cikan2 = ?, Birim2 = ?, Aciklama1 = ?, Aciklama2 = ?, KDV = "
            "?, Depo_Kodu = ?, Girilen_Fiyat = ?, Kdv_Dahil_Tutar = ?, Kdv_Dahil_Fiyat = ? WHERE "
            "Kayit_No = ?");
        // The old number, under which the row is still stored; the first placeholder sets the
        // number it is to carry.
        degerler << hedef;
    }
    QSqlQuery& q = hazir(sql);
    yurut(q, degerler);
}

QVariantList Kaydedici::sipStokDegerleri() {
    // Order lines carry no lot.
    t_.Lot_No = 0;
    // The order fits both statements in sipStokYaz. The price block is always asked for with true,
    // because an order line has an amount row to take its price from.
    return QVariantList{t_.SonKayitNo,
                        0,
                        metin(t_.Stok_Kodu),
                        sayi(t_.Giren1, "Giren1"),
                        sayi(t_.Cikan1, "Cikan1"),
                        metin(t_.Birim1),
                        sayi(t_.Giren2, "Giren2"),
                        sayi(t_.Cikan2, "Cikan2"),
                        metin(t_.Birim2),
                        metin(t_.Aciklama1),
                        metin(t_.Aciklama2),
                        sayi(t_.KDV, "KDV"),
                        metin(t_.Depo_Kodu)} +
           gosterilenDegerleri(true);
}

// ---- cheque rows --------------------------------------------------------------------------

void Kaydedici::cekYaz(bool yeni) {
    QVariant hedef;
    bool var = false;
    if (yeni) {
        cariHEkle();
    } else {
        hedef = hedefNo();
        // A missing cheque row leads to an insert further down, but cariHGuncelle still throws
        // when the amount row is missing.
        var = satirVar("Cek_", hedef);
        cariHGuncelle();
    }
    // The insert stores an empty text for a missing bank detail; the rewrite takes the texts
    // as they are.
    const auto banka = [&](const QVariant& v) { return yeni ? metinYoksaBos(v) : metin(v); };
    // Who the cheque is: its number, bank and bank account number.
    const QVariant cekNo = banka(t_.Cek_No);
    const QVariant bankaAdi = banka(t_.Banka);
    const QVariant hesapNo = banka(t_.Hesap_No);
    QVariantList degerler{tarih(t_.Tarih, "Tarih"),
                          hesapNo,
                          bankaAdi,
                          banka(t_.Sube),
                          tarih(t_.CekVade, "CekVade"),
                          sayi(t_.Tutar, "Tutar"),
                          metin(t_.Para_Birim),
                          cekNo,
                          t_.SonKayitNo};
    // A row written, or typed over to another cheque, is made now: its place within its day
    // comes after every movement made before (Sira).
    const QString sonraki = QStringLiteral("(SELECT COALESCE(MAX(s.Sira), 0) + 1 FROM Cek_ s)");
    QString sql;
    if (var) {
        // In an UPDATE the column names inside CASE mean the stored values, so the old cheque is
        // compared with the new one. A changed amount or date keeps Sira; a changed number, bank
        // or bank account moves it to the end, for instance from 12 to 58 when the highest is 57.
        // COALESCE makes NULL and an empty text compare as equal.
        sql = QStringLiteral(
                  "UPDATE Cek_ SET Tarih = ?, Hesap_No = ?, Banka = ?, Sube = ?, Vade = ?, "
                  "Tutar = ?, Para_Birim = ?, Cek_No = ?, Kayit_No = ?, Sira = CASE WHEN "
                  "COALESCE(Cek_No, '') = COALESCE(?, '') AND COALESCE(Banka, '') = "
                  "COALESCE(?, '') AND COALESCE(Hesap_No, '') = COALESCE(?, '') THEN Sira ELSE "
                  "%1 END WHERE Kayit_No = ?")
                  .arg(sonraki);
        // The three values are bound a second time, in the order of the comparisons in CASE,
        // followed by the key for the WHERE clause.
        degerler << cekNo << bankaAdi << hesapNo << hedef;
    } else {
        // In an empty table the subquery gives 0 + 1, so the first cheque gets Sira 1.
        sql = QStringLiteral(
                  "INSERT INTO Cek_ (Tarih, Hesap_No, Banka, Sube, Vade, Tutar, Para_Birim, "
                  "Cek_No, Kayit_No, Sira) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, %1)")
                  .arg(sonraki);
    }
    QSqlQuery& q = hazir(sql);
    yurut(q, degerler);
}

void Kaydedici::EVRAKSIL(const QString& evrakNo, const QVariant& evrakKodu) {
    // Without a number there is nothing to void; going on would match postings whose stored number
    // is empty.
    if (evrakNo.isEmpty()) {
        return;
    }
    // Collected records are not in the table yet. They are sent first so that the UPDATE also
    // reaches those of this document.
    gonder();
    QSqlQuery& q = hazir(QStringLiteral(
        "UPDATE Kayit SET Sil = 1 WHERE Evrak_No = ? AND Evrak_Kodu = ? AND Sil = 0"));
    // A missing document code is bound as NULL, which equals nothing in SQL, so no posting is
    // voided then.
    yurut(q, {evrakNo, sayi(evrakKodu, "Evrak_Kodu")});
}

// ---- bulk sections --------------------------------------------------------------------------

void Kaydedici::topluBasla(std::function<QString()> etiket, int deste) {
    // The savepoint in gonder and the undoing of a half-sent section both rely on the surrounding
    // transaction.
    if (!Islem::acikMi(db_)) {
        throw VeriHatasi(HataNo::SqlHatasi,
                         QStringLiteral("Toplu kayıt işlem dışında başlatılamaz"));
    }
    // Batches hold at least one record, even for a deste of 0 or less. A section already open is
    // replaced together with what waits in it, so topluBitir has to come before the next start.
    toplu_ = std::make_unique<Toplu>(db_, std::move(etiket), std::max(deste, 1));
}

void Kaydedici::biriktir(TopluTur tur) {
    Toplu& b = *toplu_;
    if (tur == TopluTur::Stok && lotCekilir()) {
        // A lot is drawn past every lot stored: the collected rows' lots must be stored first.
        gonder();
    }
    Toplu::Kayit kayit;
    // The label is asked for now, while the caller is still at this record; by the time a batch is
    // refused it has moved on.
    kayit.etiket = b.etiket ? b.etiket() : QString();
    // Numbers are drawn in blocks because the detail rows need their posting's number before the
    // header is stored. With a deste of 100, records 1 to 100 use the first draw and record 101
    // causes the second.
    if (b.siradaki == b.numaralar.size()) {
        b.numaralar = Baglanti::lehce(db_).numaraAyir(db_, KayitTablosu, KayitNumarasi, b.deste);
        b.siradaki = 0;
    }
    b.sonKullanilan = b.numaralar[b.siradaki++];
    // The caller can read the new posting's number right after this call, although the row is not
    // stored until the batch is sent.
    t_.SonKayitNo = b.sonKullanilan;
    kayit.baslik = QVariantList{t_.SonKayitNo} + baslikDegerleri();
    // The rows each single writer adds, in its order.
    switch (tur) {
        case TopluTur::Cari:
            kayit.detaylar[0] = cariHDegerleri();
            break;
        case TopluTur::Stok:
            kayit.detaylar[0] = cariHDegerleri();
            // Runs between the two lists as in stokHEkle, so the stock values already see the lot
            // drawn.
            lotKurali();
            kayit.detaylar[1] = stokHDegerleri(true);
            break;
        case TopluTur::SipCari:
            kayit.detaylar[2] = sipCariDegerleri();
            break;
        case TopluTur::SipStok:
            kayit.detaylar[2] = sipCariDegerleri();
            kayit.detaylar[3] = sipStokDegerleri();
            break;
    }
    b.bekleyen.append(std::move(kayit));
    if (b.bekleyen.size() >= b.deste) {
        gonder();
    }
}

// The checks and the lot rule of the single rewrite writers, as they collect.
void Kaydedici::yenidenBiriktir(bool stok) {
    Toplu& b = *toplu_;
    const QVariant hedef = hedefNo();
    // Two rewrites of one posting must not share a batch: sending the first one now lets the
    // second run after it and prevail. A line that draws a lot also sends first, so that the
    // waiting lots are stored and counted.
    if (b.hedefler.contains(hedef.toLongLong()) || (stok && lotCekilir())) {
        gonder();
    }
    Toplu::Kayit kayit;
    kayit.etiket = b.etiket ? b.etiket() : QString();
    kayit.hedef = hedef;
    // Provisional: the value lists are built with the old number, and yenidenYolla puts in the new
    // one if the header turns out to be missing.
    t_.SonKayitNo = hedef;
    kayit.baslik = baslikDegerleri();
    kayit.detaylar[0] = cariHGuncellemeDegerleri();
    if (stok) {
        lotKurali();
        kayit.detaylar[1] = stokHGuncellemeDegerleri(true);
    }
    // Noted only after the values were converted, so a record that threw on the way leaves no
    // mark. gonder clears the set together with the waiting list.
    b.hedefler.insert(hedef.toLongLong());
    b.bekleyen.append(std::move(kayit));
    if (b.bekleyen.size() >= b.deste) {
        gonder();
    }
}

void Kaydedici::Toplu::yenidenYolla(Kaydedici& yazici, const QVector<const Kayit*>& liste) {
    QVector<QVariantList> basliklar;
    for (const Kayit* k : liste) {
        basliklar << QVariantList{k->hedef} + k->baslik;
    }
    // The set holds the postings whose headers were found and rewritten; the others are handled
    // one by one below.
    const QSet<qlonglong> bulunan = baslikGuncelleme.gonder(basliklar);
    std::array<QVector<QVariantList>, 2> yeniden;  // amount and stock rows: number, columns
    for (const Kayit* k : liste) {
        qlonglong no = k->hedef.toLongLong();
        if (!bulunan.contains(no)) {
            // A header that went missing is added again, under a new number.
            no = yazici.baslikEkle(k->baslik);
        }
        QVariantList cari = k->detaylar[0];
        cari[CariHGuncellemeNo] = no;
        // The row leads with the old number as the key, followed by the columns to set. For
        // posting 120 moved to 431 the amount row starts with 120, 431 and the stock row with 120,
        // its lot, 431.
        yeniden[0] << QVariantList{k->hedef} + cari;
        if (!k->detaylar[1].isEmpty()) {
            QVariantList stok = k->detaylar[1];
            stok[StokHGuncellemeNo] = no;
            yeniden[1] << QVariantList{k->hedef} + stok;
        }
    }
    // As the single writers, a rewrite whose amount or stock row is missing fails.
    const auto denetle = [&](const QSet<qlonglong>& yazilan, int tablo, const QString& neden) {
        for (const QVariantList& satir : yeniden[tablo]) {
            // The place shifts by one because of the leading key. The number looked for is the one
            // the row carries after the rewrite, 431 in a move from 120, while the error names the
            // old one.
            const QVariant no = satir[1 + (tablo == 0 ? CariHGuncellemeNo : StokHGuncellemeNo)];
            if (!yazilan.contains(no.toLongLong())) {
                throw VeriHatasi(HataNo::KayitYok, neden + satir[0].toString());
            }
        }
    };
    denetle(cariHGuncelleme.gonder(yeniden[0]), 0,
            QStringLiteral("Güncellenecek tutar satırı yok: "));
    denetle(stokHGuncelleme.gonder(yeniden[1]), 1,
            QStringLiteral("Güncellenecek stok satırı yok: "));
}

void Kaydedici::gonder() {
    if (!toplu_ || toplu_->bekleyen.isEmpty()) {
        return;
    }
    Toplu& b = *toplu_;
    QVector<Toplu::Kayit> kayitlar;
    // The waiting list is emptied before anything is sent, so a failed batch is not sent again by
    // a later gonder. kayitlar then owns the records and must not change while pointers into it
    // are in use.
    kayitlar.swap(b.bekleyen);
    b.hedefler.clear();
    const auto yolla = [this, &b](const QVector<const Toplu::Kayit*>& liste) {
        QVector<QVariantList> basliklar;
        std::array<QVector<QVariantList>, Detaylar> detaylar;
        QVector<const Toplu::Kayit*> yeniden;
        for (const Toplu::Kayit* k : liste) {
            // Rewrites are set aside and sent after the inserts. A rewrite of a posting that is
            // new in the same batch therefore finds its rows.
            if (!k->hedef.isNull()) {
                yeniden << k;
                continue;
            }
            basliklar << k->baslik;
            for (std::size_t i = 0; i < Detaylar; ++i) {
                if (!k->detaylar[i].isEmpty()) {
                    detaylar[i] << k->detaylar[i];
                }
            }
        }
        // All headers go before the detail rows, which refer to them by number.
        b.baslik.gonder(basliklar);
        for (std::size_t i = 0; i < Detaylar; ++i) {
            b.detaylar[i].gonder(detaylar[i]);
        }
        b.yenidenYolla(*this, yeniden);
    };
    QVector<const Toplu::Kayit*> hepsi;
    for (const Toplu::Kayit& k : kayitlar) {
        hepsi << &k;
    }
    if (!b.etiket) {
        // Nobody asks which record was refused: the failure ends the section as it is.
        yolla(hepsi);
        return;
    }
    // The server refuses the rest of a transaction after a failed statement: the batch runs
    // under a savepoint, so that its records can be tried one by one to name the refused one.
    calistir(db_, QStringLiteral("SAVEPOINT ") + TopluKayitNoktasi);
    try {
        yolla(hepsi);
    } catch (const VeriHatasi&) {
        calistir(db_, QStringLiteral("ROLLBACK TO SAVEPOINT ") + TopluKayitNoktasi);
        // After the rollback the same records go out singly, in their old order. The first one
        // refused is reported with its label, and the caller's transaction has to be rolled back
        // as a whole.
        for (const Toplu::Kayit& k : kayitlar) {
            try {
                yolla({&k});
            } catch (const VeriHatasi& hata) {
                throw TopluKayitHatasi(hata, k.etiket);
            }
        }
        // Reached when each record went through alone. The batch's own error is still passed on,
        // so the caller sees the section as failed.
        throw;
    }
    calistir(db_, QStringLiteral("RELEASE SAVEPOINT ") + TopluKayitNoktasi);
}

void Kaydedici::topluBitir() {
    if (!toplu_) {
        return;
    }
    // Sent before the numbers are returned, so that the rows using the draw are stored by then. If
    // this throws, the section stays open with nothing waiting.
    gonder();
    if (!toplu_->numaralar.isEmpty()) {
        // Passes the last number used and the last one drawn, for instance 530 and 600 when the
        // draw ended at 600. A section with rewrites only drew nothing and skips this.
        Baglanti::lehce(db_).numaraIadeEt(db_, KayitTablosu, toplu_->sonKullanilan,
                                          toplu_->numaralar.last());
    }
    toplu_.reset();
}

}  // namespace onm
