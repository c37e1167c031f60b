#!/usr/bin/python3
"""Makes data/Sablon/DtyEkstre.xlsx, the detailed statement's template: the title in B2, the
period in B4 and B5, the balance labels in G3 to G5 with the balances in J3 to L5, and one row
per posting from row 8, columns A to O.
Run: /usr/bin/python3 scripts/sablonlar/DtyEkstre.py
"""
from openpyxl.styles import Font

from liste import KUR, METIN, MIKTAR, TARIH, TUTAR, kaydet, liste, yazilan

SUTUNLAR = [("Tarih", 11, TARIH), ("Evrak No.", 16, METIN), ("Evrak Türü", 16, METIN),
            ("Stok Kodu", 11, METIN), ("Stok Adı", 24, METIN), ("Miktar", 9, MIKTAR),
            ("Birim", 7, METIN), ("Birim Fiyat", 13, TUTAR), ("BA", 4, METIN),
            ("Tutar YTL", 13, TUTAR), ("Tutar USD", 13, TUTAR), ("Tutar EURO", 13, TUTAR),
            ("Pr.Brm.", 7, METIN), ("Döviz Kuru", 10, KUR), ("Vade", 11, TARIH)]

kitap = liste("DETAYLI EKSTRE", [("A4", "B4", "Baş. Tarihi"), ("A5", "B5", "Bit. Tarihi")], 7,
              SUTUNLAR, "landscape")
sayfa = kitap.active
sayfa["A2"] = "Hesap Adı"
sayfa["A2"].font = Font(bold=True)
yazilan(kitap, "Unvan", "B2:E2")
yazilan(kitap, "Tutar", "J3:L5")
for baslik, hucre in (("YTL", "J2"), ("USD", "K2"), ("EURO", "L2")):
    sayfa[hucre] = baslik
    sayfa[hucre].font = Font(bold=True)
for satir in (3, 4, 5):
    sayfa[f"G{satir}"].font = Font(bold=True)
    for sutun in "JKL":
        sayfa[f"{sutun}{satir}"].number_format = TUTAR
kaydet(kitap, "DtyEkstre.xlsx")
