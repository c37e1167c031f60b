-- The invoice summary built again from the ledger with every posting's amounts (see the
-- engine's file of this step).
DELETE FROM Fatura_Ozet;
INSERT INTO Fatura_Ozet (Tarih, Evrak_No, Evrak_Kodu, Grupkod, MID1, Ytl, Usd, Euro, Adet)
SELECT t, n, e, g, m, SUM(y), SUM(u), SUM(r), COUNT(*) FROM (
    SELECT k.Tarih AS t, k.Evrak_No AS n, k.Evrak_Kodu AS e,
        CASE WHEN k.Evrak_Kodu IN (2, 3) THEN k.A_Hs ELSE k.B_Hs END AS h,
        CASE WHEN k.Evrak_Kodu IN (2, 3) THEN k.A_Gr ELSE k.B_Gr END AS g,
        CASE WHEN k.Evrak_Kodu IN (2, 3) THEN k.A_MID ELSE k.B_MID END AS m,
        COALESCE(c.Tutar_Ytl, 0) AS y, COALESCE(c.Tutar_Dvz1, 0) AS u,
        COALESCE(c.Tutar_Dvz2, 0) AS r
    FROM Kayit k INNER JOIN Cari_H c ON c.Kayit_No = k.Kayit_No
    WHERE k.Sil = 0 AND k.Evrak_Kodu IN (1, 2, 3, 4) AND k.Evrak_No <> '' AND k.Tarih IS NOT NULL
) x WHERE h IN (120, 320) AND g IS NOT NULL AND m IS NOT NULL
GROUP BY t, n, e, g, m;
