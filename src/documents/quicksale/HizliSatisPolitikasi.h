#pragma once

#include "documents/EvrakModeli.h"
#include "documents/EvrakPolitikasi.h"
#include "documents/invoice/FaturaBaskisi.h"
#include "documents/quicksale/HizliSatisMotoru.h"

namespace onm {

// What makes the document window the retail counter: two types, no depot, salesman, discount,
// print or closing question, numbers drawn by the save from series "P", repeated scans joined
// into one line, and "Diğ.Satışlar" taking the VAT out of the totals.
class HizliSatisPolitikasi final : public EvrakPolitikasi {
  public:
    QString pencereAdi() const override { return QStringLiteral("HIZLISATIS"); }
    QString pencereBasligi() const override { return QStringLiteral("Hızlı Satışlar"); }
    QString cerceveBasligi() const override { return QStringLiteral("Hızlı Satış"); }
    QString noBasligi() const override { return QStringLiteral("Fiş Sıra No"); }
    QString cagiranKodu() const override { return QStringLiteral("PSN"); }
    QString girisFormuKodu() const override { return QStringLiteral("HS"); }
    QString yaziciAnahtari() const override { return QStringLiteral("Hızlı Satış"); }
    QString varsayilanDizayn() const override { return QString(); }
    int yardimBaglami() const override { return 0; }
    QString kapatmaSorusu() const override { return QString(); }
    QString kalemSilmeSorusu() const override {
        return QStringLiteral(
            "Seçilen Kalem Faturadan Silinecektir.İşlemin Geri Dönüşümü Yoktur. Devam Edilsin "
            "mi?");
    }
    QStringList turler() const override { return {HizliSatisTuru, HizliAlisTuru}; }
    int taksitEvrakKodu() const override { return EvrakKodu::Hizli_Satis; }
    bool cikisTuru(const QString& tur) const override { return tur == HizliSatisTuru; }
    bool birimMaliyetAlir(const QString& tur) const override { return tur == HizliSatisTuru; }
    bool lotRotasi(const QString& tur) const override { return tur != HizliAlisTuru; }
    QString lotListesiReddi(const QString& tur) const override {
        return tur == HizliAlisTuru
                   ? QStringLiteral("Alış Faturaları için Lot No. Otomatik verilir.")
                   : QString();
    }
    QString gecersizFiyatMesaji() const override {
        return QStringLiteral("Lütfen Geçerli Değer Giriniz");
    }
    QString numaraSerisi(const QString&) const override { return QString(); }
    bool plasiyerTuru(const QString&) const override { return false; }
    // Eight columns show: no discount or depot.
    int kalemSutunGenisligi(int sutun, int varsayilan) const override {
        switch (sutun) {
            case KalemIskontoOrani:
            case KalemIskonto:
            case KalemDepo:
            case KalemPlasiyer:
                return 0;
            case KalemStokKodu:
                return 855;
            case KalemStokAdi:
                return 3650;
            case KalemMiktar:
            case KalemBirim:
            case KalemKdvOrani:
                return 1000;
            case KalemBirimFiyat:
            case KalemTutar:
                return 1200;
            case KalemAciklama:
                return 2000;
            default:
                return varsayilan;
        }
    }
    // With VAT included TOPLAM is the lines as they stand.
    bool kdvDahilToplamBrut() const override { return true; }
    bool numarayiKayitAlir() const override { return true; }
    // The counter's own totals, as its save posts them.
    void toplamlariUyarla(EvrakToplamlari& t, const EvrakModeli& m) const override {
        t = hizliToplamlar(m, kdvYok);
    }
    bool kalemleriBirlestirir() const override { return true; }
    bool kapatirkenSorar() const override { return false; }
    const BaskiKurallari& baskiKurallari() const override { return IrsaliyeBaskiKurallari; }
    bool kaydet(EvrakPenceresi& pencere) override;

    // "Diğ.Satışlar" as the window shows it.
    bool kdvYok = false;
};

}  // namespace onm
