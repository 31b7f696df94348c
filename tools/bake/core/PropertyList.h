#pragma once

#include <pugixml.hpp>
#include <string>

namespace bake {

/// Writes an XML property list whose root is a dictionary.
class PropertyList {
 public:
  /// One dictionary of the list; valid as long as the list is.
  class Dictionary {
   public:
    explicit Dictionary(pugi::xml_node node) : node_(node) {}

    void addString(const std::string& key, const std::string& value) { add(key, "string").text() = value.c_str(); }
    void addInteger(const std::string& key, int value) { add(key, "integer").text() = value; }
    void addReal(const std::string& key, double value) { add(key, "real").text() = value; }
    Dictionary addDictionary(const std::string& key) { return Dictionary(add(key, "dict")); }

    /// Appends a dictionary to the array under `key`, which the first call creates.
    Dictionary addToArray(const std::string& key);

   private:
    pugi::xml_node add(const std::string& key, const char* type);

    pugi::xml_node node_;
  };

  PropertyList();

  Dictionary root() { return Dictionary(document_.child("plist").child("dict")); }
  std::string text() const;

 private:
  pugi::xml_document document_;
};

}  // namespace bake
