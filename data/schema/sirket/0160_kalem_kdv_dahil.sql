-- A line whose amount includes VAT posts its net; its stock row keeps the amount and unit price
-- as they showed, so the document loads again as typed. Empty for lines without VAT included and
-- for those saved before.
ALTER TABLE Stok_H ADD COLUMN Kdv_Dahil_Tutar DOUBLE PRECISION;
ALTER TABLE Stok_H ADD COLUMN Kdv_Dahil_Fiyat DOUBLE PRECISION;
ALTER TABLE Stok_Sip ADD COLUMN Kdv_Dahil_Tutar DOUBLE PRECISION;
ALTER TABLE Stok_Sip ADD COLUMN Kdv_Dahil_Fiyat DOUBLE PRECISION;
