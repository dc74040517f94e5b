#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed manual pages: compressed as Debian wants (gzip -9n), with a whatis entry, formatted by
# man without a warning (the check lintian makes), and naming every option that the program's --help
# prints, so that an option added without its documentation fails here.
#   test_manpages.sh <build folder> <program> ...
set -euo pipefail
BUILD="$1"
shift
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v man >/dev/null && command -v lexgrog >/dev/null || fail "man and lexgrog missing (Debian: man-db, groff-base)"

DESTDIR="$work/root" cmake --install "$BUILD" --prefix /usr >/dev/null
for p in "$@"; do
    page="$work/root/usr/share/man/man1/$p.1.gz"
    [ -f "$page" ] || fail "no share/man/man1/$p.1.gz"
    # The gzip header: deflate, no flags (so no file name), time 0, best compression, Unix.
    [ "$(od -An -tx1 -N10 "$page" | tr -d ' \n')" = 1f8b0800000000000203 ] || fail "$p.1.gz is not made by gzip -9n"
    lexgrog "$page" >/dev/null || fail "$p.1 has no whatis entry"
    warnings="$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >"$work/$p.txt")" \
        || fail "man -l failed on $p.1: $warnings"
    [ -z "$warnings" ] || fail "man warns on $p.1: $warnings"

    help="$(env -u DISPLAY "$work/root/usr/bin/$p" --help)" || fail "$p --help failed"
    # Every word of the help that starts with "-" or "/" after a line start, blank, bracket, bar or comma.
    options="$(printf '%s\n' "$help" | grep -oE '(^|[][[:space:]|,(])(-{1,2}[[:alnum:]][[:alnum:]-]*|/[[:alpha:]]+)' \
        | sed -E 's/^[^-/]//' | sort -u)" || true
    [ -n "$options" ] || fail "found no options in the help of $p"
    for o in $options; do
        grep -qE "(^|[^[:alnum:]-])$o([^[:alnum:]-]|\$)" "$work/$p.txt" || fail "$p.1 does not name $o, which $p --help prints"
    done
done
echo "PASS"
