#include "engine/ref.h"

#include <vector>

namespace eng {
namespace {
// The pool lives for the whole process; it is reached through a pointer so that nothing depends on
// the order of static destruction at exit.
std::vector<Ref*>& pool() {
  static auto* objects = new std::vector<Ref*>();
  return *objects;
}
}  // namespace

Ref::~Ref() = default;

void Ref::retain() { ++refs_; }

void Ref::release() {
  if (refs_ == 0) return;  // a double release is a bug elsewhere; never free twice
  if (--refs_ == 0) delete this;
}

Ref* Ref::autorelease() {
  AutoreleasePool::add(this);
  return this;
}

void AutoreleasePool::add(Ref* object) {
  if (object) pool().push_back(object);
}

void AutoreleasePool::drain() {
  // Releasing may free objects whose destructors autorelease others; keep going until empty.
  while (!pool().empty()) {
    std::vector<Ref*> batch;
    batch.swap(pool());
    for (Ref* object : batch) object->release();
  }
}

std::size_t AutoreleasePool::pending() { return pool().size(); }

}  // namespace eng
