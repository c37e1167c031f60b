#!/usr/bin/env bash
# Builds in batches (unity build) until no batch fails, putting each source whose inclusion made
# a batch fail on the list of sources compiled alone (cmake/TopluDerlemeDisi.cmake). A source
# taken out shifts the batches after it, so this runs until the list stops growing.
set -uo pipefail
kok=$(cd "$(dirname "$0")/.." && pwd)

for tur in $(seq 1 "${TUR_SAYISI:-20}"); do
    gunluk=$(mktemp)
    # Built as scripts/derle.sh builds (configuring build/ first if needed), with the same cache.
    bash "$kok/scripts/derle.sh" -j "${IS_SAYISI:-$(nproc)}" -- -k 0 >"$gunluk" 2>&1
    rc=$?
    yeni=$(python3 "$kok/scripts/toplu_derleme_hatalari.py" "$gunluk" "$kok")
    echo "tur $tur: ninja $rc, yeni $(printf '%s' "$yeni" | grep -c .)" >&2
    [ $rc -eq 0 ] && { rm -f "$gunluk"; exit 0; }
    [ -z "$yeni" ] && { echo "derleme toplu derleme dışı bir nedenle durdu: $gunluk" >&2; exit 1; }
    rm -f "$gunluk"
    python3 - "$kok/cmake/TopluDerlemeDisi.cmake" "$yeni" <<'PY'
import sys
yol, yeni = sys.argv[1], sys.argv[2]
s = open(yol).read()
bas, geri = s.split('set(ONM_TOPLU_DISI\n', 1)
liste, son = geri.split('\n)\n', 1)
ogeler = {x.strip() for x in liste.splitlines() if x.strip()} | {x.strip() for x in yeni.splitlines() if x.strip()}
open(yol, 'w').write(bas + 'set(ONM_TOPLU_DISI\n' + '\n'.join('    ' + x for x in sorted(ogeler)) + '\n)\n' + son)
PY
    cmake "$kok/build" >/dev/null
done
exit 1
