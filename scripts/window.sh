# What the scripts that play the real window on a virtual display share. Sourced by such a script after common.sh,
# with `tool` set to its name, it reads the options below, starts the virtual display and runs the script again on it:
#   --screen WIDTHxHEIGHT  the virtual display, 1280 × 1024 unless it says otherwise;
#   --turn-log FILE        the first run of the game writes there how long each turn of its main loop took;
#   --game PROGRAM         plays another build of the game (a copy of its program with its assets folder beside it)
#                          instead of building this one.
# What is left of the arguments is in `arguments`.

screen=1280x1024
turn_log=
on_display=
game=$PWD/build/release/ombrekin
other_game=
while [[ ${1:-} == --* ]]; do
    case $1 in
    --screen) screen=${2:?usage: --screen WIDTHxHEIGHT} && shift 2 ;;
    --turn-log) turn_log=$(cd "$caller_dir" && realpath -m "${2:?usage: --turn-log FILE}") && shift 2 && rm -f "$turn_log.grabs" ;;
    --game) other_game=$(cd "$caller_dir" && realpath "${2:?usage: --game PROGRAM}") && game=$other_game && shift 2 ;;
    --on-display) on_display=yes && shift ;;
    *) echo "$tool: unknown option $1" >&2 && exit 2 ;;
    esac
done
arguments=("$@")
if [[ -z $on_display ]]; then
    install_packages xvfb xauth xdotool xautomation imagemagick x11-apps
    [[ -n $other_game ]] || build release ombrekin
    exec xvfb-run --auto-servernum --server-args="-screen 0 ${screen}x24" "scripts/$tool" --on-display \
        ${turn_log:+--turn-log "$turn_log"} ${other_game:+--game "$other_game"} "$@"
fi

# The game's data folder, which a script may move into a folder of its own inside.
data=$(mktemp -d)
data_root=$data
trap 'kill "${pid:-}" 2>/dev/null || true; rm -rf "$data_root"' EXIT

fail() {
    echo "$tool: $1" >&2
    exit 1
}

# start [OPTION...]: starts the game with the options.
start() {
    (cd / && exec "$game" --data-dir "$data" "$@") &
    pid=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Ombrekin$') || fail "no window opened"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool windowfocus "$window"
}

# stop: closes the game, which must close cleanly.
stop() {
    kill -TERM "$pid"
    wait "$pid" || fail "the game did not close cleanly"
}

# peak_memory: the game's peak memory so far, as "123456 kB".
peak_memory() {
    awk '/^VmHWM/ { print $2, $3 }' "/proc/$pid/status"
}

# now_ms: the time in milliseconds of Unix time, as the turn log gives it.
now_ms() {
    date +%s%3N
}

# grab ARGUMENT...: what import makes of the window. With a turn log, when each grab began and ended goes beside it, for
# a grab holds up the display while it lasts.
grab() {
    [[ -z $turn_log ]] || now_ms | tr '\n' ' ' >>"$turn_log.grabs"
    import -window "$window" "$@"
    [[ -z $turn_log ]] || now_ms >>"$turn_log.grabs"
}

# shot FILE: keeps what the window shows in FILE, a PNG. A grab of the whole window by import held the display, and with
# it the game's drawing, for some 300 ms; xwd only copies the pixels, and they are made a PNG afterwards.
shot() {
    [[ -z $turn_log ]] || now_ms | tr '\n' ' ' >>"$turn_log.grabs"
    xwd -silent -id "$window" >"$data/shot.xwd"
    [[ -z $turn_log ]] || now_ms >>"$turn_log.grabs"
    convert "xwd:$data/shot.xwd" "$1"
}

# canvas X Y: sets x and y to the window's pixel at the canvas point (X, Y).
canvas() {
    x=$(((540 + $1) * WIDTH / 1080))
    y=$(((960 - $2) * HEIGHT / 1920))
}

# click X Y: taps the canvas point (X, Y) at once.
click() {
    canvas "$1" "$2"
    xdotool mousemove --window "$window" "$x" "$y" click 1
}

# colour_at X Y: the colour that the canvas point (X, Y) shows now, as #RRGGBB.
colour_at() {
    canvas "$1" "$2"
    grab -crop "1x1+$x+$y" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -1
}

# near #RRGGBB #RRGGBB: whether two colours differ by little in each channel.
near() {
    local i
    for i in 1 3 5; do
        (($((16#${1:i:2} - 16#${2:i:2})) ** 2 < 400)) || return 1
    done
}

# await WHAT X Y COLOUR: waits, as a player would, until the canvas point (X, Y) shows the colour, give or take.
await() {
    for _ in {1..60}; do
        near "$(colour_at "$2" "$3")" "$4" && return 0
        sleep 0.25
    done
    fail "$1 never showed"
}

# The colours of a green button and of an empty text field.
accept='#3A8A50'
field='#F4EAD5'

# summarise_turns [FROM]: what the turn log says of its turns after the first frame, from the millisecond FROM of Unix
# time if given: how many took over 16.7 and over 33 ms, the slowest, how long a new screen was held back while its
# pictures were made, and how many frames were drawn with a picture missing. The turns over 33 ms are listed, with
# whether a screen grab held up the display meanwhile.
summarise_turns() {
    touch "$turn_log.grabs"
    awk -v from="${1:-0}" -v tool="$tool" '
        FILENAME ~ /grabs$/ { start[++grabs] = $1; to[grabs] = $2; next }
        # The first line is the start-up, which draws the first frame.
        FNR == 1 || $1 < from { next }
        {
            ++turns; end = $1 + int($3 / 1000) + 1; missing += $8
            if ($9 && !held) held = $1
            if ($7 && held) { if (end - held > longest) longest = end - held; held = 0; ++screens }
            grabbed = 0
            for (i = 1; i <= grabs; ++i) if (start[i] <= end && to[i] >= $1) grabbed = 1
            if ($3 > slowest) slowest = $3
            if (!grabbed && $3 > alone) alone = $3
            over16 += $3 > 16700
            if ($3 <= 33000) next
            ++over33; during += grabbed
            printf "%s: a turn of %.1f ms, made %d pictures and %d texts%s\n", tool, $3 / 1000, $5, $6,
                grabbed ? ", during a screen grab" : ""
        }
        END {
            printf "%s: %d turns, %d over 16.7 ms, %d over 33 ms (%d during a screen grab), the slowest %.1f ms (%.1f ms outside screen grabs)\n",
                tool, turns, over16, over33, during, slowest / 1000, alone / 1000
            printf "%s: a new screen held back %d times, at most %d ms; %d frames drawn with a picture missing\n",
                tool, screens, longest, missing
        }' "$turn_log.grabs" "$turn_log"
}
