#!/usr/bin/env bash
# Installs, builds and starts the program on the embedded SQLite storage, in the working folder
# $ONMUHASEBE_KLASOR (default ~/onmuhasebe): its system database, MUHASEBE, images, Sablon.
set -euo pipefail
kok=$(cd "$(dirname "$0")/.." && pwd)
bash "$kok/scripts/paketler.sh"
bash "$kok/scripts/derle.sh" --target onmuhasebe

klasor=${ONMUHASEBE_KLASOR:-$HOME/onmuhasebe}
mkdir -p "$klasor/Sablon"
# Shipped templates are copied once; a template the user changed is kept.
cp -rn "$kok/data/Sablon/." "$klasor/Sablon/"
cd "$klasor"
exec "$kok/build/src/app/onmuhasebe" "$@"
