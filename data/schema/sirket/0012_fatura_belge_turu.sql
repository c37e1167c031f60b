-- A document's options row (VAT included, general discount) is its number's and type's.
-- Earlier programs kept one row per number, shared by every document of that number; each
-- document type stored under the number (voided ones too) now gets its own copy of it, so
-- every document keeps the options it showed before. A quick sale's other-sale variant keeps the quick sale's row.
-- A row of a number no document has yet (as the invoice's loading adds one) keeps 0: the
-- readers fall back on it when a document has no row of its own.
ALTER TABLE Fatura ADD COLUMN Evrak_Kodu INTEGER NOT NULL DEFAULT 0;

INSERT INTO Fatura (Evrak_No, Evrak_Kodu, Kdv_Dahil, Genel_Toplam_Isk, Toplam_Isk, Isk_BrmFyt,
                    Kdv_Var, Isk, KDV)
SELECT f.Evrak_No, d.Tur, f.Kdv_Dahil, f.Genel_Toplam_Isk, f.Toplam_Isk, f.Isk_BrmFyt, f.Kdv_Var,
       f.Isk, f.KDV
FROM Fatura f
JOIN (SELECT DISTINCT Evrak_No,
             CASE Evrak_Kodu WHEN 16 THEN 12 WHEN 17 THEN 13 ELSE Evrak_Kodu END AS Tur
      FROM Kayit WHERE Evrak_Kodu > 0) d
  ON d.Evrak_No = f.Evrak_No
WHERE f.Evrak_Kodu = 0;

DELETE FROM Fatura WHERE Evrak_Kodu = 0 AND EXISTS (
    SELECT 1 FROM Fatura t WHERE t.Evrak_No = Fatura.Evrak_No AND t.Evrak_Kodu <> 0);

CREATE INDEX Fatura_Belge ON Fatura (Evrak_No, Evrak_Kodu);
