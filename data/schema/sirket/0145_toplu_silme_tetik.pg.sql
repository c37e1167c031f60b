-- In a bulk section the rows a DELETE takes from Kayit, Cari_H and Stok_H have their shares
-- noted once per statement too (a transfer clears the whole ledger first), by the functions
-- that note an INSERT's: they read the statement's rows under one name for both and take the
-- share away for a delete. As with the row triggers, a pair's share goes with the first of its
-- rows deleted: a row whose partner an earlier statement took finds nothing to take away.
-- Outside a section the row triggers stay as they were. The partners are looked up by key as
-- in 0143, for the plans these functions keep.

-- Headers are mostly written before their rows: then there is nothing to note yet (nor when
-- a header goes after its rows).
CREATE OR REPLACE FUNCTION toplu.kayit_paylari() RETURNS trigger AS $$
DECLARE
    isaret INTEGER := CASE TG_OP WHEN 'DELETE' THEN -1 ELSE 1 END;
BEGIN
    IF NOT EXISTS (SELECT 1 FROM satirlar k,
        LATERAL (SELECT 1 FROM cari_h c WHERE c.kayit_no = k.kayit_no
            UNION ALL SELECT 1 FROM stok_h s WHERE s.kayit_no = k.kayit_no OFFSET 0) x) THEN
        RETURN NULL;
    END IF;
    WITH tutar AS (
        SELECT x.c FROM satirlar k,
            LATERAL (SELECT c FROM cari_h c WHERE c.kayit_no = k.kayit_no OFFSET 0) x
    ), stok AS (
        SELECT x.s FROM satirlar k,
            LATERAL (SELECT s FROM stok_h s WHERE s.kayit_no = k.kayit_no OFFSET 0) x
    ), mali AS (
        INSERT INTO toplu.mali_ozet_payi
        SELECT p.* FROM satirlar k JOIN tutar t ON (t.c).kayit_no = k.kayit_no,
            mali_ozet_pay(k, t.c, isaret) p
    ), cari AS (
        INSERT INTO toplu.cari_bakiye_payi
        SELECT p.* FROM satirlar k JOIN tutar t ON (t.c).kayit_no = k.kayit_no,
            cari_bakiye_pay(k, t.c, isaret) p
    ), fatura AS (
        INSERT INTO toplu.fatura_ozet_payi
        SELECT p.* FROM satirlar k JOIN tutar t ON (t.c).kayit_no = k.kayit_no,
            fatura_ozet_pay(k, t.c, isaret) p
    ), bakiye AS (
        INSERT INTO toplu.stok_bakiye_payi
        SELECT p.* FROM satirlar k JOIN stok s ON (s.s).kayit_no = k.kayit_no,
            stok_bakiye_pay(s.s, isaret) p
        WHERE k.sil = 0
    )
    INSERT INTO toplu.stok_alis_payi
    SELECT p.* FROM satirlar k JOIN stok s ON (s.s).kayit_no = k.kayit_no
        JOIN tutar t ON (t.c).kayit_no = k.kayit_no, stok_alis_pay(k, t.c, s.s, isaret) p;
    RETURN NULL;
END $$ LANGUAGE plpgsql SET enable_seqscan = off;

CREATE OR REPLACE FUNCTION toplu.cari_h_paylari() RETURNS trigger AS $$
DECLARE
    isaret INTEGER := CASE TG_OP WHEN 'DELETE' THEN -1 ELSE 1 END;
BEGIN
    WITH kayitli AS (
        SELECT x.k FROM satirlar c,
            LATERAL (SELECT k FROM kayit k WHERE k.kayit_no = c.kayit_no OFFSET 0) x
    ), mali AS (
        INSERT INTO toplu.mali_ozet_payi
        SELECT p.* FROM satirlar c JOIN kayitli t ON (t.k).kayit_no = c.kayit_no,
            mali_ozet_pay(t.k, c, isaret) p
    ), cari AS (
        INSERT INTO toplu.cari_bakiye_payi
        SELECT p.* FROM satirlar c JOIN kayitli t ON (t.k).kayit_no = c.kayit_no,
            cari_bakiye_pay(t.k, c, isaret) p
    ), fatura AS (
        INSERT INTO toplu.fatura_ozet_payi
        SELECT p.* FROM satirlar c JOIN kayitli t ON (t.k).kayit_no = c.kayit_no,
            fatura_ozet_pay(t.k, c, isaret) p
    )
    INSERT INTO toplu.stok_alis_payi
    SELECT p.* FROM satirlar c JOIN kayitli t ON (t.k).kayit_no = c.kayit_no,
        LATERAL (SELECT s FROM stok_h s WHERE s.kayit_no = c.kayit_no OFFSET 0) x,
        stok_alis_pay(t.k, c, x.s, isaret) p;
    RETURN NULL;
END $$ LANGUAGE plpgsql SET enable_seqscan = off;

CREATE OR REPLACE FUNCTION toplu.stok_h_paylari() RETURNS trigger AS $$
DECLARE
    isaret INTEGER := CASE TG_OP WHEN 'DELETE' THEN -1 ELSE 1 END;
BEGIN
    WITH canli AS (
        SELECT x.k FROM satirlar s,
            LATERAL (SELECT k FROM kayit k WHERE k.kayit_no = s.kayit_no AND k.sil = 0
                OFFSET 0) x
    ), bakiye AS (
        INSERT INTO toplu.stok_bakiye_payi
        SELECT p.* FROM satirlar s JOIN canli t ON (t.k).kayit_no = s.kayit_no,
            stok_bakiye_pay(s, isaret) p
    )
    INSERT INTO toplu.stok_alis_payi
    SELECT p.* FROM satirlar s JOIN canli t ON (t.k).kayit_no = s.kayit_no,
        LATERAL (SELECT c FROM cari_h c WHERE c.kayit_no = s.kayit_no OFFSET 0) x,
        stok_alis_pay(t.k, x.c, s, isaret) p;
    RETURN NULL;
END $$ LANGUAGE plpgsql SET enable_seqscan = off;

DROP TRIGGER toplu_kayit_ekle ON kayit;
CREATE TRIGGER toplu_kayit_ekle AFTER INSERT ON kayit REFERENCING NEW TABLE AS satirlar
    FOR EACH STATEMENT WHEN (toplu.acik()) EXECUTE FUNCTION toplu.kayit_paylari();
CREATE TRIGGER toplu_kayit_sil AFTER DELETE ON kayit REFERENCING OLD TABLE AS satirlar
    FOR EACH STATEMENT WHEN (toplu.acik()) EXECUTE FUNCTION toplu.kayit_paylari();
DROP TRIGGER toplu_cari_h_ekle ON cari_h;
CREATE TRIGGER toplu_cari_h_ekle AFTER INSERT ON cari_h REFERENCING NEW TABLE AS satirlar
    FOR EACH STATEMENT WHEN (toplu.acik()) EXECUTE FUNCTION toplu.cari_h_paylari();
CREATE TRIGGER toplu_cari_h_sil AFTER DELETE ON cari_h REFERENCING OLD TABLE AS satirlar
    FOR EACH STATEMENT WHEN (toplu.acik()) EXECUTE FUNCTION toplu.cari_h_paylari();
DROP TRIGGER toplu_stok_h_ekle ON stok_h;
CREATE TRIGGER toplu_stok_h_ekle AFTER INSERT ON stok_h REFERENCING NEW TABLE AS satirlar
    FOR EACH STATEMENT WHEN (toplu.acik()) EXECUTE FUNCTION toplu.stok_h_paylari();
CREATE TRIGGER toplu_stok_h_sil AFTER DELETE ON stok_h REFERENCING OLD TABLE AS satirlar
    FOR EACH STATEMENT WHEN (toplu.acik()) EXECUTE FUNCTION toplu.stok_h_paylari();

-- The row triggers of deletes, as before outside a section; a trigger for updates and
-- deletes is split in two, the update's half as it was.
DROP TRIGGER fatura_ozet_kayit_sil ON kayit;
CREATE TRIGGER fatura_ozet_kayit_sil AFTER DELETE ON kayit FOR EACH ROW
    WHEN (OLD.evrak_kodu IN (1, 2, 3, 4) AND NOT toplu.acik())
    EXECUTE FUNCTION fatura_ozet_kayit_tetik();
DROP TRIGGER stok_bakiye_kayit_sil ON kayit;
CREATE TRIGGER stok_bakiye_kayit_sil AFTER DELETE ON kayit FOR EACH ROW
    WHEN (OLD.sil = 0 AND NOT toplu.acik()) EXECUTE FUNCTION stok_bakiye_tetik();
DROP TRIGGER mali_ozet_kayit_sil ON kayit;
CREATE TRIGGER mali_ozet_kayit_sil AFTER DELETE ON kayit FOR EACH ROW
    WHEN (OLD.sil = 0 AND NOT toplu.acik()) EXECUTE FUNCTION mali_ozet_kayit_tetik();
DROP TRIGGER kayit_bakiye ON kayit;
CREATE TRIGGER kayit_bakiye AFTER UPDATE ON kayit
    FOR EACH ROW EXECUTE FUNCTION kayit_bakiye_tetik();
CREATE TRIGGER kayit_bakiye_sil AFTER DELETE ON kayit FOR EACH ROW
    WHEN (NOT toplu.acik()) EXECUTE FUNCTION kayit_bakiye_tetik();

DROP TRIGGER fatura_ozet_cari_h_sil ON cari_h;
CREATE TRIGGER fatura_ozet_cari_h_sil AFTER DELETE ON cari_h FOR EACH ROW
    WHEN (NOT toplu.acik()) EXECUTE FUNCTION fatura_ozet_cari_h_tetik();
DROP TRIGGER stok_bakiye_cari_h_sil ON cari_h;
CREATE TRIGGER stok_bakiye_cari_h_sil AFTER DELETE ON cari_h FOR EACH ROW
    WHEN (NOT toplu.acik()) EXECUTE FUNCTION stok_bakiye_tetik();
DROP TRIGGER mali_ozet_cari_h_sil ON cari_h;
CREATE TRIGGER mali_ozet_cari_h_sil AFTER DELETE ON cari_h FOR EACH ROW
    WHEN (NOT toplu.acik()) EXECUTE FUNCTION mali_ozet_cari_h_tetik();
DROP TRIGGER cari_h_bakiye ON cari_h;
CREATE TRIGGER cari_h_bakiye AFTER UPDATE ON cari_h
    FOR EACH ROW EXECUTE FUNCTION cari_h_bakiye_tetik();
CREATE TRIGGER cari_h_bakiye_sil AFTER DELETE ON cari_h FOR EACH ROW
    WHEN (NOT toplu.acik()) EXECUTE FUNCTION cari_h_bakiye_tetik();

DROP TRIGGER stok_bakiye_stok_h_sil ON stok_h;
CREATE TRIGGER stok_bakiye_stok_h_sil AFTER DELETE ON stok_h FOR EACH ROW
    WHEN (NOT toplu.acik()) EXECUTE FUNCTION stok_bakiye_tetik();
