-- PostgreSQL keeps Mali_Ozet by triggers: every writer of Kayit and Cari_H, whichever it is,
-- moves it in its own transaction. A change takes the old rows' share away and adds the new
-- one's; only a change of a column the sums read calls a function. A posting's share is the
-- one of 0041_mali_ozet_doldur.sql.
CREATE FUNCTION mali_ozet_katki(k kayit, c cari_h, isaret INTEGER) RETURNS void AS $$
BEGIN
    IF k.sil <> 0 OR k.tarih IS NULL OR c.tutar_ytl IS NULL
        OR COALESCE(k.evrak_kodu, 0) IN (5, 6) THEN
        RETURN;
    END IF;
    INSERT INTO mali_ozet (tarih, b_hs, a_hs, tur, tutar0, tutar1, tutar2, tutar3, tutar4, adet)
    VALUES (k.tarih,
        CASE WHEN k.b_hs BETWEEN 0 AND 999999 THEN k.b_hs ELSE 999999 END,
        CASE WHEN k.a_hs BETWEEN 0 AND 999999 THEN k.a_hs ELSE 999999 END,
        CASE WHEN k.evrak_kodu IN (3, 4) THEN k.evrak_kodu ELSE 0 END,
        isaret * CAST(ROUND(c.tutar_ytl * 1) AS BIGINT),
        isaret * CAST(ROUND(c.tutar_ytl * 10) AS BIGINT),
        isaret * CAST(ROUND(c.tutar_ytl * 100) AS BIGINT),
        isaret * CAST(ROUND(c.tutar_ytl * 1000) AS BIGINT),
        isaret * CAST(ROUND(c.tutar_ytl * 10000) AS BIGINT), isaret)
    ON CONFLICT (tarih, b_hs, a_hs, tur) DO UPDATE SET
        tutar0 = mali_ozet.tutar0 + EXCLUDED.tutar0, tutar1 = mali_ozet.tutar1 + EXCLUDED.tutar1,
        tutar2 = mali_ozet.tutar2 + EXCLUDED.tutar2, tutar3 = mali_ozet.tutar3 + EXCLUDED.tutar3,
        tutar4 = mali_ozet.tutar4 + EXCLUDED.tutar4, adet = mali_ozet.adet + EXCLUDED.adet;
END $$ LANGUAGE plpgsql;

CREATE FUNCTION mali_ozet_cari_h_tetik() RETURNS trigger AS $$
DECLARE
    k kayit;
BEGIN
    IF TG_OP <> 'INSERT' THEN
        SELECT * INTO k FROM kayit WHERE kayit_no = OLD.kayit_no;
        IF FOUND THEN
            PERFORM mali_ozet_katki(k, OLD, -1);
        END IF;
    END IF;
    IF TG_OP <> 'DELETE' THEN
        SELECT * INTO k FROM kayit WHERE kayit_no = NEW.kayit_no;
        IF FOUND THEN
            PERFORM mali_ozet_katki(k, NEW, 1);
        END IF;
    END IF;
    RETURN NULL;
END $$ LANGUAGE plpgsql;

CREATE FUNCTION mali_ozet_kayit_tetik() RETURNS trigger AS $$
DECLARE
    c cari_h;
BEGIN
    IF TG_OP <> 'INSERT' THEN
        SELECT * INTO c FROM cari_h WHERE kayit_no = OLD.kayit_no;
        IF FOUND THEN
            PERFORM mali_ozet_katki(OLD, c, -1);
        END IF;
    END IF;
    IF TG_OP <> 'DELETE' THEN
        SELECT * INTO c FROM cari_h WHERE kayit_no = NEW.kayit_no;
        IF FOUND THEN
            PERFORM mali_ozet_katki(NEW, c, 1);
        END IF;
    END IF;
    RETURN NULL;
END $$ LANGUAGE plpgsql;

CREATE TRIGGER mali_ozet_cari_h_ekle_sil AFTER INSERT OR DELETE ON cari_h
    FOR EACH ROW EXECUTE FUNCTION mali_ozet_cari_h_tetik();
CREATE TRIGGER mali_ozet_cari_h_degistir AFTER UPDATE OF kayit_no, tutar_ytl ON cari_h
    FOR EACH ROW
    WHEN (OLD.kayit_no IS DISTINCT FROM NEW.kayit_no OR OLD.tutar_ytl IS DISTINCT FROM NEW.tutar_ytl)
    EXECUTE FUNCTION mali_ozet_cari_h_tetik();
CREATE TRIGGER mali_ozet_kayit_ekle AFTER INSERT ON kayit
    FOR EACH ROW WHEN (NEW.sil = 0) EXECUTE FUNCTION mali_ozet_kayit_tetik();
CREATE TRIGGER mali_ozet_kayit_sil AFTER DELETE ON kayit
    FOR EACH ROW WHEN (OLD.sil = 0) EXECUTE FUNCTION mali_ozet_kayit_tetik();
CREATE TRIGGER mali_ozet_kayit_degistir AFTER UPDATE OF kayit_no, tarih, b_hs, a_hs, evrak_kodu,
    sil ON kayit
    FOR EACH ROW
    WHEN (OLD.kayit_no IS DISTINCT FROM NEW.kayit_no OR OLD.tarih IS DISTINCT FROM NEW.tarih
        OR OLD.b_hs IS DISTINCT FROM NEW.b_hs OR OLD.a_hs IS DISTINCT FROM NEW.a_hs
        OR OLD.evrak_kodu IS DISTINCT FROM NEW.evrak_kodu OR OLD.sil IS DISTINCT FROM NEW.sil)
    EXECUTE FUNCTION mali_ozet_kayit_tetik();
