#pragma once

#include "documents/EvrakModeli.h"
#include "documents/EvrakPolitikasi.h"
#include "documents/invoice/FaturaBaskisi.h"

namespace onm {

// The order types in their list order.
inline const QString AlisSiparisi = QStringLiteral("Alış Siparişi");
inline const QString SatisSiparisi = QStringLiteral("Satış Siparişi");

// An order prints as a dispatch note does: no due date or line description, the USD rate as a
// number, lines net of VAT when prices include it.
inline constexpr BaskiKurallari SiparisBaskiKurallari{false, true, true};

// What makes the document window an order: two types numbered by the save from series "S" and
// "A", no VAT, commission or grouped view, the empty salesman column shown in the grid, the
// plan handed to the order instalment window.
class SiparisPolitikasi final : public EvrakPolitikasi {
  public:
    QString pencereAdi() const override { return QStringLiteral("SIPARIS"); }
    QString pencereBasligi() const override { return QStringLiteral("Siparişler"); }
    QString cerceveBasligi() const override {
        return QStringLiteral("Alış ve Satış Sipariş Formu");
    }
    QString noBasligi() const override { return QStringLiteral("Sipariş No"); }
    QString cagiranKodu() const override { return QStringLiteral("SIP"); }
    QString girisFormuKodu() const override { return QStringLiteral("SIP"); }
    QString yaziciAnahtari() const override { return QStringLiteral("Sipariş"); }
    QString varsayilanDizayn() const override { return QStringLiteral("SIPARIS"); }
    int yardimBaglami() const override { return 1127; }
    QString kapatmaSorusu() const override {
        return QStringLiteral("Sipariş Kaydedilmemiş. Çıkış İşlemi Yapılsın mı?");
    }
    QString kalemSilmeSorusu() const override {
        return QStringLiteral(
            "Seçilen Kalem Siparişten Silinecektir.İşlemin Geri Dönüşümü "
            "Yoktur. Devam Edilsin mi?");
    }
    QStringList turler() const override { return {AlisSiparisi, SatisSiparisi}; }
    bool cikisTuru(const QString& tur) const override { return tur == SatisSiparisi; }
    // An order moves no stock: no stock balance is consulted for it.
    bool stokSorar(const QString&) const override { return false; }
    bool birimMaliyetAlir(const QString& tur) const override { return tur == SatisSiparisi; }
    bool lotRotasi(const QString& tur) const override { return tur != AlisSiparisi; }
    QString lotListesiReddi(const QString& tur) const override {
        return tur == AlisSiparisi
                   ? QStringLiteral("Alış Siparişleri için Lot No. Otomatik verilir.")
                   : QString();
    }
    // The save draws the number; choosing a type proposes none.
    QString numaraSerisi(const QString&) const override { return QString(); }
    bool plasiyerTuru(const QString&) const override { return false; }
    int kalemSutunGenisligi(int sutun, int varsayilan) const override {
        return sutun == KalemPlasiyer ? 1200 : varsayilan;
    }
    bool kdvDahilToplamBrut() const override { return true; }
    bool barkodHizliKartAcar() const override { return false; }
    bool barkodKutusundaKalir() const override { return true; }
    bool kodEnteriMiktariBirler() const override { return true; }
    bool okuyanKalemGirer() const override { return true; }
    const BaskiKurallari& baskiKurallari() const override { return SiparisBaskiKurallari; }
    bool paneliHerAcilistaHazirla() const override { return true; }
    QString taksitPenceresi() const override { return QStringLiteral("TAKSITSIP"); }
    int taksitEvrakKodu() const override { return EvrakKodu::Satis_Siparisi; }
    bool numarayiKayitAlir() const override { return true; }
    bool kaydet(EvrakPenceresi& pencere) override;
};

}  // namespace onm
