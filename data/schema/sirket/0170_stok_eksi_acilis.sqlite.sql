-- An opening below nothing (posting kind 1, a negative quantity taken in at its negative
-- value) is no purchase: the purchase sums keep its share apart, under Eksi_Acilis = 1, so an
-- average of purchases leaves it out once the card is bought again. SQLite keeps the stock
-- balances by triggers: every writer of Kayit, Stok_H and Cari_H, whichever it is, moves them
-- in its own transaction. A change takes the old rows' share away and adds the new one's; a
-- row counts once the rows it joins are there, whatever the order they are written in. Only a
-- change of a column the balances read runs a body (a posting's kind among them). Made by
-- scripts/sema/stok_bakiye_tetik.py.

DROP TRIGGER Stok_Bakiye_Kayit_Ekle;
DROP TRIGGER Stok_Bakiye_Kayit_Sil;
DROP TRIGGER Stok_Bakiye_Kayit_Degistir;
DROP TRIGGER Stok_Bakiye_StokH_Ekle;
DROP TRIGGER Stok_Bakiye_StokH_Sil;
DROP TRIGGER Stok_Bakiye_StokH_Degistir;
DROP TRIGGER Stok_Bakiye_CariH_Ekle;
DROP TRIGGER Stok_Bakiye_CariH_Sil;
DROP TRIGGER Stok_Bakiye_CariH_Degistir;

DROP TABLE Stok_Alis_Ozeti;
CREATE TABLE Stok_Alis_Ozeti (
    Stok_Kodu VARCHAR(20) NOT NULL,
    Eksi_Acilis INTEGER NOT NULL DEFAULT 0,
    Fiyat DOUBLE PRECISION NOT NULL,
    Tutar DOUBLE PRECISION NOT NULL DEFAULT 0,
    Tutar_Adet INTEGER NOT NULL DEFAULT 0,
    Giren DOUBLE PRECISION NOT NULL DEFAULT 0,
    Fiyat_Adet INTEGER NOT NULL DEFAULT 0,
    Adet INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (Stok_Kodu, Eksi_Acilis, Fiyat)
) WITHOUT ROWID;

CREATE TRIGGER Stok_Bakiye_Kayit_Ekle AFTER INSERT ON Kayit
    FOR EACH ROW WHEN NEW.Sil = 0 BEGIN
INSERT INTO Stok_Bakiye (Stok_Kodu, Birim1, Depo_Kodu, Miktar, Adet)
SELECT s.Stok_Kodu, COALESCE(s.Birim1, ''), COALESCE(s.Depo_Kodu, ''),
    1 * COALESCE(s.Giren1 - s.Cikan1, 0), 1
FROM Stok_H s WHERE s.Kayit_No = NEW.Kayit_No
    AND NEW.Sil = 0 AND s.Stok_Kodu IS NOT NULL
ON CONFLICT (Stok_Kodu, Birim1, Depo_Kodu) DO UPDATE SET
    Miktar = Miktar + excluded.Miktar, Adet = Adet + excluded.Adet; INSERT INTO Stok_Alis_Ozeti (Stok_Kodu, Eksi_Acilis, Fiyat, Tutar, Tutar_Adet, Giren,
    Fiyat_Adet, Adet)
SELECT NEW.B_MID, CASE WHEN NEW.islem_Kod = 1 AND s.Giren1 < 0 THEN 1 ELSE 0 END, COALESCE(c.B_Fiyat, 0),
    1 * COALESCE(c.Tutar_Ytl, 0), 1 * (c.Tutar_Ytl IS NOT NULL), 1 * s.Giren1,
    1 * (c.B_Fiyat IS NOT NULL), 1
FROM Stok_H s INNER JOIN Cari_H c ON c.Kayit_No = s.Kayit_No
    WHERE s.Kayit_No = NEW.Kayit_No
    AND NEW.Sil = 0 AND NEW.B_MID IS NOT NULL AND NEW.B_Hs IN (153, 0) AND s.Giren1 <> 0
ON CONFLICT (Stok_Kodu, Eksi_Acilis, Fiyat) DO UPDATE SET Tutar = Tutar + excluded.Tutar,
    Tutar_Adet = Tutar_Adet + excluded.Tutar_Adet, Giren = Giren + excluded.Giren,
    Fiyat_Adet = Fiyat_Adet + excluded.Fiyat_Adet, Adet = Adet + excluded.Adet; END;

CREATE TRIGGER Stok_Bakiye_Kayit_Sil AFTER DELETE ON Kayit
    FOR EACH ROW WHEN OLD.Sil = 0 BEGIN
INSERT INTO Stok_Bakiye (Stok_Kodu, Birim1, Depo_Kodu, Miktar, Adet)
SELECT s.Stok_Kodu, COALESCE(s.Birim1, ''), COALESCE(s.Depo_Kodu, ''),
    -1 * COALESCE(s.Giren1 - s.Cikan1, 0), -1
FROM Stok_H s WHERE s.Kayit_No = OLD.Kayit_No
    AND OLD.Sil = 0 AND s.Stok_Kodu IS NOT NULL
ON CONFLICT (Stok_Kodu, Birim1, Depo_Kodu) DO UPDATE SET
    Miktar = Miktar + excluded.Miktar, Adet = Adet + excluded.Adet; INSERT INTO Stok_Alis_Ozeti (Stok_Kodu, Eksi_Acilis, Fiyat, Tutar, Tutar_Adet, Giren,
    Fiyat_Adet, Adet)
SELECT OLD.B_MID, CASE WHEN OLD.islem_Kod = 1 AND s.Giren1 < 0 THEN 1 ELSE 0 END, COALESCE(c.B_Fiyat, 0),
    -1 * COALESCE(c.Tutar_Ytl, 0), -1 * (c.Tutar_Ytl IS NOT NULL), -1 * s.Giren1,
    -1 * (c.B_Fiyat IS NOT NULL), -1
FROM Stok_H s INNER JOIN Cari_H c ON c.Kayit_No = s.Kayit_No
    WHERE s.Kayit_No = OLD.Kayit_No
    AND OLD.Sil = 0 AND OLD.B_MID IS NOT NULL AND OLD.B_Hs IN (153, 0) AND s.Giren1 <> 0
ON CONFLICT (Stok_Kodu, Eksi_Acilis, Fiyat) DO UPDATE SET Tutar = Tutar + excluded.Tutar,
    Tutar_Adet = Tutar_Adet + excluded.Tutar_Adet, Giren = Giren + excluded.Giren,
    Fiyat_Adet = Fiyat_Adet + excluded.Fiyat_Adet, Adet = Adet + excluded.Adet; END;

CREATE TRIGGER Stok_Bakiye_Kayit_Degistir AFTER UPDATE OF Kayit_No, Sil, B_Hs, B_MID, islem_Kod ON Kayit
    FOR EACH ROW WHEN OLD.Kayit_No IS NOT NEW.Kayit_No
    OR OLD.Sil IS NOT NEW.Sil
    OR OLD.B_Hs IS NOT NEW.B_Hs
    OR OLD.B_MID IS NOT NEW.B_MID
    OR OLD.islem_Kod IS NOT NEW.islem_Kod BEGIN
INSERT INTO Stok_Bakiye (Stok_Kodu, Birim1, Depo_Kodu, Miktar, Adet)
SELECT s.Stok_Kodu, COALESCE(s.Birim1, ''), COALESCE(s.Depo_Kodu, ''),
    -1 * COALESCE(s.Giren1 - s.Cikan1, 0), -1
FROM Stok_H s WHERE s.Kayit_No = OLD.Kayit_No
    AND OLD.Sil = 0 AND s.Stok_Kodu IS NOT NULL
ON CONFLICT (Stok_Kodu, Birim1, Depo_Kodu) DO UPDATE SET
    Miktar = Miktar + excluded.Miktar, Adet = Adet + excluded.Adet; INSERT INTO Stok_Alis_Ozeti (Stok_Kodu, Eksi_Acilis, Fiyat, Tutar, Tutar_Adet, Giren,
    Fiyat_Adet, Adet)
SELECT OLD.B_MID, CASE WHEN OLD.islem_Kod = 1 AND s.Giren1 < 0 THEN 1 ELSE 0 END, COALESCE(c.B_Fiyat, 0),
    -1 * COALESCE(c.Tutar_Ytl, 0), -1 * (c.Tutar_Ytl IS NOT NULL), -1 * s.Giren1,
    -1 * (c.B_Fiyat IS NOT NULL), -1
FROM Stok_H s INNER JOIN Cari_H c ON c.Kayit_No = s.Kayit_No
    WHERE s.Kayit_No = OLD.Kayit_No
    AND OLD.Sil = 0 AND OLD.B_MID IS NOT NULL AND OLD.B_Hs IN (153, 0) AND s.Giren1 <> 0
ON CONFLICT (Stok_Kodu, Eksi_Acilis, Fiyat) DO UPDATE SET Tutar = Tutar + excluded.Tutar,
    Tutar_Adet = Tutar_Adet + excluded.Tutar_Adet, Giren = Giren + excluded.Giren,
    Fiyat_Adet = Fiyat_Adet + excluded.Fiyat_Adet, Adet = Adet + excluded.Adet; INSERT INTO Stok_Bakiye (Stok_Kodu, Birim1, Depo_Kodu, Miktar, Adet)
SELECT s.Stok_Kodu, COALESCE(s.Birim1, ''), COALESCE(s.Depo_Kodu, ''),
    1 * COALESCE(s.Giren1 - s.Cikan1, 0), 1
FROM Stok_H s WHERE s.Kayit_No = NEW.Kayit_No
    AND NEW.Sil = 0 AND s.Stok_Kodu IS NOT NULL
ON CONFLICT (Stok_Kodu, Birim1, Depo_Kodu) DO UPDATE SET
    Miktar = Miktar + excluded.Miktar, Adet = Adet + excluded.Adet; INSERT INTO Stok_Alis_Ozeti (Stok_Kodu, Eksi_Acilis, Fiyat, Tutar, Tutar_Adet, Giren,
    Fiyat_Adet, Adet)
SELECT NEW.B_MID, CASE WHEN NEW.islem_Kod = 1 AND s.Giren1 < 0 THEN 1 ELSE 0 END, COALESCE(c.B_Fiyat, 0),
    1 * COALESCE(c.Tutar_Ytl, 0), 1 * (c.Tutar_Ytl IS NOT NULL), 1 * s.Giren1,
    1 * (c.B_Fiyat IS NOT NULL), 1
FROM Stok_H s INNER JOIN Cari_H c ON c.Kayit_No = s.Kayit_No
    WHERE s.Kayit_No = NEW.Kayit_No
    AND NEW.Sil = 0 AND NEW.B_MID IS NOT NULL AND NEW.B_Hs IN (153, 0) AND s.Giren1 <> 0
ON CONFLICT (Stok_Kodu, Eksi_Acilis, Fiyat) DO UPDATE SET Tutar = Tutar + excluded.Tutar,
    Tutar_Adet = Tutar_Adet + excluded.Tutar_Adet, Giren = Giren + excluded.Giren,
    Fiyat_Adet = Fiyat_Adet + excluded.Fiyat_Adet, Adet = Adet + excluded.Adet; END;

CREATE TRIGGER Stok_Bakiye_StokH_Ekle AFTER INSERT ON Stok_H BEGIN
INSERT INTO Stok_Bakiye (Stok_Kodu, Birim1, Depo_Kodu, Miktar, Adet)
SELECT NEW.Stok_Kodu, COALESCE(NEW.Birim1, ''), COALESCE(NEW.Depo_Kodu, ''),
    1 * COALESCE(NEW.Giren1 - NEW.Cikan1, 0), 1
FROM Kayit k WHERE k.Kayit_No = NEW.Kayit_No
    AND k.Sil = 0 AND NEW.Stok_Kodu IS NOT NULL
ON CONFLICT (Stok_Kodu, Birim1, Depo_Kodu) DO UPDATE SET
    Miktar = Miktar + excluded.Miktar, Adet = Adet + excluded.Adet; INSERT INTO Stok_Alis_Ozeti (Stok_Kodu, Eksi_Acilis, Fiyat, Tutar, Tutar_Adet, Giren,
    Fiyat_Adet, Adet)
SELECT k.B_MID, CASE WHEN k.islem_Kod = 1 AND NEW.Giren1 < 0 THEN 1 ELSE 0 END, COALESCE(c.B_Fiyat, 0),
    1 * COALESCE(c.Tutar_Ytl, 0), 1 * (c.Tutar_Ytl IS NOT NULL), 1 * NEW.Giren1,
    1 * (c.B_Fiyat IS NOT NULL), 1
FROM Kayit k INNER JOIN Cari_H c ON c.Kayit_No = k.Kayit_No
    WHERE k.Kayit_No = NEW.Kayit_No
    AND k.Sil = 0 AND k.B_MID IS NOT NULL AND k.B_Hs IN (153, 0) AND NEW.Giren1 <> 0
ON CONFLICT (Stok_Kodu, Eksi_Acilis, Fiyat) DO UPDATE SET Tutar = Tutar + excluded.Tutar,
    Tutar_Adet = Tutar_Adet + excluded.Tutar_Adet, Giren = Giren + excluded.Giren,
    Fiyat_Adet = Fiyat_Adet + excluded.Fiyat_Adet, Adet = Adet + excluded.Adet; END;

CREATE TRIGGER Stok_Bakiye_StokH_Sil AFTER DELETE ON Stok_H BEGIN
INSERT INTO Stok_Bakiye (Stok_Kodu, Birim1, Depo_Kodu, Miktar, Adet)
SELECT OLD.Stok_Kodu, COALESCE(OLD.Birim1, ''), COALESCE(OLD.Depo_Kodu, ''),
    -1 * COALESCE(OLD.Giren1 - OLD.Cikan1, 0), -1
FROM Kayit k WHERE k.Kayit_No = OLD.Kayit_No
    AND k.Sil = 0 AND OLD.Stok_Kodu IS NOT NULL
ON CONFLICT (Stok_Kodu, Birim1, Depo_Kodu) DO UPDATE SET
    Miktar = Miktar + excluded.Miktar, Adet = Adet + excluded.Adet; INSERT INTO Stok_Alis_Ozeti (Stok_Kodu, Eksi_Acilis, Fiyat, Tutar, Tutar_Adet, Giren,
    Fiyat_Adet, Adet)
SELECT k.B_MID, CASE WHEN k.islem_Kod = 1 AND OLD.Giren1 < 0 THEN 1 ELSE 0 END, COALESCE(c.B_Fiyat, 0),
    -1 * COALESCE(c.Tutar_Ytl, 0), -1 * (c.Tutar_Ytl IS NOT NULL), -1 * OLD.Giren1,
    -1 * (c.B_Fiyat IS NOT NULL), -1
FROM Kayit k INNER JOIN Cari_H c ON c.Kayit_No = k.Kayit_No
    WHERE k.Kayit_No = OLD.Kayit_No
    AND k.Sil = 0 AND k.B_MID IS NOT NULL AND k.B_Hs IN (153, 0) AND OLD.Giren1 <> 0
ON CONFLICT (Stok_Kodu, Eksi_Acilis, Fiyat) DO UPDATE SET Tutar = Tutar + excluded.Tutar,
    Tutar_Adet = Tutar_Adet + excluded.Tutar_Adet, Giren = Giren + excluded.Giren,
    Fiyat_Adet = Fiyat_Adet + excluded.Fiyat_Adet, Adet = Adet + excluded.Adet; END;

CREATE TRIGGER Stok_Bakiye_StokH_Degistir AFTER UPDATE OF Kayit_No, Stok_Kodu, Giren1, Cikan1, Birim1, Depo_Kodu ON Stok_H
    FOR EACH ROW WHEN OLD.Kayit_No IS NOT NEW.Kayit_No
    OR OLD.Stok_Kodu IS NOT NEW.Stok_Kodu
    OR OLD.Giren1 IS NOT NEW.Giren1
    OR OLD.Cikan1 IS NOT NEW.Cikan1
    OR OLD.Birim1 IS NOT NEW.Birim1
    OR OLD.Depo_Kodu IS NOT NEW.Depo_Kodu BEGIN
INSERT INTO Stok_Bakiye (Stok_Kodu, Birim1, Depo_Kodu, Miktar, Adet)
SELECT OLD.Stok_Kodu, COALESCE(OLD.Birim1, ''), COALESCE(OLD.Depo_Kodu, ''),
    -1 * COALESCE(OLD.Giren1 - OLD.Cikan1, 0), -1
FROM Kayit k WHERE k.Kayit_No = OLD.Kayit_No
    AND k.Sil = 0 AND OLD.Stok_Kodu IS NOT NULL
ON CONFLICT (Stok_Kodu, Birim1, Depo_Kodu) DO UPDATE SET
    Miktar = Miktar + excluded.Miktar, Adet = Adet + excluded.Adet; INSERT INTO Stok_Alis_Ozeti (Stok_Kodu, Eksi_Acilis, Fiyat, Tutar, Tutar_Adet, Giren,
    Fiyat_Adet, Adet)
SELECT k.B_MID, CASE WHEN k.islem_Kod = 1 AND OLD.Giren1 < 0 THEN 1 ELSE 0 END, COALESCE(c.B_Fiyat, 0),
    -1 * COALESCE(c.Tutar_Ytl, 0), -1 * (c.Tutar_Ytl IS NOT NULL), -1 * OLD.Giren1,
    -1 * (c.B_Fiyat IS NOT NULL), -1
FROM Kayit k INNER JOIN Cari_H c ON c.Kayit_No = k.Kayit_No
    WHERE k.Kayit_No = OLD.Kayit_No
    AND k.Sil = 0 AND k.B_MID IS NOT NULL AND k.B_Hs IN (153, 0) AND OLD.Giren1 <> 0
ON CONFLICT (Stok_Kodu, Eksi_Acilis, Fiyat) DO UPDATE SET Tutar = Tutar + excluded.Tutar,
    Tutar_Adet = Tutar_Adet + excluded.Tutar_Adet, Giren = Giren + excluded.Giren,
    Fiyat_Adet = Fiyat_Adet + excluded.Fiyat_Adet, Adet = Adet + excluded.Adet; INSERT INTO Stok_Bakiye (Stok_Kodu, Birim1, Depo_Kodu, Miktar, Adet)
SELECT NEW.Stok_Kodu, COALESCE(NEW.Birim1, ''), COALESCE(NEW.Depo_Kodu, ''),
    1 * COALESCE(NEW.Giren1 - NEW.Cikan1, 0), 1
FROM Kayit k WHERE k.Kayit_No = NEW.Kayit_No
    AND k.Sil = 0 AND NEW.Stok_Kodu IS NOT NULL
ON CONFLICT (Stok_Kodu, Birim1, Depo_Kodu) DO UPDATE SET
    Miktar = Miktar + excluded.Miktar, Adet = Adet + excluded.Adet; INSERT INTO Stok_Alis_Ozeti (Stok_Kodu, Eksi_Acilis, Fiyat, Tutar, Tutar_Adet, Giren,
    Fiyat_Adet, Adet)
SELECT k.B_MID, CASE WHEN k.islem_Kod = 1 AND NEW.Giren1 < 0 THEN 1 ELSE 0 END, COALESCE(c.B_Fiyat, 0),
    1 * COALESCE(c.Tutar_Ytl, 0), 1 * (c.Tutar_Ytl IS NOT NULL), 1 * NEW.Giren1,
    1 * (c.B_Fiyat IS NOT NULL), 1
FROM Kayit k INNER JOIN Cari_H c ON c.Kayit_No = k.Kayit_No
    WHERE k.Kayit_No = NEW.Kayit_No
    AND k.Sil = 0 AND k.B_MID IS NOT NULL AND k.B_Hs IN (153, 0) AND NEW.Giren1 <> 0
ON CONFLICT (Stok_Kodu, Eksi_Acilis, Fiyat) DO UPDATE SET Tutar = Tutar + excluded.Tutar,
    Tutar_Adet = Tutar_Adet + excluded.Tutar_Adet, Giren = Giren + excluded.Giren,
    Fiyat_Adet = Fiyat_Adet + excluded.Fiyat_Adet, Adet = Adet + excluded.Adet; END;

CREATE TRIGGER Stok_Bakiye_CariH_Ekle AFTER INSERT ON Cari_H BEGIN
INSERT INTO Stok_Alis_Ozeti (Stok_Kodu, Eksi_Acilis, Fiyat, Tutar, Tutar_Adet, Giren,
    Fiyat_Adet, Adet)
SELECT k.B_MID, CASE WHEN k.islem_Kod = 1 AND s.Giren1 < 0 THEN 1 ELSE 0 END, COALESCE(NEW.B_Fiyat, 0),
    1 * COALESCE(NEW.Tutar_Ytl, 0), 1 * (NEW.Tutar_Ytl IS NOT NULL), 1 * s.Giren1,
    1 * (NEW.B_Fiyat IS NOT NULL), 1
FROM Kayit k INNER JOIN Stok_H s ON s.Kayit_No = k.Kayit_No
    WHERE k.Kayit_No = NEW.Kayit_No
    AND k.Sil = 0 AND k.B_MID IS NOT NULL AND k.B_Hs IN (153, 0) AND s.Giren1 <> 0
ON CONFLICT (Stok_Kodu, Eksi_Acilis, Fiyat) DO UPDATE SET Tutar = Tutar + excluded.Tutar,
    Tutar_Adet = Tutar_Adet + excluded.Tutar_Adet, Giren = Giren + excluded.Giren,
    Fiyat_Adet = Fiyat_Adet + excluded.Fiyat_Adet, Adet = Adet + excluded.Adet; END;

CREATE TRIGGER Stok_Bakiye_CariH_Sil AFTER DELETE ON Cari_H BEGIN
INSERT INTO Stok_Alis_Ozeti (Stok_Kodu, Eksi_Acilis, Fiyat, Tutar, Tutar_Adet, Giren,
    Fiyat_Adet, Adet)
SELECT k.B_MID, CASE WHEN k.islem_Kod = 1 AND s.Giren1 < 0 THEN 1 ELSE 0 END, COALESCE(OLD.B_Fiyat, 0),
    -1 * COALESCE(OLD.Tutar_Ytl, 0), -1 * (OLD.Tutar_Ytl IS NOT NULL), -1 * s.Giren1,
    -1 * (OLD.B_Fiyat IS NOT NULL), -1
FROM Kayit k INNER JOIN Stok_H s ON s.Kayit_No = k.Kayit_No
    WHERE k.Kayit_No = OLD.Kayit_No
    AND k.Sil = 0 AND k.B_MID IS NOT NULL AND k.B_Hs IN (153, 0) AND s.Giren1 <> 0
ON CONFLICT (Stok_Kodu, Eksi_Acilis, Fiyat) DO UPDATE SET Tutar = Tutar + excluded.Tutar,
    Tutar_Adet = Tutar_Adet + excluded.Tutar_Adet, Giren = Giren + excluded.Giren,
    Fiyat_Adet = Fiyat_Adet + excluded.Fiyat_Adet, Adet = Adet + excluded.Adet; END;

CREATE TRIGGER Stok_Bakiye_CariH_Degistir AFTER UPDATE OF Kayit_No, B_Fiyat, Tutar_Ytl ON Cari_H
    FOR EACH ROW WHEN OLD.Kayit_No IS NOT NEW.Kayit_No
    OR OLD.B_Fiyat IS NOT NEW.B_Fiyat
    OR OLD.Tutar_Ytl IS NOT NEW.Tutar_Ytl BEGIN
INSERT INTO Stok_Alis_Ozeti (Stok_Kodu, Eksi_Acilis, Fiyat, Tutar, Tutar_Adet, Giren,
    Fiyat_Adet, Adet)
SELECT k.B_MID, CASE WHEN k.islem_Kod = 1 AND s.Giren1 < 0 THEN 1 ELSE 0 END, COALESCE(OLD.B_Fiyat, 0),
    -1 * COALESCE(OLD.Tutar_Ytl, 0), -1 * (OLD.Tutar_Ytl IS NOT NULL), -1 * s.Giren1,
    -1 * (OLD.B_Fiyat IS NOT NULL), -1
FROM Kayit k INNER JOIN Stok_H s ON s.Kayit_No = k.Kayit_No
    WHERE k.Kayit_No = OLD.Kayit_No
    AND k.Sil = 0 AND k.B_MID IS NOT NULL AND k.B_Hs IN (153, 0) AND s.Giren1 <> 0
ON CONFLICT (Stok_Kodu, Eksi_Acilis, Fiyat) DO UPDATE SET Tutar = Tutar + excluded.Tutar,
    Tutar_Adet = Tutar_Adet + excluded.Tutar_Adet, Giren = Giren + excluded.Giren,
    Fiyat_Adet = Fiyat_Adet + excluded.Fiyat_Adet, Adet = Adet + excluded.Adet; INSERT INTO Stok_Alis_Ozeti (Stok_Kodu, Eksi_Acilis, Fiyat, Tutar, Tutar_Adet, Giren,
    Fiyat_Adet, Adet)
SELECT k.B_MID, CASE WHEN k.islem_Kod = 1 AND s.Giren1 < 0 THEN 1 ELSE 0 END, COALESCE(NEW.B_Fiyat, 0),
    1 * COALESCE(NEW.Tutar_Ytl, 0), 1 * (NEW.Tutar_Ytl IS NOT NULL), 1 * s.Giren1,
    1 * (NEW.B_Fiyat IS NOT NULL), 1
FROM Kayit k INNER JOIN Stok_H s ON s.Kayit_No = k.Kayit_No
    WHERE k.Kayit_No = NEW.Kayit_No
    AND k.Sil = 0 AND k.B_MID IS NOT NULL AND k.B_Hs IN (153, 0) AND s.Giren1 <> 0
ON CONFLICT (Stok_Kodu, Eksi_Acilis, Fiyat) DO UPDATE SET Tutar = Tutar + excluded.Tutar,
    Tutar_Adet = Tutar_Adet + excluded.Tutar_Adet, Giren = Giren + excluded.Giren,
    Fiyat_Adet = Fiyat_Adet + excluded.Fiyat_Adet, Adet = Adet + excluded.Adet; END;
