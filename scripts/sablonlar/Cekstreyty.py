#!/usr/bin/python3
"""Makes data/Sablon/Cekstreyty.xlsx, the landscape account statement (and the trial balance's
template: today's date in E2 and one row per card from row 5).
Run: /usr/bin/python3 scripts/sablonlar/Cekstreyty.py
"""
from ekstre import ekstre
from liste import kaydet

kaydet(ekstre("landscape"), "Cekstreyty.xlsx")
