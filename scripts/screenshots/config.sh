#!/usr/bin/env bash
# The configuration tool's four pages with the live preview beside them, with a realistic settings
# file and a logo with transparency; its colour dialog and a failed save; then the whole window on a
# 1366x768 laptop screen. config-<page>.png shows the page alone, config-preview-<page>.png the
# window with its preview.
set -euo pipefail
self=$(readlink -f "$0")

work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT

# A folder of its own: the tool reads Zielblick.ini beside its executable and logo.png from its
# working folder, and the display's screenshots keep theirs.
cp "$ZB_BIN/ZielblickConfig" "$work/"
cp "$ZB_ROOT/assets/demo/logo.png" "$work/logo.png"
cat >"$work/Zielblick.ini" <<'INI'
[Optionen]
CVHost=zeitnahme-pc
CVHostSES=nein
CVVANummer=auto
VollBild=ja
AnzahlZeilen=14
TimeoutleereZeile=8
HintergrundFarbe=#0B1630
TimeoutLogo=45
TransparenzLogo=60
ZweiteZeileFarbe=#17295A
InfoZeileFormat={"1":{"schriftname":"PT Sans","schriftgroesse":"48","farbe":"#FFD24A","fett":"true","ausrichtung":"rechts","anzahlzeichen":"5"},"2":{"schriftname":"PT Sans","schriftgroesse":"48","farbe":"#FFFFFF","fett":"true","ausrichtung":"links","anzahlzeichen":"22"},"3":{"schriftname":"PT Sans Narrow","schriftgroesse":"40","farbe":"#A9C7FF","fett":"false","ausrichtung":"links","anzahlzeichen":"22"},"4":{"schriftname":"DejaVu Sans","schriftgroesse":"36","farbe":"#7CFC9A","fett":"false","ausrichtung":"mitte","anzahlzeichen":"6"},"5":{"schriftname":"PT Sans","schriftgroesse":"48","farbe":"#7CFC9A","fett":"true","ausrichtung":"rechts","anzahlzeichen":"8"},"6":{"schriftname":"PT Sans","schriftgroesse":"32","farbe":"#C0C0C0","fett":"false","ausrichtung":"rechts","anzahlzeichen":"4"}}
UeberschriftFormat={"1":{"schriftname":"PT Sans","schriftgroesse":"28","farbe":"#FF7A1A","fett":"true","text":"Nr."},"2":{"schriftname":"PT Sans","schriftgroesse":"28","farbe":"#FF7A1A","fett":"true","text":"Name"},"3":{"schriftname":"PT Sans","schriftgroesse":"28","farbe":"#FF7A1A","fett":"true","text":"Verein"},"4":{"schriftname":"PT Sans","schriftgroesse":"28","farbe":"#FF7A1A","fett":"true","text":"AK"},"5":{"schriftname":"PT Sans","schriftgroesse":"28","farbe":"#FF7A1A","fett":"true","text":"Zeit"},"6":{"schriftname":"PT Sans","schriftgroesse":"28","farbe":"#FF7A1A","fett":"true","text":"Pl."}}
SNRInfoFelderFormat={"1":{"schriftname":"PT Sans","schriftgroesse":"60","farbe":"#FFD24A","fett":"true"},"2":{"schriftname":"PT Sans","schriftgroesse":"36","farbe":"#FFFFFF","fett":"true"},"3":{"schriftname":"PT Sans","schriftgroesse":"28","farbe":"#A9C7FF","fett":"false"},"4":{"schriftname":"PT Sans","schriftgroesse":"24","farbe":"#C0C0C0","fett":"false"}}
InfoZeile=Startnr,Vorname&" "&Nachname,Verein,AK,Zeit,Platz
mitUeberschrift=ja
mitStartNrInfo=ja
SNRInfoFelder=Startnr,Name,Verein,"AK "&[AK]&"\n"&Nation
StartNrInFeld=
erstesEF=1
letztesEF=3
WebPort=8080
WebCode=q7RbX2mKp9LwT4vZ
INI

# start_tool: runs the tool of the current folder and waits for its window ($pid, $wid).
start_tool() {
  ./ZielblickConfig >/dev/null 2>&1 &
  pid=$!
  wid=""
  for _ in $(seq 50); do
    wid=$(xdotool search --name '^ZielblickConfig V1.3' 2>/dev/null | head -1 || true)
    [ -n "$wid" ] && break
    sleep 0.2
  done
  [ -n "$wid" ] || { echo "ZielblickConfig window did not appear" >&2; exit 1; }
  sleep 2 # the start timer loads, then the page control and the preview show
}

cd "$work"
start_tool
xdotool windowfocus --sync "$wid" 2>/dev/null || true

if [ "${ZB_CONFIG_LAPTOP:-}" = 1 ]; then
  import -window root "$ZB_SHOTS/config-preview-1366x768.png"
  echo "saved $ZB_SHOTS/config-preview-1366x768.png"
  exit 0
fi

page() { # NAME: the page alone, then the window with its preview
  sleep 0.4 # the preview follows the page within a moment
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  import -window "$wid" -crop "800x${HEIGHT}+0+0" +repage "$ZB_SHOTS/config-$1.png"
  import -window "$wid" "$ZB_SHOTS/config-preview-$1.png"
  echo "saved $ZB_SHOTS/config-$1.png, $ZB_SHOTS/config-preview-$1.png"
}
next_page() { xdotool key ctrl+Tab; sleep 0.6; }

page darstellung

# The font list of the first column, with its examples in each font.
xdotool mousemove --window "$wid" 153 354 click 1
sleep 0.8
import -window root -crop "900x700+$X+$Y" +repage "$ZB_SHOTS/config-schriftarten.png"
echo "saved $ZB_SHOTS/config-schriftarten.png"
xdotool key Escape
sleep 0.3

# Qt's own dialogs speak German: the colour dialog of the background swatch.
xdotool mousemove --window "$wid" 220 80 click 1
dialog=""
for _ in $(seq 25); do
  dialog=$(xdotool search --onlyvisible --name '^Farbauswahl$' 2>/dev/null | head -1 || true)
  [ -n "$dialog" ] && break
  sleep 0.2
done
[ -n "$dialog" ] || { echo "colour dialog did not appear (or not in German)" >&2; exit 1; }
sleep 0.5
import -window "$dialog" "$ZB_SHOTS/config-farbdialog.png"
echo "saved $ZB_SHOTS/config-farbdialog.png"
xdotool key Escape
sleep 0.3
xdotool windowfocus --sync "$wid" 2>/dev/null || true

# A live edit, seen in the preview without saving: the second column centred and expecting only
# 12 characters, so that the long names are cut with "...".
xdotool mousemove --window "$wid" 248 453 click 1
sleep 0.4
xdotool key Down Return
sleep 0.3
xdotool mousemove --window "$wid" 248 545 click --repeat 3 1
xdotool type --delay 80 "12"
sleep 0.6
import -window "$wid" "$ZB_SHOTS/config-preview-edit.png"
echo "saved $ZB_SHOTS/config-preview-edit.png"

next_page; page ueberschrift
next_page; page startnummerninfo
next_page; page verbindung

# A save that fails: the settings file is a folder. The message comes from Qt, in German.
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
broken=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work" "$broken"' EXIT
cp "$ZB_BIN/ZielblickConfig" "$broken/"
mkdir "$broken/Zielblick.ini"
cd "$broken"
start_tool
eval "$(xdotool getwindowgeometry --shell "$wid")"
xdotool mousemove --window "$wid" 400 606 click 1 # "speichern + schliessen"
sleep 1
import -window root -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage "$ZB_SHOTS/config-speicherfehler.png"
echo "saved $ZB_SHOTS/config-speicherfehler.png"

# The same window on a laptop screen: it must fit and stay orderly.
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
ZB_CONFIG_LAPTOP=1 xvfb-run -a -s "-screen 0 1366x768x24" bash "$self"
