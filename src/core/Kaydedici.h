#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <functional>
#include <optional>

#include "core/KayitTamponu.h"

namespace onm {

// The ledger writers: each turns the posting record into rows of Kayit and its detail tables
// on the company connection it was given (the login's company, or the target of a transfer).
// A writer that fails throws VeriHatasi. Run inside the document's Islem, the failure rolls
// back the whole document; run alone, the writer's own rows roll back and an insert writer
// then voids the document's earlier lines.
class Kaydedici {
  public:
    // The rows carry `kullanici` as their User_Code (the logged-in user unless given).
    Kaydedici(const QSqlDatabase& db, KayitTamponu& tampon, const QString& kullanici = QString());

    // Header and amount rows.
    void KAYITEKLE() { yaz(Yazim::Guncelleme, &Kaydedici::baslikEkle); }
    void CARIHEKLE() { yaz(Yazim::Ekleme, &Kaydedici::cariHEkle); }
    void KAYITGUNCELLE() { yaz(Yazim::Guncelleme, &Kaydedici::baslikGuncelle); }
    void CARIHGUNCELLE() { yaz(Yazim::Guncelleme, &Kaydedici::cariHGuncelle); }
    // Stock and warehouse-transfer rows.
    void STOKHEKLE() { yaz(Yazim::Ekleme, &Kaydedici::stokHEkle, false); }
    void STOKHGUNCELLE() { yaz(Yazim::Guncelleme, &Kaydedici::stokHGuncelle, false); }
    void DEPOAKTAREKLE() { yaz(Yazim::Ekleme, &Kaydedici::stokHEkle, true); }
    void DEPOAKTARGUNCELLE() { yaz(Yazim::Guncelleme, &Kaydedici::stokHGuncelle, true); }
    // Order rows, amounts rounded to the company's decimals.
    void SIPCARIEKLE() { yaz(Yazim::Ekleme, &Kaydedici::sipCariEkle); }
    void SIPSTOKEKLE() { yaz(Yazim::Ekleme, &Kaydedici::sipStokYaz, true); }
    void SIPCARIGUNCELLE() { yaz(Yazim::Guncelleme, &Kaydedici::sipCariGuncelle); }
    void SIPSTOKGUNCELLE() { yaz(Yazim::Guncelleme, &Kaydedici::sipStokYaz, false); }
    // Cheque rows.
    void CEKEKLE() { yaz(Yazim::Ekleme, &Kaydedici::cekYaz, true); }
    void CEKGUNCELLE() { yaz(Yazim::Guncelleme, &Kaydedici::cekYaz, false); }

    // Voids the live postings of one document: its number and document type, never another's.
    void EVRAKSIL(const QString& evrakNo, const QVariant& evrakKodu);

    // A cheque leaving the portfolio (credit side 101 or 103) is stored with a minus sign.
    static double cekTutari(double tutar, int alacakAnaHesap);

  private:
    QSqlQuery& hazir(const QString& sql);
    // Binds the values in order and runs the statement.
    void yurut(QSqlQuery& q, const QVariantList& degerler = {});
    // How a public writer runs: in a transaction of its own (inside the document's when one is
    // open); an insert that fails alone also voids the document's earlier lines.
    enum class Yazim { Ekleme, Guncelleme };
    template <typename... Secim>
    void yaz(Yazim yazim, void (Kaydedici::*yazici)(Secim...), Secim... secim) {
        islemde(yazim, [=, this] { (this->*yazici)(secim...); });
    }
    void islemde(Yazim yazim, const std::function<void()>& is);

    // The header columns in the order the statements name them.
    QVariantList baslikDegerleri() const;
    void baslikEkle();
    void baslikGuncelle();
    void cariHEkle();
    void cariHGuncelle();
    void stokHEkle(bool depoAktarimi);
    void stokHGuncelle(bool depoAktarimi);
    void sipCariEkle();
    void sipCariGuncelle();
    void sipStokYaz(bool yeni);
    void cekYaz(bool yeni);
    void lotKurali();
    bool satirVar(const char* tablo, const QVariant& kayitNo);
    QVariant hedefNo() const;
    double yuvarlaTutar(const QVariant& deger, const char* sutun);

    QSqlDatabase db_;
    KayitTamponu& t_;
    QHash<QString, QSqlQuery> hazirlar_;
    QHash<QString, std::optional<int>> ondaliklar_;
    QString kullanici_;
};

}  // namespace onm
