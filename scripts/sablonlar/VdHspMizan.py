#!/usr/bin/python3
"""Makes data/Sablon/VdHspMizan.xlsx, the balance by due date's template: the start date in E2
and one row per due date, card and currency from row 5, columns A to F.
Run: /usr/bin/python3 scripts/sablonlar/VdHspMizan.py
"""
from liste import METIN, TARIH, TUTAR, kaydet, liste

SUTUNLAR = [("Vade Tarihi", 12, TARIH), ("Hesap Adı", 34, METIN), ("Borç", 15, TUTAR),
            ("Alacak", 15, TUTAR), ("Bakiye", 15, TUTAR), ("Pr.Brm.", 8, METIN)]

kaydet(liste("VADELİ HESAP MİZANI", [("D2", "E2", "Baş. Tarihi")], 4, SUTUNLAR, "landscape"),
       "VdHspMizan.xlsx")
