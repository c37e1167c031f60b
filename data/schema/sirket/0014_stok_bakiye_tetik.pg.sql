-- PostgreSQL keeps the stock balances by triggers: every writer of Kayit, Stok_H and Cari_H,
-- whichever it is, moves them in its own transaction. A change takes the old rows' share away
-- and adds the new one's; a row counts once the rows it joins are there, whatever the order
-- they are written in. Only a change of a column the balances read calls a function.
CREATE FUNCTION stok_bakiye_katki(s stok_h, isaret INTEGER) RETURNS void AS $$
BEGIN
    IF s.stok_kodu IS NULL THEN
        RETURN;
    END IF;
    INSERT INTO stok_bakiye (stok_kodu, birim1, depo_kodu, miktar, adet)
    VALUES (s.stok_kodu, COALESCE(s.birim1, ''), COALESCE(s.depo_kodu, ''),
        isaret * COALESCE(s.giren1 - s.cikan1, 0), isaret)
    ON CONFLICT (stok_kodu, birim1, depo_kodu) DO UPDATE SET
        miktar = stok_bakiye.miktar + EXCLUDED.miktar, adet = stok_bakiye.adet + EXCLUDED.adet;
END $$ LANGUAGE plpgsql;

-- The purchase share of an entry: posting `k`, amount row `c`, stock row `s`.
CREATE FUNCTION stok_alis_yaz(k kayit, c cari_h, s stok_h, isaret INTEGER) RETURNS void AS $$
BEGIN
    INSERT INTO stok_alis_ozeti (stok_kodu, fiyat, tutar, tutar_adet, giren, fiyat_adet, adet)
    VALUES (k.b_mid, COALESCE(c.b_fiyat, 0), isaret * COALESCE(c.tutar_ytl, 0),
        CASE WHEN c.tutar_ytl IS NULL THEN 0 ELSE isaret END, isaret * s.giren1,
        CASE WHEN c.b_fiyat IS NULL THEN 0 ELSE isaret END, isaret)
    ON CONFLICT (stok_kodu, fiyat) DO UPDATE SET
        tutar = stok_alis_ozeti.tutar + EXCLUDED.tutar,
        tutar_adet = stok_alis_ozeti.tutar_adet + EXCLUDED.tutar_adet,
        giren = stok_alis_ozeti.giren + EXCLUDED.giren,
        fiyat_adet = stok_alis_ozeti.fiyat_adet + EXCLUDED.fiyat_adet,
        adet = stok_alis_ozeti.adet + EXCLUDED.adet;
END $$ LANGUAGE plpgsql;

-- The purchase share of a live posting `k` whose stock row is `s`.
CREATE FUNCTION stok_alis_katki(k kayit, s stok_h, isaret INTEGER) RETURNS void AS $$
DECLARE
    c cari_h;
BEGIN
    IF k.b_mid IS NULL OR k.b_hs IS NULL OR k.b_hs NOT IN (153, 0) OR s.giren1 IS NULL
        OR s.giren1 = 0 THEN
        RETURN;
    END IF;
    SELECT * INTO c FROM cari_h WHERE kayit_no = k.kayit_no;
    IF FOUND THEN
        PERFORM stok_alis_yaz(k, c, s, isaret);
    END IF;
END $$ LANGUAGE plpgsql;

-- The shares of a posting (OLD with -1, NEW with 1) with its stock row as it stands.
CREATE FUNCTION stok_bakiye_kayit_payi(k kayit, isaret INTEGER) RETURNS void AS $$
DECLARE
    s stok_h;
BEGIN
    IF k.sil <> 0 THEN
        RETURN;
    END IF;
    SELECT * INTO s FROM stok_h WHERE kayit_no = k.kayit_no;
    IF FOUND THEN
        PERFORM stok_bakiye_katki(s, isaret);
        PERFORM stok_alis_katki(k, s, isaret);
    END IF;
END $$ LANGUAGE plpgsql;

-- The shares of a stock row with its posting as it stands.
CREATE FUNCTION stok_bakiye_stok_h_payi(s stok_h, isaret INTEGER) RETURNS void AS $$
DECLARE
    k kayit;
BEGIN
    SELECT * INTO k FROM kayit WHERE kayit_no = s.kayit_no AND sil = 0;
    IF FOUND THEN
        PERFORM stok_bakiye_katki(s, isaret);
        PERFORM stok_alis_katki(k, s, isaret);
    END IF;
END $$ LANGUAGE plpgsql;

-- The purchase share of an amount row: the posting's as it stands with this row.
CREATE FUNCTION stok_bakiye_cari_h_payi(c cari_h, isaret INTEGER) RETURNS void AS $$
DECLARE
    k kayit;
    s stok_h;
BEGIN
    SELECT * INTO s FROM stok_h WHERE kayit_no = c.kayit_no AND giren1 <> 0;
    IF NOT FOUND THEN
        RETURN;
    END IF;
    SELECT * INTO k FROM kayit WHERE kayit_no = c.kayit_no AND sil = 0 AND b_hs IN (153, 0)
        AND b_mid IS NOT NULL;
    IF FOUND THEN
        PERFORM stok_alis_yaz(k, c, s, isaret);
    END IF;
END $$ LANGUAGE plpgsql;

-- One trigger function for the three tables: the old row's share away, the new one's added.
CREATE FUNCTION stok_bakiye_tetik() RETURNS trigger AS $$
BEGIN
    IF TG_OP <> 'INSERT' THEN
        CASE TG_TABLE_NAME
            WHEN 'kayit' THEN PERFORM stok_bakiye_kayit_payi(OLD, -1);
            WHEN 'stok_h' THEN PERFORM stok_bakiye_stok_h_payi(OLD, -1);
            ELSE PERFORM stok_bakiye_cari_h_payi(OLD, -1);
        END CASE;
    END IF;
    IF TG_OP <> 'DELETE' THEN
        CASE TG_TABLE_NAME
            WHEN 'kayit' THEN PERFORM stok_bakiye_kayit_payi(NEW, 1);
            WHEN 'stok_h' THEN PERFORM stok_bakiye_stok_h_payi(NEW, 1);
            ELSE PERFORM stok_bakiye_cari_h_payi(NEW, 1);
        END CASE;
    END IF;
    RETURN NULL;
END $$ LANGUAGE plpgsql;

CREATE TRIGGER stok_bakiye_kayit_ekle AFTER INSERT ON kayit
    FOR EACH ROW WHEN (NEW.sil = 0) EXECUTE FUNCTION stok_bakiye_tetik();
CREATE TRIGGER stok_bakiye_kayit_sil AFTER DELETE ON kayit
    FOR EACH ROW WHEN (OLD.sil = 0) EXECUTE FUNCTION stok_bakiye_tetik();
CREATE TRIGGER stok_bakiye_kayit_degistir AFTER UPDATE OF kayit_no, sil, b_hs, b_mid ON kayit
    FOR EACH ROW
    WHEN (OLD.kayit_no IS DISTINCT FROM NEW.kayit_no OR OLD.sil IS DISTINCT FROM NEW.sil
        OR OLD.b_hs IS DISTINCT FROM NEW.b_hs OR OLD.b_mid IS DISTINCT FROM NEW.b_mid)
    EXECUTE FUNCTION stok_bakiye_tetik();
CREATE TRIGGER stok_bakiye_stok_h_ekle_sil AFTER INSERT OR DELETE ON stok_h
    FOR EACH ROW EXECUTE FUNCTION stok_bakiye_tetik();
CREATE TRIGGER stok_bakiye_stok_h_degistir AFTER UPDATE OF kayit_no, stok_kodu, giren1, cikan1,
    birim1, depo_kodu ON stok_h FOR EACH ROW
    WHEN (OLD.kayit_no IS DISTINCT FROM NEW.kayit_no
        OR OLD.stok_kodu IS DISTINCT FROM NEW.stok_kodu
        OR OLD.giren1 IS DISTINCT FROM NEW.giren1 OR OLD.cikan1 IS DISTINCT FROM NEW.cikan1
        OR OLD.birim1 IS DISTINCT FROM NEW.birim1
        OR OLD.depo_kodu IS DISTINCT FROM NEW.depo_kodu)
    EXECUTE FUNCTION stok_bakiye_tetik();
CREATE TRIGGER stok_bakiye_cari_h_ekle_sil AFTER INSERT OR DELETE ON cari_h
    FOR EACH ROW EXECUTE FUNCTION stok_bakiye_tetik();
CREATE TRIGGER stok_bakiye_cari_h_degistir AFTER UPDATE OF kayit_no, b_fiyat, tutar_ytl ON cari_h
    FOR EACH ROW
    WHEN (OLD.kayit_no IS DISTINCT FROM NEW.kayit_no OR OLD.b_fiyat IS DISTINCT FROM NEW.b_fiyat
        OR OLD.tutar_ytl IS DISTINCT FROM NEW.tutar_ytl)
    EXECUTE FUNCTION stok_bakiye_tetik();
