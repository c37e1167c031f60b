-- Lower-cased copies (Turkish dotted and dotless i) of the card texts the pickers search. The
-- card writers keep them; a keystroke then compares plain columns and the pickers page through
-- the live cards in the order of the lower-cased code instead of lower-casing every card again.
ALTER TABLE Stok_Tanim ADD COLUMN Kucuk_Kodu VARCHAR(30);
ALTER TABLE Stok_Tanim ADD COLUMN Kucuk_Adi VARCHAR(100);
ALTER TABLE Stok_Tanim ADD COLUMN Kucuk_Kodu2 VARCHAR(30);
ALTER TABLE Hesaplar ADD COLUMN Kucuk_MID2 VARCHAR(10);
ALTER TABLE Hesaplar ADD COLUMN Kucuk_UNVAN VARCHAR(30);

UPDATE Stok_Tanim SET Kucuk_Kodu = tr_kucuk(Stok_Kodu), Kucuk_Adi = tr_kucuk(Stok_Adi),
    Kucuk_Kodu2 = tr_kucuk(Stok_Kodu2);
UPDATE Hesaplar SET Kucuk_MID2 = tr_kucuk(MID2), Kucuk_UNVAN = tr_kucuk(UNVAN);

CREATE INDEX Stok_Tanim_Kucuk_Kodu ON Stok_Tanim (Sil, Kucuk_Kodu, SID2);
CREATE INDEX Hesaplar_Sil_Sira_No ON Hesaplar (Sil, Sira_No);
