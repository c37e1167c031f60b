#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <functional>
#include <memory>
#include <optional>

#include "core/KayitTamponu.h"
#include "platform/db/VeriHatasi.h"

namespace onm {

// A record of a bulk section the engine refused: the engine's failure, and the name the
// collecting writer gave that record.
class TopluKayitHatasi : public VeriHatasi {
  public:
    TopluKayitHatasi(const VeriHatasi& hata, QString etiket)
        : VeriHatasi(hata), etiket_(std::move(etiket)) {}
    const QString& etiket() const { return etiket_; }

  private:
    QString etiket_;
};

// The ledger writers: each turns the posting record into rows of Kayit and its detail tables
// on the company connection it was given (the login's company, or the target of a transfer).
// A writer that fails throws VeriHatasi. Run inside the document's Islem, the failure rolls
// back the whole document; run alone, the writer's own rows roll back and an insert writer
// then voids the document's earlier lines.
class Kaydedici {
  public:
    // The rows carry `kullanici` as their User_Code (the logged-in user unless given).
    Kaydedici(const QSqlDatabase& db, KayitTamponu& tampon, const QString& kullanici = QString());
    ~Kaydedici();
    Kaydedici(const Kaydedici&) = delete;
    Kaydedici& operator=(const Kaydedici&) = delete;

    // Header and amount rows.
    void KAYITEKLE() { yaz(Yazim::Guncelleme, &Kaydedici::baslikEkle); }
    void CARIHEKLE() {
        if (toplu_) {
            biriktir(TopluTur::Cari);
        } else {
            yaz(Yazim::Ekleme, &Kaydedici::cariHEkle);
        }
    }
    void KAYITGUNCELLE() { yaz(Yazim::Guncelleme, &Kaydedici::baslikGuncelle); }
    void CARIHGUNCELLE() {
        if (toplu_) {
            yenidenBiriktir(false);
        } else {
            yaz(Yazim::Guncelleme, &Kaydedici::cariHGuncelle);
        }
    }
    // Stock and warehouse-transfer rows.
    void STOKHEKLE() {
        if (toplu_) {
            biriktir(TopluTur::Stok);
        } else {
            yaz(Yazim::Ekleme, &Kaydedici::stokHEkle, false);
        }
    }
    void STOKHGUNCELLE() {
        if (toplu_) {
            yenidenBiriktir(true);
        } else {
            yaz(Yazim::Guncelleme, &Kaydedici::stokHGuncelle, false);
        }
    }
    void DEPOAKTAREKLE() { yaz(Yazim::Ekleme, &Kaydedici::stokHEkle, true); }
    void DEPOAKTARGUNCELLE() { yaz(Yazim::Guncelleme, &Kaydedici::stokHGuncelle, true); }
    // Order rows, amounts rounded to the company's decimals.
    void SIPCARIEKLE() {
        if (toplu_) {
            biriktir(TopluTur::SipCari);
        } else {
            yaz(Yazim::Ekleme, &Kaydedici::sipCariEkle);
        }
    }
    void SIPSTOKEKLE() {
        if (toplu_) {
            biriktir(TopluTur::SipStok);
        } else {
            yaz(Yazim::Ekleme, &Kaydedici::sipStokYaz, true);
        }
    }
    void SIPCARIGUNCELLE() { yaz(Yazim::Guncelleme, &Kaydedici::sipCariGuncelle); }
    void SIPSTOKGUNCELLE() { yaz(Yazim::Guncelleme, &Kaydedici::sipStokYaz, false); }
    // Cheque rows.
    void CEKEKLE() { yaz(Yazim::Ekleme, &Kaydedici::cekYaz, true); }
    void CEKGUNCELLE() { yaz(Yazim::Guncelleme, &Kaydedici::cekYaz, false); }

    // Voids the live postings of one document: its number and document type, never another's.
    void EVRAKSIL(const QString& evrakNo, const QVariant& evrakKodu);

    // A cheque leaving the portfolio (credit side 101 or 103) is stored with a minus sign.
    static double cekTutari(double tutar, int alacakAnaHesap);

    // A bulk section inside the caller's open transaction. Until `topluBitir`, the insert
    // writers (CARIHEKLE, STOKHEKLE, SIPCARIEKLE, SIPSTOKEKLE) collect the rows they would write,
    // each numbered at once (SonKayitNo is known as ever), and send them `deste` records to a
    // statement per table, headers first: the same rows the single writers store. The rewrite
    // writers CARIHGUNCELLE and STOKHGUNCELLE collect theirs likewise (SonKayitNo is the posting
    // rewritten), sent after the new ones a statement per table; a posting rewritten again sends
    // what waits first. Every other writer sends what was collected before it writes; a caller
    // that reads or writes those rows itself calls `gonder` first. `etiket`, when given, names the
    // record being collected: a batch the engine refuses is then tried again record by record (each
    // batch under a savepoint) and the refused one thrown as TopluKayitHatasi with its name. After
    // any failure the caller's transaction must roll back.
    void topluBasla(std::function<QString()> etiket = {}, int deste = 250);
    void gonder();
    void topluBitir();

  private:
    QSqlQuery& hazir(const QString& sql);
    // Binds the values in order and runs the statement.
    void yurut(QSqlQuery& q, const QVariantList& degerler = {});
    // How a public writer runs: in a transaction of its own (inside the document's when one is
    // open); an insert that fails alone also voids the document's earlier lines.
    enum class Yazim { Ekleme, Guncelleme };
    template <typename... Secim>
    void yaz(Yazim yazim, void (Kaydedici::*yazici)(Secim...), Secim... secim) {
        gonder();
        islemde(yazim, [=, this] { (this->*yazici)(secim...); });
    }
    void islemde(Yazim yazim, const std::function<void()>& is);

    // The values of the columns the statements name (BaslikSutunlari... in Kaydedici.cpp),
    // converted from the posting record; the amount row fills the record's defaults first.
    // Every header passes here, so here its current-account sides are held to the lock order.
    QVariantList baslikDegerleri();
    // A current account's side is written only beside its card locked first in the transaction
    // (cariKartiKilitli): a posting written in a transaction of its own locks the card itself,
    // as its first lock; inside a caller's transaction an unlocked card is a writer that left
    // the lock out, which throws VeriHatasi before anything of it is written.
    void cariKartlariKilitli();
    QVariantList cariHDegerleri();
    // A rewrite's amount row: the columns CariHGuncellemeSutunlari name, the due date last
    // (none keeps the stored one); its stock row, by StokHGuncellemeSutunlari.
    QVariantList cariHGuncellemeDegerleri();
    QVariantList stokHGuncellemeDegerleri(bool fiyatli) const;
    QVariantList stokHDegerleri(bool fiyatli) const;
    // A stock line's kept columns (Girilen_Fiyat, Kdv_Dahil_Tutar, Kdv_Dahil_Fiyat), written on
    // every insert and rewrite of it: as the record gives them, else the line as it is stored;
    // `fiyatli` false for a line without an amount row.
    QVariantList gosterilenDegerleri(bool fiyatli) const;
    QVariantList sipCariDegerleri();
    QVariantList sipStokDegerleri();
    // The detail tables a posting may have rows in.
    static constexpr std::size_t Detaylar = 4;
    enum class TopluTur { Cari, Stok, SipCari, SipStok };
    struct Toplu;
    void biriktir(TopluTur tur);
    void yenidenBiriktir(bool stok);
    void baslikEkle();
    qlonglong baslikEkle(const QVariantList& degerler);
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
    // Whether the lot rule draws a new lot for the record.
    bool lotCekilir() const;
    bool satirVar(const char* tablo, const QVariant& kayitNo);
    QVariant hedefNo() const;
    double yuvarlaTutar(const QVariant& deger, const char* sutun);

    QSqlDatabase db_;
    KayitTamponu& t_;
    QHash<QString, QSqlQuery> hazirlar_;
    QHash<QString, std::optional<int>> ondaliklar_;
    QString kullanici_;
    std::unique_ptr<Toplu> toplu_;
    // A public writer runs in a transaction it began itself (no caller's was open).
    bool kendiIslemi_ = false;
};

}  // namespace onm
