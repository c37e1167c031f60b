#!/usr/bin/python3
"""Makes data/Sablon/Bilanco.xlsx, the balance sheet's template (one for both sides).

The program writes the company title into A1, the date range into A2, the side's title
("AKTİF BİLANÇO" or "PASİF BİLANÇO") into A4 and the side's rows from row 7 (A code, B caption,
E and F amounts); the template holds their formats and the headings of row 6.
Run: /usr/bin/python3 scripts/sablonlar/Bilanco.py
"""
import sys
from pathlib import Path

from openpyxl.styles import Alignment, Font

sys.path.insert(0, str(Path(__file__).resolve().parent))
from mali_tablo import sablon_yap  # noqa: E402


def ust(sayfa) -> None:
    sayfa["A1"].font = Font(bold=True, size=12)
    sayfa["A2"].font = Font(italic=True)
    sayfa["A4"].font = Font(bold=True, size=14)
    sayfa["A4"].alignment = Alignment(horizontal="center")
    sayfa.merge_cells("A4:F4")


if __name__ == "__main__":
    sablon_yap("Bilanco.xlsx", "Bilanço", 6, 90, ust)
