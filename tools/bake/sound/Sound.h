#pragma once

#include <string>
#include <vector>

#include "bake/core/Strings.h"
#include "bake/core/TextSource.h"

namespace bake {

/// How one sound is made: layers that are mixed, finished and brought to a level that leaves room for the others.
struct Sound {
  struct Layer {
    /// In seconds: from the start, or from the end of the layer before.
    double delay = 0;
    bool follows = false;
    /// A tune in ABC notation; when there is none, the effects synthesise the layer.
    std::string tune;
    /// For sox.
    Strings effects;
  };

  static Sound fromRecipe(const Section& recipe);
  /// From the lines of one tune of an ABC file.
  static Sound fromTune(const Strings& lines);

  /// Everything that the result depends on.
  std::string recipe() const;

  /// The contents of a file for each of the names.
  Strings make() const;

  Strings names;
  std::vector<Layer> layers;
  /// Sox effects on the whole.
  Strings finish;
  /// In decibels below the usual level.
  double level = 0;
  bool loops = false;
};

}  // namespace bake
