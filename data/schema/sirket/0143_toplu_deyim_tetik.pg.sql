-- In a bulk section the rows an INSERT writes into Kayit, Cari_H and Stok_H have their shares
-- noted once per statement, joined with the rows they pair with as a set, instead of a
-- function call per row and sum (a bulk writer sends many rows a statement). The row triggers
-- of inserts step aside while the section runs; updates and deletes keep theirs, which note
-- their shares in a section (0142). As with the row triggers, a pair counts once both rows
-- are written, in whichever order.
--
-- Each new row's partners are looked up by their key, one row at a time (the subqueries kept
-- apart from the join): the functions keep the plans they first made for a section's whole
-- transaction, often while its tables were still empty (a new company a transfer fills), when
-- reading a table whole looks cheaper than its key, and would go on reading it whole however
-- large it grew.

-- Headers are mostly written before their rows: then there is nothing to note yet.
CREATE FUNCTION toplu.kayit_paylari() RETURNS trigger AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM yeni k,
        LATERAL (SELECT 1 FROM cari_h c WHERE c.kayit_no = k.kayit_no
            UNION ALL SELECT 1 FROM stok_h s WHERE s.kayit_no = k.kayit_no OFFSET 0) x) THEN
        RETURN NULL;
    END IF;
    WITH tutar AS (
        SELECT x.c FROM yeni k,
            LATERAL (SELECT c FROM cari_h c WHERE c.kayit_no = k.kayit_no OFFSET 0) x
    ), stok AS (
        SELECT x.s FROM yeni k,
            LATERAL (SELECT s FROM stok_h s WHERE s.kayit_no = k.kayit_no OFFSET 0) x
    ), mali AS (
        INSERT INTO toplu.mali_ozet_payi
        SELECT p.* FROM yeni k JOIN tutar t ON (t.c).kayit_no = k.kayit_no,
            mali_ozet_pay(k, t.c, 1) p
    ), cari AS (
        INSERT INTO toplu.cari_bakiye_payi
        SELECT p.* FROM yeni k JOIN tutar t ON (t.c).kayit_no = k.kayit_no,
            cari_bakiye_pay(k, t.c, 1) p
    ), fatura AS (
        INSERT INTO toplu.fatura_ozet_payi
        SELECT p.* FROM yeni k JOIN tutar t ON (t.c).kayit_no = k.kayit_no,
            fatura_ozet_pay(k, t.c, 1) p
    ), bakiye AS (
        INSERT INTO toplu.stok_bakiye_payi
        SELECT p.* FROM yeni k JOIN stok s ON (s.s).kayit_no = k.kayit_no,
            stok_bakiye_pay(s.s, 1) p
        WHERE k.sil = 0
    )
    INSERT INTO toplu.stok_alis_payi
    SELECT p.* FROM yeni k JOIN stok s ON (s.s).kayit_no = k.kayit_no
        JOIN tutar t ON (t.c).kayit_no = k.kayit_no, stok_alis_pay(k, t.c, s.s, 1) p;
    RETURN NULL;
END $$ LANGUAGE plpgsql SET enable_seqscan = off;

CREATE FUNCTION toplu.cari_h_paylari() RETURNS trigger AS $$
BEGIN
    WITH kayitli AS (
        SELECT x.k FROM yeni c,
            LATERAL (SELECT k FROM kayit k WHERE k.kayit_no = c.kayit_no OFFSET 0) x
    ), mali AS (
        INSERT INTO toplu.mali_ozet_payi
        SELECT p.* FROM yeni c JOIN kayitli t ON (t.k).kayit_no = c.kayit_no,
            mali_ozet_pay(t.k, c, 1) p
    ), cari AS (
        INSERT INTO toplu.cari_bakiye_payi
        SELECT p.* FROM yeni c JOIN kayitli t ON (t.k).kayit_no = c.kayit_no,
            cari_bakiye_pay(t.k, c, 1) p
    ), fatura AS (
        INSERT INTO toplu.fatura_ozet_payi
        SELECT p.* FROM yeni c JOIN kayitli t ON (t.k).kayit_no = c.kayit_no,
            fatura_ozet_pay(t.k, c, 1) p
    )
    INSERT INTO toplu.stok_alis_payi
    SELECT p.* FROM yeni c JOIN kayitli t ON (t.k).kayit_no = c.kayit_no,
        LATERAL (SELECT s FROM stok_h s WHERE s.kayit_no = c.kayit_no OFFSET 0) x,
        stok_alis_pay(t.k, c, x.s, 1) p;
    RETURN NULL;
END $$ LANGUAGE plpgsql SET enable_seqscan = off;

CREATE FUNCTION toplu.stok_h_paylari() RETURNS trigger AS $$
BEGIN
    WITH canli AS (
        SELECT x.k FROM yeni s,
            LATERAL (SELECT k FROM kayit k WHERE k.kayit_no = s.kayit_no AND k.sil = 0
                OFFSET 0) x
    ), bakiye AS (
        INSERT INTO toplu.stok_bakiye_payi
        SELECT p.* FROM yeni s JOIN canli t ON (t.k).kayit_no = s.kayit_no,
            stok_bakiye_pay(s, 1) p
    )
    INSERT INTO toplu.stok_alis_payi
    SELECT p.* FROM yeni s JOIN canli t ON (t.k).kayit_no = s.kayit_no,
        LATERAL (SELECT c FROM cari_h c WHERE c.kayit_no = s.kayit_no OFFSET 0) x,
        stok_alis_pay(t.k, x.c, s, 1) p;
    RETURN NULL;
END $$ LANGUAGE plpgsql SET enable_seqscan = off;

CREATE TRIGGER toplu_kayit_ekle AFTER INSERT ON kayit REFERENCING NEW TABLE AS yeni
    FOR EACH STATEMENT WHEN (toplu.acik()) EXECUTE FUNCTION toplu.kayit_paylari();
CREATE TRIGGER toplu_cari_h_ekle AFTER INSERT ON cari_h REFERENCING NEW TABLE AS yeni
    FOR EACH STATEMENT WHEN (toplu.acik()) EXECUTE FUNCTION toplu.cari_h_paylari();
CREATE TRIGGER toplu_stok_h_ekle AFTER INSERT ON stok_h REFERENCING NEW TABLE AS yeni
    FOR EACH STATEMENT WHEN (toplu.acik()) EXECUTE FUNCTION toplu.stok_h_paylari();

-- The row triggers of inserts, as before outside a section. A trigger for inserts and deletes
-- is split in two, the delete's half as it was.
DROP TRIGGER fatura_ozet_kayit_ekle ON kayit;
CREATE TRIGGER fatura_ozet_kayit_ekle AFTER INSERT ON kayit FOR EACH ROW
    WHEN (NEW.evrak_kodu IN (1, 2, 3, 4) AND NOT toplu.acik())
    EXECUTE FUNCTION fatura_ozet_kayit_tetik();
DROP TRIGGER stok_bakiye_kayit_ekle ON kayit;
CREATE TRIGGER stok_bakiye_kayit_ekle AFTER INSERT ON kayit FOR EACH ROW
    WHEN (NEW.sil = 0 AND NOT toplu.acik()) EXECUTE FUNCTION stok_bakiye_tetik();
DROP TRIGGER mali_ozet_kayit_ekle ON kayit;
CREATE TRIGGER mali_ozet_kayit_ekle AFTER INSERT ON kayit FOR EACH ROW
    WHEN (NEW.sil = 0 AND NOT toplu.acik()) EXECUTE FUNCTION mali_ozet_kayit_tetik();
DROP TRIGGER kayit_bakiye ON kayit;
CREATE TRIGGER kayit_bakiye_ekle AFTER INSERT ON kayit FOR EACH ROW
    WHEN (NOT toplu.acik()) EXECUTE FUNCTION kayit_bakiye_tetik();
CREATE TRIGGER kayit_bakiye AFTER UPDATE OR DELETE ON kayit
    FOR EACH ROW EXECUTE FUNCTION kayit_bakiye_tetik();

DROP TRIGGER fatura_ozet_cari_h ON cari_h;
CREATE TRIGGER fatura_ozet_cari_h_ekle AFTER INSERT ON cari_h FOR EACH ROW
    WHEN (NOT toplu.acik()) EXECUTE FUNCTION fatura_ozet_cari_h_tetik();
CREATE TRIGGER fatura_ozet_cari_h_sil AFTER DELETE ON cari_h FOR EACH ROW
    EXECUTE FUNCTION fatura_ozet_cari_h_tetik();
DROP TRIGGER stok_bakiye_cari_h_ekle_sil ON cari_h;
CREATE TRIGGER stok_bakiye_cari_h_ekle AFTER INSERT ON cari_h FOR EACH ROW
    WHEN (NOT toplu.acik()) EXECUTE FUNCTION stok_bakiye_tetik();
CREATE TRIGGER stok_bakiye_cari_h_sil AFTER DELETE ON cari_h FOR EACH ROW
    EXECUTE FUNCTION stok_bakiye_tetik();
DROP TRIGGER mali_ozet_cari_h_ekle_sil ON cari_h;
CREATE TRIGGER mali_ozet_cari_h_ekle AFTER INSERT ON cari_h FOR EACH ROW
    WHEN (NOT toplu.acik()) EXECUTE FUNCTION mali_ozet_cari_h_tetik();
CREATE TRIGGER mali_ozet_cari_h_sil AFTER DELETE ON cari_h FOR EACH ROW
    EXECUTE FUNCTION mali_ozet_cari_h_tetik();
DROP TRIGGER cari_h_bakiye ON cari_h;
CREATE TRIGGER cari_h_bakiye_ekle AFTER INSERT ON cari_h FOR EACH ROW
    WHEN (NOT toplu.acik()) EXECUTE FUNCTION cari_h_bakiye_tetik();
CREATE TRIGGER cari_h_bakiye AFTER UPDATE OR DELETE ON cari_h
    FOR EACH ROW EXECUTE FUNCTION cari_h_bakiye_tetik();

DROP TRIGGER stok_bakiye_stok_h_ekle_sil ON stok_h;
CREATE TRIGGER stok_bakiye_stok_h_ekle AFTER INSERT ON stok_h FOR EACH ROW
    WHEN (NOT toplu.acik()) EXECUTE FUNCTION stok_bakiye_tetik();
CREATE TRIGGER stok_bakiye_stok_h_sil AFTER DELETE ON stok_h FOR EACH ROW
    EXECUTE FUNCTION stok_bakiye_tetik();
