-- A picker text of three letters or more is looked up in a trigram index of the lower-cased
-- card texts instead of being compared with every card. The index rows have a number of their
-- own (a compaction renumbers the rowids of the card tables) and carry the card's key; the
-- triggers keep them, so every writer of the cards moves them in its own transaction. Only
-- live cards are indexed.
CREATE TABLE Stok_Tanim_Ara (No INTEGER PRIMARY KEY, SID2 VARCHAR(10), Adi VARCHAR(100));
CREATE INDEX Stok_Tanim_Ara_SID2 ON Stok_Tanim_Ara (SID2);
INSERT INTO Stok_Tanim_Ara (SID2, Adi) SELECT SID2, Kucuk_Adi FROM Stok_Tanim WHERE Sil = 0;
CREATE VIRTUAL TABLE Stok_Tanim_Ara_Dizin USING fts5(Adi, content='Stok_Tanim_Ara', content_rowid='No', tokenize='trigram');
INSERT INTO Stok_Tanim_Ara_Dizin (Stok_Tanim_Ara_Dizin) VALUES ('rebuild');

CREATE TABLE Hesaplar_Ara (No INTEGER PRIMARY KEY, Sira_No INTEGER, MID2 VARCHAR(10), UNVAN VARCHAR(30));
CREATE INDEX Hesaplar_Ara_Sira_No ON Hesaplar_Ara (Sira_No);
INSERT INTO Hesaplar_Ara (Sira_No, MID2, UNVAN) SELECT Sira_No, Kucuk_MID2, Kucuk_UNVAN FROM Hesaplar WHERE Sil = 0;
CREATE VIRTUAL TABLE Hesaplar_Ara_Dizin USING fts5(MID2, UNVAN, content='Hesaplar_Ara', content_rowid='No', tokenize='trigram');
INSERT INTO Hesaplar_Ara_Dizin (Hesaplar_Ara_Dizin) VALUES ('rebuild');

-- The index follows its rows.
CREATE TRIGGER Stok_Tanim_Ara_Dizin_Ekle AFTER INSERT ON Stok_Tanim_Ara BEGIN
INSERT INTO Stok_Tanim_Ara_Dizin (rowid, Adi) VALUES (NEW.No, NEW.Adi); END;
CREATE TRIGGER Stok_Tanim_Ara_Dizin_Sil AFTER DELETE ON Stok_Tanim_Ara BEGIN
INSERT INTO Stok_Tanim_Ara_Dizin (Stok_Tanim_Ara_Dizin, rowid, Adi) VALUES ('delete', OLD.No, OLD.Adi); END;
CREATE TRIGGER Hesaplar_Ara_Dizin_Ekle AFTER INSERT ON Hesaplar_Ara BEGIN
INSERT INTO Hesaplar_Ara_Dizin (rowid, MID2, UNVAN) VALUES (NEW.No, NEW.MID2, NEW.UNVAN); END;
CREATE TRIGGER Hesaplar_Ara_Dizin_Sil AFTER DELETE ON Hesaplar_Ara BEGIN
INSERT INTO Hesaplar_Ara_Dizin (Hesaplar_Ara_Dizin, rowid, MID2, UNVAN) VALUES ('delete', OLD.No, OLD.MID2, OLD.UNVAN); END;

-- The rows follow the live cards. Two cards with the same key and text have interchangeable
-- rows, so a change takes away any one of them.
CREATE TRIGGER Stok_Tanim_Ara_Ekle AFTER INSERT ON Stok_Tanim WHEN NEW.Sil = 0 BEGIN
INSERT INTO Stok_Tanim_Ara (SID2, Adi) VALUES (NEW.SID2, NEW.Kucuk_Adi); END;
CREATE TRIGGER Stok_Tanim_Ara_Sil AFTER DELETE ON Stok_Tanim WHEN OLD.Sil = 0 BEGIN
DELETE FROM Stok_Tanim_Ara WHERE No = (SELECT No FROM Stok_Tanim_Ara WHERE SID2 IS OLD.SID2 AND Adi IS OLD.Kucuk_Adi LIMIT 1); END;
CREATE TRIGGER Stok_Tanim_Ara_Degistir AFTER UPDATE OF SID2, Kucuk_Adi, Sil ON Stok_Tanim
WHEN OLD.SID2 IS NOT NEW.SID2 OR OLD.Kucuk_Adi IS NOT NEW.Kucuk_Adi OR OLD.Sil IS NOT NEW.Sil BEGIN
DELETE FROM Stok_Tanim_Ara WHERE OLD.Sil = 0 AND No = (SELECT No FROM Stok_Tanim_Ara WHERE SID2 IS OLD.SID2 AND Adi IS OLD.Kucuk_Adi LIMIT 1); INSERT INTO Stok_Tanim_Ara (SID2, Adi) SELECT NEW.SID2, NEW.Kucuk_Adi WHERE NEW.Sil = 0; END;

CREATE TRIGGER Hesaplar_Ara_Ekle AFTER INSERT ON Hesaplar WHEN NEW.Sil = 0 BEGIN
INSERT INTO Hesaplar_Ara (Sira_No, MID2, UNVAN) VALUES (NEW.Sira_No, NEW.Kucuk_MID2, NEW.Kucuk_UNVAN); END;
CREATE TRIGGER Hesaplar_Ara_Sil AFTER DELETE ON Hesaplar WHEN OLD.Sil = 0 BEGIN
DELETE FROM Hesaplar_Ara WHERE No = (SELECT No FROM Hesaplar_Ara WHERE Sira_No IS OLD.Sira_No AND MID2 IS OLD.Kucuk_MID2 AND UNVAN IS OLD.Kucuk_UNVAN LIMIT 1); END;
CREATE TRIGGER Hesaplar_Ara_Degistir AFTER UPDATE OF Sira_No, Kucuk_MID2, Kucuk_UNVAN, Sil ON Hesaplar
WHEN OLD.Sira_No IS NOT NEW.Sira_No OR OLD.Kucuk_MID2 IS NOT NEW.Kucuk_MID2 OR OLD.Kucuk_UNVAN IS NOT NEW.Kucuk_UNVAN OR OLD.Sil IS NOT NEW.Sil BEGIN
DELETE FROM Hesaplar_Ara WHERE OLD.Sil = 0 AND No = (SELECT No FROM Hesaplar_Ara WHERE Sira_No IS OLD.Sira_No AND MID2 IS OLD.Kucuk_MID2 AND UNVAN IS OLD.Kucuk_UNVAN LIMIT 1); INSERT INTO Hesaplar_Ara (Sira_No, MID2, UNVAN) SELECT NEW.Sira_No, NEW.Kucuk_MID2, NEW.Kucuk_UNVAN WHERE NEW.Sil = 0; END;

-- Prefix look-ups of the second code and of a changed copy, by range.
CREATE INDEX Stok_Tanim_Kucuk_Kodu2 ON Stok_Tanim (Kucuk_Kodu2, Sil);
