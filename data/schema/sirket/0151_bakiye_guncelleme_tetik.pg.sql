-- The balances' update triggers took every rewritten posting's share away and added it back,
-- whatever column changed (an import rewrites each stored opening, mostly as it was): they run
-- now only when a column the balance reads changes, as the other sums' update triggers do.

DROP TRIGGER kayit_bakiye ON kayit;
CREATE TRIGGER kayit_bakiye AFTER UPDATE OF kayit_no, sil, evrak_kodu, b_hs, b_gr, b_mid, a_hs,
    a_gr, a_mid ON kayit
    FOR EACH ROW
    WHEN (OLD.kayit_no IS DISTINCT FROM NEW.kayit_no OR OLD.sil IS DISTINCT FROM NEW.sil
        OR OLD.evrak_kodu IS DISTINCT FROM NEW.evrak_kodu OR OLD.b_hs IS DISTINCT FROM NEW.b_hs
        OR OLD.b_gr IS DISTINCT FROM NEW.b_gr OR OLD.b_mid IS DISTINCT FROM NEW.b_mid
        OR OLD.a_hs IS DISTINCT FROM NEW.a_hs OR OLD.a_gr IS DISTINCT FROM NEW.a_gr
        OR OLD.a_mid IS DISTINCT FROM NEW.a_mid)
    EXECUTE FUNCTION kayit_bakiye_tetik();

DROP TRIGGER cari_h_bakiye ON cari_h;
CREATE TRIGGER cari_h_bakiye AFTER UPDATE OF kayit_no, islem_dvz, tutar_ytl, tutar_dvz1,
    tutar_dvz2 ON cari_h
    FOR EACH ROW
    WHEN (OLD.kayit_no IS DISTINCT FROM NEW.kayit_no OR OLD.islem_dvz IS DISTINCT FROM NEW.islem_dvz
        OR OLD.tutar_ytl IS DISTINCT FROM NEW.tutar_ytl
        OR OLD.tutar_dvz1 IS DISTINCT FROM NEW.tutar_dvz1
        OR OLD.tutar_dvz2 IS DISTINCT FROM NEW.tutar_dvz2)
    EXECUTE FUNCTION cari_h_bakiye_tetik();

