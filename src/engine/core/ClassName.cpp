/*
 * Asks the C++ ABI to demangle the type's name; the result is allocated with malloc, hence
 * std::free as the deleter.
 */
#include "engine/core/ClassName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string qualifiedName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  // Falls back on the raw name when demangling fails.
  return demangled ? demangled.get() : type.name();
}

}  // namespace engine
