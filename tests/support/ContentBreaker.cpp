/*
 * Damages one file at a time in a copy of the shipped content, keeping the original text in memory
 * so that it can be put back.
 */
#include "support/ContentBreaker.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/Session.h"

namespace testsupport {

ContentBreaker::ContentBreaker(const std::string& name) : dir_(ShippedContentCopy(name)) {}

bool ContentBreaker::Break(const std::string& rel, const std::string& from, const std::string& to) {
  Restore();
  const std::string path = dir_ + "/" + rel;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::stringstream ss;
  ss << in.rdbuf();
  std::string text = ss.str();
  in.close();
  // An empty `from` means the whole file is removed.
  if (from.empty()) {
    std::filesystem::remove(path);
  } else {
    size_t at = text.find(from);
    // Nothing has been written or recorded yet, so the file stays whole.
    if (at == std::string::npos) return false;
    std::string broken = text;
    broken.replace(at, from.size(), to);
    std::ofstream(path, std::ios::binary) << broken;
  }
  brokenFile_ = rel;
  original_ = std::move(text);
  return true;
}

void ContentBreaker::Restore() {
  if (brokenFile_.empty()) return;
  std::ofstream(dir_ + "/" + brokenFile_, std::ios::binary) << original_;
  brokenFile_.clear();
}

}  // namespace testsupport
