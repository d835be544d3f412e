/*
 * Parses descriptions line by line into a Score. The first word of a line decides what it is: an
 * instrument, a group, a clip, or else the name of an instrument whose notes join the latest clip.
 * Whatever a line refers to must therefore have been read before it. Each option is removed when
 * it is read, so those left at the end of a line are the unknown ones. Notes point at entries of
 * the instruments map, which stay put while others are added, but a copied Score would still point
 * into the first one.
 */
#include "score.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace trellway::audio {
namespace {

constexpr double kDefaultStep = 0.06;
constexpr double kTolerance = 1e-6;

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::istringstream stream(text);
  for (std::string piece; std::getline(stream, piece, separator);) {
    // Empty pieces are dropped, so repeated spaces do no harm and an empty text gives no pieces at
    // all.
    if (!piece.empty()) pieces.push_back(piece);
  }
  return pieces;
}

// A line's plain words, and its options written as name=value.
class Line {
 public:
  explicit Line(const std::string& text) {
    for (const std::string& word : Split(text, ' ')) {
      const size_t equals = word.find('=');
      if (equals == std::string::npos) {
        words.push_back(word);
      } else {
        options[word.substr(0, equals)] = word.substr(equals + 1);
      }
    }
  }

  // Takes the option out, so a second call for the same name finds nothing. An absent option and
  // an empty one both give an empty text.
  std::string Text(const std::string& name) {
    const auto option = options.extract(name);
    return option ? option.mapped() : "";
  }

  double Number(const std::string& name, double fallback) {
    const std::string text = Text(name);
    return text.empty() ? fallback : std::stod(text);
  }

  void RejectLeftovers() const {
    if (!options.empty()) throw std::runtime_error("unknown option " + options.begin()->first);
  }

  std::vector<std::string> words;

 private:
  std::map<std::string, std::string> options;
};

// Returns the entry itself and not a copy, since ReadPart keeps its address in the notes.
template <class T>
const T& Lookup(const std::map<std::string, T>& table, const std::string& name) {
  if (!table.contains(name)) throw std::runtime_error("nothing is called \"" + name + "\"");
  return table.at(name);
}

// "C4", "F#5", "Bb3".
double Pitch(const std::string& name) {
  // The place of the letter in this string is its semitone above C: D is at 2, F at 5, B at 11.
  const size_t semitone = std::string_view("C D EF G A B").find(name.at(0));
  if (semitone == std::string_view::npos) throw std::runtime_error(name + " is not a note");
  const int accidental = name.at(1) == '#' ? 1 : name.at(1) == 'b' ? -1 : 0;
  // C4 is 0 + 12 * 5 = 60 and A4 is 69. F#5 is 5 + 1 + 72 = 78, and Bb3 is 11 - 1 + 48 = 58.
  return static_cast<int>(semitone) + accidental + 12 * (std::stoi(name.substr(accidental ? 2 : 1)) + 1);
}

Instrument ReadInstrument(Line& line) {
  Instrument instrument;
  // "1:1,2:0.5" gives the pitch itself and its octave at half the level. Without the option there
  // are no partials, and only noise can sound.
  for (const std::string& partial : Split(line.Text("partials"), ',')) {
    const auto numbers = Split(partial, ':');
    instrument.partials.push_back({std::stod(numbers.at(0)), std::stod(numbers.at(1))});
  }
  const std::pair<const char*, double*> fields[] = {{"noise", &instrument.noise},     {"attack", &instrument.attack},
                                                    {"decay", &instrument.decay},     {"release", &instrument.release},
                                                    {"damping", &instrument.damping}, {"bend", &instrument.bend},
                                                    {"vibrato", &instrument.vibrato}};
  // The fallback is the value the field already has, so the defaults are kept in the struct alone.
  for (const auto& [name, field] : fields) *field = line.Number(name, *field);
  return instrument;
}

Clip ReadClip(const Score& score, Line& line) {
  Clip clip;
  if (const std::string model = line.Text("like"); !model.empty()) {
    const auto found = std::ranges::find(score.clips, model, &Clip::name);
    if (found == score.clips.end()) throw std::runtime_error("no earlier clip is called " + model);
    // The copy brings the model's notes, and parts that follow are added to them. Group, step and
    // loop are not read on this path, so giving one along with "like" is rejected as an unknown
    // option.
    clip = *found;
  } else {
    clip.group = line.Text("group");
    clip.peak = Lookup(score.groups, clip.group).peak;
    clip.reverb = Lookup(score.groups, clip.group).reverb;
    clip.step = line.Number("step", kDefaultStep);
    // A loop is given in steps: 64 of 0.06 seconds make 3.84 seconds.
    clip.loopSeconds = line.Number("loop", 0) * clip.step;
  }
  clip.name = line.words.at(1);
  clip.peak = line.Number("peak", clip.peak);
  // Unlike the peak, this is not taken over from the model but starts again from 0.
  clip.transpose = line.Number("transpose", 0);
  return clip;
}

// Adds one instrument's notes, a step to a word.
void ReadPart(const Score& score, Line& line, Clip& clip) {
  const Instrument* instrument = &Lookup(score.instruments, line.words.front());
  const double gain = line.Number("gain", 1);
  // Both "every" and "at" count the clip's steps. With a step of 0.06, every=2 and at=4 put the
  // words 0.12 seconds apart, starting at 0.24.
  const double step = clip.step * line.Number("every", 1);
  double time = clip.step * line.Number("at", 0);
  for (int passes = static_cast<int>(line.Number("repeat", 1)); passes > 0; --passes) {
    // Index of the first note of the latest word, which a dash lengthens. It starts each pass at
    // the end of the list, so a leading dash only lets time go by.
    size_t held = clip.notes.size();
    for (auto word = line.words.begin() + 1; word != line.words.end(); ++word) {
      if (*word == "|") continue;
      if (*word == "-") {
        // The whole chord is held: with steps of 0.1, "C4+E4 -" gives two notes of 0.2 seconds.
        for (size_t i = held; i < clip.notes.size(); ++i) clip.notes[i].seconds += step;
      } else {
        held = clip.notes.size();
        // A rest adds no notes but has moved `held` to the end, so a dash after it lengthens
        // nothing.
        for (const std::string& note : Split(*word == "." ? "" : *word, '+')) {
          // Without a '>' the front and back are the same piece, and the pitch stays level.
          const auto slide = Split(note, '>');
          clip.notes.push_back({instrument, time, step, Pitch(slide.at(0)), Pitch(slide.back()), gain});
        }
      }
      time += step;
    }
  }
  // Rests count towards the length as well. The tolerance absorbs the rounding of many added
  // steps, which could otherwise refuse a part that fills its loop exactly.
  if (clip.loopSeconds > 0 && time > clip.loopSeconds + kTolerance)
    throw std::runtime_error("the part overruns its loop");
}

void ReadLine(Score& score, Line line) {
  if (line.words.empty() || line.words.front().starts_with('#')) return;
  const std::string& kind = line.words.front();
  if (kind == "instrument") {
    score.instruments[line.words.at(1)] = ReadInstrument(line);
  } else if (kind == "group") {
    score.groups[line.words.at(1)] = {static_cast<int>(line.Number("cap", 1)), line.Number("peak", 0),
                                      line.Number("reverb", 0)};
  } else if (kind == "clip") {
    score.clips.push_back(ReadClip(score, line));
  } else if (score.clips.empty()) {
    throw std::runtime_error("notes must follow a clip");
  } else {
    ReadPart(score, line, score.clips.back());
  }
  // Has to come after the branches above, as they take out the options they know.
  line.RejectLeftovers();
}

}  // namespace

void Score::Read(const std::filesystem::path& file) {
  std::ifstream stream(file);
  if (!stream) throw std::runtime_error("cannot read " + file.string());
  int number = 1;
  for (std::string text; std::getline(stream, text); ++number) {
    try {
      ReadLine(*this, Line(text));
    } catch (const std::exception& error) {
      // Puts the file and line before any fault, including those thrown by stod or at(). Entries
      // from earlier lines stay in the score.
      throw std::runtime_error(file.string() + ":" + std::to_string(number) + ": " + error.what());
    }
  }
}

}  // namespace trellway::audio
