/*
 * Declares the audio clip's two fields, both optional, and registers the asset.
 */
#include "engine/AudioClip.h"

namespace engine {

void AudioClip::Fields(FieldList<AudioClip>& f) {
  f("file", &AudioClip::file).Optional();
  f("length", &AudioClip::length).Optional();
}

LH_REGISTER_ASSET(AudioClip);

}  // namespace engine
