/*
 * Repaints a composed SVG so that its colours carry data for Card instead of the artist's look.
 * trace() walks the tree and hands each element a copy of the state, with the scale, stroke width,
 * mark and region membership inherited so far. Each shape is then painted for the chosen plate:
 * ink, white and blank, or the number of its region. Both plates take the same walk, so their
 * regions are found in the same order.
 */
#include "bake/cards/CardTracer.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "bake/art/Composer.h"

namespace bake {
namespace {

constexpr double kOutlineWidth = 2.8;
constexpr double kDetailWidth = 2.2;
constexpr double kTubeWidth = 14;
constexpr size_t kLongestDescription = 70;

// Ink and white sit in separate channels, so that a blended edge still tells how much there is of
// each. Blank covers the lines beneath it and leaves no mark of its own.
constexpr auto kInk = "#f00";
constexpr auto kWhite = "#0f0";
constexpr auto kBlank = "#000";

/// How much a transform enlarges lines, on average.
double scaleOf(std::string_view transform) {
  double area = 1;
  for (const std::string& step : split(transform, ")")) {
    const Strings terms = split(step, "(, \n");
    const auto term = [&](size_t i) { return toNumber(terms.at(i)); };
    // A single factor counts for both axes: "scale(2)" gives an area of 4 and a result of 2, while
    // "scale(2 0.5)" gives 1. Steps such as translate or rotate leave the area alone.
    if (terms.at(0) == "scale") area *= term(1) * term(terms.size() - 1);
    if (terms.at(0) == "matrix") area *= term(1) * term(4) - term(2) * term(3);
  }
  return std::sqrt(std::abs(area));
}

bool isOpen(pugi::xml_node shape) {
  const std::string_view tag = shape.name();
  const std::string path = trimmed(shape.attribute("d").value());
  // A path counts as closed only if its data ends in z or Z.
  return tag == "line" || tag == "polyline" || (tag == "path" && !path.ends_with('z') && !path.ends_with('Z'));
}

bool isGroup(pugi::xml_node element) {
  const std::string_view tag = element.name();
  return tag == "g" || tag == "svg";
}

// Goes down through the first children to a shape, whose markup identifies the region in the
// messages of Card::check().
std::string describe(pugi::xml_node element) {
  while (isGroup(element) && element.first_child()) element = element.first_child();
  return textOf(element).substr(0, kLongestDescription);
}

void paint(pugi::xml_node shape, const std::string& fill, const std::string& stroke, double width) {
  setAttribute(shape, "fill", fill);
  setAttribute(shape, "stroke", stroke);
  setAttribute(shape, "stroke-width", formatNumber(width));
}

}  // namespace

CardTracer::CardTracer(const std::string& drawing, Plate plate) : plate_(plate) {
  document_.load_string(drawing.c_str());
  // Only this group is traced; the definitions beside it stay as they are.
  const pugi::xml_node top = document_.document_element().child("g");
  trace(top, {});
  setAttribute(top, "stroke-linejoin", "round");
  setAttribute(top, "stroke-linecap", "round");
  // Smoothed edges would mix the colours of neighbouring regions, and Card accepts exact colours
  // only.
  if (plate == Plate::kRegions) setAttribute(top, "shape-rendering", "crispEdges");
}

std::string CardTracer::text() const { return textOf(document_.document_element()); }

void CardTracer::trace(pugi::xml_node element, State state) {
  // These would blend the plate's colours and so falsify what is read from them.
  for (const char* effect : {"opacity", "fill-opacity", "stroke-opacity", "filter"}) element.remove_attribute(effect);
  state.scale *= scaleOf(element.attribute("transform").value());
  state.strokeWidth = element.attribute("stroke-width").as_double(state.strokeWidth);
  state.mark = element.attribute("data-mark").as_string(state.mark.c_str());
  if (state.mark.empty() && isOpen(element)) state.mark = "line";

  const std::string_view joining = element.attribute("data-join").value();
  const bool canBeColoured = state.mark.empty() || state.mark == "tube";
  // A plain group starts no region, so its shapes each start their own. With data-join the group
  // is one region, and the shapes in it find `join` already set.
  const bool startsRegion = state.join == Join::kNone && canBeColoured && (!joining.empty() || !isGroup(element));
  if (startsRegion) {
    // Must come before the painting, which takes the current count as the region's number.
    regions_.push_back(describe(element));
    state.join = Join::kOne;
  }
  if (state.join == Join::kOne && (joining == "merged" || (state.mark == "tube" && !isGroup(element)))) {
    // All the shapes are inked a little larger first, so that only the edge of the whole stays.
    state.join = Join::kMergedEdge;
    // The copy goes before the element and is therefore drawn under it. It is passed to
    // traceContents(), as trace() would apply the element's transform to the scale a second time.
    traceContents(element.parent().insert_copy_before(element, element), state);
    state.join = Join::kMergedFace;
  }
  traceContents(element, state);
  outlineClip(element, state);
}

void CardTracer::traceContents(pugi::xml_node element, const State& state) {
  if (!isGroup(element)) return plate_ == Plate::kInk ? paintInk(element, state) : paintRegion(element, state);
  // Tracing adds siblings, which are not to be traced again.
  for (const pugi::xml_node member : std::vector(element.begin(), element.end())) trace(member, state);
}

void CardTracer::paintInk(pugi::xml_node shape, const State& state) const {
  // Divided by the scale so that the line comes out equally wide everywhere: under a scale of 2 it
  // is 1.4 wide here and 2.8 on the card.
  const double outline = kOutlineWidth / state.scale;
  const double detail = state.strokeWidthOr(kDetailWidth / state.scale);
  if (state.mark == "line") return paint(shape, "none", kInk, detail);
  if (state.mark == "dot") return paint(shape, kInk, "none", 0);
  if (state.mark == "glint") return paint(shape, kWhite, "none", 0);
  if (state.mark == "white") return paint(shape, kWhite, kInk, detail);
  if (state.join == Join::kOne) return paint(shape, kBlank, kInk, outline);

  const bool isTube = state.mark == "tube";
  const double body = isTube ? state.strokeWidthOr(kTubeWidth) : 0;
  const bool isEdge = state.join == Join::kMergedEdge;
  // At scale 1 a tube of 14 has an edge copy of 19.6, and the blank face of 14 on top leaves 2.8
  // of ink on either side.
  paint(shape, isTube ? "none" : kBlank, isEdge ? kInk : kBlank, isEdge ? body + 2 * outline : body);
}

void CardTracer::paintRegion(pugi::xml_node shape, const State& state) const {
  const bool isTube = state.mark == "tube";
  // Details are left out of this plate, so the region beneath them runs on without holes.
  if (!state.mark.empty() && !isTube) return paint(shape, "none", "none", 0);

  char colour[8];
  std::snprintf(colour, sizeof colour, "#%06x", colourOf(regions_.size() % 256));
  const double body = isTube ? state.strokeWidthOr(kTubeWidth) : 0;
  // The extra width takes a merged region halfway under its ink, 1.4 on each side. A single shape
  // needs none, because its outline is centred on its edge.
  paint(shape, isTube ? "none" : colour, colour, state.join == Join::kOne ? 0 : body + kOutlineWidth / state.scale);
}

/// A patch that is clipped to a body covers half of the body's outline, which is therefore drawn again.
void CardTracer::outlineClip(pugi::xml_node clipped, const State& state) {
  // "url(#body)" splits into "url(" and "body"; an element without a clip does not give two parts.
  const Strings reference = split(clipped.attribute("clip-path").value(), "#)");
  if (plate_ != Plate::kInk || reference.size() != 2) return;
  const pugi::xml_node clip =
      document_.document_element().child("defs").find_child_by_attribute("id", reference[1].c_str());
  pugi::xml_node outline = clipped.parent().insert_child_after("g", clipped);
  // The clip's shapes are measured in the coordinates of the clipped element, so the new group
  // needs the same transform.
  setAttribute(outline, "transform", clipped.attribute("transform").value());
  for (const pugi::xml_node shape : clip.children()) {
    const double scale = state.scale * scaleOf(shape.attribute("transform").value());
    // Paints a copy, because the original in the definitions still does the clipping.
    paint(outline.append_copy(shape), "none", kInk, kOutlineWidth / scale);
  }
}

}  // namespace bake
