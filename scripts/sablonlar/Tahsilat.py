#!/usr/bin/python3
"""The cash receipt: the company header in A1 to A5, the date in I2, the title in A6, the amount
in A7 and the sentence with the amount in words in A10, which the cash windows fill."""
from openpyxl import Workbook
from openpyxl.styles import Alignment, Border, Font, Side

from belge import kaydet, yazilan

INCE = Side(style="thin")

kitap = Workbook()
sayfa = kitap.active
sayfa.title = "Sayfa1"
for harf in "ABCDEFGHI":
    sayfa.column_dimensions[harf].width = 10
sayfa.column_dimensions["I"].width = 12

sayfa["A1"].font = Font(bold=True, size=14)
for r in range(2, 6):
    sayfa[f"A{r}"].font = Font(size=9)
sayfa["H2"] = "Tarih :"
sayfa["H2"].font = Font(bold=True)
sayfa["H2"].alignment = Alignment(horizontal="right")
sayfa["I2"].number_format = "dd.mm.yyyy"
sayfa["I2"].alignment = Alignment(horizontal="left")

sayfa.merge_cells("A6:I6")
sayfa["A6"].font = Font(bold=True, size=16)
sayfa["A6"].alignment = Alignment(horizontal="center")
sayfa.merge_cells("A7:I7")
sayfa["A7"].font = Font(bold=True, size=12)
sayfa["A7"].alignment = Alignment(horizontal="right")

sayfa.merge_cells("A10:I13")
sayfa["A10"].alignment = Alignment(wrap_text=True, vertical="top")
for r in range(10, 14):
    for harf in "ABCDEFGHI":
        sol = INCE if harf == "A" else None
        sag = INCE if harf == "I" else None
        ust = INCE if r == 10 else None
        alt = INCE if r == 13 else None
        sayfa[f"{harf}{r}"].border = Border(left=sol, right=sag, top=ust, bottom=alt)

sayfa["B16"] = "Teslim Eden"
sayfa["G16"] = "Teslim Alan"
for hucre in ("B16", "G16"):
    sayfa[hucre].font = Font(bold=True)
    sayfa[hucre].alignment = Alignment(horizontal="center")
sayfa["B18"].border = Border(bottom=INCE)
sayfa["G18"].border = Border(bottom=INCE)

sayfa.print_area = "A1:I18"
yazilan(kitap, "Unvan", "A1:G1")
yazilan(kitap, "Tarih", "I2")
yazilan(kitap, "Yazi", "A10")
kaydet(kitap, "Tahsilat.xlsx")
