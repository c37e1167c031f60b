-- The VAT record of a journal document tied to its main record, so that documents sharing a
-- number and date (expense lines) each find their own VAT record. The records already posted
-- are tied as their save wrote them: the main record of the same number, date and credit
-- account written last before the VAT record.
CREATE TABLE Kdv_Bagi (
    Kdv_Kayit_No INTEGER NOT NULL PRIMARY KEY,
    Ana_Kayit_No INTEGER NOT NULL
);
CREATE INDEX Kdv_Bagi_Ana ON Kdv_Bagi (Ana_Kayit_No);

INSERT INTO Kdv_Bagi (Kdv_Kayit_No, Ana_Kayit_No)
SELECT x.v, x.a FROM (
    SELECT v.Kayit_No AS v, (
        SELECT MAX(a.Kayit_No) FROM Kayit a
        WHERE a.Kayit_No < v.Kayit_No AND a.islem_Kod = 36 AND a.Evrak_No = v.Evrak_No
        AND a.Tarih = v.Tarih AND a.A_Hs = v.A_Hs AND a.A_Gr = v.A_Gr AND a.A_MID = v.A_MID
        AND a.A_Hs NOT IN (191, 391) AND a.B_Hs NOT IN (191, 391)) AS a
    FROM Kayit v WHERE v.islem_Kod = 36 AND v.B_Hs = 191
) x WHERE x.a IS NOT NULL;
