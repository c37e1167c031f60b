-- The last posting of the company when the restore links (Tahsilat_Bagi) came, with this step:
-- only a collection up to it can have been undone and made again without a link, so only those
-- are matched to an instalment by their account, due date and amount. A company made with the
-- links holds 0.
CREATE TABLE Tahsilat_Bagi_Oncesi (
    Son_Kayit_No INTEGER NOT NULL
);

INSERT INTO Tahsilat_Bagi_Oncesi (Son_Kayit_No)
SELECT COALESCE(MAX(Kayit_No), 0) FROM Kayit;
