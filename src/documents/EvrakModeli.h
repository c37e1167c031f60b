#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "definitions/Komisyon.h"
#include "documents/Ondalik.h"

namespace onm {

// The columns of a document's line grid, in order; the grid's heading row is row 0 and the
// lines are rows 1 to n, followed by one empty row that a new line is written into.
enum KalemSutunu : int {
    KalemSid,
    KalemStokKodu,
    KalemStokAdi,
    KalemMiktar,
    KalemBirim,
    KalemBirimFiyat,
    KalemKdvOrani,
    KalemIskontoOrani,
    KalemIskonto,
    KalemTutar,
    KalemLotNo,
    KalemAlisFiyati,
    KalemKayitNo,
    KalemDepo,
    KalemPlasiyer,
    KalemMaliyetKayitNo,
    KalemAciklama,
    KalemSutunSayisi
};

// The fixed currency texts of every document.
inline const QString ParaYtl = QStringLiteral("YTL");
inline const QString ParaUsd = QStringLiteral("USD");
inline const QString ParaEuro = QStringLiteral("EURO");
inline const QString VarsayilanDepo = QStringLiteral("01   Genel");

// The company's number masks, as the login loaded them; the model rounds by their decimals.
struct Maskeler {
    QString tutar = QStringLiteral("##,###0.00");
    QString dvz1Tutar = QStringLiteral("##,###0.00");
    QString dvz2Tutar = QStringLiteral("##,###0.00");
    QString fiyat = QStringLiteral("##,###0.00");
    QString dvz1Fiyat = QStringLiteral("##,###0.00");
    QString dvz2Fiyat = QStringLiteral("##,###0.00");
    QString miktar = QStringLiteral("##,###0.00");

    // The login's masks; the defaults where the login set none.
    static Maskeler oturumdan();
    // The price or amount mask of a currency text; none for any other text.
    std::optional<QString> fiyatMaskesi(const QString& paraBirimi) const;
    std::optional<QString> tutarMaskesi(const QString& paraBirimi) const;
    // How a unit price is rounded: to the price decimals of its currency, never to the amount
    // decimals. None for a currency text that is none of the three.
    std::optional<Ondalik> fiyatiYuvarla(const Ondalik& fiyat, const QString& paraBirimi) const;
    // The currency a stored unit price was rounded in, which the store does not keep: the
    // document's when its price decimals hold the price whole, else the first of YTL, USD and
    // EURO whose decimals do, else the document's.
    QString kayitliFiyatParasi(const Ondalik& fiyat, const QString& belgeParasi) const;
};

// One line of a document. Amounts are in YTL and kept as rounded as the grid shows them.
struct EvrakKalemi {
    QString sid;  // SID2 of the stock card; empty only for the entry row
    QString stokKodu;
    QString stokAdi;
    Ondalik miktar;
    QString birim;
    // The first-unit quantity a line loaded in its card's second unit stores, which its save
    // keeps as stored while the line holds the card, unit and quantity it was loaded with; none
    // for every line typed since.
    std::optional<Ondalik> saklananBirinci;
    std::optional<Ondalik> birimFiyat;  // YTL; none when the line's currency was unknown
    // The YTL price the entry worked the amount from, before the price's rounding (a USD price
    // times its rate); none for a line the entry did not price. A saved line keeps it, whatever
    // its currency, so it loads, is ticked and is taken back as it was typed.
    std::optional<Ondalik> girilenFiyat;
    // The currency the price was typed in, whose price decimals it keeps; empty: the
    // document's.
    QString fiyatParasi;
    std::optional<Ondalik> kdvOrani;  // none: the VAT step leaves the line out
    Ondalik iskontoOrani;
    Ondalik iskonto;
    Ondalik tutar;
    QString lotNo;
    std::optional<Ondalik> alisFiyati;  // the line's cost; none counts as 0 at the save
    QString kayitNo;                    // Kayit_No of the saved line posting
    QString depo;
    QString plasiyer;
    // The salesman's key; none when the name was only typed.
    std::optional<PlasiyerHesabi> plasiyerHesabi;
    QString maliyetKayitNo;  // Kayit_No of the saved cost posting
    QString aciklama;

    // The first two characters of the depot text.
    QString depoKodu() const { return depo.left(2); }
    // The YTL price the line's amount is worked from: the entry's unrounded one, else the kept.
    const std::optional<Ondalik>& tutarFiyati() const {
        return girilenFiyat ? girilenFiyat : birimFiyat;
    }
};

// The header of a document: what it is and whom it concerns.
struct EvrakBasligi {
    QString tur;         // document type text ("Satış Faturası", ...)
    QString evrakNo;     // the number as typed
    QString kayitliNo;   // the number the document is stored under; empty for a new one
    QString onerilenNo;  // the number the window proposed from the series, not typed
    QString unvan;
    QString anaHesap, grup, hesap;  // the account triple
    QDate tarih;
    QDate vade;
    QString paraBirimi = ParaYtl;
    Ondalik usdKuru;
    Ondalik euroKuru;
    QString aciklama;
    QString depo = VarsayilanDepo;
    QString plasiyer;
    // The salesman's key: two salesmen may share a name. None when the name was only typed.
    std::optional<PlasiyerHesabi> plasiyerHesabi;
    QString kdvKayitNo;  // Kayit_No of the VAT posting; empty or "0" when none
    QString plKayitNo;   // Kayit_No of the salesman-commission posting
    QString iskKayitNo;  // Kayit_No of the general-discount posting
    QString sipVeren;    // who placed an order
    // The version of the stored document as loaded or last saved here (belgeSurumu); a save
    // over another version is refused.
    QString surum;
    // The version of its instalment plan as loaded or last saved here, or as the plan window
    // this document opened last saved or deleted it (taksitPlaniKaynagi, planSurumunuAl); a save
    // or delete that voids the plan compares it.
    QString planSurumu;

    QString depoKodu() const { return depo.left(2); }
};

// The options that change how the lines and totals are computed.
struct EvrakSecenekleri {
    bool kdvDahil = false;            // prices and line amounts include VAT
    bool genelIskonto = false;        // the discount is taken on the total at the general rate
    Ondalik genelIskontoOrani;        // percent; 0 when its text is no number
    bool iskontoBirimFiyata = false;  // the line discount comes off the unit price in the grid
    bool taksitli = false;
    bool lotKullan = false;  // the company's lot switch, shown in the window
};

// The five totals under the grid, in YTL, each rounded to the amount decimals.
struct EvrakToplamlari {
    Ondalik toplam;       // TOPLAM
    Ondalik iskonto;      // İSKONTO
    Ondalik araToplam;    // ARA TOPLAM
    Ondalik kdv;          // KDV (the VAT posting's amount)
    Ondalik genelToplam;  // GENEL TOPLAM
};

// What the line amount is computed from: the entry boxes as numbers (none where the text is no
// number, which counts as 0).
struct SatirGirdisi {
    std::optional<Ondalik> miktar;
    std::optional<Ondalik> fiyat;  // in the line's currency
    std::optional<Ondalik> iskontoOrani;
    QString paraBirimi;
    std::optional<Ondalik> usdKuru;
    std::optional<Ondalik> euroKuru;
};

struct SatirTutari {
    Ondalik tutar;    // after the line discount
    Ondalik iskonto;  // the line discount amount
};

// The rate of a currency text: 1 for YTL, the document's rates for USD and EURO, 0 otherwise.
Ondalik kurDegeri(const QString& paraBirimi, const std::optional<Ondalik>& usd,
                  const std::optional<Ondalik>& euro);

// The net of one amount that includes VAT, alone: the amount rounded to the amount decimals,
// divided by 1 + its VAT rate and rounded again; the amount itself without a rate or at -100.
// Documents stored before their lines' amounts were kept posted each line so.
Ondalik kdvHaricTutar(const Ondalik& tutar, const std::optional<Ondalik>& kdvOrani,
                      int tutarBasamagi);

// The VAT inside amounts that include it, `tutar` at `kdvOrani` percent, rounded once; 0 without
// a rate or at -100.
Ondalik kdvDahilKdv(const Ondalik& tutar, const std::optional<Ondalik>& kdvOrani,
                    int tutarBasamagi);

// The nets the lines of a document whose amounts include VAT post, in line order. Per VAT rate
// the lines' amounts less their VAT (kdvDahilKdv of the rate's sum) are spread over the rate's
// lines: each takes its amount / (1 + rate) rounded, and the kuruş that the roundings leave go,
// one to a line, to the lines nearest the next kuruş (the earlier line first). So each rate's
// lines add up to its net, the VAT record carries the VAT of the amounts and lines and VAT
// charge the amounts to the kuruş, whatever the number of lines.
std::vector<Ondalik> kdvDahilNetler(const std::vector<EvrakKalemi>& kalemler, int tutarBasamagi);

// Line amount: quantity x price x rate less the discount percent, in YTL, each of the two
// rounded to the amount decimals.
SatirTutari satirTutari(const SatirGirdisi& girdi, int tutarBasamagi);

// The unit price a line is worked from, in YTL: the price (less the discount when it comes off
// the unit price) times the currency's rate, unrounded.
Ondalik kalemYtlFiyati(const Ondalik& fiyat, const Ondalik& iskontoOrani, const QString& paraBirimi,
                       const Ondalik& usdKuru, const Ondalik& euroKuru, bool iskontoBirimFiyata);

// The unit price a line keeps: kalemYtlFiyati rounded to the price decimals of the currency.
// None for a currency text that is none of the three.
std::optional<Ondalik> kalemBirimFiyati(const Ondalik& fiyat, const Ondalik& iskontoOrani,
                                        const QString& paraBirimi, const Ondalik& usdKuru,
                                        const Ondalik& euroKuru, bool iskontoBirimFiyata,
                                        const Maskeler& maskeler);

// The totals of the lines under the options. Sums and VAT are kept unrounded (VAT over the
// lines as well) and each total is rounded only for its box; the postings take the rounded
// grand total and VAT. With VAT included the VAT is the VAT inside the amounts (less the discount
// on the total, when there is one), rounded once per rate (kdvDahilKdv), and the net what it
// leaves of them: the lines' nets as they post (kdvDahilNetler). A discount on the total is
// rounded once and the other totals follow from it, so İSKONTO, ARA TOPLAM, KDV and GENEL TOPLAM
// add up to the kuruş and the discount record (what the grand total differs from the lines and the
// VAT) is İSKONTO, net of its VAT when prices include VAT. With VAT included and line discounts,
// `kdvDahilToplamBrut` makes TOPLAM the lines plus their discounts (the dispatch note) instead of
// that less the VAT (the invoice).
EvrakToplamlari evrakToplamlari(const std::vector<EvrakKalemi>& kalemler,
                                const EvrakSecenekleri& secenekler, int tutarBasamagi,
                                bool kdvDahilToplamBrut = false);

// A document's working copy: header, options, lines and the line being edited. It reads and
// writes no database and knows no widget; the windows show it and the postings read it.
class EvrakModeli {
  public:
    EvrakBasligi baslik;
    EvrakSecenekleri secenekler;
    Maskeler maskeler;
    // The document's TOPLAM rule with VAT included (see evrakToplamlari).
    bool kdvDahilToplamBrut = false;

    const std::vector<EvrakKalemi>& kalemler() const { return kalemler_; }
    int kalemSayisi() const { return static_cast<int>(kalemler_.size()); }
    const EvrakKalemi& kalem(int sira) const { return kalemler_.at(sira); }

    // Appends a line and answers its index. While the discount is taken on the total, a line
    // added or written over takes no discount of its own (its discount goes back into its
    // amount), whatever its entry showed, so the discount is taken once.
    int kalemEkle(EvrakKalemi kalem);
    // Writes over a line; it keeps its saved record numbers and its description, the first-unit
    // figure it stored while its card, unit and quantity stand, and, unless `yeniMaliyet`, its
    // cost.
    void kalemDegistir(int sira, EvrakKalemi kalem, bool yeniMaliyet);
    // The first-unit figure line `sira` stored that goods of card `sid`, unit `birim` and
    // quantity `miktar` written over it still move: while they are the goods it was loaded
    // with; none once any of them changes, or for a line typed since.
    std::optional<Ondalik> kalanBirinci(int sira, const QString& sid, const QString& birim,
                                        const Ondalik& miktar) const;
    // Removes a line. A saved line's postings are kept for voiding by the next save, never at
    // once; the line being edited follows the removal.
    void kalemSil(int sira);
    void aciklamaYaz(int sira, const QString& aciklama);
    // The loader's and the posting's writes of the hidden columns.
    void kayitNolariniYaz(int sira, const QString& kayitNo, const QString& maliyetKayitNo);
    void lotYaz(int sira, const QString& lotNo);
    void maliyetYaz(int sira, const std::optional<Ondalik>& maliyet);
    // Replaces every line (a loader).
    void kalemleriYukle(std::vector<EvrakKalemi> kalemler);

    // The line taken back into the entry for editing; none for a new line.
    std::optional<int> duzenlenen() const { return duzenlenen_; }
    void duzenlemeyeAl(std::optional<int> sira);

    // The description typed on the empty row; it goes with the next line added.
    QString bekleyenAciklama;

    // Discount on the total: every line gives its own discount back (iskontosuz).
    void genelIskontoyaGec();

    EvrakToplamlari toplamlar() const;
    // Kayit_No of saved postings whose lines were deleted: the next save voids them, in its
    // own transaction, and then clears the list.
    const QStringList& silinecekKayitlar() const { return silinecek_; }
    void silinecekleriTemizle() { silinecek_.clear(); }

    // A new document: no lines, no number, no record numbers. What "Yeni" keeps (account,
    // currency, rates, dates, options) stays.
    void yeni();
    // The document shown, as a new one: its lines and header stay, but nothing of it names a
    // stored document any more (stored number, version, record numbers).
    void yeniBelgeyeCevir();

  private:
    // The line without a discount of its own, whether the discount goes onto the total before
    // the line is entered or after: a line that has one takes quantity x price worked as its
    // entry works it (satirTutari over the unrounded price, so a USD line is rounded once); a
    // line without one keeps the amount it has.
    void iskontosuz(EvrakKalemi& k) const;
    // A line entered while the discount is on the total gives its own discount back.
    void genelIskontoAltinda(EvrakKalemi& k) const;

    std::vector<EvrakKalemi> kalemler_;
    std::optional<int> duzenlenen_;
    QStringList silinecek_;
};

}  // namespace onm
