#!/usr/bin/env bash
# Installs what the browser build needs beyond the desktop's (scripts/setup.sh): Debian's
# emscripten, and the sources of the three libraries the browser build compiles itself, taken
# from Debian's source packages at exactly the versions the desktop links from Debian's binary
# packages (third_party/README.md). Only the folders the game needs are kept, with their licences.
# Idempotent: a library already unpacked at its version is left as it is.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
need=()
# The browser tests (scripts/web-test.sh) drive Debian's Chromium from Node.
for p in emscripten dpkg-dev chromium; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
command -v node >/dev/null || need+=(nodejs)
command -v npm >/dev/null || need+=(npm)
if [ ${#need[@]} -gt 0 ]; then
  echo "installing: ${need[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${need[@]}"
fi

# name  Debian source package  version  folders kept (patterns are matched in the source's top folder)
libraries=(
  "bullet bullet 3.24+dfsg-2 src/LinearMath src/BulletCollision src/BulletDynamics src/btBulletCollisionAll.cpp src/btBulletDynamicsAll.cpp src/btLinearMathAll.cpp src/btBulletCollisionCommon.h src/btBulletDynamicsCommon.h LICENSE.txt"
  "recastnavigation recastnavigation 1.5.1+git20210215.e75adf8-1 Recast Detour DetourCrowd License.txt"
  "SDL2 libsdl2 2.26.5+dfsg-1 CMakeLists.txt cmake include src *.in LICENSE.txt VERSION.txt"
)

sources_enabled() { apt-cache showsrc "$1" 2>/dev/null | grep -q "^Version: $2\$"; }

for entry in "${libraries[@]}"; do
  read -r name package version folders <<<"$entry"
  target="third_party/$name"
  [ "$(cat "$target/.version" 2>/dev/null)" = "$package $version" ] && continue
  if ! sources_enabled "$package" "$version"; then
    # Debian's own archive, as apt already knows it: only the kinds of entry change.
    for f in /etc/apt/sources.list.d/*.sources; do
      [ -f "$f" ] && grep -q '^Types: deb$' "$f" && $sudo sed -i 's/^Types: deb$/Types: deb deb-src/' "$f"
    done
    $sudo apt-get update -qq
  fi
  work=$(mktemp -d)
  (cd "$work" && apt-get source --download-only -qq "$package=$version" >/dev/null 2>&1) ||
    { echo "setup-web: cannot download the source of $package $version"; exit 1; }
  # apt checked the files against the archive's signed index as it downloaded them; the
  # packagers' own signatures on the .dsc need a keyring this machine does not have.
  (cd "$work" && dpkg-source --skip-patches -x ./*.dsc src >/dev/null 2>&1)
  rm -rf "$target"
  mkdir -p "$target"
  (cd "$work/src" && for f in $folders; do cp -r --parents "$f" "$OLDPWD/$target/"; done)
  echo "$package $version" >"$target/.version"
  rm -rf "$work"
  echo "setup-web: $name from Debian's $package $version"
done
