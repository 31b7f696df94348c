#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

namespace engine {

// A counted object. It is made with make<T>(), and lives to the end of the frame unless a Ref (or a parent node)
// holds it by then. Counting is for the main thread only.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  // The part of construction that may fail or call virtual operations; make<T>() runs it.
  virtual bool init() { return true; }

  int referenceCount() const { return references_; }

  // Has the autorelease pool hold the object until the frame ends.
  void autorelease();

 private:
  template <class T>
  friend class Ref;

  void retain() { ++references_; }
  void release();

  int references_ = 0;
};

// Holds a counted object. It converts to and from the plain pointer.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* object) : object_(object) {
    if (object_) object_->retain();
  }
  Ref(const Ref& other) : Ref(other.get()) {}
  Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  template <class Derived>
  Ref(const Ref<Derived>& other) requires std::is_convertible_v<Derived*, T*> : Ref(other.get()) {}
  ~Ref() {
    if (object_) object_->release();
  }

  Ref& operator=(Ref other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }

  T* get() const { return static_cast<T*>(object_); }
  operator T*() const { return get(); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }

 private:
  // Kept as the base, so that a class can hold a Ref to a type that its header only declares.
  Object* object_ = nullptr;
};

// Constructs a T, runs its init and hands it to the autorelease pool. Null, with the object gone, when init fails.
template <class T, class... Arguments>
T* make(Arguments&&... arguments) {
  T* object = new T(std::forward<Arguments>(arguments)...);
  const Ref<Object> held = object;
  if (!held->init()) return nullptr;
  held->autorelease();
  return object;
}

// Lets go of everything in the autorelease pool. The frame loop calls it.
void drainAutoreleasePool();

// The one T of the process. It is never destroyed, so whatever ends with the process may still use it.
template <class T>
T& immortal() {
  static T* const instance = new T;
  return *instance;
}

}  // namespace engine
