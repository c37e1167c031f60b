#pragma once

#include <QDate>
#include <QSqlDatabase>

#include "core/KayitTamponu.h"
#include "ortak/TestOrtami.h"
#include "shell/Pencereler.h"
#include "statement/EkstreIslemleri.h"
#include "statement/EkstreKancalari.h"

class QDateEdit;

namespace onm {
class CARIEKSTRE;
}

namespace onm::test {

// A company database of the engine under test with the login's formats and dialect, a few
// accounts and stock cards, and postings written by the ledger writers as the document
// windows will write them.
class EkstreTesti : public SirketTesti {
  protected:
    void hazirla() override;

    // A line of the account on one side of a posting (`borc`: debit side), the counter side
    // an account of its own; amounts as given in the three currencies.
    struct Satir {
        QDate tarih{};
        int evrakKodu = 1;
        QString evrakNo{};
        int islemKodu = 2;
        bool borc = true;
        QString aciklama{};
        QString dvz = QStringLiteral("YTL");
        double ytl = 0, usd = 0, euro = 0;
        double kur = 1;
        QString vade{};
        CariHesap hesap{};  // the default account when empty
    };
    // The account's cash collection K1 (receipt type 9, posting kind 19), on the credit side.
    static Satir tahsilat(const QDate& tarih, double ytl, const QString& aciklama = {}) {
        return {.tarih = tarih,
                .evrakKodu = 9,
                .evrakNo = QStringLiteral("K1"),
                .islemKodu = 19,
                .borc = false,
                .aciklama = aciklama,
                .ytl = ytl};
    }
    // Writes the line inside a document transaction (Kayit and Cari_H); answers Kayit_No.
    qlonglong yaz(const Satir& s);
    // A dispatch-note or order line with its stock row: `alis` purchase (credit side).
    qlonglong stokSatiri(bool siparis, bool alis, const QString& no, const QDate& tarih, double ytl,
                         const QString& dvz = QStringLiteral("YTL"), double doviz = 0,
                         const QString& stok = QStringLiteral("S1"));
    // Voids a document by number and type, as the document windows' delete does.
    void sil(const QString& no, int evrakKodu);
    void hesapEkle(int ana, const QString& grup, const QString& id, const QString& unvan,
                   int sil = 0, const QString& paraBirimi = QStringLiteral("YTL"));

    CariHesap musteri{QStringLiteral("120"), QStringLiteral("01"), QStringLiteral("001"),
                      QStringLiteral("Müşteri A")};
    KayitTamponu tampon;
};

// The same company with the user 007 of a fresh system database and the main window shown, for
// driving the windows; the windows registered through `kaydet` and the statement windows'
// dialogs are put back when the test ends.
class PencereOrtami : public EkstreTesti {
  protected:
    void SetUp() override;
    void TearDown() override;
    // One rights row of the user 007 for the key, replacing an earlier one.
    void hak(const char* anahtar, int okuma, int yazma);
    void kaydet(const QString& ad, PencereTanimi tanim);
    template <typename T>
    void kaydet(const char* ad) {
        kaydet(QString::fromLatin1(ad), pencereTanimi<T>());
    }
    // Lets queued work (sent keys, closed windows) run.
    static void isle();
    // The account's statement opened from the picker by its title and Enter.
    CARIEKSTRE* ekstreAc(const char* unvan = "Müşteri A");
    // Typing text as keys, Turkish letters included.
    static void yazi(QWidget* w, const QString& metin);
    // The day of a date box typed over, as the user does: a double-click on the day and its
    // digits.
    static void gunYaz(QDateEdit* kutu, const char* gun);

  private:
    QStringList kayitlar_;
    EkstreKancalari eskiKancalar_;
};

}  // namespace onm::test
