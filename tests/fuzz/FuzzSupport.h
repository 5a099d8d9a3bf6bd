#pragma once
/// Shared set-up of the fuzz harnesses: the bytes as text, the game's content opened once, a
/// storage root on a memory-backed folder, and the engine's log kept quiet.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/AssetStore.h"
#include "engine/Json.h"

namespace fuzz {

std::string Text(const std::uint8_t* data, std::size_t size);

/// The source tree's content, opened once per process (asset references resolve against it).
engine::AssetStore& Content();

/// A storage root of this process's own, on /dev/shm when there is one (fsync is cheap there);
/// emptied by every call.
const std::string& FreshStorageRoot();

/// Stops log lines piling up (a harness runs millions of inputs) and echoing to stderr.
void QuietLog();

/// Stops the process when ReadJson or ReadOJson and the JSON library alone read `text` differently
/// (the value, its number kinds and float bits, member order, or the message).
void CompareJsonReaders(const std::string& text);

/// Loads `text` as an asset through the content boundary, with "type" set to `type` when the text
/// is a JSON object (so the fuzzer spends its time inside that type's reader).
std::shared_ptr<engine::Asset> LoadAsType(const std::string& text, const std::string& type);

}  // namespace fuzz
