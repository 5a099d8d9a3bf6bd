// The save file through the real start path: the bytes as the player's save, the scene's save
// manager started on them (recovery, first-run test, load), then a win's reward written back.
// A second pass puts the bytes in the backup behind an unreadable save, so recovery reads them.
#include <filesystem>
#include <fstream>

#include "FuzzSupport.h"
#include "engine/World.h"
#include "game/frame/save/DataSaveMgr.h"
#include "game/frame/save/SaveKeeper.h"

namespace {

void Put(const std::string& root, const std::string& rel, const std::string& bytes) {
  std::filesystem::path p = std::filesystem::path(root) / rel;
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << bytes;
}

void StartAndWin() {
  engine::World world;
  auto* m = world.CreateObject("DataSaveMgr")->AddComponent<DataSaveMgr>();
  world.Step(0.02f);
  m->AddPlayerCoin(25);
  m->AddPlayerFinishedLevel({1});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietLog();
  const std::string bytes = fuzz::Text(data, size);
  const std::string file = std::string(DataSaveMgr::kSaveFolder) + DataSaveMgr::kSaveName;

  Put(fuzz::FreshStorageRoot(), file, bytes);
  StartAndWin();

  const std::string& root = fuzz::FreshStorageRoot();
  Put(root, file, "{");
  Put(root, SaveKeeper(file, DataSaveMgr::kPlayerKey, DataSaveMgr::DefaultPlayerData()).BackupFile(), bytes);
  StartAndWin();
  return 0;
}
