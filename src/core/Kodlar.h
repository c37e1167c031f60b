#pragma once

#include <QString>

// The codes the posting code names by number: main accounts, posting kinds, document types and
// the entry-window codes pickers hand their choice back by. Kept in one place so a document
// window, its posting and the reports that read the rows back agree.
namespace onm {

namespace AnaHesapKodu {
constexpr int Hizmet_Karti = 0;  // a stock card on no stock account
constexpr int Kasa_Hesabi = 100;
constexpr int Alinan_Cekler = 101;
constexpr int Bankalar = 102;
constexpr int Verilen_Cekler = 103;
constexpr int Alicilar = 120;
constexpr int Ilk_Madde_Malzeme = 150;
constexpr int Mamuller = 152;
constexpr int Ticari_Mallar = 153;
constexpr int Diger_Stoklar = 157;
constexpr int Indirilecek_Kdv = 191;
constexpr int Saticilar = 320;
constexpr int Diger_Kdv = 391;
constexpr int Sermaye = 500;
constexpr int Yurtici_Satislar = 600;
constexpr int Satistan_Iadeler = 610;
constexpr int Satilan_Ticari_Mallar_Maliyeti = 621;
constexpr int Gider_Hesaplari = 770;
constexpr int Personel_Hesaplari = 791;
constexpr int Plasiyer_Hesaplari = 792;
constexpr int Depo_Aktarim_Hesabi = 810;

// 150..157: the range of stock accounts (cost records are written for these).
constexpr bool stokHesabi(int ana) {
    return ana >= Ilk_Madde_Malzeme && ana <= Diger_Stoklar;
}
// 150, 152, 153 and 157 make a stock group; every other main account a current-account group.
constexpr bool stokGrubuHesabi(int ana) {
    return ana == Ilk_Madde_Malzeme || ana == Mamuller || ana == Ticari_Mallar ||
           ana == Diger_Stoklar;
}
constexpr bool satisHesabi(int ana) {
    return ana >= Yurtici_Satislar && ana <= Satistan_Iadeler;
}
}  // namespace AnaHesapKodu

// Counter side of every opening balance: 500 / "01" / "001".
namespace DevirKarsiHesabi {
constexpr int Ana = AnaHesapKodu::Sermaye;
inline QString grup() {
    return QStringLiteral("01");
}
inline QString hesap() {
    return QStringLiteral("001");
}
}  // namespace DevirKarsiHesabi

namespace IslemKodu {
constexpr int Devir_Kaydi = 1;
constexpr int Satis_Kalemi = 2;
constexpr int Satis_Kdv = 3;
constexpr int Satis_Maliyeti = 4;
constexpr int Alis_Kalemi = 6;
constexpr int Alis_Kdv = 7;
constexpr int Satis_Iade_Kalemi = 9;
constexpr int Satis_Iade_Kdv = 10;
constexpr int Satis_Iade_Maliyeti = 11;
constexpr int Alis_Iade_Kalemi = 12;
constexpr int Alis_Iade_Kdv = 13;
constexpr int Satis_Irsaliye_Kalemi = 14;
constexpr int Satis_Irsaliye_Maliyeti = 16;
constexpr int Alis_Irsaliye_Kalemi = 17;
constexpr int Nakit_Tahsilat = 19;
constexpr int Nakit_Odeme = 20;
constexpr int Hizli_Satis_Kalemi = 25;
constexpr int Hizli_Satis_Kdv = 26;
constexpr int Hizli_Satis_Maliyeti = 27;
constexpr int Hizli_Alis_Kalemi = 29;
constexpr int Hizli_Alis_Kdv = 30;
constexpr int Pesin_Odeme = 31;
constexpr int Alinan_Cek = 33;
constexpr int Verilen_Cek = 34;
constexpr int Muhasebe_Kaydi = 36;
constexpr int Kredi_Karti_Tahsilat = 37;
constexpr int Depo_Giris = 53;
constexpr int Depo_Cikis = 54;
constexpr int Plasiyer_Komisyonu = 55;
// Kinds from here up are the user's own.
constexpr int IlkKullaniciKodu = 100;
}  // namespace IslemKodu

namespace EvrakKodu {
constexpr int Evrak_Yok = 0;
constexpr int Satis_Faturasi = 1;
constexpr int Alis_Faturasi = 2;
constexpr int Satis_Iade_Faturasi = 3;
constexpr int Alis_Iade_Faturasi = 4;
constexpr int Satis_Irsaliyesi = 5;
constexpr int Alis_Irsaliyesi = 6;
constexpr int Satis_Siparisi = 7;
constexpr int Alis_Siparisi = 8;
constexpr int Tahsilat_Makbuzu = 9;
constexpr int Tediye_Makbuzu = 10;
constexpr int Hizli_Satis = 12;
constexpr int Hizli_Alis = 13;
constexpr int Cek_Bordrosu = 15;
constexpr int Diger_Hizli_Satis = 16;
constexpr int Diger_Hizli_Alis = 17;
constexpr int Kredi_Karti_Fisi = 20;
constexpr int Gider_Faturasi = 22;
constexpr int Depo_Aktarim_Fisi = 24;
constexpr int Plasiyer_Komisyon_Fisi = 25;
// Types from here up are the user's own.
constexpr int IlkKullaniciKodu = 26;

// The type a document's instalment plan and options row are kept under: a quick sale's
// other-sale variant is the same document as the quick sale it switches with.
constexpr int kimlikTuru(int kod) {
    return kod == Diger_Hizli_Satis ? Hizli_Satis : kod == Diger_Hizli_Alis ? Hizli_Alis : kod;
}

// Dispatch notes move stock only: they never count in money balances.
constexpr bool paraSayilmaz(int kod) {
    return kod == Satis_Irsaliyesi || kod == Alis_Irsaliyesi;
}
}  // namespace EvrakKodu

// The property of the instalment window holding the type of the document that handed it its
// plan (absent when it was opened from the menu).
inline constexpr char TaksitEvrakKoduOzelligi[] = "EvrakKodu";

// Which entry window a picker or a quick stock card serves (written when one is activated).
namespace AktifGirisFormuKodu {
inline QString StokKarti() {
    return QStringLiteral("STKK");
}
inline QString Fatura() {
    return QStringLiteral("F");
}
inline QString Irsaliye() {
    return QStringLiteral("IRS");
}
inline QString Siparis() {
    return QStringLiteral("SIP");
}
inline QString HizliSatis() {
    return QStringLiteral("HS");
}
}  // namespace AktifGirisFormuKodu

// The caller code a document window writes into a quick card's or a lot picker's TxtFrm.
namespace CagiranForm {
inline QString Fatura() {
    return QStringLiteral("FTR");
}
inline QString Irsaliye() {
    return QStringLiteral("IRS");
}
inline QString Siparis() {
    return QStringLiteral("SIP");
}
inline QString HizliSatis() {
    return QStringLiteral("PSN");
}
}  // namespace CagiranForm

// The document-number series of table Evr, by their letter.
namespace EvrakSerisi {
inline QString Seri_Fatura() {
    return QStringLiteral("F");
}
inline QString Seri_Irsaliye() {
    return QStringLiteral("I");
}
inline QString Seri_Perakende() {
    return QStringLiteral("P");
}
inline QString Seri_Kasa() {
    return QStringLiteral("K");
}
inline QString Seri_Satis_Siparisi() {
    return QStringLiteral("S");
}
inline QString Seri_Alis_Siparisi() {
    return QStringLiteral("A");
}
inline QString Seri_Cek() {
    return QStringLiteral("C");
}
}  // namespace EvrakSerisi

// Which screens may use a posting kind (islem.Hesap_Tur): the cash screens take those with "K".
namespace HesapTuru {
inline QString Tur_Kasa() {
    return QStringLiteral("K");
}
inline QString Tur_Cari() {
    return QStringLiteral("C");
}
inline QString Tur_Kasa_Cari() {
    return QStringLiteral("KC");
}
}  // namespace HesapTuru

// The warehouse every company starts with; the stock windows preset their choice to it.
namespace Genel_Depo {
inline QString kod() {
    return QStringLiteral("01");
}
inline QString ad() {
    return QStringLiteral("Genel");
}
}  // namespace Genel_Depo

}  // namespace onm
