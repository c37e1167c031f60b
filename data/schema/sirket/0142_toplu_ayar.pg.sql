-- A bulk section is told by a setting of its own transaction, onm.toplu = '1', instead of the
-- schema toplu put first on the search path: the functions that add a posting's share to a kept
-- sum note it for toplu.bitir() themselves while the setting holds, so each share has one
-- function, and the shares' figures are written once, in the *_pay functions below, for the
-- row triggers and for the notes a bulk section makes a statement at a time (0143).

-- Whether the running transaction is inside a bulk section.
CREATE FUNCTION toplu.acik() RETURNS boolean AS $$
    SELECT COALESCE(current_setting('onm.toplu', true) = '1', false)
$$ LANGUAGE sql STABLE;

-- A posting's share of Mali_Ozet: posting `k`, amount row `c`; isaret 1 adds it, -1 takes it
-- away.
CREATE FUNCTION mali_ozet_pay(k kayit, c cari_h, isaret INTEGER)
RETURNS SETOF toplu.mali_ozet_payi AS $$
    SELECT k.tarih,
        CASE WHEN k.b_hs BETWEEN 0 AND 999999 THEN k.b_hs ELSE 999999 END,
        CASE WHEN k.a_hs BETWEEN 0 AND 999999 THEN k.a_hs ELSE 999999 END,
        CASE WHEN k.evrak_kodu IN (3, 4) THEN k.evrak_kodu ELSE 0 END,
        isaret * CAST(ROUND(c.tutar_ytl * 1) AS BIGINT),
        isaret * CAST(ROUND(c.tutar_ytl * 10) AS BIGINT),
        isaret * CAST(ROUND(c.tutar_ytl * 100) AS BIGINT),
        isaret * CAST(ROUND(c.tutar_ytl * 1000) AS BIGINT),
        isaret * CAST(ROUND(c.tutar_ytl * 10000) AS BIGINT), isaret
    WHERE (k.sil <> 0 OR k.tarih IS NULL OR c.tutar_ytl IS NULL
        OR COALESCE(k.evrak_kodu, 0) IN (5, 6)) IS NOT TRUE
$$ LANGUAGE sql IMMUTABLE;

-- A posting's shares of Cari_Bakiye: its debit side's and its credit side's, where each is a
-- current account.
CREATE FUNCTION cari_bakiye_pay(k kayit, c cari_h, isaret INTEGER)
RETURNS SETOF toplu.cari_bakiye_payi AS $$
    SELECT y.gr, y.mid, COALESCE(TRIM(c.islem_dvz), ''),
        CASE WHEN y.borclu THEN m.miktar ELSE 0 END,
        CASE WHEN y.borclu THEN 0 ELSE m.miktar END, isaret
    FROM (VALUES (true, k.b_hs, k.b_gr, k.b_mid), (false, k.a_hs, k.a_gr, k.a_mid))
        AS y (borclu, hs, gr, mid),
        (SELECT CAST(isaret * (CASE TRIM(c.islem_dvz) WHEN 'YTL' THEN COALESCE(c.tutar_ytl, 0)
            WHEN 'USD' THEN COALESCE(c.tutar_dvz1, 0) WHEN 'EURO' THEN COALESCE(c.tutar_dvz2, 0)
            ELSE 0 END) AS DOUBLE PRECISION) AS miktar) AS m
    WHERE (k.sil <> 0 OR k.evrak_kodu IS NULL OR k.evrak_kodu IN (5, 6)) IS NOT TRUE
        AND y.hs IN (120, 320) AND y.gr IS NOT NULL AND y.mid IS NOT NULL
$$ LANGUAGE sql IMMUTABLE;

-- An invoice posting's share of Fatura_Ozet, under the account the invoice is made out to.
CREATE FUNCTION fatura_ozet_pay(k kayit, c cari_h, isaret INTEGER)
RETURNS SETOF toplu.fatura_ozet_payi AS $$
    SELECT k.tarih, k.evrak_no, k.evrak_kodu, h.gr, h.mid,
        isaret * (CASE WHEN c.islem_dvz = 'YTL' THEN COALESCE(c.tutar_ytl, 0) ELSE 0 END),
        isaret * (CASE WHEN c.islem_dvz = 'USD' THEN COALESCE(c.tutar_dvz1, 0) ELSE 0 END),
        isaret * (CASE WHEN c.islem_dvz = 'EURO' THEN COALESCE(c.tutar_dvz2, 0) ELSE 0 END),
        isaret
    FROM (SELECT CASE WHEN k.evrak_kodu IN (2, 3) THEN k.a_hs ELSE k.b_hs END AS hs,
        CASE WHEN k.evrak_kodu IN (2, 3) THEN k.a_gr ELSE k.b_gr END AS gr,
        CASE WHEN k.evrak_kodu IN (2, 3) THEN k.a_mid ELSE k.b_mid END AS mid) AS h
    WHERE (k.sil <> 0 OR k.evrak_kodu IS NULL OR k.evrak_kodu NOT IN (1, 2, 3, 4)
        OR k.evrak_no IS NULL OR k.evrak_no = '' OR k.tarih IS NULL OR h.hs IS NULL
        OR h.hs NOT IN (120, 320) OR h.gr IS NULL OR h.mid IS NULL) IS NOT TRUE
$$ LANGUAGE sql IMMUTABLE;

-- A stock row's share of Stok_Bakiye (its posting live).
CREATE FUNCTION stok_bakiye_pay(s stok_h, isaret INTEGER)
RETURNS SETOF toplu.stok_bakiye_payi AS $$
    SELECT s.stok_kodu, COALESCE(s.birim1, ''), COALESCE(s.depo_kodu, ''),
        isaret * COALESCE(s.giren1 - s.cikan1, 0), isaret
    WHERE s.stok_kodu IS NOT NULL
$$ LANGUAGE sql IMMUTABLE;

-- An entry's share of Stok_Alis_Ozeti: posting `k`, amount row `c`, stock row `s`; only a
-- live posting into stock with a card counts.
CREATE FUNCTION stok_alis_pay(k kayit, c cari_h, s stok_h, isaret INTEGER)
RETURNS SETOF toplu.stok_alis_payi AS $$
    SELECT k.b_mid, COALESCE(c.b_fiyat, 0), isaret * COALESCE(c.tutar_ytl, 0),
        CASE WHEN c.tutar_ytl IS NULL THEN 0 ELSE isaret END, isaret * s.giren1,
        CASE WHEN c.b_fiyat IS NULL THEN 0 ELSE isaret END, isaret
    WHERE k.sil = 0 AND k.b_hs IN (153, 0) AND k.b_mid IS NOT NULL AND s.giren1 <> 0
$$ LANGUAGE sql IMMUTABLE;

-- Each adding function: in a bulk section the share is noted, otherwise added in place.
CREATE OR REPLACE FUNCTION mali_ozet_katki(k kayit, c cari_h, isaret INTEGER) RETURNS void AS $$
BEGIN
    IF toplu.acik() THEN
        INSERT INTO toplu.mali_ozet_payi SELECT * FROM mali_ozet_pay(k, c, isaret);
        RETURN;
    END IF;
    INSERT INTO mali_ozet AS m (tarih, b_hs, a_hs, tur, tutar0, tutar1, tutar2, tutar3, tutar4,
        adet)
    SELECT * FROM mali_ozet_pay(k, c, isaret)
    ON CONFLICT (tarih, b_hs, a_hs, tur) DO UPDATE SET
        tutar0 = m.tutar0 + EXCLUDED.tutar0, tutar1 = m.tutar1 + EXCLUDED.tutar1,
        tutar2 = m.tutar2 + EXCLUDED.tutar2, tutar3 = m.tutar3 + EXCLUDED.tutar3,
        tutar4 = m.tutar4 + EXCLUDED.tutar4, adet = m.adet + EXCLUDED.adet;
END $$ LANGUAGE plpgsql;

-- A posting between two sides of one account adds to its one row once.
CREATE OR REPLACE FUNCTION cari_bakiye_katki(k kayit, c cari_h, isaret INTEGER) RETURNS void AS $$
BEGIN
    IF toplu.acik() THEN
        INSERT INTO toplu.cari_bakiye_payi SELECT * FROM cari_bakiye_pay(k, c, isaret);
        RETURN;
    END IF;
    INSERT INTO cari_bakiye AS b (grupkod, mid1, doviz, borc, alacak, adet)
    SELECT grupkod, mid1, doviz, SUM(borc), SUM(alacak), SUM(adet)
    FROM cari_bakiye_pay(k, c, isaret) GROUP BY grupkod, mid1, doviz
    ON CONFLICT (grupkod, mid1, doviz) DO UPDATE SET borc = b.borc + EXCLUDED.borc,
        alacak = b.alacak + EXCLUDED.alacak, adet = b.adet + EXCLUDED.adet;
END $$ LANGUAGE plpgsql;

-- A row no posting makes any more is removed.
CREATE OR REPLACE FUNCTION fatura_ozet_katki(k kayit, c cari_h, isaret INTEGER) RETURNS void AS $$
DECLARE
    o fatura_ozet;
BEGIN
    IF toplu.acik() THEN
        INSERT INTO toplu.fatura_ozet_payi SELECT * FROM fatura_ozet_pay(k, c, isaret);
        RETURN;
    END IF;
    INSERT INTO fatura_ozet AS f (tarih, evrak_no, evrak_kodu, grupkod, mid1, ytl, usd, euro, adet)
    SELECT * FROM fatura_ozet_pay(k, c, isaret)
    ON CONFLICT (tarih, evrak_no, evrak_kodu, grupkod, mid1) DO UPDATE SET
        ytl = f.ytl + EXCLUDED.ytl, usd = f.usd + EXCLUDED.usd, euro = f.euro + EXCLUDED.euro,
        adet = f.adet + EXCLUDED.adet
    RETURNING f.* INTO o;
    IF o.adet = 0 THEN
        DELETE FROM fatura_ozet WHERE tarih = o.tarih AND evrak_no = o.evrak_no
            AND evrak_kodu = o.evrak_kodu AND grupkod = o.grupkod AND mid1 = o.mid1;
    END IF;
END $$ LANGUAGE plpgsql;

CREATE OR REPLACE FUNCTION stok_bakiye_katki(s stok_h, isaret INTEGER) RETURNS void AS $$
BEGIN
    IF toplu.acik() THEN
        INSERT INTO toplu.stok_bakiye_payi SELECT * FROM stok_bakiye_pay(s, isaret);
        RETURN;
    END IF;
    INSERT INTO stok_bakiye AS b (stok_kodu, birim1, depo_kodu, miktar, adet)
    SELECT * FROM stok_bakiye_pay(s, isaret)
    ON CONFLICT (stok_kodu, birim1, depo_kodu) DO UPDATE SET
        miktar = b.miktar + EXCLUDED.miktar, adet = b.adet + EXCLUDED.adet;
END $$ LANGUAGE plpgsql;

CREATE OR REPLACE FUNCTION stok_alis_yaz(k kayit, c cari_h, s stok_h, isaret INTEGER)
RETURNS void AS $$
BEGIN
    IF toplu.acik() THEN
        INSERT INTO toplu.stok_alis_payi SELECT * FROM stok_alis_pay(k, c, s, isaret);
        RETURN;
    END IF;
    INSERT INTO stok_alis_ozeti AS a (stok_kodu, fiyat, tutar, tutar_adet, giren, fiyat_adet,
        adet)
    SELECT * FROM stok_alis_pay(k, c, s, isaret)
    ON CONFLICT (stok_kodu, fiyat) DO UPDATE SET tutar = a.tutar + EXCLUDED.tutar,
        tutar_adet = a.tutar_adet + EXCLUDED.tutar_adet, giren = a.giren + EXCLUDED.giren,
        fiyat_adet = a.fiyat_adet + EXCLUDED.fiyat_adet, adet = a.adet + EXCLUDED.adet;
END $$ LANGUAGE plpgsql;

-- The noting copies the search path used to find.
DROP FUNCTION toplu.mali_ozet_katki(kayit, cari_h, INTEGER);
DROP FUNCTION toplu.cari_bakiye_katki(kayit, cari_h, INTEGER);
DROP FUNCTION toplu.fatura_ozet_katki(kayit, cari_h, INTEGER);
DROP FUNCTION toplu.stok_bakiye_katki(stok_h, INTEGER);
DROP FUNCTION toplu.stok_alis_yaz(kayit, cari_h, stok_h, INTEGER);
