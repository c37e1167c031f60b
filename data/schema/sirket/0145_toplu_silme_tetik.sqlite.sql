-- SQLite adds each posting to its kept sums as it comes and has no bulk sections (see
-- 0035_toplu_yazim.sqlite.sql).
SELECT 1;
