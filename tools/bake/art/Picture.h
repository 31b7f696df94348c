#pragma once

#include <string>

#include "bake/art/ArtFile.h"
#include "bake/core/Variables.h"

namespace bake {

constexpr double kPixelsPerPoint = 2;

struct Box {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
};

/// One packaged picture: a drawing, with the values that one of its names gives to its variables.
struct Picture {
  enum class Look { kPlain, kPressed, kDisabled };

  std::string name;
  /// The sheet that it is a frame of; empty for a file of its own.
  std::string sheet;
  ArtFile::Shape drawing;
  /// The drawing's own attributes, over those of the groups around it.
  Attributes attributes;
  Variables variables;
  /// In points.
  double width = 0;
  double height = 0;
  /// The part of the drawing's plane that the picture shows.
  Box view;
  Look look = Look::kPlain;

  std::string origin() const { return drawing.file->name() + ": " + name; }
  bool mayBeEmpty() const { return attributes.contains("data-empty"); }
};

}  // namespace bake
