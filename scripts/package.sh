#!/usr/bin/env bash
# Builds the Debian packages ruzaduvo, ruzaduvo-data and ruzaduvo-server from a
# clean copy of the tree (the files git knows, no build folder) into OUT_DIR
# (default build-deb/), then checks them with lintian, appstreamcli and
# desktop-file-validate.
#   scripts/package.sh [OUT_DIR]
# Installs the packaging tools and the build dependencies with apt-get
# (through sudo when not root). The build compiles the whole project once:
# DEB_BUILD_OPTIONS (default "nocheck parallel=<cores>") sets its jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-build-deb}")

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
tools=(build-essential debhelper dpkg-dev fakeroot lintian appstream desktop-file-utils man-db git)
missing=()
for p in "${tools[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
copy=$work/ruzaduvo
mkdir -p "$copy"
# Tracked and new files as they are now; files deleted in the tree stay out.
git ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
  tar --null -T - -cf - | tar -xf - -C "$copy"

if ! (cd "$copy" && dpkg-checkbuilddeps >/dev/null 2>&1); then
  echo "Installing the build dependencies"
  $sudo apt-get update -qq
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get build-dep -y -qq "$copy"
fi

export DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS:-"nocheck parallel=$(nproc)"}
(cd "$copy" && dpkg-buildpackage -us -uc -b)

mkdir -p "$out"
rm -f "$out"/ruzaduvo*_*.deb "$out"/ruzaduvo_*.changes "$out"/ruzaduvo_*.buildinfo
cp "$work"/*.deb "$work"/*.changes "$work"/*.buildinfo "$out"/

# The desktop's files as the game package installs them.
unpacked=$work/unpacked
dpkg-deb -x "$out"/ruzaduvo_*.deb "$unpacked"
appstreamcli validate --no-net "$unpacked"/usr/share/metainfo/*.metainfo.xml
desktop-file-validate "$unpacked"/usr/share/applications/ruzaduvo.desktop
lintian --fail-on error "$out"/ruzaduvo_*.changes
ls -l "$out"/*.deb
