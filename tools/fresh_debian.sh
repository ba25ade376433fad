#!/usr/bin/env bash
# Tries the README as someone new would, on a bare Debian 12: a minimal root, the project cloned into it, and nothing
# installed but git, so that ./dev has to install everything else. Run it as root on a Debian machine.
#
# Usage: tools/fresh_debian.sh [--keep] [--root DIR] [COMMIT]
#
#   COMMIT      what to clone (default: HEAD; uncommitted changes are not taken)
#   --root DIR  where to make the root (default: build/fresh_debian/root); it must be new or empty
#   --keep      leave the root in place to look around in (chroot DIR bash); its mounts are still undone
#
# It runs ./dev test, ./dev screens, .ci/run and then ./dev play under Xvfb, where a new player plays the tutorial and
# the song after it and goes home, and writes their logs, the times and the pictures (the home screen as window.png)
# to build/fresh_debian/. Each step runs even if one before it failed. Where this machine has build/screens (made by
# ./dev screens of the same commit), the pictures are compared with them.
set -euo pipefail

PROJECT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
OUT=$PROJECT/build/fresh_debian
TARGET=
KEEP=0
COMMIT=HEAD
SUITE=bookworm
JOBS=${SONARRA_JOBS:-5}

while (($#)); do
  case $1 in
    --keep) KEEP=1 ;;
    --root)
      TARGET=$2
      shift
      ;;
    -h | --help)
      sed -n '2,14s/^# \{0,1\}//p' "${BASH_SOURCE[0]}"
      exit 0
      ;;
    -*)
      echo "fresh_debian: unknown option $1" >&2
      exit 2
      ;;
    *) COMMIT=$1 ;;
  esac
  shift
done

say() { echo "fresh_debian: $*" >&2; }
die() {
  say "$*"
  exit 1
}

((EUID == 0)) || die "debootstrap, mount and chroot need root"
command -v apt-get >/dev/null || die "this needs a Debian host"
COMMIT=$(git -C "$PROJECT" rev-parse --verify --quiet "$COMMIT^{commit}") || die "there is no such commit"
TARGET=${TARGET:-$OUT/root}
mkdir -p "$TARGET" "$OUT"
TARGET=$(cd "$TARGET" && pwd)
[[ $TARGET != / ]] || die "the root cannot be /"
[[ -z $(ls -A "$TARGET") ]] || die "$TARGET is not empty"

MOUNTED=()
clean_up() {
  local status=$? pid i
  # Processes that a step left behind inside the root (a server, a database) would hold its mounts.
  for pid in /proc/[0-9]*; do
    [[ $(readlink "$pid/root" 2>/dev/null) == "$TARGET" ]] && kill -KILL "${pid#/proc/}" 2>/dev/null
  done
  sleep 1
  for ((i = ${#MOUNTED[@]} - 1; i >= 0; i--)); do
    umount "${MOUNTED[i]}" 2>/dev/null || umount --lazy "${MOUNTED[i]}" || say "could not unmount ${MOUNTED[i]}"
  done
  if grep -qF " $TARGET" /proc/self/mounts; then
    say "something is still mounted under $TARGET; it is left in place"
  elif ((KEEP)); then
    say "the root is kept in $TARGET"
  else
    rm -rf --one-file-system "$TARGET"
  fi
  exit "$status"
}
trap clean_up EXIT
trap 'exit 130' INT TERM

mount_into() { # mount_into PATH mount-arguments...
  local path=$TARGET$1
  shift
  mount "$@" "$path"
  MOUNTED+=("$path")
}

# The host's Debian mirror for this suite, from its apt sources, in either format.
debian_sources() {
  local file
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -f $file ]] && awk -v suite="$SUITE" '$1 == "deb" {
      sub(/^deb +(\[[^]]*\] *)?/, ""); if ($2 ~ "^" suite) print "deb " $0 }' "$file"
  done
  for file in /etc/apt/sources.list.d/*.sources; do
    [[ -f $file ]] && awk -v suite="$SUITE" '
      function flush() {
        if (types ~ /(^| )deb( |$)/ && enabled != "no")
          for (u in uris) for (s in suites) if (suites[s] ~ "^" suite) print "deb " uris[u] " " suites[s] " " components
        delete uris; delete suites; types = ""; components = ""; enabled = ""
      }
      /^[ \t]*#/ { next }
      /^[ \t]*$/ { flush(); next }
      { key = tolower($1); sub(/:$/, "", key); $1 = ""; sub(/^ +/, "") }
      key == "types" { types = $0 }
      key == "uris" { split($0, uris, " ") }
      key == "suites" { split($0, suites, " ") }
      key == "components" { components = $0 }
      key == "enabled" { enabled = tolower($0) }
      END { flush() }' "$file"
  done
}

SOURCES=$(debian_sources | awk '!seen[$0]++')
MIRROR=$(awk -v suite="$SUITE" '$3 == suite { print $2; exit }' <<<"$SOURCES")
[[ -n $MIRROR ]] || die "the host's apt sources name no mirror for $SUITE"
command -v debootstrap >/dev/null || {
  say "installing debootstrap"
  apt-get install -y -qq --no-install-recommends debootstrap >&2
}

started=$SECONDS
TIMES=$OUT/times.txt
: >"$TIMES"
took() { printf '%-12s %6d s  %s\n' "$1" "$((SECONDS - $2))" "$3" | tee -a "$TIMES" >&2; }

say "making a $SUITE root in $TARGET"
debootstrap --variant=minbase "$SUITE" "$TARGET" "$MIRROR" >"$OUT/debootstrap.log" 2>&1 ||
  die "debootstrap failed; see $OUT/debootstrap.log"
took debootstrap "$started" ok
echo "$SOURCES" >"$TARGET/etc/apt/sources.list"
# The host may use a mirror whose release files are past their dates; the root must read them the same way.
for key in Acquire::Check-Valid-Until Acquire::Check-Date; do
  value=$(apt-config dump "$key" | awk -v key="$key" '$1 == key { gsub(/[";]/, "", $2); print $2 }')
  [[ -z $value ]] || echo "$key \"$value\";" >>"$TARGET/etc/apt/apt.conf.d/50host-mirror"
done

mount_into /proc -t proc proc
mount_into /sys -t sysfs sysfs
mount_into /dev --bind /dev
mount_into /dev/pts --bind /dev/pts
mount_into /dev/shm -t tmpfs -o mode=1777 shm
: >"$TARGET/etc/resolv.conf"
mount_into /etc/resolv.conf --bind -o ro /etc/resolv.conf

# Nothing of the host's environment goes in, not even a locale: a bare root has none.
in_root() {
  chroot "$TARGET" /usr/bin/env -i HOME=/root TERM="${TERM:-dumb}" SONARRA_JOBS="$JOBS" \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin /bin/bash -c "$1"
}

step=$SECONDS
in_root 'apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends git' \
  >"$OUT/git.log" 2>&1 || die "could not install git; see $OUT/git.log"
CLONE=$TARGET/root/sonarra
git clone --quiet --no-hardlinks --no-checkout "$PROJECT" "$CLONE"
# A commit on no branch is not cloned with the rest.
git -C "$CLONE" cat-file -e "$COMMIT" 2>/dev/null || git -C "$CLONE" fetch --quiet origin "$COMMIT"
in_root "cd /root/sonarra && git checkout --quiet --detach $COMMIT"
took clone "$step" "$COMMIT"

failed=()
run_step() { # run_step NAME COMMAND
  local at=$SECONDS
  say "$1: ${2%%$'\n'*} (log in $OUT/$1.log)"
  if in_root "cd /root/sonarra && $2" >"$OUT/$1.log" 2>&1; then
    took "$1" "$at" ok
  else
    took "$1" "$at" FAILED
    failed+=("$1")
  fi
}

run_step test './dev test'
run_step screens './dev screens'
rm -rf "$OUT/screens"
[[ ! -d $CLONE/build/screens ]] || cp -r "$CLONE/build/screens" "$OUT/screens"
# Before the window, so that ./dev check has to install its own X server.
run_step ci 'CI=true bash .ci/run </dev/null'
# A new player plays through to the home screen by mouse and keys, waiting on what the window shows.
run_step play "$(
  cat <<'SH'
install_window=()
command -v xvfb-run >/dev/null || install_window=(xvfb xauth)
command -v xdotool >/dev/null || install_window+=(xdotool)
((${#install_window[@]} == 0)) || apt-get install -y -qq --no-install-recommends "${install_window[@]}"
rm -rf /tmp/player /tmp/window.png
xvfb-run -a -s '-screen 0 540x960x24' /usr/bin/python3 -B tests/tools/window_test.py --home /tmp/window.png \
  ./dev play --size 540x960 --data-dir /tmp/player
SH
)"
[[ ! -f $TARGET/tmp/window.png ]] || cp "$TARGET/tmp/window.png" "$OUT/window.png"
took total "$started" "${failed[*]:-all passed}"

# The pictures should not depend on what else a machine has installed.
if [[ -d $PROJECT/build/screens && -d $OUT/screens ]] && /usr/bin/python3 -c 'import PIL' 2>/dev/null; then
  /usr/bin/python3 - "$OUT/screens" "$PROJECT/build/screens" <<'PY' | tee -a "$TIMES" >&2
import sys
from pathlib import Path
from PIL import Image, ImageChops

made, here = map(Path, sys.argv[1:])
names = sorted(path.relative_to(made) for path in made.rglob("*.png") if (here / path.relative_to(made)).exists())
differ = []
for name in names:
    with Image.open(made / name) as one, Image.open(here / name) as other:
        if one.size != other.size or ImageChops.difference(one.convert("RGBA"), other.convert("RGBA")).getbbox():
            differ.append(str(name))
print(f"screens: {len(differ)} of {len(names)} pictures differ from build/screens on this machine", *differ[:20])
PY
fi

((${#failed[@]} == 0)) || die "failed: ${failed[*]}"
say "all passed; the times are in $TIMES"
