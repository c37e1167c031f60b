#!/usr/bin/python3
"""Makes data/Sablon/CekEkstre.xlsx, the cheque list the portfolio window exports.

The program writes the due-date range (B3, B4) and one listed cheque per row from row 7 (A..L).
The template holds the title, the range labels, the headings and the number and date formats.
"""
import os
import sys

from openpyxl import Workbook
from openpyxl.styles import Alignment, Border, Font, Side

from belge import a4_dikey

hedef = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
    os.path.dirname(__file__), "..", "..", "data", "Sablon", "CekEkstre.xlsx")

kitap = Workbook()
sayfa = kitap.active
sayfa.title = "Çekler"
ince = Side(style="thin")
kenar = Border(left=ince, right=ince, top=ince, bottom=ince)

sayfa["A1"] = "ÇEK LİSTESİ"
sayfa["A1"].font = Font(bold=True, size=14)
sayfa.merge_cells("A1:L1")
sayfa["A1"].alignment = Alignment(horizontal="center")
sayfa["A3"] = "Başlangıç Tarihi"
sayfa["A4"] = "Bitiş Tarihi"
for hucre in ("B3", "B4"):
    sayfa[hucre].number_format = "dd.mm.yyyy"
    sayfa[hucre].alignment = Alignment(horizontal="left")

basliklar = ["Bordro", "Tutar", "Para Birimi", "Vade", "Çek No.", "Bankası", "Şubesi",
             "Kimden / Kime", "Tarih", "Bordro", "Kime / Kimden", "Tarih"]
for sutun, baslik in enumerate(basliklar, start=1):
    hucre = sayfa.cell(row=6, column=sutun, value=baslik)
    hucre.font = Font(bold=True)
    hucre.border = kenar
    hucre.alignment = Alignment(horizontal="center")

for satir in range(7, 1000):
    sayfa[f"B{satir}"].number_format = "#,##0.00"
    for sutun in "DIL":
        sayfa[f"{sutun}{satir}"].number_format = "dd.mm.yyyy"

for sutun, genislik in zip("ABCDEFGHIJKL", (11, 14, 10, 11, 11, 18, 16, 24, 11, 11, 24, 11)):
    sayfa.column_dimensions[sutun].width = genislik

a4_dikey(sayfa)
kitap.save(hedef)
