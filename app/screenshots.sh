#!/usr/bin/env bash
# Saves screenshots of the day view and the dialogs: app/screenshots.sh BUILD_DIR OUT_DIR
# Each picture is taken by a fresh program on a fresh device folder, at a
# fixed date and time (a Wednesday, a Sunday, a day of a leap month).
set -euo pipefail
BUILD=$1
OUT=$2
mkdir -p "$OUT"
PROGRAM=$BUILD/app/LichToravan
LIST_SHOT=$BUILD/tests/app/day_view_field_list_shot
export QT_QPA_PLATFORM=offscreen

WEEKDAY=2026-12-16T10:15:00
SUNDAY=2026-12-20T18:40:00
LEAP_MONTH=2025-08-09T09:05:00

shoot() {  # name fake-now program-and-arguments...
  local name=$1 now=$2
  shift 2
  local root
  root=$(mktemp -d)
  LICHTORAVAN_ROOT=$root LICHTORAVAN_FAKE_NOW=$now "$@"
  rm -rf "$root"
  echo "$OUT/$name.png"
}

for dpi in 96 192; do
  scale=$((dpi / 96))
  for shape in wide:320x240 tall:240x320 square:240x240; do
    name=${shape%%:*}
    size=${shape#*:}
    w=$(( ${size%x*} * scale ))
    h=$(( ${size#*x} * scale ))
    for day in weekday:$WEEKDAY sunday:$SUNDAY; do
      shoot "day-$name-$dpi-${day%%:*}" "${day#*:}" \
        "$PROGRAM" --screen "${w}x${h}" --dpi "$dpi" --screenshot "$OUT/day-$name-$dpi-${day%%:*}.png"
    done
  done
done

# Desktop window shapes larger than any handheld screen.
for desktop in 640x640:192 1000x500:96; do
  size=${desktop%:*}
  dpi=${desktop#*:}
  shoot "day-desktop-$size-$dpi" "$WEEKDAY" \
    "$PROGRAM" --screen "$size" --dpi "$dpi" --screenshot "$OUT/day-desktop-$size-$dpi.png"
done

shoot "day-tall-192-leap-month" "$LEAP_MONTH" \
  "$PROGRAM" --screen 480x640 --dpi 192 --screenshot "$OUT/day-tall-192-leap-month.png"
shoot "field-list-tall-192-lunar-month" "$LEAP_MONTH" \
  "$LIST_SHOT" "$OUT/field-list-tall-192-lunar-month.png" 6 --screen 480x640 --dpi 192
shoot "field-list-wide-96-day" "$WEEKDAY" \
  "$LIST_SHOT" "$OUT/field-list-wide-96-day.png" 2 --screen 320x240 --dpi 96

# Dialogs opened by their main-menu commands.
FEATURE_SHOT=$BUILD/tests/app/feature_shot
ALMANAC=40011
CLOCK_SYNC=40204
ABOUT=40024
shoot "almanac-tall-192" "$WEEKDAY" \
  "$FEATURE_SHOT" $ALMANAC "$OUT/almanac-tall-192.png" --screen 480x640 --dpi 192
shoot "almanac-wide-192" "$WEEKDAY" \
  "$FEATURE_SHOT" $ALMANAC "$OUT/almanac-wide-192.png" --screen 640x480 --dpi 192
shoot "almanac-square-192" "$WEEKDAY" \
  "$FEATURE_SHOT" $ALMANAC "$OUT/almanac-square-192.png" --screen 480x480 --dpi 192
shoot "almanac-wide-96-leap-month" "$LEAP_MONTH" \
  "$FEATURE_SHOT" $ALMANAC "$OUT/almanac-wide-96-leap-month.png" --screen 320x240 --dpi 96
shoot "almanac-desktop-640x640-192" "$WEEKDAY" \
  "$FEATURE_SHOT" $ALMANAC "$OUT/almanac-desktop-640x640-192.png" --screen 640x640 --dpi 192
shoot "almanac-desktop-1000x500-96" "$WEEKDAY" \
  "$FEATURE_SHOT" $ALMANAC "$OUT/almanac-desktop-1000x500-96.png" --screen 1000x500 --dpi 96
for shape in tall:480x640 wide:640x480 square:480x480; do
  for dialog in clock-sync:$CLOCK_SYNC about:$ABOUT; do
    name=${dialog%%:*}-${shape%%:*}-192
    shoot "$name" "$WEEKDAY" "$FEATURE_SHOT" "${dialog#*:}" "$OUT/$name.png" --screen "${shape#*:}" --dpi 192
  done
done
shoot "about-tall-96" "$WEEKDAY" "$FEATURE_SHOT" $ABOUT "$OUT/about-tall-96.png" --screen 240x320 --dpi 96

# The feng shui and fate tools, filled in, in the three shapes.
for tool in eight-mansions:40014 lo-ban:40015 nine-stars:40017; do
  for shape in tall:480x640 wide:640x480 square:480x480; do
    name=${tool%%:*}-${shape%%:*}-192
    shoot "$name" "$WEEKDAY" \
      "$FEATURE_SHOT" "${tool#*:}" "$OUT/$name.png" --screen "${shape#*:}" --dpi 192
  done
done
shoot "lo-ban-refused-tall-192" "$WEEKDAY" \
  "$FEATURE_SHOT" 40015 "$OUT/lo-ban-refused-tall-192.png" -25 --screen 480x640 --dpi 192

HOROSCOPE_SHOT=$BUILD/tests/app/horoscope_shot
for shape in tall:480x640 wide:640x480 square:480x480; do
  for view in overview palace; do
    shoot "horoscope-$view-${shape%%:*}-192" "$WEEKDAY" \
      "$HOROSCOPE_SHOT" "$OUT/horoscope-$view-${shape%%:*}-192.png" "$view" --screen "${shape#*:}" --dpi 192
  done
done
shoot "horoscope-overview-tall-96" "$WEEKDAY" \
  "$HOROSCOPE_SHOT" "$OUT/horoscope-overview-tall-96.png" overview --screen 240x320 --dpi 96
shoot "horoscope-input-tall-192" "$WEEKDAY" \
  "$HOROSCOPE_SHOT" "$OUT/horoscope-input-tall-192.png" input --screen 480x640 --dpi 192
shoot "cycle-table-tall-192" "$WEEKDAY" \
  "$HOROSCOPE_SHOT" "$OUT/cycle-table-tall-192.png" cycle --screen 480x640 --dpi 192

BIORHYTHM_SHOT=$BUILD/tests/app/biorhythm_shot
for shape in tall:480x640 wide:640x480 square:480x480; do
  shoot "biorhythm-${shape%%:*}-192" "$WEEKDAY" \
    "$BIORHYTHM_SHOT" "$OUT/biorhythm-${shape%%:*}-192.png" --screen "${shape#*:}" --dpi 192
done
shoot "biorhythm-tall-96" "$WEEKDAY" \
  "$BIORHYTHM_SHOT" "$OUT/biorhythm-tall-96.png" --screen 240x320 --dpi 96
shoot "biorhythm-cycle-tall-192" "$WEEKDAY" \
  "$BIORHYTHM_SHOT" "$OUT/biorhythm-cycle-tall-192.png" cycle --screen 480x640 --dpi 192

# The Today item in its host, after the reminders and the profile were saved:
# day, week and month views, with and without the lunar line, the time, the
# reminders and the personal row, selected and not.
TODAY_HOST=$BUILD/today/toravan-today
TODAY_SEED=$BUILD/tests/today/today_shot_seed
today_shot() {  # name dpi width height show-flags [host options...]
  local name=$1 dpi=$2 w=$3 h=$4 flags=$5
  shift 5
  local root
  root=$(mktemp -d)
  LICHTORAVAN_ROOT=$root "$TODAY_SEED"
  LICHTORAVAN_ROOT=$root LICHTORAVAN_FAKE_NOW=$WEEKDAY "$TODAY_HOST" \
    --screen "${w}x${h}" --dpi "$dpi" --show-flags "$flags" "$@" --screenshot "$OUT/$name.png"
  rm -rf "$root"
  echo "$OUT/$name.png"
}
for dpi in 96 192; do
  scale=$((dpi / 96))
  w=$((240 * scale)); h=$((320 * scale)); ww=$((320 * scale)); wh=$((240 * scale))
  today_shot "today-day-$dpi" "$dpi" "$w" "$h" 0x30
  today_shot "today-day-time-$dpi-selected" "$dpi" "$w" "$h" 0xF0 --select
  today_shot "today-week-$dpi" "$dpi" "$w" "$h" 0x171
  today_shot "today-week-nolunar-$dpi" "$dpi" "$w" "$h" 0x21
  today_shot "today-month-$dpi" "$dpi" "$w" "$h" 0x172
  today_shot "today-month-wide-$dpi" "$dpi" "$ww" "$wh" 0x72
  today_shot "today-plain-$dpi" "$dpi" "$w" "$h" 0x0
done
# The item's options, each of its four pages.
for dpi in 96 192; do
  scale=$((dpi / 96))
  for page in 1 2 3 4; do
    today_shot "today-options-$page-$dpi" "$dpi" $((240 * scale)) $((320 * scale)) 0x30 --options-page "$page"
  done
done
