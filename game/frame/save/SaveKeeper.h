#pragma once
/// Keeps the player's save readable: a backup of the last good file beside it, written before
/// each replace, and recovery when the file cannot be read (truncated, not JSON, wrong shape).
/// The unreadable file is kept aside under a new name, never deleted, and what happened is logged.
#include <optional>
#include <string>
#include <utility>

#include "game/frame/save/PlayerData.h"

class SaveKeeper {
 public:
  /// `file` is relative to the storage root; the record is the one under `key`.
  SaveKeeper(std::string file, std::string key) : file_(std::move(file)), key_(std::move(key)) {}

  /// The file that holds the last good save ("<file>.bak").
  std::string BackupFile() const { return file_ + ".bak"; }

  /// The record, when the file holds a readable one under the key. `why` is set when the file
  /// (or its record) is unreadable and cleared otherwise.
  std::optional<PlayerData> Read(const std::string& file, std::string* why) const;

  /// When the save file is unreadable: moves it aside, puts the backup in its place when the
  /// backup is good, and logs it. Returns whether the file was unreadable.
  bool RecoverIfUnreadable() const;

  /// Saves `record` under the key, first copying the current file to the backup if it is good.
  [[nodiscard]] bool Write(const PlayerData& record) const;

 private:
  std::string FreeAsideName() const;
  std::string file_;
  std::string key_;
};
