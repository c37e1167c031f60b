-- SQLite's balance triggers read only the columns they need already (see the server's step).
SELECT 1;
