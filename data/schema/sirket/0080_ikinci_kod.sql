-- The counter finds a scanned card by its barcode or its second code, as typed: with the second
-- code indexed beside the barcode, a scan among many cards reads no card it does not return.
CREATE INDEX Stok_Tanim_Stok_Kodu2 ON Stok_Tanim (Stok_Kodu2);
