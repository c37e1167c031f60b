-- The ledger summed per day, main accounts of both sides and return kind, so that the income
-- statement and the balance sheet read a few rows per day instead of every posting: the live
-- postings with an amount, dispatch notes left out, each amount in minor units of 0 to 4
-- decimals, rounded one posting at a time as the statements round it, and how many postings
-- made a row. Triggers of each engine keep it; it starts from the ledger as it is. Made by
-- scripts/sema/mali_ozet_tetik.py.
INSERT INTO Mali_Ozet (Tarih, B_Hs, A_Hs, Tur, Tutar0, Tutar1, Tutar2, Tutar3, Tutar4, Adet)
SELECT Tarih, B_Hs, A_Hs, Tur, SUM(t0), SUM(t1), SUM(t2), SUM(t3), SUM(t4), SUM(n) FROM (
SELECT k.Tarih AS Tarih, CASE WHEN k.B_Hs BETWEEN 0 AND 999999 THEN k.B_Hs ELSE 999999 END AS B_Hs,
    CASE WHEN k.A_Hs BETWEEN 0 AND 999999 THEN k.A_Hs ELSE 999999 END AS A_Hs,
    CASE WHEN k.Evrak_Kodu IN (3, 4) THEN k.Evrak_Kodu ELSE 0 END AS Tur,
    CAST(ROUND(c.Tutar_Ytl * 1) AS BIGINT) AS t0, CAST(ROUND(c.Tutar_Ytl * 10) AS BIGINT) AS t1, CAST(ROUND(c.Tutar_Ytl * 100) AS BIGINT) AS t2, CAST(ROUND(c.Tutar_Ytl * 1000) AS BIGINT) AS t3, CAST(ROUND(c.Tutar_Ytl * 10000) AS BIGINT) AS t4, 1 AS n
FROM Kayit k INNER JOIN Cari_H c ON c.Kayit_No = k.Kayit_No WHERE 1 = 1
    AND k.Sil = 0 AND k.Tarih IS NOT NULL AND c.Tutar_Ytl IS NOT NULL
    AND COALESCE(k.Evrak_Kodu, 0) NOT IN (5, 6)
) s GROUP BY Tarih, B_Hs, A_Hs, Tur;
