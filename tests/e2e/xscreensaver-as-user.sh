#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# XScreenSaver runs no display modes for root, so as root the XScreenSaver case of the saver's
# end-to-end test would only skip. This runs that case as the unprivileged user "nobody", with a
# home, runtime folder and X server of its own. The test and the saver's program folder are copied
# into that home first, since a checkout under /root (as on a fresh machine) is closed to nobody.
# Skips (77) when not root (the normal run covers it then), or without setpriv or xscreensaver.
#   xscreensaver-as-user.sh <test executable> <build folder>
set -eu
test="$1"
build="$2"
[ "$(id -u)" -eq 0 ] || exit 77
command -v setpriv >/dev/null && command -v xscreensaver >/dev/null && command -v xvfb-run >/dev/null || exit 77
as_nobody() { setpriv --reuid=65534 --regid=65534 --clear-groups -- "$@"; }
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/run" "$home/config" "$home/build/psaro"
chmod 700 "$home/run"
# The saver with the files it reads beside it, and the test itself.
cp "$build/psaro/psaroscr" "$home/build/psaro/"
find "$build/psaro" -maxdepth 1 -type f -name '*.INI' -exec cp {} "$home/build/psaro/" \;
cp "$test" "$home/test"
# The sanitizers' suppressions file, which may lie in the closed checkout too.
lsan="${LSAN_OPTIONS-}"
supp="$(printf '%s\n' "$lsan" | tr ':' '\n' | sed -n 's/^suppressions=//p' | head -n 1)"
if [ -n "$supp" ] && [ -f "$supp" ]; then
    cp "$supp" "$home/lsan.supp"
    lsan="$(printf '%s' "$lsan" | sed "s|suppressions=[^:]*|suppressions=$home/lsan.supp|")"
fi
chown -R 65534:65534 "$home"
as_nobody test -x "$home/test" -a -x "$home/build/psaro/psaroscr" || { echo "nobody cannot run the copies in $home"; exit 1; }
status=0
out="$home/output"
as_nobody env -i PATH="$PATH" HOME="$home" XDG_RUNTIME_DIR="$home/run" XDG_CONFIG_HOME="$home/config" \
    PAUSARO_BUILD_DIR="$home/build" ASAN_OPTIONS="${ASAN_OPTIONS-}" UBSAN_OPTIONS="${UBSAN_OPTIONS-}" \
    LSAN_OPTIONS="$lsan" xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$home/test" xscreensaverRunsItAsADisplayMode >"$out" 2>&1 || status=$?
cat "$out"
# As nobody the case has everything it needs: skipping it here would hide a fault.
if [ "$status" -eq 0 ] && ! grep -q '^PASS   : TestE2eSaver::xscreensaverRunsItAsADisplayMode()' "$out"; then
    echo "the XScreenSaver case did not run as nobody"
    status=1
fi
exit "$status"
