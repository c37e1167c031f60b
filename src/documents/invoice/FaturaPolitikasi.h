/*
 * Supplies the invoice-specific answers behind the EvrakPolitikasi interface: fixed texts and
 * codes, plus yes/no rules chosen by the invoice type's text. The rules compare that text exactly,
 * case included, with the four shared constants, so a type must be passed on unchanged. Apart from
 * kaydet, the members are const and keep no state, so they can be called in any order.
 */
#pragma once

#include "documents/EvrakPolitikasi.h"
#include "documents/invoice/FaturaBaskisi.h"

namespace onm {

// The invoice types in their list order.
inline const QString AlisFaturasi = QStringLiteral("Alış Faturası");
// The invoice loader's rule table points at these four objects and matches a requested type by its
// text, so a changed spelling reaches loading too.
inline const QString SatisFaturasi = QStringLiteral("Satış Faturası");
inline const QString AlisIadeFaturasi = QStringLiteral("Alış İade Faturası");
inline const QString SatisIadeFaturasi = QStringLiteral("Satış İade Faturası");

// What makes the document window an invoice: its types, captions and the rules by type.
class FaturaPolitikasi final : public EvrakPolitikasi {
  public:
    QString pencereAdi() const override { return QStringLiteral("FATURA"); }
    QString pencereBasligi() const override { return QStringLiteral("Fatura"); }
    QString cerceveBasligi() const override { return QStringLiteral("Fatura Formu"); }
    QString noBasligi() const override { return QStringLiteral("Fatura No"); }
    QString cagiranKodu() const override { return QStringLiteral("FTR"); }
    QString girisFormuKodu() const override { return QStringLiteral("F"); }
    QString yaziciAnahtari() const override { return QStringLiteral("Fatura"); }
    QString varsayilanDizayn() const override { return QStringLiteral("FATURA"); }
    int yardimBaglami() const override { return 1129; }
    QString kapatmaSorusu() const override {
        return QStringLiteral("Fatura Kaydedilmemiş. Çıkış İşlemi Yapılsın mı?");
    }
    QString kalemSilmeSorusu() const override {
        return QStringLiteral(
            "Seçilen Kalem Faturadan Silinecektir.İşlemin Geri Dönüşümü "
            "Yoktur. Devam Edilsin mi?");
    }
    QStringList turler() const override {
        return {AlisFaturasi, SatisFaturasi, AlisIadeFaturasi, SatisIadeFaturasi};
    }
    // Must agree with the loader's cikis flags, which pick the outgoing quantity columns and the
    // party's side for these same two types.
    bool cikisTuru(const QString& tur) const override {
        return tur == SatisFaturasi || tur == AlisIadeFaturasi;
    }
    bool birimMaliyetAlir(const QString& tur) const override {
        return tur == SatisFaturasi || tur == SatisIadeFaturasi;
    }
    // Matches cikisTuru for the four types, but being written as exclusions it returns true for
    // any other text, even an empty one.
    bool lotRotasi(const QString& tur) const override {
        return tur != SatisIadeFaturasi && tur != AlisFaturasi;
    }
    // Purchase invoices and sales returns carry the other party's number.
    QString numaraSerisi(const QString& tur) const override {
        return cikisTuru(tur) ? QStringLiteral("F") : QString();
    }
    bool plasiyerTuru(const QString& tur) const override { return tur == SatisFaturasi; }
    const BaskiKurallari& baskiKurallari() const override { return FaturaBaskiKurallari; }
    bool kaydet(EvrakPenceresi& pencere) override;
};

}  // namespace onm
