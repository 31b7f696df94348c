#pragma once

#include <map>
#include <pugixml.hpp>
#include <string>

#include "bake/art/Catalogue.h"

namespace bake {

std::string textOf(pugi::xml_node element);

/// An empty value removes the attribute.
void setAttribute(pugi::xml_node element, const char* name, const std::string& value);

/// Turns a picture into one plain SVG document that refers to nothing outside itself: variables, tables, classes and
/// palette names are worked out, each <use> is replaced by what it draws, and the gradients, patterns, clips and
/// filters that it needs are copied in. The document is therefore also all that the baked picture depends on.
class Composer {
 public:
  Composer(const Catalogue& catalogue, const Picture& picture);

  /// The <svg> element, which holds a <defs> and then a <g> with the drawing.
  pugi::xml_node root() const { return document_.document_element(); }
  std::string text() const { return textOf(root()); }

 private:
  struct Context {
    const ArtFile* file;
    const Variables* variables;
    /// What currentColor means here.
    std::string colour;
    int depth = 0;
  };

  void drawPicture(pugi::xml_node parent, const Picture& picture, const std::string& colour, int depth);
  void drawChildren(pugi::xml_node parent, pugi::xml_node source, const Context& context);
  void draw(pugi::xml_node parent, pugi::xml_node source, Context context);
  void drawOnce(pugi::xml_node parent, pugi::xml_node source, Context context);
  void drawUse(pugi::xml_node parent, Attributes attributes, Context context);
  void placePicture(pugi::xml_node parent, const Picture& picture, Attributes attributes, Context context);

  /// Adds an element with resolved attributes, and updates `context` for its children.
  pugi::xml_node append(pugi::xml_node parent, const std::string& tag, const Attributes& attributes, Context& context);

  /// Copies the element of that id into the <defs>, and returns its id there. A shape that is to clip gets a
  /// <clipPath>.
  std::string define(const std::string& id, Context context, bool asClip);

  const Catalogue& catalogue_;
  pugi::xml_document document_;
  pugi::xml_node definitions_;
  std::map<std::string, std::string> idsByText_;
};

}  // namespace bake
