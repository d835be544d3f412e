/*
 * Keeps a Voice for each play of a known clip and ages it by the time passed to Update, whether or
 * not a Speaker makes it audible. Play and PlayCapped both go through Add, which begins the voice
 * at once or, after a delay, leaves that to Update. Begin alone decides whether it is heard. The
 * list and the SoundSource handles share the voices, so a handle can still ask about one that has
 * left the list.
 */
#include "platform/audio/sound_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/audio/speaker.h"
#include "platform/files.h"

namespace trellway {
namespace {

constexpr float kMinPitch = 0.25f;
constexpr float kMaxPitch = 4;

// Follows the column order of clips.tsv; kColumnCount must stay last, where it comes to 4.
enum Column { kName, kGroup, kCap, kSeconds, kColumnCount };

}  // namespace

struct Voice {
  // The voice itself goes on ageing, so its end callback still comes on time. Giving up the
  // speaker pointer keeps a second call from stopping the ticket again.
  void Silence() {
    if (speaker) std::exchange(speaker, nullptr)->Stop(ticket);
    heard = false;
  }

  void Stop() {
    Silence();
    ended = true;
  }

  SoundManager::Clip* clip = nullptr;
  SoundOptions options;
  std::string capId;
  double age = 0;  // Negative while its delay runs.
  bool begun = false;
  bool heard = false;
  bool ended = false;
  Speaker* speaker = nullptr;  // Set while it holds a channel.
  Speaker::Ticket ticket = 0;
};

bool SoundSource::IsPlaying() const { return voice && !voice->ended; }

void SoundSource::Stop() const {
  if (voice) voice->Stop();
}

SoundManager::SoundManager(const std::filesystem::path& folder, std::unique_ptr<Speaker> speaker)
    : speaker(std::move(speaker)) {
  for (const auto& row : ReadTsv(folder / "clips.tsv")) {
    if (row.size() != kColumnCount) continue;
    clips[row[kName]] = {row[kName], row[kGroup], std::stoi(row[kCap]), std::stod(row[kSeconds])};
  }
}

// Sources may outlive the manager, and must not reach the speaker then.
SoundManager::~SoundManager() { StopEffects(); }

SoundManager::Clip* SoundManager::Find(std::string_view name) {
  const auto found = clips.find(name);
  if (found != clips.end()) return &found->second;
  ReportFailure(fmt::format("there is no sound clip \"{}\"", name));
  return nullptr;
}

SoundSource SoundManager::Play(std::string_view clip, SoundOptions options) {
  Clip* found = Find(clip);
  return found ? Add(*found, std::move(options), {}) : SoundSource();
}

SoundSource SoundManager::PlayCapped(std::string_view clip, std::string_view capId) {
  Clip* found = Find(clip);
  return found ? Add(*found, {}, capId.empty() ? found->group : capId) : SoundSource();
}

SoundSource SoundManager::Add(Clip& clip, SoundOptions options, std::string_view capId) {
  const auto voice = std::make_shared<Voice>();
  voice->clip = &clip;
  voice->options = std::move(options);
  voice->options.pitch = std::clamp(voice->options.pitch, kMinPitch, kMaxPitch);
  voice->capId = capId;
  // A delay of 0.5 starts the age at -0.5; with frames of 0.2 the voice begins in the third, at
  // 0.1.
  voice->age = -std::max(voice->options.delay, 0.0);
  if (voice->age >= 0) Begin(*voice);
  voices.push_back(voice);
  return SoundSource(voice);
}

void SoundManager::Begin(Voice& voice) {
  voice.begun = true;
  const auto sharesCap = [&](const auto& other) { return other->heard && other->capId == voice.capId; };
  // With a cap of 3, a fourth voice under the same id stays unheard to its end, even if a place
  // comes free, because Begin runs once per voice. An empty id, as from Play, has no cap.
  if (effectsOff || (!voice.capId.empty() && std::ranges::count_if(voices, sharesCap) >= voice.clip->cap)) return;
  voice.heard = true;
  ++voice.clip->timesHeard;
  if (!speaker) return;
  voice.speaker = speaker.get();
  voice.ticket = speaker->Play(voice.clip->name, voice.options.pitch, voice.options.loop);
}

void SoundManager::StopEffects() {
  for (const auto& voice : voices) voice->Stop();
}

// Switching effects on again revives nothing, not even a loop; only voices that begin later are
// heard.
void SoundManager::SetEffectsOff(bool off) {
  effectsOff = off;
  if (!off) return;
  for (const auto& voice : voices) voice->Silence();
}

void SoundManager::PlayConnection(std::string_view name) {
  if (name == connection || !Find(name)) return;
  connection = name;
  if (speaker) speaker->PlayMusic(connection);
}

void SoundManager::StopMusic() {
  connection.clear();
  if (speaker) speaker->StopMusic();
}

void SoundManager::SetMusicVolume(float volume) {
  musicVolume = std::clamp(volume, 0.0f, 1.0f);
  if (speaker) speaker->SetMusicVolume(musicVolume);
}

void SoundManager::SetPaused(bool paused) {
  if (speaker) speaker->SetPaused(paused);
}

void SoundManager::Update(double seconds) {
  // By index, because an end callback may start further sounds; those begin to age in the next frame.
  for (size_t i = 0, count = voices.size(); i < count; ++i) {
    // The reference survives growth of the list in a callback, since the list holds pointers to
    // the voices.
    Voice& voice = *voices[i];
    if (voice.ended) continue;
    voice.age += seconds;
    if (!voice.begun && voice.age >= 0) Begin(voice);
    // Pitch shortens the play: a clip of 2 seconds at pitch 2 ends at age 1.
    if (voice.options.loop || voice.age * voice.options.pitch < voice.clip->seconds) continue;
    voice.speaker = nullptr;  // The device runs a little behind; let it play the tail.
    voice.Stop();
    // Called after Stop, so the callback finds this voice ended and its place under the cap free.
    voice.options.onEnd();
  }
  std::erase_if(voices, [](const auto& voice) { return voice->ended; });
}

int SoundManager::TimesHeard(std::string_view clip) const {
  const auto found = clips.find(clip);
  return found == clips.end() ? 0 : found->second.timesHeard;
}

std::vector<std::string> SoundManager::SoundingLoops() const {
  std::vector<std::string> names;
  for (const auto& voice : voices) {
    if (voice->heard && voice->options.loop) names.push_back(voice->clip->name);
  }
  return names;
}

}  // namespace trellway
