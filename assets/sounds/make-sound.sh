#!/usr/bin/env bash
# Plays a recipe into an MP3 file. README.md describes the recipes.
set -euo pipefail
export LC_ALL=C

if (($# != 2)); then
    echo "usage: ${0##*/} RECIPE OUT.mp3" >&2
    exit 2
fi
readonly recipe=$1 output=$2

# Decibels below full scale. A sound's loudest tenth of a second is brought to its loudness.
declare -rA loudnessLevels=([faint]=-29 [quiet]=-24 [normal]=-20 [loud]=-18)
# The game's mixer adds up overlapping sounds, so each one leaves room for the others.
readonly highestPeak=-6
# Layers are made far below full scale so that no chord clips before the mix is levelled.
readonly layerHeadroom=-24

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
layers=()

fail() {
    echo "$recipe: $1" >&2
    exit 1
}

# -R seeds the noise and -D turns dither off, so that a recipe always gives the same bytes.
sox() { command sox -R -D -V1 "$@"; }

# seconds VARIABLE MILLISECONDS
seconds() { printf -v "$1" '%d.%03d' $(($2 / 1000)) $(($2 % 1000)); }

# semitones VARIABLE NOTE: the distance from A4, which is how sox counts pitch.
semitones() {
    local -rA fromA=([C]=-9 [D]=-7 [E]=-5 [F]=-4 [G]=-2 [A]=0 [B]=2)
    [[ $2 =~ ^([A-G])([1-8])$ ]] || fail "\"$2\" is not a note"
    printf -v "$1" '%d' $((fromA[${BASH_REMATCH[1]}] + 12 * (BASH_REMATCH[2] - 4)))
}

# Layers. They read the note being played from at, from, to, length and gain.

# layer DECIBELS EFFECT...
layer() {
    local file=$work/${#layers[@]}.wav start
    seconds start "$at"
    sox -r 44100 -c 1 -n -e float -b 32 "$file" "${@:2}" gain $((layerHeadroom + gain + $1)) pad "$start"
    layers+=(-v 1 "$file")
}

# overtone VARIABLE SEMITONES: a steady pitch must not be written as a slide, which sox would get wrong.
overtone() {
    if ((from == to)); then
        printf -v "$1" '%%%d' $((from + $2))
    else
        printf -v "$1" '%%%d/%%%d' $((from + $2)) $((to + $2))
    fi
}

# struck SEMITONES DECIBELS PERCENT: an overtone that dies away in that share of the note's length.
struck() {
    # The "l" fade falls by 100 dB, of which only the first half can be heard.
    local pitch ring
    overtone pitch "$1"
    seconds ring $((2 * length * $3 / 100))
    layer "$2" synth "$ring" sine "$pitch" fade l 0 "$ring" "$ring" fade h 0.004
}

# held SEMITONES DECIBELS [EFFECT...]: an overtone that sounds for the note's whole length.
held() {
    local pitch whole release
    overtone pitch "$1"
    seconds whole "$length"
    seconds release $((length * 2 / 3))
    layer "$2" synth "$whole" sine "$pitch" fade h 0.012 "$whole" "$release" "${@:3}"
}

# air PERCENT: noise around the note's pitch that swells for that share of its length, then fades.
air() {
    local whole swell release
    seconds whole "$length"
    seconds swell $((length * $1 / 100))
    seconds release $((length * (99 - $1) / 100))
    layer 12 synth "$whole" pinknoise gain -3 bandpass "%$from" 1.2q bandpass "%$from" 0.7q \
        fade h "$swell" "$whole" "$release"
}

# Instruments.

play_pluck()  { struck 0 0 100; struck 12 -16 60; struck 24 -11 30; }
play_bell()   { struck 0 0 100; struck 12 -9 70; struck 19 -17 45; struck 28 -25 25; }
play_glass()  { struck 0 0 100; struck 17 -10 70; struck 29 -17 45; }
play_horn()   { held 0 -5; held 12 -10; held 19 -15; held 24 -22; held 28 -29; }
play_glide()  { held 0 -2; held 12 -18; }
play_warble() { held 0 0 tremolo 22 85; held 12 -11 tremolo 22 85; held 19 -17 tremolo 22 85; }
play_puff()   { air 8; }
play_whoosh() { air 60; }

# playNote AT INSTRUMENT PITCH LENGTH [GAIN]
playNote() {
    [[ $* =~ ^[0-9]+\ [a-z]+\ [^\ ]+\ [0-9]+(\ -[0-9]+)?$ ]] || fail "cannot read \"$*\""
    [[ $(type -t "play_$2") == function ]] || fail "\"$2\" is not an instrument"
    local at=$1 from to length=$4 gain=${5:-0}
    semitones from "${3%>*}"
    semitones to "${3#*>}"
    "play_$2"
}

# measure VARIABLE LABEL EFFECT...: a level of the mix from sox's statistics, in hundredths of a decibel.
measure() {
    local report
    report=$(sox "$work/mix.wav" -n "${@:3}" stats -w 0.1 2>&1)
    [[ $report =~ $2\ dB\ +(-[0-9]+)\.([0-9]{2}) ]] || fail "the sound is silent"
    printf -v "$1" '%s' "${BASH_REMATCH[1]}${BASH_REMATCH[2]}"
}

loudness=normal
room=0
while read -ra words || ((${#words[@]})); do
    case ${words[0]:-#} in
        \#*) ;;
        loudness) loudness=${words[1]} ;;
        room) room=${words[1]} ;;
        *) playNote "${words[@]}" ;;
    esac
done <"$recipe"
((${#layers[@]})) || fail "there are no notes"
[[ -v loudnessLevels[$loudness] ]] || fail "\"$loudness\" is not a loudness"

reverb=()
if ((room > 0)); then
    reverb=(pad 0 1.5 reverb "$room" 60 70 0 10 -5)
fi
# The silent input is there because mixing needs two, and a lone puff is one layer.
sox -m "${layers[@]}" -v 0 "$work/0.wav" "$work/mix.wav" "${reverb[@]}" highpass 60 lowpass 9000

# The filters weigh the mix as an ear does. The statistics skip their first half second.
declare level peak
measure level 'RMS Pk' highpass 120 treble 4 1500 pad 0.5
measure peak 'Pk lev'
toLoudness=$((100 * loudnessLevels[$loudness] - level))
toPeak=$((100 * highestPeak - peak))
boost=$((toLoudness < toPeak ? toLoudness : toPeak))

# The tail is cut where it can no longer be heard, and faded so that it ends on zero.
sox "$work/mix.wav" -e signed -b 16 "$work/sound.wav" gain "${boost}e-2" \
    reverse silence 1 0.001 -58d fade h 0.01 reverse pad 0.01 0.01
lame --quiet -m m -b 96 "$work/sound.wav" "$work/sound.mp3"
mkdir -p "$(dirname "$output")"
mv "$work/sound.mp3" "$output"
