#pragma once

#include <map>
#include <memory>
#include <vector>

#include "bake/art/Picture.h"

namespace bake {

/// Every SVG source, and every picture that they name.
class Catalogue {
 public:
  /// Reads everything under the "art" folder of `sources`.
  explicit Catalogue(const Path& sources);

  const std::vector<std::unique_ptr<ArtFile>>& files() const { return files_; }
  const std::vector<Picture>& pictures() const { return pictures_; }

  /// The picture of that packaged name. Frames of different sheets may share a name: then the one in `near` wins.
  const Picture& picture(const std::string& name, const ArtFile& near) const;

 private:
  void shareLibraries();
  void findPictures(ArtFile::Shape element, Attributes inherited, const Variables& outer);
  void addPictures(ArtFile::Shape drawing, Attributes attributes, const Variables& variables);
  void add(Picture picture);

  std::vector<std::unique_ptr<ArtFile>> files_;
  std::vector<Picture> pictures_;
  std::map<std::string, std::vector<size_t>> byName_;
};

}  // namespace bake
