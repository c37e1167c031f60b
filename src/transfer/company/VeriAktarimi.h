#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

#include "platform/db/VeriHatasi.h"
#include "platform/db/VeritabaniAdresi.h"

namespace onm {

inline const QString AktarimTamamlandi = QStringLiteral("İşlem Tamamlandı.");
inline const QString AyniSirketeAktarilmaz =
    QStringLiteral("Kaynak ve Hedef Şirket Aynı Olamaz. Lütfen Başka Bir Hedef Şirket Seçiniz.");
inline const QString KaynakSirketYok =
    QStringLiteral("Kaynak Şirket Listede Bulunamadı. Lütfen Listeden Bir Şirket Seçiniz.");
inline const QString HedefSirketYok =
    QStringLiteral("Hedef Şirket Listede Bulunamadı. Lütfen Listeden Bir Şirket Seçiniz.");
inline const QString CalismaYiliYok = QStringLiteral(
    "Hedef Şirketin Çalışma Yılı Okunamadı. Lütfen Şirket Bilgilerini Kontrol "
    "Ediniz.");

// What the user ticked: the definitions to copy and the balances and orders to carry forward.
struct AktarimSecimi {
    bool hesaplar = false;          // ChHsp
    bool stokTanimlari = false;     // ChStk
    bool digerHesaplar = false;     // ChkDgr
    bool islemler = false;          // Chkisl
    bool evrakTanimlari = false;    // ChkEvr
    bool gruplar = false;           // ChkGrb
    bool depolar = false;           // ChkDp
    bool cariDevirler = false;      // ChkBky
    bool stokDevirleriLot = false;  // ChkStLot: wins over the variant without lots
    bool stokDevirleri = false;     // ChkStLots
    bool siparisDevirleri = false;  // ChkSip

    // Every box ticked (the lot variant of the stock stage).
    static AktarimSecimi hepsi() {
        AktarimSecimi s;
        s.hesaplar = s.stokTanimlari = s.digerHesaplar = s.islemler = s.evrakTanimlari = s.gruplar =
            s.depolar = s.cariDevirler = s.stokDevirleriLot = s.siparisDevirleri = true;
        return s;
    }
};

// The stages in their order: 0 the clearing of the target's ledger, then 1 to 10.
namespace AktarimAsamasi {
constexpr int Temizlik = 0, Hesaplar = 1, StokTanimlari = 2, DigerHesaplar = 3, Islemler = 4,
              EvrakTanimlari = 5, Gruplar = 6, Depolar = 7, CariDevirler = 8, StokDevirleri = 9,
              SiparisDevirleri = 10;
}  // namespace AktarimAsamasi
QString asamaAdi(int asama);

// Where a run stands: the stage and the rows of it done so far (of `toplam`, 0 when unknown).
struct AktarimIlerlemesi {
    int asama = 0;
    qint64 yapilan = 0;
    qint64 toplam = 0;
};
// Called at each stage's start and every few rows; the window repaints in it. Whatever it
// throws ends the run as a failure would.
using IlerlemeBildirimi = std::function<void(const AktarimIlerlemesi&)>;

// A failure of the run, with the stage and the row it was working on; the target is as it was.
class AktarimHatasi : public VeriHatasi {
  public:
    AktarimHatasi(const VeriHatasi& hata, int asama, QString satir);
    int asama() const { return asama_; }
    const QString& satir() const { return satir_; }
    // "Aşama 9 (Stok Devirleri), stok 0001 ...: the target was left unchanged."
    QString aciklama() const;

  private:
    int asama_;
    QString satir_;
};

// The refusals checked before anything is asked or written: an administrator only, both
// companies from the company list, never the same one, the target's working year to date the
// openings.
// The message to show, or nothing when the run may go on.
std::optional<QString> aktarimReddi(const QString& kaynakKod, const QString& hedefKod);

// Carried-forward postings are dated 1 January of the target company's working year, so they
// open the year the target keeps; nothing when that year cannot be read.
std::optional<QDate> devirTarihi(const QString& hedefKod);
// The question before a run, naming the date the openings will carry.
QString aktarimSorusu(const QDate& tarih);
// The refusal of a stage whose card table (the box `kutu`) is not ticked when the target holds
// no card under the key a row names (`kart`): nothing is written.
QString yerlesmeyenKart(const QString& kutu, const QString& kart);

// The run, checks included: one transaction on the target from its clearing to the last
// stage, the source read in one consistent snapshot. A refusal is returned as its message and
// writes nothing; a failure throws AktarimHatasi after the target's transaction rolled back.
std::optional<QString> veriAktar(const QString& kaynakKod, const QString& hedefKod,
                                 const AktarimSecimi& secim,
                                 const IlerlemeBildirimi& ilerleme = {});

// The run between two databases already checked. The rows carry `kullanici` as their user.
// A card a stage cannot place in the target is refused with its message; nothing is written.
std::optional<QString> aktarimiCalistir(const VeritabaniAdresi& kaynak,
                                        const VeritabaniAdresi& hedef, const AktarimSecimi& secim,
                                        const QDate& tarih, const QString& kullanici,
                                        const IlerlemeBildirimi& ilerleme = {});

}  // namespace onm
