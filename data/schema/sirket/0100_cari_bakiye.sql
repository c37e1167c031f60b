-- The current-account balances kept beside the ledger, so that the trial balance reads one row
-- per card and currency instead of every posting: per group, id and posting currency the
-- debit and credit sums of the live postings on a 120 or 320 side, each in its own currency's
-- amount column, dispatch notes left out (the selection of the account statement), and how
-- many postings made them. Triggers of each engine keep it; it starts from the ledger as it is.
CREATE TABLE Cari_Bakiye (
    Grupkod VARCHAR(2) NOT NULL,
    MID1 VARCHAR(20) NOT NULL,
    Doviz VARCHAR(4) NOT NULL,
    Borc DOUBLE PRECISION NOT NULL DEFAULT 0,
    Alacak DOUBLE PRECISION NOT NULL DEFAULT 0,
    Adet INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (Grupkod, MID1, Doviz)
);

INSERT INTO Cari_Bakiye (Grupkod, MID1, Doviz, Borc, Alacak, Adet)
SELECT g, m, d, SUM(b), SUM(a), SUM(n) FROM (
    SELECT k.B_Gr AS g, k.B_MID AS m, COALESCE(TRIM(c.islem_Dvz), '') AS d,
        1 * (CASE TRIM(c.islem_Dvz) WHEN 'YTL' THEN COALESCE(c.Tutar_Ytl, 0) WHEN 'USD' THEN COALESCE(c.Tutar_Dvz1, 0) WHEN 'EURO' THEN COALESCE(c.Tutar_Dvz2, 0) ELSE 0 END) AS b,
        0.0 AS a, 1 AS n
    FROM Kayit k INNER JOIN Cari_H c ON c.Kayit_No = k.Kayit_No WHERE 1 = 1
    AND k.Sil = 0 AND k.Evrak_Kodu NOT IN (5, 6) AND k.B_Hs IN (120, 320)
    AND k.B_Gr IS NOT NULL AND k.B_MID IS NOT NULL
    UNION ALL
    SELECT k.A_Gr AS g, k.A_MID AS m, COALESCE(TRIM(c.islem_Dvz), '') AS d,
        0.0 AS b,
        1 * (CASE TRIM(c.islem_Dvz) WHEN 'YTL' THEN COALESCE(c.Tutar_Ytl, 0) WHEN 'USD' THEN COALESCE(c.Tutar_Dvz1, 0) WHEN 'EURO' THEN COALESCE(c.Tutar_Dvz2, 0) ELSE 0 END) AS a, 1 AS n
    FROM Kayit k INNER JOIN Cari_H c ON c.Kayit_No = k.Kayit_No WHERE 1 = 1
    AND k.Sil = 0 AND k.Evrak_Kodu NOT IN (5, 6) AND k.A_Hs IN (120, 320)
    AND k.A_Gr IS NOT NULL AND k.A_MID IS NOT NULL
) t GROUP BY g, m, d;
