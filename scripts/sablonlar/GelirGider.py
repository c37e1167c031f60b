#!/usr/bin/python3
"""Makes data/Sablon/GelirGider.xlsx, the income statement's template.

The program writes the company title into A1, the date range into A2 and the statement's 53
rows from row 8 (A code, B caption, E and F amounts); the template holds their formats, the
title row 4 and the headings of row 7.
Run: /usr/bin/python3 scripts/sablonlar/GelirGider.py
"""
import sys
from pathlib import Path

from openpyxl.styles import Alignment, Font

sys.path.insert(0, str(Path(__file__).resolve().parent))
from mali_tablo import sablon_yap  # noqa: E402


def ust(sayfa) -> None:
    sayfa["A1"].font = Font(bold=True, size=12)
    sayfa["A2"].font = Font(italic=True)
    sayfa["A4"] = "GELİR - GİDER TABLOSU"
    sayfa["A4"].font = Font(bold=True, size=14)
    sayfa["A4"].alignment = Alignment(horizontal="center")
    sayfa.merge_cells("A4:F4")


if __name__ == "__main__":
    sablon_yap("GelirGider.xlsx", "Gelir Gider", 7, 60, ust)
