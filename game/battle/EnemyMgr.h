#pragma once
/// The wave spawner: owns the running level (a clone of the chosen one), counts battle time,
/// starts waves when due and spawns their enemies at the end of random lanes, animates the wave
/// progress bar, and carries the end zone where an arriving enemy loses the battle. Its first
/// frame comes before every other battle manager's, which read the level from it.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Template.h"
#include "game/frame/records/LevelConf.h"

namespace engine {
class Text;
}

class EnemyMgr : public engine::Component {
  LH_COMPONENT(EnemyMgr)
 public:
  static inline engine::Ref<EnemyMgr> Instance;

  std::shared_ptr<LevelConf> levelConf;  ///< the running level: a clone, changed only here
  std::map<std::string, std::shared_ptr<engine::Template>> enemyDic;  ///< templates by roleName
  LevelWave wave;   ///< the current wave; before the first a placeholder with waveId -1
  int waveID = -1;  ///< index of the current wave in waveList
  float time = 0;   ///< battle seconds, counted only while game time runs
  engine::Ref<engine::Text> levelNameUI;
  bool waveEnd = false;  ///< the current wave has finished spawning
  std::shared_ptr<engine::Template> enemyIcon;
  std::vector<engine::Ref<engine::GameObject>> enemyIconList;
  engine::Ref<engine::GameObject> GameWaveGo;      ///< the progress bar
  engine::Ref<engine::GameObject> GameWaveFillGo;  ///< its fill image

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

  /// Takes the chosen level, prepares the enemy templates, the title and the wave icons.
  void Init();
  /// Starts the latest wave that is due, if it is not the current one.
  void JudgeWave();
  /// Fill of the progress bar and fading of passed wave icons.
  void GameWaveUI();
  /// One icon per wave along the progress bar.
  void GenEnemyIcon();
  /// Spawns the current wave's groups one enemy at a time.
  engine::Routine GenEnemy();

  static void Fields(engine::FieldList<EnemyMgr>& f);
};
