#!/usr/bin/python3
"""The dispatch-note template: the layout IRSALIYE of Dzyn fills it (no due date, no line
description)."""
from belge import belge, kaydet

kaydet(belge("SEVK İRSALİYESİ", "İrsaliye No", "İrsaliye Tarihi", vade=False,
             aciklama_sutunu=False), "IRSALIYE.xlsx")
