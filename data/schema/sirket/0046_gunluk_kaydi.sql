-- The postings the journal grid wrote itself. The grid shows every posting of a month, but
-- rewrites only its own: a posting of an invoice, an expense or another document is one part
-- of that document (its VAT, its cost, its totals) and is changed in the document's window.
CREATE TABLE Gunluk_Kaydi (
    Kayit_No INTEGER NOT NULL PRIMARY KEY
);
