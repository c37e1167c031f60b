-- A bulk section notes the stock balances, the purchase summary and the invoice summary too
-- (see 0035_toplu_yazim.pg.sql): a fill of many movements of one card and warehouse would
-- otherwise update one Stok_Bakiye row once per movement in one transaction.
CREATE TABLE toplu.stok_bakiye_payi (
    stok_kodu VARCHAR(20) NOT NULL,
    birim1 VARCHAR(10) NOT NULL,
    depo_kodu VARCHAR(2) NOT NULL,
    miktar DOUBLE PRECISION NOT NULL,
    adet INTEGER NOT NULL
);

CREATE TABLE toplu.stok_alis_payi (
    stok_kodu VARCHAR(20) NOT NULL,
    fiyat DOUBLE PRECISION NOT NULL,
    tutar DOUBLE PRECISION NOT NULL,
    tutar_adet INTEGER NOT NULL,
    giren DOUBLE PRECISION NOT NULL,
    fiyat_adet INTEGER NOT NULL,
    adet INTEGER NOT NULL
);

CREATE TABLE toplu.fatura_ozet_payi (
    tarih DATE NOT NULL,
    evrak_no VARCHAR(30) NOT NULL,
    evrak_kodu INTEGER NOT NULL,
    grupkod VARCHAR(2) NOT NULL,
    mid1 VARCHAR(20) NOT NULL,
    ytl DOUBLE PRECISION NOT NULL,
    usd DOUBLE PRECISION NOT NULL,
    euro DOUBLE PRECISION NOT NULL,
    adet INTEGER NOT NULL
);

-- The share of public.stok_bakiye_katki, noted.
CREATE FUNCTION toplu.stok_bakiye_katki(s stok_h, isaret INTEGER) RETURNS void AS $$
BEGIN
    IF s.stok_kodu IS NULL THEN
        RETURN;
    END IF;
    INSERT INTO toplu.stok_bakiye_payi (stok_kodu, birim1, depo_kodu, miktar, adet)
    VALUES (s.stok_kodu, COALESCE(s.birim1, ''), COALESCE(s.depo_kodu, ''),
        isaret * COALESCE(s.giren1 - s.cikan1, 0), isaret);
END $$ LANGUAGE plpgsql;

-- The share of public.stok_alis_yaz, noted.
CREATE FUNCTION toplu.stok_alis_yaz(k kayit, c cari_h, s stok_h, isaret INTEGER) RETURNS void
AS $$
BEGIN
    INSERT INTO toplu.stok_alis_payi (stok_kodu, fiyat, tutar, tutar_adet, giren, fiyat_adet,
        adet)
    VALUES (k.b_mid, COALESCE(c.b_fiyat, 0), isaret * COALESCE(c.tutar_ytl, 0),
        CASE WHEN c.tutar_ytl IS NULL THEN 0 ELSE isaret END, isaret * s.giren1,
        CASE WHEN c.b_fiyat IS NULL THEN 0 ELSE isaret END, isaret);
END $$ LANGUAGE plpgsql;

-- The share of public.fatura_ozet_katki, noted.
CREATE FUNCTION toplu.fatura_ozet_katki(k kayit, c cari_h, isaret INTEGER) RETURNS void AS $$
DECLARE
    alacakli BOOLEAN := k.evrak_kodu IN (2, 3);
    hs INTEGER := CASE WHEN alacakli THEN k.a_hs ELSE k.b_hs END;
    gr VARCHAR := CASE WHEN alacakli THEN k.a_gr ELSE k.b_gr END;
    mid VARCHAR := CASE WHEN alacakli THEN k.a_mid ELSE k.b_mid END;
BEGIN
    IF k.sil <> 0 OR k.evrak_kodu IS NULL OR k.evrak_kodu NOT IN (1, 2, 3, 4)
        OR k.evrak_no IS NULL OR k.evrak_no = '' OR k.tarih IS NULL OR hs IS NULL
        OR hs NOT IN (120, 320) OR gr IS NULL OR mid IS NULL THEN
        RETURN;
    END IF;
    INSERT INTO toplu.fatura_ozet_payi (tarih, evrak_no, evrak_kodu, grupkod, mid1, ytl, usd,
        euro, adet)
    VALUES (k.tarih, k.evrak_no, k.evrak_kodu, gr, mid,
        isaret * (CASE WHEN c.islem_dvz = 'YTL' THEN COALESCE(c.tutar_ytl, 0) ELSE 0 END),
        isaret * (CASE WHEN c.islem_dvz = 'USD' THEN COALESCE(c.tutar_dvz1, 0) ELSE 0 END),
        isaret * (CASE WHEN c.islem_dvz = 'EURO' THEN COALESCE(c.tutar_dvz2, 0) ELSE 0 END),
        isaret);
END $$ LANGUAGE plpgsql;

-- The adding of 0035 keeps its work; the new bitir() does it and then adds the shares noted
-- here, each table in one statement with one row per key.
ALTER FUNCTION toplu.bitir() RENAME TO hesaplari_bitir;

CREATE FUNCTION toplu.bitir() RETURNS void AS $$
BEGIN
    PERFORM toplu.hesaplari_bitir();
    INSERT INTO public.stok_bakiye AS b (stok_kodu, birim1, depo_kodu, miktar, adet)
    SELECT stok_kodu, birim1, depo_kodu, SUM(miktar), SUM(adet)
    FROM toplu.stok_bakiye_payi GROUP BY stok_kodu, birim1, depo_kodu
    ON CONFLICT (stok_kodu, birim1, depo_kodu) DO UPDATE SET
        miktar = b.miktar + EXCLUDED.miktar, adet = b.adet + EXCLUDED.adet;
    DELETE FROM toplu.stok_bakiye_payi;
    INSERT INTO public.stok_alis_ozeti AS a (stok_kodu, fiyat, tutar, tutar_adet, giren,
        fiyat_adet, adet)
    SELECT stok_kodu, fiyat, SUM(tutar), SUM(tutar_adet), SUM(giren), SUM(fiyat_adet), SUM(adet)
    FROM toplu.stok_alis_payi GROUP BY stok_kodu, fiyat
    ON CONFLICT (stok_kodu, fiyat) DO UPDATE SET tutar = a.tutar + EXCLUDED.tutar,
        tutar_adet = a.tutar_adet + EXCLUDED.tutar_adet, giren = a.giren + EXCLUDED.giren,
        fiyat_adet = a.fiyat_adet + EXCLUDED.fiyat_adet, adet = a.adet + EXCLUDED.adet;
    DELETE FROM toplu.stok_alis_payi;
    INSERT INTO public.fatura_ozet AS o (tarih, evrak_no, evrak_kodu, grupkod, mid1, ytl, usd,
        euro, adet)
    SELECT tarih, evrak_no, evrak_kodu, grupkod, mid1, SUM(ytl), SUM(usd), SUM(euro), SUM(adet)
    FROM toplu.fatura_ozet_payi GROUP BY tarih, evrak_no, evrak_kodu, grupkod, mid1
    ON CONFLICT (tarih, evrak_no, evrak_kodu, grupkod, mid1) DO UPDATE SET
        ytl = o.ytl + EXCLUDED.ytl, usd = o.usd + EXCLUDED.usd, euro = o.euro + EXCLUDED.euro,
        adet = o.adet + EXCLUDED.adet;
    -- As one posting at a time does, an invoice row no posting makes any more goes.
    DELETE FROM public.fatura_ozet o USING toplu.fatura_ozet_payi p
    WHERE o.adet = 0 AND o.tarih = p.tarih AND o.evrak_no = p.evrak_no
        AND o.evrak_kodu = p.evrak_kodu AND o.grupkod = p.grupkod AND o.mid1 = p.mid1;
    DELETE FROM toplu.fatura_ozet_payi;
END $$ LANGUAGE plpgsql;
