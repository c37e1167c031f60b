-- The full title's copy in a trigram index of its own, as the other copies are.
DO $$
BEGIN
    CREATE INDEX Hesaplar_Kucuk_TAMUNVAN_Trgm ON Hesaplar USING gin (Kucuk_TAMUNVAN gin_trgm_ops);
EXCEPTION WHEN OTHERS THEN
    RAISE NOTICE 'pg_trgm kullanılamadı: %', SQLERRM;
END $$;

-- Filled after the index exists: an update of an indexed column leaves no chains of row
-- versions the new index would have to wait out, so the server uses it at once.
UPDATE Hesaplar SET Kucuk_TAMUNVAN = tr_kucuk(TAMUNVAN);
