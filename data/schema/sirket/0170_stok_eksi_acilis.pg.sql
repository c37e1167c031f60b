-- An opening below nothing (posting kind 1, a negative quantity taken in at its negative value)
-- is no purchase: the purchase sums keep its share apart, under Eksi_Acilis = 1, so an average
-- of purchases leaves it out once the card is bought again. The table is made anew with the
-- kind in its key; the step's fill (0170_stok_eksi_acilis_doldur.sql) builds it from the
-- ledger. The row and statement triggers all take an entry's share from stok_alis_pay, which
-- asks stok_alis_turu.
DROP TABLE stok_alis_ozeti;
CREATE TABLE Stok_Alis_Ozeti (
    Stok_Kodu VARCHAR(20) NOT NULL,
    Eksi_Acilis INTEGER NOT NULL DEFAULT 0,
    Fiyat DOUBLE PRECISION NOT NULL,
    Tutar DOUBLE PRECISION NOT NULL DEFAULT 0,
    Tutar_Adet INTEGER NOT NULL DEFAULT 0,
    Giren DOUBLE PRECISION NOT NULL DEFAULT 0,
    Fiyat_Adet INTEGER NOT NULL DEFAULT 0,
    Adet INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (Stok_Kodu, Eksi_Acilis, Fiyat)
);

ALTER TABLE toplu.stok_alis_payi ADD COLUMN eksi_acilis INTEGER NOT NULL DEFAULT 0;

-- The kind of an entry taken in: 1 for an opening below nothing, 0 for a purchase (an opening
-- of stock on hand among them).
CREATE FUNCTION stok_alis_turu(k kayit, s stok_h) RETURNS INTEGER AS $$
    SELECT CASE WHEN k.islem_kod = 1 AND s.giren1 < 0 THEN 1 ELSE 0 END
$$ LANGUAGE sql IMMUTABLE;

CREATE OR REPLACE FUNCTION stok_alis_pay(k kayit, c cari_h, s stok_h, isaret INTEGER)
RETURNS SETOF toplu.stok_alis_payi AS $$
    SELECT k.b_mid, COALESCE(c.b_fiyat, 0), isaret * COALESCE(c.tutar_ytl, 0),
        CASE WHEN c.tutar_ytl IS NULL THEN 0 ELSE isaret END, isaret * s.giren1,
        CASE WHEN c.b_fiyat IS NULL THEN 0 ELSE isaret END, isaret, stok_alis_turu(k, s)
    WHERE k.sil = 0 AND k.b_hs IN (153, 0) AND k.b_mid IS NOT NULL AND s.giren1 <> 0
$$ LANGUAGE sql IMMUTABLE;

CREATE OR REPLACE FUNCTION stok_alis_yaz(k kayit, c cari_h, s stok_h, isaret INTEGER)
RETURNS void AS $$
BEGIN
    IF toplu.acik() THEN
        INSERT INTO toplu.stok_alis_payi SELECT * FROM stok_alis_pay(k, c, s, isaret);
        RETURN;
    END IF;
    INSERT INTO stok_alis_ozeti AS a (stok_kodu, fiyat, tutar, tutar_adet, giren, fiyat_adet,
        adet, eksi_acilis)
    SELECT * FROM stok_alis_pay(k, c, s, isaret)
    ON CONFLICT (stok_kodu, eksi_acilis, fiyat) DO UPDATE SET tutar = a.tutar + EXCLUDED.tutar,
        tutar_adet = a.tutar_adet + EXCLUDED.tutar_adet, giren = a.giren + EXCLUDED.giren,
        fiyat_adet = a.fiyat_adet + EXCLUDED.fiyat_adet, adet = a.adet + EXCLUDED.adet;
END $$ LANGUAGE plpgsql;

-- A bulk section's shares added once per key, the purchase sums' with their kind.
CREATE OR REPLACE FUNCTION toplu.bitir() RETURNS void AS $$
BEGIN
    PERFORM toplu.hesaplari_bitir();
    INSERT INTO public.stok_bakiye AS b (stok_kodu, birim1, depo_kodu, miktar, adet)
    SELECT stok_kodu, birim1, depo_kodu, SUM(miktar), SUM(adet)
    FROM toplu.stok_bakiye_payi GROUP BY stok_kodu, birim1, depo_kodu
    ON CONFLICT (stok_kodu, birim1, depo_kodu) DO UPDATE SET
        miktar = b.miktar + EXCLUDED.miktar, adet = b.adet + EXCLUDED.adet;
    DELETE FROM toplu.stok_bakiye_payi;
    INSERT INTO public.stok_alis_ozeti AS a (stok_kodu, eksi_acilis, fiyat, tutar, tutar_adet,
        giren, fiyat_adet, adet)
    SELECT stok_kodu, eksi_acilis, fiyat, SUM(tutar), SUM(tutar_adet), SUM(giren),
        SUM(fiyat_adet), SUM(adet)
    FROM toplu.stok_alis_payi GROUP BY stok_kodu, eksi_acilis, fiyat
    ON CONFLICT (stok_kodu, eksi_acilis, fiyat) DO UPDATE SET tutar = a.tutar + EXCLUDED.tutar,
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

-- A posting whose kind changes moves its share between the kinds.
DROP TRIGGER stok_bakiye_kayit_degistir ON kayit;
CREATE TRIGGER stok_bakiye_kayit_degistir AFTER UPDATE OF kayit_no, sil, b_hs, b_mid, islem_kod
    ON kayit FOR EACH ROW
    WHEN (OLD.kayit_no IS DISTINCT FROM NEW.kayit_no OR OLD.sil IS DISTINCT FROM NEW.sil
        OR OLD.b_hs IS DISTINCT FROM NEW.b_hs OR OLD.b_mid IS DISTINCT FROM NEW.b_mid
        OR OLD.islem_kod IS DISTINCT FROM NEW.islem_kod)
    EXECUTE FUNCTION stok_bakiye_tetik();
