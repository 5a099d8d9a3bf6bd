// The game behind JNI, for a Java host (an Android activity, the desktop test host): create it on
// a content folder and a data folder, step it frame by frame, hand it the host's messages, shut it
// down. Every native method but `deliver` runs on the game's thread; `deliver` may come from any
// Java thread and only queues the message, which the next frame takes.
#include <jni.h>

#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "JniHostBridge.h"
#include "JniText.h"
#include "engine/AssetStore.h"
#include "engine/Host.h"
#include "engine/Input.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Script.h"
#include "engine/Storage.h"
#include "engine/World.h"

namespace {

struct HostMessage {
  std::string object, method, value;
};

// Messages from the host's threads, taken by the game's thread at the start of each frame.
std::mutex inboxMutex;
std::vector<HostMessage> inbox;

struct NativeGame {
  engine::AssetStore store;
  engine::World world;
};
std::unique_ptr<NativeGame> game;

// A frame-start service that hands the queued messages to the world.
class InboxSystem final : public engine::System {
 public:
  void Run(engine::FramePhase phase, engine::World&) override {
    if (phase != engine::FramePhase::Input) return;
    std::vector<HostMessage> taken;
    {
      std::lock_guard lock(inboxMutex);
      taken.swap(inbox);
    }
    for (auto& m : taken) engine::HostBridge::Deliver(m.object, m.method, m.value);
  }
};
const bool inboxRegistered = engine::World::RegisterSystem([] { return std::make_unique<InboxSystem>(); });

}  // namespace

extern "C" {

JNIEXPORT jboolean JNICALL Java_lanehold_host_NativeGame_create(JNIEnv* env, jclass, jstring contentDir,
                                                                jstring dataDir) {
  game.reset();
  JavaVM* vm = nullptr;
  if (env->GetJavaVM(&vm) != JNI_OK) return JNI_FALSE;
  const std::string data = engine::FromJava(env, dataDir);
  if (!data.empty()) engine::Storage::SetRoot(data);
  auto made = std::make_unique<NativeGame>();
  if (!made->store.Open(engine::FromJava(env, contentDir))) return JNI_FALSE;
  engine::HostBridge::Set(std::make_unique<engine::JniHostBridge>(vm, LANEHOLD_JNI_PLAYER_CLASS,
                                                                   std::string("L") + LANEHOLD_JNI_ACTIVITY_CLASS + ";"));
  game = std::move(made);
  return JNI_TRUE;
}

JNIEXPORT jboolean JNICALL Java_lanehold_host_NativeGame_loadScene(JNIEnv* env, jclass, jstring name) {
  if (!game) return JNI_FALSE;
  return engine::SceneManager::LoadScene(engine::FromJava(env, name)) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_lanehold_host_NativeGame_step(JNIEnv*, jclass, jfloat dt) {
  if (game && dt > 0 && dt <= 1) game->world.Step(dt);
}

JNIEXPORT void JNICALL Java_lanehold_host_NativeGame_pointer(JNIEnv*, jclass, jfloat x, jfloat y, jboolean down) {
  if (!game) return;
  engine::Input::FeedPointer({x, y});
  engine::Input::FeedButton(0, down == JNI_TRUE);
}

JNIEXPORT jstring JNICALL Java_lanehold_host_NativeGame_runScript(JNIEnv* env, jclass, jstring steps, jfloat dt) {
  std::ostringstream out;
  if (game && dt > 0 && dt <= 1) {
    auto script = engine::ReadJson(engine::FromJava(env, steps), "script");
    if (!script.value) out << script.error << '\n';
    else engine::ScriptSession(game->world, dt, out).Run(*script.value);
  }
  return engine::ToJava(env, out.str());
}

JNIEXPORT void JNICALL Java_lanehold_host_NativeGame_deliver(JNIEnv* env, jclass, jstring object, jstring method,
                                                             jstring value) {
  HostMessage m{engine::FromJava(env, object), engine::FromJava(env, method), engine::FromJava(env, value)};
  std::lock_guard lock(inboxMutex);
  inbox.push_back(std::move(m));
}

JNIEXPORT void JNICALL Java_lanehold_host_NativeGame_setting(JNIEnv* env, jclass, jstring key, jstring value) {
  engine::HostBridge::SetSetting(engine::FromJava(env, key), engine::FromJava(env, value));
}

JNIEXPORT void JNICALL Java_lanehold_host_NativeGame_shutdown(JNIEnv*, jclass) {
  game.reset();
  engine::HostBridge::Set(nullptr);
  std::lock_guard lock(inboxMutex);
  inbox.clear();
}

}  // extern "C"
