#!/usr/bin/python3
"""Makes data/Sablon/StFytList.xlsx, the bulk pricing window's price list template.

The print fills H2 (today's date) and one row per card from row 7, columns A to I: code, name,
group, then each of the three prices followed by its currency; the template holds the titles,
the headings and the formats of those cells.
Run: /usr/bin/python3 scripts/sablonlar/StFytList.py
"""
from pathlib import Path

from openpyxl import Workbook
from openpyxl.styles import Alignment, Border, Font, PatternFill, Side

SATIR_SAYISI = 500  # rows formatted below the headings
BASLIKLAR = ["Stok Kodu", "Stok Adı", "Stok Grubu", "Fiyat 1", "Birim", "Fiyat 2", "Birim",
             "Fiyat 3", "Birim"]
GENISLIKLER = [14, 34, 22, 13, 7, 13, 7, 13, 7]
FIYAT_SUTUNLARI = (4, 6, 8)


def main() -> None:
    kitap = Workbook()
    sayfa = kitap.active
    sayfa.title = "Fiyat Listesi"
    sayfa["A1"] = "FİYAT LİSTESİ"
    sayfa["A1"].font = Font(bold=True, size=14)
    sayfa.merge_cells("A1:F1")
    sayfa["A1"].alignment = Alignment(horizontal="center")
    sayfa["G2"] = "Tarih"
    sayfa["G2"].font = Font(bold=True)
    sayfa["H2"].number_format = "DD.MM.YYYY"
    sayfa["H2"].alignment = Alignment(horizontal="left")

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
        for sutun in range(1, 10):
            hucre = sayfa.cell(row=satir, column=sutun)
            hucre.number_format = "#,##0.00##" if sutun in FIYAT_SUTUNLARI else "@"
    sayfa.print_title_rows = "6:6"
    sayfa.page_setup.orientation = "landscape"
    sayfa.page_setup.fitToWidth = 1
    sayfa.page_setup.fitToHeight = 0
    sayfa.sheet_properties.pageSetUpPr.fitToPage = True

    hedef = Path(__file__).resolve().parents[2] / "data" / "Sablon" / "StFytList.xlsx"
    hedef.parent.mkdir(parents=True, exist_ok=True)
    kitap.save(hedef)


if __name__ == "__main__":
    main()
