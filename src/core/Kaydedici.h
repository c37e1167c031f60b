#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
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
    void KAYITEKLE();
    void CARIHEKLE();
    void KAYITGUNCELLE();
    void CARIHGUNCELLE();
    // Stock and warehouse-transfer rows.
    void STOKHEKLE();
    void STOKHGUNCELLE();
    void DEPOAKTAREKLE();
    void DEPOAKTARGUNCELLE();
    // Order rows, amounts rounded to the company's decimals.
    void SIPCARIEKLE();
    void SIPSTOKEKLE();
    void SIPCARIGUNCELLE();
    void SIPSTOKGUNCELLE();
    // Cheque rows.
    void CEKEKLE();
    void CEKGUNCELLE();

    // Voids the live postings of one document: its number and document type, never another's.
    void EVRAKSIL(const QString& evrakNo, const QVariant& evrakKodu);

    // A cheque leaving the portfolio (credit side 101 or 103) is stored with a minus sign.
    static double cekTutari(double tutar, int alacakAnaHesap);

  private:
    QSqlQuery& hazir(const QString& sql);
    // Binds the values in order and runs the statement.
    void yurut(QSqlQuery& q, const QVariantList& degerler = {});
    template <typename Is>
    void eklemeOlarak(Is&& is);
    template <typename Is>
    void guncellemeOlarak(Is&& is);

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
    void lotKurali(const QString& evrakTurleri);
    bool satirVar(const char* tablo, const QVariant& kayitNo);
    QVariant hedefNo() const;
    double yuvarlaTutar(const QVariant& deger, const char* sutun);

    QSqlDatabase db_;
    KayitTamponu& t_;
    QHash<QString, QSqlQuery> hazirlar_;
    QHash<QString, std::optional<int>> ondaliklar_;
    QString kullanici_;
    bool sunucu_ = false;
};

}  // namespace onm
