#!/usr/bin/python3
"""The shipment cover letter: the firm's title in A1, the salutation in A3 with the city in D4,
the period and invoice sentences in A6 and A7, the trip list from the model row 10 (columns A
to N, no merged cells there) and the totals under it in L and N, which the statement fills."""
from openpyxl import Workbook
from openpyxl.styles import Alignment, Border, Font, Side

from belge import kaydet, yazilan

INCE = Side(style="thin")
KUTU = Border(left=INCE, right=INCE, top=INCE, bottom=INCE)

kitap = Workbook()
sayfa = kitap.active
sayfa.title = "Sayfa1"
GENISLIK = {"A": 5, "B": 9, "C": 11, "D": 10, "E": 10, "F": 18, "G": 18, "H": 16, "I": 16,
            "J": 18, "K": 9, "L": 13, "M": 11, "N": 13}
for harf, en in GENISLIK.items():
    sayfa.column_dimensions[harf].width = en

sayfa.merge_cells("A1:N1")
sayfa["A1"].font = Font(bold=True, size=14)
sayfa["A1"].alignment = Alignment(horizontal="center")
sayfa.merge_cells("A3:N3")
sayfa["A3"].font = Font(bold=True, size=11)
sayfa["C4"] = "Şehir :"
sayfa["C4"].font = Font(bold=True)
sayfa["C4"].alignment = Alignment(horizontal="right")
for satir in (6, 7):
    sayfa.merge_cells(f"A{satir}:N{satir}")
    sayfa[f"A{satir}"].alignment = Alignment(wrap_text=True, vertical="top")
    sayfa.row_dimensions[satir].height = 30

BASLIKLAR = ["Sıra", "Sefer No.", "Tarih", "Karne No.", "Plaka", "Gönderen", "Alıcı",
             "Yükleme Yeri", "Boşaltma Yeri", "Malın Cinsi", "Adet/Kg", "Birim", "Fiyat",
             "Tutar YTL"]
for i, baslik in enumerate(BASLIKLAR):
    hucre = sayfa.cell(row=9, column=i + 1, value=baslik)
    hucre.font = Font(bold=True)
    hucre.alignment = Alignment(horizontal="center", wrap_text=True)
    hucre.border = KUTU
# The model row: bordered, amounts with two decimals; the program copies its format down.
for i in range(14):
    hucre = sayfa.cell(row=10, column=i + 1)
    hucre.border = KUTU
    if i in (12, 13):
        hucre.number_format = "#,##0.00"
        hucre.alignment = Alignment(horizontal="right")
    elif i in (5, 6, 7, 8, 9):
        hucre.alignment = Alignment(horizontal="left")
    else:
        hucre.alignment = Alignment(horizontal="center")

yazilan(kitap, "Unvan", "A1")
yazilan(kitap, "Tarih", "C10")
yazilan(kitap, "Tutar", "L10", "N10")
sayfa.page_setup.orientation = "landscape"
sayfa.page_setup.fitToWidth = 1
kaydet(kitap, "SevkDty.xlsx")
