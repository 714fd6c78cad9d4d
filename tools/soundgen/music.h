// The temple band: reads a score file and renders it as a seamless stereo loop.
//
// Score files are plain text, one statement per line; a word starting with '#' opens a comment:
//
//   tempo 100            beats per minute
//   beats 4              beats per bar
//   steps 4              pattern steps per beat
//   bars 16              length of the loop
//   swing 0.15           late off-beat steps, as a fraction of a step
//   seed 7               seed of the small timing and velocity variations
//   reverb 0.8 0.45 0.25 room size, damping, wet level
//   level -18            RMS of the finished loop in dBFS
//   tone -2 4            shelving of the mix below 120 Hz and above 3.5 kHz, in dB
//   chords Am F | G Em   one chord per bar ('|' is only for the eye); "Am,F" splits a bar
//
//   part marimba gain=0.6 pan=0.3 send=0.25 oct=4 vel=0.8 human=6 spread=0.3 pitch=1
//     1-2: A4:1 C5:1/2 D5:1/2 E5:2 | G5:1! E5:1 D5:2?
//     copy 5-6 from 1-2
//     pattern 1-16 0.2.1.2.3.2.1.2.
//
// Melody lines give notes as NAME:BEATS ("C#5:1/2", "r:1" is a rest, "A4+C5:2" a dyad,
// a trailing '!' accents and '?' softens); the notes of a line must fill its bars exactly.
// Pattern lines give one character per step: for pitched parts a digit is a tone of the
// bar's chord (0 root, 1 third, 2 fifth, 3 the root an octave up, ...), '*' the whole chord,
// '-' holds the previous note; for drums 'X' is accented, 'x' normal, 'o' a ghost stroke.
// Instruments: marimba bassmarimba glock bell flute panflute pad brass (pitched);
// boom slap handdrum shaker clave knock (drums).
#pragma once

#include <string>

#include "audio.h"

namespace soundgen {

// Throws std::runtime_error with the file, line and reason on a malformed score.
Stereo RenderScore(const std::string& path, double rate);

// Seconds in one pass of the loop of a score.
double ScoreLoopSeconds(const std::string& path);

}  // namespace soundgen
