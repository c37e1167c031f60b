-- The document lists read a date range's documents in date and number order, a page at a
-- time; with this order at hand the first page is read without sorting the whole range.
CREATE INDEX Kayit_Tarih_Evrak ON Kayit (Tarih, Evrak_No, Evrak_Kodu);
