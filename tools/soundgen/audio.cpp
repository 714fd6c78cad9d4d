/*
 * Mixes, shapes and measures float sample buffers for generated sounds, and writes and reads them
 * as PCM WAV files. Mono buffers are float vectors and Stereo holds a left and a right one; the
 * mixing helpers grow their target to fit, so sounds can be laid in at any start frame. Peak and
 * Rms give the levels that Normalise turns into one gain. WriteWav interleaves a buffer for
 * WriteInterleavedWav, which builds the whole file in memory, dithering and, for 8-bit at high
 * rates, noise-shaping each sample; ReadWav parses such files back into interleaved floats in [-1,
 * 1).
 */
#include "audio.h"

#include <cstdio>
#include <cstring>
#include <fstream>

namespace soundgen {

// The sound is added to what is already there; a start below zero is clamped to 0, so the whole
// sound plays from frame 0 instead of being cut. A 100-frame sound at start 50 grows a 120-frame
// output to 150 frames.
void AddPanned(Stereo& out, const Mono& sound, long start, double gain, double pan) {
  double gl = 0, gr = 0;
  PanGains(pan, gl, gr);
  if (start < 0) start = 0;
  const size_t need = static_cast<size_t>(start) + sound.size();
  if (need > out.Frames()) out.Resize(need);
  for (size_t i = 0; i < sound.size(); ++i) {
    out.left[static_cast<size_t>(start) + i] += static_cast<float>(sound[i] * gain * gl);
    out.right[static_cast<size_t>(start) + i] += static_cast<float>(sound[i] * gain * gr);
  }
}

// The one-channel form of AddPanned; frames added by the resize start at zero.
void AddMono(Mono& out, const Mono& sound, long start, double gain) {
  if (start < 0) start = 0;
  const size_t need = static_cast<size_t>(start) + sound.size();
  if (need > out.size()) out.resize(need, 0.0f);
  for (size_t i = 0; i < sound.size(); ++i) {
    out[static_cast<size_t>(start) + i] += static_cast<float>(sound[i] * gain);
  }
}

// Each fade length is capped at the buffer length, and a zero length skips its loop, so nothing
// divides by zero; if the two fades overlap, the middle samples are scaled by both. A 0.01 s fade
// at 44100 Hz covers 441 samples.
void FadeEnds(Mono& s, double rate, double fadeInSeconds, double fadeOutSeconds) {
  const size_t n = s.size();
  const size_t in = std::min(n, static_cast<size_t>(fadeInSeconds * rate));
  const size_t out = std::min(n, static_cast<size_t>(fadeOutSeconds * rate));
  for (size_t i = 0; i < in; ++i) s[i] *= static_cast<float>(SmoothStep(double(i) / in));
  for (size_t i = 0; i < out; ++i) {
    // The last sample lands on exactly zero.
    s[n - 1 - i] *= static_cast<float>(SmoothStep(double(i) / out));
  }
}

void FadeEnds(Stereo& s, double rate, double fadeInSeconds, double fadeOutSeconds) {
  FadeEnds(s.left, rate, fadeInSeconds, fadeOutSeconds);
  FadeEnds(s.right, rate, fadeInSeconds, fadeOutSeconds);
}

void HighPass(Mono& s, double rate, double freq) {
  // Two passes of a second-order section: 24 dB per octave below freq.
  FilterInPlace(s, Biquad::Kind::HighPass, freq, 0.707, rate);
  FilterInPlace(s, Biquad::Kind::HighPass, freq, 0.707, rate);
}

// Largest absolute sample; 0 for an empty buffer.
double Peak(const Mono& s) {
  double p = 0;
  for (float x : s) p = std::max(p, static_cast<double>(std::fabs(x)));
  return p;
}

// RMS over [from, to) with to clamped to the buffer size; an empty or reversed range gives 0.
double Rms(const Mono& s, size_t from, size_t to) {
  to = std::min(to, s.size());
  if (from >= to) return 0.0;
  double sum = 0;
  for (size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
  return std::sqrt(sum / double(to - from));
}

namespace {

void Scale(Mono& s, double g) {
  for (float& x : s) x = static_cast<float>(x * g);
}

// The smaller gain wins, so the RMS target is met only if the peak stays under the ceiling: if the
// target asks for x3 and the ceiling allows x2, the gain is 2. A silent buffer gets 1 and is left
// unchanged.
double NormaliseGain(double rms, double peak, double targetRmsDb, double peakCeilingDb) {
  if (rms <= 0 || peak <= 0) return 1.0;
  const double byRms = DbToGain(targetRmsDb) / rms;
  const double byPeak = DbToGain(peakCeilingDb) / peak;
  return std::min(byRms, byPeak);
}

}  // namespace

void Normalise(Mono& s, double targetRmsDb, double peakCeilingDb) {
  // Measures the whole buffer, with Rms taking its header's default range.
  Scale(s, NormaliseGain(Rms(s), Peak(s), targetRmsDb, peakCeilingDb));
}

void Normalise(Stereo& s, double targetRmsDb, double peakCeilingDb) {
  // The combined RMS is the root of the mean of the two channels' squared RMS; one gain for both
  // keeps the balance between them.
  const double rms = std::sqrt(0.5 * (Rms(s.left) * Rms(s.left) + Rms(s.right) * Rms(s.right)));
  const double peak = std::max(Peak(s.left), Peak(s.right));
  const double g = NormaliseGain(rms, peak, targetRmsDb, peakCeilingDb);
  Scale(s.left, g);
  Scale(s.right, g);
}

namespace {

// Appends the low bytes of v, least significant first: 0x1234 with 2 bytes gives 0x34 then 0x12.
void PutLe(std::vector<unsigned char>& b, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) b.push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xFF));
}

// Reads bytes bytes from p, least significant first, the inverse of PutLe; p must hold that many.
std::uint32_t GetLe(const unsigned char* p, int bytes) {
  std::uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v |= std::uint32_t(p[i]) << (8 * i);
  return v;
}

}  // namespace

bool WriteInterleavedWav(const std::string& path, const std::vector<float>& interleaved,
                         const WavFormat& format, std::uint64_t seed) {
  const int bytesPerSample = format.bits / 8;
  // A trailing partial frame is dropped.
  const size_t frames = interleaved.size() / static_cast<size_t>(format.channels);
  const std::uint32_t dataBytes =
      static_cast<std::uint32_t>(frames * format.channels * bytesPerSample);

  std::vector<unsigned char> b;
  b.reserve(44 + dataBytes + 1);
  b.insert(b.end(), {'R', 'I', 'F', 'F'});
  // The RIFF size counts everything after its own 8 bytes: the 36 header bytes left, the data, and
  // the pad byte RIFF requires after an odd-sized chunk.
  PutLe(b, 36 + dataBytes + (dataBytes & 1), 4);
  b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  PutLe(b, 16, 4);
  PutLe(b, 1, 2);  // PCM
  PutLe(b, static_cast<std::uint32_t>(format.channels), 2);
  PutLe(b, static_cast<std::uint32_t>(format.rate), 4);
  // Byte rate, then block align (bytes per frame): 16-bit stereo at 44100 Hz gives 176400 and 4.
  PutLe(b, static_cast<std::uint32_t>(format.rate * format.channels * bytesPerSample), 4);
  PutLe(b, static_cast<std::uint32_t>(format.channels * bytesPerSample), 2);
  PutLe(b, static_cast<std::uint32_t>(format.bits), 2);
  b.insert(b.end(), {'d', 'a', 't', 'a'});
  PutLe(b, dataBytes, 4);

  // scale maps the float range onto quantisation steps; lsb is one step in float units.
  const double scale = format.bits == 8 ? 128.0 : 32768.0;
  const double lsb = 1.0 / scale;
  Rng rng(seed);
  const auto channels = static_cast<size_t>(format.channels);
  // Each channel keeps its own peak envelope and its last two quantisation errors.
  std::vector<double> envelope(channels, 0.0);
  std::vector<double> error1(channels, 0.0), error2(channels, 0.0);
  // At the high rates the quantisation noise is pushed up towards the top of the band, where
  // the ear hardly hears it; at the low rates the top of the band is where it hears best.
  const bool shape = format.bits == 8 && format.rate >= 32000;
  const double release = DecayPerSample(0.08, format.rate);
  for (size_t f = 0; f < frames; ++f) {
    for (size_t ch = 0; ch < channels; ++ch) {
      const double x = interleaved[f * channels + ch] * scale;
      double& env = envelope[ch];
      // The envelope jumps up to each new peak at once and falls by release per sample after it.
      env = std::max(std::fabs(x) / scale, env * release);
      // Full triangular dither while the sound is well above one step; none near silence,
      // where it would only add hiss to the tails of the 8-bit waves.
      // Both also die away over the last few milliseconds so the wave ends on true silence.
      const double gate = SmoothStep((env / lsb - 1.0) / 7.0) *
                          SmoothStep(double(frames - 1 - f) / (0.005 * format.rate));
      const double dither = gate * (rng.Uniform() - rng.Uniform());
      // Error feedback with the noise transfer (1 - z^-1)^2: nothing at DC, most near Nyquist.
      const double wanted = x - (shape ? gate * (2.0 * error1[ch] - error2[ch]) : 0.0);
      // The dither is added after the feedback, so it is quantised but never fed back.
      long q = std::lround(wanted + dither);
      error2[ch] = error1[ch];
      // The error is taken before the clamp below, so it includes no clipping.
      error1[ch] = static_cast<double>(q) - wanted;
      if (format.bits == 8) {
        // 8-bit WAV samples are unsigned with silence at 128, so the signed value is offset;
        // 16-bit samples are signed and stored as their low 16 bits.
        q = std::clamp(q, -128L, 127L) + 128;
        b.push_back(static_cast<unsigned char>(q));
      } else {
        q = std::clamp(q, -32768L, 32767L);
        PutLe(b, static_cast<std::uint32_t>(q) & 0xFFFF, 2);
      }
    }
  }
  // Only an odd sample count at 8 bits makes the data odd; this pad byte matches the RIFF size
  // written above.
  if (dataBytes & 1) b.push_back(0);

  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
  // True only if the file opened and every byte was written.
  return static_cast<bool>(out);
}

bool WriteWav(const std::string& path, const Mono& mono, const WavFormat& format,
              std::uint64_t seed) {
  WavFormat f = format;
  f.channels = 1;
  // With one channel, every sample of the buffer is one frame.
  return WriteInterleavedWav(path, mono, f, seed);
}

bool WriteWav(const std::string& path, const Stereo& stereo, const WavFormat& format,
              std::uint64_t seed) {
  // Frames are laid out left then right, the order WAV expects.
  std::vector<float> inter(stereo.Frames() * 2);
  for (size_t i = 0; i < stereo.Frames(); ++i) {
    inter[2 * i] = stereo.left[i];
    inter[2 * i + 1] = stereo.right[i];
  }
  WavFormat f = format;
  f.channels = 2;
  return WriteInterleavedWav(path, inter, f, seed);
}

bool ReadWav(const std::string& path, std::vector<float>& interleaved, WavFormat& format) {
  std::ifstream in(path, std::ios::binary);
  // The whole file is read at once; a missing file gives an empty buffer, which fails the check
  // below.
  std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 ||
      std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
    return false;
  }
  bool haveFormat = false;
  size_t pos = 12;
  // Chunks are walked from just after "WAVE"; each has a 4-byte id and a 4-byte size, and bodies
  // are padded to even length, so unknown chunks are stepped over.
  while (pos + 8 <= b.size()) {
    const unsigned char* chunk = b.data() + pos;
    std::uint32_t size = GetLe(chunk + 4, 4);
    const size_t body = pos + 8;
    if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16 && body + 16 <= b.size()) {
      // Only format 1, plain PCM, is accepted; any other format fails the whole read.
      if (GetLe(b.data() + body, 2) != 1) return false;
      format.channels = static_cast<int>(GetLe(b.data() + body + 2, 2));
      format.rate = static_cast<int>(GetLe(b.data() + body + 4, 4));
      format.bits = static_cast<int>(GetLe(b.data() + body + 14, 2));
      // Bits per sample sits at offset 14, past the byte rate and block align; format is filled in
      // even when the values are rejected.
      haveFormat = (format.bits == 8 || format.bits == 16) && format.channels >= 1;
    } else if (std::memcmp(chunk, "data", 4) == 0 && haveFormat) {
      // Streamed writers leave the size unset; take what the file holds.
      size = static_cast<std::uint32_t>(std::min<size_t>(size, b.size() - body));
      // A data chunk met before a valid fmt chunk is stepped over like any other. Samples are read
      // up to the last whole one: 8-bit maps 0..255 to -1..0.992 and 16-bit maps to
      // -1..32767/32768.
      const int bytes = format.bits / 8;
      interleaved.clear();
      for (size_t i = 0; i + bytes <= size; i += static_cast<size_t>(bytes)) {
        const unsigned char* p = b.data() + body + i;
        if (bytes == 1) {
          interleaved.push_back(static_cast<float>((int(p[0]) - 128) / 128.0));
        } else {
          const auto v = static_cast<std::int16_t>(GetLe(p, 2));
          interleaved.push_back(static_cast<float>(v / 32768.0));
        }
      }
      // The first data chunk after a valid fmt ends the read; any chunks after it are ignored.
      return true;
    }
    pos = body + size + (size & 1);
  }
  return false;
}

}  // namespace soundgen
