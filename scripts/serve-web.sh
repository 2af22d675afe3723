#!/usr/bin/env bash
# Serves the browser build (build/web/site, made by scripts/build-web.sh) to the phones of the
# local network. Usage: scripts/serve-web.sh [PORT]   (default 8080)
# Open the address it prints in the phone's browser; both must be on the same network.
set -euo pipefail
cd "$(dirname "$0")/.."
port="${1:-8080}"
[[ "$port" =~ ^[0-9]+$ ]] && [ "$port" -ge 1024 ] && [ "$port" -le 65535 ] ||
  { echo "serve-web: the port must be a number from 1024 to 65535"; exit 2; }
[ -f build/web/site/index.html ] || scripts/build-web.sh
for address in $(hostname -I 2>/dev/null); do
  case "$address" in *:*) ;; *) echo "serve-web: open http://$address:$port/ on the phone" ;; esac
done
echo "serve-web: Ctrl+C stops it"
exec python3 -m http.server "$port" --bind 0.0.0.0 --directory build/web/site
