/*
 * Turns the catalogue's pictures into jobs in two stages. The SVG texts are composed in parallel
 * while the list is built; rendering and encoding wait inside each job until it runs. A picture
 * that names a sheet joins the others of that sheet in one job, and the rest get a job each.
 */
#include "bake/art/PictureJobs.h"

#include <cmath>

#include "bake/art/Composer.h"
#include "bake/art/Sheet.h"
#include "bake/core/Error.h"
#include "bake/core/Parallel.h"

namespace bake {
namespace {

struct ComposedPicture {
  const Picture* picture = nullptr;
  std::string svg;

  // The name and the mark belong here, since either can change the result while the SVG stays the
  // same: the name picks the encoding or labels the frame, and the mark decides whether an empty
  // picture throws.
  std::string recipe() const { return picture->name + (picture->mayBeEmpty() ? " may be empty " : " ") + svg; }

  Bitmap render() const {
    // Rounds to the nearest pixel: 10.3 points are 20.6 pixels, so 21.
    const auto pixels = [](double points) { return static_cast<int>(std::lround(points * kPixelsPerPoint)); };
    Bitmap bitmap = Bitmap::render(svg, pixels(picture->width), pixels(picture->height));
    if (bitmap.visibleRect().width == 0 && !picture->mayBeEmpty()) {
      throw Error("the picture is empty; if that is meant, mark it data-empty=\"\"");
    }
    return bitmap;
  }
};

Job looseJob(const ComposedPicture& composed) {
  const Picture& picture = *composed.picture;
  // The job holds a copy of `composed`, because the vector it came from is gone when the job runs.
  // The picture behind its pointer still belongs to the catalogue.
  return {picture.origin(), {kPictureFolder + picture.name}, composed.recipe(), [composed] {
            const Bitmap bitmap = composed.render();
            return Strings{composed.picture->name.ends_with(".jpg") ? bitmap.jpeg() : bitmap.png()};
          }};
}

Job sheetJob(const std::string& name, const std::vector<ComposedPicture>& frames) {
  std::string recipe;
  for (const ComposedPicture& frame : frames) recipe += frame.recipe();
  return {"the sheet " + name, Sheet::outputsFor(name), recipe, [name, frames] {
            Sheet sheet(name);
            for (const ComposedPicture& frame : frames) {
              at(frame.picture->origin(), [&] { sheet.add(frame.picture->name, frame.render()); });
            }
            return sheet.pack();
          }};
}

}  // namespace

Jobs pictureJobs(const Catalogue& catalogue) {
  const std::vector<Picture>& pictures = catalogue.pictures();
  std::vector<ComposedPicture> composed(pictures.size());
  // The vector has its full size beforehand, so each parallel call writes only its own element.
  inParallel(pictures.size(), [&](size_t i) { composed[i] = {&pictures[i], Composer(catalogue, pictures[i]).text()}; });

  std::map<std::string, std::vector<ComposedPicture>> sheets;
  for (const ComposedPicture& one : composed) {
    if (!one.picture->sheet.empty()) sheets[one.picture->sheet].push_back(one);
  }
  // The long jobs go first, so that no core is left alone with one at the end.
  Jobs jobs;
  for (const auto& [name, frames] : sheets) jobs.push_back(sheetJob(name, frames));
  for (const ComposedPicture& one : composed) {
    if (one.picture->sheet.empty()) jobs.push_back(looseJob(one));
  }
  return jobs;
}

}  // namespace bake
