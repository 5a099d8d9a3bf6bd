#pragma once
/// The background music with its on/off switch, kept in the preferences under "BGMEnabled"
/// (1 on, 0 off; on when never stored).
#include <memory>

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"

class BGMPlayer : public engine::Component {
  LH_COMPONENT(BGMPlayer)
 public:
  static constexpr const char* BGMKey = "BGMEnabled";

  std::shared_ptr<engine::AudioClip> bgmClip;  ///< authored background music
  engine::Ref<engine::AudioSource> audioSource;  ///< its own, or one added on creation
  bool isBGMEnabled = true;

  /// The registered player; else one found in the scene; else a new object "BGMPlayer" with one.
  static BGMPlayer* Instance();

  void Awake() override;

  /// Starts the music when it is not playing and a clip is set, and stores the switch as on.
  void PlayBGM();
  /// Stops the music when it is playing, and stores the switch as off.
  void StopBGM();
  void ToggleBGM();
  bool IsBGMEnabled() const { return isBGMEnabled; }

  static void Fields(engine::FieldList<BGMPlayer>& f);
  static void Methods(engine::MethodList<BGMPlayer>& m);

 private:
  static inline engine::Ref<BGMPlayer> registered_;
};
