-- The purchase sums built again from the ledger, each entry under its kind: an opening (posting
-- kind 1) below nothing apart from the purchases (see the engine's file of this step).
DELETE FROM Stok_Alis_Ozeti;
INSERT INTO Stok_Alis_Ozeti (Stok_Kodu, Eksi_Acilis, Fiyat, Tutar, Tutar_Adet, Giren, Fiyat_Adet,
    Adet)
SELECT b, e, f, SUM(COALESCE(t, 0)), COUNT(t), SUM(g), COUNT(p), COUNT(*) FROM (
    SELECT k.B_MID AS b, CASE WHEN k.islem_Kod = 1 AND s.Giren1 < 0 THEN 1 ELSE 0 END AS e,
        COALESCE(c.B_Fiyat, 0) AS f, c.Tutar_Ytl AS t, s.Giren1 AS g, c.B_Fiyat AS p
    FROM Kayit k INNER JOIN Cari_H c ON c.Kayit_No = k.Kayit_No
    INNER JOIN Stok_H s ON s.Kayit_No = k.Kayit_No
    WHERE k.Sil = 0 AND k.B_MID IS NOT NULL AND k.B_Hs IN (153, 0) AND s.Giren1 <> 0
) x GROUP BY b, e, f;
