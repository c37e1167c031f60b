-- Cards whose lower-cased copy is missing (written by an import or an older program) are
-- compared on the spot by the pickers; this index finds them without reading every card.
CREATE INDEX Stok_Tanim_Kucuksuz ON Stok_Tanim (SID2) WHERE (Kucuk_Kodu IS NULL AND Stok_Kodu IS NOT NULL) OR (Kucuk_Adi IS NULL AND Stok_Adi IS NOT NULL) OR (Kucuk_Kodu2 IS NULL AND Stok_Kodu2 IS NOT NULL);
CREATE INDEX Hesaplar_Kucuksuz ON Hesaplar (Sira_No) WHERE (Kucuk_MID2 IS NULL AND MID2 IS NOT NULL) OR (Kucuk_UNVAN IS NULL AND UNVAN IS NOT NULL);
