-- SQLite keeps the balances by triggers: every writer of Kayit and Cari_H, whichever it is,
-- moves them in its own transaction. An update takes the old row's share away and adds the
-- new one's.

CREATE TRIGGER Kayit_Bakiye_Ekle AFTER INSERT ON Kayit BEGIN
INSERT INTO Cari_Bakiye (Grupkod, MID1, Doviz, Borc, Alacak, Adet)
SELECT g, m, d, b, a, n FROM (
    SELECT NEW.B_Gr AS g, NEW.B_MID AS m, COALESCE(TRIM(c.islem_Dvz), '') AS d,
        1 * (CASE TRIM(c.islem_Dvz) WHEN 'YTL' THEN COALESCE(c.Tutar_Ytl, 0) WHEN 'USD' THEN COALESCE(c.Tutar_Dvz1, 0) WHEN 'EURO' THEN COALESCE(c.Tutar_Dvz2, 0) ELSE 0 END) AS b,
        0.0 AS a, 1 AS n
    FROM Cari_H c WHERE c.Kayit_No = NEW.Kayit_No
    AND NEW.Sil = 0 AND NEW.Evrak_Kodu NOT IN (5, 6) AND NEW.B_Hs IN (120, 320)
    AND NEW.B_Gr IS NOT NULL AND NEW.B_MID IS NOT NULL
    UNION ALL
    SELECT NEW.A_Gr AS g, NEW.A_MID AS m, COALESCE(TRIM(c.islem_Dvz), '') AS d,
        0.0 AS b,
        1 * (CASE TRIM(c.islem_Dvz) WHEN 'YTL' THEN COALESCE(c.Tutar_Ytl, 0) WHEN 'USD' THEN COALESCE(c.Tutar_Dvz1, 0) WHEN 'EURO' THEN COALESCE(c.Tutar_Dvz2, 0) ELSE 0 END) AS a, 1 AS n
    FROM Cari_H c WHERE c.Kayit_No = NEW.Kayit_No
    AND NEW.Sil = 0 AND NEW.Evrak_Kodu NOT IN (5, 6) AND NEW.A_Hs IN (120, 320)
    AND NEW.A_Gr IS NOT NULL AND NEW.A_MID IS NOT NULL
) WHERE true
ON CONFLICT (Grupkod, MID1, Doviz) DO UPDATE SET Borc = Borc + excluded.Borc,
    Alacak = Alacak + excluded.Alacak, Adet = Adet + excluded.Adet; END;

CREATE TRIGGER Kayit_Bakiye_Sil AFTER DELETE ON Kayit BEGIN
INSERT INTO Cari_Bakiye (Grupkod, MID1, Doviz, Borc, Alacak, Adet)
SELECT g, m, d, b, a, n FROM (
    SELECT OLD.B_Gr AS g, OLD.B_MID AS m, COALESCE(TRIM(c.islem_Dvz), '') AS d,
        -1 * (CASE TRIM(c.islem_Dvz) WHEN 'YTL' THEN COALESCE(c.Tutar_Ytl, 0) WHEN 'USD' THEN COALESCE(c.Tutar_Dvz1, 0) WHEN 'EURO' THEN COALESCE(c.Tutar_Dvz2, 0) ELSE 0 END) AS b,
        0.0 AS a, -1 AS n
    FROM Cari_H c WHERE c.Kayit_No = OLD.Kayit_No
    AND OLD.Sil = 0 AND OLD.Evrak_Kodu NOT IN (5, 6) AND OLD.B_Hs IN (120, 320)
    AND OLD.B_Gr IS NOT NULL AND OLD.B_MID IS NOT NULL
    UNION ALL
    SELECT OLD.A_Gr AS g, OLD.A_MID AS m, COALESCE(TRIM(c.islem_Dvz), '') AS d,
        0.0 AS b,
        -1 * (CASE TRIM(c.islem_Dvz) WHEN 'YTL' THEN COALESCE(c.Tutar_Ytl, 0) WHEN 'USD' THEN COALESCE(c.Tutar_Dvz1, 0) WHEN 'EURO' THEN COALESCE(c.Tutar_Dvz2, 0) ELSE 0 END) AS a, -1 AS n
    FROM Cari_H c WHERE c.Kayit_No = OLD.Kayit_No
    AND OLD.Sil = 0 AND OLD.Evrak_Kodu NOT IN (5, 6) AND OLD.A_Hs IN (120, 320)
    AND OLD.A_Gr IS NOT NULL AND OLD.A_MID IS NOT NULL
) WHERE true
ON CONFLICT (Grupkod, MID1, Doviz) DO UPDATE SET Borc = Borc + excluded.Borc,
    Alacak = Alacak + excluded.Alacak, Adet = Adet + excluded.Adet; END;

CREATE TRIGGER Kayit_Bakiye_Degistir AFTER UPDATE ON Kayit BEGIN
INSERT INTO Cari_Bakiye (Grupkod, MID1, Doviz, Borc, Alacak, Adet)
SELECT g, m, d, b, a, n FROM (
    SELECT OLD.B_Gr AS g, OLD.B_MID AS m, COALESCE(TRIM(c.islem_Dvz), '') AS d,
        -1 * (CASE TRIM(c.islem_Dvz) WHEN 'YTL' THEN COALESCE(c.Tutar_Ytl, 0) WHEN 'USD' THEN COALESCE(c.Tutar_Dvz1, 0) WHEN 'EURO' THEN COALESCE(c.Tutar_Dvz2, 0) ELSE 0 END) AS b,
        0.0 AS a, -1 AS n
    FROM Cari_H c WHERE c.Kayit_No = OLD.Kayit_No
    AND OLD.Sil = 0 AND OLD.Evrak_Kodu NOT IN (5, 6) AND OLD.B_Hs IN (120, 320)
    AND OLD.B_Gr IS NOT NULL AND OLD.B_MID IS NOT NULL
    UNION ALL
    SELECT OLD.A_Gr AS g, OLD.A_MID AS m, COALESCE(TRIM(c.islem_Dvz), '') AS d,
        0.0 AS b,
        -1 * (CASE TRIM(c.islem_Dvz) WHEN 'YTL' THEN COALESCE(c.Tutar_Ytl, 0) WHEN 'USD' THEN COALESCE(c.Tutar_Dvz1, 0) WHEN 'EURO' THEN COALESCE(c.Tutar_Dvz2, 0) ELSE 0 END) AS a, -1 AS n
    FROM Cari_H c WHERE c.Kayit_No = OLD.Kayit_No
    AND OLD.Sil = 0 AND OLD.Evrak_Kodu NOT IN (5, 6) AND OLD.A_Hs IN (120, 320)
    AND OLD.A_Gr IS NOT NULL AND OLD.A_MID IS NOT NULL
    UNION ALL
    SELECT NEW.B_Gr AS g, NEW.B_MID AS m, COALESCE(TRIM(c.islem_Dvz), '') AS d,
        1 * (CASE TRIM(c.islem_Dvz) WHEN 'YTL' THEN COALESCE(c.Tutar_Ytl, 0) WHEN 'USD' THEN COALESCE(c.Tutar_Dvz1, 0) WHEN 'EURO' THEN COALESCE(c.Tutar_Dvz2, 0) ELSE 0 END) AS b,
        0.0 AS a, 1 AS n
    FROM Cari_H c WHERE c.Kayit_No = NEW.Kayit_No
    AND NEW.Sil = 0 AND NEW.Evrak_Kodu NOT IN (5, 6) AND NEW.B_Hs IN (120, 320)
    AND NEW.B_Gr IS NOT NULL AND NEW.B_MID IS NOT NULL
    UNION ALL
    SELECT NEW.A_Gr AS g, NEW.A_MID AS m, COALESCE(TRIM(c.islem_Dvz), '') AS d,
        0.0 AS b,
        1 * (CASE TRIM(c.islem_Dvz) WHEN 'YTL' THEN COALESCE(c.Tutar_Ytl, 0) WHEN 'USD' THEN COALESCE(c.Tutar_Dvz1, 0) WHEN 'EURO' THEN COALESCE(c.Tutar_Dvz2, 0) ELSE 0 END) AS a, 1 AS n
    FROM Cari_H c WHERE c.Kayit_No = NEW.Kayit_No
    AND NEW.Sil = 0 AND NEW.Evrak_Kodu NOT IN (5, 6) AND NEW.A_Hs IN (120, 320)
    AND NEW.A_Gr IS NOT NULL AND NEW.A_MID IS NOT NULL
) WHERE true
ON CONFLICT (Grupkod, MID1, Doviz) DO UPDATE SET Borc = Borc + excluded.Borc,
    Alacak = Alacak + excluded.Alacak, Adet = Adet + excluded.Adet; END;

CREATE TRIGGER Cari_H_Bakiye_Ekle AFTER INSERT ON Cari_H BEGIN
INSERT INTO Cari_Bakiye (Grupkod, MID1, Doviz, Borc, Alacak, Adet)
SELECT g, m, d, b, a, n FROM (
    SELECT k.B_Gr AS g, k.B_MID AS m, COALESCE(TRIM(NEW.islem_Dvz), '') AS d,
        1 * (CASE TRIM(NEW.islem_Dvz) WHEN 'YTL' THEN COALESCE(NEW.Tutar_Ytl, 0) WHEN 'USD' THEN COALESCE(NEW.Tutar_Dvz1, 0) WHEN 'EURO' THEN COALESCE(NEW.Tutar_Dvz2, 0) ELSE 0 END) AS b,
        0.0 AS a, 1 AS n
    FROM Kayit k WHERE k.Kayit_No = NEW.Kayit_No
    AND k.Sil = 0 AND k.Evrak_Kodu NOT IN (5, 6) AND k.B_Hs IN (120, 320)
    AND k.B_Gr IS NOT NULL AND k.B_MID IS NOT NULL
    UNION ALL
    SELECT k.A_Gr AS g, k.A_MID AS m, COALESCE(TRIM(NEW.islem_Dvz), '') AS d,
        0.0 AS b,
        1 * (CASE TRIM(NEW.islem_Dvz) WHEN 'YTL' THEN COALESCE(NEW.Tutar_Ytl, 0) WHEN 'USD' THEN COALESCE(NEW.Tutar_Dvz1, 0) WHEN 'EURO' THEN COALESCE(NEW.Tutar_Dvz2, 0) ELSE 0 END) AS a, 1 AS n
    FROM Kayit k WHERE k.Kayit_No = NEW.Kayit_No
    AND k.Sil = 0 AND k.Evrak_Kodu NOT IN (5, 6) AND k.A_Hs IN (120, 320)
    AND k.A_Gr IS NOT NULL AND k.A_MID IS NOT NULL
) WHERE true
ON CONFLICT (Grupkod, MID1, Doviz) DO UPDATE SET Borc = Borc + excluded.Borc,
    Alacak = Alacak + excluded.Alacak, Adet = Adet + excluded.Adet; END;

CREATE TRIGGER Cari_H_Bakiye_Sil AFTER DELETE ON Cari_H BEGIN
INSERT INTO Cari_Bakiye (Grupkod, MID1, Doviz, Borc, Alacak, Adet)
SELECT g, m, d, b, a, n FROM (
    SELECT k.B_Gr AS g, k.B_MID AS m, COALESCE(TRIM(OLD.islem_Dvz), '') AS d,
        -1 * (CASE TRIM(OLD.islem_Dvz) WHEN 'YTL' THEN COALESCE(OLD.Tutar_Ytl, 0) WHEN 'USD' THEN COALESCE(OLD.Tutar_Dvz1, 0) WHEN 'EURO' THEN COALESCE(OLD.Tutar_Dvz2, 0) ELSE 0 END) AS b,
        0.0 AS a, -1 AS n
    FROM Kayit k WHERE k.Kayit_No = OLD.Kayit_No
    AND k.Sil = 0 AND k.Evrak_Kodu NOT IN (5, 6) AND k.B_Hs IN (120, 320)
    AND k.B_Gr IS NOT NULL AND k.B_MID IS NOT NULL
    UNION ALL
    SELECT k.A_Gr AS g, k.A_MID AS m, COALESCE(TRIM(OLD.islem_Dvz), '') AS d,
        0.0 AS b,
        -1 * (CASE TRIM(OLD.islem_Dvz) WHEN 'YTL' THEN COALESCE(OLD.Tutar_Ytl, 0) WHEN 'USD' THEN COALESCE(OLD.Tutar_Dvz1, 0) WHEN 'EURO' THEN COALESCE(OLD.Tutar_Dvz2, 0) ELSE 0 END) AS a, -1 AS n
    FROM Kayit k WHERE k.Kayit_No = OLD.Kayit_No
    AND k.Sil = 0 AND k.Evrak_Kodu NOT IN (5, 6) AND k.A_Hs IN (120, 320)
    AND k.A_Gr IS NOT NULL AND k.A_MID IS NOT NULL
) WHERE true
ON CONFLICT (Grupkod, MID1, Doviz) DO UPDATE SET Borc = Borc + excluded.Borc,
    Alacak = Alacak + excluded.Alacak, Adet = Adet + excluded.Adet; END;

CREATE TRIGGER Cari_H_Bakiye_Degistir AFTER UPDATE ON Cari_H BEGIN
INSERT INTO Cari_Bakiye (Grupkod, MID1, Doviz, Borc, Alacak, Adet)
SELECT g, m, d, b, a, n FROM (
    SELECT k.B_Gr AS g, k.B_MID AS m, COALESCE(TRIM(OLD.islem_Dvz), '') AS d,
        -1 * (CASE TRIM(OLD.islem_Dvz) WHEN 'YTL' THEN COALESCE(OLD.Tutar_Ytl, 0) WHEN 'USD' THEN COALESCE(OLD.Tutar_Dvz1, 0) WHEN 'EURO' THEN COALESCE(OLD.Tutar_Dvz2, 0) ELSE 0 END) AS b,
        0.0 AS a, -1 AS n
    FROM Kayit k WHERE k.Kayit_No = OLD.Kayit_No
    AND k.Sil = 0 AND k.Evrak_Kodu NOT IN (5, 6) AND k.B_Hs IN (120, 320)
    AND k.B_Gr IS NOT NULL AND k.B_MID IS NOT NULL
    UNION ALL
    SELECT k.A_Gr AS g, k.A_MID AS m, COALESCE(TRIM(OLD.islem_Dvz), '') AS d,
        0.0 AS b,
        -1 * (CASE TRIM(OLD.islem_Dvz) WHEN 'YTL' THEN COALESCE(OLD.Tutar_Ytl, 0) WHEN 'USD' THEN COALESCE(OLD.Tutar_Dvz1, 0) WHEN 'EURO' THEN COALESCE(OLD.Tutar_Dvz2, 0) ELSE 0 END) AS a, -1 AS n
    FROM Kayit k WHERE k.Kayit_No = OLD.Kayit_No
    AND k.Sil = 0 AND k.Evrak_Kodu NOT IN (5, 6) AND k.A_Hs IN (120, 320)
    AND k.A_Gr IS NOT NULL AND k.A_MID IS NOT NULL
    UNION ALL
    SELECT k.B_Gr AS g, k.B_MID AS m, COALESCE(TRIM(NEW.islem_Dvz), '') AS d,
        1 * (CASE TRIM(NEW.islem_Dvz) WHEN 'YTL' THEN COALESCE(NEW.Tutar_Ytl, 0) WHEN 'USD' THEN COALESCE(NEW.Tutar_Dvz1, 0) WHEN 'EURO' THEN COALESCE(NEW.Tutar_Dvz2, 0) ELSE 0 END) AS b,
        0.0 AS a, 1 AS n
    FROM Kayit k WHERE k.Kayit_No = NEW.Kayit_No
    AND k.Sil = 0 AND k.Evrak_Kodu NOT IN (5, 6) AND k.B_Hs IN (120, 320)
    AND k.B_Gr IS NOT NULL AND k.B_MID IS NOT NULL
    UNION ALL
    SELECT k.A_Gr AS g, k.A_MID AS m, COALESCE(TRIM(NEW.islem_Dvz), '') AS d,
        0.0 AS b,
        1 * (CASE TRIM(NEW.islem_Dvz) WHEN 'YTL' THEN COALESCE(NEW.Tutar_Ytl, 0) WHEN 'USD' THEN COALESCE(NEW.Tutar_Dvz1, 0) WHEN 'EURO' THEN COALESCE(NEW.Tutar_Dvz2, 0) ELSE 0 END) AS a, 1 AS n
    FROM Kayit k WHERE k.Kayit_No = NEW.Kayit_No
    AND k.Sil = 0 AND k.Evrak_Kodu NOT IN (5, 6) AND k.A_Hs IN (120, 320)
    AND k.A_Gr IS NOT NULL AND k.A_MID IS NOT NULL
) WHERE true
ON CONFLICT (Grupkod, MID1, Doviz) DO UPDATE SET Borc = Borc + excluded.Borc,
    Alacak = Alacak + excluded.Alacak, Adet = Adet + excluded.Adet; END;
