#!/usr/bin/env bash
# Regenerates every sound the game ships:
#   assets/sounds/*.wav        the embedded waves (and the three greetings)
#   game/song1..4.ogg, game/feature1.ogg   music loops from assets/music/*.score
#   game/s1..s5.ogg            scatter landings
#   game/voice/*.ogg           spoken lines from assets/voice/lines.txt
# It needs g++, espeak-ng and oggenc (vorbis-tools) and installs those that are missing.
# The game's own build needs none of them: the results are committed.
set -euo pipefail

root="$(cd "$(dirname "$0")/../.." && pwd)"
voice="en-us+edward"   # the clearest of the synthesiser's English voices for single words

need=()
command -v g++ >/dev/null || need+=(g++)
command -v espeak-ng >/dev/null || need+=(espeak-ng)
command -v oggenc >/dev/null || need+=(vorbis-tools)
if ((${#need[@]})); then
  sudo=""
  if [[ $(id -u) -ne 0 ]]; then sudo="sudo"; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${need[@]}"
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
soundgen="$("$root/tools/soundgen/build.sh" "$work/bin")"
mkdir -p "$root/assets/sounds" "$root/game/voice"

# A fixed stream serial per file keeps the Ogg files identical from one run to the next.
serial=7000
encode() {  # wav, ogg, quality
  serial=$((serial + 1))
  oggenc --quiet --quality "$3" --serial "$serial" --output "$2" "$1"
}

echo "waves"
"$soundgen" waves "$root/assets/sounds"

echo "scatter landings"
"$soundgen" scatter "$work"
for n in 1 2 3 4 5; do encode "$work/s$n.wav" "$root/game/s$n.ogg" 4; done

for score in "$root"/assets/music/*.score; do
  name="$(basename "$score" .score)"
  echo "music: $name"
  "$soundgen" song "$score" "$work/$name.wav"
  encode "$work/$name.wav" "$root/game/$name.ogg" 3
done

echo "voice"
while IFS='|' read -r target text wpm; do
  case "$target" in '' | \#*) continue ;; esac
  espeak-ng -v "$voice" -s "$wpm" -w "$work/raw.wav" "$text"
  case "$target" in
    *.ogg)
      "$soundgen" voice "$work/raw.wav" "$work/line.wav"
      encode "$work/line.wav" "$root/$target" 4
      ;;
    *.wav) "$soundgen" voice "$work/raw.wav" "$root/$target" ;;
    *) echo "unknown target: $target" >&2; exit 1 ;;
  esac
done <"$root/assets/voice/lines.txt"

echo "levels"
"$soundgen" analyse "$root"/assets/sounds/*.wav "$work"/s?.wav
"$soundgen" analyse --loop "$work"/song?.wav "$work"/feature1.wav
