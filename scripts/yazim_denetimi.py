#!/usr/bin/env python3
"""Every SQL statement that rewrites or removes stored rows must stand in a function the writers'
table reaches, or in one the list beside the table lets through with its reason. A writer is seen
by what it does: UPDATE, DELETE and upserts (ON CONFLICT ... DO UPDATE, INSERT OR REPLACE,
REPLACE INTO) in any letter case, in src/ and in the triggers and server functions of
data/schema/; a statement a shared helper builds or runs (its table named by its caller, the
posting writer's rewrites) is listed again at each function that calls the helper.

The list (tests/yazicilar/yazimlar.txt) has one line per function:
    <file under src/> <function> | <reason>
    <file under src/> <function> [<tables>] | <reason>   (only its statements on those tables)
    data/schema <table> | <reason>      (a table a trigger or server function writes)
where the reason
    "satır: A, B"  names the rows of tests/yazicilar/YaziciTablosuTest.cpp that change what the
                   function's statements write (each must be a row of the table);
    "shared: ..."  marks a helper that writes for its callers: every function that calls it then
                   needs its own line (a shared line passes the duty on again);
and any other reason says why the function stands outside the table (a bulk writer, a counter,
a kept sum, ...). A writer is never let through as "not yet under the rule". A function whose
statement takes its table from its caller (none of the tables its function or file names) is
always shared. Calls are found by name: a member called on an object counts where the file
knows the helper's class and the object is not declared as another one.

Each statement of a function goes to the line naming the fewest tables that holds all of its
tables, or else to the line without tables. For each row the check writes the statements its
lines answer for to tests/yazicilar/yazilan_tablolar.txt (`--tablolar`), and fails when that file
is not what the sources give; the writers' table checks that the row changes one table of each.

Fails on a writer whose function has no line, on a line that no writer matches any more, on a
row name the table does not have and on a shared helper not marked so.
Usage: yazim_denetimi.py [source root] [--liste | --tablolar]
"""

import os
import re
import sys

# Upper-case statements, also where the table follows in another piece of the text (not a
# trigger's UPDATE ON or OF, nor a foreign key's ON UPDATE CASCADE, SET NULL, ...).
YAZIM_BUYUK = re.compile(
    r"\b(UPDATE\s+(?!(?:OF|ON|CASCADE|SET|NO|RESTRICT)\b)(?:[A-Za-z_%\"]|$)|DELETE\s+FROM\b"
    r"|DO\s+UPDATE\b|INSERT\s+OR\s+REPLACE\b|REPLACE\s+INTO\b)")
# Any letter case, in the shape of a statement (so words of a message do not count).
YAZIM_HERHANGI = re.compile(
    r"\b(update\s+[\w.\"%]+(?:\s+(?:as\s+)?\w+)?\s+set\b|delete\s+from\s+[\w.\"%]|"
    r"do\s+update\s+set\b|insert\s+or\s+replace\s+into\b|replace\s+into\s+[\w.\"%])",
    re.I | re.A)
KILIT = re.compile(r"\bFOR\s+(NO\s+KEY\s+)?UPDATE\b", re.I)
TABLO = re.compile(
    r"\b(?:update|delete\s+from|(?:insert\s+or\s+replace|replace|insert)\s+into)\s+"
    r"(?!(?:or|of|set)\b)(\"?[\w.%]*\"?)", re.I | re.A)
KIMLIK = re.compile(r"(~?[A-Za-z_]\w*(?:\s*::\s*~?[A-Za-z_]\w*)*)\s*\($")
SATIR_ADI = re.compile(r'\bsatir(?:<[^>]*>)?\(\s*"([^"]+)"')
SINIF = re.compile(r"\b(?:class|struct)\s+(?:\[\[[^\]]*\]\]\s*)?([A-Za-z_]\w*)(?:\s+final)?"
                   r"\s*(?::[^{]*)?$")
AD = re.compile(r"[A-Za-z_]\w*")
HAM = re.compile(r'(?:u8|u|U|L)?R"([^(\s]*)\(')
SOZCUK = re.compile(r"->|::|[A-Za-z_]\w*|[^\s\w]")
OZEL = ("if", "for", "while", "switch", "return", "sizeof", "QStringLiteral", "QLatin1String",
        "decltype", "catch")


def parcala(metin):
    """Yields (kind, text, line): 'kod' for code outside comments and literals, 'dizgi' for the
    contents of a string literal (raw literals included)."""
    i, n, satir = 0, len(metin), 1
    kod_bas = 0
    ilgili = re.compile(r'[/"\'\nRuUL]')
    while i < n:
        c = metin[i]
        if c not in "/\"'\nRuUL":
            # Nothing but code up to the next character that may start something else.
            m = ilgili.search(metin, i + 1)
            i = m.start() if m else n
            continue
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
        ham = HAM.match(metin, i, i + 24) if c in "RuUL" else None
        if ham and (i == 0 or not (metin[i - 1].isalnum() or metin[i - 1] == "_")):
            yield "kod", metin[kod_bas:i], satir
            son = ")" + ham.group(1) + '"'
            bas = ham.end()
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
            if ad.split("::")[-1] not in OZEL:
                return ad
    return None


def yazim_mi(parca):
    """Whether a piece of SQL text rewrites or removes stored rows."""
    if YAZIM_HERHANGI.search(parca):
        return True
    if not YAZIM_BUYUK.search(parca):
        return False
    # "SELECT ... FOR UPDATE" locks rows and writes none.
    return not (KILIT.search(parca) and not re.search(r"\bUPDATE\s+(?!OF\b)\w+\s+SET\b|"
                                                      r"\bDELETE\s+FROM\b", parca, re.I))


def tablolari(metin):
    """The tables a statement's text writes: a name, or None where the caller gives it."""
    bulunan = set()
    for m in TABLO.finditer(metin):
        ad = m.group(1).strip('"')
        kelime = m.group(0).split()[0].lower()
        son = metin[m.end():].split(";")[0]
        if kelime == "insert" and not re.match(r"insert\s+or\s+replace\b", m.group(0), re.I) \
                and not re.search(r"\bdo\s+update\b", son, re.I):
            continue  # a plain insert adds rows and rewrites none
        if kelime == "update" and re.search(r"\b(?:for\s+(?:no\s+key\s+)?|do\s+)$",
                                            metin[:m.start()], re.I):
            continue  # a lock, or an upsert's update of the table its insert names
        if not ad or "%" in ad or ad.lower() in ("set", "of"):
            bulunan.add(None)
        else:
            bulunan.add(ad.split(".")[-1].lower())
    return bulunan


class Islev:
    def __init__(self, dosya, ad, sinif):
        self.dosya, self.ad, self.sinif = dosya, ad, sinif
        self.adlar = set()  # identifiers its code names
        self.yazimlar = []  # (line, statement text, tables)
        self.donen = False  # hands a statement's text back to its caller
        self.dizgiler = set()  # its string literals
        self.yalin = set()  # names it calls bare
        self.uyeler = set()  # names it calls on an object (after . or ->)
        self.alicilar = {}  # such a name -> the objects it is called on (None: not a plain name)
        self.nitelikli = set()  # (class or namespace, name) it names as X::name

    def adlari_oku(self, kod):
        """Notes the names a piece of the function's code calls, and how."""
        self.adlar.update(AD.findall(kod))
        onceki = []
        for m in SOZCUK.finditer(kod):
            t = m.group(0)
            if AD.fullmatch(t):
                if onceki and onceki[-1] in (".", "->"):
                    self.uyeler.add(t)
                    alici = onceki[-2] if len(onceki) > 1 and AD.fullmatch(onceki[-2]) else None
                    self.alicilar.setdefault(t, set()).add(alici)
                elif len(onceki) > 1 and onceki[-1] == "::" and AD.fullmatch(onceki[-2]):
                    self.nitelikli.add((onceki[-2], t))
                else:
                    self.yalin.add(t)
            onceki = (onceki + [t])[-2:]

    @property
    def anahtar(self):
        return (self.dosya, self.ad)

    @property
    def kisa(self):
        return self.ad.split("::")[-1]


def islevler(yol, goreli):
    """The functions of one source file with what they name and the statements they write; the
    identifiers of the file's code outside functions (class bodies, declarations); the headers
    it includes."""
    with open(yol, encoding="utf-8") as f:
        metin = f.read()
    # Scopes: ('ad', class name or None) of a namespace or class, ('islev', Islev) of a function
    # body, ('blok', None) inside one.
    kod_parcalari = []
    kapsam = []
    bas = ""  # code since the last ; { } at this level: the head of what comes next
    ifade = []  # the literals of the statement being read inside a function
    ifade_yazar = False  # a literal of that statement was taken as a write already
    bulunan = []
    dis_adlar = set()
    dis_dizgiler = set()
    basliklar = set(re.findall(r'#\s*include\s*"([^"]+)"', metin))

    def islev():
        for tur, x in reversed(kapsam):
            if tur == "islev":
                return x
        return None

    for tur, parca, satir in parcala(metin):
        if tur == "dizgi":
            onceki = " ".join(ifade)
            ifade.append(parca)
            (islev().dizgiler if islev() else dis_dizgiler).add(parca)
            # A lower-case statement split between pieces ("update kart " "set ...") shows
            # its shape only in the pieces together.
            yazar = yazim_mi(parca) or (not ifade_yazar and len(
                YAZIM_HERHANGI.findall(" ".join(ifade))) > len(YAZIM_HERHANGI.findall(onceki)))
            if yazar:
                ifade_yazar = True
                f = islev()
                if f is None:
                    f = Islev(goreli, islev_adi(bas) or "?", None)
                    bulunan.append(f)
                tamami = " ".join(ifade)
                tablolar = tablolari(parca) or tablolari(tamami) or {None}
                f.yazimlar.append((satir, " ".join(parca.split())[:60], tablolar))
                if re.match(r"\s*return\b", bas):
                    f.donen = True
            bas += '""'
            continue
        f = islev()
        tampon = []
        kod_parcalari.append(parca)

        def bosalt():
            if f:
                f.adlari_oku("".join(tampon))
            else:
                dis_adlar.update(AD.findall("".join(tampon)))
            tampon.clear()

        for c in parca:
            if c in "{};":
                bosalt()
            else:
                tampon.append(c)
            if c == "{":
                if f is not None:
                    kapsam.append(("blok", None))
                elif re.search(r"\b(namespace|union|enum)\b[^()]*$", bas) or \
                        re.search(r"\bextern\s*$", bas):
                    kapsam.append(("ad", None))
                elif SINIF.search(bas) and "(" not in bas.split(":")[0]:
                    kapsam.append(("ad", SINIF.search(bas).group(1)))
                elif "(" not in bas:
                    kapsam.append(("ad", None))
                else:
                    siniflar = [x for t, x in kapsam if t == "ad" and x]
                    ad = islev_adi(bas) or "?"
                    sinif = "::".join(siniflar + ad.split("::")[:-1]) or None
                    f = Islev(goreli, ad, sinif)
                    # A constructor's initialisers run as its body does.
                    ilk = re.search(r"\)\s*(?:noexcept\s*)?:(?!:)(.*)$", bas, re.S)
                    if ilk:
                        f.adlari_oku(ilk.group(1))
                    bulunan.append(f)
                    kapsam.append(("islev", f))
                bas = ""
            elif c == "}":
                if kapsam:
                    kapsam.pop()
                f = islev()
                bas = ""
            elif c == ";":
                bas = ""
                ifade = []
                ifade_yazar = False
            else:
                bas += c
        bosalt()
    # A function defined in parts (overloads) counts once, with everything its parts do.
    birlesik = {}
    for f in bulunan:
        if f.anahtar in birlesik:
            birlesik[f.anahtar].sinif = birlesik[f.anahtar].sinif or f.sinif
            birlesik[f.anahtar].adlar |= f.adlar
            birlesik[f.anahtar].yazimlar += f.yazimlar
            birlesik[f.anahtar].dizgiler |= f.dizgiler
            birlesik[f.anahtar].donen |= f.donen
            birlesik[f.anahtar].yalin |= f.yalin
            birlesik[f.anahtar].uyeler |= f.uyeler
            birlesik[f.anahtar].nitelikli |= f.nitelikli
            for ad, alicilar in f.alicilar.items():
                birlesik[f.anahtar].alicilar.setdefault(ad, set()).update(alicilar)
        else:
            birlesik[f.anahtar] = f
    for f in birlesik.values():
        dis_dizgiler |= f.dizgiler
    return list(birlesik.values()), dis_adlar, basliklar, dis_dizgiler, " ".join(kod_parcalari)


def sema_yazimlari(kok):
    """(file, table, line, statement) of each write inside a trigger or server function of
    data/schema/."""
    bulunan = []
    sema = os.path.join(kok, "data", "schema")
    for klasor, _, dosyalar in sorted(os.walk(sema)):
        for ad in sorted(dosyalar):
            if not ad.endswith(".sql"):
                continue
            yol = os.path.join(klasor, ad)
            with open(yol, encoding="utf-8") as f:
                metin = f.read()
            metin = re.sub(r"--[^\n]*", lambda m: " " * len(m.group(0)), metin)
            # A trigger's body ends at the END after its last statement, not at a CASE's END.
            govdeler = []
            for m in re.finditer(r"\bCREATE\s+(?:OR\s+REPLACE\s+)?(?:TEMP\w*\s+)?TRIGGER\b"
                                 r".*?\bBEGIN\b(.*?;)\s*END\s*;", metin, re.I | re.S):
                govdeler.append((m.start(1), m.group(1)))
            for m in re.finditer(r"\bCREATE\s+(?:OR\s+REPLACE\s+)?FUNCTION\b.*?(\$\w*\$)(.*?)\1",
                                 metin, re.I | re.S):
                govdeler.append((m.start(2), m.group(2)))
            for bas, govde in govdeler:
                for ifade in govde.split(";"):
                    if yazim_mi(ifade):
                        satir = metin.count("\n", 0, bas + govde.find(ifade)) + 1
                        for tablo in tablolari(ifade) or {None}:
                            bulunan.append((os.path.relpath(yol, kok), tablo, satir,
                                            " ".join(ifade.split())[:60]))
    return bulunan


def sema_tablolari(kok):
    """The tables data/schema/ makes, in lower case."""
    adlar = set()
    for klasor, _, dosyalar in os.walk(os.path.join(kok, "data", "schema")):
        for ad in dosyalar:
            if ad.endswith(".sql"):
                with open(os.path.join(klasor, ad), encoding="utf-8") as f:
                    for m in re.finditer(r"\bCREATE\s+(?:UNLOGGED\s+)?TABLE\s+"
                                         r"(?:IF\s+NOT\s+EXISTS\s+)?([\"\w.]+)", f.read(), re.I):
                        adlar.add(m.group(1).strip('"').split(".")[-1].lower())
    return adlar


ANAHTAR = re.compile(r"^(\S+)\s+(\S+)(?:\s+\[([^\]]*)\])?$")


def listeyi_oku(yol, satirlar, hatalar):
    """{(file, function, tables or None): (line number, reason)}."""
    liste = {}
    with open(yol, encoding="utf-8") as f:
        for no, satir in enumerate(f, 1):
            satir = satir.strip()
            if not satir or satir.startswith("#"):
                continue
            if "|" not in satir:
                hatalar.append(f"yazimlar.txt:{no}: no reason after '|'")
                continue
            anahtar, neden = (p.strip() for p in satir.split("|", 1))
            m = ANAHTAR.match(anahtar)
            if not m or not neden:
                hatalar.append(f"yazimlar.txt:{no}: expected "
                               f"'<file> <function> [tables] | <reason>'")
                continue
            dosya, islev, tablolar = m.groups()
            if dosya == "data/schema":
                islev = islev.lower()
            if tablolar is not None:
                tablolar = frozenset(t.strip().lower() for t in tablolar.split(",") if t.strip())
                if ortak_mi(neden):
                    hatalar.append(f"yazimlar.txt:{no}: a shared helper's line names no tables")
            k = (dosya, islev, tablolar)
            if k in liste:
                hatalar.append(f"yazimlar.txt:{no}: {anahtar} has a line already")
            liste[k] = (no, neden)
            if neden.lower().startswith("not yet"):
                hatalar.append(f"yazimlar.txt:{no}: a writer outside the rule needs its row, "
                               f"not a wait")
            for ad in satir_adlari(neden):
                if ad not in satirlar:
                    hatalar.append(f"yazimlar.txt:{no}: the table has no row '{ad}'")
    return liste


def satir_adlari(neden):
    if not neden.startswith("satır:"):
        return []
    return [a.strip() for a in neden[len("satır:"):].split(",") if a.strip()]


def ortak_mi(neden):
    return neden.startswith("shared:")


HER_TABLO = frozenset({"*"})
ANAHTAR_KELIMELER = {"return", "else", "case", "new", "delete", "throw", "co_return", "auto",
                     "const", "if", "while", "for", "switch", "sizeof", "using", "typename",
                     "struct", "class", "explicit", "operator", "static", "constexpr", "inline",
                     "virtual", "override", "and", "or", "not", "QStringLiteral"}


def grup_yazisi(g):
    return ", ".join(sorted(g))


def denetle(kok):
    """(errors, lines of the derived table file, the writers found for --liste)."""
    yazicilar = os.path.join(kok, "tests", "yazicilar")
    with open(os.path.join(yazicilar, "YaziciTablosuTest.cpp"), encoding="utf-8") as f:
        satirlar = set(SATIR_ADI.findall(f.read()))
    hatalar = []
    liste = listeyi_oku(os.path.join(yazicilar, "yazimlar.txt"), satirlar, hatalar)
    sema = sema_tablolari(kok)

    tum = []
    dosya_adlari = {}  # file -> identifiers of its code
    dosya_basliklari = {}  # file -> the headers it includes
    dosya_dizgileri = {}  # file -> its string literals
    dosya_kodlari = {}  # file -> its code
    src = os.path.join(kok, "src")
    for klasor, _, dosyalar in sorted(os.walk(src)):
        for ad in sorted(dosyalar):
            if not ad.endswith((".cpp", ".h")):
                continue
            yol = os.path.join(klasor, ad)
            goreli = os.path.relpath(yol, kok)
            fs, dis, basliklar, dizgiler, kod = islevler(yol, goreli)
            dosya_kodlari[goreli] = kod
            tum += fs
            adlar = set(dis)
            for f in fs:
                adlar |= f.adlar
            dosya_adlari[goreli] = adlar
            dosya_basliklari[goreli] = basliklar
            dosya_dizgileri[goreli] = dizgiler

    def cift(dosya):
        return os.path.splitext(dosya)[0]

    def ciftleri(dosya):
        return [d for d in dosya_adlari if cift(d) == cift(dosya)]

    def adli_tablolar(dizgiler):
        return {d.lower() for d in dizgiler if d.lower() in sema}

    def cozulmus(f):
        """f's statements, each as the tables it writes; a table the statement takes from a
        text is one of the tables f (or else its file) names, or '*' where its caller names it."""
        gruplar = []
        for _, _, ts in f.yazimlar:
            g = {t for t in ts if t}
            if None in ts:
                adaylar = adli_tablolar(f.dizgiler)
                if not adaylar:
                    for d in ciftleri(f.dosya):
                        adaylar |= adli_tablolar(dosya_dizgileri[d])
                g |= adaylar or HER_TABLO
            g = frozenset(g)
            if g not in gruplar:
                gruplar.append(g)
        return gruplar

    def satirlari(dosya, islev):
        return {k: v for k, v in liste.items() if k[0] == dosya and k[1] == islev}

    def genel(dosya, islev):
        return liste.get((dosya, islev, None))

    def alici_olabilir(f, alici, sinif):
        """Whether the object a member is called on may be of that class: its declaration in
        the file (or its header or source) names the class, or none names another."""
        turler = set()
        bildirim = re.compile(r"\b([A-Za-z_]\w*)\s*(?:<[^<>;{}]*>)?\s*(?:const\s*)?[&*]?\s*"
                              + re.escape(alici) + r"\s*[;=({,)\[]")
        for d in ciftleri(f.dosya):
            for m in bildirim.finditer(dosya_kodlari[d]):
                if m.group(1) not in ANAHTAR_KELIMELER:
                    turler.add(m.group(1))
        return not turler or sinif in turler

    def gorur(f, yardimci):
        """Whether f calls the helper, by what its names can tell."""
        ad = yardimci.kisa
        if f is yardimci or ad not in f.adlar:
            return False
        if yardimci.sinif:
            sinif = yardimci.sinif.split("::")[-1]
            if (sinif, ad) in f.nitelikli:
                return True
            ayni = f.sinif and (f.sinif == yardimci.sinif or
                                f.sinif.startswith(yardimci.sinif + "::") or
                                yardimci.sinif.startswith(f.sinif + "::"))
            if ad in f.yalin and ayni:
                return True
            if ad not in f.uyeler or not any(sinif in dosya_adlari[d] for d in ciftleri(f.dosya)):
                return False
            return any(alici is None or alici_olabilir(f, alici, sinif)
                       for alici in f.alicilar.get(ad, {None}))
        if ad not in f.yalin and not any(n == ad for _, n in f.nitelikli):
            return False
        # A free function: called from its own file or one that includes a header naming it.
        if cift(f.dosya) == cift(yardimci.dosya):
            return True
        basliklar = {os.path.relpath(d, "src") for d in dosya_adlari
                     if d.endswith(".h") and ad in dosya_adlari[d]}
        return any(basliklar & dosya_basliklari[d] for d in ciftleri(f.dosya))

    # Writers: the functions with a statement of their own, then the callers of shared ones.
    yazan = {f.anahtar: f for f in tum if f.yazimlar}
    kendi = {k: cozulmus(f) for k, f in yazan.items()}
    cagrilan = {}  # function -> the shared helpers it calls
    bekleyen = []
    for anahtar, f in yazan.items():
        satir = genel(*anahtar)
        zorunlu = None
        if HER_TABLO in kendi[anahtar]:
            zorunlu = "writes a table its caller names"
        elif f.donen:
            zorunlu = "hands the text of a statement that writes to its caller"
        if zorunlu and not (satir and ortak_mi(satir[1])):
            hatalar.append(f"{anahtar[0]}:{f.yazimlar[0][0]}: {anahtar[1]} {zorunlu}: its line "
                           f"must be 'shared: ...' so that its callers are listed")
        if (satir and ortak_mi(satir[1])) or zorunlu:
            bekleyen.append(f)
    ortaklar = set()
    while bekleyen:
        yardimci = bekleyen.pop()
        if yardimci.anahtar in ortaklar:
            continue
        ortaklar.add(yardimci.anahtar)
        for f in tum:
            if gorur(f, yardimci):
                cagrilan.setdefault(f.anahtar, set()).add(yardimci.anahtar)
                yazan.setdefault(f.anahtar, f)
                satir = genel(*f.anahtar)
                if satir and ortak_mi(satir[1]):
                    bekleyen.append(f)

    def gruplari(anahtar, gorulen=None):
        """The statements a function writes, its own and those of the shared helpers it calls."""
        gorulen = gorulen if gorulen is not None else set()
        if anahtar in gorulen:
            return []
        gorulen.add(anahtar)
        sonuc = list(kendi.get(anahtar, []))
        for y in sorted(cagrilan.get(anahtar, ())):
            for g in gruplari(y, gorulen):
                if g not in sonuc:
                    sonuc.append(g)
        return sonuc

    kullanilan = set()
    bulunanlar = []
    kapsanan = {}  # line key -> the statements it answers for
    for anahtar in sorted(yazan):
        f = yazan[anahtar]
        if f.yazimlar:
            satir, ifade = f.yazimlar[0][0], f.yazimlar[0][1]
            ne = f"writes over stored rows ('{ifade}')"
        else:
            satir = 0
            ne = "calls the shared writer " + ", ".join(sorted(
                yazan[y].ad if "::" in yazan[y].ad or not yazan[y].sinif else
                f"{yazan[y].sinif}::{yazan[y].ad}" for y in cagrilan[anahtar]))
        gruplar = gruplari(anahtar)
        bulunanlar.append(f"{anahtar[0]}:{satir} {anahtar[1]}  {ne}: "
                          + "; ".join(grup_yazisi(g) for g in gruplar))
        kendi_satirlari = satirlari(*anahtar)
        eksik = []
        for g in gruplar:
            # The line naming the fewest tables that holds all of the statement's.
            hedef = None
            for k in kendi_satirlari:
                if k[2] is not None and g != HER_TABLO and g <= k[2] and \
                        (hedef is None or len(k[2]) < len(hedef[2])):
                    hedef = k
            if hedef is None and (anahtar[0], anahtar[1], None) in liste:
                hedef = (anahtar[0], anahtar[1], None)
            if hedef is None:
                eksik.append(grup_yazisi(g))
                continue
            kullanilan.add(hedef)
            kapsanan.setdefault(hedef, []).append(g)
        if eksik:
            hatalar.append(f"{anahtar[0]}:{satir}: {anahtar[1]} {ne}, writing "
                           f"{'; '.join(eksik)}, and no row of the writers' table reaches it: "
                           f"add its row, or its line with a reason to yazimlar.txt")
    tetikler = {}
    for dosya, tablo, satir, ifade in sema_yazimlari(kok):
        tetikler.setdefault(tablo or "?", (dosya, satir, ifade))
    for tablo, (dosya, satir, ifade) in sorted(tetikler.items()):
        anahtar = ("data/schema", tablo, None)
        bulunanlar.append(f"{dosya}:{satir} {tablo}  a trigger writes it ('{ifade}')")
        if anahtar in liste:
            kullanilan.add(anahtar)
        else:
            hatalar.append(f"{dosya}:{satir}: a trigger or server function writes {tablo} "
                           f"('{ifade}'): add its line 'data/schema {tablo} | <reason>' to "
                           f"yazimlar.txt")
    for anahtar, (no, _) in sorted(liste.items(), key=lambda x: x[1][0]):
        if anahtar not in kullanilan:
            ne = "writes nothing any more" if anahtar[2] is None else \
                f"writes none of {grup_yazisi(anahtar[2])} any more"
            hatalar.append(f"yazimlar.txt:{no}: {anahtar[0]} {anahtar[1]} {ne}: remove its line")

    turetilen = []
    for anahtar, (no, neden) in sorted(liste.items(), key=lambda x: x[1][0]):
        ad = f"{anahtar[0]} {anahtar[1]}" + ("" if anahtar[2] is None else
                                             f" [{grup_yazisi(anahtar[2])}]")
        for satir_adi in satir_adlari(neden):
            gruplar = "; ".join(grup_yazisi(g) for g in kapsanan.get(anahtar, []))
            turetilen.append(f"{satir_adi} | {ad} | {gruplar}")
    return hatalar, turetilen, bulunanlar


TURETILEN_BASI = """\
# Made by scripts/yazim_denetimi.py --tablolar from yazimlar.txt and src/; never edit by hand.
# <row of the writers' table> | <function listed for it> | <the statements the line answers for,
# each as the tables it writes (in lower case; * where a caller names one), separated by ';'>.
# The writers' table checks that each row changes one table of each statement of its lines.
"""


def main():
    argumanlar = [a for a in sys.argv[1:] if not a.startswith("--")]
    kok = os.path.abspath(argumanlar[0] if argumanlar else
                          os.path.join(os.path.dirname(__file__), ".."))
    hatalar, turetilen, bulunanlar = denetle(kok)
    if "--liste" in sys.argv:
        print("\n".join(bulunanlar))
        return 0
    yol = os.path.join(kok, "tests", "yazicilar", "yazilan_tablolar.txt")
    metin = TURETILEN_BASI + "".join(s + "\n" for s in turetilen)
    if "--tablolar" in sys.argv:
        with open(yol, "w", encoding="utf-8") as f:
            f.write(metin)
    else:
        try:
            with open(yol, encoding="utf-8") as f:
                eski = f.read()
        except FileNotFoundError:
            eski = None
        if eski != metin:
            hatalar.append("yazilan_tablolar.txt is not what yazimlar.txt and src/ give: run "
                           "scripts/yazim_denetimi.py --tablolar")
    for h in hatalar:
        print(h)
    return 1 if hatalar else 0


if __name__ == "__main__":
    sys.exit(main())
