/*
 * Turns a host call into a Java method call. Call gets the thread's JNI environment and reads the
 * activity out of the player class's static field, then CallOn finds the method by name and runs
 * it. Both look everything up afresh each time and keep no Java reference between calls. A pending
 * exception is cleared before the code moves on, since most JNI functions must not run with one
 * pending.
 */
#include "JniHostBridge.h"

#include "JniText.h"
#include "engine/Log.h"

namespace engine {

namespace {

// Clears a pending Java exception; true if there was one.
bool ClearedException(JNIEnv* env) {
  if (!env->ExceptionCheck()) return false;
  env->ExceptionClear();
  return true;
}

void CallOn(JNIEnv* env, jobject activity, const std::string& method, const std::vector<std::string>& args) {
  jclass type = env->GetObjectClass(activity);
  if (!type) return;
  // The argument count alone picks the Java signature; Call has let through only none or three.
  const bool handshake = args.size() == 3;
  const char* signature = handshake ? "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V" : "()V";
  jmethodID id = env->GetMethodID(type, method.c_str(), signature);
  if (ClearedException(env) || !id) {
    env->DeleteLocalRef(type);
    return;
  }
  if (handshake) {
    jstring a = ToJava(env, args[0]);
    jstring b = ToJava(env, args[1]);
    jstring c = ToJava(env, args[2]);
    if (a && b && c) env->CallVoidMethod(activity, id, a, b, c);
    ClearedException(env);
    // Local references would otherwise last until the enclosing native method returns, and one
    // frame may make many host calls.
    for (jstring s : {a, b, c})
      if (s) env->DeleteLocalRef(s);
  } else {
    env->CallVoidMethod(activity, id);
    ClearedException(env);
  }
  env->DeleteLocalRef(type);
}

}  // namespace

JniHostBridge::JniHostBridge(JavaVM* vm, std::string playerClass, std::string activityType)
    : vm_(vm), playerClass_(std::move(playerClass)), activityType_(std::move(activityType)) {}

void JniHostBridge::Call(const std::string& method, const std::vector<std::string>& args) {
  JNIEnv* env = nullptr;
  // GetEnv yields no environment on a thread that is not attached to the VM, so the call ends
  // here.
  if (!vm_ || vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK || !env) return;
  if (args.size() != 0 && args.size() != 3) {
    Log::Write("host call " + method + ": takes no texts or three");
    return;
  }
  jclass player = env->FindClass(playerClass_.c_str());
  if (ClearedException(env) || !player) return;
  jfieldID field = env->GetStaticFieldID(player, "currentActivity", activityType_.c_str());
  jobject activity = nullptr;
  if (!ClearedException(env) && field) {
    activity = env->GetStaticObjectField(player, field);
    ClearedException(env);
  }
  if (activity) CallOn(env, activity, method, args);
  // The activity first, then the class, whether or not the call went through.
  if (activity) env->DeleteLocalRef(activity);
  env->DeleteLocalRef(player);
}

}  // namespace engine
