-- The stock balance lists every live card by its code: this index holds the columns it shows,
-- in that order, so the list is read from the index alone instead of looking up each card's
-- row and sorting again.
CREATE INDEX Stok_Tanim_Mizan ON Stok_Tanim (Stok_Kodu, SID2) INCLUDE (Stok_Adi, Aciklama, Birim1, Stok_Grubu, A_Hs) WHERE Sil = 0;
