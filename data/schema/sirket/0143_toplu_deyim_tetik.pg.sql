-- In a bulk section the rows an INSERT writes into Kayit, Cari_H and Stok_H have their shares
-- noted once per statement, joined with the rows they pair with as a set, instead of a
-- function call per row and sum (a bulk writer sends many rows a statement). The row triggers
-- of inserts step aside while the section runs; updates and deletes keep theirs, which note
-- their shares in a section (0142). As with the row triggers, a pair counts once both rows
-- are written, in whichever order.

CREATE FUNCTION toplu.kayit_paylari() RETURNS trigger AS $$
BEGIN
    INSERT INTO toplu.mali_ozet_payi
    SELECT p.* FROM yeni k JOIN cari_h c ON c.kayit_no = k.kayit_no, mali_ozet_pay(k, c, 1) p;
    INSERT INTO toplu.cari_bakiye_payi
    SELECT p.* FROM yeni k JOIN cari_h c ON c.kayit_no = k.kayit_no, cari_bakiye_pay(k, c, 1) p;
    INSERT INTO toplu.fatura_ozet_payi
    SELECT p.* FROM yeni k JOIN cari_h c ON c.kayit_no = k.kayit_no, fatura_ozet_pay(k, c, 1) p;
    INSERT INTO toplu.stok_bakiye_payi
    SELECT p.* FROM yeni k JOIN stok_h s ON s.kayit_no = k.kayit_no, stok_bakiye_pay(s, 1) p
    WHERE k.sil = 0;
    INSERT INTO toplu.stok_alis_payi
    SELECT p.* FROM yeni k JOIN stok_h s ON s.kayit_no = k.kayit_no
        JOIN cari_h c ON c.kayit_no = k.kayit_no, stok_alis_pay(k, c, s, 1) p;
    RETURN NULL;
END $$ LANGUAGE plpgsql;

CREATE FUNCTION toplu.cari_h_paylari() RETURNS trigger AS $$
BEGIN
    INSERT INTO toplu.mali_ozet_payi
    SELECT p.* FROM yeni c JOIN kayit k ON k.kayit_no = c.kayit_no, mali_ozet_pay(k, c, 1) p;
    INSERT INTO toplu.cari_bakiye_payi
    SELECT p.* FROM yeni c JOIN kayit k ON k.kayit_no = c.kayit_no, cari_bakiye_pay(k, c, 1) p;
    INSERT INTO toplu.fatura_ozet_payi
    SELECT p.* FROM yeni c JOIN kayit k ON k.kayit_no = c.kayit_no, fatura_ozet_pay(k, c, 1) p;
    INSERT INTO toplu.stok_alis_payi
    SELECT p.* FROM yeni c JOIN kayit k ON k.kayit_no = c.kayit_no
        JOIN stok_h s ON s.kayit_no = c.kayit_no, stok_alis_pay(k, c, s, 1) p;
    RETURN NULL;
END $$ LANGUAGE plpgsql;

CREATE FUNCTION toplu.stok_h_paylari() RETURNS trigger AS $$
BEGIN
    INSERT INTO toplu.stok_bakiye_payi
    SELECT p.* FROM yeni s JOIN kayit k ON k.kayit_no = s.kayit_no, stok_bakiye_pay(s, 1) p
    WHERE k.sil = 0;
    INSERT INTO toplu.stok_alis_payi
    SELECT p.* FROM yeni s JOIN kayit k ON k.kayit_no = s.kayit_no
        JOIN cari_h c ON c.kayit_no = s.kayit_no, stok_alis_pay(k, c, s, 1) p;
    RETURN NULL;
END $$ LANGUAGE plpgsql;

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
