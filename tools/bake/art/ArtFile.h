#pragma once

#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "bake/core/Files.h"

namespace bake {

using Attributes = std::map<std::string, std::string>;

/// The properties of a style such as "fill: none; opacity: .5".
Attributes parseDeclarations(std::string_view declarations);

/// One SVG source and the names it defines. A name it lacks is looked up in the files that are visible to it.
class ArtFile {
 public:
  /// An element, and the file in which its own references are resolved.
  struct Shape {
    pugi::xml_node node;
    const ArtFile* file = nullptr;
  };

  /// `name` is the path under the sources' folder.
  ArtFile(const Path& path, std::string name);

  const std::string& name() const { return name_; }
  pugi::xml_node root() const { return document_.document_element(); }
  const std::map<std::string, pugi::xml_node>& shapes() const { return shapes_; }

  /// Makes `library` visible, behind those that already are.
  void see(const ArtFile& library) { visible_.push_back(&library); }

  /// These two throw when no visible file has the name.
  Shape shape(const std::string& id) const;
  const Attributes& styleClass(const std::string& name) const;

  /// The value of a palette colour. Any other paint is returned as it is.
  const std::string& colour(const std::string& paint) const;

 private:
  void index(pugi::xml_node element);
  void addClasses(std::string styleSheet);

  std::string name_;
  pugi::xml_document document_;
  std::map<std::string, pugi::xml_node> shapes_;
  std::map<std::string, Attributes> classes_;
  Attributes palette_;
  std::vector<const ArtFile*> visible_ = {this};
};

}  // namespace bake
