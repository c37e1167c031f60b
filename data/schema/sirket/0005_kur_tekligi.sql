-- One rate row per currency and day. Earlier programs could write a day twice; the row
-- written last (the highest ID) is the one kept.

DELETE FROM Kurlar WHERE EXISTS (
    SELECT 1 FROM Kurlar AS Sonraki
    WHERE Sonraki.Doviz_Kodu = Kurlar.Doviz_Kodu AND Sonraki.Tarih = Kurlar.Tarih
      AND Sonraki.ID > Kurlar.ID
);

DROP INDEX Kurlar_Gun;
CREATE UNIQUE INDEX Kurlar_Gun ON Kurlar (Doviz_Kodu, Tarih);
