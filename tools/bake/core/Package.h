#pragma once

#include <map>
#include <string>

#include "bake/core/Files.h"
#include "bake/core/Job.h"

namespace bake {

/// The folder of baked assets. A file of stamps beside it remembers the recipe that each file was made from.
class Package {
 public:
  /// A change of `bakerVersion` makes every file out of date.
  Package(const Path& folder, std::string bakerVersion);

  /// Runs the jobs that are out of date, removes what no job makes any longer and writes the index.
  /// Returns the number of files baked.
  size_t update(const Jobs& jobs);

 private:
  bool isCurrent(const Job& job, const std::string& stamp) const;
  void removeAllBut(const Strings& outputs);
  void writeIndex(const Strings& outputs) const;
  void loadStamps();
  void saveStamps() const;

  Path folder_;
  Path stampFile_;
  std::string bakerVersion_;
  std::map<std::string, std::string> stamps_;
};

}  // namespace bake
