-- The salesman's commission record of a sales invoice tied to the invoice, by its number and
-- kind, so that a row typed by hand under "PL" and the invoice's number is never taken for it.
-- The records already posted are tied by the rule that wrote them: the commission posting kind
-- under "PL" and the number of a sales invoice, dated as the invoice.
CREATE TABLE Komisyon_Bagi (
    Komisyon_Kayit_No INTEGER NOT NULL PRIMARY KEY,
    Evrak_No VARCHAR(30) NOT NULL,
    Evrak_Kodu INTEGER NOT NULL
);
CREATE INDEX Komisyon_Bagi_Belge ON Komisyon_Bagi (Evrak_No, Evrak_Kodu);

INSERT INTO Komisyon_Bagi (Komisyon_Kayit_No, Evrak_No, Evrak_Kodu)
SELECT p.Kayit_No, SUBSTR(p.Evrak_No, 3), 1 FROM Kayit p
WHERE p.islem_Kod = 55 AND SUBSTR(p.Evrak_No, 1, 2) = 'PL'
AND EXISTS (
    SELECT 1 FROM Kayit d JOIN Stok_H s ON s.Kayit_No = d.Kayit_No
    WHERE d.Evrak_No = SUBSTR(p.Evrak_No, 3) AND d.Evrak_Kodu = 1 AND d.Tarih = p.Tarih);
