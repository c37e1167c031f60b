#!/usr/bin/python3
"""Makes data/Sablon/FtrList.xlsx, the invoice list's template: the dates in B3 and B4 and one
row per invoice from row 7, columns A to L.
Run: /usr/bin/python3 scripts/sablonlar/FtrList.py
"""
from liste import BELGE_TARIHLERI, KUR, METIN, TARIH, TUTAR, kaydet, liste

SUTUNLAR = [("Tarih", 11, TARIH), ("Evrak No.", 16, METIN), ("Evrak Türü", 18, METIN),
            ("Hesap Adı", 30, METIN), ("Açıklama", 24, METIN), ("BA", 4, METIN),
            ("Tutar YTL", 14, TUTAR), ("Tutar USD", 14, TUTAR), ("Tutar EURO", 14, TUTAR),
            ("Döviz Kuru", 11, KUR), ("Para Birimi", 10, METIN), ("Vade Tarihi", 11, TARIH)]

kaydet(liste("FATURA LİSTESİ", BELGE_TARIHLERI, 6, SUTUNLAR), "FtrList.xlsx")
