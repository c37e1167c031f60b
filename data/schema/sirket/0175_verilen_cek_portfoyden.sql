-- A received cheque passed on leaves the portfolio account it was taken into: kind 34 gives
-- cheques out of 101 "01" and proposes "Portföydeki Çekler" (the company's own cheques, out of
-- 103, go under a kind of the user's). Only where kind 34 is still the row first shipped and the
-- company holds no posting at all, which is what every new company is: a company in use keeps
-- its kind as its users know it.
UPDATE islem SET A_Ana_Hs = 10101, Msj2 = 'Portföydeki Çekler'
WHERE islem_Kod = 34 AND islem = 'VERİLEN ÇEK' AND B_Ana_Hs = 320 AND A_Ana_Hs = 10301
  AND Msj1 IS NULL AND Msj2 IS NULL AND Sil = 0
  AND EXISTS (SELECT 1 FROM Diger_Hs WHERE Ana_Hs = 101 AND Grup_Kodu = '01'
              AND Hesap_Adi = 'Portföydeki Çekler')
  AND NOT EXISTS (SELECT 1 FROM Kayit);
