#!/usr/bin/env bash
# Builds and runs every benchmark on SQLite and, with ONMUHASEBE_PG set, on PostgreSQL, and
# prints one table: the program's figure, the floor (the same rows or totals read by one plain
# SQL statement on the same data) and their ratio, each engine side by side. Extra arguments
# go to every benchmark program (e.g. --benchmark_filter=Ekstre).
set -euo pipefail
kok=$(cd "$(dirname "$0")/.." && pwd)
# Every benchmark program bench/CMakeLists.txt makes, so one added there is run here too.
mapfile -t olcumler < <(sed -n 's/^add_executable(\([a-z_0-9]*\) .*/\1/p' "$kok/bench/CMakeLists.txt")
# ONM_OLCUMLER names the programs to run instead (e.g. "fatura_olcumu aktarim_olcumu").
if [ -n "${ONM_OLCUMLER:-}" ]; then
    read -r -a olcumler <<<"$ONM_OLCUMLER"
fi
bash "$kok/scripts/derle.sh" --target "${olcumler[@]}" >/dev/null
gecici=$(mktemp -d)
trap 'rm -rf "$gecici"' EXIT
for o in "${olcumler[@]}"; do
    echo "$o ..." >&2
    "$kok/build/bench/$o" --benchmark_out="$gecici/$o.json" --benchmark_out_format=json \
        "$@" >/dev/null 2>"$gecici/$o.err" || { echo "$o durdu:" >&2; tail -5 "$gecici/$o.err" >&2; }
done
/usr/bin/python3 - "$gecici" <<'PY'
import glob, json, os, re, sys

BIRIM = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1000.0}


def motor(ad):
    # tusVurusu/Postgres_k, Ekstre/1, YeniFatura/1/0: the first argument 1 is the server.
    if "Postgres" in ad:
        return "PostgreSQL", re.sub(r"Postgres_?", "", ad)
    parca = ad.split("/")
    if len(parca) > 1 and parca[1] in ("0", "1"):
        return ("PostgreSQL" if parca[1] == "1" else "SQLite"), "/".join(parca[:1] + parca[2:])
    return "SQLite", re.sub(r"Sqlite_?", "", ad)


satirlar, motorlar = {}, ["SQLite", "PostgreSQL"]
for dosya in sorted(glob.glob(os.path.join(sys.argv[1], "*.json"))):
    program = os.path.basename(dosya)[:-5]
    for b in json.load(open(dosya)).get("benchmarks", []):
        if b.get("run_type") == "aggregate":
            continue
        m, ad = motor(re.sub(r"/(min_time|real_time).*$", "", b["name"]))
        hucre = satirlar.setdefault((program, ad.strip("_/")), {})
        if b.get("error_occurred"):
            hucre[m] = ("atlandı", "", "")
            continue
        ms = b["real_time"] * BIRIM[b.get("time_unit", "ns")]
        taban = b.get("taban_ms")
        oran = b.get("oran")
        hucre[m] = (f"{ms:.3f}", f"{taban:.3f}" if taban is not None else "-",
                    f"{oran:.1f}x" if oran is not None else "-")

baslik = ["program", "ölçüm"]
for m in motorlar:
    baslik += [m + " ms", "taban ms", "oran"]
tablo = [baslik]
for (program, ad), hucre in satirlar.items():
    satir = [program, ad]
    for m in motorlar:
        satir += list(hucre.get(m, ("", "", "")))
    tablo.append(satir)
genislik = [max(len(s[i]) for s in tablo) for i in range(len(baslik))]
for i, s in enumerate(tablo):
    print("  ".join(h.ljust(g) for h, g in zip(s, genislik)).rstrip())
    if i == 0:
        print("  ".join("-" * g for g in genislik))
PY
