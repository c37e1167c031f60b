"""The common shape of the two statement templates (GelirGider.xlsx, Bilanco.xlsx).

The program writes the code (A), the caption (B) and the two amounts (E: an account's own,
F: a group's, subtotal's or total's, headed "Toplam") of each statement row under the heading
row; C and D are merged into B on every row, wide enough for the longest caption, so no
caption is cut. The rows down to the heading row (company, range, title, headings) repeat on
every printed page.
"""

from openpyxl import Workbook
from openpyxl.styles import Alignment, Border, Font, PatternFill, Side

from belge import kaydet, yazilan

GENISLIKLER = {"A": 12, "B": 54, "C": 8, "D": 8, "E": 18, "F": 18}


def sablon_yap(ad: str, sayfa_adi: str, baslik_satiri: int, satir_sayisi: int, ust) -> None:
    kitap = Workbook()
    sayfa = kitap.active
    sayfa.title = sayfa_adi
    ust(sayfa)
    ince = Side(style="thin")
    kenar = Border(left=ince, right=ince, top=ince, bottom=ince)
    dolgu = PatternFill("solid", fgColor="DDDDDD")
    for sutun, baslik in zip("ABEF", ["Ana Hsp.Kd.", "Hesap Adı", "Cari Dönem", "Toplam"]):
        hucre = sayfa[f"{sutun}{baslik_satiri}"]
        hucre.value = baslik
        hucre.font = Font(bold=True)
        hucre.fill = dolgu
        hucre.border = kenar
        hucre.alignment = Alignment(horizontal="center")
    sayfa.merge_cells(f"B{baslik_satiri}:D{baslik_satiri}")
    for sutun, genislik in GENISLIKLER.items():
        sayfa.column_dimensions[sutun].width = genislik
    for satir in range(baslik_satiri + 1, baslik_satiri + 1 + satir_sayisi):
        sayfa[f"A{satir}"].number_format = "@"
        sayfa[f"A{satir}"].alignment = Alignment(horizontal="center")
        sayfa[f"B{satir}"].number_format = "@"
        sayfa.merge_cells(f"B{satir}:D{satir}")
        for sutun in "EF":
            sayfa[f"{sutun}{satir}"].number_format = "#,##0.00;-#,##0.00"
        sayfa[f"F{satir}"].font = Font(bold=True)
    # Absolute rows: the office program repeats a relative "1:6" on no page but the first.
    sayfa.print_title_rows = f"$1:${baslik_satiri}"
    son = baslik_satiri + satir_sayisi
    yazilan(kitap, "Unvan", "A1:F1")
    yazilan(kitap, "Tutar", f"E{baslik_satiri + 1}:E{son}", f"F{baslik_satiri + 1}:F{son}")
    kaydet(kitap, ad)
