#include "voice.h"

#include "mastering.h"

namespace soundgen {

Mono FinishVoice(const Mono& in, double rate) {
  if (in.empty()) return in;
  // Trim the synthesiser's leading and trailing silence, keeping a breath on either side.
  const double threshold = Peak(in) * DbToGain(-40.0);
  size_t first = 0;
  while (first < in.size() && std::fabs(in[first]) < threshold) ++first;
  size_t last = in.size();
  while (last > first && std::fabs(in[last - 1]) < threshold) --last;
  const size_t from =
      first > static_cast<size_t>(0.02 * rate) ? first - static_cast<size_t>(0.02 * rate) : 0;
  const size_t to = std::min(in.size(), last + static_cast<size_t>(0.06 * rate));
  Mono voice(in.begin() + static_cast<long>(from), in.begin() + static_cast<long>(to));

  HighPass(voice, rate, 90.0);
  // The formant synthesiser's buzz lives up high; a gentle roll-off and a little body
  // around the voice's chest register make it rounder without losing the consonants.
  FilterInPlace(voice, Biquad::Kind::LowPass, 6500.0, 0.6, rate);
  Biquad body;
  body.Set(Biquad::Kind::Peak, 220.0, 0.9, rate, 2.0);
  for (float& x : voice) x = static_cast<float>(body.Process(x));

  // A small room so the voice sits with the music instead of in the listener's ear.
  const size_t tail = static_cast<size_t>(0.25 * rate);
  voice.resize(voice.size() + tail, 0.0f);
  Reverb room(rate, 0.3, 0.5, 0.0);
  for (float& x : voice) {
    double l = 0, r = 0;
    room.Process(x, l, r);
    x = static_cast<float>(x + 0.25 * (l + r));
  }
  FadeEnds(voice, rate, 0.005, 0.12);
  MasterOneShot(voice, rate, -13.0, -1.5);
  return voice;
}

}  // namespace soundgen
