"""The shared layout of the account statement's two templates (landscape and portrait): the
title in B2, the period in B4 and B5, the headings in row 7 (the export finds "TUTAR EURO",
"YTL BAKİYE", "USD BAKİYE" and "EURO BAKİYE" there), the carried-in balances in row 8 and the
statement rows from row 9, columns A to M."""

from openpyxl.styles import Font

from liste import KUR, METIN, TARIH, TUTAR, liste, yazilan

SUTUNLAR = [("Tarih", 11, TARIH), ("Evrak No.", 16, METIN), ("Evrak Türü", 16, METIN),
            ("Açıklama", 24, METIN), ("BA", 4, METIN), ("TUTAR YTL", 13, TUTAR),
            ("TUTAR USD", 13, TUTAR), ("TUTAR EURO", 13, TUTAR), ("Para Birimi", 9, METIN),
            ("Döviz Kuru", 10, KUR), ("YTL BAKİYE", 14, TUTAR), ("USD BAKİYE", 14, TUTAR),
            ("EURO BAKİYE", 14, TUTAR)]


def ekstre(yon):
    kitap = liste("CARİ HESAP EKSTRESİ",
                  [("A4", "B4", "Baş. Tarihi"), ("A5", "B5", "Bit. Tarihi")], 7, SUTUNLAR)
    sayfa = kitap.active
    sayfa["A2"] = "Hesap Adı"
    sayfa["A2"].font = Font(bold=True)
    yazilan(kitap, "Unvan", "B2:D2")
    sayfa.page_setup.orientation = yon
    return kitap
