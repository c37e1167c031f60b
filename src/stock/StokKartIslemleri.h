#pragma once

#include "core/KayitTamponu.h"
#include "core/OrtakMesajlar.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <array>
#include <optional>

// KayitBulunamadi, the pickers' refusal, is the company list's message.
#include "admin/ParametreIslemleri.h"
#include "platform/db/NumaraliKartYazici.h"
#include "platform/db/Sorgu.h"
#include "platform/db/SorguParcasi.h"

namespace onm {

// The stock card as its window shows it: every field is the text of the box of that name, so
// the window and the tests hand the same thing to the save.
struct StokKarti {
    QString SIDTEXT;  // SID2 of the card shown; empty for a new card
    QString KYT;      // Kayit_No of its live opening posting; empty when it has none
    QString STOKKODTEXT;
    QString STOKADTEXT;
    QString GRUPCOMBO = QStringLiteral("01 - Genel");
    QString DEPOCOMBO = QStringLiteral("01 - Genel");
    bool ChHzmt = false;  // a service card: no stock account, no depot
    QString BIRIM1COMBO;
    QString BIRIM2COMBO;
    QString CARPAN;
    QString KDVCOMBO;
    QString BARKODTEXT;
    QString STOKKOD2TEXT;
    QString FYT1TEXT, FYT2TEXT, FYT3TEXT;
    QString PARABIRIM1 = QStringLiteral("YTL");
    QString PARABIRIM2 = QStringLiteral("YTL");
    QString PARABIRIM3 = QStringLiteral("YTL");
    QString ENTEXT, BOYTEXT, YUKSEKLIKTEXT;
    QString TxtMin, TxtMax;
    QString BAKIYETEXT;  // opening quantity, first unit
    QString TxtLotNo;
    QString TxtAlisFyt;  // unit purchase price of the opening stock, YTL
    QString IMAGE_PATH;  // the stored picture of a quick card
    // The picture file chosen for this card; copied into the images folder by the save.
    QString secilenResim;
    // The version of the stored card as loaded or last saved (stokKartiSurumu).
    QString surum;
    // The prices as stored and the texts the load showed them as: a price box left as loaded
    // saves the stored price, which its mask may show rounded.
    std::array<std::optional<double>, 3> yuklenenFiyat;
    std::array<QString, 3> yuklenenFiyatMetni;
};

// The stock card window and its reduced quick variant share the engine; these are where
// they differ.
enum class KartCesidi { StokKarti, HizliKart };

namespace StokMesaji {
// Messages of the card.
inline const QString StokAdiGiriniz = QStringLiteral("Lütfen Stok Adını Giriniz.");
inline const QString HizliStokAdiGiriniz = QStringLiteral("Lütfen Stok Adını Giriniz");
inline const QString BirimSeciniz = QStringLiteral("Lütfen Birim Seçiniz.");
inline const QString KdvOraniGiriniz = QStringLiteral("Lütfen Kdv Oranını Giriniz");
inline const QString DepoSeciniz = QStringLiteral("Depo Tanımını Seçiniz");
inline const QString StokGrubuSeciniz = QStringLiteral("Stok Grubunu Seçiniz");
inline const QString KodTanimliKayitta = QStringLiteral("Bu Stok Koduyla Zaten Tanımlama Yapılmış");
inline const QString KodTanimliCikista = QStringLiteral("Bu Stok Koduyla Zaten Tanım Yapılmış.");
inline const QString KayitTamamlandi = QStringLiteral("Kayıt İşlemi Tamamlandı");
inline const QString IslemTamamlandi = QStringLiteral("İşlem Tamamlandı.");
inline const QString GrupBulunamadi = QStringLiteral("Seçilen Kaydın Grup Tanımı Bulunamadı.");
inline const QString SilmeSorusu =
    QStringLiteral("Seçilen Stok Tanımı ve ilgili tüm hareketler Silinecektir. Devam Edilsin mi?");
inline const QString HareketVarSilinemez =
    QStringLiteral("Bu Hesap üzerinde Stok Hareketleri Bulunmakta Silme İşlemi yapılamaz");
inline const QString SilmeTamamlandi = QStringLiteral("Silme İşlemi Tamamlandı.");
inline const QString IslemIcinYetkiYok = QStringLiteral("İşlem için Yetkiniz Yok");

}  // namespace StokMesaji

// The company database of the login.
QSqlDatabase sirketVeritabani();

// What a save came to: refused by a check (its message), or stored, with the number of
// earlier postings of the card that stand on another group or account than the card now has.
struct KartKaydi {
    bool kaydedildi = false;
    QString mesaj;
    int oncekiSatirlar = 0;
};

// Checks and stores the card, its picture and its opening-stock posting in one transaction.
// On success the card's SIDTEXT, STOKKODTEXT and KYT hold what was stored, so a second save
// rewrites the same card and the same opening posting. A data failure throws VeriHatasi and
// leaves the database as it was. A loaded card that another save changed or deleted since is
// refused (SurumMesaji::Kart).
KartKaydi stokKartiKaydet(StokKarti& kart, KartCesidi cesit);

// The version of the stored card `sid2`: its row and its opening posting.
QString stokKartiSurumu(const QSqlDatabase& db, const QString& sid2);

// Moves the card's earlier postings to its group and account (the answer Yes to the question
// after a save), in one transaction; answers how many rows were rewritten. The card must still
// be the version `kart.surum` the window holds (KayitReddi with SurumMesaji::Kart otherwise);
// `kart.surum` then becomes the version after the move (the card's openings move with it), so
// the window's next save or delete is its own.
int oncekiIslemlereUygula(StokKarti& kart);

// The live card of that code with its live opening posting, as the boxes show it; nothing
// when no live card has the code. `grupBulunamadi` tells that the card's group is missing.
std::optional<StokKarti> stokKartiYukle(const QString& kod, KartCesidi cesit,
                                        bool* grupBulunamadi = nullptr);

// Whether a live card already has the code (trimmed).
bool stokKoduKullaniliyor(const QString& kod);

// Deleting the card of that SID2: nothing for a new card, refused while any live document
// moves it, otherwise the card and its opening posting are voided together. A card changed or
// deleted since the window loaded version `yuklenen` is Bayat, a live card it never loaded
// Acilmamis.
enum class KartSilme { YeniKart, HareketVar, Bayat, Acilmamis, Silindi };
KartSilme stokKartiSil(const QString& sid2, const QString& yuklenen);

class Kaydedici;

// A card's opening stock: quantity at the unit purchase price in YTL, debit the card's account
// triple (main account, group, SID2), credit the counter account.
struct StokAcilisi {
    QString tarih;
    QString evrakNo;
    HesapUclusu hesap;
    QString depo, birim1, birim2;
    double miktar = 0, alisFiyati = 0, lot = 0, kdv = 0;
    QString hedefKayitNo;  // the posting rewritten in place; empty for a new one
};
// Writes the opening posting (Kayit, Cari_H, Stok_H); answers its Kayit_No.
QString stokAcilisiYaz(Kaydedici& kaydedici, KayitTamponu& t, const StokAcilisi& a);

// A card as an imported sheet gives it: keys and columns taken as they stand.
struct AktarilanStokKarti {
    qlonglong sid1 = 0;
    QString sid2, kod, ad, aciklama, grup;
    double fiyat[3] = {0, 0, 0};
    QString fiyatBirimi[3];
    QString birim1, birim2;
    double carpan = 0, kdv = 0;
    QString barkod, kod2;
    double en = 0, boy = 0, yukseklik = 0;
    int anaHesap = 0;
    QString depo;
    double enAz = 0, enCok = 0;
};
// Writes imported stock cards inside the caller's transaction: the live cards' numbers read
// once, the insert prepared once for all the rows.
class AktarilanStokKartiYazici {
  public:
    explicit AktarilanStokKartiYazici(const QSqlDatabase& db);
    // Rewrites the live card of its SID1, or adds it. Answers the SID2 the live card had before
    // (empty for a new card).
    QString yaz(const AktarilanStokKarti& k);

    // Sends the new cards still waiting; before the caller commits.
    void gonder() { yazici_.gonder(); }

  private:
    NumaraliKartYazici yazici_;
};
// A reading of the live stock openings, each its stock row `s` and its posting `k` (further
// tables joined by `baglar`), for the caller to narrow with " AND ..." and order: the one answer
// the card window and the import read a card's openings by.
SorguParcasi stokAcilislariniOku(const QString& sutunlar, const QString& baglar = {});
// The Kayit_No of the card's live opening posting in that warehouse and lot (of several, the
// last written); empty when none. The openings of its other warehouses and lots are theirs.
QString stokAcilisKaydi(const QSqlDatabase& db, const QString& sid2, const QString& depo,
                        double lot);

// Locks the card's row as its save does (kayitDurumu over the card and its opening), until the
// caller's transaction ends: a writer of the card's opening beside the card window queues
// behind it.
void stokKartiniKilitle(const QSqlDatabase& db, const QString& sid2);

// The picture file of the card in the images folder, matched without regard to letter case;
// empty when there is none.
QString stokResmi(const StokKarti& kart, KartCesidi cesit);

// The text of a box that shows a number in plain form.
QString duzSayi(double deger);
// How the factor box is read, in the units chosen and both ways:
// "1 AD. = 0,0417 KOLİ · 1 KOLİ = 24 AD." (one first unit is that many second units; an empty
// box counts as 1; a zero factor reads one way only); empty while the factor is no number or
// no unit is chosen.
QString carpanAnlami(const QString& birim1, const QString& birim2, const QString& carpan);
// A price in the mask of its currency (price masks on the stock card, amount masks on the
// quick card and after a currency click).
QString fiyatMetni(double deger, const QString& paraBirimi, bool tutarMaskesi);

}  // namespace onm
