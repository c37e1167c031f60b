#!/usr/bin/python3
"""Makes data/Sablon/IrsList.xlsx, the dispatch-note line list's template: the dates in B3 and
B4 and one row per line from row 7, columns A to L.
Run: /usr/bin/python3 scripts/sablonlar/IrsList.py
"""
from liste import BELGE_TARIHLERI, KALEM_SUTUNLARI, kaydet, liste

kaydet(liste("İRSALİYE LİSTESİ", BELGE_TARIHLERI, 6, KALEM_SUTUNLARI), "IrsList.xlsx")
