-- The payment record of a quick sale or purchase tied to the document it pays, by the
-- document's number and kind (12 a quick sale, 13 a quick purchase, whichever "Diğ.Satışlar"
-- made of it), so that a receipt typed by hand under the same number, party and date is never
-- taken for it. The payments already posted are tied by the rule that wrote them: the payment
-- kind with its own description, under the number of a quick document of that kind, dated as
-- the document and settling its party.
CREATE TABLE Odeme_Bagi (
    Odeme_Kayit_No INTEGER NOT NULL PRIMARY KEY,
    Evrak_No VARCHAR(30) NOT NULL,
    Evrak_Kodu INTEGER NOT NULL
);
CREATE INDEX Odeme_Bagi_Belge ON Odeme_Bagi (Evrak_No, Evrak_Kodu);

INSERT INTO Odeme_Bagi (Odeme_Kayit_No, Evrak_No, Evrak_Kodu)
SELECT p.Kayit_No, p.Evrak_No, 12 FROM Kayit p JOIN Cari_H c ON c.Kayit_No = p.Kayit_No
WHERE ((p.islem_Kod = 19 AND p.Evrak_Kodu = 9 AND c.Aciklama = 'Peşin TahSilat')
    OR (p.islem_Kod = 37 AND p.Evrak_Kodu = 20 AND c.Aciklama = 'K.K.TahSilatı'))
AND EXISTS (
    SELECT 1 FROM Kayit d JOIN Stok_H s ON s.Kayit_No = d.Kayit_No
    WHERE d.Evrak_No = p.Evrak_No AND d.Evrak_Kodu IN (12, 16) AND d.Tarih = p.Tarih
    AND d.B_Gr = p.A_Gr AND d.B_MID = p.A_MID);

INSERT INTO Odeme_Bagi (Odeme_Kayit_No, Evrak_No, Evrak_Kodu)
SELECT p.Kayit_No, p.Evrak_No, 13 FROM Kayit p JOIN Cari_H c ON c.Kayit_No = p.Kayit_No
WHERE p.islem_Kod = 31 AND p.Evrak_Kodu = 10 AND c.Aciklama = 'Peşin Ödeme'
AND EXISTS (
    SELECT 1 FROM Kayit d JOIN Stok_H s ON s.Kayit_No = d.Kayit_No
    WHERE d.Evrak_No = p.Evrak_No AND d.Evrak_Kodu IN (13, 17) AND d.Tarih = p.Tarih
    AND d.A_Gr = p.B_Gr AND d.A_MID = p.B_MID);
