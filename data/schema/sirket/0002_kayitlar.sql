-- The ledger: one Kayit row per posting line, its amount, stock, order and cheque rows under
-- the same Kayit_No, the document-number series, the per-document options, the instalments
-- and the day's rates. Amounts are kept unrounded as the writers give them.

CREATE TABLE Kayit (
    Kayit_No {OTOSAYI},
    Tarih DATE,
    B_Hs INTEGER DEFAULT 0,
    B_Gr VARCHAR(2),
    B_MID VARCHAR(20),
    A_Hs INTEGER DEFAULT 0,
    A_Gr VARCHAR(2),
    A_MID VARCHAR(20),
    Evrak_Kodu INTEGER,
    Evrak_No VARCHAR(30),
    islem_Kod INTEGER,
    User_Code VARCHAR(3),
    Sil INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX Kayit_Evrak ON Kayit (Evrak_No, Evrak_Kodu, Sil);
CREATE INDEX Kayit_Tarih ON Kayit (Tarih);
CREATE INDEX Kayit_Borc ON Kayit (B_MID, B_Hs, B_Gr);
CREATE INDEX Kayit_Alacak ON Kayit (A_MID, A_Hs, A_Gr);
CREATE INDEX Kayit_Islem ON Kayit (islem_Kod);

CREATE TABLE Cari_H (
    Kayit_No INTEGER NOT NULL PRIMARY KEY,
    Aciklama VARCHAR(255),
    islem_Dvz VARCHAR(4),
    Doviz_Kuru DOUBLE PRECISION,
    iskonto_Oran DOUBLE PRECISION,
    iskonto DOUBLE PRECISION DEFAULT 0,
    Vade DATE,
    Tutar_Ytl DOUBLE PRECISION,
    B_Fiyat DOUBLE PRECISION DEFAULT 0,
    Tutar_Dvz1 DOUBLE PRECISION,
    Tutar_Dvz2 DOUBLE PRECISION,
    Alis_Kyt_No INTEGER DEFAULT 0,
    KDV DOUBLE PRECISION DEFAULT 0,
    Irs_No VARCHAR(30),
    Irs_Tarih DATE
);
-- Sales lines find their paired cost posting, and the cost reports the line, by this link.
CREATE INDEX Cari_H_Alis ON Cari_H (Alis_Kyt_No);

CREATE TABLE Stok_H (
    Kayit_No INTEGER NOT NULL PRIMARY KEY,
    Lot_No INTEGER DEFAULT 0,
    Stok_Kodu VARCHAR(20),
    Giren1 DOUBLE PRECISION DEFAULT 0,
    Cikan1 DOUBLE PRECISION DEFAULT 0,
    Birim1 VARCHAR(10),
    Giren2 DOUBLE PRECISION DEFAULT 0,
    Cikan2 DOUBLE PRECISION DEFAULT 0,
    Birim2 VARCHAR(10),
    Aciklama1 VARCHAR(255),
    Aciklama2 VARCHAR(255),
    Depo_Kodu VARCHAR(2),
    KDV DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX Stok_H_Stok ON Stok_H (Stok_Kodu);
CREATE INDEX Stok_H_Lot ON Stok_H (Lot_No);

CREATE TABLE Cari_Sip (
    Kayit_No INTEGER NOT NULL PRIMARY KEY,
    Aciklama VARCHAR(255),
    islem_Dvz VARCHAR(4),
    Doviz_Kuru DOUBLE PRECISION,
    iskonto_Oran DOUBLE PRECISION,
    iskonto DOUBLE PRECISION DEFAULT 0,
    Sip_Veren VARCHAR(50),
    Evrak_No VARCHAR(30),
    Vade DATE,
    Tutar_Ytl DOUBLE PRECISION,
    B_Fiyat DOUBLE PRECISION DEFAULT 0,
    Tutar_Dvz1 DOUBLE PRECISION,
    Tutar_Dvz2 DOUBLE PRECISION,
    Alis_Kyt_No INTEGER DEFAULT 0,
    Irs_No VARCHAR(30),
    Irs_Tarih DATE,
    Ftr INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX Cari_Sip_Evrak ON Cari_Sip (Evrak_No, Ftr);
CREATE INDEX Cari_Sip_Alis ON Cari_Sip (Alis_Kyt_No);

CREATE TABLE Stok_Sip (
    Kayit_No INTEGER NOT NULL PRIMARY KEY,
    Lot_No INTEGER DEFAULT 0,
    Stok_Kodu VARCHAR(20),
    Giren1 DOUBLE PRECISION DEFAULT 0,
    Cikan1 DOUBLE PRECISION DEFAULT 0,
    Birim1 VARCHAR(10),
    Giren2 DOUBLE PRECISION DEFAULT 0,
    Cikan2 DOUBLE PRECISION DEFAULT 0,
    Birim2 VARCHAR(10),
    Aciklama1 VARCHAR(255),
    Aciklama2 VARCHAR(255),
    Depo_Kodu VARCHAR(2),
    KDV DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX Stok_Sip_Stok ON Stok_Sip (Stok_Kodu);

CREATE TABLE Cek_ (
    Kayit_No INTEGER NOT NULL PRIMARY KEY,
    Tarih DATE,
    Hesap_No VARCHAR(50),
    Banka VARCHAR(50),
    Sube VARCHAR(50),
    Vade DATE,
    Tutar DOUBLE PRECISION,
    Para_Birim VARCHAR(4),
    Cek_No VARCHAR(30),
    Yetkili VARCHAR(50)
);
CREATE INDEX Cek_Cek_No ON Cek_ (Cek_No);

-- One row per series letter; Evr_No is the next number, 0 while not set up.
CREATE TABLE Evr (
    On_Taki VARCHAR(2) NOT NULL,
    Evr_No DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX Evr_On_Taki ON Evr (On_Taki);

-- Options of a document, found by its number; a row added with the number alone takes these
-- defaults. Not unique: a reused number of a deleted document adds a second row.
CREATE TABLE Fatura (
    Evrak_No VARCHAR(30) NOT NULL,
    Kdv_Dahil INTEGER DEFAULT 0,
    Genel_Toplam_Isk INTEGER DEFAULT 0,
    Toplam_Isk DOUBLE PRECISION DEFAULT 0,
    Isk_BrmFyt INTEGER DEFAULT 0,
    Kdv_Var INTEGER DEFAULT 0,
    Isk DOUBLE PRECISION DEFAULT 0,
    KDV DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX Fatura_Evrak_No ON Fatura (Evrak_No);

CREATE TABLE Taksit_H (
    ID {OTOSAYI},
    Evrak_No VARCHAR(30),
    Taksit_Sayisi INTEGER DEFAULT 0,
    Vade_Tarihi DATE,
    Tutar DOUBLE PRECISION DEFAULT 0,
    Para_Birim VARCHAR(4),
    Doviz_Kuru DOUBLE PRECISION DEFAULT 0,
    MID1 VARCHAR(20),
    Grup_Kodu VARCHAR(2),
    Ana_Hs INTEGER,
    Aciklama VARCHAR(255),
    Kayit_No INTEGER NOT NULL DEFAULT 0,
    Sil INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX Taksit_H_Evrak ON Taksit_H (Evrak_No, Sil);
CREATE INDEX Taksit_H_Hesap ON Taksit_H (MID1, Grup_Kodu);
CREATE INDEX Taksit_H_Kayit ON Taksit_H (Kayit_No);
CREATE INDEX Taksit_H_Vade ON Taksit_H (Vade_Tarihi);

CREATE TABLE Kurlar (
    ID {OTOSAYI},
    Tarih DATE,
    Doviz_Kodu VARCHAR(4),
    D_Alis DOUBLE PRECISION,
    D_Satis DOUBLE PRECISION
);
CREATE INDEX Kurlar_Gun ON Kurlar (Doviz_Kodu, Tarih);
