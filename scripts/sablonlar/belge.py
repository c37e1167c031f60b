"""The shared layout of the document templates (invoice, dispatch note, order): a title, the
party's block, the document's number and dates, the rates and description, the line table from
row 15 to 39 and the totals under it. Only what surrounds the filled cells is written here; the
program fills the cells that the layout rows of Dzyn name."""

import datetime
import os
import sys
from copy import copy

from openpyxl import Workbook
from openpyxl.styles import Alignment, Border, Font, Side
from openpyxl.utils.cell import absolute_coordinate, quote_sheetname
from openpyxl.workbook.defined_name import DefinedName

VARSAYILAN_YAZI = "Calibri"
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
    ("F", "Birim Fiyat", 13, TUTAR),
    ("G", "KDV %", 6, "0"),
    ("H", "İsk.%", 6, "0.##"),
    ("I", "İskonto", 13, TUTAR),
    ("J", "Tutar", 15, TUTAR),
]

TOPLAMLAR = [
    (40, "TOPLAM"),
    (41, "İSKONTO"),
    (42, "ARA TOPLAM"),
    (43, "KDV"),
    (44, "GENEL TOPLAM"),
]


# The kinds of value the program writes into a template, each with a defined name
# "Yazilan_<kind>" listing its cells, so that the template test can hold every one of them wide
# enough for the widest value of its kind. A range wider than one column gives each of its rows'
# values the whole row of the range (the value stands in the first cell and runs on over cells
# left empty). Other cells the program writes (codes, descriptions) are free text and unlisted.
TURLER = ("Tarih", "BelgeNo", "Tutar", "Unvan", "Yazi", "Banka")


def yazilan(kitap, tur, *araliklar):
    """Marks the ranges ("G3", "E9:E199") of the first sheet as written with values of `tur`."""
    assert tur in TURLER, tur
    if not hasattr(kitap, "yazilanlar"):
        kitap.yazilanlar = {}
    kitap.yazilanlar.setdefault(tur, []).extend(araliklar)


def yazilanlari_adlandir(kitap):
    sayfa = quote_sheetname(kitap.active.title)
    for tur, araliklar in getattr(kitap, "yazilanlar", {}).items():
        metin = ",".join(f"{sayfa}!{absolute_coordinate(a)}" for a in araliklar)
        kitap.defined_names.append(DefinedName(f"Yazilan_{tur}", attr_text=metin))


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
    # The title keeps to its own row across B to E (shrunk when longer), the address wraps
    # onto a second line of its own row: neither runs over the line under it.
    sayfa.merge_cells("B6:E6")
    sayfa["B6"].alignment = Alignment(shrink_to_fit=True, vertical="top")
    sayfa.merge_cells("B7:E7")
    sayfa["B7"].alignment = Alignment(wrap_text=True, vertical="top")
    sayfa.row_dimensions[7].height = 30
    sayfa["A7"].alignment = Alignment(vertical="top")
    yazilan(kitap, "Unvan", "B6")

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
    yazilan(kitap, "BelgeNo", "H5")
    yazilan(kitap, "Tarih", "H6", *(["H7"] if vade else []))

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
    yazilan(kitap, "Tutar", f"F{ILK_KALEM}:F{SON_KALEM}", f"I{ILK_KALEM}:I{SON_KALEM}",
            f"J{ILK_KALEM}:J{TOPLAMLAR[-1][0]}")
    yazilan(kitap, "Yazi", "A46")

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


def yazi_adini_ver(sayfa):
    """A font set for its size or weight alone names no face, and the office program prints it
    in its own serif one: every cell names the workbook's face."""
    for hucre in sayfa._cells.values():
        if hucre.has_style and hucre.font.name is None:
            yazi = copy(hucre.font)
            yazi.name = VARSAYILAN_YAZI
            hucre.font = yazi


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
        yazi_adini_ver(sayfa)
    yazilanlari_adlandir(kitap)
    kitap.save(os.path.join(klasor, ad))
