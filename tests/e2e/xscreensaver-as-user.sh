#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# XScreenSaver runs no display modes for root, so as root the XScreenSaver case of the saver's
# end-to-end test would only skip. This runs that case as the unprivileged user "nobody", with a
# home, runtime folder and X server of its own. Skips (77) when not root (the normal run covers
# it then), without setpriv or xscreensaver, or when nobody cannot reach the build.
#   xscreensaver-as-user.sh <test executable> <build folder>
set -eu
test="$1"
build="$2"
[ "$(id -u)" -eq 0 ] || exit 77
command -v setpriv >/dev/null && command -v xscreensaver >/dev/null && command -v xvfb-run >/dev/null || exit 77
as_nobody() { setpriv --reuid=65534 --regid=65534 --clear-groups -- "$@"; }
as_nobody test -x "$test" -a -x "$build/psaro/psaroscr" || { echo "nobody cannot run the build in $build"; exit 77; }
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/run" "$home/config"
chmod 700 "$home/run"
chown -R 65534:65534 "$home"
status=0
as_nobody env -i PATH="$PATH" HOME="$home" XDG_RUNTIME_DIR="$home/run" XDG_CONFIG_HOME="$home/config" \
    PAUSARO_BUILD_DIR="$build" ASAN_OPTIONS="${ASAN_OPTIONS-}" UBSAN_OPTIONS="${UBSAN_OPTIONS-}" \
    LSAN_OPTIONS="${LSAN_OPTIONS-}" xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$test" xscreensaverRunsItAsADisplayMode || status=$?
exit "$status"
