#!/usr/bin/env python3
"""Every text the program writes into a combo box goes through src/platform/widgets/ListeKutusu
(metniGoster, or yazilaniTamamla for the user's own typing completed): a text written another way
leaves the box's list on another item, and leaving the box then picks that item anew.

Fails, naming file and line, on a call in src/ that writes a combo box's text past it:
setEditText, setCurrentText, clearEditText, or the box's own line edit written (lineEdit()->setText,
insert, clear), also through a variable that holds it (`QLineEdit* satir = kutu->lineEdit();`
... `satir->setText(...)`), within the block that declares it. A date box's line edit is not a combo box's: src/platform/widgets/TarihKutusu.cpp
writes its own. Comments and strings are not looked at.
Usage: liste_kutusu_denetimi.py [source root]
"""

import os
import re
import sys

YAZIM = re.compile(r"\b(?:setEditText|setCurrentText|clearEditText)\s*\("
                   r"|\blineEdit\s*\(\s*\)\s*->\s*(?:setText|insert|clear)\s*\(")
SERBEST = {
    os.path.join("src", "platform", "widgets", "ListeKutusu.cpp"),
    os.path.join("src", "platform", "widgets", "TarihKutusu.cpp"),
}
# A variable given a box's line edit; `==` and `!=` compare, they do not assign.
SATIR_DEGISKENI = re.compile(r"\b(\w+)\s*=\s*[^;=]*?\blineEdit\s*\(\s*\)")
YORUM_VE_METIN = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"', re.S)


def bosalt(eslesme):
    # Keeps the line count, so a finding names its line.
    return "\n" * eslesme.group(0).count("\n")


def bulgular(kok):
    for klasor, _, dosyalar in os.walk(os.path.join(kok, "src")):
        for ad in sorted(dosyalar):
            if not ad.endswith((".cpp", ".h")):
                continue
            yol = os.path.join(klasor, ad)
            goreli = os.path.relpath(yol, kok)
            if goreli in SERBEST:
                continue
            with open(yol, encoding="utf-8") as f:
                metin = YORUM_VE_METIN.sub(bosalt, f.read())
            for no, satir in satir_yazimlari(metin):
                yield f"{goreli}:{no}: {satir.strip()}"


def satir_yazimlari(metin):
    """The lines that write a combo box's text past the helper, with their numbers."""
    derinlik = 0
    degiskenler = {}  # a line-edit variable and the block depth it was declared at
    for no, satir in enumerate(metin.split("\n"), 1):
        for eslesme in SATIR_DEGISKENI.finditer(satir):
            degiskenler[eslesme.group(1)] = derinlik
        yazan = any(re.search(r"\b" + re.escape(ad) + r"\s*(?:->|\.)\s*(?:setText|insert|clear)"
                              r"\s*\(", satir) for ad in degiskenler)
        if yazan or YAZIM.search(satir):
            yield no, satir
        derinlik += satir.count("{") - satir.count("}")
        degiskenler = {ad: d for ad, d in degiskenler.items() if d <= derinlik}


def main():
    kok = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    hatalar = list(bulgular(kok))
    for h in hatalar:
        print(h)
    if hatalar:
        print(f"{len(hatalar)} yer bir liste kutusunun metnini metniGoster dışında yazıyor.")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
