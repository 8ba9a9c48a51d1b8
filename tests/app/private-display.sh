# Sourced by the window tests: a private virtual X display for the real windowed game.
# The caller defines `work` (a scratch directory) and `fail MESSAGE`, and stops the server
# ($xvfb_pid) on exit. Answers 77 (skipped) when Xvfb, xauth or xdotool is missing.
for tool in Xvfb xauth xdotool; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

# Runs the command until it succeeds or SECONDS pass; false on the timeout.
wait_for() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# Starts a display of SIZE (WIDTHxHEIGHT): its own number, no TCP, a fresh cookie, the frame
# buffer in $work/Xvfb_screen0; exports DISPLAY for SDL's X11 driver.
start_display() {
    export XAUTHORITY=$work/Xauthority
    : >"$XAUTHORITY"
    local cookie
    cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
    # The server takes every cookie in its file; the display number is known once it is up.
    xauth -q add :0 MIT-MAGIC-COOKIE-1 "$cookie"
    : >"$work/display"
    Xvfb -displayfd 3 -auth "$XAUTHORITY" -nolisten tcp -screen 0 "${1}x24" -fbdir "$work" \
        3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    display_up() {
        kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb ended: $(cat "$work/xvfb.log")"
        [[ -s "$work/display" ]]
    }
    wait_for 30 display_up || fail "Xvfb did not come up"
    DISPLAY=:$(head -n 1 "$work/display")
    export DISPLAY
    xauth -q add "$DISPLAY" MIT-MAGIC-COOKIE-1 "$cookie"
    unset WAYLAND_DISPLAY
    export SDL_VIDEODRIVER=x11
}

# Stops a process started in the background and waits for it.
stop() {
    if [[ -n "${1:-}" ]] && kill "$1" 2>/dev/null; then wait "$1" 2>/dev/null || true; fi
}
