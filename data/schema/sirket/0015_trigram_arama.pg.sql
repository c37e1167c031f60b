-- A picker text of three letters or more is looked up through trigram indexes on the
-- lower-cased card texts (pg_trgm answers LIKE '%text%' and 'text%' from them) instead of
-- being compared with every card; the server keeps them itself. A server without pg_trgm
-- keeps the pickers working, only without these indexes.
DO $$
BEGIN
    CREATE EXTENSION IF NOT EXISTS pg_trgm;
    CREATE INDEX Stok_Tanim_Kucuk_Adi_Trgm ON Stok_Tanim USING gin (Kucuk_Adi gin_trgm_ops);
    CREATE INDEX Stok_Tanim_Kucuk_Kodu_Trgm ON Stok_Tanim USING gin (Kucuk_Kodu gin_trgm_ops);
    CREATE INDEX Stok_Tanim_Kucuk_Kodu2_Trgm ON Stok_Tanim USING gin (Kucuk_Kodu2 gin_trgm_ops);
    CREATE INDEX Hesaplar_Kucuk_MID2_Trgm ON Hesaplar USING gin (Kucuk_MID2 gin_trgm_ops);
    CREATE INDEX Hesaplar_Kucuk_UNVAN_Trgm ON Hesaplar USING gin (Kucuk_UNVAN gin_trgm_ops);
EXCEPTION WHEN OTHERS THEN
    RAISE NOTICE 'pg_trgm kullanılamadı: %', SQLERRM;
END $$;
