#!/usr/bin/python3
"""Makes data/Sablon/Azalan.xlsx, the template of the decreasing-stock report: the supplier's
title in B4, today in G2 and one row per card from row 7, columns A to G.
Run: /usr/bin/python3 scripts/sablonlar/Azalan.py
"""
from openpyxl.styles import Font

from liste import METIN, MIKTAR, kaydet, liste, yazilan

SUTUNLAR = [("Stok Kodu", 14, METIN), ("Stok Adı", 32, METIN), ("Grubu", 18, METIN),
            ("Açıklama", 28, METIN), ("Miktar", 12, MIKTAR), ("Min.", 12, MIKTAR),
            ("Eksik", 12, MIKTAR)]

kitap = liste("AZALAN STOKLAR", [("F2", "G2", "Tarih")], 6, SUTUNLAR, "landscape")
sayfa = kitap.active
sayfa["A4"] = "Alınan Firma"
sayfa["A4"].font = Font(bold=True)
yazilan(kitap, "Unvan", "B4:E4")
kaydet(kitap, "Azalan.xlsx")
