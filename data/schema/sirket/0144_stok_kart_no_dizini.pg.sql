-- A card is found by its number among the live ones (the import rewrites each stored card so).
-- While the table has no statistics yet, as right after a bulk write, the server otherwise
-- pairs the number's index with the stock balance's partial index of the live cards, and reads
-- that one whole for each card.
CREATE INDEX Stok_Tanim_SID1_Sil ON Stok_Tanim (SID1, Sil);
