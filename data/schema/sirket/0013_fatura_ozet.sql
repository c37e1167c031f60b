-- The invoice list's totals per currency read one row per invoice and account instead of
-- every posting: per date, number, type and the group and id on the account's side, the sums
-- of the live postings' amounts, each in its own currency's column (a posting in no known
-- currency adds nothing), and how many postings made them. Only invoices (types 1 to 4) with a
-- number whose account side is a customer or supplier account (120 or 320) count: the credit
-- side for purchases and sales returns, the debit side otherwise. Kept by triggers on Kayit
-- and Cari_H, so every writer moves it in its own transaction; it starts from the ledger.
CREATE TABLE Fatura_Ozet (
    Tarih DATE NOT NULL,
    Evrak_No VARCHAR(30) NOT NULL,
    Evrak_Kodu INTEGER NOT NULL,
    Grupkod VARCHAR(2) NOT NULL,
    MID1 VARCHAR(20) NOT NULL,
    Ytl DOUBLE PRECISION NOT NULL DEFAULT 0,
    Usd DOUBLE PRECISION NOT NULL DEFAULT 0,
    Euro DOUBLE PRECISION NOT NULL DEFAULT 0,
    Adet INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (Tarih, Evrak_No, Evrak_Kodu, Grupkod, MID1)
);

-- It starts from the ledger as it stands.
INSERT INTO Fatura_Ozet (Tarih, Evrak_No, Evrak_Kodu, Grupkod, MID1, Ytl, Usd, Euro, Adet)
SELECT t, n, e, g, m, SUM(y), SUM(u), SUM(r), COUNT(*) FROM (
    SELECT k.Tarih AS t, k.Evrak_No AS n, k.Evrak_Kodu AS e,
        CASE WHEN k.Evrak_Kodu IN (2, 3) THEN k.A_Hs ELSE k.B_Hs END AS h,
        CASE WHEN k.Evrak_Kodu IN (2, 3) THEN k.A_Gr ELSE k.B_Gr END AS g,
        CASE WHEN k.Evrak_Kodu IN (2, 3) THEN k.A_MID ELSE k.B_MID END AS m,
        CASE WHEN c.islem_Dvz = 'YTL' THEN COALESCE(c.Tutar_Ytl, 0) ELSE 0 END AS y,
        CASE WHEN c.islem_Dvz = 'USD' THEN COALESCE(c.Tutar_Dvz1, 0) ELSE 0 END AS u,
        CASE WHEN c.islem_Dvz = 'EURO' THEN COALESCE(c.Tutar_Dvz2, 0) ELSE 0 END AS r
    FROM Kayit k INNER JOIN Cari_H c ON c.Kayit_No = k.Kayit_No
    WHERE k.Sil = 0 AND k.Evrak_Kodu IN (1, 2, 3, 4) AND k.Evrak_No <> '' AND k.Tarih IS NOT NULL
) x WHERE h IN (120, 320) AND g IS NOT NULL AND m IS NOT NULL
GROUP BY t, n, e, g, m;
