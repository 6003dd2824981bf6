// Intrusive reference counting for every engine object: an object lives while its count is above zero.
// `create` functions hand out autoreleased objects; the pool releases them after the current frame, so an
// object that nobody retained (added to a parent, run as an action, kept by retain()) is freed then.
#pragma once

#include <cstddef>
#include <new>

namespace eng {

// Base of every reference-counted engine object.
class Ref {
 public:
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
  virtual ~Ref();

  // Adds one owner.
  void retain();
  // Drops one owner; the object is deleted when the last owner lets go.
  void release();
  // Hands one ownership to the autorelease pool, which releases it after the frame; returns this.
  Ref* autorelease();
  // Current number of owners (a fresh object has 1).
  unsigned getReferenceCount() const { return refs_; }

 protected:
  Ref() = default;

 private:
  unsigned refs_ = 1;
};

// The pool of objects to release after the frame (drained by the director, or by tests).
class AutoreleasePool {
 public:
  // Queues one release of `object` for the next drain.
  static void add(Ref* object);
  // Releases everything queued so far (objects queued while draining are released too).
  static void drain();
  // Number of releases waiting.
  static std::size_t pending();
};

// Allocates a T without throwing, runs init(), and returns it autoreleased; nullptr when init fails.
// T's default constructor must be public; classes with a protected one use ENG_CREATE_FUNC.
template <class T>
T* createAutoreleased() {
  T* object = new (std::nothrow) T();
  if (object && object->init()) {
    object->autorelease();
    return object;
  }
  delete object;
  return nullptr;
}

}  // namespace eng

// Declares `static T* create()` for a class with a default constructor and `bool init()`: allocates
// without throwing, runs init, returns the object autoreleased, or nullptr when init fails.
#define ENG_CREATE_FUNC(T)                   \
  static T* create() {                       \
    T* object = new (std::nothrow) T();      \
    if (object && object->init()) {          \
      object->autorelease();                 \
      return object;                         \
    }                                        \
    delete object;                           \
    return nullptr;                          \
  }
