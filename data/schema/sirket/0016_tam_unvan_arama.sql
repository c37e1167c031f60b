-- The journal's look-up searches the full title of the accounts: a lower-cased copy of it
-- (Turkish dotted and dotless i), kept by the card writers beside the others, lets the search
-- compare a plain column and go through the trigram index instead of reading every account.
ALTER TABLE Hesaplar ADD COLUMN Kucuk_TAMUNVAN VARCHAR(100);
-- Filled by the engine's own file of this step once the indexes on the copy exist.

-- Accounts whose copies are missing stay candidates of every trigram search.
DROP INDEX Hesaplar_Kucuksuz;
CREATE INDEX Hesaplar_Kucuksuz ON Hesaplar (Sira_No) WHERE (Kucuk_MID2 IS NULL AND MID2 IS NOT NULL) OR (Kucuk_UNVAN IS NULL AND UNVAN IS NOT NULL) OR (Kucuk_TAMUNVAN IS NULL AND TAMUNVAN IS NOT NULL);
