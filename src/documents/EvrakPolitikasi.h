#pragma once

// A new document kind on the shared document window needs:
// - a policy deriving from EvrakPolitikasi: names and captions (pencereAdi to
//   kalemSilmeSorusu), its types (turler), the rules tied to a type (cikisTuru,
//   birimMaliyetAlir, lotRotasi, numaraSerisi, plasiyerTuru), its print rules
//   (baskiKurallari) and kaydet, which calls the window's belgeyiKaydet with the
//   document's engine; where it differs, kalemSutunGenisligi, kdvDahilToplamBrut,
//   gecersizMiktar, barkodHizliKartAcar, barkodKutusundaKalir, kodEnteriMiktariBirler,
//   okuyanKalemGirer, paneliHerAcilistaHazirla, numarayiKayitAlir,
//   toplamlariUyarla, kalemleriBirlestirir, kapatirkenSorar, taksitPenceresi and
//   taksitEvrakKodu;
// - a window deriving from EvrakPenceresi that overrides what the kind has: evrakAc
//   (Enter in TxtFtrNo: yuklenecekNo, yuklemeIstegi, the engine's load,
//   yukleneniGoster), grupla, plasiyerHesapla, turBirakildi, STKARA, barkodAra; it rebinds its own
//   key chain with zincirBagla, hides what it does not use and connects "Sil" to belgeyiSil with
//   the engine's delete;
// - a widget-free engine (save, load, delete) built from documents/BelgeKaydi.h.
// The base's parts live beside it: controls (EvrakDenetimleri), key chains
// (EvrakTuslari), header and account (EvrakBaslikAlanlari), stock look-ups and
// pickers (EvrakStokGirisi), amounts and costs (EvrakTutarlari), lines
// (EvrakKalemleri), grid (EvrakIzgarasi), save, load, delete and the instalment
// hand-off (EvrakKaydi), print (EvrakYazdirma).

#include <QString>
#include <QStringList>

#include "core/Kodlar.h"

namespace onm {

class EvrakModeli;
class EvrakPenceresi;
struct BaskiKurallari;
struct EvrakToplamlari;

// What differs between the document windows (invoice, dispatch note, order, quick sale) that
// share one base: names, captions, the document types and the rules tied to a type. The base
// asks; each document answers.
class EvrakPolitikasi {
  public:
    virtual ~EvrakPolitikasi() = default;

    virtual QString pencereAdi() const = 0;      // "FATURA": registry name and rights key
    virtual QString pencereBasligi() const = 0;  // "Fatura"
    virtual QString cerceveBasligi() const = 0;  // "Fatura Formu"
    virtual QString noBasligi() const = 0;       // caption of the number box
    virtual QString cagiranKodu() const = 0;     // "FTR": the lot picker's caller code
    virtual QString girisFormuKodu() const = 0;  // "F": AktifGirisFormu while active
    virtual QString yaziciAnahtari() const = 0;  // Yzc.Form of the print panel
    virtual QString varsayilanDizayn() const = 0;
    virtual int yardimBaglami() const = 0;
    virtual QString kapatmaSorusu() const = 0;
    virtual QString kalemSilmeSorusu() const = 0;

    // The document types in list order.
    virtual QStringList turler() const = 0;
    // Goods leave the stock: the stock warning and the costing method run.
    virtual bool cikisTuru(const QString& tur) const = 0;
    // "Ekle" on a line of goods that leave asks on when the stock holds none of them.
    virtual bool stokSorar(const QString& tur) const { return cikisTuru(tur); }
    // A line without lot takes the unit cost of the costing method as its cost.
    virtual bool birimMaliyetAlir(const QString& tur) const = 0;
    // A name no card has goes to the lot picker (when lots are on) rather than the stock picker.
    virtual bool lotRotasi(const QString& tur) const = 0;
    // The number series proposed for the type when the number box is empty; empty for none.
    virtual QString numaraSerisi(const QString& tur) const = 0;
    // Whether the salesman button serves the type.
    virtual bool plasiyerTuru(const QString& tur) const = 0;

    // Why the lot picker opens nothing for the type (the save gives its lots); empty: it opens.
    virtual QString lotListesiReddi(const QString& /*tur*/) const { return {}; }
    // What a price left as no number says, the price then 0; empty: the error reporter's.
    virtual QString gecersizFiyatMesaji() const { return {}; }

    // The width in twips of a line-grid column in this document; 0 hides it.
    virtual int kalemSutunGenisligi(int /*sutun*/, int varsayilan) const { return varsayilan; }

    // With VAT included and line discounts, TOPLAM is the lines plus their discounts rather
    // than that less the VAT.
    virtual bool kdvDahilToplamBrut() const { return false; }

    // What a quantity that is no number becomes when the box is left.
    virtual QString gecersizMiktar() const { return QStringLiteral("1"); }
    // Whether a barcode no card has opens the quick stock card (for a user who may write).
    virtual bool barkodHizliKartAcar() const { return true; }
    // Whether a barcode no card has, an empty one included, is answered with "Stok
    // Bulunamadı." and keeps the focus in the barcode box (otherwise an empty one moves on
    // quietly and a missing one moves to the depot).
    virtual bool barkodKutusundaKalir() const { return false; }
    // Whether Enter in the code box sets the quantity to 1 (otherwise a typed one stays, as
    // STKARA keeps it).
    virtual bool kodEnteriMiktariBirler() const { return false; }
    // Whether a read-only user may still enter and remove lines and see the totals (saving,
    // deleting and "Yeni" stay disabled).
    virtual bool okuyanKalemGirer() const { return false; }

    // Whether the save draws the number of a document saved with an empty number box.
    virtual bool numarayiKayitAlir() const { return false; }
    // The totals as the document shows and posts them, from the model's own (a document
    // without VAT takes it out).
    virtual void toplamlariUyarla(EvrakToplamlari& /*toplam*/, const EvrakModeli& /*m*/) const {}
    // Whether a new line of a stock already on the document at the same unit, price and lot
    // adds to that line.
    virtual bool kalemleriBirlestirir() const { return false; }
    // Whether leaving with unsaved changes asks first.
    virtual bool kapatirkenSorar() const { return true; }

    // What the document's print writes, beside what every document prints alike.
    virtual const BaskiKurallari& baskiKurallari() const = 0;
    // Whether every "Yazdır" starts the print panel afresh; otherwise it keeps what was chosen.
    virtual bool paneliHerAcilistaHazirla() const { return false; }

    // The instalment window a sales document hands its plan to.
    virtual QString taksitPenceresi() const { return QStringLiteral("TAKSIT"); }
    // The document type the plan it hands over belongs to (only the sales type hands one over).
    virtual int taksitEvrakKodu() const { return EvrakKodu::Satis_Faturasi; }

    // The save of the document on screen (the posting). Answers whether it was saved.
    virtual bool kaydet(EvrakPenceresi& pencere) = 0;
};

}  // namespace onm
