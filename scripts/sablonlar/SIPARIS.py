#!/usr/bin/python3
"""The order template: the layout SIPARIS of Dzyn fills it (no due date, district or line
description)."""
from belge import belge, kaydet

kaydet(belge("SİPARİŞ FORMU", "Sipariş No", "Sipariş Tarihi", vade=False, ilce=False,
             aciklama_sutunu=False), "SIPARIS.xlsx")
