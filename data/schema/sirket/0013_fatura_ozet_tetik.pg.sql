-- PostgreSQL keeps the invoice summary by triggers.

-- Adds a posting's share (isaret 1) or takes it away (-1); a row no posting makes any more is
-- removed.
CREATE FUNCTION fatura_ozet_katki(k kayit, c cari_h, isaret INTEGER) RETURNS void AS $$
DECLARE
    alacakli BOOLEAN := k.evrak_kodu IN (2, 3);
    hs INTEGER := CASE WHEN alacakli THEN k.a_hs ELSE k.b_hs END;
    gr VARCHAR := CASE WHEN alacakli THEN k.a_gr ELSE k.b_gr END;
    mid VARCHAR := CASE WHEN alacakli THEN k.a_mid ELSE k.b_mid END;
    kalan INTEGER;
BEGIN
    IF k.sil <> 0 OR k.evrak_kodu IS NULL OR k.evrak_kodu NOT IN (1, 2, 3, 4)
        OR k.evrak_no IS NULL OR k.evrak_no = '' OR k.tarih IS NULL OR hs IS NULL
        OR hs NOT IN (120, 320) OR gr IS NULL OR mid IS NULL THEN
        RETURN;
    END IF;
    INSERT INTO fatura_ozet AS o (tarih, evrak_no, evrak_kodu, grupkod, mid1, ytl, usd, euro, adet)
    VALUES (k.tarih, k.evrak_no, k.evrak_kodu, gr, mid,
        isaret * (CASE WHEN c.islem_dvz = 'YTL' THEN COALESCE(c.tutar_ytl, 0) ELSE 0 END),
        isaret * (CASE WHEN c.islem_dvz = 'USD' THEN COALESCE(c.tutar_dvz1, 0) ELSE 0 END),
        isaret * (CASE WHEN c.islem_dvz = 'EURO' THEN COALESCE(c.tutar_dvz2, 0) ELSE 0 END),
        isaret)
    ON CONFLICT (tarih, evrak_no, evrak_kodu, grupkod, mid1) DO UPDATE SET
        ytl = o.ytl + EXCLUDED.ytl, usd = o.usd + EXCLUDED.usd, euro = o.euro + EXCLUDED.euro,
        adet = o.adet + EXCLUDED.adet
    RETURNING adet INTO kalan;
    IF kalan = 0 THEN
        DELETE FROM fatura_ozet WHERE tarih = k.tarih AND evrak_no = k.evrak_no
            AND evrak_kodu = k.evrak_kodu AND grupkod = gr AND mid1 = mid;
    END IF;
END $$ LANGUAGE plpgsql;

CREATE FUNCTION fatura_ozet_kayit_tetik() RETURNS trigger AS $$
DECLARE
    c cari_h;
BEGIN
    IF TG_OP <> 'INSERT' THEN
        FOR c IN SELECT * FROM cari_h WHERE kayit_no = OLD.kayit_no LOOP
            PERFORM fatura_ozet_katki(OLD, c, -1);
        END LOOP;
    END IF;
    IF TG_OP <> 'DELETE' THEN
        FOR c IN SELECT * FROM cari_h WHERE kayit_no = NEW.kayit_no LOOP
            PERFORM fatura_ozet_katki(NEW, c, 1);
        END LOOP;
    END IF;
    RETURN NULL;
END $$ LANGUAGE plpgsql;

CREATE FUNCTION fatura_ozet_cari_h_tetik() RETURNS trigger AS $$
DECLARE
    k kayit;
BEGIN
    IF TG_OP <> 'INSERT' THEN
        SELECT * INTO k FROM kayit WHERE kayit_no = OLD.kayit_no;
        IF FOUND THEN
            PERFORM fatura_ozet_katki(k, OLD, -1);
        END IF;
    END IF;
    IF TG_OP <> 'DELETE' THEN
        SELECT * INTO k FROM kayit WHERE kayit_no = NEW.kayit_no;
        IF FOUND THEN
            PERFORM fatura_ozet_katki(k, NEW, 1);
        END IF;
    END IF;
    RETURN NULL;
END $$ LANGUAGE plpgsql;

-- Only invoice postings, and only changes of a field the summary reads, call the functions.
CREATE TRIGGER fatura_ozet_kayit_ekle AFTER INSERT ON kayit FOR EACH ROW
    WHEN (NEW.evrak_kodu IN (1, 2, 3, 4)) EXECUTE FUNCTION fatura_ozet_kayit_tetik();
CREATE TRIGGER fatura_ozet_kayit_sil AFTER DELETE ON kayit FOR EACH ROW
    WHEN (OLD.evrak_kodu IN (1, 2, 3, 4)) EXECUTE FUNCTION fatura_ozet_kayit_tetik();
CREATE TRIGGER fatura_ozet_kayit_degistir AFTER UPDATE OF kayit_no, tarih, evrak_no, evrak_kodu,
    sil, a_hs, a_gr, a_mid, b_hs, b_gr, b_mid ON kayit FOR EACH ROW
    WHEN ((OLD.evrak_kodu IN (1, 2, 3, 4) OR NEW.evrak_kodu IN (1, 2, 3, 4))
        AND (OLD.kayit_no, OLD.tarih, OLD.evrak_no, OLD.evrak_kodu, OLD.sil, OLD.a_hs, OLD.a_gr,
            OLD.a_mid, OLD.b_hs, OLD.b_gr, OLD.b_mid)
        IS DISTINCT FROM (NEW.kayit_no, NEW.tarih, NEW.evrak_no, NEW.evrak_kodu, NEW.sil,
            NEW.a_hs, NEW.a_gr, NEW.a_mid, NEW.b_hs, NEW.b_gr, NEW.b_mid))
    EXECUTE FUNCTION fatura_ozet_kayit_tetik();
CREATE TRIGGER fatura_ozet_cari_h AFTER INSERT OR DELETE ON cari_h FOR EACH ROW
    EXECUTE FUNCTION fatura_ozet_cari_h_tetik();
CREATE TRIGGER fatura_ozet_cari_h_degistir AFTER UPDATE OF kayit_no, islem_dvz, tutar_ytl,
    tutar_dvz1, tutar_dvz2 ON cari_h FOR EACH ROW
    WHEN ((OLD.kayit_no, OLD.islem_dvz, OLD.tutar_ytl, OLD.tutar_dvz1, OLD.tutar_dvz2)
        IS DISTINCT FROM (NEW.kayit_no, NEW.islem_dvz, NEW.tutar_ytl, NEW.tutar_dvz1,
            NEW.tutar_dvz2))
    EXECUTE FUNCTION fatura_ozet_cari_h_tetik();
