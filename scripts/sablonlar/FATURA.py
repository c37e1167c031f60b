#!/usr/bin/python3
"""The invoice template: the layout FATURA of Dzyn fills it."""
from belge import belge, kaydet

kaydet(belge("FATURA", "Fatura No", "Fatura Tarihi"), "FATURA.xlsx")
