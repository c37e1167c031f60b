#!/usr/bin/python3
"""Makes data/Sablon/Stekstre.xlsx, the template of one stock card's movement statement: the
period in B4 and B5 and one row per movement from row 8, columns A to I.
Run: /usr/bin/python3 scripts/sablonlar/Stekstre.py
"""
from liste import KUR, METIN, TUTAR, kaydet, liste

SUTUNLAR = [("Tarih", 11, METIN), ("Evrak No.", 16, METIN), ("Evrak Türü", 18, METIN),
            ("Hesap Adı", 28, METIN), ("G/Ç", 5, METIN), ("Miktar", 10, METIN),
            ("Birim", 8, METIN), ("Birim Fiyat", 13, TUTAR), ("Döviz Kuru", 12, KUR)]

kaydet(liste("STOK HAREKET EKSTRESİ", [("A4", "B4", "Baş. Tarihi"), ("A5", "B5", "Bit. Tarihi")],
             7, SUTUNLAR, "landscape"), "Stekstre.xlsx")
