-- SQLite adds each stock movement and invoice posting to its kept sums as it comes (see
-- 0035_toplu_yazim.sqlite.sql).
SELECT 1;
