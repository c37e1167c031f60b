"""The shared layout of the document templates (invoice, dispatch note, order): a title, the
party's block, the document's number and dates, the rates and description, the line table from
row 15 to 39 and the totals under it. Only what surrounds the filled cells is written here; the
program fills the cells that the layout rows of Dzyn name."""

import datetime
import os
import sys

from openpyxl import Workbook
from openpyxl.styles import Alignment, Border, Font, Side

INCE = Side(style="thin")
KUTU = Border(left=INCE, right=INCE, top=INCE, bottom=INCE)
ALT = Border(bottom=INCE)
TUTAR = "#,##0.00"
MIKTAR = "#,##0.##"

ILK_KALEM = 15
SON_KALEM = 39

# Line columns in the order of the layout rows: heading, width, number format.
KALEM_SUTUNLARI = [
    ("A", "Stok Kodu", 14, None),
    ("B", "Stok Adı", 30, None),
    ("C", "Açıklama", 18, None),
    ("D", "Miktar", 9, MIKTAR),
    ("E", "Birim", 7, None),
    ("F", "Birim Fiyat", 12, TUTAR),
    ("G", "KDV %", 6, "0"),
    ("H", "İsk.%", 6, "0.##"),
    ("I", "İskonto", 11, TUTAR),
    ("J", "Tutar", 14, TUTAR),
]

TOPLAMLAR = [
    (40, "TOPLAM"),
    (41, "İSKONTO"),
    (42, "ARA TOPLAM"),
    (43, "KDV"),
    (44, "GENEL TOPLAM"),
]


def etiket(sayfa, hucre, metin, kalin=True):
    sayfa[hucre] = metin
    sayfa[hucre].font = Font(bold=kalin)


def belge(baslik, no_etiketi, tarih_etiketi, vade=True, ilce=True, aciklama_sutunu=True):
    kitap = Workbook()
    sayfa = kitap.active
    sayfa.title = "Sayfa1"
    for harf, _, genislik, _ in KALEM_SUTUNLARI:
        sayfa.column_dimensions[harf].width = genislik

    sayfa.merge_cells("A1:J2")
    sayfa["A1"] = baslik
    sayfa["A1"].font = Font(bold=True, size=16)
    sayfa["A1"].alignment = Alignment(horizontal="center", vertical="center")

    # The party: title, address, district and city, tax office and number.
    etiket(sayfa, "A6", "Sayın")
    etiket(sayfa, "A7", "Adres")
    if ilce:
        etiket(sayfa, "A8", "İlçe")
    etiket(sayfa, "C8", "Şehir")
    etiket(sayfa, "A9", "Vergi Dairesi")
    etiket(sayfa, "C9", "Vergi No")
    for hucre in ("B6", "B7"):
        sayfa[hucre].alignment = Alignment(wrap_text=True, vertical="top")

    # The document: number and dates, right of the party. The labels stand right-aligned in
    # the narrow column G and reach left into the empty F; each value has H to J, so a date
    # or a long number prints whole.
    etiket(sayfa, "G5", no_etiketi)
    etiket(sayfa, "G6", tarih_etiketi)
    if vade:
        etiket(sayfa, "G7", "Vade Tarihi")
    for r in (5, 6, 7):
        sayfa[f"G{r}"].alignment = Alignment(horizontal="right")
        sayfa.merge_cells(f"H{r}:J{r}")
        for harf in "HIJ":
            sayfa[f"{harf}{r}"].border = ALT
        sayfa[f"H{r}"].alignment = Alignment(horizontal="left")

    etiket(sayfa, "A11", "Döviz Kuru")
    etiket(sayfa, "A12", "Açıklama")

    # The line table.
    satir = ILK_KALEM - 1
    for harf, yazi, _, bicim in KALEM_SUTUNLARI:
        if harf == "C" and not aciklama_sutunu:
            yazi = ""
        hucre = sayfa[f"{harf}{satir}"]
        hucre.value = yazi
        hucre.font = Font(bold=True)
        hucre.border = KUTU
        hucre.alignment = Alignment(horizontal="center")
        for r in range(ILK_KALEM, SON_KALEM + 1):
            kalem = sayfa[f"{harf}{r}"]
            kalem.border = Border(left=INCE, right=INCE)
            if bicim:
                kalem.number_format = bicim
    for harf, _, _, _ in KALEM_SUTUNLARI:
        sayfa[f"{harf}{SON_KALEM}"].border = Border(left=INCE, right=INCE, bottom=INCE)

    # The totals under the amount column, and the grand total in words.
    for r, yazi in TOPLAMLAR:
        etiket(sayfa, f"I{r}", yazi)
        sayfa[f"I{r}"].alignment = Alignment(horizontal="right")
        sayfa[f"J{r}"].number_format = TUTAR
        sayfa[f"J{r}"].border = KUTU
    sayfa["J44"].font = Font(bold=True)
    sayfa.merge_cells("A46:J46")
    sayfa["A46"].font = Font(italic=True)

    sayfa.print_area = "A1:J46"
    return kitap


def a4_dikey(sayfa):
    """Every template prints on A4, portrait unless it chose landscape, as wide as the page and
    on as many pages as its rows need."""
    sayfa.page_setup.paperSize = sayfa.PAPERSIZE_A4
    sayfa.page_setup.orientation = sayfa.page_setup.orientation or "portrait"
    sayfa.page_setup.fitToWidth = 1
    sayfa.page_setup.fitToHeight = 0
    sayfa.sheet_properties.pageSetUpPr.fitToPage = True
    sayfa.print_options.horizontalCentered = True


def kaydet(kitap, ad):
    """Writes the workbook beside the program's other templates (data/Sablon), or into the
    folder given as the first argument."""
    kok = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    klasor = sys.argv[1] if len(sys.argv) > 1 else os.path.join(kok, "data", "Sablon")
    # A fixed date keeps the file the same from one run to the next.
    an = datetime.datetime(2024, 1, 1)
    kitap.properties.created = an
    kitap.properties.modified = an
    kitap.properties.creator = "onmuhasebe"
    for sayfa in kitap.worksheets:
        a4_dikey(sayfa)
    kitap.save(os.path.join(klasor, ad))
