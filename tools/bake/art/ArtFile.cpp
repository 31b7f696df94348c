/*
 * Reads an XML art file and indexes its elements by id, its style classes and its palette. The
 * constructor parses the text and walks the tree once; after that, shape, styleClass and colour
 * search the files in visible_ in order, and the first hit wins. The indexed nodes are handles
 * into document_, so they are valid only as long as it is.
 */
#include "bake/art/ArtFile.h"

#include <algorithm>

#include "bake/core/Error.h"
#include "bake/core/Strings.h"

namespace bake {

// "fill: red; stroke: blue" gives two properties. A property given twice keeps its last value, and
// only the first colon divides, so a value may hold more.
Attributes parseDeclarations(std::string_view declarations) {
  Attributes properties;
  for (const std::string& declaration : split(declarations, ";")) {
    const size_t colon = declaration.find(':');
    if (colon == std::string::npos) throw Error("cannot read the style \"" + declaration + "\"");
    properties[trimmed(declaration.substr(0, colon))] = trimmed(declaration.substr(colon + 1));
  }
  return properties;
}

ArtFile::ArtFile(const Path& path, std::string name) : name_(std::move(name)) {
  const std::string text = readFile(path);
  // Without parse_ws_pcdata, pugixml drops text that is only white space.
  const auto parsed = document_.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata);
  if (!parsed) {
    const auto line = 1 + std::count(text.begin(), text.begin() + std::min(parsed.offset, std::ssize(text)), '\n');
    throw Error(name_ + ":" + std::to_string(line) + ": malformed XML: " + parsed.description());
  }
  at(name_, [&] { index(root()); });
}

ArtFile::Shape ArtFile::shape(const std::string& id) const {
  for (const ArtFile* file : visible_) {
    if (const auto found = file->shapes_.find(id); found != file->shapes_.end()) return {found->second, file};
  }
  throw Error("unresolved reference #" + id);
}

const Attributes& ArtFile::styleClass(const std::string& name) const {
  for (const ArtFile* file : visible_) {
    if (const auto found = file->classes_.find(name); found != file->classes_.end()) return found->second;
  }
  throw Error("unresolved class ." + name);
}

// A paint that no palette names is returned as it is, not refused as in the two look-ups above.
// The result may then refer to the argument, which must outlive it.
const std::string& ArtFile::colour(const std::string& paint) const {
  for (const ArtFile* file : visible_) {
    if (const auto found = file->palette_.find(paint); found != file->palette_.end()) return found->second;
  }
  return paint;
}

void ArtFile::index(pugi::xml_node element) {
  const std::string_view tag = element.name();
  if (tag == "style") addClasses(element.text().get());
  if (tag == "palette") {
    for (const pugi::xml_attribute colour : element.attributes()) palette_[colour.name()] = colour.value();
  }
  // Elements without an id are skipped, and emplace fails on an id already taken in this file.
  if (const std::string id = element.attribute("id").value(); !id.empty() && !shapes_.emplace(id, element).second) {
    throw Error("the id #" + id + " is given twice");
  }
  for (const pugi::xml_node child : element.children()) index(child);
}

void ArtFile::addClasses(std::string styleSheet) {
  for (size_t start = styleSheet.find("/*"); start != std::string::npos; start = styleSheet.find("/*")) {
    const size_t end = styleSheet.find("*/", start);
    styleSheet.erase(start, end == std::string::npos ? end : end + 2 - start);
  }
  for (const std::string& rule : split(styleSheet, "}")) {
    const size_t brace = rule.find('{');
    for (const std::string& selector : split(rule.substr(0, brace), ",")) {
      // The leading dot must be the last special character: in ".a .b" the last one is at index 3,
      // so it is refused. A rule without a brace is refused too.
      if (brace == std::string::npos || selector.find_last_of(". >:[#") != 0 || !selector.starts_with('.')) {
        throw Error("a style sheet holds only plain .class rules, not \"" + selector + "\"");
      }
      for (const auto& [property, value] : parseDeclarations(rule.substr(brace + 1))) {
        // Rules for the same class are merged by property, and the later value wins.
        classes_[selector.substr(1)][property] = value;
      }
    }
  }
}

}  // namespace bake
