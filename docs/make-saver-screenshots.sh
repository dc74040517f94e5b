#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Screenshots of the screen saver under Xvfb: running, the password prompt with stars, a wrong
# password, the configuration dialog and its password dialog.
#   [LANGUAGE=de] docs/make-saver-screenshots.sh [build dir]
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="$(cd "${1:-$ROOT/build}" && pwd)" # absolute: the session runs in the output folder
# shellcheck source=docs/screenshot-language.sh
. "$ROOT/docs/screenshot-language.sh"
OUT="$SHOT_OUT"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/config/Pausaro" "$home/run" && chmod 700 "$home/run"
# A stored value that is no password of ours: the prompt works, nothing opens it.
printf '[Pausaro screen saver]\r\nPassword=not-a-hash\r\n' >"$home/config/Pausaro/CONTROL.INI"

cat >"$home/session.sh" <<SESSION
#!/usr/bin/env bash
set -e
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home/run
cd "$OUT"
shot() { import -window root -resize 50% "\$1"; }
$SHOT_ENV "$BUILD/psaro/psaroscr" /s & P=\$!
sleep 3
shot saver-running.png
xdotool type --delay 50 "abcde"
sleep 0.3
shot saver-prompt.png
xdotool key Return
sleep 0.2
shot saver-invalid.png
kill \$P; wait \$P || true

openbox --sm-disable >/dev/null 2>&1 &
sleep 1
$SHOT_ENV "$BUILD/psaro/psaroscr" /c & C=\$!
sleep 1.5
W=\$(xdotool search --name "^$(shot_title "Pausaro screen saver")\$" | head -1)
import -window "\$W" -frame saver-setup.png
# "Set/change Password" by the keyboard: focus goes to it with Tab from OK.
xdotool windowactivate --sync "\$W" key --window "\$W" shift+Tab space
sleep 1
D=\$(xdotool search --name "^$(shot_title "Pausaro screen saver password")\$" | head -1)
[ -n "\$D" ] && import -window "\$D" -frame saver-password.png
kill \$C; wait \$C || true
SESSION
chmod +x "$home/session.sh"
xvfb-run -a -s "-screen 0 1280x1024x24" "$home/session.sh"
