#!/usr/bin/env python3
"""Writes the statements that keep Mali_Ozet: its fill from the ledger as it is
(0041_mali_ozet_doldur.sql) and the SQLite triggers (0041_mali_ozet_tetik.sqlite.sql). A
posting's share is the same expression in each, so the kept sums are what the ledger sums give.
SQLite triggers share no bodies, so each one's statement is made here from one form. Run it again
after changing a form."""
import os

KOK = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
KLASOR = os.path.join(KOK, "data", "schema", "sirket")

# An account outside the packed range counts as the highest one, which no statement places.
EN_BUYUK = 999999
ONDALIKLAR = range(5)


def hesap(k, sutun):
    return f"CASE WHEN {k}.{sutun} BETWEEN 0 AND {EN_BUYUK} THEN {k}.{sutun} ELSE {EN_BUYUK} END"


def tutarlar(c, carpan):
    return ", ".join(
        f"{carpan}CAST(ROUND({c}.Tutar_Ytl * {10 ** d}) AS BIGINT) AS t{d}" for d in ONDALIKLAR)


SUTUNLAR = ", ".join(f"Tutar{d}" for d in ONDALIKLAR)


def secim(k, c, carpan, kaynak):
    return f"""SELECT {k}.Tarih AS Tarih, {hesap(k, "B_Hs")} AS B_Hs,
    {hesap(k, "A_Hs")} AS A_Hs,
    CASE WHEN {k}.Evrak_Kodu IN (3, 4) THEN {k}.Evrak_Kodu ELSE 0 END AS Tur,
    {tutarlar(c, carpan)}, {carpan.rstrip(" *") or "1"} AS n
FROM {kaynak}
    AND {k}.Sil = 0 AND {k}.Tarih IS NOT NULL AND {c}.Tutar_Ytl IS NOT NULL
    AND COALESCE({k}.Evrak_Kodu, 0) NOT IN (5, 6)"""


def pay(k, c, isaret, kaynak):
    guncelle = ", ".join(f"Tutar{d} = Tutar{d} + excluded.Tutar{d}" for d in ONDALIKLAR)
    return f"""INSERT INTO Mali_Ozet (Tarih, B_Hs, A_Hs, Tur, {SUTUNLAR}, Adet)
{secim(k, c, f"{isaret} * ", kaynak)}
ON CONFLICT (Tarih, B_Hs, A_Hs, Tur) DO UPDATE SET {guncelle},
    Adet = Adet + excluded.Adet"""


def doldur():
    toplamlar = ", ".join(f"SUM(t{d})" for d in ONDALIKLAR)
    ic = secim("k", "c", "", "Kayit k INNER JOIN Cari_H c ON c.Kayit_No = k.Kayit_No WHERE 1 = 1")
    return f"""-- The ledger summed per day, main accounts of both sides and return kind, so that the income
-- statement and the balance sheet read a few rows per day instead of every posting: the live
-- postings with an amount, dispatch notes left out, each amount in minor units of 0 to 4
-- decimals, rounded one posting at a time as the statements round it, and how many postings
-- made a row. Triggers of each engine keep it; it starts from the ledger as it is. Made by
-- scripts/sema/mali_ozet_tetik.py.
INSERT INTO Mali_Ozet (Tarih, B_Hs, A_Hs, Tur, {SUTUNLAR}, Adet)
SELECT Tarih, B_Hs, A_Hs, Tur, {toplamlar}, SUM(n) FROM (
{ic}
) s GROUP BY Tarih, B_Hs, A_Hs, Tur;
"""


def tetik(ad, olay, tablo, kosul, govdeler):
    basi = f"CREATE TRIGGER {ad} AFTER {olay} ON {tablo}"
    if kosul:
        basi += f"\n    FOR EACH ROW WHEN {kosul}"
    return basi + " BEGIN\n" + "; ".join(govdeler) + "; END;\n"


def tetikler():
    def kayit_payi(satir, isaret):
        return pay(satir, "c", isaret, f"Cari_H c WHERE c.Kayit_No = {satir}.Kayit_No")

    def cari_payi(satir, isaret):
        return pay("k", satir, isaret, f"Kayit k WHERE k.Kayit_No = {satir}.Kayit_No")

    kayit_sutunlari = ["Kayit_No", "Tarih", "B_Hs", "A_Hs", "Evrak_Kodu", "Sil"]
    cari_sutunlari = ["Kayit_No", "Tutar_Ytl"]

    def degisti(sutunlar):
        return "\n    OR ".join(f"OLD.{s} IS NOT NEW.{s}" for s in sutunlar)

    parcalar = [
        "-- SQLite keeps Mali_Ozet by triggers: every writer of Kayit and Cari_H, whichever it "
        "is, moves\n-- it in its own transaction. A change takes the old rows' share away and "
        "adds the new one's;\n-- only a change of a column the sums read runs a body. Made by "
        "scripts/sema/mali_ozet_tetik.py.\n",
        tetik("Mali_Ozet_Kayit_Ekle", "INSERT", "Kayit", "NEW.Sil = 0", [kayit_payi("NEW", 1)]),
        tetik("Mali_Ozet_Kayit_Sil", "DELETE", "Kayit", "OLD.Sil = 0", [kayit_payi("OLD", -1)]),
        tetik("Mali_Ozet_Kayit_Degistir",
              "UPDATE OF " + ", ".join(kayit_sutunlari), "Kayit", degisti(kayit_sutunlari),
              [kayit_payi("OLD", -1), kayit_payi("NEW", 1)]),
        tetik("Mali_Ozet_CariH_Ekle", "INSERT", "Cari_H", None, [cari_payi("NEW", 1)]),
        tetik("Mali_Ozet_CariH_Sil", "DELETE", "Cari_H", None, [cari_payi("OLD", -1)]),
        tetik("Mali_Ozet_CariH_Degistir",
              "UPDATE OF " + ", ".join(cari_sutunlari), "Cari_H", degisti(cari_sutunlari),
              [cari_payi("OLD", -1), cari_payi("NEW", 1)]),
    ]
    return "\n".join(parcalar)


def yaz(ad, metin):
    with open(os.path.join(KLASOR, ad), "w", encoding="utf-8") as f:
        f.write(metin)


yaz("0041_mali_ozet_doldur.sql", doldur())
yaz("0041_mali_ozet_tetik.sqlite.sql", tetikler())
