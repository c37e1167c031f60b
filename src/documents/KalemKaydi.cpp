/*
 * Posts the lines of stock documents through one shared KayitTamponu, and holds the unit and
 * record-number checks those lines pass. KalemKaydedici::yaz takes a line at a time: it reads the
 * card, writes the cost record where there is one, then fills the buffer again for the line and
 * calls the writer that fits the policy and the line's saved number. That order is needed, as the
 * line carries the cost record's number and both numbers are read back from the same buffer.
 * kalemMiktari hands its refusal back as text, and birimler throws it as KayitReddi to stop the
 * save.
 */
#include "documents/KalemKaydi.h"

#include "core/Kodlar.h"
#include "platform/db/Sorgu.h"
#include "platform/db/VeriHatasi.h"
#include "platform/format/TurkceMetin.h"

namespace onm {

bool kayitNoVar(const QString& kayitNo) {
    const QString no = kayitNo.trimmed();
    return !no.isEmpty() && no != QLatin1String("0");
}

// Sales and purchases of a kind share one text. The reference stays valid because it points at the
// namespace's constants, not at a local.
const QString& DegismisKalemMesaji::turunMesaji(int evrakKodu) {
    using namespace EvrakKodu;
    switch (evrakKodu) {
        case Satis_Siparisi:
        case Alis_Siparisi:
            return Siparis;
        case Satis_Irsaliyesi:
        case Alis_Irsaliyesi:
            return Irsaliye;
        case Satis_Faturasi:
        case Alis_Faturasi:
        case Satis_Iade_Faturasi:
        case Alis_Iade_Faturasi:
            return Fatura;
        default:
            return Belge;
    }
}

namespace {

// A live record of the document; an order's line or cost record only while no invoice or
// dispatch note took it over.
QString kayitSorgusu(const KalemKayitPolitikasi& p) {
    // Parameters are bound in the order record number, document number, document type. For an
    // order, the added EXISTS demands a Cari_Sip row with Ftr = 0.
    return QStringLiteral(
               "SELECT 1 FROM Kayit k WHERE k.Kayit_No = ? AND k.Evrak_No = ? AND "
               "k.Evrak_Kodu = ? AND k.Sil = 0%1")
        .arg(p.siparis ? QLatin1String(" AND EXISTS (SELECT 1 FROM Cari_Sip c WHERE c.Kayit_No "
                                       "= k.Kayit_No AND c.Ftr = 0)")
                       : QLatin1String(""));
}

// The conditions stand in the UPDATE itself, so the check and the voiding are one step and the
// affected row count tells whether the record was still live. Unlike kayitSorgusu, the order
// clause only rules out a row with Ftr other than 0; a record without a Cari_Sip row can still be
// voided.
QString iptalSorgusu(const KalemKayitPolitikasi& p) {
    return QStringLiteral(
               "UPDATE Kayit SET Sil = 1, User_Code = ? WHERE Kayit_No = ? AND Evrak_No "
               "= ? AND Evrak_Kodu = ? AND Sil = 0%1")
        .arg(p.siparis ? QLatin1String(" AND NOT EXISTS (SELECT 1 FROM Cari_Sip c WHERE "
                                       "c.Kayit_No = Kayit.Kayit_No AND c.Ftr <> 0)")
                       : QLatin1String(""));
}

// The YTL price a line's amount was worked from, as its stock row keeps it: the unrounded one,
// else the price the line showed (with VAT, where it includes VAT). Every posted line keeps one,
// whatever the currency it was priced in.
Ondalik girilenFiyat(const KalemTutarlari& tutar) {
    return tutar.girilenFiyat.value_or(tutar.kdvDahilFiyat.value_or(tutar.birimFiyat));
}

}  // namespace

// 0 stands for both no number and unreadable text, so callers that must tell them apart ask
// kayitNoVar first.
qlonglong kayitNoSayisi(const QString& kayitNo) {
    bool sayi = false;
    const qlonglong no = kayitNo.trimmed().toLongLong(&sayi);
    return sayi ? no : 0;
}

// Cuts by digit position: 15301007 gives main account 153, group "01" and id "007". A null value
// gives main account 0 with empty group and id.
HesapUclusu paketliHesap(const QVariant& deger, int idUzunlugu) {
    const QString metin = deger.isNull() ? QString() : QString::number(deger.toLongLong());
    return {metin.left(3).trimmed().toInt(), metin.mid(3, 2).trimmed(),
            metin.mid(5, idUzunlugu).trimmed()};
}

// The accounts are returned raw because their use differs: the line's kind is read as a plain main
// account (tarafAnaHesabi, stokAnaHesabi), the cost kind is unpacked by paketliHesap.
IslemHesaplari islemHesaplari(const QSqlDatabase& db, int islemKodu) {
    Sorgu s(db,
            QStringLiteral("SELECT B_Ana_Hs, A_Ana_Hs, Evrak_Kodu FROM islem WHERE islem_Kod = ?"),
            {islemKodu});
    s.calistir();
    if (!s.sonraki()) {
        throw VeriHatasi(HataNo::KayitYok, QStringLiteral("İşlem tanımı yok: %1").arg(islemKodu));
    }
    return {s.deger(0), s.deger(1), s.deger(2)};
}

QString kartAdi(const QString& kod, const QString& sid) {
    return kod.trimmed().isEmpty() ? sid.trimmed() : kod.trimmed();
}

std::optional<QString> birimsizKartReddi(const QString& ad, const QString& birim1) {
    if (!birim1.trimmed().isEmpty()) {
        return std::nullopt;
    }
    return QStringLiteral(
               "Stok Kartında Birim Tanımlı Değil. Lütfen Stok Kartına Birim Giriniz : ") +
           ad;
}

namespace {

// The short figure (to six decimals) a factor is the rounded reciprocal of, if it is one: the
// factor's reciprocal lies within a relative billionth of it.
std::optional<Ondalik> kisaTersi(const Ondalik& carpan) {
    // For 0,041666666667 the reciprocal is 24 to six decimals, off by 0,000000000192 against a
    // limit of 0,000000024, so 24 is taken. For 12 the reciprocal shortens to 0,083333, off by
    // about 0,00000033, far over its limit, so none is answered and the caller divides.
    const std::optional<Ondalik> ters = bol(Ondalik(1), carpan);
    if (!ters) {
        return std::nullopt;
    }
    const Ondalik kisa = ters->yuvarla(6);
    // A factor so large that its reciprocal vanishes at six decimals has no short figure;
    // multiplying by 0 would lose the whole quantity.
    if (kisa.sifirMi()) {
        return std::nullopt;
    }
    const Ondalik fark = *ters - kisa;
    const Ondalik sinir = kisa * Ondalik::birim(9);
    // Absolute values on both sides keep the comparison right when the factor is negative.
    const auto mutlak = [](const Ondalik& d) { return d.negatifMi() ? -d : d; };
    return mutlak(fark) <= mutlak(sinir) ? std::optional(kisa) : std::nullopt;
}

}  // namespace

std::optional<Ondalik> ikinciBirimdenBirinciye(const Ondalik& ikinci, const Ondalik& carpan) {
    if (carpan.sifirMi()) {
        return std::nullopt;
    }
    // Multiplying by the short figure keeps the factor's own rounding out of the result; only a
    // factor without one is divided by, as 6 over 12 gives 0,5.
    if (const std::optional<Ondalik> ters = kisaTersi(carpan)) {
        return (ikinci * *ters).yuvarla(BirinciBirimBasamagi);
    }
    const std::optional<Ondalik> birinci = bol(ikinci, carpan);
    return birinci ? std::optional(birinci->yuvarla(BirinciBirimBasamagi)) : std::nullopt;
}

std::optional<QString> ikinciBirimReddi(const QString& miktar, const QString& birim,
                                        const QString& birinciBirim, const Ondalik& birinci,
                                        const QString& ad) {
    if (!birinci.sifirMi()) {
        return std::nullopt;
    }
    // A document's refusals end by naming the line's card; the transfer's end the sentence.
    const QString son = ad.isEmpty() ? QStringLiteral(".") : QStringLiteral(" : ") + ad;
    return QStringLiteral(
               "%1 %2, %3 Biriminde Sıfıra Yuvarlanıyor. Lütfen Daha Büyük Bir Miktar Giriniz")
               .arg(miktar, birim, birinciBirim) +
           son;
}

// The checks run from the card to the quantity to the unit, and the first that fails gives the
// refusal. With 12 AD. in a KUTU, 6 AD. comes back as 0,5 in the first unit and 6 in the second,
// while 6 KUTU comes back as 6 and 0.
std::variant<KalemMiktari, QString> kalemMiktari(const Ondalik& miktar, const QString& birim,
                                                 const KartBirimleri& kart, const QString& ad,
                                                 const std::optional<Ondalik>& saklananBirinci) {
    if (auto red = birimsizKartReddi(ad, kart.birim1)) {
        return *red;
    }
    if (miktar.sifirMi()) {
        return QStringLiteral("Kalemin Miktarı Sıfır Olarak Kaydedilemez : ") + ad;
    }
    // The first unit is tested before the second, so a card with the same name in both counts the
    // quantity in its first unit, without the factor.
    if (kart.birim1 == birim) {
        return KalemMiktari{miktar, Ondalik(), birim, kart.birim2};
    }
    if (kart.birim2.isEmpty() || kart.birim2 != birim) {
        // Posted, it would bill the line and move none of its goods.
        return QStringLiteral("Kalemin Birimi Stok Kartında Tanımlı Değil : ") + ad;
    }
    // Reached only once the unit is known to be the card's second, so a stored figure does not
    // excuse a unit the card no longer has.
    if (saklananBirinci) {
        // Saved again unchanged: what it moved, whatever the factor or the decimals say now.
        return KalemMiktari{*saklananBirinci, miktar, kart.birim1, birim};
    }
    const std::optional<Ondalik> birinci =
        ikinciBirimdenBirinciye(miktar, Ondalik::sayidan(kart.carpan));
    if (!birinci) {
        return QStringLiteral("Stok Kartının Birim Çarpanı Sıfır : ") + ad;
    }
    if (std::optional<QString> red =
            ikinciBirimReddi(miktar.duzMetin(), birim, kart.birim1, *birinci, ad)) {
        return *red;
    }
    return KalemMiktari{*birinci, miktar, kart.birim1, birim};
}

// The buffer and the writer are held by reference and must outlive this object; the policy is
// copied. A posting kind missing from islem throws VeriHatasi here, before any line is written.
KalemKaydedici::KalemKaydedici(const QSqlDatabase& db, KayitTamponu& tampon, Kaydedici& yazici,
                               const KalemKayitPolitikasi& politika, const QString& kullanici)
    : db_(db),
      t_(tampon),
      yazici_(yazici),
      p_(politika),
      kullanici_(kullanici),
      kalemHesaplari_(islemHesaplari(db, politika.kalemIslemi)),
      kartSorgusu_(db, QStringLiteral("SELECT A_Hs, Stok_Grubu, Birim1, Birim2, Birim_Carpan "
                                      "FROM Stok_Tanim WHERE SID2 = ? AND Sil = 0")),
      kayitSorgusu_(db, kayitSorgusu(politika)),
      iptalSorgusu_(db, iptalSorgusu(politika)),
      depoSorgusu_(db, QStringLiteral("UPDATE Stok_H SET Depo_Kodu = ? WHERE Kayit_No = ?")),
      degismis_(DegismisKalemMesaji::turunMesaji(politika.evrakKodu)) {
    if (p_.maliyetIslemi) {
        maliyetHesaplari_ = islemHesaplari(db, *p_.maliyetIslemi);
    }
}

int KalemKaydedici::tarafAnaHesabi() const {
    // Goods that leave charge the party (debit); goods that come in credit it.
    return (p_.stokGirer ? kalemHesaplari_.alacak : kalemHesaplari_.borc).toInt();
}

// Reads maliyetHesaplari_ without a test, so it may be called only when the policy names a cost
// kind; yaz checks that before it calls maliyetYaz.
HesapUclusu KalemKaydedici::maliyetHesabi() const {
    return paketliHesap(p_.stokGirer ? maliyetHesaplari_->alacak : maliyetHesaplari_->borc);
}

int KalemKaydedici::stokAnaHesabi() const {
    return (p_.stokGirer ? kalemHesaplari_.borc : kalemHesaplari_.alacak).toInt();
}

// False means the line has no number yet and gets a new record. A number that is present but
// unreadable, not positive, or held while the document has no stored number throws rather than
// answering false, which would add a second record.
bool KalemKaydedici::kayitliKayit(const QString& kayitNo, const QString& kayitliNo) const {
    if (!kayitNoVar(kayitNo)) {
        return false;
    }
    const qlonglong no = kayitNoSayisi(kayitNo);
    if (no <= 0 || kayitliNo.isEmpty() ||
        !kayitSorgusu_.calistir({no, kayitliNo, p_.evrakKodu}).satirVar()) {
        throw KayitReddi{degismis_};
    }
    return true;
}

void KalemKaydedici::kaydiIptalEt(const QString& kayitNo, const QString& kayitliNo) const {
    if (!kayitNoVar(kayitNo)) {
        return;
    }
    const qlonglong no = kayitNoSayisi(kayitNo);
    // Exactly one row must change; 0 means the record is no longer a live one of this document, or
    // for an order was taken over.
    if (no <= 0 || kayitliNo.isEmpty() ||
        iptalSorgusu_.calistir({kullanici_, no, kayitliNo, p_.evrakKodu}).etkilenen() != 1) {
        throw KayitReddi{degismis_};
    }
}

// Keyed by the SID2 as passed, and yaz passes it trimmed. Later lines of the same card reuse the
// first reading, so a save works with one state of the card throughout; a card that is not found
// is not remembered.
KalemKaydedici::Kart KalemKaydedici::kart(const QString& sid) const {
    if (const auto bulunan = kartlar_.constFind(sid); bulunan != kartlar_.cend()) {
        return *bulunan;
    }
    HazirSorgu& s = kartSorgusu_.calistir({sid});
    if (!s.sonraki()) {
        s.bitir();
        throw KayitReddi{QStringLiteral("Stok Kartı Bulunamadı : ") + sid};
    }
    // The fields are copied out before bitir() ends the result, since the same prepared statement
    // serves the next card.
    const Kart k{s.deger(0).toInt(),
                 s.deger(1).toString(),
                 {s.deger(2).toString(), s.deger(3).toString(), s.deger(4).toDouble()}};
    s.bitir();
    kartlar_.insert(sid, k);
    return k;
}

// Sets all four quantity fields, the unused side to 0, because the buffer still holds the previous
// line's. A sale of 6 AD. at 12 to the KUTU gives Cikan1 0,5 and Cikan2 6, with both Giren fields
// 0.
void KalemKaydedici::birimler(const EvrakKalemi& kalem, const Kart& kart) {
    const auto sonuc = kalemMiktari(kalem.miktar, kalem.birim, kart.birimler,
                                    kartAdi(kalem.stokKodu, kalem.sid), kalem.saklananBirinci);
    if (const QString* red = std::get_if<QString>(&sonuc)) {
        throw KayitReddi{*red};
    }
    const KalemMiktari& m = std::get<KalemMiktari>(sonuc);
    t_.Birim1 = m.birim1;
    t_.Birim2 = m.birim2;
    t_.Giren1 = p_.stokGirer ? m.birinci.sayi() : 0.0;
    t_.Giren2 = p_.stokGirer ? m.ikinci.sayi() : 0.0;
    t_.Cikan1 = p_.stokGirer ? 0.0 : m.birinci.sayi();
    t_.Cikan2 = p_.stokGirer ? 0.0 : m.ikinci.sayi();
}

// Writes the record that moves the line's cost between the stock account and the cost account, and
// answers its number. It leaves its own accounts, amounts and description in the buffer, which yaz
// must overwrite before it writes the line.
QString KalemKaydedici::maliyetYaz(const EvrakKalemi& kalem, const Kart& kart,
                                   const KalemOrtak& ortak, const KalemTutarlari& tutar) {
    const QString sid = kalem.sid.trimmed();
    const HesapUclusu maliyet = maliyetHesabi();
    const HesapUclusu stok{kart.anaHesap, kart.grup, sid};
    // A sale charges the cost of goods and credits the stock; a return reverses it.
    const HesapUclusu& borc = p_.stokGirer ? stok : maliyet;
    const HesapUclusu& alacak = p_.stokGirer ? maliyet : stok;
    t_.taraflariYaz(borc, alacak);
    t_.islem_Kod = *p_.maliyetIslemi;
    // A line without a purchase price still gets its cost record, with an amount of 0.
    const Ondalik maliyetTutari = kalem.alisFiyati.value_or(Ondalik());
    t_.Tutar_Ytl = maliyetTutari.sayi();
    t_.Tutar_Dvz1 = 0.0;
    t_.Tutar_Dvz2 = 0;
    // The rate is tested for 0 before the division. A cost of 350 at a rate of 35 puts 10 into
    // Tutar_Dvz1 for a USD document or Tutar_Dvz2 for a EURO one; in any other currency both stay
    // 0.
    if (p_.maliyetDovizli && !tutar.kur.sifirMi()) {
        const double doviz = bol(maliyetTutari, tutar.kur).value_or(Ondalik()).sayi();
        if (ortak.paraBirimi == ParaUsd) {
            t_.Tutar_Dvz1 = doviz;
        } else if (ortak.paraBirimi == ParaEuro) {
            t_.Tutar_Dvz2 = doviz;
        }
    }
    t_.Doviz_Kuru = p_.siparis ? tutar.kur.sayi() : 0.0;
    t_.B_Fiyat = p_.siparis ? maliyetTutari.sayi() : 0.0;
    t_.iskonto_Oran = 0.0;
    t_.iskonto = 0.0;
    t_.KDV = 0.0;
    t_.Alis_Kyt_No = 0;
    t_.Aciklama = ortak.aciklama.trimmed();
    if (kayitliKayit(kalem.maliyetKayitNo, ortak.kayitliNo)) {
        t_.HedefKayitNo = kalem.maliyetKayitNo.trimmed();
        p_.siparis ? yazici_.SIPCARIGUNCELLE() : yazici_.CARIHGUNCELLE();
    } else {
        t_.HedefKayitNo = QString();
        p_.siparis ? yazici_.SIPCARIEKLE() : yazici_.CARIHEKLE();
    }
    // Must be taken now, because writing the line record through the same buffer comes next.
    return t_.SonKayitNo.toString();
}

// Throws KayitReddi when a line cannot be posted. The cost record may be written by then, and this
// method does not take it back, so undoing it is left to the caller.
KalemKayitNolari KalemKaydedici::yaz(const EvrakKalemi& kalem, const KalemOrtak& ortak,
                                     const KalemTutarlari& tutar) {
    const QString sid = kalem.sid.trimmed();
    const Kart k = kart(sid);
    KalemKayitNolari sonuc;

    t_.Tarih = ortak.tarih;
    t_.Evrak_Kodu = p_.evrakKodu;
    t_.Evrak_No = ortak.evrakNo;
    t_.islem_Dvz = ortak.paraBirimi;
    t_.Vade = ortak.vade.isValid() ? tarihMetni(ortak.vade) : QString();
    // Cleared for each line, so one without a cost record does not carry the number of the line
    // before it.
    t_.Alis_Kyt_No = 0;
    t_.Sip_Veren = ortak.sipVeren;

    // Needs both a cost kind in the policy and a card on a stock account. A policy without a cost
    // kind leaves any cost number the line holds untouched.
    if (p_.maliyetIslemi && AnaHesapKodu::stokHesabi(k.anaHesap)) {
        sonuc.maliyetKayitNo = maliyetYaz(kalem, k, ortak, tutar);
        t_.Alis_Kyt_No = sonuc.maliyetKayitNo.toLongLong();
    } else if (p_.maliyetIslemi && kayitNoVar(kalem.maliyetKayitNo)) {
        // A card no longer on a stock account leaves no cost behind its line.
        kaydiIptalEt(kalem.maliyetKayitNo, ortak.kayitliNo);
    }

    // The party's main account comes from the posting kind, only its group and id from the
    // document. Incoming goods debit the stock and credit the party, outgoing goods the reverse.
    const HesapUclusu taraf{tarafAnaHesabi(), ortak.grup, ortak.hesap};
    // A service card has no stock account to move, so its stock side carries main account 0 with
    // the card's group and id.
    const HesapUclusu stok{k.anaHesap == AnaHesapKodu::Hizmet_Karti ? 0 : stokAnaHesabi(), k.grup,
                           sid};
    const HesapUclusu& borc = p_.stokGirer ? stok : taraf;
    const HesapUclusu& alacak = p_.stokGirer ? taraf : stok;
    t_.taraflariYaz(borc, alacak);
    t_.islem_Kod = p_.kalemIslemi;
    t_.Aciklama = ortak.aciklama.trimmed();
    t_.Tutar_Ytl = tutar.ytl.sayi();
    t_.Tutar_Dvz1 = tutar.dvz1.sayi();
    t_.Tutar_Dvz2 = tutar.dvz2.sayi();
    t_.Doviz_Kuru = tutar.kur.sayi();
    t_.B_Fiyat = tutar.birimFiyat.sayi();
    t_.iskonto_Oran = kalem.iskontoOrani.sayi();
    t_.iskonto = kalem.iskonto.sayi();
    t_.KDV = kalem.kdvOrani.value_or(Ondalik()).sayi();
    t_.Stok_Kodu = sid;
    t_.Aciklama1 = kalem.aciklama.trimmed();
    t_.Aciklama2 = QString(QLatin1String(""));
    // The line's own depot wins; the document's fills in only when the line's is blank.
    const QString depo = kalem.depoKodu().trimmed().isEmpty() ? ortak.depoKodu : kalem.depoKodu();
    t_.Depo_Kodu = depo;
    birimler(kalem, k);
    // An empty lot text asks the writer for the next lot of an incoming line.
    const QString lot = kalem.lotNo.trimmed();
    t_.Lot_No = lot.isEmpty() ? QVariant(QString(QLatin1String(""))) : QVariant(lot);
    // What the line showed with VAT included and the price its amount was worked from, on
    // every line, so an empty price means only a line stored before it was kept; a rewrite
    // keeps nothing of an earlier line's.
    const auto sayisi = [](const std::optional<Ondalik>& o) {
        return o ? QVariant(o->sayi()) : QVariant();
    };
    t_.Gosterilen = KayitTamponu::GosterilenKalem{
        girilenFiyat(tutar).sayi(), sayisi(tutar.kdvDahilTutar), sayisi(tutar.kdvDahilFiyat)};

    // Asked before HedefKayitNo is set, so the target number and the choice between rewriting and
    // adding rest on the same answer.
    const bool yeniden = kayitliKayit(kalem.kayitNo, ortak.kayitliNo);
    if (p_.siparis) {
        // The order writers store the depot on a rewrite too.
        t_.HedefKayitNo = yeniden ? kalem.kayitNo.trimmed() : QString();
        yeniden ? yazici_.SIPSTOKGUNCELLE() : yazici_.SIPSTOKEKLE();
    } else if (yeniden) {
        t_.HedefKayitNo = kalem.kayitNo.trimmed();
        yazici_.STOKHGUNCELLE();
        // The rewrite keeps the stored depot; a line moved to another depot moves its stock.
        depoSorgusu_.calistir({depo, t_.SonKayitNo});
    } else {
        t_.HedefKayitNo = QString();
        yazici_.STOKHEKLE();
    }
    sonuc.kayitNo = t_.SonKayitNo.toString();
    // For a blank lot, the number is read back from the buffer after the writer has run, so the
    // document learns the lot its line was given.
    sonuc.lotNo = lot.isEmpty() ? t_.Lot_No.toString() : lot;
    // The lot and the shown figures belong to this line only; cleared, they do not reach the next
    // line's cost record, which is written before they are set again.
    t_.Lot_No = QString(QLatin1String(""));
    t_.Gosterilen.reset();
    return sonuc;
}

}  // namespace onm
