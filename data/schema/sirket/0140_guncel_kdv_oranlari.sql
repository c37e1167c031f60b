-- The VAT rates in force since July 2023 (10 and 20) beside the earlier ones, for the VAT
-- lists of every company; a rate the user added already is not added twice.
INSERT INTO KDVTANIM (Oran) SELECT 10 WHERE NOT EXISTS (SELECT 1 FROM KDVTANIM WHERE Oran = 10);
INSERT INTO KDVTANIM (Oran) SELECT 20 WHERE NOT EXISTS (SELECT 1 FROM KDVTANIM WHERE Oran = 20);
