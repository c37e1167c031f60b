-- PostgreSQL keeps the balances by triggers: every writer of Kayit and Cari_H, whichever it is,
-- moves them in its own transaction. An update takes the old row's share away and adds the new
-- one's.
CREATE FUNCTION cari_bakiye_katki(k kayit, c cari_h, isaret INTEGER) RETURNS void AS $$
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
        INSERT INTO cari_bakiye (grupkod, mid1, doviz, borc, alacak, adet)
        VALUES (k.b_gr, k.b_mid, para, miktar, 0, isaret)
        ON CONFLICT (grupkod, mid1, doviz) DO UPDATE SET borc = cari_bakiye.borc + EXCLUDED.borc,
            adet = cari_bakiye.adet + EXCLUDED.adet;
    END IF;
    IF k.a_hs IN (120, 320) AND k.a_gr IS NOT NULL AND k.a_mid IS NOT NULL THEN
        INSERT INTO cari_bakiye (grupkod, mid1, doviz, borc, alacak, adet)
        VALUES (k.a_gr, k.a_mid, para, 0, miktar, isaret)
        ON CONFLICT (grupkod, mid1, doviz) DO UPDATE SET
            alacak = cari_bakiye.alacak + EXCLUDED.alacak, adet = cari_bakiye.adet + EXCLUDED.adet;
    END IF;
END $$ LANGUAGE plpgsql;

CREATE FUNCTION cari_h_bakiye_tetik() RETURNS trigger AS $$
DECLARE
    k kayit;
BEGIN
    IF TG_OP <> 'INSERT' THEN
        SELECT * INTO k FROM kayit WHERE kayit_no = OLD.kayit_no;
        IF FOUND THEN
            PERFORM cari_bakiye_katki(k, OLD, -1);
        END IF;
    END IF;
    IF TG_OP <> 'DELETE' THEN
        SELECT * INTO k FROM kayit WHERE kayit_no = NEW.kayit_no;
        IF FOUND THEN
            PERFORM cari_bakiye_katki(k, NEW, 1);
        END IF;
    END IF;
    RETURN NULL;
END $$ LANGUAGE plpgsql;

CREATE FUNCTION kayit_bakiye_tetik() RETURNS trigger AS $$
DECLARE
    c cari_h;
BEGIN
    IF TG_OP <> 'INSERT' THEN
        SELECT * INTO c FROM cari_h WHERE kayit_no = OLD.kayit_no;
        IF FOUND THEN
            PERFORM cari_bakiye_katki(OLD, c, -1);
        END IF;
    END IF;
    IF TG_OP <> 'DELETE' THEN
        SELECT * INTO c FROM cari_h WHERE kayit_no = NEW.kayit_no;
        IF FOUND THEN
            PERFORM cari_bakiye_katki(NEW, c, 1);
        END IF;
    END IF;
    RETURN NULL;
END $$ LANGUAGE plpgsql;

CREATE TRIGGER cari_h_bakiye AFTER INSERT OR UPDATE OR DELETE ON cari_h
    FOR EACH ROW EXECUTE FUNCTION cari_h_bakiye_tetik();
CREATE TRIGGER kayit_bakiye AFTER INSERT OR UPDATE OR DELETE ON kayit
    FOR EACH ROW EXECUTE FUNCTION kayit_bakiye_tetik();
