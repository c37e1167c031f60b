#!/usr/bin/python3
"""Makes data/Sablon/MstrLstYD.xlsx, the template of the customer list: one row per account from
row 7, columns A to L.
Run: /usr/bin/python3 scripts/sablonlar/MstrLstYD.py
"""
from liste import METIN, kaydet, liste

SUTUNLAR = [("Kodu", 10, METIN), ("Tam Ünvanı", 32, METIN), ("V.Dairesi", 16, METIN),
            ("V.No.", 14, METIN), ("Adres", 30, METIN), ("Şehir", 10, METIN),
            ("İlçe", 14, METIN), ("1.Tel", 14, METIN), ("2.Tel", 14, METIN),
            ("Fax No.", 14, METIN), ("E-Mail", 22, METIN), ("Web", 22, METIN)]

kaydet(liste("MÜŞTERİ LİSTESİ", [], 6, SUTUNLAR, "landscape"), "MstrLstYD.xlsx")
