/*
 * Lays exhibits out in labelled rows on pages of a fixed width. The layout is tried at one zoom
 * after another until everything fits on one page, and the pictures are then rendered once, in
 * parallel, at the sizes it settled on. The pages are put together afterwards, in the order of the
 * exhibits.
 */
#include "bake/art/ContactSheet.h"

#include <fnmatch.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "bake/art/Composer.h"
#include "bake/core/Parallel.h"

namespace bake {
namespace {

constexpr int kPageWidth = 1400;
constexpr int kPageHeight = 1100;
constexpr int kGap = 10;
constexpr int kLineHeight = 14;
constexpr double kLetterWidth = 6.6;

/// Pixels a point, unless that makes a side longer than `longestSide` pixels.
struct Zoom {
  double scale;
  double longestSide;
};
// Tried from large to small; when none gives a single page, the last one stays and spills over
// several. A side of 1040 still fits an empty page: 10 + 1040 + 28 + 10 = 1088 of 1100 pixels.
constexpr Zoom kZooms[] = {{3, 1040}, {2, 1040}, {2, 800},   {2, 680},  {2, 500},
                           {2, 400},  {2, 335},  {1.5, 335}, {1.5, 265}};

struct Cell {
  size_t page = 0;
  PixelRect rect;
};

std::string labelOf(const Exhibit& exhibit) { return Path(exhibit.name).filename().string(); }

std::vector<Cell> layOut(const std::vector<Exhibit>& exhibits, Zoom zoom) {
  std::vector<Cell> cells;
  size_t page = 0;
  int x = kGap;
  int y = kGap;
  int nextRow = kGap;
  for (const Exhibit& exhibit : exhibits) {
    // For 640 by 200 points and the zoom {2, 1040}, 1040 / 640 = 1.625 is the smaller factor and
    // gives 1040 by 325 pixels.
    const double scale = std::min(zoom.scale, zoom.longestSide / std::max(exhibit.width, exhibit.height));
    const int width = static_cast<int>(std::ceil(exhibit.width * scale));
    const int height = static_cast<int>(std::ceil(exhibit.height * scale));
    // The label can be wider than the picture. Seven letters leave room for a size such as
    // 200x100.
    const int room =
        std::max(width, static_cast<int>(kLetterWidth * std::max<double>(labelOf(exhibit).size(), 7))) + kGap;
    const int drop = height + 2 * kLineHeight + kGap;
    if (x + room > kPageWidth) {
      x = kGap;
      y = nextRow;
    }
    // Checked after the row change, since the new row may no longer fit on the page.
    if (y + drop > kPageHeight) {
      ++page;
      x = y = nextRow = kGap;
    }
    cells.push_back({page, {x, y, width, height}});
    x += room;
    nextRow = std::max(nextRow, y + drop);
  }
  return cells;
}

Bitmap blankPage(const std::vector<Cell>& cells, size_t number) {
  int bottom = 0;
  for (const Cell& cell : cells) {
    if (cell.page == number) bottom = std::max(bottom, cell.rect.y + cell.rect.height);
  }
  Bitmap page(kPageWidth, bottom + 2 * kLineHeight + kGap);
  std::ranges::fill(page.pixels(), 0xFF5A6672);
  return page;
}

void drawMount(Bitmap& page, const Exhibit& exhibit, const PixelRect& rect) {
  const Bitmap::Painter painter = page.painter();
  cairo_t* pen = painter.get();
  cairo_set_source_rgb(pen, 0.62, 0.68, 0.72);
  cairo_rectangle(pen, rect.x, rect.y, rect.width, rect.height);
  cairo_fill(pen);

  cairo_set_source_rgb(pen, 1, 1, 1);
  cairo_select_font_face(pen, "Quicksand", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(pen, 12);
  int baseline = rect.y + rect.height;
  for (const std::string& line : {labelOf(exhibit), formatNumber(exhibit.width) + "x" + formatNumber(exhibit.height)}) {
    cairo_move_to(pen, rect.x, baseline += kLineHeight);
    cairo_show_text(pen, line.c_str());
  }
}

}  // namespace

bool Exhibit::matches(const std::string& pattern) const {
  const auto starts = [](const std::string& glob, const std::string& text) {
    // The added star lets the pattern match a beginning, and without flags a star also spans
    // slashes. So ui/shop finds the home art/ui/shop.svg.
    return fnmatch((glob + "*").c_str(), text.c_str(), 0) == 0;
  };
  return starts(pattern, name) ||
         std::ranges::any_of(homes, [&](const std::string& home) { return starts("*/" + pattern, "/assets/" + home); });
}

std::vector<Exhibit> pictureExhibits(const Catalogue& catalogue) {
  std::vector<Exhibit> exhibits;
  for (const Picture& picture : catalogue.pictures()) {
    // Holds the catalogue and the picture by reference, so the exhibits must not outlive the
    // catalogue.
    const auto render = [&](int width, int height) {
      return Bitmap::render(Composer(catalogue, picture).text(), width, height);
    };
    exhibits.push_back(
        {picture.name, {picture.drawing.file->name(), picture.sheet}, picture.width, picture.height, render});
  }
  return exhibits;
}

std::vector<Bitmap> contactSheet(const std::vector<Exhibit>& exhibits) {
  std::vector<Cell> cells;
  for (const Zoom zoom : kZooms) {
    cells = layOut(exhibits, zoom);
    if (cells.empty() || cells.back().page == 0) break;
  }

  std::vector<std::optional<Bitmap>> pictures(exhibits.size());
  inParallel(exhibits.size(),
             [&](size_t i) { pictures[i] = exhibits[i].render(cells[i].rect.width, cells[i].rect.height); });

  std::vector<Bitmap> pages;
  for (size_t i = 0; i < exhibits.size(); ++i) {
    // Page numbers rise by one at a time, so a new page is due when its number equals the count so
    // far.
    if (cells[i].page == pages.size()) pages.push_back(blankPage(cells, pages.size()));
    // The mount goes first, so that it shows through where the picture is transparent.
    drawMount(pages.back(), exhibits[i], cells[i].rect);
    pages.back().draw(*pictures[i], cells[i].rect.x, cells[i].rect.y);
  }
  return pages;
}

}  // namespace bake
