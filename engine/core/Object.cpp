/*
 * Gives each object an id and a Life handle that destruction clears.
 */
#include "engine/core/Object.h"

namespace engine {
namespace {
uint64_t nextId = 1;
}

Object::Object() : id_(nextId++), life_(std::make_shared<detail::Life>()) { life_->object = this; }

Object::~Object() { life_->object = nullptr; }

}  // namespace engine
