-- The company record and its parameters, the definitions every posting rests on, the cards,
-- the agenda and notes, and the tables another program fills (trips, vehicles, goods, the
-- user's own firm). Widths hold at least what the windows let be typed; free texts without
-- a limit take 255. Flags hold 0 and 1; every Sil starts at 0, since the writers leave it out.

-- One row; company creation adds it or rewrites the one there.
CREATE TABLE SIRKET (
    SIRKETCODE VARCHAR(20),
    SIRKETAD VARCHAR(250),
    Adres VARCHAR(255),
    VD VARCHAR(30),
    VN VARCHAR(30),
    DONEM VARCHAR(20),
    il VARCHAR(40),
    Tel1 VARCHAR(17),
    Fax VARCHAR(17),
    Web VARCHAR(50),
    email VARCHAR(50),
    AKTIVE INTEGER DEFAULT 1,
    LOGO VARCHAR(255),
    Ftr_Bas DOUBLE PRECISION,
    Fis_Bas DOUBLE PRECISION,
    Lot_Kullan INTEGER DEFAULT 0
);

CREATE TABLE KDVTANIM (
    Oran DOUBLE PRECISION NOT NULL
);
CREATE INDEX KDVTANIM_Oran ON KDVTANIM (Oran);

CREATE TABLE BRM (
    Birim VARCHAR(10) NOT NULL
);
CREATE INDEX BRM_Birim ON BRM (Birim);

CREATE TABLE Ana_Hesaplar (
    Ana_Hs INTEGER NOT NULL PRIMARY KEY,
    Hesap_Adi VARCHAR(255),
    AKTIVE INTEGER DEFAULT 0,
    CMZN INTEGER DEFAULT 0,
    DHS INTEGER DEFAULT 0,
    K1 VARCHAR(20),
    K2 VARCHAR(20),
    K3 VARCHAR(20),
    K4 VARCHAR(20)
);

-- Kod holds the main account as its digits ("120"): the tree picker matches it as text.
CREATE TABLE Alt_Hesaplar (
    Kod VARCHAR(10),
    Kod_Alt VARCHAR(10),
    Alt_Hesap VARCHAR(255)
);
CREATE INDEX Alt_Hesaplar_Kod ON Alt_Hesaplar (Kod);
CREATE UNIQUE INDEX Alt_Hesaplar_Kod_Alt ON Alt_Hesaplar (Kod_Alt);

-- Groups of every kind share one code sequence, so a code names one group.
CREATE TABLE Gruplar (
    ID {OTOSAYI},
    Grup VARCHAR(2),
    Grupadi VARCHAR(255),
    Ana_Hs INTEGER,
    Sil INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX Gruplar_Grup ON Gruplar (Grup, Sil);
CREATE INDEX Gruplar_Ana_Hs ON Gruplar (Ana_Hs);

-- Posting kinds. The default accounts pack main account, group and an id of up to five
-- characters into one number (7920100001), more than 32 bits hold.
CREATE TABLE islem (
    islem_Kod INTEGER NOT NULL PRIMARY KEY,
    islem VARCHAR(255),
    B_Ana_Hs BIGINT,
    A_Ana_Hs BIGINT,
    Hesap_Tur VARCHAR(2),
    Msj1 VARCHAR(255),
    Msj2 VARCHAR(255),
    Evrak_Kodu INTEGER,
    Sil INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX islem_Ad ON islem (islem);

CREATE TABLE Evrak_Turu (
    Evrak_Kodu INTEGER NOT NULL PRIMARY KEY,
    Aciklama VARCHAR(255)
);
CREATE INDEX Evrak_Turu_Aciklama ON Evrak_Turu (Aciklama);

CREATE TABLE Depo (
    ID {OTOSAYI},
    Depo_Kodu VARCHAR(2),
    Depo_Adi VARCHAR(255),
    Ana_Hs INTEGER,
    Tur INTEGER NOT NULL DEFAULT 0,
    Sil INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX Depo_Depo_Kodu ON Depo (Depo_Kodu);

-- Other accounts (cash, banks, cheques, VAT, expenses, personnel, salesmen); removed for
-- good, so no Sil. Rows added without a use take the empty one, which no list selects.
CREATE TABLE Diger_Hs (
    ID {OTOSAYI},
    Ana_Hs INTEGER,
    Grup_Kodu VARCHAR(2),
    Hesap_Kodu VARCHAR(10),
    Hesap_Adi VARCHAR(255),
    Hesap_Tur VARCHAR(2) DEFAULT ''
);
CREATE INDEX Diger_Hs_Hesap ON Diger_Hs (Ana_Hs, Grup_Kodu, Hesap_Kodu);
CREATE INDEX Diger_Hs_Hesap_Adi ON Diger_Hs (Hesap_Adi);

CREATE TABLE Plasiyer (
    ID {OTOSAYI},
    A_Hs INTEGER,
    Grup_Kodu VARCHAR(2),
    Hesap_Kodu VARCHAR(10),
    Stok_Grubu VARCHAR(2),
    USERCODE VARCHAR(3),
    Oran DOUBLE PRECISION,
    Sil INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX Plasiyer_Hesap ON Plasiyer (A_Hs, Grup_Kodu, Hesap_Kodu);
CREATE INDEX Plasiyer_Stok_Grubu ON Plasiyer (Stok_Grubu);

-- Current accounts. NOT is a reserved word on both engines, so the notes column is the quoted
-- lower-case "not": statements write it so, which both engines read alike (the server folds
-- unquoted names to lower case, the embedded engine ignores case).
CREATE TABLE Hesaplar (
    Sira_No INTEGER,
    MID1 VARCHAR(10),
    MID2 VARCHAR(10),
    UNVAN VARCHAR(30),
    TAMUNVAN VARCHAR(100),
    YETKILI VARCHAR(50),
    Ulke VARCHAR(10),
    Adres VARCHAR(255),
    Sehir VARCHAR(10),
    Ilce VARCHAR(25),
    Tel1 VARCHAR(17),
    Tel2 VARCHAR(17),
    Fax VARCHAR(17),
    Gsm VARCHAR(17),
    email VARCHAR(50),
    Web VARCHAR(50),
    Ana_Hs INTEGER,
    Grupkod VARCHAR(2),
    Vergi_D VARCHAR(25),
    Vergi_No VARCHAR(25),
    "not" VARCHAR(255),
    KDV INTEGER DEFAULT 0,
    isk1 DOUBLE PRECISION,
    isk2 DOUBLE PRECISION,
    isk3 DOUBLE PRECISION,
    Para_Birim VARCHAR(4),
    Sil INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX Hesaplar_MID1 ON Hesaplar (MID1, Grupkod);
CREATE INDEX Hesaplar_Hesap ON Hesaplar (Ana_Hs, Grupkod, MID1);
CREATE INDEX Hesaplar_MID2 ON Hesaplar (MID2);
CREATE INDEX Hesaplar_UNVAN ON Hesaplar (UNVAN);
CREATE INDEX Hesaplar_Sira_No ON Hesaplar (Sira_No);

-- Stock and service cards; postings and pictures name a card by SID2.
CREATE TABLE Stok_Tanim (
    SID1 INTEGER,
    SID2 VARCHAR(10),
    Stok_Kodu VARCHAR(30),
    Stok_Adi VARCHAR(100),
    Aciklama VARCHAR(255),
    Stok_Grubu VARCHAR(2),
    Fiyat1 DOUBLE PRECISION,
    Fyt1_Birim VARCHAR(10),
    Fiyat2 DOUBLE PRECISION,
    Fyt2_Birim VARCHAR(10),
    Fiyat3 DOUBLE PRECISION,
    Fyt3_Birim VARCHAR(10),
    Birim1 VARCHAR(10),
    Birim2 VARCHAR(10),
    Birim_Carpan DOUBLE PRECISION,
    KDV DOUBLE PRECISION,
    Barkod VARCHAR(50),
    Stok_Kodu2 VARCHAR(30),
    En DOUBLE PRECISION,
    Boy DOUBLE PRECISION,
    Yukseklik DOUBLE PRECISION,
    A_Hs INTEGER,
    IMAGE_PATH VARCHAR(255),
    Depo_Kodu VARCHAR(2),
    Sil INTEGER NOT NULL DEFAULT 0,
    Hiz_Al_Fyt DOUBLE PRECISION,
    Hiz_Sat_Fyt DOUBLE PRECISION,
    Min_St DOUBLE PRECISION,
    Max_St DOUBLE PRECISION
);
CREATE INDEX Stok_Tanim_SID2 ON Stok_Tanim (SID2);
CREATE INDEX Stok_Tanim_SID1 ON Stok_Tanim (SID1);
CREATE INDEX Stok_Tanim_Stok_Kodu ON Stok_Tanim (Stok_Kodu, Sil);
CREATE INDEX Stok_Tanim_Stok_Adi ON Stok_Tanim (Stok_Adi);
CREATE INDEX Stok_Tanim_Barkod ON Stok_Tanim (Barkod);
CREATE INDEX Stok_Tanim_Stok_Grubu ON Stok_Tanim (Stok_Grubu);

-- Countries and provinces; nothing in the program writes them.
CREATE TABLE Plk_Kod (
    Plaka_Kod VARCHAR(10) NOT NULL PRIMARY KEY,
    il VARCHAR(100),
    Gumruk INTEGER DEFAULT 0
);
CREATE INDEX Plk_Kod_il ON Plk_Kod (il);

CREATE TABLE Plk_Kod_Yi (
    Plaka_Kod VARCHAR(10) NOT NULL PRIMARY KEY,
    il VARCHAR(100),
    Ulke_Kod VARCHAR(10)
);
CREATE INDEX Plk_Kod_Yi_il ON Plk_Kod_Yi (il);
CREATE INDEX Plk_Kod_Yi_Ulke_Kod ON Plk_Kod_Yi (Ulke_Kod);

-- The costing method: one row, first in first out or last in first out.
CREATE TABLE Maliyet_Tur (
    IGIC INTEGER DEFAULT 0,
    SGIC INTEGER DEFAULT 0
);

-- Print layouts: one row per field a layout places in its template's cells.
CREATE TABLE Dzyn (
    ID {OTOSAYI},
    Dzyn_Adi VARCHAR(50),
    Alan_Adi VARCHAR(50),
    Konum VARCHAR(20),
    Durum INTEGER
);
CREATE INDEX Dzyn_Dzyn_Adi ON Dzyn (Dzyn_Adi);

-- User_Code lists the staff concerned, four characters each ("001/007/").
CREATE TABLE Ajanda (
    ID {OTOSAYI},
    Tarih DATE,
    BitTarih DATE,
    Saat VARCHAR(5),
    BitSaat VARCHAR(5),
    Baslik VARCHAR(250),
    Aciklama1 VARCHAR(250),
    Aciklama2 VARCHAR(250),
    Aciklama3 VARCHAR(250),
    User_Code VARCHAR(4000) DEFAULT '',
    Sil INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX Ajanda_Tarih ON Ajanda (Tarih, BitTarih);

CREATE TABLE Notlar (
    Kayit_No {OTOSAYI},
    Tarih DATE,
    Not_ VARCHAR(255),
    MID VARCHAR(10),
    Grup_Kodu VARCHAR(2),
    Sil INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX Notlar_Hesap ON Notlar (Grup_Kodu, MID, Sil);

-- Quotations; the order delete releases the ones turned into the deleted order.
CREATE TABLE Teklif (
    Sip_No VARCHAR(30),
    Kabul INTEGER DEFAULT 0,
    User_Code VARCHAR(3)
);
CREATE INDEX Teklif_Sip_No ON Teklif (Sip_No);

-- Trips abroad and domestic trips, filled by another program; this one writes only the
-- invoicing columns.
CREATE TABLE Sefer_H_Yd (
    Kayit_No {OTOSAYI},
    Sefer_No VARCHAR(30),
    Tarih DATE,
    irs_No VARCHAR(30),
    Arac_No INTEGER,
    Gond VARCHAR(10),
    Alici VARCHAR(10),
    Ftr_MID1 VARCHAR(10),
    Yuk_Yeri VARCHAR(10),
    Yuk_ilce VARCHAR(50),
    Bos_Yeri VARCHAR(10),
    Bos_ilce VARCHAR(50),
    Mal_Kodu VARCHAR(20),
    Miktar DOUBLE PRECISION,
    Brm VARCHAR(10),
    B_Fiyat DOUBLE PRECISION,
    Tutar_Ytl DOUBLE PRECISION,
    Tutar_Usd DOUBLE PRECISION,
    Tutar_Euro DOUBLE PRECISION,
    Islem_Dvz VARCHAR(4),
    Ftr INTEGER NOT NULL DEFAULT 0,
    Ftr_No VARCHAR(30),
    Ftr_Tarih DATE
);
CREATE INDEX Sefer_H_Yd_Hesap ON Sefer_H_Yd (Ftr_MID1, Ftr, Tarih);
CREATE INDEX Sefer_H_Yd_Ftr_No ON Sefer_H_Yd (Ftr_No);

CREATE TABLE Sefer_H_Yi (
    Kayit_No {OTOSAYI},
    Sefer_No VARCHAR(30),
    Tarih DATE,
    irs_No VARCHAR(30),
    Arac_No INTEGER,
    Gond VARCHAR(10),
    Alici VARCHAR(10),
    Ftr_MID1 VARCHAR(10),
    Yuk_Yeri VARCHAR(10),
    Yuk_ilce VARCHAR(50),
    Bos_Yeri VARCHAR(10),
    Bos_ilce VARCHAR(50),
    Mal_Kodu VARCHAR(20),
    Miktar DOUBLE PRECISION,
    Brm VARCHAR(10),
    B_Fiyat DOUBLE PRECISION,
    Tutar_Ytl DOUBLE PRECISION,
    Tutar_Usd DOUBLE PRECISION,
    Tutar_Euro DOUBLE PRECISION,
    Islem_Dvz VARCHAR(4),
    Ftr INTEGER NOT NULL DEFAULT 0,
    Ftr_No VARCHAR(30),
    Ftr_Tarih DATE
);
CREATE INDEX Sefer_H_Yi_Hesap ON Sefer_H_Yi (Ftr_MID1, Ftr, Tarih);
CREATE INDEX Sefer_H_Yi_Ftr_No ON Sefer_H_Yi (Ftr_No);

CREATE TABLE Arac_Tanim_Yd (
    ID {OTOSAYI},
    Plaka VARCHAR(20)
);

CREATE TABLE Arac_Tanim_Yi (
    ID {OTOSAYI},
    Plaka VARCHAR(20)
);

CREATE TABLE Mal_Tanim_Yd (
    Mal_Kodu VARCHAR(20) NOT NULL PRIMARY KEY,
    Mal_Bilgisi VARCHAR(255)
);

CREATE TABLE Mal_Tanim_Yi (
    Mal_Kodu VARCHAR(20) NOT NULL PRIMARY KEY,
    Mal_Bilgisi VARCHAR(255)
);

CREATE TABLE Firma_Bilgileri (
    TAMUNVAN VARCHAR(100)
);
