#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# With no XDG_RUNTIME_DIR (su, ssh and cron sessions) the lock and the socket fall back to
# /tmp/pausaro-<uid>. Here another user (root) makes that name first for the user "nobody", as a
# folder and then as a file; nobody's psaro must still start, its commands reach it, and the saver
# runs as the one copy, with one line on standard error saying what was refused. The programs are
# copied into a home of nobody's first, since a checkout under /root is closed to nobody.
# Skips (77) when not root, without setpriv, or when /tmp/pausaro-65534 is already there.
#   fallback-taken-as-user.sh <build folder>
set -eu
build="$1"
[ "$(id -u)" -eq 0 ] || exit 77
command -v setpriv >/dev/null || exit 77
taken=/tmp/pausaro-65534
[ ! -e "$taken" ] && [ ! -L "$taken" ] || exit 77
home="$(mktemp -d)"
psaro_pid=""
saver_pid=""
cleanup() {
    [ -z "$saver_pid" ] || kill -KILL "$saver_pid" 2>/dev/null || true
    [ -z "$psaro_pid" ] || kill -KILL "$psaro_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$home" "$taken"
    # The folders made for nobody in place of the taken name.
    find /tmp -maxdepth 1 -name 'pausaro-65534-??????' -user 65534 -exec rm -rf {} +
}
trap cleanup EXIT
mkdir -p "$home/config" "$home/psaro"
cp "$build/psaro/psaro" "$build/psaro/psaroscr" "$home/psaro/"
find "$build/psaro" -maxdepth 1 -type f -name '*.INI' -exec cp {} "$home/psaro/" \;
lsan="${LSAN_OPTIONS-}"
supp="$(printf '%s\n' "$lsan" | tr ':' '\n' | sed -n 's/^suppressions=//p' | head -n 1)"
if [ -n "$supp" ] && [ -f "$supp" ]; then
    cp "$supp" "$home/lsan.supp"
    lsan="$(printf '%s' "$lsan" | sed "s|suppressions=[^:]*|suppressions=$home/lsan.supp|")"
fi
chown -R 65534:65534 "$home"
chmod 700 "$home"
# Replaces the shell it runs in, so that a background one's $! is the program itself.
exec_as_nobody() {
    exec setpriv --reuid=65534 --regid=65534 --clear-groups -- env -i PATH="$PATH" HOME="$home" \
        XDG_CONFIG_HOME="$home/config" QT_QPA_PLATFORM=offscreen PAUSARO_MESSAGE_LOG="$home/messages.txt" \
        ASAN_OPTIONS="${ASAN_OPTIONS-}" UBSAN_OPTIONS="${UBSAN_OPTIONS-}" LSAN_OPTIONS="$lsan" "$@"
}
as_nobody() { (exec_as_nobody "$@"); }
fail() {
    echo "FAIL ($1): $2"
    for f in "$home"/*.err; do [ -f "$f" ] && { echo "--- $f"; cat "$f"; }; done
    exit 1
}

for planted in ${PLANTED:-folder file}; do
    rm -rf "$taken"
    if [ "$planted" = folder ]; then mkdir -m 0700 "$taken"; else : >"$taken"; fi
    exec_as_nobody "$home/psaro/psaro" >/dev/null 2>"$home/psaro.err" &
    psaro_pid=$!
    # The reminder starts and answers its commands.
    answered=""
    for _ in $(seq 100); do
        if as_nobody "$home/psaro/psaro" --status >"$home/status.out" 2>"$home/status.err"; then
            answered=yes
            break
        fi
        kill -0 "$psaro_pid" 2>/dev/null || fail "$planted" "psaro ended at once"
        sleep 0.1
    done
    [ -n "$answered" ] || fail "$planted" "psaro --status never got an answer"
    grep -q "^Pausaro: $taken is not a private folder of this user; it is not used (using /tmp/pausaro-65534-" \
        "$home/psaro.err" || fail "$planted" "psaro did not say what it refused"
    # The saver runs, as the only copy: a second one ends at once.
    exec_as_nobody "$home/psaro/psaroscr" /s >/dev/null 2>"$home/saver.err" &
    saver_pid=$!
    sleep 2
    if ! kill -0 "$saver_pid" 2>/dev/null; then
        wait "$saver_pid" || echo "psaroscr /s ended with status $?"
        fail "$planted" "psaroscr /s ended at once"
    fi
    timeout 20 setpriv --reuid=65534 --regid=65534 --clear-groups -- env -i PATH="$PATH" HOME="$home" \
        XDG_CONFIG_HOME="$home/config" QT_QPA_PLATFORM=offscreen "$home/psaro/psaroscr" /s >/dev/null 2>&1 ||
        fail "$planted" "a second psaroscr /s did not end at once"
    as_nobody "$home/psaro/psaro" --show 2>"$home/show.err" || fail "$planted" "psaro --show did not reach psaro"
    as_nobody "$home/psaro/psaro" --status >/dev/null 2>>"$home/status.err" || fail "$planted" "no status with the saver on"
    # What root made is left as it was.
    [ "$(stat -c %u "$taken")" = 0 ] || fail "$planted" "$taken changed owner"
    if [ "$planted" = folder ]; then [ -z "$(ls -A "$taken")" ] || fail "$planted" "something went into $taken"; fi
    kill -KILL "$saver_pid" "$psaro_pid"
    wait "$saver_pid" "$psaro_pid" 2>/dev/null || true
    saver_pid=""
    psaro_pid=""
    echo "PASS ($planted at $taken)"
done
