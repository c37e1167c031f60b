-- The instalments a collection paid and the trips an invoice billed, kept after the instalment
-- is paid by a newer collection or the trips billed by a newer invoice: the deleted-records
-- window tells by them that a restore would count a payment or a trip twice. Rows are only
-- added; the collections and invoices already posted are tied as their rows stand now.
CREATE TABLE Tahsilat_Bagi (
    Tahsilat_Kayit_No INTEGER NOT NULL,
    Taksit_ID INTEGER NOT NULL,
    PRIMARY KEY (Tahsilat_Kayit_No, Taksit_ID)
);

INSERT INTO Tahsilat_Bagi (Tahsilat_Kayit_No, Taksit_ID)
SELECT Kayit_No, ID FROM Taksit_H WHERE Kayit_No <> 0 AND Taksit_Sayisi > 0;

CREATE TABLE Sefer_Fatura_Bagi (
    Yurt_Ici INTEGER NOT NULL,
    Sefer_Kayit_No INTEGER NOT NULL,
    Ftr_No VARCHAR(30) NOT NULL,
    Ftr_MID1 VARCHAR(10) NOT NULL,
    PRIMARY KEY (Ftr_No, Ftr_MID1, Yurt_Ici, Sefer_Kayit_No)
);

INSERT INTO Sefer_Fatura_Bagi (Yurt_Ici, Sefer_Kayit_No, Ftr_No, Ftr_MID1)
SELECT 0, Kayit_No, Ftr_No, Ftr_MID1 FROM Sefer_H_Yd
WHERE Ftr_No IS NOT NULL AND Ftr_No <> '' AND Ftr_MID1 IS NOT NULL;

INSERT INTO Sefer_Fatura_Bagi (Yurt_Ici, Sefer_Kayit_No, Ftr_No, Ftr_MID1)
SELECT 1, Kayit_No, Ftr_No, Ftr_MID1 FROM Sefer_H_Yi
WHERE Ftr_No IS NOT NULL AND Ftr_No <> '' AND Ftr_MID1 IS NOT NULL;
