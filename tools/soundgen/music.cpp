/*
 * Reads a text score into a Score and renders it as a stereo music loop. ReadScore goes line by
 * line: global statements set tempo, meter, tone and reverb, a chords line gives each bar its
 * chords, and each part line starts a part that the following pattern, copy and melody lines fill
 * with notes. RenderScore then plays every note through PlayNote, adds it panned into a dry mix
 * and a mono reverb send, runs the reverb on past the end, filters both channels, folds the tail
 * onto the start and masters the result. Chords must cover every bar before the first part,
 * because patterns look up chords while they are parsed.
 */
#include "music.h"

#include <cctype>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "instruments.h"
#include "mastering.h"

namespace soundgen {

namespace {

struct Chord {
  // Kept in 0..11 by ParseRoot; tones may reach past the octave (add9 uses 14).
  int root = 0;            // pitch class
  std::vector<int> tones;  // semitones above the root, the triad first
};

// One onset of a part; chord notes carry several pitches in midi, and drum steps carry a single 0
// that the drum instruments never receive as a pitch.
struct Note {
  double beat = 0;  // from the start of the loop
  double beats = 1;
  std::vector<int> midi;
  double velocity = 0.8;
  // Melody notes leave this false, so swing moves only pattern notes and the notes they hold.
  bool onStep = false;  // came from a pattern step, so swing applies
};

// options holds the key=value words of the part line; each reader supplies its own default through
// Option.
struct Part {
  std::string instrument;
  std::map<std::string, double> options;
  std::vector<Note> notes;

  // A missing key yields the caller's fallback, so an option absent from the score costs nothing.
  double Option(const std::string& key, double fallback) const {
    auto it = options.find(key);
    return it == options.end() ? fallback : it->second;
  }
};

// The defaults below hold for any statement the score leaves out.
struct Score {
  double tempo = 100;
  int beats = 4;
  int steps = 4;
  int bars = 16;
  double swing = 0;
  std::uint64_t seed = 1;
  double room = 0.8, damp = 0.45, wet = 0.25;
  // Target loudness in dB handed to MasterLoop.
  double level = -18;
  double lowShelfDb = 0, highShelfDb = 0;
  std::vector<std::vector<Chord>> chords;  // per bar, one or more chords splitting it evenly
  std::vector<Part> parts;
};

class ScoreError : public std::runtime_error {
 public:
  // The message reads as "file:line: what", so errors point at the score line.
  ScoreError(const std::string& file, int line, const std::string& what)
      : std::runtime_error(file + ":" + std::to_string(line) + ": " + what) {}
};

// Only uppercase natural letters are accepted; anything else returns -1, which ParseRoot treats as
// no root.
int PitchClass(char letter) {
  switch (letter) {
    case 'C':
      return 0;
    case 'D':
      return 2;
    case 'E':
      return 4;
    case 'F':
      return 5;
    case 'G':
      return 7;
    case 'A':
      return 9;
    case 'B':
      return 11;
    default:
      return -1;
  }
}

// "A", "F#", "Bb" at the start of text; returns the number of characters used or 0.
size_t ParseRoot(const std::string& text, int& pc) {
  if (text.empty()) return 0;
  pc = PitchClass(text[0]);
  if (pc < 0) return 0;
  size_t used = 1;
  // A sharp adds one semitone and a flat adds eleven, wrapped to 0..11: "Bb" gives (11 + 11) % 12
  // = 10 and "Cb" gives 11.
  if (text.size() > 1 && (text[1] == '#' || text[1] == 'b')) {
    pc = (pc + (text[1] == '#' ? 1 : 11)) % 12;
    used = 2;
  }
  return used;
}

bool ParseChord(const std::string& text, Chord& chord) {
  const size_t used = ParseRoot(text, chord.root);
  if (used == 0) return false;
  // The suffix after the root must match a key exactly, so the empty suffix is a major triad and
  // "5" stacks root, fifth and octave; any other suffix rejects the chord.
  static const std::map<std::string, std::vector<int>> kQualities = {
      {"", {0, 4, 7}},          {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}},
      {"m7", {0, 3, 7, 10}},    {"maj7", {0, 4, 7, 11}}, {"sus2", {0, 2, 7}},
      {"sus4", {0, 5, 7}},      {"5", {0, 7, 12}},       {"add9", {0, 4, 7, 14}},
      {"madd9", {0, 3, 7, 14}}, {"6", {0, 4, 7, 9}},     {"m6", {0, 3, 7, 9}}};
  auto it = kQualities.find(text.substr(used));
  if (it == kQualities.end()) return false;
  chord.tones = it->second;
  return true;
}

bool ParseMidi(const std::string& text, int& midi) {
  int pc = 0;
  const size_t used = ParseRoot(text, pc);
  // A root alone or a text without a root fails, since an octave number is required.
  if (used == 0 || used >= text.size()) return false;
  try {
    size_t end = 0;
    const int octave = std::stoi(text.substr(used), &end);
    if (used + end != text.size()) return false;
    // Octave -1 starts at 0, so "C4" gives 12 * 5 + 0 = 60 and "A4" gives 69; the whole rest of
    // the text must be the number.
    midi = 12 * (octave + 1) + pc;
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

// Accepts "2", "0.5" or a fraction such as "3/2" (1.5 beats); stray characters, a zero denominator
// or a result not above zero all fail.
bool ParseBeats(const std::string& text, double& beats) {
  try {
    const size_t slash = text.find('/');
    size_t end = 0;
    if (slash == std::string::npos) {
      beats = std::stod(text, &end);
      return end == text.size() && beats > 0;
    }
    const double num = std::stod(text.substr(0, slash), &end);
    if (end != slash) return false;
    const std::string den = text.substr(slash + 1);
    const double d = std::stod(den, &end);
    if (end != den.size() || d <= 0) return false;
    beats = num / d;
    return beats > 0;
  } catch (const std::exception&) {
    return false;
  }
}

// "1-4,7,9-10" into bar numbers counted from 1.
bool ParseBars(const std::string& text, int barCount, std::vector<int>& bars) {
  bars.clear();
  std::stringstream ss(text);
  std::string item;
  while (std::getline(ss, item, ',')) {
    try {
      const size_t dash = item.find('-');
      const int from = std::stoi(item.substr(0, dash));
      // An item without a dash is a single bar; "3-" makes stoi fail on the empty text and the
      // whole list is rejected.
      const int to = dash == std::string::npos ? from : std::stoi(item.substr(dash + 1));
      // Repeated bars such as "1,1" pass and are listed twice.
      if (from < 1 || to > barCount || from > to) return false;
      for (int b = from; b <= to; ++b) bars.push_back(b);
    } catch (const std::exception&) {
      return false;
    }
  }
  return !bars.empty();
}

// Standalone "|" words are bar markers for the reader and are dropped; a "|" joined to a word
// stays in it.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::stringstream ss(line);
  std::string w;
  while (ss >> w) {
    if (w != "|") words.push_back(w);
  }
  return words;
}

// Splits the bar evenly among its chords: with 4 beats and two chords, beat 2.5 gives 2.5 / 4 * 2
// = 1.25, so the second chord; bar must lie in 1..chords.size().
const Chord& ChordAt(const Score& score, int bar, double beatInBar) {
  const auto& inBar = score.chords[static_cast<size_t>(bar - 1)];
  const size_t index = std::min(
      inBar.size() - 1, static_cast<size_t>(beatInBar / score.beats * double(inBar.size())));
  return inBar[index];
}

// The tone of a chord for a pattern digit: triad tones, then the same an octave up, and so on.
int ChordTone(const Chord& chord, int digit, int octave) {
  // Only the first three tones count, so digits never reach a seventh or added ninth.
  std::vector<int> triad(chord.tones.begin(),
                         chord.tones.begin() + std::min<size_t>(3, chord.tones.size()));
  const int base = 12 * (octave + 1) + chord.root;
  const int n = static_cast<int>(triad.size());
  // For C major in octave 4 the base is 60; digit 4 gives triad[4 % 3] = 4 plus 12 * (4 / 3) = 12,
  // so 76.
  return base + triad[static_cast<size_t>(digit % n)] + 12 * (digit / n);
}

// Tokens are pitch:length laid end to end from the first bar's start; "r" is a rest, "+" joins
// pitches into one chord note, and a trailing "!" or "?" accents or softens that note.
void ParseMelody(const Score& score, Part& part, const std::vector<int>& bars,
                 const std::vector<std::string>& tokens, const std::string& file, int lineNo) {
  for (size_t i = 1; i < bars.size(); ++i) {
    if (bars[i] != bars[i - 1] + 1) throw ScoreError(file, lineNo, "melody bars must be a range");
  }
  // Bar 3 in 4/4 starts at beat 8.
  double beat = double(bars.front() - 1) * score.beats;
  const double end = double(bars.back()) * score.beats;
  for (const std::string& token : tokens) {
    const size_t colon = token.find(':');
    if (colon == std::string::npos) throw ScoreError(file, lineNo, "note without length: " + token);
    std::string length = token.substr(colon + 1);
    double velocity = part.Option("vel", 0.8);
    if (!length.empty() && length.back() == '!') {
      velocity = std::min(1.0, velocity + 0.18);
      length.pop_back();
    } else if (!length.empty() && length.back() == '?') {
      velocity *= 0.65;
      length.pop_back();
    }
    Note note;
    note.beat = beat;
    if (!ParseBeats(length, note.beats)) throw ScoreError(file, lineNo, "bad length: " + token);
    note.velocity = velocity;
    const std::string pitches = token.substr(0, colon);
    if (pitches != "r") {
      std::stringstream ss(pitches);
      std::string one;
      while (std::getline(ss, one, '+')) {
        int midi = 0;
        if (!ParseMidi(one, midi)) throw ScoreError(file, lineNo, "bad note: " + token);
        note.midi.push_back(midi);
      }
      part.notes.push_back(note);
    }
    beat += note.beats;
  }
  // The lengths must fill the bars exactly, give or take rounding, so a short or long line is an
  // error rather than a drift.
  if (std::fabs(beat - end) > 1e-6) {
    throw ScoreError(file, lineNo,
                     "notes fill " + std::to_string(beat - double(bars.front() - 1) * score.beats) +
                         " beats, the bars hold " +
                         std::to_string(double(bars.size()) * score.beats));
  }
}

// These names must match the drum branches of PlayNote; a part using them takes accent letters
// instead of pitch digits.
bool IsDrum(const std::string& instrument) {
  return instrument == "boom" || instrument == "slap" || instrument == "handdrum" ||
         instrument == "shaker" || instrument == "clave" || instrument == "knock";
}

// Each bar needs exactly beats * steps characters once '|' is removed, 16 in 4/4 with four steps
// per beat; '.' rests, '-' lengthens the previous note by one step, and each other character
// starts a note.
void ParsePattern(const Score& score, Part& part, const std::vector<int>& bars,
                  const std::string& stepsText, const std::string& file, int lineNo) {
  std::string steps;
  for (char c : stepsText) {
    if (c != '|') steps.push_back(c);
  }
  const int perBar = score.beats * score.steps;
  if (static_cast<int>(steps.size()) != perBar) {
    throw ScoreError(file, lineNo, "pattern needs " + std::to_string(perBar) + " steps");
  }
  const bool drum = IsDrum(part.instrument);
  const int octave = static_cast<int>(part.Option("oct", 4));
  const double baseVelocity = part.Option("vel", 0.8);
  for (int bar : bars) {
    // Reset at every bar, so a '-' at the start of a bar has nothing to hold and throws.
    long last = -1;  // index, since adding notes moves them
    for (int s = 0; s < perBar; ++s) {
      const char c = steps[static_cast<size_t>(s)];
      const double beatInBar = double(s) / score.steps;
      Note note;
      note.beat = double(bar - 1) * score.beats + beatInBar;
      note.beats = 1.0 / score.steps;
      note.onStep = true;
      if (c == '.') {
        last = -1;
        continue;
      }
      if (c == '-') {
        if (last < 0) throw ScoreError(file, lineNo, "'-' holds nothing");
        part.notes[static_cast<size_t>(last)].beats += 1.0 / score.steps;
        continue;
      }
      if (drum) {
        // X, x and o scale the part's velocity by 1, 0.75 and 0.45.
        const double accent = c == 'X' ? 1.0 : c == 'x' ? 0.75 : c == 'o' ? 0.45 : -1.0;
        if (accent < 0) throw ScoreError(file, lineNo, std::string("bad drum step: ") + c);
        note.velocity = baseVelocity * accent;
        note.midi.push_back(0);
      } else {
        // Downbeats speak a little louder than the steps between them.
        const double metric = s == 0 ? 1.0 : s % score.steps == 0 ? 0.9 : s % 2 == 0 ? 0.8 : 0.7;
        note.velocity = baseVelocity * metric;
        const Chord& chord = ChordAt(score, bar, beatInBar);
        if (c == '*') {
          // '*' plays every tone of the chord, extensions included, unlike the digits.
          for (int t : chord.tones) note.midi.push_back(12 * (octave + 1) + chord.root + t);
        } else if (c >= '0' && c <= '9') {
          note.midi.push_back(ChordTone(chord, c - '0', octave));
        } else {
          throw ScoreError(file, lineNo, std::string("bad pitched step: ") + c);
        }
      }
      part.notes.push_back(note);
      last = static_cast<long>(part.notes.size()) - 1;
    }
  }
}

// Copies the notes that start inside the source bars, shifted by the distance between the two
// first bars; only notes already parsed for this part are copied, and the copies are appended.
void CopyBars(const Score& score, Part& part, const std::vector<int>& to,
              const std::vector<int>& from, const std::string& file, int lineNo) {
  if (to.size() != from.size()) throw ScoreError(file, lineNo, "copy ranges differ in length");
  const double fromStart = double(from.front() - 1) * score.beats;
  const double fromEnd = double(from.back()) * score.beats;
  // Copying bars 1-4 to 5-8 in 4/4 shifts by 16 beats.
  const double shift = double(to.front() - from.front()) * score.beats;
  std::vector<Note> copies;
  for (const Note& n : part.notes) {
    // The small tolerance keeps a note placed exactly on a bar line with the bar it starts.
    if (n.beat >= fromStart - 1e-9 && n.beat < fromEnd - 1e-9) {
      Note c = n;
      c.beat += shift;
      copies.push_back(c);
    }
  }
  part.notes.insert(part.notes.end(), copies.begin(), copies.end());
}

// Statements apply in file order; pattern, copy and melody lines go to the most recent part, and
// any of them before a part line is an unknown statement.
Score ReadScore(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  Score score;
  Part* part = nullptr;
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    // '#' opens a comment only where it starts a word; inside a word it is a sharp.
    for (size_t i = 0; i < line.size(); ++i) {
      // "F#" keeps its sharp, while "# note" or a '#' after a space cuts the rest of the line.
      if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1])))) {
        line.resize(i);
        break;
      }
    }
    std::vector<std::string> w = Words(line);
    if (w.empty()) continue;
    const std::string& key = w[0];
    // Reads word i as a number, turning a missing or unparsable word into an error on this line.
    auto number = [&](size_t i) {
      if (i >= w.size()) throw ScoreError(path, lineNo, "missing value");
      try {
        return std::stod(w[i]);
      } catch (const std::exception&) {
        throw ScoreError(path, lineNo, "not a number: " + w[i]);
      }
    };
    if (key == "tempo") {
      score.tempo = number(1);
    } else if (key == "beats") {
      // Fractional values are truncated, so "beats 3.5" gives 3.
      score.beats = static_cast<int>(number(1));
    } else if (key == "steps") {
      score.steps = static_cast<int>(number(1));
    } else if (key == "bars") {
      score.bars = static_cast<int>(number(1));
    } else if (key == "swing") {
      score.swing = number(1);
    } else if (key == "seed") {
      score.seed = static_cast<std::uint64_t>(number(1));
    } else if (key == "level") {
      score.level = number(1);
    } else if (key == "tone") {
      score.lowShelfDb = number(1);
      score.highShelfDb = number(2);
    } else if (key == "reverb") {
      score.room = number(1);
      score.damp = number(2);
      score.wet = number(3);
    } else if (key == "chords") {
      // Each word is one bar, with commas splitting that bar: "C,G Am" gives bar 1 C then G and
      // bar 2 Am; further chords lines append more bars.
      for (size_t i = 1; i < w.size(); ++i) {
        std::vector<Chord> inBar;
        std::stringstream ss(w[i]);
        std::string one;
        while (std::getline(ss, one, ',')) {
          Chord c;
          if (!ParseChord(one, c)) throw ScoreError(path, lineNo, "bad chord: " + one);
          inBar.push_back(c);
        }
        score.chords.push_back(inBar);
      }
    } else if (key == "part") {
      if (static_cast<int>(score.chords.size()) != score.bars) {
        throw ScoreError(path, lineNo, "chords must name one entry per bar before the parts");
      }
      score.parts.emplace_back();
      // The pointer is taken again after each emplace_back, since growing the vector may move
      // earlier parts.
      part = &score.parts.back();
      if (w.size() < 2) throw ScoreError(path, lineNo, "part without instrument");
      part->instrument = w[1];
      for (size_t i = 2; i < w.size(); ++i) {
        const size_t eq = w[i].find('=');
        if (eq == std::string::npos) throw ScoreError(path, lineNo, "option without '=': " + w[i]);
        try {
          part->options[w[i].substr(0, eq)] = std::stod(w[i].substr(eq + 1));
        } catch (const std::exception&) {
          throw ScoreError(path, lineNo, "bad option: " + w[i]);
        }
      }
    } else if (part == nullptr) {
      throw ScoreError(path, lineNo, "unknown statement: " + key);
    } else if (key == "pattern") {
      std::vector<int> bars;
      if (w.size() < 3 || !ParseBars(w[1], score.bars, bars)) {
        throw ScoreError(path, lineNo, "pattern needs bars and steps");
      }
      std::string steps;
      for (size_t i = 2; i < w.size(); ++i) steps += w[i];
      ParsePattern(score, *part, bars, steps, path, lineNo);
    } else if (key == "copy") {
      std::vector<int> to, from;
      if (w.size() != 4 || w[2] != "from" || !ParseBars(w[1], score.bars, to) ||
          !ParseBars(w[3], score.bars, from)) {
        throw ScoreError(path, lineNo, "copy needs: copy BARS from BARS");
      }
      CopyBars(score, *part, to, from, path, lineNo);
    } else if (key.back() == ':') {
      std::vector<int> bars;
      if (!ParseBars(key.substr(0, key.size() - 1), score.bars, bars)) {
        throw ScoreError(path, lineNo, "bad bars: " + key);
      }
      ParseMelody(score, *part, bars, std::vector<std::string>(w.begin() + 1, w.end()), path,
                  lineNo);
    } else {
      throw ScoreError(path, lineNo, "unknown statement: " + key);
    }
  }
  // Also catches a score with no part line, where the check at part time never ran.
  if (static_cast<int>(score.chords.size()) != score.bars) {
    throw ScoreError(path, lineNo, "chords must name one entry per bar");
  }
  return score;
}

// Struck instruments ring their own length and ignore seconds; sustained ones play for seconds;
// drums ignore the pitch. An unknown instrument throws only here, at render time.
Mono PlayNote(const std::string& instrument, double rate, int midi, double seconds, double velocity,
              Rng& rng, const Part& part) {
  const double freq = MidiToHz(midi);
  const double pitch = part.Option("pitch", 1.0);
  if (instrument == "marimba") return Marimba(rate, freq, velocity, rng, part.Option("decay", 1.0));
  if (instrument == "bassmarimba") return BassMarimba(rate, freq, velocity, rng);
  if (instrument == "glock")
    return Glockenspiel(rate, freq, velocity, rng, part.Option("decay", 1.0));
  if (instrument == "bell") return HandBell(rate, freq, velocity, rng, part.Option("decay", 1.0));
  if (instrument == "flute") return Flute(rate, freq, seconds, velocity, rng);
  if (instrument == "panflute") return PanFlute(rate, freq, seconds, velocity, rng);
  if (instrument == "pad") return Pad(rate, freq, seconds, velocity, rng);
  if (instrument == "brass") return Brass(rate, freq, seconds, velocity, rng);
  if (instrument == "boom") return FrameDrum(rate, velocity, rng, pitch);
  if (instrument == "slap") return DrumSlap(rate, velocity, rng, pitch);
  if (instrument == "handdrum") return HandDrum(rate, velocity, rng, pitch);
  if (instrument == "shaker") return Shaker(rate, velocity, rng, part.Option("length", 0.09));
  if (instrument == "clave") return Clave(rate, velocity, rng, pitch);
  if (instrument == "knock") return WoodKnock(rate, velocity, rng, pitch);
  throw std::runtime_error("unknown instrument: " + instrument);
}

}  // namespace

double ScoreLoopSeconds(const std::string& path) {
  const Score score = ReadScore(path);
  // 16 bars of 4 beats at 100 bpm gives 64 * 0.6 = 38.4 seconds.
  return score.bars * score.beats * 60.0 / score.tempo;
}

Stereo RenderScore(const std::string& path, double rate) {
  const Score score = ReadScore(path);
  const double secondsPerBeat = 60.0 / score.tempo;
  const size_t loopFrames =
      static_cast<size_t>(std::lround(score.bars * score.beats * secondsPerBeat * rate));
  Stereo dry(loopFrames);
  Mono send(loopFrames, 0.0f);
  // One generator serves every part in order, so the seed and part order fix the render, and a
  // change to one part shifts the randomness of all later parts.
  Rng rng(score.seed);

  for (const Part& part : score.parts) {
    const double gain = part.Option("gain", 0.5);
    const double pan = part.Option("pan", 0.0);
    const double sendLevel = part.Option("send", 0.2);
    // human is given in milliseconds: the default 5 becomes a spread of up to 5 ms either way.
    const double human = part.Option("human", 5.0) / 1000.0;
    const double spread = part.Option("spread", 0.0);
    for (const Note& note : part.notes) {
      double beat = note.beat;
      const double stepPos = beat * score.steps;
      // Odd steps are delayed by swing / steps beats: swing 0.1 with four steps moves them 0.025
      // beat.
      if (note.onStep && static_cast<long>(std::lround(stepPos)) % 2 == 1) {
        beat += score.swing / score.steps;
      }
      const double seconds = note.beats * secondsPerBeat;
      for (size_t k = 0; k < note.midi.size(); ++k) {
        // Chords on struck instruments roll a little, as two hands never land together.
        const double strum = note.midi.size() > 1 ? double(k) * 0.012 : 0.0;
        // A three-tone chord spreads its onsets over 0, 12 and 24 ms before the random timing is
        // added.
        const double t = beat * secondsPerBeat + strum + human * rng.Bipolar();
        // Each tone varies its velocity by up to 7 percent, kept within 0.05..1.
        const double velocity = std::clamp(note.velocity * (1.0 + 0.07 * rng.Bipolar()), 0.05, 1.0);
        const Mono sound =
            PlayNote(part.instrument, rate, note.midi[k], seconds, velocity, rng, part);
        // Spread pans pitches by their distance from MIDI 66 per two octaves: spread 0.5 puts note
        // 78 at pan + 0.25.
        const double notePan = pan + spread * (note.midi[k] - 66) / 24.0;
        // A note pushed before the loop's start by the timing spread sounds at its end instead.
        long start = std::lround(t * rate);
        // Only one loop length is added, which covers the small negative times that timing spread
        // can give.
        if (start < 0) start += static_cast<long>(loopFrames);
        AddPanned(dry, sound, start, gain, notePan);
        AddMono(send, sound, start, gain * sendLevel);
      }
    }
  }

  // Reverb runs on past the loop so its tail can be folded back onto the start.
  const size_t tail = static_cast<size_t>(4.0 * rate);
  // Four seconds past the longest buffer give the reverb room to ring out.
  const size_t total = std::max(dry.Frames(), send.size()) + tail;
  dry.Resize(total);
  send.resize(total, 0.0f);
  Reverb reverb(rate, score.room, score.damp, 0.9);
  for (size_t i = 0; i < total; ++i) {
    double l = 0, r = 0;
    reverb.Process(send[i], l, r);
    // The reverb output is scaled by wet and a fixed factor of 4.
    dry.left[i] += static_cast<float>(l * score.wet * 4.0);
    dry.right[i] += static_cast<float>(r * score.wet * 4.0);
  }
  for (Mono* side : {&dry.left, &dry.right}) {
    // A 28 Hz high-pass, then shelves at 120 Hz and 3500 Hz with the score's tone gains, on each
    // channel.
    HighPass(*side, rate, 28.0);
    Biquad low, high;
    low.Set(Biquad::Kind::LowShelf, 120.0, 0.707, rate, score.lowShelfDb);
    high.Set(Biquad::Kind::HighShelf, 3500.0, 0.707, rate, score.highShelfDb);
    for (float& x : *side) x = static_cast<float>(high.Process(low.Process(x)));
  }

  // Folds the notes and reverb that ring past the end onto the start, then masters with the peaks
  // held under -1.5 dBFS.
  Stereo loop = WrapIntoLoop(dry, loopFrames);
  MasterLoop(loop, rate, score.level, -1.5);
  return loop;
}

}  // namespace soundgen
