-- A document whose line amounts include VAT stores each line's net; the sum of the amounts as
-- they showed is kept beside its options, so the document loads again to the kuruş it was saved
-- with. Empty for documents without VAT included and for those saved before.
ALTER TABLE Fatura ADD COLUMN Kdv_Dahil_Tutar DOUBLE PRECISION;
