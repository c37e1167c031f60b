#!/usr/bin/env python3
"""Writes data/schema/sirket/0170_stok_eksi_acilis.sqlite.sql: the SQLite triggers that keep
Stok_Bakiye and Stok_Alis_Ozeti, made anew over the purchase sums that hold openings below
nothing apart (0014_stok_bakiye_tetik.sqlite.sql was made by an earlier form of this script, a
landed step left as it is). SQLite triggers share no bodies, so each one's statements are made
here from one form per kept table. A change of a form is a new step: point HEDEF at its file,
and make it drop the triggers it makes anew."""
import os

KOK = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
HEDEF = os.path.join(KOK, "data", "schema", "sirket", "0170_stok_eksi_acilis.sqlite.sql")

BAKIYE = """INSERT INTO Stok_Bakiye (Stok_Kodu, Birim1, Depo_Kodu, Miktar, Adet)
SELECT {s}.Stok_Kodu, COALESCE({s}.Birim1, ''), COALESCE({s}.Depo_Kodu, ''),
    {i} * COALESCE({s}.Giren1 - {s}.Cikan1, 0), {i}
FROM {kaynak}
    AND {k}.Sil = 0 AND {s}.Stok_Kodu IS NOT NULL
ON CONFLICT (Stok_Kodu, Birim1, Depo_Kodu) DO UPDATE SET
    Miktar = Miktar + excluded.Miktar, Adet = Adet + excluded.Adet"""

# An opening (posting kind 1) below nothing is kept apart from the purchases: 1, else 0.
EKSI_ACILIS = "CASE WHEN {k}.islem_Kod = 1 AND {s}.Giren1 < 0 THEN 1 ELSE 0 END"

ALIS = """INSERT INTO Stok_Alis_Ozeti (Stok_Kodu, Eksi_Acilis, Fiyat, Tutar, Tutar_Adet, Giren,
    Fiyat_Adet, Adet)
SELECT {k}.B_MID, """ + EKSI_ACILIS + """, COALESCE({c}.B_Fiyat, 0),
    {i} * COALESCE({c}.Tutar_Ytl, 0), {i} * ({c}.Tutar_Ytl IS NOT NULL), {i} * {s}.Giren1,
    {i} * ({c}.B_Fiyat IS NOT NULL), {i}
FROM {kaynak}
    AND {k}.Sil = 0 AND {k}.B_MID IS NOT NULL AND {k}.B_Hs IN (153, 0) AND {s}.Giren1 <> 0
ON CONFLICT (Stok_Kodu, Eksi_Acilis, Fiyat) DO UPDATE SET Tutar = Tutar + excluded.Tutar,
    Tutar_Adet = Tutar_Adet + excluded.Tutar_Adet, Giren = Giren + excluded.Giren,
    Fiyat_Adet = Fiyat_Adet + excluded.Fiyat_Adet, Adet = Adet + excluded.Adet"""


def kaynaklar(tablo, satir):
    """The rows one side of a change joins, per kept table (None where it moves none)."""
    no = f"{satir}.Kayit_No"
    if tablo == "Kayit":
        return (dict(k=satir, s="s", kaynak=f"Stok_H s WHERE s.Kayit_No = {no}"),
                dict(k=satir, s="s", c="c",
                     kaynak=f"Stok_H s INNER JOIN Cari_H c ON c.Kayit_No = s.Kayit_No\n"
                            f"    WHERE s.Kayit_No = {no}"))
    if tablo == "Stok_H":
        return (dict(k="k", s=satir, kaynak=f"Kayit k WHERE k.Kayit_No = {no}"),
                dict(k="k", s=satir, c="c",
                     kaynak=f"Kayit k INNER JOIN Cari_H c ON c.Kayit_No = k.Kayit_No\n"
                            f"    WHERE k.Kayit_No = {no}"))
    return (None,
            dict(k="k", s="s", c=satir,
                 kaynak=f"Kayit k INNER JOIN Stok_H s ON s.Kayit_No = k.Kayit_No\n"
                        f"    WHERE k.Kayit_No = {no}"))


def pay(tablo, satir, isaret):
    bakiye, alis = kaynaklar(tablo, satir)
    ifadeler = []
    for bicim, yer in ((BAKIYE, bakiye), (ALIS, alis)):
        if yer:
            ifadeler.append(bicim.format(i=isaret, **yer))
    return ifadeler


# The columns each table's balances read; an update of any other leaves them.
SUTUNLAR = {
    "Kayit": ["Kayit_No", "Sil", "B_Hs", "B_MID", "islem_Kod"],
    "Stok_H": ["Kayit_No", "Stok_Kodu", "Giren1", "Cikan1", "Birim1", "Depo_Kodu"],
    "Cari_H": ["Kayit_No", "B_Fiyat", "Tutar_Ytl"],
}

# A posting written or removed as voided moves nothing: its trigger need not run at all.
KOSUL = {"Kayit": ("NEW.Sil = 0", "OLD.Sil = 0")}


def tetik(tablo, ad, olay, govde, kosul=""):
    # The statement splitter of the schema steps ends a statement at a line ending in ";", so
    # the body's statements follow each other on the line where the one before ends.
    kosul = f"\n    FOR EACH ROW WHEN {kosul}" if kosul else ""
    return f"CREATE TRIGGER Stok_Bakiye_{ad} {olay} ON {tablo}{kosul} BEGIN\n" + \
        "; ".join(govde) + "; END;\n"


# The table of purchase sums with the kind in its key, emptied: the step's fill
# (0170_stok_eksi_acilis_doldur.sql) builds it again from the ledger.
TABLO = """CREATE TABLE Stok_Alis_Ozeti (
    Stok_Kodu VARCHAR(20) NOT NULL,
    Eksi_Acilis INTEGER NOT NULL DEFAULT 0,
    Fiyat DOUBLE PRECISION NOT NULL,
    Tutar DOUBLE PRECISION NOT NULL DEFAULT 0,
    Tutar_Adet INTEGER NOT NULL DEFAULT 0,
    Giren DOUBLE PRECISION NOT NULL DEFAULT 0,
    Fiyat_Adet INTEGER NOT NULL DEFAULT 0,
    Adet INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (Stok_Kodu, Eksi_Acilis, Fiyat)
) WITHOUT ROWID;
"""

TABLOLAR = ("Kayit", "Stok_H", "Cari_H")
OLAYLAR = ("Ekle", "Sil", "Degistir")


def main():
    parcalar = ["""-- An opening below nothing (posting kind 1, a negative quantity taken in at its negative
-- value) is no purchase: the purchase sums keep its share apart, under Eksi_Acilis = 1, so an
-- average of purchases leaves it out once the card is bought again. SQLite keeps the stock
-- balances by triggers: every writer of Kayit, Stok_H and Cari_H, whichever it is, moves them
-- in its own transaction. A change takes the old rows' share away and adds the new one's; a
-- row counts once the rows it joins are there, whatever the order they are written in. Only a
-- change of a column the balances read runs a body (a posting's kind among them). Made by
-- scripts/sema/stok_bakiye_tetik.py.
""", "".join(f"DROP TRIGGER Stok_Bakiye_{tablo.replace('_', '')}_{olay};\n"
             for tablo in TABLOLAR for olay in OLAYLAR),
                "DROP TABLE Stok_Alis_Ozeti;\n" + TABLO]
    for tablo in TABLOLAR:
        ad = tablo.replace("_", "")
        sutunlar = SUTUNLAR[tablo]
        degisti = "\n    OR ".join(f"OLD.{s} IS NOT NEW.{s}" for s in sutunlar)
        ekle, sil = KOSUL.get(tablo, ("", ""))
        parcalar.append(tetik(tablo, f"{ad}_Ekle", "AFTER INSERT", pay(tablo, "NEW", 1), ekle))
        parcalar.append(tetik(tablo, f"{ad}_Sil", "AFTER DELETE", pay(tablo, "OLD", -1), sil))
        parcalar.append(tetik(tablo, f"{ad}_Degistir",
                              "AFTER UPDATE OF " + ", ".join(sutunlar),
                              pay(tablo, "OLD", -1) + pay(tablo, "NEW", 1), degisti))
    with open(HEDEF, "w", encoding="utf-8") as f:
        f.write("\n".join(parcalar))


if __name__ == "__main__":
    main()
