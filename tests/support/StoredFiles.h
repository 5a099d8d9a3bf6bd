#pragma once
// Files under the storage root, read and written as a player's disk holds them (no atomic write):
// for tests that plant damaged or hand-made saves.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/Storage.h"

namespace testsupport {

/// The text of a file below the storage root ("" when there is none).
inline std::string ReadStored(const std::string& rel) {
  std::ifstream in(engine::Storage::root() + "/" + rel);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

/// Writes a file below the storage root, making its folders.
inline void WriteStored(const std::string& rel, const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(engine::Storage::root() + "/" + rel).parent_path());
  std::ofstream(engine::Storage::root() + "/" + rel) << text;
}

}  // namespace testsupport
