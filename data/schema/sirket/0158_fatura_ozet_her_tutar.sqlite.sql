-- The invoice summary holds what the invoice list's amount columns show: every posting's YTL,
-- USD and EURO amounts, whatever currency it was made in (a USD invoice's YTL value counts in the
-- YTL column, as the list shows it there). SQLite's triggers are made anew with those sums.

DROP TRIGGER Fatura_Ozet_Kayit_Ekle;
CREATE TRIGGER Fatura_Ozet_Kayit_Ekle AFTER INSERT ON Kayit
WHEN (NEW.Evrak_Kodu IN (1, 2) OR NEW.Evrak_Kodu IN (3, 4)) BEGIN
INSERT INTO Fatura_Ozet (Tarih, Evrak_No, Evrak_Kodu, Grupkod, MID1, Ytl, Usd, Euro, Adet)
SELECT t, n, e, g, m,
    i * COALESCE(y, 0), i * COALESCE(u, 0), i * COALESCE(r, 0), i FROM (
    SELECT NEW.Tarih AS t, NEW.Evrak_No AS n, NEW.Evrak_Kodu AS e, NEW.Sil AS s,
        CASE WHEN NEW.Evrak_Kodu IN (2, 3) THEN NEW.A_Hs ELSE NEW.B_Hs END AS h,
        CASE WHEN NEW.Evrak_Kodu IN (2, 3) THEN NEW.A_Gr ELSE NEW.B_Gr END AS g,
        CASE WHEN NEW.Evrak_Kodu IN (2, 3) THEN NEW.A_MID ELSE NEW.B_MID END AS m,
        c.islem_Dvz AS d, c.Tutar_Ytl AS y, c.Tutar_Dvz1 AS u, c.Tutar_Dvz2 AS r, 1 AS i
    FROM Cari_H c WHERE c.Kayit_No = NEW.Kayit_No
) WHERE s = 0 AND (e IN (1, 2) OR e IN (3, 4)) AND n <> '' AND t IS NOT NULL AND h IN (120, 320)
    AND g IS NOT NULL AND m IS NOT NULL
ON CONFLICT (Tarih, Evrak_No, Evrak_Kodu, Grupkod, MID1) DO UPDATE SET
    Ytl = Ytl + excluded.Ytl, Usd = Usd + excluded.Usd, Euro = Euro + excluded.Euro,
    Adet = Adet + excluded.Adet; END;

DROP TRIGGER Fatura_Ozet_Kayit_Sil;
CREATE TRIGGER Fatura_Ozet_Kayit_Sil AFTER DELETE ON Kayit
WHEN (OLD.Evrak_Kodu IN (1, 2) OR OLD.Evrak_Kodu IN (3, 4)) BEGIN
INSERT INTO Fatura_Ozet (Tarih, Evrak_No, Evrak_Kodu, Grupkod, MID1, Ytl, Usd, Euro, Adet)
SELECT t, n, e, g, m,
    i * COALESCE(y, 0), i * COALESCE(u, 0), i * COALESCE(r, 0), i FROM (
    SELECT OLD.Tarih AS t, OLD.Evrak_No AS n, OLD.Evrak_Kodu AS e, OLD.Sil AS s,
        CASE WHEN OLD.Evrak_Kodu IN (2, 3) THEN OLD.A_Hs ELSE OLD.B_Hs END AS h,
        CASE WHEN OLD.Evrak_Kodu IN (2, 3) THEN OLD.A_Gr ELSE OLD.B_Gr END AS g,
        CASE WHEN OLD.Evrak_Kodu IN (2, 3) THEN OLD.A_MID ELSE OLD.B_MID END AS m,
        c.islem_Dvz AS d, c.Tutar_Ytl AS y, c.Tutar_Dvz1 AS u, c.Tutar_Dvz2 AS r, -1 AS i
    FROM Cari_H c WHERE c.Kayit_No = OLD.Kayit_No
) WHERE s = 0 AND (e IN (1, 2) OR e IN (3, 4)) AND n <> '' AND t IS NOT NULL AND h IN (120, 320)
    AND g IS NOT NULL AND m IS NOT NULL
ON CONFLICT (Tarih, Evrak_No, Evrak_Kodu, Grupkod, MID1) DO UPDATE SET
    Ytl = Ytl + excluded.Ytl, Usd = Usd + excluded.Usd, Euro = Euro + excluded.Euro,
    Adet = Adet + excluded.Adet; END;

-- An update that leaves every field the summary reads as it was moves nothing.
DROP TRIGGER Fatura_Ozet_Kayit_Degistir;
CREATE TRIGGER Fatura_Ozet_Kayit_Degistir AFTER UPDATE OF Kayit_No, Tarih, Evrak_No, Evrak_Kodu,
    Sil, A_Hs, A_Gr, A_MID, B_Hs, B_Gr, B_MID ON Kayit
WHEN (OLD.Evrak_Kodu IN (1, 2) OR OLD.Evrak_Kodu IN (3, 4) OR NEW.Evrak_Kodu IN (1, 2)
    OR NEW.Evrak_Kodu IN (3, 4))
    AND (OLD.Kayit_No IS NOT NEW.Kayit_No OR OLD.Tarih IS NOT NEW.Tarih
    OR OLD.Evrak_No IS NOT NEW.Evrak_No OR OLD.Evrak_Kodu IS NOT NEW.Evrak_Kodu
    OR OLD.Sil IS NOT NEW.Sil OR OLD.A_Hs IS NOT NEW.A_Hs OR OLD.A_Gr IS NOT NEW.A_Gr
    OR OLD.A_MID IS NOT NEW.A_MID OR OLD.B_Hs IS NOT NEW.B_Hs OR OLD.B_Gr IS NOT NEW.B_Gr
    OR OLD.B_MID IS NOT NEW.B_MID) BEGIN
INSERT INTO Fatura_Ozet (Tarih, Evrak_No, Evrak_Kodu, Grupkod, MID1, Ytl, Usd, Euro, Adet)
SELECT t, n, e, g, m,
    i * COALESCE(y, 0), i * COALESCE(u, 0), i * COALESCE(r, 0), i FROM (
    SELECT OLD.Tarih AS t, OLD.Evrak_No AS n, OLD.Evrak_Kodu AS e, OLD.Sil AS s,
        CASE WHEN OLD.Evrak_Kodu IN (2, 3) THEN OLD.A_Hs ELSE OLD.B_Hs END AS h,
        CASE WHEN OLD.Evrak_Kodu IN (2, 3) THEN OLD.A_Gr ELSE OLD.B_Gr END AS g,
        CASE WHEN OLD.Evrak_Kodu IN (2, 3) THEN OLD.A_MID ELSE OLD.B_MID END AS m,
        c.islem_Dvz AS d, c.Tutar_Ytl AS y, c.Tutar_Dvz1 AS u, c.Tutar_Dvz2 AS r, -1 AS i
    FROM Cari_H c WHERE c.Kayit_No = OLD.Kayit_No
    UNION ALL
    SELECT NEW.Tarih, NEW.Evrak_No, NEW.Evrak_Kodu, NEW.Sil,
        CASE WHEN NEW.Evrak_Kodu IN (2, 3) THEN NEW.A_Hs ELSE NEW.B_Hs END,
        CASE WHEN NEW.Evrak_Kodu IN (2, 3) THEN NEW.A_Gr ELSE NEW.B_Gr END,
        CASE WHEN NEW.Evrak_Kodu IN (2, 3) THEN NEW.A_MID ELSE NEW.B_MID END,
        c.islem_Dvz, c.Tutar_Ytl, c.Tutar_Dvz1, c.Tutar_Dvz2, 1
    FROM Cari_H c WHERE c.Kayit_No = NEW.Kayit_No
) WHERE s = 0 AND (e IN (1, 2) OR e IN (3, 4)) AND n <> '' AND t IS NOT NULL AND h IN (120, 320)
    AND g IS NOT NULL AND m IS NOT NULL
ON CONFLICT (Tarih, Evrak_No, Evrak_Kodu, Grupkod, MID1) DO UPDATE SET
    Ytl = Ytl + excluded.Ytl, Usd = Usd + excluded.Usd, Euro = Euro + excluded.Euro,
    Adet = Adet + excluded.Adet; END;

DROP TRIGGER Fatura_Ozet_Cari_H_Ekle;
CREATE TRIGGER Fatura_Ozet_Cari_H_Ekle AFTER INSERT ON Cari_H BEGIN
INSERT INTO Fatura_Ozet (Tarih, Evrak_No, Evrak_Kodu, Grupkod, MID1, Ytl, Usd, Euro, Adet)
SELECT t, n, e, g, m,
    i * COALESCE(y, 0), i * COALESCE(u, 0), i * COALESCE(r, 0), i FROM (
    SELECT k.Tarih AS t, k.Evrak_No AS n, k.Evrak_Kodu AS e, k.Sil AS s,
        CASE WHEN k.Evrak_Kodu IN (2, 3) THEN k.A_Hs ELSE k.B_Hs END AS h,
        CASE WHEN k.Evrak_Kodu IN (2, 3) THEN k.A_Gr ELSE k.B_Gr END AS g,
        CASE WHEN k.Evrak_Kodu IN (2, 3) THEN k.A_MID ELSE k.B_MID END AS m,
        NEW.islem_Dvz AS d, NEW.Tutar_Ytl AS y, NEW.Tutar_Dvz1 AS u, NEW.Tutar_Dvz2 AS r, 1 AS i
    FROM Kayit k WHERE k.Kayit_No = NEW.Kayit_No
) WHERE s = 0 AND (e IN (1, 2) OR e IN (3, 4)) AND n <> '' AND t IS NOT NULL AND h IN (120, 320)
    AND g IS NOT NULL AND m IS NOT NULL
ON CONFLICT (Tarih, Evrak_No, Evrak_Kodu, Grupkod, MID1) DO UPDATE SET
    Ytl = Ytl + excluded.Ytl, Usd = Usd + excluded.Usd, Euro = Euro + excluded.Euro,
    Adet = Adet + excluded.Adet; END;

DROP TRIGGER Fatura_Ozet_Cari_H_Sil;
CREATE TRIGGER Fatura_Ozet_Cari_H_Sil AFTER DELETE ON Cari_H BEGIN
INSERT INTO Fatura_Ozet (Tarih, Evrak_No, Evrak_Kodu, Grupkod, MID1, Ytl, Usd, Euro, Adet)
SELECT t, n, e, g, m,
    i * COALESCE(y, 0), i * COALESCE(u, 0), i * COALESCE(r, 0), i FROM (
    SELECT k.Tarih AS t, k.Evrak_No AS n, k.Evrak_Kodu AS e, k.Sil AS s,
        CASE WHEN k.Evrak_Kodu IN (2, 3) THEN k.A_Hs ELSE k.B_Hs END AS h,
        CASE WHEN k.Evrak_Kodu IN (2, 3) THEN k.A_Gr ELSE k.B_Gr END AS g,
        CASE WHEN k.Evrak_Kodu IN (2, 3) THEN k.A_MID ELSE k.B_MID END AS m,
        OLD.islem_Dvz AS d, OLD.Tutar_Ytl AS y, OLD.Tutar_Dvz1 AS u, OLD.Tutar_Dvz2 AS r, -1 AS i
    FROM Kayit k WHERE k.Kayit_No = OLD.Kayit_No
) WHERE s = 0 AND (e IN (1, 2) OR e IN (3, 4)) AND n <> '' AND t IS NOT NULL AND h IN (120, 320)
    AND g IS NOT NULL AND m IS NOT NULL
ON CONFLICT (Tarih, Evrak_No, Evrak_Kodu, Grupkod, MID1) DO UPDATE SET
    Ytl = Ytl + excluded.Ytl, Usd = Usd + excluded.Usd, Euro = Euro + excluded.Euro,
    Adet = Adet + excluded.Adet; END;

DROP TRIGGER Fatura_Ozet_Cari_H_Degistir;
CREATE TRIGGER Fatura_Ozet_Cari_H_Degistir AFTER UPDATE OF Kayit_No, islem_Dvz, Tutar_Ytl,
    Tutar_Dvz1, Tutar_Dvz2 ON Cari_H
WHEN OLD.Kayit_No IS NOT NEW.Kayit_No OR OLD.islem_Dvz IS NOT NEW.islem_Dvz
    OR OLD.Tutar_Ytl IS NOT NEW.Tutar_Ytl OR OLD.Tutar_Dvz1 IS NOT NEW.Tutar_Dvz1
    OR OLD.Tutar_Dvz2 IS NOT NEW.Tutar_Dvz2 BEGIN
INSERT INTO Fatura_Ozet (Tarih, Evrak_No, Evrak_Kodu, Grupkod, MID1, Ytl, Usd, Euro, Adet)
SELECT t, n, e, g, m,
    i * COALESCE(y, 0), i * COALESCE(u, 0), i * COALESCE(r, 0), i FROM (
    SELECT k.Tarih AS t, k.Evrak_No AS n, k.Evrak_Kodu AS e, k.Sil AS s,
        CASE WHEN k.Evrak_Kodu IN (2, 3) THEN k.A_Hs ELSE k.B_Hs END AS h,
        CASE WHEN k.Evrak_Kodu IN (2, 3) THEN k.A_Gr ELSE k.B_Gr END AS g,
        CASE WHEN k.Evrak_Kodu IN (2, 3) THEN k.A_MID ELSE k.B_MID END AS m,
        OLD.islem_Dvz AS d, OLD.Tutar_Ytl AS y, OLD.Tutar_Dvz1 AS u, OLD.Tutar_Dvz2 AS r, -1 AS i
    FROM Kayit k WHERE k.Kayit_No = OLD.Kayit_No
    UNION ALL
    SELECT k.Tarih, k.Evrak_No, k.Evrak_Kodu, k.Sil,
        CASE WHEN k.Evrak_Kodu IN (2, 3) THEN k.A_Hs ELSE k.B_Hs END,
        CASE WHEN k.Evrak_Kodu IN (2, 3) THEN k.A_Gr ELSE k.B_Gr END,
        CASE WHEN k.Evrak_Kodu IN (2, 3) THEN k.A_MID ELSE k.B_MID END,
        NEW.islem_Dvz, NEW.Tutar_Ytl, NEW.Tutar_Dvz1, NEW.Tutar_Dvz2, 1
    FROM Kayit k WHERE k.Kayit_No = NEW.Kayit_No
) WHERE s = 0 AND (e IN (1, 2) OR e IN (3, 4)) AND n <> '' AND t IS NOT NULL AND h IN (120, 320)
    AND g IS NOT NULL AND m IS NOT NULL
ON CONFLICT (Tarih, Evrak_No, Evrak_Kodu, Grupkod, MID1) DO UPDATE SET
    Ytl = Ytl + excluded.Ytl, Usd = Usd + excluded.Usd, Euro = Euro + excluded.Euro,
    Adet = Adet + excluded.Adet; END;
