// The description of the game's sounds, as read from assets/audio; docs/sound.md explains its form.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace trellway::audio {

struct Instrument {
  struct Partial {
    double ratio = 1;
    double level = 1;
  };

  std::vector<Partial> partials;
  double noise = 0;  // Of a hiss that is filtered around the note's pitch.
  double attack = 0.004;
  double decay = 0.2;
  double release = 0.08;
  double damping = 0;  // How much sooner the high partials die.
  double bend = 0;     // Semitones off pitch at the start of a note.
  double vibrato = 0;  // Semitones.
};

struct Note {
  const Instrument* instrument = nullptr;
  double start = 0;
  double seconds = 0;
  double fromPitch = 0;  // Semitones, with A4 at 69.
  double toPitch = 0;
  double gain = 1;
};

struct Clip {
  std::string name;
  std::string group;
  double peak = 0;
  double reverb = 0;
  double step = 0;
  double loopSeconds = 0;  // 0 unless it loops.
  double transpose = 0;
  std::vector<Note> notes;
};

struct Score {
  struct Group {
    int cap = 0;
    double peak = 0;
    double reverb = 0;
  };

  // Adds a file's entries. Throws std::runtime_error naming the line that it cannot take.
  void Read(const std::filesystem::path& file);

  std::map<std::string, Instrument> instruments;
  std::map<std::string, Group> groups;
  std::vector<Clip> clips;
};

}  // namespace trellway::audio
