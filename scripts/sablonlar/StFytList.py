#!/usr/bin/python3
"""Makes data/Sablon/StFytList.xlsx, the bulk pricing window's price list template.

The print fills H2 (today's date) and one row per card from row 7, columns A to I: code, name,
group, then each of the three prices followed by its currency; the template holds the titles,
the headings and the formats of those cells.
Run: /usr/bin/python3 scripts/sablonlar/StFytList.py
"""
from liste import FIYAT, METIN, kaydet, liste

SUTUNLAR = [("Stok Kodu", 14, METIN), ("Stok Adı", 34, METIN), ("Stok Grubu", 22, METIN),
            ("Fiyat 1", 13, FIYAT), ("Birim", 7, METIN), ("Fiyat 2", 13, FIYAT),
            ("Birim", 7, METIN), ("Fiyat 3", 13, FIYAT), ("Birim", 7, METIN)]

kitap = liste("FİYAT LİSTESİ", [("G2", "H2", "Tarih")], 6, SUTUNLAR)
sayfa = kitap.active
sayfa.title = "Fiyat Listesi"
# The sheet name and the title over A to F as the price list has always had them.
sayfa.unmerge_cells("A1:I1")
sayfa.merge_cells("A1:F1")
kaydet(kitap, "StFytList.xlsx")
