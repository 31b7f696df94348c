#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// A type's name as it is written in the code, with all its namespaces.
std::string qualifiedName(const std::type_info& type);

// The name of the object's own class, without them.
template <class T>
std::string className(const T& object) {
  const std::string name = qualifiedName(typeid(object));
  return name.substr(name.rfind(':') + 1);
}

}  // namespace engine
