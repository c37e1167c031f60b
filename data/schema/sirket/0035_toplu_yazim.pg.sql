-- A bulk writer (company transfer, import, the measurements' fills) writes many postings under
-- one day and account in one transaction. PostgreSQL keeps every version of a row that
-- transaction updated until it commits, so adding each posting to its kept sum makes each
-- add walk the earlier ones. During such a section the writer puts the schema toplu first on
-- its search path: the trigger functions then find the shares below, which only note a
-- posting's share, and toplu.bitir() adds the noted shares once per key before the writer
-- commits. No other transaction sees the noted rows (they are gone before commit), and every
-- other writer moves the sums one posting at a time as before.
CREATE SCHEMA toplu;

CREATE TABLE toplu.mali_ozet_payi (
    tarih DATE NOT NULL,
    b_hs INTEGER NOT NULL,
    a_hs INTEGER NOT NULL,
    tur INTEGER NOT NULL,
    tutar0 BIGINT NOT NULL,
    tutar1 BIGINT NOT NULL,
    tutar2 BIGINT NOT NULL,
    tutar3 BIGINT NOT NULL,
    tutar4 BIGINT NOT NULL,
    adet INTEGER NOT NULL
);

CREATE TABLE toplu.cari_bakiye_payi (
    grupkod VARCHAR(2) NOT NULL,
    mid1 VARCHAR(20) NOT NULL,
    doviz VARCHAR(4) NOT NULL,
    borc DOUBLE PRECISION NOT NULL,
    alacak DOUBLE PRECISION NOT NULL,
    adet INTEGER NOT NULL
);

-- The share of public.mali_ozet_katki, noted.
CREATE FUNCTION toplu.mali_ozet_katki(k kayit, c cari_h, isaret INTEGER) RETURNS void AS $$
BEGIN
    IF k.sil <> 0 OR k.tarih IS NULL OR c.tutar_ytl IS NULL
        OR COALESCE(k.evrak_kodu, 0) IN (5, 6) THEN
        RETURN;
    END IF;
    INSERT INTO toplu.mali_ozet_payi (tarih, b_hs, a_hs, tur, tutar0, tutar1, tutar2, tutar3,
        tutar4, adet)
    VALUES (k.tarih,
        CASE WHEN k.b_hs BETWEEN 0 AND 999999 THEN k.b_hs ELSE 999999 END,
        CASE WHEN k.a_hs BETWEEN 0 AND 999999 THEN k.a_hs ELSE 999999 END,
        CASE WHEN k.evrak_kodu IN (3, 4) THEN k.evrak_kodu ELSE 0 END,
        isaret * CAST(ROUND(c.tutar_ytl * 1) AS BIGINT),
        isaret * CAST(ROUND(c.tutar_ytl * 10) AS BIGINT),
        isaret * CAST(ROUND(c.tutar_ytl * 100) AS BIGINT),
        isaret * CAST(ROUND(c.tutar_ytl * 1000) AS BIGINT),
        isaret * CAST(ROUND(c.tutar_ytl * 10000) AS BIGINT), isaret);
END $$ LANGUAGE plpgsql;

-- The shares of public.cari_bakiye_katki, noted.
CREATE FUNCTION toplu.cari_bakiye_katki(k kayit, c cari_h, isaret INTEGER) RETURNS void AS $$
DECLARE
    para VARCHAR := COALESCE(TRIM(c.islem_dvz), '');
    miktar DOUBLE PRECISION := isaret * (CASE TRIM(c.islem_dvz)
        WHEN 'YTL' THEN COALESCE(c.tutar_ytl, 0) WHEN 'USD' THEN COALESCE(c.tutar_dvz1, 0)
        WHEN 'EURO' THEN COALESCE(c.tutar_dvz2, 0) ELSE 0 END);
BEGIN
    IF k.sil <> 0 OR k.evrak_kodu IS NULL OR k.evrak_kodu IN (5, 6) THEN
        RETURN;
    END IF;
    IF k.b_hs IN (120, 320) AND k.b_gr IS NOT NULL AND k.b_mid IS NOT NULL THEN
        INSERT INTO toplu.cari_bakiye_payi (grupkod, mid1, doviz, borc, alacak, adet)
        VALUES (k.b_gr, k.b_mid, para, miktar, 0, isaret);
    END IF;
    IF k.a_hs IN (120, 320) AND k.a_gr IS NOT NULL AND k.a_mid IS NOT NULL THEN
        INSERT INTO toplu.cari_bakiye_payi (grupkod, mid1, doviz, borc, alacak, adet)
        VALUES (k.a_gr, k.a_mid, para, 0, miktar, isaret);
    END IF;
END $$ LANGUAGE plpgsql;

-- Adds the noted shares to the kept sums, one statement per table and one row per key.
CREATE FUNCTION toplu.bitir() RETURNS void AS $$
BEGIN
    INSERT INTO public.mali_ozet AS m (tarih, b_hs, a_hs, tur, tutar0, tutar1, tutar2, tutar3,
        tutar4, adet)
    SELECT tarih, b_hs, a_hs, tur, SUM(tutar0), SUM(tutar1), SUM(tutar2), SUM(tutar3),
        SUM(tutar4), SUM(adet)
    FROM toplu.mali_ozet_payi GROUP BY tarih, b_hs, a_hs, tur
    ON CONFLICT (tarih, b_hs, a_hs, tur) DO UPDATE SET
        tutar0 = m.tutar0 + EXCLUDED.tutar0, tutar1 = m.tutar1 + EXCLUDED.tutar1,
        tutar2 = m.tutar2 + EXCLUDED.tutar2, tutar3 = m.tutar3 + EXCLUDED.tutar3,
        tutar4 = m.tutar4 + EXCLUDED.tutar4, adet = m.adet + EXCLUDED.adet;
    DELETE FROM toplu.mali_ozet_payi;
    INSERT INTO public.cari_bakiye AS b (grupkod, mid1, doviz, borc, alacak, adet)
    SELECT grupkod, mid1, doviz, SUM(borc), SUM(alacak), SUM(adet)
    FROM toplu.cari_bakiye_payi GROUP BY grupkod, mid1, doviz
    ON CONFLICT (grupkod, mid1, doviz) DO UPDATE SET borc = b.borc + EXCLUDED.borc,
        alacak = b.alacak + EXCLUDED.alacak, adet = b.adet + EXCLUDED.adet;
    DELETE FROM toplu.cari_bakiye_payi;
END $$ LANGUAGE plpgsql;
