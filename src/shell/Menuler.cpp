/*
 * Describes the menu bar, the two button bars and the two launcher panels as constant tables,
 * which other code reads to build controls and open windows. Each table is built at its first call
 * and lives until the program ends, so references to it and to its rows stay valid. A row ties a
 * control name to a caption, a window and a rights key. The window names are the ones the window
 * registry is asked for, so both sides must spell them alike, including case.
 */
#include "shell/Menuler.h"

namespace onm {

using enum AcmaCesidi;

// Rows stand in display order, and a parent comes before the entries that name it: "TANIM"
// precedes "ANAHS". A single pass can therefore build the menus, provided new rows keep this
// order. The control name identifies an entry, not the caption, since "Yardım" is the caption of
// both HELP and its child YRDM.
const std::vector<MenuOgesi>& anaMenu() {
    static const std::vector<MenuOgesi> menu{
        {nullptr, "DOSYA", "Dosya", nullptr, nullptr},
        {nullptr, "TANIM", "Tanımlar", nullptr, nullptr},
        {"TANIM", "ANAHS", "Ana Hesaplar", "ANAHESAPLAR", "ANAHESAPLAR", Duz},
        {"TANIM", "ISLMTNM", "İşlem Tanımları", "ISLEMTANIM", "ISLEMTANIM", Duz},
        {"TANIM", "CARIGRUPLAR", "Cari Grup Tanımları", "CARIGRUPLARI", "CARIGRUPLARI", UcDugme},
        {"TANIM", "STKGRP", "Stok Grupları", "STOKGRUPLARI", "STOKGRUPLARI", UcDugme},
        {"TANIM", "DEPO_TANIMLARI", "Depo Tanımları", "DEPOTANIMLARI", "DEPOTANIMLARI", YeniKayit},
        {"TANIM", "USERS", "Kullanıcı Tanımları", "KULLANICILAR", "KULLANICILAR", UcDugme},
        {"TANIM", "GORSEL", "Görsel Tanımlar", "GORSELAYARLAR", "GORSELAYARLAR", Duz},
        {"TANIM", "PLSYR", "Plasiyer Tanımları", "PLASIYERTANIM", "PLASIYERTANIM", UcDugme},
        {"TANIM", "EVRTNM", "Evrak Tanımları", "EVRAKTANIM", "EVRAKTANIM", UcDugme},
        {"TANIM", "PERT", "Personel Tanımları", "PERSONELTANIM", "PERSONELTANIM", UcDugme},
        {nullptr, "ISLEM", "İşlemler", nullptr, nullptr},
        {"ISLEM", "SIRKETACMA", "Şirket Açma", "SIRKETAC", "SIRKETAC", UcDugme},
        {"ISLEM", "SIRKETBILGILER", "Şirket Bilgileri", "SIRKETBILGILERI", "SIRKETBILGILERI",
         YalnizKaydet},
        {"ISLEM", "CARIKARTLAR", "Cari Kartlar", "CARIKART", "CARIKART", YeniKayit},
        {"ISLEM", "STOKKARTLAR", "Stok Kartları", "STOKKART", "STOKKART", YeniKart},
        {"ISLEM", "VRAKT", "Veri Aktarım", "VERIAKTAR", "VERIAKTAR", Duz},
        {nullptr, "RAPOR", "Raporlar", nullptr, nullptr},
        {"RAPOR", "EKSTRECARI", "Cari Hesap Ekstresi", "CARIHESAPEKSTRESI", "CARIHESAPEKSTRESI",
         Duz},
        {"RAPOR", "EKSTRESTOK", "Stok Ekstresi", "STOKEKSTRESI", "STOKEKSTRESI", Duz},
        {nullptr, "OKpt", "Oturumu Kapat", nullptr, nullptr},
        {nullptr, "CLOSE", "Çıkış", nullptr, nullptr},
        {nullptr, "HELP", "Yardım", nullptr, nullptr},
        {"HELP", "YRDM", "Yardım", nullptr, nullptr},
        {"HELP", "ABT", "Hakkımızda", nullptr, nullptr},
        {"HELP", "OUP", "Online Update", nullptr, nullptr},
    };
    return menu;
}

// One column at 120 twips from the left, a button each 960 twips: the first at 1920, the eighth at
// 1920 + 7 * 960 = 8640. At 96 dpi a pixel is 15 twips, so the step is 64 pixels. The control
// numbers do not follow the order on screen. "cekler" differs in case from its key "CEKLER", so
// window and key are not interchangeable. ARACLAR has no key and opens without a rights check.
const std::vector<DugmeTanimi>& solCubukDugmeleri() {
    static const std::vector<DugmeTanimi> dugmeler{
        {"StyleButon1", "CARİ", 120, 1920, "CARIHESAPEKSTRESI", "CARIHESAPEKSTRESI"},
        {"StyleButon2", "STOK", 120, 2880, "STOKEKSTRESI", "STOKEKSTRESI"},
        {"StyleButon8", "MUHASEBE", 120, 3840, "DIGERHESAPLAREKSTRE", "DIGERHESAPLAREKSTRE"},
        {"StyleButon3", "KASA", 120, 4800, "KASA", "KASA"},
        {"StyleButon4", "ÇEK", 120, 5760, "cekler", "CEKLER"},
        {"StyleButon5", "RAPOR", 120, 6720, "RAPORLAR", "RAPORLAR"},
        {"StyleButon6", "AJANDA", 120, 7680, "AJANDA", "AJANDA"},
        {"StyleButon7", "ARAÇLAR", 120, 8640, "ARACLAR", nullptr},
    };
    return dugmeler;
}

// One row at 720 twips from the top, a button each 1680 twips: the seventh stands at 1560 + 6 *
// 1680 = 11640. Control names repeat those of the left bar with other meanings, so a name is
// unique only within its own table. "Kasa" here opens KASAISLEM, while "KASA" on the left bar
// opens KASA.
const std::vector<DugmeTanimi>& ustCubukDugmeleri() {
    static const std::vector<DugmeTanimi> dugmeler{
        {"StyleButon1", "Fatura", 1560, 720, "FATURA", "FATURA", UcDugme},
        {"StyleButon4", "İrsaliye", 3240, 720, "IRSALIYE", "IRSALIYE", UcDugme},
        {"StyleButon3", "Siparişler", 4920, 720, "SIPARIS", "SIPARIS", UcDugme},
        {"StyleButon2", "Kasa", 6600, 720, "KASAISLEM", "KASAISLEM"},
        {"StyleButon5", "Hızlı Satış", 8280, 720, "HIZLISATIS", "HIZLISATIS", YeniKayit},
        {"StyleButon10", "Gider Faturası", 9960, 720, "GIDERFATURASI", "GIDERFATURASI"},
        {"StyleButon6", "Bilgi Giriş", 11640, 720, "BILGIGIRIS", "BILGIGIRIS"},
    };
    return dugmeler;
}

// Columns start 2760 twips apart from 240, rows 600 apart from 600. Rows that set the last flag
// must spell out Duz, because the values are filled in by position. "Stok Mizan" opens the same
// STOKEKSTRESI window as the left bar's "STOK". "Çıkış" has neither window nor key and is left to
// the panel.
const std::vector<DugmeTanimi>& raporDugmeleri() {
    // The two reports without a key of their own go under the nearest one: the instalment
    // report under the instalments, the purchase and sales report under the stock reports.
    static const std::vector<DugmeTanimi> dugmeler{
        {"BtnFtr", "Fatura Listesi", 240, 600, "FATURALIST", "FATURALIST"},
        {"StyleButon4", "İrsaliye Listesi", 240, 1200, "IRSALIYELIST", "IRSALIYELIST"},
        {"StyleButon3", "Siparişler", 240, 1800, "SIPARISLIST", "SIPARISLIST"},
        {"StyleButon9", "Detaylı Ekstre", 240, 2400, "DETAYLIEKSTRE", "DETAYLIEKSTRE", Duz, true},
        {"StyleButon5", "Cari Mizan", 3000, 600, "CARIMIZAN", "CARIMIZAN", Duz, true},
        {"StyleButon1", "Vadeli Hesap Mizanı", 3000, 1200, "VADELIHESAPMIZANI",
         "VADELIHESAPMIZANI"},
        {"StyleButon2", "Taksit Raporları", 3000, 1800, "TAKSITRAPOR", "TAKSIT"},
        {"StyleButon10", "Müşteri Listesi", 3000, 2400, "MUSTERILIST", "MUSTERILIST"},
        {"StyleButon12", "Alış - Satış Raporu", 3000, 3000, "ALISSATISRAPORLARI", "STOKEKSTRESI"},
        {"YENIKART", "Stok Mizan", 5760, 600, "STOKEKSTRESI", "STOKEKSTRESI", Duz, true},
        {"StyleButon8", "Azalan Stoklar", 5760, 1200, "AZALANSTOKLAR", "AZALANSTOKLAR", Duz, true},
        {"StyleButon6", "Gelir-Gider Tablosu", 5760, 1800, "GELIRGIDER", "GELIRGIDER", Duz, true},
        {"StyleButon7", "Bilanço", 5760, 2400, "BILANCO", "BILANCO", Duz, true},
        {"StyleButon11", "Stok Bazlı Ekstre", 5760, 3000, "SATISLIST", "SATISLIST"},
        {"CIK", "Çıkış", 8520, 600, nullptr, nullptr},
    };
    return dugmeler;
}

// The first three columns start at 240, 2880 and 5520, with rows 600 twips apart from 720. SERVER
// has a key but no window: the rights question remains although the panel acts itself. The other
// rows without a window, such as "Yedekle", carry no key either, so only the control name tells
// them apart. VERIAKTAR and KULLANICILAR are also menu entries, and the same names lead to the
// same windows.
const std::vector<DugmeTanimi>& aracDugmeleri() {
    // The module names go under the users' key, the document-number starts under the
    // document types'; both as administrators' or rights holders' tools.
    static const std::vector<DugmeTanimi> dugmeler{
        {"StyleButon10", "SERVER", 240, 720, nullptr, "SERVER"},
        {"StyleButon4", "Toplu Fiyatlandırma", 240, 1320, "TOPLUFIYATLANDIRMA",
         "TOPLUFIYATLANDIRMA", YalnizKaydet},
        {"StyleButon6", "Form Ekle", 240, 1920, "FORMEKLE", "KULLANICILAR"},
        {"StyleButon9", "Dış Veri Al", 240, 2520, "DISVERIAL", "DISVERIAL"},
        {"StyleButon1", "Veri Aktarımı", 2880, 720, "VERIAKTAR", "VERIAKTAR"},
        {"StyleButon2", "Silinen Kayıtlar", 2880, 1320, "SILINENKAYITLAR", "SILINENKAYITLAR"},
        {"StyleButon7", "Veri Tabanını Onar", 2880, 1920, nullptr, nullptr},
        {"YENIKART", "Kullanıcılar", 2880, 2520, "KULLANICILAR", "KULLANICILAR", UcDugme},
        {"BtnFtr", "Uzaktan Erişim", 5520, 720, nullptr, nullptr},
        {"StyleButon5", "Evrak Baş.No.", 5520, 1320, "EVRAKBAS", "EVRAKTANIM"},
        {"StyleButon8", "Yedekle", 5520, 1920, nullptr, nullptr},
        {"StyleButon3", "Form Dizaynları", 5520, 2520, "FORMDIZAYN", "FORMDIZAYN", UcDugme},
        {"CIK", "Çıkış", 8640, 720, nullptr, nullptr},
    };
    return dugmeler;
}

}  // namespace onm
