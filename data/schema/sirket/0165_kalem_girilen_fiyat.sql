-- A line priced in USD or EURO keeps the YTL price its amount was worked from, unrounded (12,50
-- USD at 30,25 is 378,125 where the price shows 378,13), so it loads with the amount it was
-- typed with: the rate it was priced at is not stored when its currency is not the document's.
-- Empty where the price shown is that price, and for lines saved before.
ALTER TABLE Stok_H ADD COLUMN Girilen_Fiyat DOUBLE PRECISION;
ALTER TABLE Stok_Sip ADD COLUMN Girilen_Fiyat DOUBLE PRECISION;
