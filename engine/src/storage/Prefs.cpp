/*
 * Keeps integer settings in memory and stores them as prefs.json in the storage root. Access goes
 * through Loaded, which reads the file on first use and again once the root has changed. Changes
 * reach the disk only through Save, so a reload or a new root drops unsaved ones.
 */
#include <filesystem>
#include <map>

#include "engine/Log.h"
#include "engine/Storage.h"

namespace engine {

namespace {

struct PrefsState {
  std::map<std::string, int> values;
  std::string loadedRoot;  // the root the values were read from
  bool loaded = false;
};

PrefsState& S() {
  static PrefsState s;
  return s;
}

std::string PrefsPath() { return (std::filesystem::path(Storage::root()) / "prefs.json").string(); }

PrefsState& Loaded() {
  if (!S().loaded || S().loadedRoot != Storage::root()) Prefs::Reload();
  return S();
}

}  // namespace

int Prefs::GetInt(const std::string& key, int fallback) {
  auto& v = Loaded().values;
  auto it = v.find(key);
  return it == v.end() ? fallback : it->second;
}

void Prefs::SetInt(const std::string& key, int value) { Loaded().values[key] = value; }

bool Prefs::HasKey(const std::string& key) { return Loaded().values.count(key) > 0; }

void Prefs::DeleteKey(const std::string& key) { Loaded().values.erase(key); }

bool Prefs::Save() { return Storage::WriteAtomic(PrefsPath(), All().dump(2) + "\n"); }

void Prefs::Reload() {
  auto& s = S();
  s.values.clear();
  s.loadedRoot = Storage::root();
  // Set before the file is read, so a missing or damaged file counts as loaded with no values and
  // is not read again on each access.
  s.loaded = true;
  Storage::RemoveTemps(Storage::root());
  std::string text;
  if (!Storage::ReadFile(PrefsPath(), text)) return;
  // A damaged preferences file starts over from the defaults: it holds settings, not progress.
  auto parsed = ReadJson(text, "prefs.json");
  if (!parsed.value) {
    Log::Write(parsed.error + "; using the defaults");
    return;
  }
  if (!parsed.value->is_object()) return;
  for (auto& [key, value] : parsed.value->items()) {
    // Values such as 1.5, true or "3" are skipped without a message; a whole number too large for
    // int is logged.
    if (!value.is_number_integer()) continue;
    if (auto n = WholeNumberAs<int>(value)) s.values[key] = *n;
    else
      Log::Write("prefs.json: " + key + ": " + value.dump() + " is " + OutOfRangeText<int>() + "; using the default");
  }
}

OJson Prefs::All() {
  OJson out = OJson::object();
  for (auto& [key, value] : Loaded().values) out[key] = value;
  return out;
}

}  // namespace engine
