#!/usr/bin/python3
"""Makes data/Sablon/CekBordro.xlsx, the cheque batch sheet the batch window fills.

The program writes the company header (A1:A5), the batch date and number (G3, G4), one cheque
per row from row 9 (A..G), the dashes, three currency totals with their words, and the closing
sentence. The template holds the titles, headings, borders and the formats of those cells.
"""
from openpyxl import Workbook
from openpyxl.styles import Alignment, Border, Font, Side

from belge import kaydet, yazilan

kitap = Workbook()
sayfa = kitap.active
sayfa.title = "Bordro"
ince = Side(style="thin")
kenar = Border(left=ince, right=ince, top=ince, bottom=ince)

# No merged cells: the program undoes them. The company's title runs on over B to E.
sayfa["A1"].font = Font(bold=True, size=14)
yazilan(kitap, "Unvan", "A1:E1")
for satir in range(2, 6):
    sayfa[f"A{satir}"].font = Font(size=9)
sayfa["F1"] = "ÇEK BORDROSU"
sayfa["F1"].font = Font(bold=True, size=14)
sayfa["F3"] = "Tarih :"
sayfa["F4"] = "Bordro No :"
sayfa["G3"].number_format = "dd.mm.yyyy"
sayfa["G3"].alignment = Alignment(horizontal="left")
yazilan(kitap, "Tarih", "G3")
# The batch number runs on into H.
yazilan(kitap, "BelgeNo", "G4:H4")
for hucre in ("F3", "F4"):
    sayfa[hucre].font = Font(bold=True)
    sayfa[hucre].alignment = Alignment(horizontal="right")

basliklar = ["Çek No", "Hesap No", "Bankası", "Şubesi", "Vade Tarihi", "Tutar", "Pr.Brm."]
for sutun, baslik in enumerate(basliklar, start=1):
    hucre = sayfa.cell(row=8, column=sutun, value=baslik)
    hucre.font = Font(bold=True)
    hucre.border = kenar
    hucre.alignment = Alignment(horizontal="center")

# Room for a long batch: the lines, the totals below them and their words. A total's words
# stand in C and run on over D and E, up to the total in F (C does not shrink, or they could
# not run on); a long branch name shrinks to its column.
SON = 199
for satir in range(9, SON + 1):
    sayfa[f"F{satir}"].number_format = "#,##0.00"
    sayfa[f"C{satir}"].font = Font(size=9)
    sayfa[f"D{satir}"].alignment = Alignment(shrink_to_fit=True)
yazilan(kitap, "Banka", f"C9:C{SON}", f"D9:D{SON}")
yazilan(kitap, "Tarih", f"E9:E{SON}")
yazilan(kitap, "Tutar", f"F9:F{SON}")
yazilan(kitap, "Yazi", f"C10:E{SON}")

for sutun, genislik in zip("ABCDEFGH", (14, 16, 38, 32, 15, 16, 12, 6)):
    sayfa.column_dimensions[sutun].width = genislik

# Across the page: the bank, the branch and a total's words take more than a portrait page
# holds at a readable size.
sayfa.page_setup.orientation = "landscape"
# A long batch repeats its headings on every page.
sayfa.print_title_rows = "$8:$8"
kaydet(kitap, "CekBordro.xlsx")
