-- The index rows of the accounts carry the full title's copy too. An FTS table takes no new
-- column, so the rows, their index and the triggers are made again and filled from the live
-- accounts.
DROP TRIGGER Hesaplar_Ara_Ekle;
DROP TRIGGER Hesaplar_Ara_Sil;
DROP TRIGGER Hesaplar_Ara_Degistir;
DROP TRIGGER Hesaplar_Ara_Dizin_Ekle;
DROP TRIGGER Hesaplar_Ara_Dizin_Sil;
DROP TABLE Hesaplar_Ara_Dizin;
DROP TABLE Hesaplar_Ara;

UPDATE Hesaplar SET Kucuk_TAMUNVAN = tr_kucuk(TAMUNVAN);

CREATE TABLE Hesaplar_Ara (No INTEGER PRIMARY KEY, Sira_No INTEGER, MID2 VARCHAR(10), UNVAN VARCHAR(30), TAMUNVAN VARCHAR(100));
CREATE INDEX Hesaplar_Ara_Sira_No ON Hesaplar_Ara (Sira_No);
INSERT INTO Hesaplar_Ara (Sira_No, MID2, UNVAN, TAMUNVAN) SELECT Sira_No, Kucuk_MID2, Kucuk_UNVAN, Kucuk_TAMUNVAN FROM Hesaplar WHERE Sil = 0;
CREATE VIRTUAL TABLE Hesaplar_Ara_Dizin USING fts5(MID2, UNVAN, TAMUNVAN, content='Hesaplar_Ara', content_rowid='No', tokenize='trigram');
INSERT INTO Hesaplar_Ara_Dizin (Hesaplar_Ara_Dizin) VALUES ('rebuild');

CREATE TRIGGER Hesaplar_Ara_Dizin_Ekle AFTER INSERT ON Hesaplar_Ara BEGIN
INSERT INTO Hesaplar_Ara_Dizin (rowid, MID2, UNVAN, TAMUNVAN) VALUES (NEW.No, NEW.MID2, NEW.UNVAN, NEW.TAMUNVAN); END;
CREATE TRIGGER Hesaplar_Ara_Dizin_Sil AFTER DELETE ON Hesaplar_Ara BEGIN
INSERT INTO Hesaplar_Ara_Dizin (Hesaplar_Ara_Dizin, rowid, MID2, UNVAN, TAMUNVAN) VALUES ('delete', OLD.No, OLD.MID2, OLD.UNVAN, OLD.TAMUNVAN); END;

CREATE TRIGGER Hesaplar_Ara_Ekle AFTER INSERT ON Hesaplar WHEN NEW.Sil = 0 BEGIN
INSERT INTO Hesaplar_Ara (Sira_No, MID2, UNVAN, TAMUNVAN) VALUES (NEW.Sira_No, NEW.Kucuk_MID2, NEW.Kucuk_UNVAN, NEW.Kucuk_TAMUNVAN); END;
CREATE TRIGGER Hesaplar_Ara_Sil AFTER DELETE ON Hesaplar WHEN OLD.Sil = 0 BEGIN
DELETE FROM Hesaplar_Ara WHERE No = (SELECT No FROM Hesaplar_Ara WHERE Sira_No IS OLD.Sira_No AND MID2 IS OLD.Kucuk_MID2 AND UNVAN IS OLD.Kucuk_UNVAN AND TAMUNVAN IS OLD.Kucuk_TAMUNVAN LIMIT 1); END;
CREATE TRIGGER Hesaplar_Ara_Degistir AFTER UPDATE OF Sira_No, Kucuk_MID2, Kucuk_UNVAN, Kucuk_TAMUNVAN, Sil ON Hesaplar
WHEN OLD.Sira_No IS NOT NEW.Sira_No OR OLD.Kucuk_MID2 IS NOT NEW.Kucuk_MID2 OR OLD.Kucuk_UNVAN IS NOT NEW.Kucuk_UNVAN OR OLD.Kucuk_TAMUNVAN IS NOT NEW.Kucuk_TAMUNVAN OR OLD.Sil IS NOT NEW.Sil BEGIN
DELETE FROM Hesaplar_Ara WHERE OLD.Sil = 0 AND No = (SELECT No FROM Hesaplar_Ara WHERE Sira_No IS OLD.Sira_No AND MID2 IS OLD.Kucuk_MID2 AND UNVAN IS OLD.Kucuk_UNVAN AND TAMUNVAN IS OLD.Kucuk_TAMUNVAN LIMIT 1); INSERT INTO Hesaplar_Ara (Sira_No, MID2, UNVAN, TAMUNVAN) SELECT NEW.Sira_No, NEW.Kucuk_MID2, NEW.Kucuk_UNVAN, NEW.Kucuk_TAMUNVAN WHERE NEW.Sil = 0; END;
