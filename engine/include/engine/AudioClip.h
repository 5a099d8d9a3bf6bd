#pragma once
/// A sound or piece of music: an .ogg or .wav file of the content (a bare file is an AudioClip
/// with its file set), or JSON {"type": "AudioClip", "file": "Audio/bgm.ogg", "length": 92.5}.
/// `length` (seconds) lets a run without an audio device tell when a one-shot clip has ended;
/// 0 means unknown (it then plays until stopped).
#include <string>

#include "engine/Asset.h"

namespace engine {

class AudioClip : public Asset {
  LH_ASSET(AudioClip)
 public:
  std::string file;  ///< content-relative sound file
  float length = 0;  ///< seconds; 0 unknown
  static void Fields(FieldList<AudioClip>& f);
};

}  // namespace engine
