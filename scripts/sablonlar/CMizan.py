#!/usr/bin/python3
"""Makes data/Sablon/CMizan.xlsx, the current-account trial balance's template: today's date in
E2 and one row per card from row 5 (key, title, the YTL, USD and EURO balances).
Run: /usr/bin/python3 scripts/sablonlar/CMizan.py
"""
from liste import METIN, TUTAR, kaydet, liste

SUTUNLAR = [("Hesap Kodu", 16, METIN), ("Hesap Adı/Ünvanı", 40, METIN), ("Tutar YTL", 16, TUTAR),
            ("Tutar USD", 16, TUTAR), ("Tutar EURO", 16, TUTAR)]

kaydet(liste("CARİ MİZAN", [("D2", "E2", "Tarih")], 4, SUTUNLAR, "landscape"), "CMizan.xlsx")
