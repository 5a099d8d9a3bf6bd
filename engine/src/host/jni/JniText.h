#pragma once
// Texts across JNI. The game's texts are UTF-8; JNI's "UTF" functions speak a modified UTF-8 that
// writes characters outside the basic plane as surrogate pairs (and Android's checked JNI aborts
// on anything else), so texts cross as UTF-16 instead.
#include <jni.h>

#include <string>

namespace engine {

/// A Java string of `text` (invalid bytes become U+FFFD); null only when the JVM is out of memory.
jstring ToJava(JNIEnv* env, const std::string& text);
/// The UTF-8 of a Java string ("" for null; a lone surrogate becomes U+FFFD).
std::string FromJava(JNIEnv* env, jstring s);

}  // namespace engine
