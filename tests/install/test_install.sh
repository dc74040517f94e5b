#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed tree and the Debian package: files in their places, the desktop files valid, the
# programs started through the links in <prefix>/bin, and the packaged psaro started from the
# unpacked package, finding its program folder (an administrator's PSARO.INI beside it).
#   test_install.sh <build folder> <program> ...
set -euo pipefail
BUILD="$1"
shift
PROGRAMS=("$@")
work="$(mktemp -d)"
psaro_pid=""
cleanup() {
    [ -n "$psaro_pid" ] && kill "$psaro_pid" 2>/dev/null && wait "$psaro_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

check_tree() {
    local root="$1" messages="${2:-usr/lib/pausaro}"
    for p in "${PROGRAMS[@]}"; do
        [ -x "$root/usr/lib/pausaro/$p" ] && [ -f "$root/usr/lib/pausaro/$p" ] || fail "$p is not in lib/pausaro"
        [ "$(readlink "$root/usr/bin/$p")" = "../lib/pausaro/$p" ] || fail "bin/$p is not a link to ../lib/pausaro/$p"
        local v
        v="$(env -u DISPLAY "$root/usr/bin/$p" --version)" || fail "$p --version failed"
        [[ "$v" == "$p "[0-9]* ]] || fail "$p --version printed '$v'"
        v="$(env -u DISPLAY "$root/usr/bin/$p" --help)" || fail "$p --help failed"
        [[ "$v" == "Usage: $p "* ]] || fail "$p --help printed '$v'"
    done
    for size in 16 22 24 32 48 64 128 256; do
        [ -f "$root/usr/share/icons/hicolor/${size}x${size}/apps/org.pausaro.Psaro.png" ] || fail "no ${size} px icon"
        local kind
        kind="$(file "$root/usr/share/icons/hicolor/${size}x${size}/apps/org.pausaro.Psaro.png")"
        [[ "$kind" == *"PNG image data, $size x $size"* ]] || fail "the ${size} px icon is not a ${size} px PNG"
    done
    [ -f "$root/usr/share/icons/hicolor/scalable/apps/org.pausaro.Psaro.svg" ] || fail "no scalable icon"
    local entries=("$root"/usr/share/applications/*.desktop)
    [ -f "$root/usr/share/applications/org.pausaro.Psaro.desktop" ] || fail "no desktop entry for psaro"
    desktop-file-validate "${entries[@]}" || fail "desktop-file-validate"
    appstreamcli validate --no-net "$root/usr/share/metainfo/org.pausaro.Psaro.metainfo.xml" || fail "appstreamcli validate"
    # Debian's machine-readable copyright format, pointing to the common licence text instead of holding it.
    local copyright
    copyright="$(cat "$root/usr/share/doc/pausaro/copyright")" || fail "no copyright file"
    [[ "$copyright" == "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"* ]] \
        || fail "the copyright file is not machine-readable"
    [[ "$copyright" == *"/usr/share/common-licenses/GPL-3"* && "$copyright" != *"TERMS AND CONDITIONS"* ]] \
        || fail "the copyright file holds the licence instead of pointing to it"
    [[ "$(gzip -dc "$root/usr/share/doc/pausaro/changelog.gz")" == "pausaro ("* ]] || fail "no changelog"
    for f in applications/org.pausaro.Ergovana.desktop applications/org.pausaro.PsaroScr.desktop \
             icons/hicolor/scalable/apps/org.pausaro.Ergovana.svg icons/hicolor/48x48/apps/org.pausaro.Ergovana.png \
             pausaro/examples/ergovana-register.desktop xscreensaver/config/psaroscr.xml; do
        [ -f "$root/usr/share/$f" ] || fail "no share/$f"
    done
    desktop-file-validate "$root/usr/share/pausaro/examples/ergovana-register.desktop" || fail "the example entry"
    grep -q '^Exec=ergovana /register$' "$root/usr/share/pausaro/examples/ergovana-register.desktop" \
        || fail "the example entry does not run ergovana /register"
    grep -q '^Number=20' "$root/$messages/MESSAGES.INI" || fail "no MESSAGES.INI in $messages"
    for lang in de fr; do
        grep -q '^Number=20' "$root/$messages/MESSAGES.$lang.INI" || fail "no MESSAGES.$lang.INI in $messages"
    done
}

# Starts psaro through its link in bin with a PSARO.INI beside the real program and asks the running
# copy for the suspend minutes that file fixes.
check_program_folder() {
    local root="$1" home="$work/home-$2"
    mkdir -p "$home/run" && chmod 700 "$home/run"
    printf 'PauseTime=12\r\n' >"$root/usr/lib/pausaro/PSARO.INI"
    export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/run"
    QT_QPA_PLATFORM=offscreen DBUS_SESSION_BUS_ADDRESS= "$root/usr/bin/psaro" >/dev/null 2>&1 &
    psaro_pid=$!
    local status=""
    for _ in $(seq 1 100); do
        status="$("$root/usr/bin/psaro" --status --json 2>/dev/null)" && break
        sleep 0.1
    done
    [[ "$status" == *'"suspendLengthLocked":true'* && "$status" == *'"suspendMinutes":12'* ]] \
        || fail "psaro from $2 did not read the PSARO.INI beside it: '$status'"
    kill "$psaro_pid"
    wait "$psaro_pid" 2>/dev/null || true
    psaro_pid=""
}

# The unpacked package's psaro with no PSARO.INI beside it reads <unpacked>/etc/pausaro/PSARO.INI; with
# one beside it, that one. The message files the package ships in /etc are configuration files.
check_system_folder() {
    local root="$1" home="$work/home-system" status=""
    [ ! -e "$root/usr/lib/pausaro/MESSAGES.INI" ] || fail "the package has a MESSAGES.INI beside the programs"
    [ "$(sort "$work/control/conffiles")" = "$(printf '/etc/pausaro/MESSAGES.%s\n' INI de.INI fr.INI)" ] \
        || fail "conffiles: $(cat "$work/control/conffiles")"
    for f in $(cat "$work/control/conffiles"); do
        [ -f "$root$f" ] || fail "the package has no $f"
    done
    mkdir -p "$home/run" && chmod 700 "$home/run"
    export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/run"
    printf 'PauseTime=17\r\n' >"$root/etc/pausaro/PSARO.INI"
    for beside in "" 12; do
        rm -f "$root/usr/lib/pausaro/PSARO.INI"
        [ -z "$beside" ] || printf 'PauseTime=%s\r\n' "$beside" >"$root/usr/lib/pausaro/PSARO.INI"
        QT_QPA_PLATFORM=offscreen DBUS_SESSION_BUS_ADDRESS= "$root/usr/bin/psaro" >/dev/null 2>&1 &
        psaro_pid=$!
        for _ in $(seq 1 100); do
            status="$("$root/usr/bin/psaro" --status --json 2>/dev/null)" && break
            sleep 0.1
        done
        [[ "$status" == *"\"suspendMinutes\":${beside:-17}"* ]] \
            || fail "psaro with '${beside:-no}' PSARO.INI beside and one in etc/pausaro: '$status'"
        kill "$psaro_pid"
        wait "$psaro_pid" 2>/dev/null || true
        psaro_pid=""
    done
    rm -f "$root/etc/pausaro/PSARO.INI"
}

# Two users of the unpacked package, with no administrator's file, register one after the other
# through the real training; both records land in the package's shared folder, in a file the first
# one created. Needs root (setpriv) and AT-SPI; said and left out otherwise.
register_two_users() {
    rm -f "$work/unpacked/usr/lib/pausaro/PSARO.INI"
    if [ "$(id -u)" != 0 ] || ! command -v setpriv >/dev/null || ! command -v dbus-run-session >/dev/null \
        || [ ! -x /usr/libexec/at-spi-bus-launcher ] || ! /usr/bin/python3 -c "import pyatspi" 2>/dev/null; then
        echo "(two users registering: left out, needs root, setpriv and AT-SPI)"
        return
    fi
    local here scripts
    here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
    scripts="$work/scripts"
    mkdir -p "$scripts" /tmp/.X11-unix
    cp "$here/atspi_register.py" "$here/register_as_user.sh" "$here/../e2e/atspi_tree.py" "$scripts/"
    chmod 755 "$work" "$scripts"
    chmod 644 "$scripts"/*.py
    # Two accounts the system lists (the session bus needs a name for each): nobody and another.
    local second uid name
    second="$(getent passwd games daemon | head -n1 | cut -d: -f3)"
    [ -n "$second" ] || fail "no second account to register as"
    for uid in 65534 "$second"; do
        name="User $uid"
        local home="$work/home-$uid"
        mkdir -p "$home/run"
        chmod 700 "$home/run"
        chown -R "$uid:$uid" "$home"
        setpriv --reuid="$uid" --regid="$uid" --clear-groups env -i PATH=/usr/bin:/bin LANG=C.UTF-8 \
            HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/run" \
            ASAN_OPTIONS=detect_leaks=0 \
            "$scripts/register_as_user.sh" "$work/unpacked/usr/bin/ergovana" "$name" "id$uid" \
            || fail "user $uid could not register"
    done
    local file="$shared/REGISTER.TXT"
    [ -f "$file" ] || fail "no completion file in $shared"
    [ ! -e "$work/unpacked/usr/lib/pausaro/REGISTER.TXT" ] || fail "a completion file beside the programs"
    [ "$(stat -c %u "$file")" = 65534 ] || fail "the completion file is not the first user's"
    local records
    records="$(cat "$file")"
    for uid in 65534 "$second"; do
        [[ "$records" == *"=User $uid,id$uid,"* ]] || fail "no record of user $uid in: $records"
    done
    echo "(two users registered into $file)"
}

echo "== cmake --install"
DESTDIR="$work/installed" cmake --install "$BUILD" --prefix /usr >/dev/null
check_tree "$work/installed"
check_program_folder "$work/installed" installed

echo "== Debian package"
cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$work/package" >/dev/null
deb=("$work"/package/pausaro_*_*.deb)
[ -f "${deb[0]}" ] || fail "no package was made"
# Read whole before matching: grep -q would close the pipe early, and pipefail would count that.
control="$(dpkg-deb -I "${deb[0]}")"
[[ "$control" == *"Depends: "*libqt6widgets6* ]] || fail "the package names no Qt dependency"
# The plugins loaded at run time are named, and no package twice.
depends="$(dpkg-deb -f "${deb[0]}" Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//')"
for p in qt6-qpa-plugins libqt6svg6; do
    [[ $'\n'"$depends"$'\n' == *$'\n'"$p"$'\n'* ]] || fail "the package does not depend on $p"
done
twice="$(printf '%s\n' "$depends" | sort | uniq -d)"
[ -z "$twice" ] || fail "Depends names $twice more than once"
dpkg-deb -x "${deb[0]}" "$work/unpacked"
check_tree "$work/unpacked" etc/pausaro
check_program_folder "$work/unpacked" unpacked
dpkg-deb -e "${deb[0]}" "$work/control"
check_system_folder "$work/unpacked"

echo "== the shared folder of the completion file"
for script in postinst postrm; do
    [ -x "$work/control/$script" ] || fail "the package has no executable $script"
done
shared="$work/unpacked/var/lib/pausaro"
DPKG_ROOT="$work/unpacked" "$work/control/postinst" configure
[ "$(stat -c %a "$shared")" = 1777 ] || fail "postinst made $shared $(stat -c %a "$shared"), not 1777"
register_two_users
DPKG_ROOT="$work/unpacked" "$work/control/postrm" remove
[ -d "$shared" ] || fail "a removal without purge removed the users' records"
DPKG_ROOT="$work/unpacked" "$work/control/postrm" purge
[ ! -e "$shared" ] || fail "a purge left $shared"
echo "PASS"
