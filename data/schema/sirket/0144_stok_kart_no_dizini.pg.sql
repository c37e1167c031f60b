-- A card is found by its number among the live ones (the import asks this for each row). While
-- the table has no statistics yet, as in a bulk write's own transaction, the server otherwise
-- pairs the number's index with the stock balance's partial index of the live cards, and reads
-- that one whole for each look-up.
CREATE INDEX Stok_Tanim_SID1_Sil ON Stok_Tanim (SID1, Sil);
