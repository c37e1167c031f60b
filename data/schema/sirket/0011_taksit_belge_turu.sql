-- An instalment plan is its document's: number, document type and account. Earlier programs
-- kept only the number and the account, so a sales invoice and a sales dispatch note of one
-- number and party shared a plan. A stored row takes the type of the sales document of its
-- number that debits its account (a live one before a voided one; where an invoice and a
-- dispatch note both qualify, the invoice). A quick sale's other-sale variant keeps its plan
-- under the quick sale. A row no such document names keeps 0: it belongs to no document.
ALTER TABLE Taksit_H ADD COLUMN Evrak_Kodu INTEGER NOT NULL DEFAULT 0;

UPDATE Taksit_H SET Evrak_Kodu = COALESCE((
    SELECT CASE k.Evrak_Kodu WHEN 16 THEN 12 ELSE k.Evrak_Kodu END FROM Kayit k
    WHERE k.Evrak_No = Taksit_H.Evrak_No AND k.B_Gr = Taksit_H.Grup_Kodu
      AND k.B_MID = Taksit_H.MID1 AND k.B_Hs IN (120, 320)
      AND k.Evrak_Kodu IN (1, 5, 7, 12, 16)
    ORDER BY k.Sil, k.Evrak_Kodu LIMIT 1), 0);

CREATE INDEX Taksit_H_Belge ON Taksit_H (Evrak_No, Evrak_Kodu, MID1, Grup_Kodu, Sil);
