#pragma once

#include "documents/EvrakModeli.h"
#include "documents/EvrakPolitikasi.h"
#include "documents/invoice/FaturaBaskisi.h"

namespace onm {

// The dispatch-note types in their list order.
inline const QString AlisIrsaliyesi = QStringLiteral("Alış İrsaliyesi");
inline const QString SatisIrsaliyesi = QStringLiteral("Satış İrsaliyesi");

// What makes the document window a dispatch note: two types, the "I" series for sales notes,
// no VAT, commission or grouped view of its own, the salesman column shown in the grid.
class IrsaliyePolitikasi final : public EvrakPolitikasi {
  public:
    QString pencereAdi() const override { return QStringLiteral("IRSALIYE"); }
    QString pencereBasligi() const override { return QStringLiteral("İrsaliye"); }
    QString cerceveBasligi() const override { return QStringLiteral("İrsaliye Formu"); }
    QString noBasligi() const override { return QStringLiteral("İrsaliye No"); }
    QString cagiranKodu() const override { return QStringLiteral("IRS"); }
    QString girisFormuKodu() const override { return QStringLiteral("IRS"); }
    QString yaziciAnahtari() const override { return QStringLiteral("İrsaliye"); }
    QString varsayilanDizayn() const override { return QStringLiteral("IRSALIYE"); }
    int yardimBaglami() const override { return 1128; }
    QString kapatmaSorusu() const override {
        return QStringLiteral("İrsaliye Kaydedilmemiş. Çıkış İşlemi Yapılsın mı?");
    }
    QString kalemSilmeSorusu() const override {
        return QStringLiteral(
            "Seçilen Kalem İrsaliyeden Silinecektir.İşlemin Geri Dönüşümü "
            "Yoktur. Devam Edilsin mi?");
    }
    QStringList turler() const override { return {AlisIrsaliyesi, SatisIrsaliyesi}; }
    int taksitEvrakKodu() const override { return EvrakKodu::Satis_Irsaliyesi; }
    bool cikisTuru(const QString& tur) const override { return tur == SatisIrsaliyesi; }
    bool birimMaliyetAlir(const QString& tur) const override { return tur == SatisIrsaliyesi; }
    // A purchase note brings new lots in; anything else takes goods out of an existing lot.
    bool lotRotasi(const QString& tur) const override { return tur != AlisIrsaliyesi; }
    // A purchase note carries the supplier's number.
    QString numaraSerisi(const QString& tur) const override {
        return tur == SatisIrsaliyesi ? QStringLiteral("I") : QString();
    }
    bool plasiyerTuru(const QString&) const override { return false; }
    int kalemSutunGenisligi(int sutun, int varsayilan) const override {
        return sutun == KalemPlasiyer ? 1200 : varsayilan;
    }
    bool kdvDahilToplamBrut() const override { return true; }
    QString gecersizMiktar() const override { return QStringLiteral("0"); }
    bool barkodHizliKartAcar() const override { return false; }
    const BaskiKurallari& baskiKurallari() const override { return IrsaliyeBaskiKurallari; }
    bool paneliHerAcilistaHazirla() const override { return true; }
    bool kaydet(EvrakPenceresi& pencere) override;
};

}  // namespace onm
