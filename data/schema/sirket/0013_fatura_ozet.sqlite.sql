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
) WITHOUT ROWID;

-- A posting's share as it stands: its fields and its amount row, sign 1. Inserting into it
-- adds a share (Isaret 1) or takes one away (-1): only invoice postings with a number, on a
-- 120 or 320 side, count; a summary row no posting makes any more is removed.
CREATE VIEW Fatura_Ozet_Payi AS
SELECT k.Tarih, k.Evrak_No, k.Evrak_Kodu, k.Sil, k.A_Hs, k.A_Gr, k.A_MID, k.B_Hs, k.B_Gr,
    k.B_MID, c.islem_Dvz, c.Tutar_Ytl, c.Tutar_Dvz1, c.Tutar_Dvz2, 1 AS Isaret
FROM Kayit k INNER JOIN Cari_H c ON c.Kayit_No = k.Kayit_No;

CREATE TRIGGER Fatura_Ozet_Payi_Ekle INSTEAD OF INSERT ON Fatura_Ozet_Payi
WHEN NEW.Sil = 0 AND NEW.Evrak_Kodu IN (1, 2, 3, 4) AND NEW.Evrak_No <> ''
    AND NEW.Tarih IS NOT NULL
    AND CASE WHEN NEW.Evrak_Kodu IN (2, 3) THEN NEW.A_Hs IN (120, 320) AND NEW.A_Gr IS NOT NULL
        AND NEW.A_MID IS NOT NULL ELSE NEW.B_Hs IN (120, 320) AND NEW.B_Gr IS NOT NULL
        AND NEW.B_MID IS NOT NULL END BEGIN
INSERT INTO Fatura_Ozet (Tarih, Evrak_No, Evrak_Kodu, Grupkod, MID1, Ytl, Usd, Euro, Adet)
VALUES (NEW.Tarih, NEW.Evrak_No, NEW.Evrak_Kodu,
    CASE WHEN NEW.Evrak_Kodu IN (2, 3) THEN NEW.A_Gr ELSE NEW.B_Gr END,
    CASE WHEN NEW.Evrak_Kodu IN (2, 3) THEN NEW.A_MID ELSE NEW.B_MID END,
    NEW.Isaret * (CASE WHEN NEW.islem_Dvz = 'YTL' THEN COALESCE(NEW.Tutar_Ytl, 0) ELSE 0 END),
    NEW.Isaret * (CASE WHEN NEW.islem_Dvz = 'USD' THEN COALESCE(NEW.Tutar_Dvz1, 0) ELSE 0 END),
    NEW.Isaret * (CASE WHEN NEW.islem_Dvz = 'EURO' THEN COALESCE(NEW.Tutar_Dvz2, 0) ELSE 0 END),
    NEW.Isaret)
ON CONFLICT (Tarih, Evrak_No, Evrak_Kodu, Grupkod, MID1) DO UPDATE SET
    Ytl = Ytl + excluded.Ytl, Usd = Usd + excluded.Usd, Euro = Euro + excluded.Euro,
    Adet = Adet + excluded.Adet; DELETE FROM Fatura_Ozet WHERE Tarih = NEW.Tarih
    AND Evrak_No = NEW.Evrak_No AND Evrak_Kodu = NEW.Evrak_Kodu AND Adet = 0; END;

-- Every writer of Kayit and Cari_H moves the summary in its own transaction: an update takes
-- the old row's share away and adds the new one's; only invoice postings, and only changes
-- of a field the summary reads, do anything.
CREATE TRIGGER Fatura_Ozet_Kayit_Ekle AFTER INSERT ON Kayit
WHEN NEW.Evrak_Kodu IN (1, 2, 3, 4) BEGIN
INSERT INTO Fatura_Ozet_Payi (Tarih, Evrak_No, Evrak_Kodu, Sil, A_Hs, A_Gr, A_MID, B_Hs,
    B_Gr, B_MID, islem_Dvz, Tutar_Ytl, Tutar_Dvz1, Tutar_Dvz2, Isaret)
SELECT NEW.Tarih, NEW.Evrak_No, NEW.Evrak_Kodu, NEW.Sil, NEW.A_Hs, NEW.A_Gr, NEW.A_MID, NEW.B_Hs,
    NEW.B_Gr, NEW.B_MID, c.islem_Dvz, c.Tutar_Ytl, c.Tutar_Dvz1, c.Tutar_Dvz2, 1
FROM Cari_H c WHERE c.Kayit_No = NEW.Kayit_No; END;

CREATE TRIGGER Fatura_Ozet_Kayit_Sil AFTER DELETE ON Kayit
WHEN OLD.Evrak_Kodu IN (1, 2, 3, 4) BEGIN
INSERT INTO Fatura_Ozet_Payi (Tarih, Evrak_No, Evrak_Kodu, Sil, A_Hs, A_Gr, A_MID, B_Hs,
    B_Gr, B_MID, islem_Dvz, Tutar_Ytl, Tutar_Dvz1, Tutar_Dvz2, Isaret)
SELECT OLD.Tarih, OLD.Evrak_No, OLD.Evrak_Kodu, OLD.Sil, OLD.A_Hs, OLD.A_Gr, OLD.A_MID, OLD.B_Hs,
    OLD.B_Gr, OLD.B_MID, c.islem_Dvz, c.Tutar_Ytl, c.Tutar_Dvz1, c.Tutar_Dvz2, -1
FROM Cari_H c WHERE c.Kayit_No = OLD.Kayit_No; END;

CREATE TRIGGER Fatura_Ozet_Kayit_Degistir AFTER UPDATE OF Kayit_No, Tarih, Evrak_No, Evrak_Kodu,
    Sil, A_Hs, A_Gr, A_MID, B_Hs, B_Gr, B_MID ON Kayit
WHEN (OLD.Evrak_Kodu IN (1, 2, 3, 4) OR NEW.Evrak_Kodu IN (1, 2, 3, 4))
    AND (OLD.Kayit_No IS NOT NEW.Kayit_No OR OLD.Tarih IS NOT NEW.Tarih
    OR OLD.Evrak_No IS NOT NEW.Evrak_No OR OLD.Evrak_Kodu IS NOT NEW.Evrak_Kodu
    OR OLD.Sil IS NOT NEW.Sil OR OLD.A_Hs IS NOT NEW.A_Hs OR OLD.A_Gr IS NOT NEW.A_Gr
    OR OLD.A_MID IS NOT NEW.A_MID OR OLD.B_Hs IS NOT NEW.B_Hs OR OLD.B_Gr IS NOT NEW.B_Gr
    OR OLD.B_MID IS NOT NEW.B_MID) BEGIN
INSERT INTO Fatura_Ozet_Payi (Tarih, Evrak_No, Evrak_Kodu, Sil, A_Hs, A_Gr, A_MID, B_Hs,
    B_Gr, B_MID, islem_Dvz, Tutar_Ytl, Tutar_Dvz1, Tutar_Dvz2, Isaret)
SELECT OLD.Tarih, OLD.Evrak_No, OLD.Evrak_Kodu, OLD.Sil, OLD.A_Hs, OLD.A_Gr, OLD.A_MID, OLD.B_Hs,
    OLD.B_Gr, OLD.B_MID, c.islem_Dvz, c.Tutar_Ytl, c.Tutar_Dvz1, c.Tutar_Dvz2, -1
FROM Cari_H c WHERE c.Kayit_No = OLD.Kayit_No; -- then the new row's share
INSERT INTO Fatura_Ozet_Payi (Tarih, Evrak_No, Evrak_Kodu, Sil, A_Hs, A_Gr, A_MID, B_Hs,
    B_Gr, B_MID, islem_Dvz, Tutar_Ytl, Tutar_Dvz1, Tutar_Dvz2, Isaret)
SELECT NEW.Tarih, NEW.Evrak_No, NEW.Evrak_Kodu, NEW.Sil, NEW.A_Hs, NEW.A_Gr, NEW.A_MID, NEW.B_Hs,
    NEW.B_Gr, NEW.B_MID, c.islem_Dvz, c.Tutar_Ytl, c.Tutar_Dvz1, c.Tutar_Dvz2, 1
FROM Cari_H c WHERE c.Kayit_No = NEW.Kayit_No; END;

CREATE TRIGGER Fatura_Ozet_Cari_H_Ekle AFTER INSERT ON Cari_H BEGIN
INSERT INTO Fatura_Ozet_Payi (Tarih, Evrak_No, Evrak_Kodu, Sil, A_Hs, A_Gr, A_MID, B_Hs,
    B_Gr, B_MID, islem_Dvz, Tutar_Ytl, Tutar_Dvz1, Tutar_Dvz2, Isaret)
SELECT k.Tarih, k.Evrak_No, k.Evrak_Kodu, k.Sil, k.A_Hs, k.A_Gr, k.A_MID, k.B_Hs,
    k.B_Gr, k.B_MID, NEW.islem_Dvz, NEW.Tutar_Ytl, NEW.Tutar_Dvz1, NEW.Tutar_Dvz2, 1
FROM Kayit k WHERE k.Kayit_No = NEW.Kayit_No; END;

CREATE TRIGGER Fatura_Ozet_Cari_H_Sil AFTER DELETE ON Cari_H BEGIN
INSERT INTO Fatura_Ozet_Payi (Tarih, Evrak_No, Evrak_Kodu, Sil, A_Hs, A_Gr, A_MID, B_Hs,
    B_Gr, B_MID, islem_Dvz, Tutar_Ytl, Tutar_Dvz1, Tutar_Dvz2, Isaret)
SELECT k.Tarih, k.Evrak_No, k.Evrak_Kodu, k.Sil, k.A_Hs, k.A_Gr, k.A_MID, k.B_Hs,
    k.B_Gr, k.B_MID, OLD.islem_Dvz, OLD.Tutar_Ytl, OLD.Tutar_Dvz1, OLD.Tutar_Dvz2, -1
FROM Kayit k WHERE k.Kayit_No = OLD.Kayit_No; END;

CREATE TRIGGER Fatura_Ozet_Cari_H_Degistir AFTER UPDATE OF Kayit_No, islem_Dvz, Tutar_Ytl,
    Tutar_Dvz1, Tutar_Dvz2 ON Cari_H
WHEN OLD.Kayit_No IS NOT NEW.Kayit_No OR OLD.islem_Dvz IS NOT NEW.islem_Dvz
    OR OLD.Tutar_Ytl IS NOT NEW.Tutar_Ytl OR OLD.Tutar_Dvz1 IS NOT NEW.Tutar_Dvz1
    OR OLD.Tutar_Dvz2 IS NOT NEW.Tutar_Dvz2 BEGIN
INSERT INTO Fatura_Ozet_Payi (Tarih, Evrak_No, Evrak_Kodu, Sil, A_Hs, A_Gr, A_MID, B_Hs,
    B_Gr, B_MID, islem_Dvz, Tutar_Ytl, Tutar_Dvz1, Tutar_Dvz2, Isaret)
SELECT k.Tarih, k.Evrak_No, k.Evrak_Kodu, k.Sil, k.A_Hs, k.A_Gr, k.A_MID, k.B_Hs,
    k.B_Gr, k.B_MID, OLD.islem_Dvz, OLD.Tutar_Ytl, OLD.Tutar_Dvz1, OLD.Tutar_Dvz2, -1
FROM Kayit k WHERE k.Kayit_No = OLD.Kayit_No; -- then the new row's share
INSERT INTO Fatura_Ozet_Payi (Tarih, Evrak_No, Evrak_Kodu, Sil, A_Hs, A_Gr, A_MID, B_Hs,
    B_Gr, B_MID, islem_Dvz, Tutar_Ytl, Tutar_Dvz1, Tutar_Dvz2, Isaret)
SELECT k.Tarih, k.Evrak_No, k.Evrak_Kodu, k.Sil, k.A_Hs, k.A_Gr, k.A_MID, k.B_Hs,
    k.B_Gr, k.B_MID, NEW.islem_Dvz, NEW.Tutar_Ytl, NEW.Tutar_Dvz1, NEW.Tutar_Dvz2, 1
FROM Kayit k WHERE k.Kayit_No = NEW.Kayit_No; END;
