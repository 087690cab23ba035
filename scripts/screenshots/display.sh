#!/usr/bin/env bash
# The display window: twenty lines with bands and a heading over the faint logo, the log over the
# rows, the full-screen logo after the time-out, and the logo window during start-up.
# Each run has a folder of its own with a settings file written for the shot.
set -euo pipefail
# xvfb-run goes through sh, which may drop the exported helper.
declare -F shot >/dev/null || shot() { import -window root "$ZB_SHOTS/$1.png"; echo "saved $ZB_SHOTS/$1.png"; }

work=$(mktemp -d)
display=""
cleanup() {
  [ -n "$display" ] && kill "$display" 2>/dev/null || true
  "$work/chronovis-sim" --send Sim.Quit >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT
cp "$ZB_BIN/Zielblick" "$ZB_BIN/chronovis-sim" "$work/"
cp "$ZB_ROOT/assets/demo/logo.png" "$work/logo.png"
sim() { "$work/chronovis-sim" --send "$@"; }

# settings KEY=VALUE...: the shot's settings file, on top of six formatted columns and a heading.
settings() {
  {
    echo "[Optionen]"
    printf '%s\n' "$@" # of two lines with the same key the first counts
    cat <<'INI'
CVHost=127.0.0.1
VollBild=ja
AnzahlZeilen=20
TimeoutleereZeile=0
HintergrundFarbe=#0B1630
ZweiteZeileFarbe=#17295A
TransparenzLogo=45
TimeoutLogo=600
InfoZeile=Startnr,Vorname&" "&Nachname,Verein,AK,Zeit,Nation
mitUeberschrift=ja
mitStartNrInfo=nein
erstesEF=3
letztesEF=3
InfoZeileFormat={"1":{"schriftname":"PT Sans","schriftgroesse":"40","farbe":"#FFD24A","fett":"true","ausrichtung":"mitte","anzahlzeichen":"5"},"2":{"schriftname":"PT Sans","schriftgroesse":"40","farbe":"#FFFFFF","fett":"true","ausrichtung":"links","anzahlzeichen":"20"},"3":{"schriftname":"PT Sans Narrow","schriftgroesse":"36","farbe":"#A9C7FF","fett":"false","ausrichtung":"links","anzahlzeichen":"20"},"4":{"schriftname":"PT Sans","schriftgroesse":"34","farbe":"#7CFC9A","fett":"false","ausrichtung":"mitte","anzahlzeichen":"5"},"5":{"schriftname":"PT Sans","schriftgroesse":"40","farbe":"#7CFC9A","fett":"true","ausrichtung":"rechts","anzahlzeichen":"8"},"6":{"schriftname":"PT Sans","schriftgroesse":"30","farbe":"#C0C0C0","fett":"false","ausrichtung":"mitte","anzahlzeichen":"5"}}
UeberschriftFormat={"1":{"schriftname":"PT Sans","schriftgroesse":"22","farbe":"#FF7A1A","fett":"true","text":"Nr."},"2":{"schriftname":"PT Sans","schriftgroesse":"22","farbe":"#FF7A1A","fett":"true","text":"Name"},"3":{"schriftname":"PT Sans","schriftgroesse":"22","farbe":"#FF7A1A","fett":"true","text":"Verein"},"4":{"schriftname":"PT Sans","schriftgroesse":"22","farbe":"#FF7A1A","fett":"true","text":"AK"},"5":{"schriftname":"PT Sans","schriftgroesse":"22","farbe":"#FF7A1A","fett":"true","text":"Zeit"},"6":{"schriftname":"PT Sans","schriftgroesse":"22","farbe":"#FF7A1A","fett":"true","text":"Nation"}}
INI
  } | sed 's/$/\r/' >"$work/Zielblick.ini"
}

# start: runs the display in its folder and waits until its trigger is registered.
start() {
  (cd "$work" && exec ./Zielblick) >/dev/null 2>&1 &
  display=$!
  for _ in $(seq 150); do [ "$(sim Sim.Triggers 2>/dev/null)" = 1 ] && break; sleep 0.1; done
  sleep 0.5
}
stop() {
  kill "$display" 2>/dev/null || true
  wait "$display" 2>/dev/null || true
  display=""
  sleep 0.3
}
# race RATE SECONDS: the stand-in's demo race runs at RATE detections a second for that long;
# the display shows its finish (results 3 to 3), the newest and longest time on top.
race() {
  sim Sim.SetRate "[$1]" >/dev/null
  sleep "$2"
  sim Sim.SetRate "[0]" >/dev/null
}

"$work/chronovis-sim" --rate 0 >/dev/null 2>&1 &
for _ in $(seq 50); do sim Sim.Triggers >/dev/null 2>&1 && break; sleep 0.2; done

# Twenty lines with bands and heading over the faint logo; then the log over them (Alt+D).
settings
start
race 40 4
sleep 0.8
shot display-rows
# A double-click on the small wordmark in the bottom band shows the log, as Alt+D does.
xdotool mousemove 1815 1050 click --repeat 2 --delay 80 1
sleep 0.5
shot display-log
stop

# A few lines without bands (white draws none), the faint logo stronger; then the logo after its time-out.
settings "ZweiteZeileFarbe=#FFFFFF" "TransparenzLogo=110" "TimeoutLogo=4" "AnzahlZeilen=12"
start
race 4 1.5
sleep 0.5
shot display-faint-logo
sleep 5
shot display-logo-timeout
stop

# The logo window while the display searches an event that does not exist (about ten seconds).
settings "CVVANummer=gibt-es-nicht"
(cd "$work" && exec ./Zielblick) >/dev/null 2>&1 &
display=$!
sleep 2.5
shot display-startup
stop
