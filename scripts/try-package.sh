#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Atelier Vistaplan
# SPDX-License-Identifier: GPL-3.0-or-later
# Tries the Debian package on this machine, by hand (CI does not run it): as root,
# builds the package from the tree in build/ (or $VISTAPLAN_BUILD_DIR), installs it
# with apt-get, and as an ordinary user under Xvfb starts `vistaplan` from PATH,
# saves an object preset, quits, starts again and checks that the preset and the
# last choice came back. Then it removes the package and checks that no file of it
# remains while the user's own settings stay. Leaves the machine as it found it
# (the user it made for the try is removed at the end).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${VISTAPLAN_BUILD_DIR:-build}
user=${VISTAPLAN_TRY_USER:-vistaplan-try}

step() { echo "== $*"; }
fail() { echo "FAIL: $*" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || fail "run as root: it installs and removes a package"
if dpkg-query -W -f='${Status}' vistaplan 2>/dev/null | grep -q 'install ok installed'; then
    fail "vistaplan is already installed; remove it first"
fi

step "tools"
scripts/deps.sh
tools=(xvfb xdotool x11-utils)
for p in "${tools[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' ||
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$p"
done

step "package"
cmake -S . -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target vistaplan
work=$(mktemp -d)
chmod 755 "$work" # apt's download user reads the package from here
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >/dev/null
deb=$(ls "$work"/vistaplan_*.deb)
echo "$deb"

xvfb_pid='' app_pid='' made_user='' installed=''
cleanup() {
    [ -n "$installed" ] && apt-get remove -y -qq vistaplan >/dev/null 2>&1
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    [ -n "$made_user" ] && userdel -r "$user" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

step "install"
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb"
installed=1
dpkg -L vistaplan | while read -r f; do [ -d "$f" ] || echo "$f"; done >"$work/files"
grep -qx /usr/bin/vistaplan "$work/files" || fail "the package holds no /usr/bin/vistaplan"

if ! id "$user" >/dev/null 2>&1; then
    useradd --create-home --shell /bin/bash "$user"
    made_user=1
fi
home=$(getent passwd "$user" | cut -d: -f6)
settings="$home/.config/Vistaplan/vistaplan.ini"
[ ! -e "$settings" ] || fail "$settings exists already"

display=:$((90 + RANDOM % 100))
Xvfb "$display" -ac -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
sleep 1

# Sends WM_DELETE_WINDOW, as a window manager's close button does, so that the
# program closes as it would for a user (and stores its last choices).
close_window() {
    python3 - "$1" <<'EOF'
import ctypes, sys
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 24)]
d = x.XOpenDisplay(None)
e = ClientMessage(type=33, window=int(sys.argv[1]), format=32)
e.message_type = x.XInternAtom(d, b"WM_PROTOCOLS", 0)
e.data[0] = x.XInternAtom(d, b"WM_DELETE_WINDOW", 0)
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                         ctypes.c_void_p]
x.XSendEvent(d, e.window, 0, 0, ctypes.byref(e))
x.XCloseDisplay.argtypes = [ctypes.c_void_p]
x.XCloseDisplay(d)
EOF
}

# Starts the installed program as the user, from PATH, with a clean environment.
start() {
    runuser -u "$user" -- env -i HOME="$home" PATH=/usr/local/bin:/usr/bin:/bin \
        DISPLAY="$display" LANG=fr_FR.UTF-8 USER="$user" vistaplan &
    app_pid=$!
    wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Vistaplan$' | head -1)
    [ -n "$wid" ] || fail "no Vistaplan window"
    eval "$(xdotool getwindowgeometry --shell "$wid")" # X and Y of the window
    xdotool windowfocus --sync "$wid"
    sleep 0.5
}
# Clicks at a place of the window (its 96-dpi layout) and replaces the text there.
replace_text() {
    xdotool mousemove --sync $((X + $1)) $((Y + $2)) click 1
    xdotool key ctrl+a BackSpace type --delay 40 "$3"
}
quit() {
    close_window "$wid"
    timeout 20 tail --pid="$app_pid" -f /dev/null || fail "vistaplan did not quit"
    app_pid=''
}
save_object() { xdotool mousemove --sync $((X + 544)) $((Y + 241)) click 1; sleep 0.5; }
section() { sed -n "/^\[$1\]$/,/^\[/p" "$settings"; }

step "first start: save the object preset Lune"
start
replace_text 180 276 1865   # Edit7, apparent size
replace_text 450 276 3474.8 # Edit9, diameter: "." becomes the French ","
replace_text 300 241 Lune   # ComboBox3, the object list
save_object
quit
[ -f "$settings" ] || fail "no settings file at $settings"
[ ! -e /usr/bin/vistaplan.ini ] || fail "a settings file was written beside the executable"
cat "$settings"
section O_Lune | grep -qx 'Dimension=1865' || fail "preset Lune lacks Dimension=1865"
section O_Lune | grep -qx 'Objet=3474,8' || fail "preset Lune lacks Objet=3474,8"
section vistaplan | grep -qx 'Objet=Lune' || fail "the last object choice was not stored"

step "second start: Lune comes back; its values are saved again as Copie"
start
import -window root /tmp/vistaplan-try-second-start.png 2>/dev/null || true
replace_text 300 241 Copie
save_object
quit
cat "$settings"
section O_Copie | grep -qx 'Dimension=1865' || fail "Lune's apparent size did not come back"
section O_Copie | grep -qx 'Objet=3474,8' || fail "Lune's diameter did not come back"
section vistaplan | grep -qx 'Objet=Copie' || fail "the last object choice was not stored"
[ "$(stat -c %U "$settings")" = "$user" ] || fail "settings not owned by the user"

step "remove"
DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq vistaplan
installed=''
while read -r f; do [ ! -e "$f" ] || fail "$f remains after removal"; done <"$work/files"
[ ! -e /usr/share/doc/vistaplan ] || fail "/usr/share/doc/vistaplan remains"
[ -f "$settings" ] || fail "the user's settings went with the package"
echo "PASS: installed, used as $user (settings in $settings), removed cleanly"
