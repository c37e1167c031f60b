-- A cheque's movements stand in date order, and within a day in the order they were made:
-- Sira, drawn past every row's when a line is written or typed over to another cheque (that
-- line is made then). Rows stored before were made in the order of their posting numbers.
ALTER TABLE Cek_ ADD COLUMN Sira INTEGER;
UPDATE Cek_ SET Sira = Kayit_No;
CREATE INDEX Cek_Sira ON Cek_ (Sira);
