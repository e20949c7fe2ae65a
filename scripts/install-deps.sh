#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Ruzaduvo
# need, asking apt only for those that are missing. Uses sudo when not root.
set -euo pipefail

packages=(
  # toolchain and tests
  build-essential cmake pkg-config googletest libgtest-dev libgmock-dev libbenchmark-dev
  # window, pictures, sockets, sound
  qt6-base-dev qt6-svg-dev qt6-multimedia-dev libqt6sql6-sqlite
  # GIF writing, the MIDI melody, HTTP
  libgif-dev libfluidsynth-dev timgm6mb-soundfont libcurl4-openssl-dev
  # artwork sources: card decks, fonts, voices
  kdegames-card-data-kf5 fonts-comic-neue fonts-liberation fonts-dejavu fonts-noto-color-emoji fonts-droid-fallback espeak-ng
  # Hangul for the Korean interface (the fallback font above has none)
  fonts-nanum
  # the real window under a virtual display, and screenshots
  xvfb xauth x11-utils imagemagick
  # the online services: HTTP server, PostgreSQL driver and test cluster, password hashes, TLS test keys
  qt6-httpserver-dev qt6-websockets-dev libqt6sql6-psql postgresql libsodium-dev openssl
  # the services' load benchmark and the static-file server it is compared with
  wrk nginx-light
  # the music player's tracks, encoded to MP3 at build time
  lame
  # radio and music streams through Qt Multimedia's GStreamer backend: HTTP(S), Icecast, MP3, Ogg, AAC, HLS
  gstreamer1.0-plugins-good gstreamer1.0-plugins-bad gstreamer1.0-libav
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
