#!/usr/bin/env bash
# Runs the real game under Xvfb and plays it with xdotool: window_test.sh BUILD_FOLDER CASE.
# playtest, given the same commands, says where to click and what the screen must then look like.
set -euo pipefail
build=$1
walkthrough=$(dirname "$(realpath "$0")")/../walkthroughs/level1.txt
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
cd "$scratch"
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data
export SDL_AUDIODRIVER=none # The game must do without a loudspeaker.
export ASAN_OPTIONS=detect_leaks=0 # X11's libraries keep what they allocate; the other tests look for leaks.

fail() { echo "FAILED: $*" >&2; exit 1; }

start_display() {
    Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp -noreset 3>display 2>/dev/null &
    until [ -s display ]; do sleep 0.05; done
    export DISPLAY=:$(cat display)
}

launch() {
    "$@" &
    game=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Kelvaro$')
    printf 'wait 5000\n' >script
    await_screen
}

# Waits until the window looks as playtest draws the end of the script.
await_screen() {
    { cat script; echo 'shot expected.png'; } | "$build/playtest" >/dev/null
    for _ in $(seq 100); do
        xwd -silent -root | convert xwd:- actual.png
        differing=$(compare -metric AE -fuzz 12% expected.png actual.png null: 2>&1 || true)
        awk "BEGIN { exit !($differing < 4000) }" && return
        sleep 0.2
    done
    fail "$differing pixels are not as they should be after: $(tail -n 3 script)"
}

# Clicks the clip of that name or path, and adds the tap to the script.
click() {
    local point
    point=$({ cat script; echo targets; } | "$build/playtest" | tail -n 1 |
        jq -r --arg name "$1" 'first(.[] | select("." + .name | endswith("." + $name))) | "\(.x) \(.y)"')
    [ -n "$point" ] || fail "$1 cannot be tapped"
    xdotool mousemove $point click "${2:-1}"
    [ "${2:-1}" != 1 ] || echo "tap $point" >>script
}

can_tap() {
    { cat script; echo "tap $1"; } | "$build/playtest" >/dev/null 2>&1
}

pass_time() {
    echo "wait $1" >>script
    sleep "$(awk "BEGIN { print $1 / 1000 + 0.8 }")"
}

leave_by_the_back_key() {
    xdotool windowfocus --sync "$window" key Escape
    echo 'key back' >>script
    click yes_btn
    wait "$game" || fail "the game ended with status $?"
}

fails_in_one_line() {
    local reason=$1
    shift
    ! "$@" 2>errors || fail "$* succeeded"
    [ "$(wc -l <errors)" = 1 ] && grep -q "$reason" errors || fail "$* said: $(cat errors)"
}

starting_fails_clearly() {
    fails_in_one_line 'no display' "$build/kelvaro"
    start_display
    cp "$build/kelvaro" .
    fails_in_one_line 'assets are missing' ./kelvaro
    mkdir -p config/kelvaro
    printf '[links]\nstore = 7\n' >config/kelvaro/settings.toml
    fails_in_one_line 'settings.toml:2:' "$build/kelvaro"
}

progress_without_a_home_is_said() {
    ! env -u HOME -u XDG_DATA_HOME "$build/kelvaro" 2>errors || fail 'it started without a display'
    [ "$(grep -c "progress can't be kept" errors)" = 1 ] || fail "it said: $(cat errors)"
}

a_lost_standard_error_ends_nothing() {
    start_display
    exec 4> >(:) # A pipe whose reader is gone at once.
    sleep 0.2
    launch sh -c 'exec "$@" 2>&4' - "$build/kelvaro" --window 1280x720
    click play_btn
    for _ in 1 2 3; do
        click nextlevel
        pass_time 1000
    done
    click levl11 # It has no address, and the game says so on standard error.
    pass_time 500
    await_screen
    leave_by_the_back_key
}

installed_game_answers() {
    cmake --install "$build" --prefix "$scratch/usr" >/dev/null
    [ -f usr/share/applications/kelvaro.desktop ] && [ -f usr/share/icons/hicolor/scalable/apps/kelvaro.svg ] ||
        fail 'no desktop entry or no icon'
    start_display
    launch usr/bin/kelvaro
    click play_btn 3 # The right button does nothing.
    sleep 1
    await_screen
    click play_btn
    await_screen
    kill -TERM "$game" # SDL hears this as it hears the window being closed.
    wait "$game" || fail "the game ended with status $?"
}

# From the title page to level 1, which lies five pages to the left.
start_level1() {
    click play_btn
    for _ in 1 2 3 4 5; do
        click nextlevel
        pass_time 1000
    done
    click levl1
    pass_time 100
    await_screen
}

play_level1() {
    local verb argument
    launch "$build/kelvaro" --window 1280x720
    while read -r verb argument _; do
        case $verb in
        start) start_level1 ;;
        tap) click "$argument" ;;
        wait) pass_time "$argument" ;;
        select)
            for arrow in prev_inv next_inv; do
                if ! can_tap "stobj$argument" && can_tap $arrow; then click $arrow; fi
            done
            click "stobj$argument"
            ;;
        esac
    done <"$walkthrough"
    click nextbtnn # Only the level-complete page has it, and only from there does it lead to this screen.
    await_screen
    leave_by_the_back_key
}

level1_is_escaped_and_kept() {
    start_display
    play_level1
    local store=data/kelvaro/Kelvaro.toml score
    score=$(sed -n 's/^gameScore1 = //p' "$store")
    [ "$score" -gt 0 ] || fail "no score in $(cat "$store")"
    cp "$store" first.toml
    # A restarted game that had not read the score would replace it with that of its own escape.
    play_level1
    cmp "$store" first.toml || fail 'the first score was not kept'
}

"$2"
