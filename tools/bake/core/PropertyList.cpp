/*
 * Builds the list as a pugixml tree in which each key element is directly followed by its value;
 * text() then serialises it.
 */
#include "bake/core/PropertyList.h"

#include <sstream>

namespace bake {

PropertyList::Dictionary PropertyList::Dictionary::addToArray(const std::string& key) {
  // The array is the sibling after its key. Without that key the null node has a null sibling,
  // which leads to add().
  pugi::xml_node array =
      node_.find_child([&](pugi::xml_node entry) { return key == entry.child_value(); }).next_sibling();
  if (!array) array = add(key, "array");
  return Dictionary(array.append_child("dict"));
}

pugi::xml_node PropertyList::Dictionary::add(const std::string& key, const char* type) {
  node_.append_child("key").text() = key.c_str();
  return node_.append_child(type);
}

PropertyList::PropertyList() {
  pugi::xml_node list = document_.append_child("plist");
  list.append_attribute("version") = "1.0";
  list.append_child("dict");
}

std::string PropertyList::text() const {
  std::ostringstream text;
  document_.save(text, " ");
  return text.str();
}

}  // namespace bake
