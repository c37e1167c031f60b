-- SQLite writes one posting's sums in place without the cost a server pays for it, so a
-- bulk writer needs nothing of its own here.
SELECT 1;
