-- The ledger's sums for the income statement and the balance sheet (see
-- 0041_mali_ozet_doldur.sql); SQLite stores the table in its key's order, so a date range is
-- read in one walk.
CREATE TABLE Mali_Ozet (
    Tarih DATE NOT NULL,
    B_Hs INTEGER NOT NULL,
    A_Hs INTEGER NOT NULL,
    Tur INTEGER NOT NULL,
    Tutar0 BIGINT NOT NULL DEFAULT 0,
    Tutar1 BIGINT NOT NULL DEFAULT 0,
    Tutar2 BIGINT NOT NULL DEFAULT 0,
    Tutar3 BIGINT NOT NULL DEFAULT 0,
    Tutar4 BIGINT NOT NULL DEFAULT 0,
    Adet INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (Tarih, B_Hs, A_Hs, Tur)
) WITHOUT ROWID;
