#pragma once

#include <QString>
#include <QStringList>

namespace onm {

class EvrakPenceresi;
struct BaskiKurallari;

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
    // A line without lot takes the unit cost of the costing method as its cost.
    virtual bool birimMaliyetAlir(const QString& tur) const = 0;
    // A name no card has goes to the lot picker (when lots are on) rather than the stock picker.
    virtual bool lotRotasi(const QString& tur) const = 0;
    // The number series proposed for the type when the number box is empty; empty for none.
    virtual QString numaraSerisi(const QString& tur) const = 0;
    // Whether the salesman button serves the type.
    virtual bool plasiyerTuru(const QString& tur) const = 0;

    // The width in twips of a line-grid column in this document; 0 hides it.
    virtual int kalemSutunGenisligi(int /*sutun*/, int varsayilan) const { return varsayilan; }

    // What a quantity that is no number becomes when the box is left.
    virtual QString gecersizMiktar() const { return QStringLiteral("1"); }
    // Whether a barcode no card has opens the quick stock card (for a user who may write).
    virtual bool barkodHizliKartAcar() const { return true; }

    // What the document's print writes, beside what every document prints alike.
    virtual const BaskiKurallari& baskiKurallari() const = 0;
    // Whether every "Yazdır" starts the print panel afresh; otherwise it keeps what was chosen.
    virtual bool paneliHerAcilistaHazirla() const { return false; }

    // The save of the document on screen (the posting). Answers whether it was saved.
    virtual bool kaydet(EvrakPenceresi& pencere) = 0;
};

}  // namespace onm
