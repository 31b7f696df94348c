#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bake/art/Bitmap.h"
#include "bake/art/Catalogue.h"
#include "bake/core/Strings.h"

namespace bake {

/// Something to show on a contact sheet.
struct Exhibit {
  std::string name;
  /// The source file, and the sheet if it has one.
  Strings homes;
  /// In points.
  double width = 0;
  double height = 0;
  /// Draws it at a size in pixels.
  std::function<Bitmap(int, int)> render;

  /// A pattern is a glob, or the start of the name or of a home; of a home, also a later part of the path.
  bool matches(const std::string& pattern) const;
};

/// Every picture of `catalogue`, which they refer to.
std::vector<Exhibit> pictureExhibits(const Catalogue& catalogue);

/// Lays the exhibits out with their labels, as large as one page allows, or else small on several pages.
std::vector<Bitmap> contactSheet(const std::vector<Exhibit>& exhibits);

}  // namespace bake
