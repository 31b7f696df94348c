#pragma once

#include "engine/core/Object.h"

namespace sweetshop {

// The one T of the process, made on first use.
template <class T>
struct KrSingleton {
  static T* instance() { return &engine::immortal<T>(); }
};

namespace lq {

template <class T>
struct Singleton {
  static T* getInstance() { return KrSingleton<T>::instance(); }
};

}  // namespace lq
}  // namespace sweetshop
