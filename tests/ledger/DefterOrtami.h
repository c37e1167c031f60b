#pragma once

#include <QComboBox>
#include <QDate>

#include "core/KayitTamponu.h"
#include "statement/EkstreOrtami.h"

namespace onm::test {

// A posting between any two accounts, as the fixtures write it.
struct DefterKaydi {
    QDate tarih{};
    HesapUclusu borc{};
    HesapUclusu alacak{};
    int evrakKodu = 0;
    QString evrakNo = QStringLiteral("E1");
    int islemKodu = 36;
    QString dvz = QStringLiteral("YTL");
    double ytl = 0, usd = 0, euro = 0;
    double kur = 0;
};

// Bank and rent accounts beside the company's own; postings written by the ledger writers.
void defterHesaplariEkle(const QSqlDatabase& db);
qlonglong defterKaydiYaz(const QSqlDatabase& db, KayitTamponu& tampon, const DefterKaydi& k);

// The statement fixture's company (or its window fixture's, `Taban`) with a few other accounts.
template <typename Taban>
class DefterOrtami : public Taban {
  protected:
    using Kayit = DefterKaydi;

    void SetUp() override {
        Taban::SetUp();
        if (!this->IsSkipped() && !this->HasFatalFailure()) {
            defterHesaplariEkle(this->db);
        }
    }
    qlonglong kayitYaz(const Kayit& k) { return defterKaydiYaz(this->db, this->tampon, k); }
    // Live or voided of the posting.
    int silindi(qlonglong kayitNo);
    // Live postings of kind 36 with that document number.
    int canliKayitlar(const QString& evrakNo);

    const HesapUclusu kasa{100, QStringLiteral("01"), QStringLiteral("001")};
    const HesapUclusu banka{102, QStringLiteral("01"), QStringLiteral("001")};
    const HesapUclusu kira{770, QStringLiteral("01"), QStringLiteral("002")};
    const HesapUclusu kdv{191, QStringLiteral("01"), QStringLiteral("001")};
    const HesapUclusu hkdv{391, QStringLiteral("01"), QStringLiteral("001")};
    const HesapUclusu cari{120, QStringLiteral("01"), QStringLiteral("001")};
};

int kayitSilindi(const QSqlDatabase& db, qlonglong kayitNo);
int canliGunlukKayitlari(const QSqlDatabase& db, const QString& evrakNo);

// The items of a list, in order.
QStringList listeOgeleri(const QComboBox* kutu);
// The last item chosen as a user does: the list opened, End, Enter.
void sonOgeyiSec(QComboBox* kutu);
// The item of that key chosen as a user does: the list opened, walked down to it, Enter; false
// when the list has no such item.
bool anahtarlaSec(QComboBox* kutu, const HesapUclusu& hesap);

template <typename Taban>
int DefterOrtami<Taban>::silindi(qlonglong kayitNo) {
    return kayitSilindi(this->db, kayitNo);
}

template <typename Taban>
int DefterOrtami<Taban>::canliKayitlar(const QString& evrakNo) {
    return canliGunlukKayitlari(this->db, evrakNo);
}

using DefterTesti = DefterOrtami<EkstreTesti>;
using DefterPencereTesti = DefterOrtami<PencereOrtami>;

}  // namespace onm::test
