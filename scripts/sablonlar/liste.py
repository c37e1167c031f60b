"""The shared layout of the list templates: a title, the dates of the list's search, a heading
row and formatted rows under it. The program writes the dates and one row per list row; the
rest of the sheet is the template's."""

from openpyxl import Workbook
from openpyxl.styles import Alignment, Border, Font, PatternFill, Side

from belge import kaydet, yazilan  # noqa: F401  (the list scripts save through it)

SATIR_SAYISI = 500  # rows formatted below the headings
INCE = Side(style="thin")
KUTU = Border(left=INCE, right=INCE, top=INCE, bottom=INCE)
DOLGU = PatternFill("solid", fgColor="DDDDDD")
TUTAR = "#,##0.00"
KUR = "#,##0.0000"
MIKTAR = "#,##0.##"
TARIH = "DD.MM.YYYY"
METIN = "@"
FIYAT = "#,##0.00##"

# What a column holds, by its heading where its format does not tell: the kinds the template
# test holds wide enough.
BASLIK_TURLERI = {"Tarih": "Tarih", "Vade Tarihi": "Tarih", "Vade": "Tarih",
                  "Evrak No.": "BelgeNo", "Fatura No.": "BelgeNo",
                  "Hesap Adı": "Unvan", "Hesap Adı/Ünvanı": "Unvan", "Tam Ünvanı": "Unvan"}
BICIM_TURLERI = {TARIH: "Tarih", TUTAR: "Tutar", FIYAT: "Tutar"}


def tr_baslik(metin):
    """Each word with a capital first letter, in Turkish: "CARİ MİZAN" gives "Cari Mizan" (the
    language's own casing would give "Cari̇ Mi̇zan", with a combining dot)."""
    kucuk = metin.replace("I", "ı").replace("İ", "i").lower()
    return " ".join(k[:1].replace("i", "İ").upper() + k[1:] for k in kucuk.split(" "))


def liste(baslik, tarihler, baslik_satiri, sutunlar, yon=None):
    """tarihler: (label cell, value cell, label) triples; sutunlar: (heading, width, format);
    yon: "landscape" for a list printed across the page."""
    kitap = Workbook()
    sayfa = kitap.active
    sayfa.title = tr_baslik(baslik)[:31]
    sayfa.page_setup.orientation = yon
    son = chr(ord("A") + len(sutunlar) - 1)
    sayfa["A1"] = baslik
    sayfa["A1"].font = Font(bold=True, size=14)
    sayfa.merge_cells(f"A1:{son}1")
    sayfa["A1"].alignment = Alignment(horizontal="center")
    for etiket_hucresi, deger_hucresi, etiket in tarihler:
        sayfa[etiket_hucresi] = etiket
        sayfa[etiket_hucresi].font = Font(bold=True)
        sayfa[deger_hucresi].number_format = TARIH
        sayfa[deger_hucresi].alignment = Alignment(horizontal="left")
        yazilan(kitap, "Tarih", deger_hucresi)
    for sira, (ad, genislik, bicim) in enumerate(sutunlar, start=1):
        hucre = sayfa.cell(row=baslik_satiri, column=sira, value=ad)
        hucre.font = Font(bold=True)
        hucre.border = KUTU
        hucre.fill = DOLGU
        hucre.alignment = Alignment(horizontal="center")
        sayfa.column_dimensions[hucre.column_letter].width = genislik
        tur = BICIM_TURLERI.get(bicim) or BASLIK_TURLERI.get(ad)
        ilk, son = baslik_satiri + 1, baslik_satiri + SATIR_SAYISI
        for satir in range(ilk, son + 1):
            sayfa.cell(row=satir, column=sira).number_format = bicim
            if tur == "Unvan":
                # A title longer than its column shrinks rather than run under the next one.
                sayfa.cell(row=satir, column=sira).alignment = Alignment(shrink_to_fit=True)
        if tur:
            harf = hucre.column_letter
            yazilan(kitap, tur, f"{harf}{ilk}:{harf}{son}")
    # Absolute rows: the office program repeats a relative "7:7" on no page but the first.
    sayfa.print_title_rows = f"${baslik_satiri}:${baslik_satiri}"
    return kitap


# The dates of a document list: B3 and B4, the rows from row 7 (headings in row 6).
BELGE_TARIHLERI = [("A3", "B3", "Baş. Tarihi"), ("A4", "B4", "Bit. Tarihi")]

# The columns of the dispatch-note and order line lists, A to L.
KALEM_SUTUNLARI = [("Tarih", 11, TARIH), ("Evrak No.", 16, METIN), ("Evrak Türü", 16, METIN),
                   ("Hesap Adı", 28, METIN), ("Stok Kodu", 12, METIN), ("Stok Adı", 28, METIN),
                   ("BA", 4, METIN), ("Miktar", 10, MIKTAR), ("Birim", 8, METIN),
                   ("Birim Fiyatı", 13, TUTAR), ("KDV", 6, "0"), ("İskonto", 13, TUTAR)]
