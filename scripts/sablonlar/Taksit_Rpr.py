#!/usr/bin/python3
"""Makes data/Sablon/Taksit_Rpr.xlsx, the instalment report's template.

The report fills B4 (the start date) and one row per instalment from row 7, columns A to J;
the template holds the titles, the headings and the formats of those cells.
Run: /usr/bin/python3 scripts/sablonlar/Taksit_Rpr.py
"""
from liste import KUR, METIN, TUTAR, kaydet, liste

SUTUNLAR = [("Fatura No.", 16, METIN), ("T.Say.", 7, METIN), ("Vade Tarihi", 12, METIN),
            ("Hesap Adı", 30, METIN), ("Açıklama", 28, METIN), ("Tutar", 14, TUTAR),
            ("Ödenen", 14, TUTAR), ("Kalan", 14, TUTAR), ("Para Birimi", 11, METIN),
            ("Döviz Kuru", 12, KUR)]

kitap = liste("TAKSİT RAPORU", [("A4", "B4", "Baş.Tarihi")], 6, SUTUNLAR)
kitap.active.title = "Taksit Raporu"
# The start date over B and C: B alone is as narrow as the instalment numbers.
kitap.active.merge_cells("B4:C4")
kaydet(kitap, "Taksit_Rpr.xlsx")
