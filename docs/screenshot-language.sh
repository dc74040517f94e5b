# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the docs/make-*-screenshots.sh scripts: the language of their shots.
#
# The caller's LANGUAGE picks it, as for the programs: unset, empty, C or en (en_GB ...) takes the
# English shots into docs/ with the programs' environment left as the caller has it; a language
# with translations/pausaro_<language>.ts, such as de or fr, takes them into docs/<language>/ and
# starts the programs with LANGUAGE=<language> LC_ALL=<language>_<COUNTRY>.UTF-8 (LC_ALL=C would
# give English).
#   LANGUAGE=de docs/make-screenshots.sh [build dir]
#
# Needs ROOT (the source tree). Sets:
#   SHOT_LANG    "" for English, else the language (de)
#   SHOT_OUT     the folder the shots go to
#   SHOT_ENV     the assignments to put before a program's command ("" for English)
#   SHOT_LOCALE  the translated locale (de_DE.UTF-8), "" for English
# and the function shot_tr SOURCE [CONTEXT], which prints the translation of an English text
# (a window title to look for, an item to type), or the text itself in English.

SHOT_LANG="${LANGUAGE:-}"
SHOT_LANG="${SHOT_LANG%%:*}" # the first of a list (de:en)
SHOT_LANG="${SHOT_LANG%%[_.@]*}"
case "$SHOT_LANG" in
"" | C | POSIX | en) SHOT_LANG="" ;;
esac

if [ -z "$SHOT_LANG" ]; then
    SHOT_OUT="$ROOT/docs"
    SHOT_ENV=""
    SHOT_LOCALE=""
else
    if [ ! -f "$ROOT/translations/pausaro_$SHOT_LANG.ts" ]; then
        echo "no translation for '$SHOT_LANG' (translations/pausaro_$SHOT_LANG.ts)" >&2
        exit 2
    fi
    SHOT_OUT="$ROOT/docs/$SHOT_LANG"
    SHOT_LOCALE="${SHOT_LANG}_$(printf '%s' "$SHOT_LANG" | tr '[:lower:]' '[:upper:]').UTF-8"
    SHOT_ENV="LANGUAGE=$SHOT_LANG LC_ALL=$SHOT_LOCALE"
    mkdir -p "$SHOT_OUT"
fi
export SHOT_LANG SHOT_OUT SHOT_ENV SHOT_LOCALE

shot_tr() { # source [context]
    if [ -z "$SHOT_LANG" ]; then
        printf '%s\n' "$1"
        return
    fi
    python3 - "$ROOT/translations/pausaro_$SHOT_LANG.ts" "$1" "${2:-}" <<'PY'
import sys
import xml.etree.ElementTree as ET

path, source, context = sys.argv[1:4]
for ctx in ET.parse(path).getroot().iter("context"):
    if context and ctx.findtext("name") != context:
        continue
    for message in ctx.iter("message"):
        translation = message.find("translation")
        if message.findtext("source") == source and translation is not None and translation.text \
                and translation.get("type") not in ("unfinished", "vanished", "obsolete"):
            print(translation.text)
            sys.exit(0)
print(source)
PY
}

shot_title() { # source [context]: shot_tr as a pattern for xdotool search --name
    # xdotool matches no letter outside ASCII ("für"): any run of them matches as ".*".
    # shellcheck disable=SC2016
    shot_tr "$@" | LC_ALL=C sed 's/[][\.*^$()+?{}|]/\\&/g; s/[\x80-\xff]\+/.*/g'
}

shot_key() { # source [context]: the access key of a caption ("&Help" -> h, "&Hilfe" -> h), lower case
    shot_tr "$@" | sed 's/&&//g; s/.*&\(.\).*/\1/' | tr '[:upper:]' '[:lower:]'
}
