#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes every screenshot in docs/ with the make-*-screenshots.sh scripts: English into docs/, each
# translation into docs/<language>/. The languages run side by side, each on its own Xvfb displays;
# a whole run takes about five minutes.
#   [LANGUAGES="de fr"] docs/make-all-screenshots.sh [build dir]
# LANGUAGES names the languages to take ("en" for English); it defaults to English and every language
# of translations/.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="$(cd "${1:-$ROOT/build}" && pwd)"
if [ -z "${LANGUAGES:-}" ]; then
    LANGUAGES="en"
    for ts in "$ROOT"/translations/pausaro_*.ts; do
        name="${ts##*/pausaro_}"
        LANGUAGES="$LANGUAGES ${name%.ts}"
    done
fi

scripts=(make-screenshots.sh make-settings-screenshots.sh make-exercise-screenshots.sh
    make-help-screenshots.sh make-statistics-screenshots.sh make-tour-screenshots.sh
    make-training-screenshots.sh make-saver-screenshots.sh)

take() { # language
    local language="$1" script
    for script in "${scripts[@]}"; do
        if [ "$language" = en ]; then
            # No translated locale of the caller's reaches the English shots.
            env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG "$ROOT/docs/$script" "$BUILD"
        else
            LANGUAGE="$language" "$ROOT/docs/$script" "$BUILD"
        fi
    done
}

pids=()
for language in $LANGUAGES; do
    log="${TMPDIR:-/tmp}/screenshots-$language.log"
    echo "$language: $log"
    take "$language" >"$log" 2>&1 &
    pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do
    wait "$pid" || failed=1
done
[ "$failed" = 0 ] || echo "a language's run failed: see the logs above" >&2
exit "$failed"
