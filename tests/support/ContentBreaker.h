#pragma once
// One copy of the shipped content broken in one way at a time: each break first puts the previous
// one back, so a table of single breaks costs one copy instead of one per case.
#include <string>

namespace testsupport {

class ContentBreaker {
 public:
  /// Copies the shipped content (listed afresh, no content index) under the build's temporary area.
  explicit ContentBreaker(const std::string& name);
  const std::string& dir() const { return dir_; }
  /// Puts back the last break, then replaces the first `from` in file `rel` by `to` (an empty
  /// `from` removes the file). False, with nothing changed, when the text or the file is not there,
  /// so a test notices content that moved on.
  bool Break(const std::string& rel, const std::string& from, const std::string& to);

 private:
  void Restore();
  std::string dir_;
  std::string brokenFile_;  ///< relative path of the file the last break changed; empty: none
  std::string original_;    ///< its text before the break
};

}  // namespace testsupport
