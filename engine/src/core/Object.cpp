#include "engine/Object.h"

#include <atomic>

namespace engine {

static std::atomic<std::uint64_t> gNextId{1};

Object::Object() : id_(gNextId++), life_(std::make_shared<char>(0)) {}
Object::~Object() = default;

}  // namespace engine
