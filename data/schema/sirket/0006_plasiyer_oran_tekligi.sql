-- One live rate per salesman and stock group. Earlier programs could add a pair twice (and
-- the commission then took whichever row came first); the row written last (the highest ID)
-- is the one kept, the others are voided.

UPDATE Plasiyer SET Sil = 1 WHERE Sil = 0 AND EXISTS (
    SELECT 1 FROM Plasiyer AS Sonraki
    WHERE Sonraki.Sil = 0 AND Sonraki.A_Hs = Plasiyer.A_Hs
      AND Sonraki.Grup_Kodu = Plasiyer.Grup_Kodu AND Sonraki.Hesap_Kodu = Plasiyer.Hesap_Kodu
      AND Sonraki.Stok_Grubu = Plasiyer.Stok_Grubu AND Sonraki.ID > Plasiyer.ID
);

CREATE UNIQUE INDEX Plasiyer_Oran ON Plasiyer (A_Hs, Grup_Kodu, Hesap_Kodu, Stok_Grubu)
    WHERE Sil = 0;
