#!/usr/bin/python3
"""Makes data/Sablon/Taksit_Rpr.xlsx, the instalment report's template.

The report fills B4 (the start date) and one row per instalment from row 7, columns A to J;
the template holds the titles, the headings and the formats of those cells.
Run: /usr/bin/python3 scripts/sablonlar/Taksit_Rpr.py
"""
from pathlib import Path

from openpyxl import Workbook
from openpyxl.styles import Alignment, Border, Font, PatternFill, Side

SATIR_SAYISI = 500  # rows formatted below the headings
BASLIKLAR = ["Fatura No.", "T.Say.", "Vade Tarihi", "Hesap Adı", "Açıklama", "Tutar",
             "Ödenen", "Kalan", "Para Birimi", "Döviz Kuru"]
GENISLIKLER = [12, 7, 12, 30, 28, 14, 14, 14, 11, 12]


def main() -> None:
    kitap = Workbook()
    sayfa = kitap.active
    sayfa.title = "Taksit Raporu"
    sayfa["A1"] = "TAKSİT RAPORU"
    sayfa["A1"].font = Font(bold=True, size=14)
    sayfa.merge_cells("A1:J1")
    sayfa["A1"].alignment = Alignment(horizontal="center")
    sayfa["A4"] = "Baş.Tarihi"
    sayfa["A4"].font = Font(bold=True)
    sayfa["B4"].number_format = "DD.MM.YYYY"
    sayfa["B4"].alignment = Alignment(horizontal="left")

    ince = Side(style="thin")
    kenar = Border(left=ince, right=ince, top=ince, bottom=ince)
    dolgu = PatternFill("solid", fgColor="DDDDDD")
    for sutun, (baslik, genislik) in enumerate(zip(BASLIKLAR, GENISLIKLER), start=1):
        hucre = sayfa.cell(row=6, column=sutun, value=baslik)
        hucre.font = Font(bold=True)
        hucre.border = kenar
        hucre.fill = dolgu
        hucre.alignment = Alignment(horizontal="center")
        sayfa.column_dimensions[hucre.column_letter].width = genislik
    for satir in range(7, 7 + SATIR_SAYISI):
        for sutun in range(1, 11):
            hucre = sayfa.cell(row=satir, column=sutun)
            if sutun in (6, 7, 8):
                hucre.number_format = "#,##0.00"
            elif sutun == 10:
                hucre.number_format = "#,##0.0000"
            else:
                hucre.number_format = "@"
    sayfa.print_title_rows = "6:6"
    sayfa.page_setup.orientation = "landscape"
    sayfa.page_setup.fitToWidth = 1
    sayfa.page_setup.fitToHeight = 0
    sayfa.sheet_properties.pageSetUpPr.fitToPage = True

    hedef = Path(__file__).resolve().parents[2] / "data" / "Sablon" / "Taksit_Rpr.xlsx"
    hedef.parent.mkdir(parents=True, exist_ok=True)
    kitap.save(hedef)


if __name__ == "__main__":
    main()
