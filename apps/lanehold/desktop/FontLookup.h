#pragma once
// Which font file the game's text is drawn with: one the player names, else the first installed
// Chinese font of Debian's font packages. Pure, so the order can be checked without any files.
#include <functional>
#include <optional>
#include <string>

namespace lanehold::desktop {

class FontLookup {
 public:
  /// A font file and the face to use in it (collections hold several).
  struct Face {
    std::string path;
    int index = 0;
    bool operator==(const Face&) const = default;
  };
  using Exists = std::function<bool(const std::string& path)>;

  /// The named font (`option`, else `environment`; empty is unnamed) when that file exists, else
  /// the first of the packaged fonts that does; none when no font is found. `note` is set to
  /// what the player should hear about the choice (a named font missing, no font at all), else
  /// left empty.
  static std::optional<Face> Find(const std::string& option, const std::string& environment, const Exists& exists,
                                  std::string& note);

  /// The environment variable naming a font file.
  static constexpr const char* kEnvironment = "LANEHOLD_FONT";
  /// The package to install when no font is found.
  static constexpr const char* kPackage = "fonts-wqy-microhei";
};

}  // namespace lanehold::desktop
