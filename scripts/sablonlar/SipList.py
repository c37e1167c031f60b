#!/usr/bin/python3
"""Makes data/Sablon/SipList.xlsx, the open-order line list's template: the dates in B3 and B4
and one row per order line from row 7, columns A to L.
Run: /usr/bin/python3 scripts/sablonlar/SipList.py
"""
from liste import BELGE_TARIHLERI, KALEM_SUTUNLARI, kaydet, liste

kaydet(liste("SİPARİŞ LİSTESİ", BELGE_TARIHLERI, 6, KALEM_SUTUNLARI), "SipList.xlsx")
