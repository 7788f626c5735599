#!/usr/bin/env bash
# Plays the real window on a display of its own, with the mouse. Usage: window.sh BIN-FOLDER
# It waits for what the game saves and shows, never for a time, so a slow machine only makes it slower.
set -euo pipefail
bin=$1
source "$(dirname "$0")/../tools/xvfb.sh"
# The graphics driver never frees what it keeps for the process.
export ASAN_OPTIONS=detect_leaks=0

# picture LEFT TOP WIDTH HEIGHT: a part of the window, with 255 for the brightest value. It fails while there is
# no window to take, and so does every test of what is drawn.
picture() { find_window && xwd -silent -id "$window" 2>>"$scratch/ignored" | xwdtopnm -quiet | pamdepth 255 | pamcut "$@"; }
least() { picture "$@" | pamsumm -min -brief; }
most() { picture "$@" | pamsumm -max -brief; }
is_black() { local value && value=$(most "$@") && ((value == 0)); }
is_lit() { local value && value=$(most "$@") && ((value > 0)); }

# click_until X Y FILE PATTERN
click_until() { saved "$3" "$4" || { click "$1" "$2" && false; }; }

# The camera follows the character, so walking moves the arena's left rim onto the screen.
shows_rim() { local value && value=$(least 0 300 3 40) && ((value > 85)); }
has_no_rim() { local value && value=$(least 0 300 3 40) && ((value <= 85)); }

reach_a_battle() {
    # Play's corner is free ground on the title, so one spot leads all the way.
    await "a battle" click_until 1046 550 gamefile.json '"gameCount":1'
}

SDL_AUDIODRIVER=dummy launch quorvane --size 1136x640
await "the logo" is_lit 468 316 200 200
await "the consent" click_until 568 514 optionfile.json '"consent":"not"'
reach_a_battle
await "an item's use" click_until 1040 352 gamefile.json '"item3":0'

has_no_rim || fail "the arena's edge shows before the character has moved"
point_at 400 300 && xdotool mousedown 1 mousemove_relative -- -80 0
await "the character to walk left" shows_rim
xdotool mouseup 1

# Twice as high: the picture keeps its size between black bars, and the mouse still hits what it points at.
find_window && xdotool windowmove "$window" 0 0 windowsize --sync "$window" 1136 880
await "the bars" is_black 0 0 1136 118
# The freezing zone may have frozen both mobs of the first level by now, which ends the battle; Play's place, free
# ground in a battle, then starts the next one, whose item is used instead.
use_an_item_after_the_resize() { saved gamefile.json '"item1":0' || { click 848 664 && click 1046 670 && false; }; }
await "an item's use after the resize" use_an_item_after_the_resize
close_window
[[ ! -s $scratch/log ]] || fail "the game logged: $(<"$scratch/log")"

# A 4:3 window has a layout of its own. The pause board's "no" leads back to the hub, whose Play starts the next
# battle; the clicks land on harmless places in every other screen of the way. A time-out could lead there too, but
# only after the battle's minute on its own clock, which stands while the board is up and never runs ahead of the
# wall clock. So the first battle ran less than its minute if the time outside the board (up to its grey cover
# showing, and from its lifting to the next battle) was less than a minute, however slow the machine is otherwise.
shows_cover() { local value && value=$(least 0 300 20 300) && ((value >= 100)); }
has_no_cover() { local value && value=$(least 0 300 20 300) && ((value < 30)); }
click_until_covered() { shows_cover || { click 966 43 && false; }; }
click_until_uncovered() { has_no_cover || { click 512 655 && false; }; }
rm "$scratch/quorvane/gamefile.json"
SDL_AUDIODRIVER=dummy launch quorvane --size 1024x768
await "a battle on a 4:3 window" click_until 934 678 gamefile.json '"gameCount":1'
battle_began=$SECONDS
await "an item's use on a 4:3 window" click_until 765 682 gamefile.json '"item1":0'
await "the pause board" click_until_covered
paused=$((SECONDS - battle_began))
await "the pause board's no" click_until_uncovered
board_left=$SECONDS
await "a battle after the pause board" click_until 934 678 gamefile.json '"gameCount":2'
((paused + SECONDS - board_left < 60)) || fail "the pause board did not lead back to the hub"
close_window
[[ ! -s $scratch/log ]] || fail "the game logged on a 4:3 window: $(<"$scratch/log")"

rm "$scratch/quorvane/gamefile.json"
SDL_AUDIODRIVER=none launch quorvane --size 1136x640
reach_a_battle
close_window
[[ $(grep -c '' "$scratch/log") == 1 && $(<"$scratch/log") == "no audio device"* ]] ||
    fail "without an audio device the game logged: $(<"$scratch/log")"

# A saved file that cannot be read ends either program with one line before anything is saved, and stays as it is.
for program in quorvane quorvane-stages; do
    documents=$scratch/unreadable-$program
    file=$documents/gamefile.json
    [[ $program == quorvane ]] || file=$documents/stagefile.json
    mkdir "$documents" && echo '{"coin":77}' >"$file" && chmod 0 "$file"
    # Root reads every file unless it gives that power up.
    unable=()
    ((EUID != 0)) || { chown 4321 "$file" && unable=(setpriv --bounding-set=-dac_override,-dac_read_search); }
    status=0
    SDL_AUDIODRIVER=dummy timeout 120 "${unable[@]}" "$bin/$program" --documents "$documents" 2>"$scratch/log" ||
        status=$?
    ((status != 0 && status != 124)) || fail "$program ended with status $status on a saved file that it cannot read"
    [[ $(grep -c '' "$scratch/log") == 1 && $(<"$scratch/log") == "$program: cannot read $file: Permission denied"* ]] ||
        fail "$program said: $(<"$scratch/log")"
    [[ $(ls "$documents") == "${file##*/}" && $(<"$file") == '{"coin":77}' ]] || fail "$program touched $documents"
done

# A change that cannot be saved is tried once more as either program ends. On a documents folder that stays read-only
# that fails too, and the program ends with one line that names the file, leaving the folder as it was; on one that
# is writable again by then, the first start's files are saved whole.
declare -A first_files=(
    [quorvane]="fruitfile.json gamefile.json missionfile.json optionfile.json sendfile.json versionfile.json"
    [quorvane-stages]="optionfile.json sendfile.json stagefile.json versionfile.json"
)
for program in quorvane quorvane-stages; do
    for mended in no yes; do
        documents=$scratch/read-only-$program-$mended
        mkdir "$documents" && chmod a-w "$documents"
        heeding=()
        ((EUID != 0)) || heeding=(setpriv --bounding-set=-dac_override,-dac_read_search)
        SDL_AUDIODRIVER=dummy "${heeding[@]}" "$bin/$program" --documents "$documents" 2>"$scratch/log" &
        pid=$!
        await "the window of $program" find_window
        await "a save of $program that fails" grep -qs "cannot save" "$scratch/log"
        [[ $mended == no ]] || chmod u+w "$documents"
        kill -TERM "$pid"
        status=0
        wait "$pid" || status=$?
        chmod u+w "$documents"
        said=$(grep "^$program: " "$scratch/log" || true)
        if [[ $mended == no ]]; then
            ((status == 1)) || fail "$program ended with status $status with a change that it could not save"
            [[ $said == "$program: cannot save $documents/"*".json: Permission denied; the last changes are lost" &&
                $(tail -1 "$scratch/log") == "$said" ]] || fail "$program said at its end: $(<"$scratch/log")"
            [[ -z $(ls "$documents") ]] || fail "$program wrote in a read-only folder: $(ls "$documents")"
        else
            ((status == 0)) || fail "$program ended with status $status after a failed save: $(<"$scratch/log")"
            [[ -z $said ]] || fail "$program said at its end: $said"
            saved_files=$(ls "$documents" | paste -sd ' ')
            [[ $saved_files == "${first_files[$program]}" ]] ||
                fail "$program saved $saved_files at its end, not ${first_files[$program]}"
        fi
    done
done
