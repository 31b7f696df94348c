/*
 * Makes one job for each card file, and the exhibits that show the cards on a contact sheet.
 * Building a job finds the card's slot and composes two SVG texts, the card and its thumbnail
 * frame. Running it takes the card apart, checks it and produces five files, in the order in which
 * the outputs were listed. The exhibits skip the check, so a card with regions that are too small
 * can still be looked at.
 */
#include "bake/cards/CardJobs.h"

#include "bake/art/Composer.h"
#include "bake/art/Sheet.h"
#include "bake/cards/Card.h"
#include "bake/cards/CardSlot.h"
#include "bake/core/Error.h"
#include "bake/core/Parallel.h"
#include "bake/core/PropertyList.h"

namespace bake {
namespace {

constexpr int kThumbnailSide = 108;
// 108 points make 216 pixels.
constexpr int kThumbnailPixels = kThumbnailSide * kPixelsPerPoint;
/// Where the frame shows the card, in pixels.
constexpr PixelRect kThumbnailWindow = {12, 22, 192, 144};

// A file such as "art/cards/dogs/_parts.svg" is left out, as its name marks it as shared. The
// pointers stay valid only as long as the catalogue.
std::vector<const ArtFile*> cardFiles(const Catalogue& catalogue) {
  std::vector<const ArtFile*> files;
  for (const auto& file : catalogue.files()) {
    const bool isShared = Path(file->name()).filename().string().starts_with('_');
    if (file->name().starts_with("art/cards/") && !isShared) files.push_back(file.get());
  }
  return files;
}

// The composer works on pictures, so this wraps the drawing in a temporary one whose view is its
// full size from the origin. The drawing can read that size from the variables W and H.
std::string compose(const Catalogue& catalogue, ArtFile::Shape drawing, double width, double height,
                    Attributes attributes = {}) {
  const Picture picture = {.name = "the card",
                           .drawing = drawing,
                           .attributes = std::move(attributes),
                           .variables = {{"W", formatNumber(width)}, {"H", formatNumber(height)}},
                           .width = width,
                           .height = height,
                           .view = {0, 0, width, height}};
  return Composer(catalogue, picture).text();
}

std::string composeCard(const Catalogue& catalogue, const ArtFile& file) {
  return compose(catalogue, {file.root(), &file}, Card::kWidth, Card::kHeight);
}

/// The property list and texture of the frames, then the outline.
Strings regionImageFiles(const Card& card, const CardSlot& slot) {
  // The frames are named by region number, from "1.png" on.
  Sheet sheet(slot.frames);
  for (int region = 1; region <= card.regionCount(); ++region)
    sheet.add(std::to_string(region) + ".png", card.mask(region));
  Strings files = sheet.pack();
  files.push_back(card.outline().png());
  return files;
}

/// The property list and texture of the frames, then the mask list.
Strings maskFiles(const Card& card, const CardSlot& slot) {
  Sheet sheet(slot.frames);
  // Returns the name so that the mask list refers to the very frame that was added. With the list
  // "dog_1_2.plist", the part "center" becomes "dog_1_2_center.png".
  const auto addFrame = [&](const std::string& part, const Bitmap& picture) {
    std::string name = Path(slot.second).stem().string() + "_" + part + ".png";
    sheet.add(name, picture);
    return name;
  };

  PropertyList masks;
  auto data = masks.root().addDictionary("data");
  data.addString("Center", addFrame("center", card.maskOfAll()));
  data.addString("top", addFrame("top", card.outline()));
  for (int region = 1; region <= card.regionCount(); ++region) {
    auto entry = data.addToArray("file_name_gray");
    // Must equal the grey that Card::index() paints for this region, so both use kIndexStep:
    // region 3 has "15".
    entry.addString("gray", std::to_string(region * Card::kIndexStep));
    entry.addString("name", addFrame(std::to_string(region), card.mask(region)));
  }
  // Comes after the loop, because the calls that fill the mask list also add the frames.
  Strings files = sheet.pack();
  files.push_back(masks.text());
  return files;
}

Bitmap thumbnailOf(const Card& card, const std::string& frame) {
  Bitmap thumbnail = Bitmap::render(frame, kThumbnailPixels, kThumbnailPixels);
  // The outline shrinks from 640 by 480 pixels to 192 by 144, which keeps its proportions. It is
  // drawn second and so lies over the frame.
  thumbnail.draw(card.outline().resized(kThumbnailWindow.width, kThumbnailWindow.height), kThumbnailWindow.x,
                 kThumbnailWindow.y);
  return thumbnail;
}

// Errors in the file's name or in its thumbnail frame appear here, while the jobs are being
// listed; faults in the regions appear only when the job runs.
Job cardJob(const Catalogue& catalogue, const ArtFile& file) {
  const CardSlot slot = at(file.name(), [&] { return CardSlot::of(file.name()); });
  const ArtFile::Shape frameShape = at(file.name(), [&] { return file.shape("thumbnail-frame"); });
  const std::string frame = compose(catalogue, frameShape, kThumbnailSide, kThumbnailSide, {{"color", slot.colour}});
  const std::string drawing = composeCard(catalogue, file);

  Strings outputs = Sheet::outputsFor(slot.frames);
  // This order has to match that of the contents below: property list, texture, outline or mask
  // list, index, thumbnail.
  for (const std::string& name : {slot.second, slot.index, slot.thumbnail}) outputs.push_back(kPictureFolder + name);
  // The job captures the slot and both texts by value, so it needs nothing from the catalogue when
  // it runs.
  return {file.name(), outputs, drawing + frame, [slot, drawing, frame] {
            const Card card(drawing);
            // Comes before any image is made, since the greys of the index rely on the limit it
            // enforces.
            card.check();
            Strings files =
                slot.format == CardSlot::Format::kMask ? maskFiles(card, slot) : regionImageFiles(card, slot);
            files.push_back(card.index().png());
            files.push_back(thumbnailOf(card, frame).png());
            return files;
          }};
}

}  // namespace

Jobs cardJobs(const Catalogue& catalogue) {
  const std::vector<const ArtFile*> files = cardFiles(catalogue);
  Jobs jobs(files.size());
  inParallel(files.size(), [&](size_t i) { jobs[i] = cardJob(catalogue, *files[i]); });
  return jobs;
}

std::vector<Exhibit> cardExhibits(const Catalogue& catalogue) {
  std::vector<Exhibit> exhibits;
  for (const ArtFile* file : cardFiles(catalogue)) {
    // Composes the card anew at each call, so the catalogue must outlive the exhibit.
    const auto render = [&catalogue, file](int width, int height) {
      return Card(composeCard(catalogue, *file)).preview().resized(width, height);
    };
    exhibits.push_back({file->name(), {file->name()}, Card::kWidth, Card::kHeight, render});
  }
  return exhibits;
}

}  // namespace bake
