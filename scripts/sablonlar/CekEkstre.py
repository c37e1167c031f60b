#!/usr/bin/python3
"""Makes data/Sablon/CekEkstre.xlsx, the cheque list the portfolio window exports.

The program writes the due-date range (B3, B4) and one listed cheque per row from row 7 (A..L).
The template holds the title, the range labels, the headings and the number and date formats.
"""
from openpyxl import Workbook
from openpyxl.styles import Alignment, Border, Font, Side

from belge import kaydet, yazilan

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

SON = 999
for satir in range(7, SON + 1):
    sayfa[f"B{satir}"].number_format = "#,##0.00"
    for sutun in "DIL":
        sayfa[f"{sutun}{satir}"].number_format = "dd.mm.yyyy"
    # Long names shrink to their columns rather than run under the next one.
    for sutun in "FGHK":
        sayfa[f"{sutun}{satir}"].alignment = Alignment(shrink_to_fit=True)
yazilan(kitap, "Tarih", "B3", "B4", f"D7:D{SON}", f"I7:I{SON}", f"L7:L{SON}")
yazilan(kitap, "BelgeNo", f"A7:A{SON}", f"J7:J{SON}")
yazilan(kitap, "Tutar", f"B7:B{SON}")
yazilan(kitap, "Banka", f"F7:F{SON}", f"G7:G{SON}")
yazilan(kitap, "Unvan", f"H7:H{SON}", f"K7:K{SON}")

for sutun, genislik in zip("ABCDEFGHIJKL", (16, 14, 10, 11, 11, 20, 20, 24, 11, 16, 24, 11)):
    sayfa.column_dimensions[sutun].width = genislik

# The headings on every page of a long list.
sayfa.print_title_rows = "$6:$6"
kaydet(kitap, "CekEkstre.xlsx")
