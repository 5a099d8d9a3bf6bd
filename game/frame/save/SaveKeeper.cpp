#include "game/frame/save/SaveKeeper.h"

#include <filesystem>
#include <vector>

#include "engine/Log.h"
#include "engine/Records.h"
#include "engine/Storage.h"

namespace {

std::string PathOf(const std::string& file) { return engine::SaveLib::PathOf(file); }

}  // namespace

std::optional<PlayerData> SaveKeeper::Read(const std::string& file, std::string* why, engine::OJson* unknown) const {
  std::string error;
  auto stored = engine::SaveLib::Load(file, key_, &error);
  if (why) *why = error;
  if (!stored) return std::nullopt;
  // Fields of a newer version are set aside to be written back; the fields this version knows
  // must have the right shape, or loading would silently lose them.
  engine::OJson known = *stored;
  engine::OJson extra = engine::OJson::object();
  if (stored->is_object()) {
    const engine::TypeInfo& type = engine::TypeOf<PlayerData>();
    for (auto it = stored->begin(); it != stored->end(); ++it) {
      if (type.FindField(it.key())) continue;
      extra[it.key()] = it.value();
      known.erase(it.key());
    }
  }
  PlayerData record = defaults_;
  std::vector<std::string> problems =
      engine::RecordFromJson(record, engine::Json::parse(known.dump()), file, key_, /*strict=*/false);
  if (!problems.empty()) {
    if (why) *why = problems.front();
    return std::nullopt;
  }
  if (unknown) *unknown = std::move(extra);
  return record;
}

std::string SaveKeeper::KeepAside(const std::string& bytes) const {
  std::string base = file_ + ".unreadable";
  std::string name = base;
  for (int n = 2; engine::Storage::Exists(PathOf(name)); ++n) {
    std::string kept;
    if (engine::Storage::ReadFile(PathOf(name), kept) && kept == bytes) return name;  // kept by an interrupted recovery
    name = base + "-" + std::to_string(n);
  }
  return engine::Storage::WriteAtomic(PathOf(name), bytes) ? name : "";
}

bool SaveKeeper::Recover() const {
  const std::string path = PathOf(file_);
  engine::Storage::RemoveTemps(std::filesystem::path(path).parent_path().string());
  std::string why;
  if (Read(file_, &why)) return true;

  // The main file holds no readable record. A damaged one is copied aside, never moved: until the
  // backup's record replaces it in one atomic write, a kill at any step leaves both files as they
  // were, and the next start recovers again.
  std::string bytes;
  const bool unreadable = !why.empty();
  std::string aside;
  if (unreadable) {
    if (engine::Storage::ReadFile(path, bytes)) aside = KeepAside(bytes);
    if (aside.empty()) {
      engine::Log::Write("Player data at " + file_ + " is unreadable (" + why + ") and could not be kept aside");
      return false;
    }
  }
  std::string what = "is missing";
  if (unreadable)
    what = "is unreadable (" + why + "); kept it as " + aside;
  else if (engine::Storage::Exists(path))
    what = "holds no record";

  std::string backupBytes;
  if (Read(BackupFile(), nullptr) && engine::Storage::ReadFile(PathOf(BackupFile()), backupBytes)) {
    if (!engine::Storage::WriteAtomic(path, backupBytes)) {
      engine::Log::Write("Player data at " + file_ + " " + what + " and the last good save in " + BackupFile() +
                         " could not be put back");
      return false;
    }
    engine::Log::Write("Player data at " + file_ + " " + what + "; restored the last good save from " + BackupFile());
    return true;
  }
  if (!unreadable) return true;  // a first start

  // No good record anywhere: the damaged file (kept aside) makes way for a new one.
  if (!engine::Storage::Remove(path)) {
    engine::Log::Write("Player data at " + file_ + " " + what + " and could not be removed");
    return false;
  }
  engine::Log::Write("Player data at " + file_ + " " + what + "; no good backup, starting a new record");
  return true;
}

bool SaveKeeper::Write(const PlayerData& record) const {
  engine::OJson unknown = engine::OJson::object();
  std::string bytes;
  if (Read(file_, nullptr, &unknown) && engine::Storage::ReadFile(PathOf(file_), bytes) &&
      !engine::Storage::WriteAtomic(PathOf(BackupFile()), bytes))
    engine::Log::Write("Could not write the backup " + BackupFile());
  engine::OJson out = engine::RecordToJson(record);
  for (auto& [name, value] : unknown.items()) out[name] = value;
  return engine::SaveLib::Save(file_, key_, out);
}
