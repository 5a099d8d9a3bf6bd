#include "game/frame/save/SaveKeeper.h"

#include <vector>

#include "engine/Log.h"
#include "engine/Records.h"
#include "engine/Storage.h"

std::optional<PlayerData> SaveKeeper::Read(const std::string& file, std::string* why) const {
  std::string error;
  auto stored = engine::SaveLib::Load(file, key_, &error);
  if (why) *why = error;
  if (!stored) return std::nullopt;
  // A record of the wrong shape counts as unreadable: loading it would silently lose fields.
  PlayerData record;
  std::vector<std::string> problems = engine::RecordFromJson(record, engine::Json::parse(stored->dump()), file, key_);
  if (!problems.empty()) {
    if (why) *why = problems.front();
    return std::nullopt;
  }
  return record;
}

std::string SaveKeeper::FreeAsideName() const {
  std::string base = file_ + ".unreadable";
  std::string name = base;
  for (int n = 2; engine::Storage::Exists(engine::SaveLib::PathOf(name)); ++n) name = base + "-" + std::to_string(n);
  return name;
}

bool SaveKeeper::RecoverIfUnreadable() const {
  std::string why;
  if (Read(file_, &why) || why.empty()) return false;

  const std::string path = engine::SaveLib::PathOf(file_);
  const std::string aside = FreeAsideName();
  std::string bytes;
  bool keptAside = engine::Storage::Rename(path, engine::SaveLib::PathOf(aside));
  if (!keptAside && engine::Storage::ReadFile(path, bytes))
    keptAside = engine::Storage::WriteAtomic(engine::SaveLib::PathOf(aside), bytes);
  if (!keptAside) {
    engine::Log::Write("Player data at " + file_ + " is unreadable (" + why + ") and could not be moved aside");
    return true;
  }

  std::string backupWhy;
  std::string backupBytes;
  if (Read(BackupFile(), &backupWhy) &&
      engine::Storage::ReadFile(engine::SaveLib::PathOf(BackupFile()), backupBytes) &&
      engine::Storage::WriteAtomic(path, backupBytes)) {
    engine::Log::Write("Player data at " + file_ + " is unreadable (" + why + "); kept it as " + aside +
                       " and restored the last good save from " + BackupFile());
  } else {
    engine::Log::Write("Player data at " + file_ + " is unreadable (" + why + "); kept it as " + aside +
                       "; no good backup, starting a new record");
  }
  return true;
}

bool SaveKeeper::Write(const PlayerData& record) const {
  std::string why;
  std::string bytes;
  if (Read(file_, &why) && engine::Storage::ReadFile(engine::SaveLib::PathOf(file_), bytes) &&
      !engine::Storage::WriteAtomic(engine::SaveLib::PathOf(BackupFile()), bytes))
    engine::Log::Write("Could not write the backup " + BackupFile());
  return engine::SaveLib::Save(file_, key_, engine::RecordToJson(record));
}
