#!/usr/bin/env bash
# Measures the real window against the bare loop, on a virtual display. Usage: windows.sh BIN-FOLDER
# Each figure is the median of runs that alternate with the floor's.
set -euo pipefail
bin=$1
source "$(dirname "$0")/../xvfb.sh"
export SDL_AUDIODRIVER=dummy
readonly rounds=5 seconds=3

median() { sort -n | awk '{ all[NR] = $1 } END { print all[int((NR + 1) / 2)] }'; }

# In nanoseconds, over all of the program's threads.
cpu_so_far() { cat /proc/"$pid"/task/*/schedstat | awk '{ sum += $1 } END { printf "%.0f\n", sum }'; }

# Milliseconds of CPU time in each second.
cpu_rate() {
    local before
    before=$(cpu_so_far)
    sleep $seconds
    awk "BEGIN { print ($(cpu_so_far) - $before) / 1e6 / $seconds }"
}

cpu_of() {
    launch "$@"
    sleep 1
    cpu_rate
    close_window
}

first_frame_of() {
    local start=$EPOCHREALTIME
    LD_PRELOAD=$bin/first-frame.so "$bin/$1" "${@:2}"
    awk "BEGIN { print ($EPOCHREALTIME - $start) * 1000 }"
}

peak_memory() { awk '/VmHWM/ { print $2 / 1024 }' /proc/"$pid"/status; }

# row WHAT UNIT FIGURE FLOOR GOAL
row() {
    awk -v what="$1" -v unit="$2" -v goal="$5" "BEGIN { printf \"%-26s %7.1f against %7.1f %-5s %5.2f times, %+7.1f   goal: %s\n\",
        what, $3, $4, unit, $3 / $4, $3 - $4, goal }"
}

for sprites in 40 400; do
    for ((round = 0; round < rounds; ++round)); do
        cpu_of bare-loop $sprites >>"$scratch/bare$sprites"
        cpu_of quorvane-workbench swarm --sprites $sprites >>"$scratch/swarm$sprites"
    done
    row "swarm of $sprites, CPU" ms/s "$(median <"$scratch/swarm$sprites")" "$(median <"$scratch/bare$sprites")" "1.10 times"
done

for ((round = 0; round < 3 * rounds; ++round)); do
    first_frame_of bare-loop 40 >>"$scratch/bare-launch"
    first_frame_of quorvane --size 1136x640 >>"$scratch/launch"
done
row "launch to first frame" ms "$(median <"$scratch/launch")" "$(median <"$scratch/bare-launch")" "1.3 times"

launch bare-loop 40
sleep 2
bare_memory=$(peak_memory)
close_window

# A player who has finished the guide, whose arrow would keep the hub moving.
mkdir -p "$scratch/quorvane"
echo '{"consent":"not"}' >"$scratch/quorvane/optionfile.json"
echo '{"level":71,"fruit":31,"tutorial":4}' >"$scratch/quorvane/gamefile.json"
launch quorvane --size 1136x640
sleep 7
click 568 320
sleep 2
for ((round = 0; round < rounds; ++round)); do cpu_rate; done >"$scratch/rest"
row "the hub at rest, CPU" ms/s "$(median <"$scratch/rest")" "$(median <"$scratch/bare40")" "0.25 times"

click 1046 550
await "the battle" saved gamefile.json '"gameCount":1'
point_at 300 300 && xdotool mousedown 1 sleep 3 mousemove_relative 60 40 sleep 10 mouseup 1
row "peak memory in a battle" MiB "$(peak_memory)" "$bare_memory" "+60"

xdotool windowunmap --sync "$window" sleep 1
row "minimised, CPU" ms/s "$(cpu_rate)" "$(median <"$scratch/bare40")" "near 0"
close_window
