-- The journal's look-up reads the stock cards of a main account in the order of their code
-- (main account, group, id) and stops after a page, as it reads the accounts.
CREATE INDEX Stok_Tanim_Hesap ON Stok_Tanim (A_Hs, Stok_Grubu, SID2);
