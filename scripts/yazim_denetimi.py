#!/usr/bin/env python3
"""Every SQL statement in src/ that rewrites or removes stored rows (UPDATE, DELETE, an upsert's
DO UPDATE; a voiding "SET Sil = 1" is an UPDATE too) must stand in a function the writers' table
reaches, or in one the list beside the table lets through with its reason.

The list (tests/yazicilar/yazimlar.txt) has one line per function:
    <file under src/> <function>  | <reason>
where the reason "satır: A, B" names the table's rows that reach the function (each must be a row
of tests/yazicilar/YaziciTablosuTest.cpp) and any other reason says why the function stands
outside the table (a bulk writer, a counter, a kept sum, ...). A writer is never let through
as "not yet under the rule": it comes under the rule and gets its row first.

Fails on a statement whose function has no line, on a line that no statement matches any more
and on a row name the table does not have. Usage: yazim_denetimi.py [source root]
"""

import os
import re
import sys

YAZIM = re.compile(r"\b(UPDATE\s+(?!OF\b)[A-Za-z_%]|DELETE\s+FROM\b|DO\s+UPDATE\b)")
KILIT = re.compile(r"\bFOR\s+UPDATE\b", re.I)
KIMLIK = re.compile(r"(~?[A-Za-z_]\w*(?:\s*::\s*~?[A-Za-z_]\w*)*)\s*\($")
SATIR_ADI = re.compile(r'\bsatir(?:<[^>]*>)?\(\s*"([^"]+)"')


def parcala(metin):
    """Yields (kind, text, line): 'kod' for code outside comments and literals, 'dizgi' for the
    contents of a string literal (raw literals included)."""
    i, n, satir = 0, len(metin), 1
    kod_bas = 0
    while i < n:
        c = metin[i]
        if metin.startswith("//", i):
            j = metin.find("\n", i)
            j = n if j < 0 else j
            yield "kod", metin[kod_bas:i], satir
            i = kod_bas = j
            continue
        if metin.startswith("/*", i):
            j = metin.find("*/", i + 2)
            j = n if j < 0 else j + 2
            yield "kod", metin[kod_bas:i], satir
            satir += metin.count("\n", i, j)
            i = kod_bas = j
            continue
        ham = re.match(r'(?:u8|u|U|L)?R"([^(\s]*)\(', metin[i:i + 24])
        if ham and (i == 0 or not (metin[i - 1].isalnum() or metin[i - 1] == "_")):
            yield "kod", metin[kod_bas:i], satir
            son = ")" + ham.group(1) + '"'
            bas = i + ham.end()
            j = metin.find(son, bas)
            j = n if j < 0 else j
            yield "dizgi", metin[bas:j], satir
            satir += metin.count("\n", i, j)
            i = kod_bas = j + len(son)
            continue
        if c == '"' or (c == "'" and not (i > 0 and metin[i - 1].isalnum())):
            yield "kod", metin[kod_bas:i], satir
            j = i + 1
            while j < n and metin[j] != c:
                j += 2 if metin[j] == "\\" else 1
            yield "dizgi" if c == '"' else "kod", metin[i + 1:j], satir
            i = kod_bas = j + 1
            continue
        if c == "\n":
            satir += 1
        i += 1
    yield "kod", metin[kod_bas:], satir


def islev_adi(bas):
    """The function a signature text names: the qualified name before its first parameter list."""
    bas = re.sub(r"<[^<>]*>", "", re.sub(r"<[^<>]*>", "", bas))
    for m in re.finditer(r"\(", bas):
        k = KIMLIK.search(bas[: m.start() + 1])
        if k:
            ad = re.sub(r"\s+", "", k.group(1))
            if ad.split("::")[-1] not in ("if", "for", "while", "switch", "return", "sizeof",
                                          "QStringLiteral", "QLatin1String", "decltype"):
                return ad
    return None


def yazimlar(yol):
    """(line, function, statement start) of each writing literal of one source file."""
    with open(yol, encoding="utf-8") as f:
        metin = f.read()
    # Scopes: ('ad', name) of a namespace or class, ('islev', name) of a function body,
    # ('blok', None) inside one.
    kapsam = []
    bas = ""  # code since the last ; { } at this level: the head of what comes next
    bulunan = []

    def islev():
        for tur, ad in reversed(kapsam):
            if tur == "islev":
                return ad
        return None

    for tur, parca, satir in parcala(metin):
        if tur == "dizgi":
            if YAZIM.search(parca) and not (KILIT.search(parca) and not
                                             re.search(r"\b(UPDATE\s+\w+\s+SET|DELETE\s+FROM)",
                                                       parca, re.I)):
                ad = islev() or islev_adi(bas) or "?"
                bulunan.append((satir, ad, " ".join(parca.split())[:60]))
            bas += '""'
            continue
        for c in parca:
            if c == "{":
                if any(t == "islev" for t, _ in kapsam):
                    kapsam.append(("blok", None))
                elif re.search(r"\b(namespace|class|struct|union|enum)\b[^()]*$", bas) or \
                        re.search(r"\bextern\s*$", bas) or "(" not in bas:
                    kapsam.append(("ad", None))
                else:
                    kapsam.append(("islev", islev_adi(bas) or "?"))
                bas = ""
            elif c == "}":
                if kapsam:
                    kapsam.pop()
                bas = ""
            elif c == ";":
                bas = ""
            else:
                bas += c
    return bulunan


def main():
    kok = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                          os.path.join(os.path.dirname(__file__), ".."))
    liste_yolu = os.path.join(kok, "tests", "yazicilar", "yazimlar.txt")
    tablo_yolu = os.path.join(kok, "tests", "yazicilar", "YaziciTablosuTest.cpp")
    with open(tablo_yolu, encoding="utf-8") as f:
        satirlar = set(SATIR_ADI.findall(f.read()))

    hatalar = []
    liste = {}
    with open(liste_yolu, encoding="utf-8") as f:
        for no, satir in enumerate(f, 1):
            satir = satir.strip()
            if not satir or satir.startswith("#"):
                continue
            if "|" not in satir:
                hatalar.append(f"yazimlar.txt:{no}: no reason after '|'")
                continue
            anahtar, neden = (p.strip() for p in satir.split("|", 1))
            parcalar = anahtar.split()
            if len(parcalar) != 2 or not neden:
                hatalar.append(f"yazimlar.txt:{no}: expected '<file> <function> | <reason>'")
                continue
            liste[tuple(parcalar)] = (no, neden)
            if neden.lower().startswith("not yet"):
                hatalar.append(f"yazimlar.txt:{no}: a writer outside the rule needs its row, not a wait")
            if neden.startswith("satır:"):
                for ad in (a.strip() for a in neden[len("satır:"):].split(",")):
                    if ad not in satirlar:
                        hatalar.append(f"yazimlar.txt:{no}: the table has no row '{ad}'")

    kullanilan = set()
    src = os.path.join(kok, "src")
    for klasor, _, dosyalar in sorted(os.walk(src)):
        for ad in sorted(dosyalar):
            if not ad.endswith((".cpp", ".h")):
                continue
            yol = os.path.join(klasor, ad)
            goreli = os.path.relpath(yol, kok)
            for satir, islev, ifade in yazimlar(yol):
                anahtar = (goreli, islev)
                if anahtar in liste:
                    kullanilan.add(anahtar)
                else:
                    hatalar.append(f"{goreli}:{satir}: {islev} writes over stored rows "
                                   f"('{ifade}') and no row of the writers' table reaches it: "
                                   f"add its row, or its line with a reason to yazimlar.txt")
    for anahtar, (no, _) in sorted(liste.items(), key=lambda x: x[1][0]):
        if anahtar not in kullanilan:
            hatalar.append(f"yazimlar.txt:{no}: {anahtar[0]} {anahtar[1]} writes nothing any "
                           f"more: remove its line")
    if "--liste" in sys.argv:
        for klasor, _, dosyalar in sorted(os.walk(src)):
            for ad in sorted(dosyalar):
                if ad.endswith((".cpp", ".h")):
                    yol = os.path.join(klasor, ad)
                    for satir, islev, ifade in yazimlar(yol):
                        print(f"{os.path.relpath(yol, kok)}:{satir} {islev}  {ifade}")
        return 0
    for h in hatalar:
        print(h)
    return 1 if hatalar else 0


if __name__ == "__main__":
    sys.exit(main())
