-- SQLite keeps Mali_Ozet by triggers: every writer of Kayit and Cari_H, whichever it is, moves
-- it in its own transaction. A change takes the old rows' share away and adds the new one's;
-- only a change of a column the sums read runs a body. Made by scripts/sema/mali_ozet_tetik.py.

CREATE TRIGGER Mali_Ozet_Kayit_Ekle AFTER INSERT ON Kayit
    FOR EACH ROW WHEN NEW.Sil = 0 BEGIN
INSERT INTO Mali_Ozet (Tarih, B_Hs, A_Hs, Tur, Tutar0, Tutar1, Tutar2, Tutar3, Tutar4, Adet)
SELECT NEW.Tarih AS Tarih, CASE WHEN NEW.B_Hs BETWEEN 0 AND 999999 THEN NEW.B_Hs ELSE 999999 END AS B_Hs,
    CASE WHEN NEW.A_Hs BETWEEN 0 AND 999999 THEN NEW.A_Hs ELSE 999999 END AS A_Hs,
    CASE WHEN NEW.Evrak_Kodu IN (3, 4) THEN NEW.Evrak_Kodu ELSE 0 END AS Tur,
    1 * CAST(ROUND(c.Tutar_Ytl * 1) AS BIGINT) AS t0, 1 * CAST(ROUND(c.Tutar_Ytl * 10) AS BIGINT) AS t1, 1 * CAST(ROUND(c.Tutar_Ytl * 100) AS BIGINT) AS t2, 1 * CAST(ROUND(c.Tutar_Ytl * 1000) AS BIGINT) AS t3, 1 * CAST(ROUND(c.Tutar_Ytl * 10000) AS BIGINT) AS t4, 1 AS n
FROM Cari_H c WHERE c.Kayit_No = NEW.Kayit_No
    AND NEW.Sil = 0 AND NEW.Tarih IS NOT NULL AND c.Tutar_Ytl IS NOT NULL
    AND COALESCE(NEW.Evrak_Kodu, 0) NOT IN (5, 6)
ON CONFLICT (Tarih, B_Hs, A_Hs, Tur) DO UPDATE SET Tutar0 = Tutar0 + excluded.Tutar0, Tutar1 = Tutar1 + excluded.Tutar1, Tutar2 = Tutar2 + excluded.Tutar2, Tutar3 = Tutar3 + excluded.Tutar3, Tutar4 = Tutar4 + excluded.Tutar4,
    Adet = Adet + excluded.Adet; END;

CREATE TRIGGER Mali_Ozet_Kayit_Sil AFTER DELETE ON Kayit
    FOR EACH ROW WHEN OLD.Sil = 0 BEGIN
INSERT INTO Mali_Ozet (Tarih, B_Hs, A_Hs, Tur, Tutar0, Tutar1, Tutar2, Tutar3, Tutar4, Adet)
SELECT OLD.Tarih AS Tarih, CASE WHEN OLD.B_Hs BETWEEN 0 AND 999999 THEN OLD.B_Hs ELSE 999999 END AS B_Hs,
    CASE WHEN OLD.A_Hs BETWEEN 0 AND 999999 THEN OLD.A_Hs ELSE 999999 END AS A_Hs,
    CASE WHEN OLD.Evrak_Kodu IN (3, 4) THEN OLD.Evrak_Kodu ELSE 0 END AS Tur,
    -1 * CAST(ROUND(c.Tutar_Ytl * 1) AS BIGINT) AS t0, -1 * CAST(ROUND(c.Tutar_Ytl * 10) AS BIGINT) AS t1, -1 * CAST(ROUND(c.Tutar_Ytl * 100) AS BIGINT) AS t2, -1 * CAST(ROUND(c.Tutar_Ytl * 1000) AS BIGINT) AS t3, -1 * CAST(ROUND(c.Tutar_Ytl * 10000) AS BIGINT) AS t4, -1 AS n
FROM Cari_H c WHERE c.Kayit_No = OLD.Kayit_No
    AND OLD.Sil = 0 AND OLD.Tarih IS NOT NULL AND c.Tutar_Ytl IS NOT NULL
    AND COALESCE(OLD.Evrak_Kodu, 0) NOT IN (5, 6)
ON CONFLICT (Tarih, B_Hs, A_Hs, Tur) DO UPDATE SET Tutar0 = Tutar0 + excluded.Tutar0, Tutar1 = Tutar1 + excluded.Tutar1, Tutar2 = Tutar2 + excluded.Tutar2, Tutar3 = Tutar3 + excluded.Tutar3, Tutar4 = Tutar4 + excluded.Tutar4,
    Adet = Adet + excluded.Adet; END;

CREATE TRIGGER Mali_Ozet_Kayit_Degistir AFTER UPDATE OF Kayit_No, Tarih, B_Hs, A_Hs, Evrak_Kodu, Sil ON Kayit
    FOR EACH ROW WHEN OLD.Kayit_No IS NOT NEW.Kayit_No
    OR OLD.Tarih IS NOT NEW.Tarih
    OR OLD.B_Hs IS NOT NEW.B_Hs
    OR OLD.A_Hs IS NOT NEW.A_Hs
    OR OLD.Evrak_Kodu IS NOT NEW.Evrak_Kodu
    OR OLD.Sil IS NOT NEW.Sil BEGIN
INSERT INTO Mali_Ozet (Tarih, B_Hs, A_Hs, Tur, Tutar0, Tutar1, Tutar2, Tutar3, Tutar4, Adet)
SELECT OLD.Tarih AS Tarih, CASE WHEN OLD.B_Hs BETWEEN 0 AND 999999 THEN OLD.B_Hs ELSE 999999 END AS B_Hs,
    CASE WHEN OLD.A_Hs BETWEEN 0 AND 999999 THEN OLD.A_Hs ELSE 999999 END AS A_Hs,
    CASE WHEN OLD.Evrak_Kodu IN (3, 4) THEN OLD.Evrak_Kodu ELSE 0 END AS Tur,
    -1 * CAST(ROUND(c.Tutar_Ytl * 1) AS BIGINT) AS t0, -1 * CAST(ROUND(c.Tutar_Ytl * 10) AS BIGINT) AS t1, -1 * CAST(ROUND(c.Tutar_Ytl * 100) AS BIGINT) AS t2, -1 * CAST(ROUND(c.Tutar_Ytl * 1000) AS BIGINT) AS t3, -1 * CAST(ROUND(c.Tutar_Ytl * 10000) AS BIGINT) AS t4, -1 AS n
FROM Cari_H c WHERE c.Kayit_No = OLD.Kayit_No
    AND OLD.Sil = 0 AND OLD.Tarih IS NOT NULL AND c.Tutar_Ytl IS NOT NULL
    AND COALESCE(OLD.Evrak_Kodu, 0) NOT IN (5, 6)
ON CONFLICT (Tarih, B_Hs, A_Hs, Tur) DO UPDATE SET Tutar0 = Tutar0 + excluded.Tutar0, Tutar1 = Tutar1 + excluded.Tutar1, Tutar2 = Tutar2 + excluded.Tutar2, Tutar3 = Tutar3 + excluded.Tutar3, Tutar4 = Tutar4 + excluded.Tutar4,
    Adet = Adet + excluded.Adet; INSERT INTO Mali_Ozet (Tarih, B_Hs, A_Hs, Tur, Tutar0, Tutar1, Tutar2, Tutar3, Tutar4, Adet)
SELECT NEW.Tarih AS Tarih, CASE WHEN NEW.B_Hs BETWEEN 0 AND 999999 THEN NEW.B_Hs ELSE 999999 END AS B_Hs,
    CASE WHEN NEW.A_Hs BETWEEN 0 AND 999999 THEN NEW.A_Hs ELSE 999999 END AS A_Hs,
    CASE WHEN NEW.Evrak_Kodu IN (3, 4) THEN NEW.Evrak_Kodu ELSE 0 END AS Tur,
    1 * CAST(ROUND(c.Tutar_Ytl * 1) AS BIGINT) AS t0, 1 * CAST(ROUND(c.Tutar_Ytl * 10) AS BIGINT) AS t1, 1 * CAST(ROUND(c.Tutar_Ytl * 100) AS BIGINT) AS t2, 1 * CAST(ROUND(c.Tutar_Ytl * 1000) AS BIGINT) AS t3, 1 * CAST(ROUND(c.Tutar_Ytl * 10000) AS BIGINT) AS t4, 1 AS n
FROM Cari_H c WHERE c.Kayit_No = NEW.Kayit_No
    AND NEW.Sil = 0 AND NEW.Tarih IS NOT NULL AND c.Tutar_Ytl IS NOT NULL
    AND COALESCE(NEW.Evrak_Kodu, 0) NOT IN (5, 6)
ON CONFLICT (Tarih, B_Hs, A_Hs, Tur) DO UPDATE SET Tutar0 = Tutar0 + excluded.Tutar0, Tutar1 = Tutar1 + excluded.Tutar1, Tutar2 = Tutar2 + excluded.Tutar2, Tutar3 = Tutar3 + excluded.Tutar3, Tutar4 = Tutar4 + excluded.Tutar4,
    Adet = Adet + excluded.Adet; END;

CREATE TRIGGER Mali_Ozet_CariH_Ekle AFTER INSERT ON Cari_H BEGIN
INSERT INTO Mali_Ozet (Tarih, B_Hs, A_Hs, Tur, Tutar0, Tutar1, Tutar2, Tutar3, Tutar4, Adet)
SELECT k.Tarih AS Tarih, CASE WHEN k.B_Hs BETWEEN 0 AND 999999 THEN k.B_Hs ELSE 999999 END AS B_Hs,
    CASE WHEN k.A_Hs BETWEEN 0 AND 999999 THEN k.A_Hs ELSE 999999 END AS A_Hs,
    CASE WHEN k.Evrak_Kodu IN (3, 4) THEN k.Evrak_Kodu ELSE 0 END AS Tur,
    1 * CAST(ROUND(NEW.Tutar_Ytl * 1) AS BIGINT) AS t0, 1 * CAST(ROUND(NEW.Tutar_Ytl * 10) AS BIGINT) AS t1, 1 * CAST(ROUND(NEW.Tutar_Ytl * 100) AS BIGINT) AS t2, 1 * CAST(ROUND(NEW.Tutar_Ytl * 1000) AS BIGINT) AS t3, 1 * CAST(ROUND(NEW.Tutar_Ytl * 10000) AS BIGINT) AS t4, 1 AS n
FROM Kayit k WHERE k.Kayit_No = NEW.Kayit_No
    AND k.Sil = 0 AND k.Tarih IS NOT NULL AND NEW.Tutar_Ytl IS NOT NULL
    AND COALESCE(k.Evrak_Kodu, 0) NOT IN (5, 6)
ON CONFLICT (Tarih, B_Hs, A_Hs, Tur) DO UPDATE SET Tutar0 = Tutar0 + excluded.Tutar0, Tutar1 = Tutar1 + excluded.Tutar1, Tutar2 = Tutar2 + excluded.Tutar2, Tutar3 = Tutar3 + excluded.Tutar3, Tutar4 = Tutar4 + excluded.Tutar4,
    Adet = Adet + excluded.Adet; END;

CREATE TRIGGER Mali_Ozet_CariH_Sil AFTER DELETE ON Cari_H BEGIN
INSERT INTO Mali_Ozet (Tarih, B_Hs, A_Hs, Tur, Tutar0, Tutar1, Tutar2, Tutar3, Tutar4, Adet)
SELECT k.Tarih AS Tarih, CASE WHEN k.B_Hs BETWEEN 0 AND 999999 THEN k.B_Hs ELSE 999999 END AS B_Hs,
    CASE WHEN k.A_Hs BETWEEN 0 AND 999999 THEN k.A_Hs ELSE 999999 END AS A_Hs,
    CASE WHEN k.Evrak_Kodu IN (3, 4) THEN k.Evrak_Kodu ELSE 0 END AS Tur,
    -1 * CAST(ROUND(OLD.Tutar_Ytl * 1) AS BIGINT) AS t0, -1 * CAST(ROUND(OLD.Tutar_Ytl * 10) AS BIGINT) AS t1, -1 * CAST(ROUND(OLD.Tutar_Ytl * 100) AS BIGINT) AS t2, -1 * CAST(ROUND(OLD.Tutar_Ytl * 1000) AS BIGINT) AS t3, -1 * CAST(ROUND(OLD.Tutar_Ytl * 10000) AS BIGINT) AS t4, -1 AS n
FROM Kayit k WHERE k.Kayit_No = OLD.Kayit_No
    AND k.Sil = 0 AND k.Tarih IS NOT NULL AND OLD.Tutar_Ytl IS NOT NULL
    AND COALESCE(k.Evrak_Kodu, 0) NOT IN (5, 6)
ON CONFLICT (Tarih, B_Hs, A_Hs, Tur) DO UPDATE SET Tutar0 = Tutar0 + excluded.Tutar0, Tutar1 = Tutar1 + excluded.Tutar1, Tutar2 = Tutar2 + excluded.Tutar2, Tutar3 = Tutar3 + excluded.Tutar3, Tutar4 = Tutar4 + excluded.Tutar4,
    Adet = Adet + excluded.Adet; END;

CREATE TRIGGER Mali_Ozet_CariH_Degistir AFTER UPDATE OF Kayit_No, Tutar_Ytl ON Cari_H
    FOR EACH ROW WHEN OLD.Kayit_No IS NOT NEW.Kayit_No
    OR OLD.Tutar_Ytl IS NOT NEW.Tutar_Ytl BEGIN
INSERT INTO Mali_Ozet (Tarih, B_Hs, A_Hs, Tur, Tutar0, Tutar1, Tutar2, Tutar3, Tutar4, Adet)
SELECT k.Tarih AS Tarih, CASE WHEN k.B_Hs BETWEEN 0 AND 999999 THEN k.B_Hs ELSE 999999 END AS B_Hs,
    CASE WHEN k.A_Hs BETWEEN 0 AND 999999 THEN k.A_Hs ELSE 999999 END AS A_Hs,
    CASE WHEN k.Evrak_Kodu IN (3, 4) THEN k.Evrak_Kodu ELSE 0 END AS Tur,
    -1 * CAST(ROUND(OLD.Tutar_Ytl * 1) AS BIGINT) AS t0, -1 * CAST(ROUND(OLD.Tutar_Ytl * 10) AS BIGINT) AS t1, -1 * CAST(ROUND(OLD.Tutar_Ytl * 100) AS BIGINT) AS t2, -1 * CAST(ROUND(OLD.Tutar_Ytl * 1000) AS BIGINT) AS t3, -1 * CAST(ROUND(OLD.Tutar_Ytl * 10000) AS BIGINT) AS t4, -1 AS n
FROM Kayit k WHERE k.Kayit_No = OLD.Kayit_No
    AND k.Sil = 0 AND k.Tarih IS NOT NULL AND OLD.Tutar_Ytl IS NOT NULL
    AND COALESCE(k.Evrak_Kodu, 0) NOT IN (5, 6)
ON CONFLICT (Tarih, B_Hs, A_Hs, Tur) DO UPDATE SET Tutar0 = Tutar0 + excluded.Tutar0, Tutar1 = Tutar1 + excluded.Tutar1, Tutar2 = Tutar2 + excluded.Tutar2, Tutar3 = Tutar3 + excluded.Tutar3, Tutar4 = Tutar4 + excluded.Tutar4,
    Adet = Adet + excluded.Adet; INSERT INTO Mali_Ozet (Tarih, B_Hs, A_Hs, Tur, Tutar0, Tutar1, Tutar2, Tutar3, Tutar4, Adet)
SELECT k.Tarih AS Tarih, CASE WHEN k.B_Hs BETWEEN 0 AND 999999 THEN k.B_Hs ELSE 999999 END AS B_Hs,
    CASE WHEN k.A_Hs BETWEEN 0 AND 999999 THEN k.A_Hs ELSE 999999 END AS A_Hs,
    CASE WHEN k.Evrak_Kodu IN (3, 4) THEN k.Evrak_Kodu ELSE 0 END AS Tur,
    1 * CAST(ROUND(NEW.Tutar_Ytl * 1) AS BIGINT) AS t0, 1 * CAST(ROUND(NEW.Tutar_Ytl * 10) AS BIGINT) AS t1, 1 * CAST(ROUND(NEW.Tutar_Ytl * 100) AS BIGINT) AS t2, 1 * CAST(ROUND(NEW.Tutar_Ytl * 1000) AS BIGINT) AS t3, 1 * CAST(ROUND(NEW.Tutar_Ytl * 10000) AS BIGINT) AS t4, 1 AS n
FROM Kayit k WHERE k.Kayit_No = NEW.Kayit_No
    AND k.Sil = 0 AND k.Tarih IS NOT NULL AND NEW.Tutar_Ytl IS NOT NULL
    AND COALESCE(k.Evrak_Kodu, 0) NOT IN (5, 6)
ON CONFLICT (Tarih, B_Hs, A_Hs, Tur) DO UPDATE SET Tutar0 = Tutar0 + excluded.Tutar0, Tutar1 = Tutar1 + excluded.Tutar1, Tutar2 = Tutar2 + excluded.Tutar2, Tutar3 = Tutar3 + excluded.Tutar3, Tutar4 = Tutar4 + excluded.Tutar4,
    Adet = Adet + excluded.Adet; END;
