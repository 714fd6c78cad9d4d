// Finishing of loops and one-shot sounds: folding a tail back onto a loop's start and bringing
// the result to a set loudness without letting peaks through.
#pragma once

#include "audio.h"

namespace soundgen {

// Adds everything past loopFrames back onto the start, so the loop sounds as if it had
// always been playing: the notes and reverb ringing over the end continue into the start.
Stereo WrapIntoLoop(const Stereo& rendered, size_t loopFrames);

// Brings a loop to targetRmsDb and holds its peaks under ceilingDb with a look-ahead limiter
// that treats the loop as circular, so the gain at the seam matches on both sides.
void MasterLoop(Stereo& loop, double rate, double targetRmsDb, double ceilingDb);

// The same for a one-shot sound, which begins and ends in silence. Its loudness is the RMS
// of its loudest tenth of a second, which is what the ear compares between short effects.
void MasterOneShot(Stereo& sound, double rate, double targetDb, double ceilingDb);
void MasterOneShot(Mono& sound, double rate, double targetDb, double ceilingDb);

// RMS of the two channels together.
double StereoRms(const Stereo& s);

// RMS of the loudest window of the given length, both channels together.
double LoudestWindowRms(const Stereo& s, size_t window);

}  // namespace soundgen
