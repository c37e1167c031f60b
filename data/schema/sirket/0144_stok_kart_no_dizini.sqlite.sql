-- SQLite plans the look-up of a card by its number well without it (see the server's step).
SELECT 1;
