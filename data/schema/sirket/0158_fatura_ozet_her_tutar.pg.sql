-- The invoice summary holds what the invoice list's amount columns show: every posting's YTL,
-- USD and EURO amounts, whatever currency it was made in (a USD invoice's YTL value counts in the
-- YTL column, as the list shows it there). The server's row and statement triggers all take an
-- invoice posting's share from this one function.
CREATE OR REPLACE FUNCTION fatura_ozet_pay(k kayit, c cari_h, isaret INTEGER)
RETURNS SETOF toplu.fatura_ozet_payi AS $$
    SELECT k.tarih, k.evrak_no, k.evrak_kodu, h.gr, h.mid,
        isaret * COALESCE(c.tutar_ytl, 0), isaret * COALESCE(c.tutar_dvz1, 0),
        isaret * COALESCE(c.tutar_dvz2, 0), isaret
    FROM (SELECT CASE WHEN k.evrak_kodu IN (2, 3) THEN k.a_hs ELSE k.b_hs END AS hs,
        CASE WHEN k.evrak_kodu IN (2, 3) THEN k.a_gr ELSE k.b_gr END AS gr,
        CASE WHEN k.evrak_kodu IN (2, 3) THEN k.a_mid ELSE k.b_mid END AS mid) AS h
    WHERE (k.sil <> 0 OR k.evrak_kodu IS NULL OR k.evrak_kodu NOT IN (1, 2, 3, 4)
        OR k.evrak_no IS NULL OR k.evrak_no = '' OR k.tarih IS NULL OR h.hs IS NULL
        OR h.hs NOT IN (120, 320) OR h.gr IS NULL OR h.mid IS NULL) IS NOT TRUE
$$ LANGUAGE sql IMMUTABLE;
