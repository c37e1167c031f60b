#!/usr/bin/python3
"""Makes data/Sablon/Smizan.xlsx, the template of the stock balance: today in G2, headings in
row 4 and one row per grid row from row 5, columns A to I in the lot layout (column A, the lot,
is removed for the stock layout).
Run: /usr/bin/python3 scripts/sablonlar/Smizan.py
"""
from liste import METIN, MIKTAR, TUTAR, kaydet, liste

SUTUNLAR = [("Lot No.", 10, METIN), ("Stok Kodu", 14, METIN), ("Stok Adı", 32, METIN),
            ("Grubu", 18, METIN), ("Açıklama", 28, METIN), ("Miktar", 12, MIKTAR),
            ("Birim", 11, METIN), ("Ort.Al.Fyt.", 14, TUTAR), ("Tutar", 16, TUTAR)]

kaydet(liste("STOK MİZAN", [("F2", "G2", "Tarih")], 4, SUTUNLAR, "landscape"), "Smizan.xlsx")
