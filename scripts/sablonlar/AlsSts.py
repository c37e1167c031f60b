#!/usr/bin/python3
"""Makes data/Sablon/AlsSts.xlsx, the template of the purchase and sales report: the title in
B1, today in I2, the headings the program writes in row 4 and the rows from row 5, columns A to
J with the lot in column A (removed when the report has no lots).
Run: /usr/bin/python3 scripts/sablonlar/AlsSts.py
"""
from openpyxl.styles import Font

from liste import METIN, MIKTAR, TUTAR, kaydet, liste

SUTUNLAR = [("", 10, METIN), ("", 14, METIN), ("", 30, METIN), ("", 16, METIN),
            ("", 16, METIN), ("", 24, METIN), ("", 12, MIKTAR), ("", 10, METIN),
            ("", 14, TUTAR), ("", 16, TUTAR), ("", 16, TUTAR)]

kitap = liste("Alış Satış", [("H2", "I2", "Tarih")], 4, SUTUNLAR, "landscape")
sayfa = kitap.active
sayfa.unmerge_cells("A1:K1")
sayfa["A1"] = None
sayfa.title = "Alis Satis"
sayfa["B1"].font = Font(bold=True, size=14)
kaydet(kitap, "AlsSts.xlsx")
