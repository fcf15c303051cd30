#!/usr/bin/env bash
# Runs the real game under Xvfb and plays it with xdotool, or with fingers of its own: window_test.sh BUILD_FOLDER CASE.
# playtest, given the same commands, says where to click and what the screen must then look like.
set -euo pipefail
build=$1
walkthroughs=$(dirname "$(realpath "$0")")/../walkthroughs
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

# What playtest does for that command after the script, one action a line, with the points that it taps.
actions_of() {
    { cat script; echo "$1"; echo transcript; } | "$build/playtest" | tail -n 1 |
        jq -r --argjson done "$(wc -l <script)" '.[$done:][]'
}

# Does in the window what that command does in playtest: tap NAME, select N, start N and the like.
act() {
    local verb x y
    actions_of "$1" >actions || fail "playtest could not: $1"
    while read -r verb x y; do
        if [ "$verb" = wait ]; then pass_time "$x"; else pointer "$verb" "$x" "$y"; fi
    done <actions
}

# Where a tap hits the clip of that name or path, in stage units, which are the window's pixels.
point_on() {
    actions_of "tap $1" | cut -d ' ' -f 2-
}

# tap, press, move or release at X Y, with the mouse or, once launch_touched has started the game, a finger. It is
# added to the script.
pointer() {
    if [ -z "${fingers:-}" ]; then
        [ "$1" = tap ] || fail "the mouse only clicks"
        xdotool mousemove "${2%.*}" "${3%.*}" click 1
    elif [ "$1" = tap ]; then
        finger 1 press "$2" "$3"
        finger 1 release "$2" "$3"
    else
        finger 1 "$@"
    fi
    echo "$*" >>script
}

# FINGER press|move|release X Y
finger() {
    local -A verbs=([press]=down [move]=move [release]=up)
    awk -v id="$1" -v verb="${verbs[$2]}" -v x="$3" -v y="$4" 'BEGIN { print verb, id, x / 1280, y / 720 }' >&5
    # The game hears one move a frame, so a drag goes no faster.
    [ "$2" != move ] || echo 'wait 20' >&5
}

# Clicks the clip of that name or path, with the left button unless another is given.
click() {
    local point x y
    if [ "${2:-1}" = 1 ]; then
        act "tap $1"
    else
        point=$(point_on "$1")
        read -r x y <<<"$point"
        xdotool mousemove "${x%.*}" "${y%.*}" click "$2"
    fi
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

# Plays a walkthrough, or its lines up to the first that matches the pattern given.
play() {
    local line
    while read -r line; do
        case $line in
        '' | '#'* | 'expect '*) ;;
        'start '*)
            act "$line"
            await_screen
            ;;
        'wait '*) pass_time "${line#wait }" ;;
        *' '[0-9]*' '[0-9]*) pointer $line ;;
        *) act "$line" ;;
        esac
        [ "${line%% *}" != press ] || [ -z "${fingers:-}" ] || second_finger
    done < <(sed "${2:+/$2/q}" "$walkthroughs/$1")
}

# While the first finger holds what it pressed, a second one taps the back button and wanders off. The game hears
# only the first, so that the script, which has no second finger, still says what the screen shows.
second_finger() {
    local back
    back=$(point_on back_btn)
    finger 2 press $back
    finger 2 move 640 600
    finger 2 move 1000 100
    finger 2 release 1000 100
}

play_level1() {
    launch "$build/kelvaro" --window 1280x720
    play level1.txt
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

# Another window, to which the focus can go.
open_another_window() {
    xlogo -geometry 64x64 2>/dev/null &
    other=$(timeout 30 xdotool search --sync --onlyvisible --class '^XLogo$' | head -n 1)
}

# Activates the game, or deactivates it. SDL passes a change of focus on once it has stood for a moment.
focus() {
    xdotool windowfocus --sync "$([ "$1" = on ] && echo "$window" || echo "$other")"
    echo "focus $1" >>script
    sleep 0.5
}

no_sound_device_is_said_once() {
    start_display
    open_another_window
    SDL_AUDIODRIVER=alsa AUDIODEV=hw:99 launch sh -c 'exec "$@" 2>errors' - "$build/kelvaro" --window 1280x720
    # Each of these tries the device again.
    for _ in 1 2; do
        click sound1
    done
    focus on
    focus off
    focus on
    await_screen
    leave_by_the_back_key
    [ "$(wc -l <errors)" = 1 ] && grep -q 'no sound device' errors || fail "it said: $(cat errors)"
}

# SDL's disk audio driver writes the music into a file, 44100 16-bit stereo frames a second of it, and told to wait
# 2 ms between buffers of 46 ms, it does so many times faster than the music plays.
meter() {
    "$build/test-programs/music_meter" "$build/assets/music/loop.ogg" "$@"
}

# Waits until the file holds that many frames from its first sound on.
await_heard() {
    local first
    for _ in $(seq 600); do
        first=$({ cmp heard.raw /dev/zero 2>/dev/null || true; } | sed -n 's/.* \(byte\|char\) \([0-9]*\),.*/\2/p')
        [ -z "$first" ] || [ $(($(stat -c %s heard.raw) - first)) -lt $(($1 * 4)) ] || return 0
        sleep 0.1
    done
    fail "the file holds too little sound: $(meter heard.raw)"
}

# Waits until nothing but silence is written, as after what is said.
await_silence() {
    local size
    for _ in $(seq 10); do
        size=$(stat -c %s heard.raw)
        sleep 1
        [ -n "$(tail -c +$((size + 1)) heard.raw | tr -d '\0')" ] || return 0
    done
    fail "the music went on after $1"
}

# Fails unless the measures of what was heard pass the jq test.
heard_as() {
    jq -e "$2" <<<"$1" >/dev/null || fail "heard $1, which fails $2"
}

# Fails unless all that was heard since the music last began is the file's own from its beginning, played once,
# at the level of the first ten seconds that the title page played.
heard_once() {
    heard_as "$(meter heard.raw 10)" ".faithful == .heard and (.rms / $first_rms - 1 | fabs) < 0.02"
}

music_is_heard_once() {
    start_display
    open_another_window
    export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$scratch/heard.raw SDL_DISKAUDIODELAY=2
    local loop measures first_rms
    loop=$(meter /dev/null | jq .file)
    launch "$build/kelvaro" --window 1280x720
    # The title page plays it, once round and a second on, until the window loses the focus that it had from the start.
    await_heard $((loop + 88200))
    focus on
    focus off
    await_silence 'the window lost the focus'
    measures=$(meter heard.raw)
    heard_as "$measures" '.faithful == .heard and .heard > .file + 44100' # No gap or click where it loops.
    heard_as "$measures" '.rms > 0.02 and .peak < 0.99 and (.rms / .file_rms - 1 | fabs) < 0.02'
    heard_as "$measures" '.seam <= .file_seam + 0.01'
    first_rms=$(meter heard.raw 10 | jq .rms)

    # With the focus back it begins again, once. The sound button mutes it, and unmuted it begins again.
    : >heard.raw
    focus on
    await_heard 441000
    click sound1
    await_silence 'the sound button muted it'
    heard_once
    : >heard.raw
    click sound1
    await_heard 441000
    focus off
    await_silence 'the window lost the focus again'
    heard_once
    focus on
    leave_by_the_back_key
}

# The rate button hands its address, as the settings give it, to the opener that SDL runs: as one argument, with
# nothing between that would read it as a shell does. An address that is not for the web runs nothing.
rate_button_opens_its_link() {
    start_display
    mkdir bin
    printf '#!/bin/sh\nprintf "%%s\\n" "$#" "$@" >>"%s/opened"\n' "$scratch" >bin/xdg-open
    chmod +x bin/xdg-open
    local web='https://example.org/rate?a=1&b=2;touch pwned|touch pwned $(touch pwned)'
    web+=' `touch pwned` \'"'q' \"dq\" >pwned *"
    local address toml
    for address in "$web" 'file:///etc/passwd' 'xdg-open' ''; do
        toml=${address//\\/\\\\}
        toml=${toml//\"/\\\"}
        if [ -n "$address" ]; then printf '[links]\nstore = "%s"\n' "$toml"; else echo '[links]'; fi >settings.toml
        PATH=$scratch/bin:$PATH launch "$build/kelvaro" --window 1280x720 --settings settings.toml
        click Rate_mc
        if [ "$address" = "$web" ]; then
            for _ in $(seq 50); do [ ! -s opened ] || break; sleep 0.1; done
            [ "$(cat opened)" = "$(printf '1\n%s' "$address")" ] || fail "the opener was given: $(cat opened)"
            rm opened
        fi
        await_screen
        leave_by_the_back_key
        [ ! -e opened ] || fail "\"$address\" ran the opener with: $(cat opened)"
    done
    ! ls ./*pwned* 2>/dev/null || fail 'a shell read the address'
}

# The game, touched by fingers instead of the mouse.
launch_touched() {
    mkfifo fingers
    exec 5<>fingers
    fingers=yes
    launch sh -c 'exec "$@" <fingers' - "$build/fingers" --window 1280x720
}

# Level 2's clock is set by dragging its hands, and level 4's frosted pane is rubbed clear with the duster.
fingers_set_the_clock() {
    start_display
    launch_touched
    play level2-before-the-shutters.txt '^wait 400'
    await_screen
    leave_by_the_back_key
}

fingers_rub_the_pane() {
    start_display
    launch_touched
    play level4.txt '^release'
    pass_time 100
    await_screen
    leave_by_the_back_key
}

"$2"
