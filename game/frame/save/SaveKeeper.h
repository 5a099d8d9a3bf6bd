#pragma once
/// Keeps the player's save readable: a backup of the last good file beside it, written before
/// each replace, and recovery when the file is missing or cannot be read (truncated, not JSON,
/// wrong shape). An unreadable file is kept aside under a new name, never deleted, and what
/// happened is logged. The save file itself is only ever replaced whole, so a kill at any moment
/// leaves either the old or the new record.
#include <optional>
#include <string>
#include <utility>

#include "engine/Json.h"
#include "game/frame/save/PlayerData.h"

class SaveKeeper {
 public:
  /// `file` is relative to the storage root; the record is the one under `key`. A stored record
  /// that lacks a field (from an older version) takes that field from `defaults`.
  SaveKeeper(std::string file, std::string key, PlayerData defaults)
      : file_(std::move(file)), key_(std::move(key)), defaults_(std::move(defaults)) {}

  /// The file that holds the last good save ("<file>.bak").
  std::string BackupFile() const { return file_ + ".bak"; }

  /// The record, when the file holds a readable one under the key. `why` is set when the file
  /// (or its record) is unreadable and cleared otherwise. Fields this version does not know are
  /// no fault: they go to `unknown` (an object) so that a save can write them back.
  std::optional<PlayerData> Read(const std::string& file, std::string* why, engine::OJson* unknown = nullptr) const;

  /// Puts the save in order before it is first read: removes temporaries of killed writes and,
  /// when the file holds no readable record but the backup does, copies the unreadable file aside
  /// and then writes the backup's record over it. With no good backup the unreadable file makes
  /// way for a new record. False when a good record exists but could not be put in place: the
  /// session must then not write, or its new record would bury the good one.
  bool Recover() const;

  /// Saves `record` under the key, first copying the current file to the backup if it is good,
  /// and keeping the fields of the stored record that this version does not know.
  [[nodiscard]] bool Write(const PlayerData& record) const;

 private:
  /// Keeps a copy of the unreadable `bytes` under a free aside name (or finds one already kept by
  /// an interrupted recovery); empty if it could not.
  std::string KeepAside(const std::string& bytes) const;
  std::string file_;
  std::string key_;
  PlayerData defaults_;
};
