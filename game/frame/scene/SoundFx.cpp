#include "game/frame/scene/SoundFx.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "engine/AssetStore.h"
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Selectable.h"
#include "engine/Storage.h"

namespace {
constexpr const char* kSfxFolder = "Audio/Sfx/";

// The sources added to world objects, for the game's pause; gone ones are dropped now and then.
struct WorldSfxSources {
  std::vector<engine::Ref<engine::AudioSource>> sources;
  std::size_t prunedAt = 64;
};
WorldSfxSources& WorldSfx() {
  static WorldSfxSources w;
  return w;
}

void RememberWorldSource(engine::AudioSource* s) {
  auto& w = WorldSfx();
  w.sources.emplace_back(s);
  if (w.sources.size() < 2 * w.prunedAt) return;
  std::erase_if(w.sources, [](const engine::Ref<engine::AudioSource>& r) { return !r; });
  w.prunedAt = std::max<std::size_t>(64, w.sources.size());
}

// Clips by name for the store they came from (a hit looks its clip up many times a second).
std::shared_ptr<engine::AudioClip> ClipOf(const std::string& name) {
  static const engine::AssetStore* cachedFor = nullptr;
  static std::map<std::string, std::shared_ptr<engine::AudioClip>> clips;
  engine::AssetStore& store = engine::AssetStore::Get();
  if (cachedFor != &store) {
    clips.clear();
    cachedFor = &store;
  }
  if (auto it = clips.find(name); it != clips.end()) return it->second;
  const std::string path = kSfxFolder + name;
  auto clip = store.FileOf(path).empty() ? nullptr : store.Load<engine::AudioClip>(path);
  if (!clip) engine::Log::Write("sound: no clip " + path);  // once: the miss is remembered too
  clips[name] = clip;
  return clip;
}

// Every usable control clicks.
const bool sfxClickHung = [] {
  engine::Selectable::onUsed = [](engine::Selectable& control) { SoundFx::Play(&control.gameObject(), "click"); };
  return true;
}();
}  // namespace

bool SoundFx::Enabled() { return engine::Prefs::GetInt(SfxKey, 1) == 1; }

void SoundFx::SetEnabled(bool on) {
  engine::Prefs::SetInt(SfxKey, on ? 1 : 0);
  (void)engine::Prefs::Save();
}

void SoundFx::Play(engine::GameObject* on, const std::string& name) {
  if (!on || !on->activeInHierarchy() || !Enabled()) return;
  auto clip = ClipOf(name);
  if (!clip) return;
  auto* source = on->GetComponent<engine::AudioSource>();
  if (!source) {
    source = on->AddComponent<engine::AudioSource>();
    // Played only when asked: a pooled object taken again must not replay its last sound.
    source->playOnAwake = false;
    if (!on->GetComponent<engine::RectTransform>()) RememberWorldSource(source);
  }
  source->clip = clip;
  source->loop = false;
  source->Play();
}

void SoundFx::PauseWorld(bool pause) {
  for (auto& s : WorldSfx().sources) {
    if (!s) continue;
    if (pause) s->Pause();
    else s->UnPause();
  }
}
