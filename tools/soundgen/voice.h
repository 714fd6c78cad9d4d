// Finishing of the spoken lines: the raw speech synthesiser output is trimmed, its buzz
// softened, given a little room and brought to the loudness of the effects.
#pragma once

#include "audio.h"

namespace soundgen {

// in and out are mono samples at rate.
Mono FinishVoice(const Mono& in, double rate);

}  // namespace soundgen
