-- An account's statement reads its lines from the indexes alone: the account indexes of both
-- sides carry the columns the statement takes from Kayit, and the key of Cari_H the columns it
-- takes from there. Without them every line costs a page of each table (an account's lines lie
-- far apart), and a large ledger's statement reads more pages than the server keeps in memory.
-- The narrower indexes they replace answered nothing these do not.
DROP INDEX Kayit_Borc;
CREATE INDEX Kayit_Borc ON Kayit (B_MID, B_Hs, B_Gr) INCLUDE (Kayit_No, Sil, Evrak_Kodu, Tarih, Evrak_No);
DROP INDEX Kayit_Alacak;
CREATE INDEX Kayit_Alacak ON Kayit (A_MID, A_Hs, A_Gr) INCLUDE (Kayit_No, Sil, Evrak_Kodu, Tarih, Evrak_No);
ALTER TABLE Cari_H DROP CONSTRAINT Cari_H_pkey, ADD PRIMARY KEY (Kayit_No) INCLUDE (Tutar_Ytl, Tutar_Dvz1, Tutar_Dvz2, islem_Dvz, Doviz_Kuru, Vade, Aciklama);
