#!/usr/bin/python3
"""Makes data/Sablon/Cekstredky.xlsx, the portrait account statement.
Run: /usr/bin/python3 scripts/sablonlar/Cekstredky.py
"""
from ekstre import ekstre
from liste import kaydet

kaydet(ekstre("portrait"), "Cekstredky.xlsx")
