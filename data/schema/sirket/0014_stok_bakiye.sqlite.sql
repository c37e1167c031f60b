-- The stock balances kept beside the ledger (see 0014_stok_bakiye_doldur.sql); SQLite stores
-- each table in its key's order, so a card's rows are read together.
CREATE TABLE Stok_Bakiye (
    Stok_Kodu VARCHAR(20) NOT NULL,
    Birim1 VARCHAR(10) NOT NULL,
    Depo_Kodu VARCHAR(2) NOT NULL,
    Miktar DOUBLE PRECISION NOT NULL DEFAULT 0,
    Adet INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (Stok_Kodu, Birim1, Depo_Kodu)
) WITHOUT ROWID;

CREATE TABLE Stok_Alis_Ozeti (
    Stok_Kodu VARCHAR(20) NOT NULL,
    Fiyat DOUBLE PRECISION NOT NULL,
    Tutar DOUBLE PRECISION NOT NULL DEFAULT 0,
    Tutar_Adet INTEGER NOT NULL DEFAULT 0,
    Giren DOUBLE PRECISION NOT NULL DEFAULT 0,
    Fiyat_Adet INTEGER NOT NULL DEFAULT 0,
    Adet INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (Stok_Kodu, Fiyat)
) WITHOUT ROWID;
