#pragma once

#include <QSqlDatabase>
#include <QString>

#include "core/Kaydedici.h"
#include "documents/EvrakModeli.h"
#include "documents/KalemKaydi.h"

namespace onm {

// The stock side of the record of what a document's grand total differs from its lines and VAT
// (the general discount): the stock main account of the lines, which stands for no one card,
// under the party's group and id, so the record names an account like every other; having no
// stock row, it moves no card.
inline HesapUclusu farkHesabi(int stokAnaHesabi, const HesapUclusu& taraf) {
    return {stokAnaHesabi, taraf.grup, taraf.hesap};
}

// A record that stands for the whole document (VAT, general discount or rounding, commission):
// no stock row, written like the lines' amount rows.
struct ToplamKaydi {
    HesapUclusu borc;
    HesapUclusu alacak;
    int islemKodu = 0;
    int evrakKodu = 0;
    QString evrakNo;
    KalemTutarlari tutar;
    Ondalik iskontoOrani;
    QString aciklama;
    Ondalik kdvOrani{};
};

// The VAT rate a document's VAT record carries: the rate of the last of its first `n` lines,
// the line posted just before it and loaded last; 0 without lines, so nothing of another
// document's reaches it.
Ondalik kdvKaydiOrani(const std::vector<EvrakKalemi>& kalemler, std::size_t n);

// The records a stock document keeps beside its lines, written and found again alike by every
// document family: the VAT record at the VAT total the totals show, and the record of what the
// grand total differs from the lines and the VAT. The line poster names the document type and
// the party's and the stock's main accounts.
class ToplamKayitlari {
  public:
    ToplamKayitlari(const QSqlDatabase& db, KayitTamponu& tampon, Kaydedici& yazici,
                    const KalemKaydedici& kalemler, const QString& kullanici);

    // The live record of the stored document of that kind without a stock row, for a record
    // whose number the window lost; empty when none.
    QString bulunanKayit(const QString& kayitliNo, int islemKodu) const;
    // Whether the record is a live record of that number and type.
    bool sahibi(const QString& kayitNo, const QString& evrakNo, int evrakKodu) const;
    void iptal(const QString& kayitNo, const QString& evrakNo, int evrakKodu) const;
    // Writes the record in place of `eskiNo` when that is one of the document's, else anew;
    // answers its number.
    QString yaz(const ToplamKaydi& k, const EvrakModeli& m, const QString& eskiNo,
                const QString& eskiEvrakNo);

    // The VAT record under `no` at the VAT total rounded to the amount decimals and the rate of
    // the model's last line, in place of the model's `kdvKayitNo` or the stored one of that
    // kind; answers its number.
    QString kdvYaz(const EvrakModeli& m, int kdvIslemi, const QString& no, const QString& kayitliNo,
                   const Ondalik& kdv);
    // What the grand total differs from the lines and the VAT (the general discount, or the
    // rounding of prices that include VAT) goes to the party as a record of its own under the
    // line kind, against the stock main account under the party's group and id, so the party's
    // ledger equals the grand total; voided at nothing. Answers its number, empty when there is
    // none.
    QString farkYaz(const EvrakModeli& m, const QString& eskiNo, const QString& no,
                    const QString& kayitliNo, const Ondalik& fark, const Ondalik& iskontoOrani);

  private:
    HesapUclusu taraf(const EvrakModeli& m) const;
    KalemTutarlari ytlTutar(const EvrakModeli& m, const Ondalik& ytl) const;

    QSqlDatabase db_;
    KayitTamponu& t_;
    Kaydedici& yazici_;
    const KalemKaydedici& kalemler_;
    QString kullanici_;
};

}  // namespace onm
