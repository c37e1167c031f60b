#!/usr/bin/python3
"""Makes data/Sablon/CekBordro.xlsx, the cheque batch sheet the batch window fills.

The program writes the company header (A1:A5), the batch date and number (G3, G4), one cheque
per row from row 9 (A..G), the dashes, three currency totals with their words, and the closing
sentence. The template holds the titles, headings, borders and the formats of those cells.
"""
import os
import sys

from openpyxl import Workbook
from openpyxl.styles import Alignment, Border, Font, Side

from belge import a4_dikey

hedef = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
    os.path.dirname(__file__), "..", "..", "data", "Sablon", "CekBordro.xlsx")

kitap = Workbook()
sayfa = kitap.active
sayfa.title = "Bordro"
ince = Side(style="thin")
kenar = Border(left=ince, right=ince, top=ince, bottom=ince)

sayfa["A1"].font = Font(bold=True, size=14)
sayfa.merge_cells("A1:E1")
for satir in range(2, 6):
    sayfa[f"A{satir}"].font = Font(size=9)
sayfa["F1"] = "ÇEK BORDROSU"
sayfa["F1"].font = Font(bold=True, size=14)
sayfa["F3"] = "Tarih :"
sayfa["F4"] = "Bordro No :"
sayfa["G3"].number_format = "dd.mm.yyyy"
for hucre in ("F3", "F4"):
    sayfa[hucre].font = Font(bold=True)
    sayfa[hucre].alignment = Alignment(horizontal="right")

basliklar = ["Çek No", "Hesap No", "Bankası", "Şubesi", "Vade Tarihi", "Tutar", "Pr.Brm."]
for sutun, baslik in enumerate(basliklar, start=1):
    hucre = sayfa.cell(row=8, column=sutun, value=baslik)
    hucre.font = Font(bold=True)
    hucre.border = kenar
    hucre.alignment = Alignment(horizontal="center")

# Room for a long batch: the lines, the totals below them and their words.
for satir in range(9, 200):
    sayfa[f"F{satir}"].number_format = "#,##0.00"
    sayfa[f"C{satir}"].font = Font(italic=True, size=9)

for sutun, genislik in zip("ABCDEFGH", (14, 16, 22, 18, 12, 16, 9, 4)):
    sayfa.column_dimensions[sutun].width = genislik

a4_dikey(sayfa)
kitap.save(hedef)
