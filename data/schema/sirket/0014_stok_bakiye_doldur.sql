-- The stock balances kept beside the ledger, so that the stock balance reads one row per card,
-- unit and warehouse instead of every movement. Stok_Bakiye: a movement counts as the stock
-- reports count it, a stock row under a live posting, whatever its document and date; a
-- missing unit or warehouse counts as the empty one; Adet is how many movements made the row.
-- Stok_Alis_Ozeti: per debit-side card and unit price (a missing price under 0), over the
-- live entries on a stock (153) or service (0) debit side with a quantity taken in, the
-- amount and how many amounts there were, the quantity taken in, how many prices there were
-- (the highest and lowest price come from the key) and how many entries. Triggers of each
-- engine keep both; they start from the ledger as it is.
INSERT INTO Stok_Bakiye (Stok_Kodu, Birim1, Depo_Kodu, Miktar, Adet)
SELECT s.Stok_Kodu, COALESCE(s.Birim1, ''), COALESCE(s.Depo_Kodu, ''),
    SUM(COALESCE(s.Giren1 - s.Cikan1, 0)), COUNT(*)
FROM Stok_H s INNER JOIN Kayit k ON k.Kayit_No = s.Kayit_No
WHERE k.Sil = 0 AND s.Stok_Kodu IS NOT NULL
GROUP BY s.Stok_Kodu, COALESCE(s.Birim1, ''), COALESCE(s.Depo_Kodu, '');

INSERT INTO Stok_Alis_Ozeti (Stok_Kodu, Fiyat, Tutar, Tutar_Adet, Giren, Fiyat_Adet, Adet)
SELECT k.B_MID, COALESCE(c.B_Fiyat, 0), SUM(COALESCE(c.Tutar_Ytl, 0)), COUNT(c.Tutar_Ytl),
    SUM(s.Giren1), COUNT(c.B_Fiyat), COUNT(*)
FROM Kayit k INNER JOIN Cari_H c ON c.Kayit_No = k.Kayit_No
INNER JOIN Stok_H s ON s.Kayit_No = k.Kayit_No
WHERE k.Sil = 0 AND k.B_MID IS NOT NULL AND k.B_Hs IN (153, 0) AND s.Giren1 <> 0
GROUP BY k.B_MID, COALESCE(c.B_Fiyat, 0);
