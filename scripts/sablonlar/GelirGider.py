#!/usr/bin/python3
"""Makes data/Sablon/GelirGider.xlsx, the income statement's template.

The program fills the statement's 53 rows from row 8 (A code, B caption, E and F amounts);
the template holds the title and the headings of row 7.
Run: /usr/bin/python3 scripts/sablonlar/GelirGider.py
"""
import sys
from pathlib import Path

from openpyxl.styles import Alignment, Font

sys.path.insert(0, str(Path(__file__).resolve().parent))
from mali_tablo import sablon_yap  # noqa: E402


def ust(sayfa) -> None:
    sayfa["A1"] = "GELİR - GİDER TABLOSU"
    sayfa["A1"].font = Font(bold=True, size=14)
    sayfa["A1"].alignment = Alignment(horizontal="center")
    sayfa.merge_cells("A1:F1")


if __name__ == "__main__":
    sablon_yap("GelirGider.xlsx", "Gelir Gider", 7, 60, ust)
