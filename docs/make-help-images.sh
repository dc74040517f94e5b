#!/usr/bin/env bash
# The help pages' pictures of the main window and the strip in each translated language, cut from the
# screenshots that docs/make-screenshots.sh takes (run `LANGUAGE=<lang> docs/make-screenshots.sh`
# first): the window without its title bar, and the upper part of the strip.
#   docs/make-help-images.sh [languages]     (default: de fr)
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
TITLE_BAR=18   # openbox's title bar in the screenshots
STRIP_HEIGHT=442

cut_window() { # screenshot height output
    local box
    # The window is the only thing on the black screen: its frame's box, less the title bar.
    box="$(convert "$1" -fuzz 1% -format '%@' info:)" # WxH+X+Y
    local w="${box%%x*}" rest="${box#*x}"
    local h="${rest%%+*}" xy="${rest#*+}"
    local x="${xy%%+*}" y="${xy#*+}"
    local height="$2"
    [ "$height" = all ] && height=$((h - TITLE_BAR))
    convert "$1" -crop "${w}x${height}+${x}+$((y + TITLE_BAR))" +repage -strip "$3"
}

for lang in ${1:-de fr}; do
    shots="$ROOT/docs/$lang"
    out="$ROOT/help/psaro/$lang/images"
    mkdir -p "$out"
    cut_window "$shots/main-normal.png" all "$out/mainwindow.png"
    cut_window "$shots/main-strip-left.png" "$STRIP_HEIGHT" "$out/strip.png"
    echo "help pictures in $out"
done
