#pragma once

#include <QDate>
#include <QElapsedTimer>
#include <QHash>
#include <QPair>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <array>
#include <future>
#include <optional>
#include <stdexcept>
#include <vector>

#include "core/Kaydedici.h"
#include "core/KayitTamponu.h"
#include "platform/db/VeriHatasi.h"
#include "platform/db/VeritabaniAdresi.h"
#include "transfer/company/VeriAktarimi.h"

namespace onm {

// One account's closing balance per currency: each side in the currency's own amount column,
// and beside it the YTL amounts of the same postings, which the opening carries on.
struct CariHesapBakiyesi {
    HesapUclusu hesap;
    QString unvan;
    std::array<double, 3> borc{0, 0, 0};
    std::array<double, 3> alacak{0, 0, 0};
    std::array<double, 3> borcYtl{0, 0, 0};
    std::array<double, 3> alacakYtl{0, 0, 0};
};

// The source's live accounts, each once, with their balances (Devirler.cpp); `satir` names
// the read under way, for a failure.
std::vector<CariHesapBakiyesi> cariBakiyeleriniOku(const QSqlDatabase& kaynak, QString& satir);

// One run of the transfer on two open connections: the source inside its read snapshot and
// the target inside the run's transaction. Each stage reads what it needs of the source whole
// before it writes, and posts through the ledger writers on the target's connection.
class AktarimCalismasi {
  public:
    // `kaynakAdresi` is the address of the source's connection, for a second reader.
    AktarimCalismasi(const QSqlDatabase& kaynak, const VeritabaniAdresi& kaynakAdresi,
                     const QSqlDatabase& hedef, const AktarimSecimi& secim, const QDate& tarih,
                     const QString& kullanici, const IlerlemeBildirimi& ilerleme);

    // Every stage in its order; a failure throws AktarimHatasi naming the stage and the row.
    void calistir();

  private:
    void asamaBasla(int asama, qint64 toplam = 0);
    // Counts a row done; tells the window now and then.
    void ilerle();
    void bildir();

    void hareketleriTemizle();
    // Replaces the target's rows of the table by the source's, every column read from the
    // table itself but those left to the target (a key the target numbers).
    void tabloyuKopyala(const QString& tablo, const QStringList& haric = {});
    void kimlikSayaciniAyarla(const QString& tablo);

    // On the server the accounts' balances are read on a second connection in the source's
    // snapshot while the earlier stages write; cariBakiyeleri takes them, or reads them now.
    void cariOkumasiniBaslat();
    std::vector<CariHesapBakiyesi> cariBakiyeleri();

    // Carried-forward postings (Devirler.cpp).
    void cariDevirler();
    void stokDevirleri(bool lotlu);
    void siparisDevirleri();
    void secenekSatirlari(const QList<QPair<QString, int>>& belgeler);
    // The posting record of an opening row: every field empty or 0 but the date, kind and type.
    void devirKaydiBasla();
    // The source company's decimals of YTL, USD and EURO amounts.
    std::array<int, 3> tutarOndaliklari() const;
    // The target's live current-account cards by group and id, with their main accounts; its
    // live stock cards by key, with their main accounts and groups.
    QHash<QString, int> hedefCariKartlari() const;
    QHash<QString, QPair<int, QString>> hedefStokKartlari() const;

    struct CariOkumasi {
        std::vector<CariHesapBakiyesi> hesaplar;
        std::optional<VeriHatasi> hata;
        QString satir;
    };

    QSqlDatabase kaynak_;
    VeritabaniAdresi kaynakAdresi_;
    QSqlDatabase hedef_;
    AktarimSecimi secim_;
    QDate tarih_;
    IlerlemeBildirimi ilerleme_;
    KayitTamponu t_;
    Kaydedici yazici_;

    AktarimIlerlemesi durum_;
    QString satir_;  // the row being worked on, for the failure message
    QElapsedTimer sonBildirim_;
    // Last, so that a run that stops early waits here for the reader before anything else goes.
    std::future<CariOkumasi> cariOkumasi_;
};

// A stage that would post to a card the target does not hold: the run stops before anything is
// written and says which card.
class AktarimReddi : public std::runtime_error {
  public:
    explicit AktarimReddi(QString mesaj)
        : std::runtime_error(mesaj.toStdString()), mesaj_(std::move(mesaj)) {}
    const QString& mesaj() const { return mesaj_; }

  private:
    QString mesaj_;
};

// A statement prepared once and run for many rows; a failure throws VeriHatasi.
class HazirKomut {
  public:
    HazirKomut(const QSqlDatabase& db, const QString& sql);
    void yurut(const QVariantList& degerler);
    QSqlQuery& ham() { return q_; }

  private:
    QSqlQuery q_;
};

// Identifiers read from the database's own catalogue, quoted for a statement; and joined.
QStringList tirnakli(const QStringList& sutunlar);
QString sutunListesi(const QStringList& sutunlar);

}  // namespace onm
