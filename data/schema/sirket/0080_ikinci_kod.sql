-- A card is looked up by its key, barcode or second code among the live cards: with "Sil"
-- beside each of them in one index, SQLite no longer takes the index that leads with "Sil"
-- (which reads every live card) for these look-ups, and a scan among many cards reads only
-- the card it returns.
CREATE INDEX Stok_Tanim_SID2_Sil ON Stok_Tanim (SID2, Sil);
CREATE INDEX Stok_Tanim_Barkod_Sil ON Stok_Tanim (Barkod, Sil);
CREATE INDEX Stok_Tanim_Stok_Kodu2_Sil ON Stok_Tanim (Stok_Kodu2, Sil);
