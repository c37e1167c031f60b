#!/usr/bin/python3
"""Makes data/Sablon/StEks.xlsx, the template of one account's sales and purchases by stock:
the account's title in B4, the dates in F4 and F5 and one row per stock row from row 8,
columns A to F.
Run: /usr/bin/python3 scripts/sablonlar/StEks.py
"""
from openpyxl.styles import Font

from liste import METIN, MIKTAR, TUTAR, kaydet, liste, yazilan

SUTUNLAR = [("Stok Kodu", 14, METIN), ("Stok Adı", 36, METIN), ("Miktar", 12, MIKTAR),
            ("Birim", 10, METIN), ("Birim Fyt.", 14, TUTAR), ("Tutar", 16, TUTAR)]

kitap = liste("STOK BAZLI CARİ EKSTRE", [("E4", "F4", "Baş.Tarihi"), ("E5", "F5", "Bit.Tarihi")],
              7, SUTUNLAR)
sayfa = kitap.active
sayfa["A4"] = "Hesap Adı"
sayfa["A4"].font = Font(bold=True)
sayfa["B4"].font = Font(bold=True)
yazilan(kitap, "Unvan", "B4:D4")
kaydet(kitap, "StEks.xlsx")
