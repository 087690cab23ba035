#!/usr/bin/env bash
# The Debian package: builds it with CPack, unpacks it into a temporary root, checks the programs,
# desktop entries and icons, and starts the unpacked display with no settings file anywhere: it
# must start the unpacked stand-in beside it and write the lines it is sent.
#   package_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
cleanup() {
  if [ -n "${display_pid:-}" ]; then kill "$display_pid" 2>/dev/null || true; fi
  if [ -x "$root/usr/bin/chronovis-sim" ]; then
    env "${envs[@]}" "$root/usr/bin/chronovis-sim" --send Sim.Quit >/dev/null 2>&1 || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$work" && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/pkg" >"$work/cpack.log" 2>&1) ||
  { cat "$work/cpack.log" >&2; fail "cpack"; }
deb=$(ls "$work"/pkg/zielblick_*.deb 2>/dev/null | head -n1)
[ -n "$deb" ] || fail "no package in $work/pkg"
dpkg-deb --field "$deb" Depends | grep -q libqt6widgets6 || fail "the package does not depend on Qt"

root=$work/root
dpkg-deb -x "$deb" "$root"
for f in usr/bin/Zielblick usr/bin/ZielblickConfig usr/bin/chronovis-sim; do
  [ -x "$root/$f" ] || fail "missing program $f"
done
for name in zielblick zielblick-config; do
  [ -f "$root/usr/share/applications/$name.desktop" ] || fail "missing desktop entry $name"
  [ -f "$root/usr/share/icons/hicolor/256x256/apps/$name.png" ] || fail "missing icon $name.png"
  [ -f "$root/usr/share/icons/hicolor/scalable/apps/$name.svg" ] || fail "missing icon $name.svg"
  exec_line=$(grep '^Exec=' "$root/usr/share/applications/$name.desktop" | cut -d= -f2)
  [ -x "$root/usr/bin/$exec_line" ] || fail "$name.desktop starts $exec_line, which is not installed"
  if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$root/usr/share/applications/$name.desktop" || fail "$name.desktop invalid"
  fi
done
for f in Zielblick.ini logo.png; do
  [ -f "$root/usr/share/doc/zielblick/examples/$f" ] || fail "missing example $f"
done
"$root/usr/bin/Zielblick" --version | grep -q '^Zielblick [0-9]' || fail "Zielblick --version"
"$root/usr/bin/ZielblickConfig" --help | grep -q 'Einstellungen:' || fail "ZielblickConfig --help"

# A private user: home, configuration and runtime folders of its own, no settings file.
mkdir -m 700 "$work/home" "$work/run"
envs=(HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/run"
  XDG_CACHE_HOME="$work/home/.cache" QT_QPA_PLATFORM=offscreen CHRONOVIS_SIM_RATE=20
  CHRONOVIS_SIM_STATS="$work/stats.txt" DBUS_SESSION_BUS_ADDRESS=disabled:)
(cd "$work/home" && exec env -u DISPLAY -u WAYLAND_DISPLAY "${envs[@]}" "$root/usr/bin/Zielblick" \
  </dev/null >"$work/display.out" 2>"$work/display.err") &
display_pid=$!

# Until the stand-in has sent a few detections (or a minute has gone by).
sent=0
for _ in $(seq 600); do
  sent=$(grep -o 'sent=[0-9]*' "$work/stats.txt" 2>/dev/null | tail -n1 | cut -d= -f2 || true)
  [ "${sent:-0}" -ge 5 ] && break
  kill -0 "$display_pid" 2>/dev/null || break
  sleep 0.1
done
kill -TERM "$display_pid" 2>/dev/null || fail "the display ended by itself: $(cat "$work/display.err")"
wait "$display_pid" || true
display_pid=
written=$(sed -n 's/^Zielblick: \([0-9]*\) lines written.*/\1/p' "$work/display.err")
[ "${written:-0}" -ge 1 ] || { cat "$work/display.err" >&2; fail "the installed display wrote no line (stand-in sent ${sent:-0})"; }
[ ! -e "$work/home/.config/Zielblick/Zielblick.ini" ] || fail "the display wrote a settings file"
echo "package ok: $(basename "$deb"), the installed display wrote $written lines"
