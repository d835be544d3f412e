// Plays clips by name. Its rules run on frame time and are the same with or without a loudspeaker.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event.h"

namespace trellway {

class Speaker;
struct Voice;

struct SoundOptions {
  bool loop = false;
  double delay = 0;
  float pitch = 1;
  Owned<> onEnd;  // Runs when the clip has played out, heard or not; never after a stop.
};

// A handle on one play of a clip. It tests true when it was given a sound, also after that sound has ended.
class SoundSource {
 public:
  SoundSource() = default;

  explicit operator bool() const { return voice != nullptr; }
  bool IsPlaying() const;
  void Stop() const;  // Harmless on an empty or ended one.

 private:
  friend class SoundManager;
  explicit SoundSource(std::shared_ptr<Voice> voice) : voice(std::move(voice)) {}

  std::shared_ptr<Voice> voice;
};

// A muted or capped sound still gets its source and its end callback, so that play never depends on what is heard.
class SoundManager {
 public:
  // Reads the clip list in `folder`. Without a speaker nothing is heard.
  SoundManager(const std::filesystem::path& folder, std::unique_ptr<Speaker> speaker);
  ~SoundManager();

  // An unknown clip is a counted failure and gives an empty source.
  SoundSource Play(std::string_view clip, SoundOptions options = {});

  // Heard only while fewer sounds than the cap of the clip's group play under `capId`; empty means the group's name.
  SoundSource PlayCapped(std::string_view clip, std::string_view capId = {});

  void StopEffects();
  void SetEffectsOff(bool off);
  bool AreEffectsOff() const { return effectsOff; }

  // Starts the music loop of that name, "Lobby" or "BGM", unless it is playing already.
  void PlayConnection(std::string_view name);
  void StopMusic();
  void SetMusicVolume(float volume);
  float MusicVolume() const { return musicVolume; }

  // Holds everything while the app is in the background.
  void SetPaused(bool paused);

  void Update(double seconds);

  bool HasClip(std::string_view clip) const { return clips.contains(clip); }
  const std::string& Connection() const { return connection; }  // Empty while no music plays.
  int TimesHeard(std::string_view clip) const;
  std::vector<std::string> SoundingLoops() const;

  struct Clip {
    std::string name;
    std::string group;
    int cap = 0;
    double seconds = 0;
    int timesHeard = 0;
  };

 private:
  Clip* Find(std::string_view name);
  SoundSource Add(Clip& clip, SoundOptions options, std::string_view capId);
  void Begin(Voice& voice);

  std::unique_ptr<Speaker> speaker;
  std::map<std::string, Clip, std::less<>> clips;
  std::vector<std::shared_ptr<Voice>> voices;
  std::string connection;
  float musicVolume = 1;
  bool effectsOff = false;
};

SoundManager& Sound();

}  // namespace trellway
