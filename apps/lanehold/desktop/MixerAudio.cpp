/*
 * Plays clips through SDL_mixer. Play loads or reuses the clip's chunk, lets the mixer choose a
 * free channel and notes it under the source's address; the other calls find the channel again
 * through ChannelOf. If the output cannot be opened, Play returns at once, nothing is ever noted,
 * and each source counts as finished.
 */
#include "MixerAudio.h"

#include <cmath>

#include "engine/AudioSource.h"
#include "engine/Log.h"

namespace lanehold::desktop {

namespace {
constexpr int kChannels = 32;
}

MixerAudio::MixerAudio(std::string contentRoot) : root_(std::move(contentRoot)) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    engine::Log::Write(std::string("audio: no sound output, playing silent: ") + SDL_GetError());
    return;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    engine::Log::Write(std::string("audio: no sound output, playing silent: ") + Mix_GetError());
    // Undone here because the destructor does nothing when open_ is false.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(kChannels);
  open_ = true;
}

MixerAudio::~MixerAudio() {
  if (!open_) return;
  // Channels stop before their chunks are freed, as a playing channel still reads from its chunk.
  Mix_HaltChannel(-1);
  for (auto& [f, c] : chunks_)
    if (c) Mix_FreeChunk(c);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::ChunkOf(const std::string& file) {
  if (auto it = chunks_.find(file); it != chunks_.end()) return it->second;
  SDL_RWops* rw = SDL_RWFromFile((root_ + "/" + file).c_str(), "rb");
  Mix_Chunk* c = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
  if (!c) engine::Log::Write("audio: cannot play " + file + ": " + Mix_GetError());
  // A failure is kept as null, so a bad file is tried and logged once.
  chunks_[file] = c;
  return c;
}

int MixerAudio::ChannelOf(const engine::AudioSource& s) const {
  auto it = channels_.find(&s);
  if (it == channels_.end()) return -1;
  // The channel may since have been taken by another source.
  int ch = it->second.channel;
  // Mix_Playing also counts a paused channel, so a paused source keeps its channel and is not
  // finished.
  return Mix_Playing(ch) ? ch : -1;
}

int MixerAudio::VolumeOf(const engine::AudioSource& s) {
  return s.mute ? 0 : int(std::lround(engine::Clamp01(s.volume) * MIX_MAX_VOLUME));
}

void MixerAudio::Play(const engine::AudioSource& s, float) {
  if (!open_ || !s.clip || s.clip->file.empty()) return;
  Stop(s);
  Mix_Chunk* c = ChunkOf(s.clip->file);
  if (!c) return;
  int ch = Mix_PlayChannel(-1, c, s.loop ? -1 : 0);
  if (ch < 0) return;  // every channel busy: this sound is skipped
  // The mixer may reuse a channel whose sound has ended. The old source's entry must go, or its
  // Stop would halt this new sound.
  for (auto it = channels_.begin(); it != channels_.end();)
    it = it->second.channel == ch ? channels_.erase(it) : std::next(it);
  Mix_Volume(ch, VolumeOf(s));
  channels_[&s] = {ch, s.loop};
}

void MixerAudio::Stop(const engine::AudioSource& s) {
  if (int ch = ChannelOf(s); ch >= 0) Mix_HaltChannel(ch);
  channels_.erase(&s);
}

void MixerAudio::Pause(const engine::AudioSource& s) {
  if (int ch = ChannelOf(s); ch >= 0) Mix_Pause(ch);
}

void MixerAudio::Resume(const engine::AudioSource& s) {
  if (int ch = ChannelOf(s); ch >= 0) Mix_Resume(ch);
}

void MixerAudio::Changed(const engine::AudioSource& s) {
  int ch = ChannelOf(s);
  if (ch < 0) return;
  Mix_Volume(ch, VolumeOf(s));
  // A mixer channel cannot change its loop count: a changed loop flag starts the clip afresh.
  if (s.loop != channels_[&s].loop) Play(s, 0);
}

bool MixerAudio::Finished(const engine::AudioSource& s) {
  return ChannelOf(s) < 0;
}

}  // namespace lanehold::desktop
