#!/usr/bin/env bash
# The display with the demo settings and a few detections, then the start-number info window
# with a participant. Runs in a folder of its own, so build/bin keeps its settings file.
set -euo pipefail
# xvfb-run goes through sh, which may drop the exported helper.
declare -F shot >/dev/null || shot() { import -window root "$ZB_SHOTS/$1.png"; echo "saved $ZB_SHOTS/$1.png"; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$ZB_BIN/Zielblick" "$ZB_BIN/chronovis-sim" "$work/"
cp "$ZB_ROOT/assets/demo/Zielblick.ini" "$ZB_ROOT/assets/demo/logo.png" "$work/"

python3 - "$work/events.json" <<'PY'
import json, sys
people = [
    (17, "Anna", "Berger", "TV Nord", "W35", "0:38:12"), (204, "Jonas", "Keller", "LG Stadtwerke", "M30", "0:38:47"),
    (33, "Mira", "Sahin", "SV Blau-Weiß", "W20", "0:39:05"), (118, "Lukas", "Brandt", "Lauftreff am See", "M45", "0:39:31"),
    (7, "Sophie", "Wagner", "TSV Altstadt", "W40", "0:40:02"), (256, "Felix", "Hoffmann", "", "M20", "0:40:18"),
    (89, "Lea", "Schulz", "LG Stadtwerke", "W30", "0:40:44"), (145, "David", "Nowak", "Run Club Mitte", "M35", "0:41:09"),
    (62, "Clara", "Yilmaz", "TV Nord", "W50", "0:41:27"), (310, "Paul", "Richter", "SV Blau-Weiß", "M55", "0:41:58"),
]
parts = [{"Bib": b, "FirstName": f, "LastName": l, "Club": c, "AgeGroup": a, "Gender": "W" if a[0] == "W" else "M",
          "Times": ["0:00:00", "0:19:30", t]} for b, f, l, c, a, t in people]
json.dump({"events": [{"id": "STL-2026", "name": "Stadtlauf 2026 - 10 km", "type": 2,
                       "results": ["Start", "5 km", "Ziel"], "participants": parts}]}, open(sys.argv[1], "w"))
PY

sim() { "$work/chronovis-sim" --send "$@"; }
"$work/chronovis-sim" --rate 0 --event-file "$work/events.json" >/dev/null 2>&1 &
for _ in $(seq 50); do sim Sim.Triggers >/dev/null 2>&1 && break; sleep 0.2; done

# Start-up first, on a coloured desktop: only the turning wordmark may show. An event that does
# not exist keeps the start-up (and with it the wordmark) on screen while the display searches.
convert -size 1920x1080 gradient:'#3a7bd5'-'#f0e68c' "$work/desktop.png"
display -window root "$work/desktop.png" 2>/dev/null || true
sed 's/^CVVANummer=.*/CVVANummer=no-such-event/' "$work/Zielblick.ini" >"$work/search.ini"
mv "$work/Zielblick.ini" "$work/demo.ini" && mv "$work/search.ini" "$work/Zielblick.ini"
(cd "$work" && exec ./Zielblick) >/dev/null 2>&1 &
display=$!
sleep 3
shot e2e-startup
convert "$ZB_SHOTS/e2e-startup.png" -crop 400x240+760+420 +repage "$ZB_SHOTS/e2e-startup.png"
kill "$display" && wait "$display" 2>/dev/null || true
mv "$work/demo.ini" "$work/Zielblick.ini"

(cd "$work" && exec ./Zielblick) >/dev/null 2>&1 &
display=$!
for _ in $(seq 100); do [ "$(sim Sim.Triggers 2>/dev/null)" = 1 ] && break; sleep 0.2; done
sleep 1
# As at a real finish: the fastest first, so the newest line on top has the longest time.
for bib in 17 204 33 118 7 256 89 145 62 310; do
  sim Sim.Inject "[$bib, 3]" >/dev/null
  sleep 0.2
done
sleep 1
shot e2e-display

# A start number typed on the display opens the info window; Enter shows the participant.
xdotool key 1 && sleep 0.5 && xdotool key 7 && sleep 0.3 && xdotool key Return
sleep 1
shot e2e-info

kill "$display" 2>/dev/null || true
wait "$display" 2>/dev/null || true
sim Sim.Quit >/dev/null 2>&1 || true
