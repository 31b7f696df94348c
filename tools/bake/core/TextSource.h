#pragma once

#include <string>
#include <vector>

#include "bake/core/Files.h"
#include "bake/core/Strings.h"
#include "bake/core/Variables.h"

namespace bake {

struct Line {
  /// The file and the line number, for messages.
  std::string origin;
  std::string text;
};

/// The trimmed lines of every ".txt" file under that folder of `sources`, without blank lines and # comments.
std::vector<Line> linesUnder(const Path& sources, const std::string& folder);

/// A "[name name]" heading and the "key = value" lines under it.
struct Section {
  struct Entry {
    std::string key;
    std::string value;
  };

  std::string origin;
  Strings names;
  std::vector<Entry> entries;
  /// For substitute(), which the reader of the entries applies.
  Variables variables;
};

/// The sections of the files under that folder. One with a "for = table" line comes once for each row, and a
/// "like = name" line stands for the entries of an earlier section.
std::vector<Section> sectionsUnder(const Path& sources, const std::string& folder);

}  // namespace bake
