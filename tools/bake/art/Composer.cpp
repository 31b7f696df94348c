/*
 * Draws a picture into a fresh SVG document by walking its source elements and writing resolved
 * copies. An element passes from draw, which repeats it for each table row, to drawOnce, which
 * writes it and descends or hands a use element to drawUse; append writes the result and has
 * define copy what it refers to. A Context travels along with the file for lookups, the variables,
 * the current colour and the depth. The whole walk shares the definitions and the map that gives
 * equal ones a single id.
 */
#include "bake/art/Composer.h"

#include <set>
#include <sstream>

#include "bake/core/Error.h"
#include "bake/core/Strings.h"

namespace bake {
namespace {

using Names = std::set<std::string, std::less<>>;

// Counts nested elements as well as uses and definitions, since all of these pass through draw.
constexpr int kDeepestNesting = 40;
constexpr double kPressedScale = 0.93;

/// Elements that draw nothing where they stand.
const Names kDefinitions = {"defs", "style",  "palette", "title",   "desc",           "symbol",        "clipPath",
                            "mask", "filter", "marker",  "pattern", "linearGradient", "radialGradient"};
const Names kPaints = {"fill", "stroke", "color", "stop-color", "flood-color"};
const Names kLettering = {"text", "tspan"};

std::string take(Attributes& attributes, const std::string& name, const std::string& otherwise = "") {
  const auto attribute = attributes.extract(name);
  return attribute ? attribute.mapped() : otherwise;
}

Attributes attributesOf(pugi::xml_node element) {
  Attributes attributes;
  for (const pugi::xml_attribute attribute : element.attributes()) attributes[attribute.name()] = attribute.value();
  return attributes;
}

/// Works out variables, classes and palette names. Unlike in CSS, an element's own attributes win over its classes.
Attributes resolve(Attributes written, const ArtFile& file, const Variables& variables) {
  // Ids are dropped because a shape may be written several times; define hands out new ones.
  for (const char* name : {"id", "data-for", "data-params", "xmlns", "xmlns:xlink"}) written.erase(name);
  for (auto& [name, value] : written) value = substitute(value, variables);

  // Merging keeps the values that are already there, so the order is the precedence: style, then
  // attributes, then classes from the last to the first. With the classes "a b", a fill in b beats
  // one in a.
  Attributes resolved = parseDeclarations(take(written, "style"));
  const Strings classes = words(take(written, "class"));
  resolved.merge(written);
  for (auto name = classes.rbegin(); name != classes.rend(); ++name) resolved.merge(Attributes(file.styleClass(*name)));

  for (auto& [name, value] : resolved) {
    if (kPaints.contains(name)) value = file.colour(value);
  }
  // The one property that SVG reads from a style only.
  if (resolved.contains("mix-blend-mode")) resolved["style"] = "mix-blend-mode:" + take(resolved, "mix-blend-mode");
  return resolved;
}

/// Folds the x, y, rotate and scale of a <use> or a <g> into its transform.
void foldPlacement(Attributes& attributes) {
  // SVG applies the rightmost step first, so a shape is scaled, rotated, moved and then put
  // through its written transform. With x 10 and scale 2, translate(10 0) scale(2) takes 3 to 16.
  std::string transform = take(attributes, "transform");
  if (attributes.contains("x") || attributes.contains("y")) {
    transform += " translate(" + take(attributes, "x", "0") + " " + take(attributes, "y", "0") + ")";
  }
  for (const std::string step : {"rotate", "scale"}) {
    if (attributes.contains(step)) transform += " " + step + "(" + take(attributes, step) + ")";
  }
  if (!transform.empty()) attributes["transform"] = trimmed(transform);
}

std::string textOf(const Box& box) {
  return join({formatNumber(box.x), formatNumber(box.y), formatNumber(box.width), formatNumber(box.height)}, " ");
}

Attributes attributesFor(Picture::Look look, const Box& view) {
  if (look == Picture::Look::kDisabled) return {{"filter", "url(#greyed)"}};
  // Scaling by 0.93 and moving by 0.07 of a point's coordinates leaves that point in place, here
  // the middle at three quarters of the height. For a view of 0 0 100 40, x is 3.5, and 50 stays
  // at 50 * 0.93 + 3.5 = 50.
  const double shrink = 1 - kPressedScale;
  return {{"filter", "url(#pressed)"},
          {"x", formatNumber((view.x + view.width / 2) * shrink)},
          {"y", formatNumber((view.y + view.height * 0.75) * shrink)},
          {"scale", formatNumber(kPressedScale)}};
}

/// A <clipPath> ignores groups, so their members take their place.
void dissolveGroups(pugi::xml_node clipPath) {
  while (const pugi::xml_node group = clipPath.child("g")) {
    while (const pugi::xml_node member = group.first_child()) {
      const std::string inner = member.attribute("transform").value();
      setAttribute(member, "transform", trimmed(group.attribute("transform").value() + (" " + inner)));
      // Inserting in front of the group keeps the drawing order. A nested group thereby becomes a
      // child of the clip path, and a later turn of the outer loop dissolves it.
      clipPath.insert_move_before(member, group);
    }
    clipPath.remove_child(group);
  }
}

}  // namespace

void setAttribute(pugi::xml_node element, const char* name, const std::string& value) {
  element.remove_attribute(name);
  if (!value.empty()) element.append_attribute(name) = value.c_str();
}

std::string textOf(pugi::xml_node element) {
  std::ostringstream text;
  element.print(text, "", pugi::format_raw);
  return text.str();
}

Composer::Composer(const Catalogue& catalogue, const Picture& picture) : catalogue_(catalogue) {
  pugi::xml_node svg = document_.append_child("svg");
  svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
  svg.append_attribute("width") = formatNumber(picture.width).c_str();
  svg.append_attribute("height") = formatNumber(picture.height).c_str();
  svg.append_attribute("viewBox") = textOf(picture.view).c_str();
  if (const auto fit = picture.attributes.find("preserveAspectRatio"); fit != picture.attributes.end()) {
    svg.append_attribute("preserveAspectRatio") = fit->second.c_str();
  }
  definitions_ = svg.append_child("defs");
  at(picture.origin(), [&] { drawPicture(svg, picture, "", 0); });
}

void Composer::drawPicture(pugi::xml_node parent, const Picture& picture, const std::string& colour, int depth) {
  Context context{picture.drawing.file, &picture.variables, "", depth};
  // The look gets a group outside the picture's own, so its filter covers the finished picture and
  // does not clash with a filter or transform set there.
  if (picture.look != Picture::Look::kPlain)
    parent = append(parent, "g", attributesFor(picture.look, picture.view), context);

  Attributes attributes = resolve(picture.attributes, *context.file, picture.variables);
  std::erase_if(attributes, [](const auto& attribute) { return attribute.first.starts_with("data-"); });
  if (!colour.empty()) attributes["color"] = colour;
  // Takes effect when neither the caller nor the picture gave a colour, as emplace leaves an
  // existing entry alone.
  attributes.emplace("color", context.file->colour("pink"));
  drawChildren(append(parent, "g", attributes, context), picture.drawing.node, context);
}

void Composer::drawChildren(pugi::xml_node parent, pugi::xml_node source, const Context& context) {
  for (const pugi::xml_node child : source.children()) {
    if (child.type() == pugi::node_element) {
      // A gradient or clip is skipped here, and reaches the output through define when something
      // refers to it.
      if (!kDefinitions.contains(child.name())) draw(parent, child, context);
    } else if (kLettering.contains(source.name())) {
      // Text outside lettering is dropped, so the source's indentation does not reach the output
      // or make equal definitions differ.
      parent.append_child(pugi::node_pcdata).set_value(substitute(child.value(), *context.variables).c_str());
    }
  }
}

void Composer::draw(pugi::xml_node parent, pugi::xml_node source, Context context) {
  if (++context.depth > kDeepestNesting) throw Error("a shape or picture draws itself");
  const pugi::xml_attribute table = source.attribute("data-for");
  if (!table) return drawOnce(parent, source, context);
  for (const Variables& row : rowsOf(table.value(), *context.variables)) {
    // The context is this call's own copy, so pointing it at the row does not affect the caller.
    context.variables = &row;
    drawOnce(parent, source, context);
  }
}

void Composer::drawOnce(pugi::xml_node parent, pugi::xml_node source, Context context) {
  Attributes attributes = resolve(attributesOf(source), *context.file, *context.variables);
  const auto mirror = attributes.extract("data-mirror");

  const std::string tag = source.name();
  if (tag == "use") {
    drawUse(parent, attributes, context);
  } else {
    drawChildren(append(parent, tag == "symbol" ? "g" : tag, attributes, context), source, context);
  }

  if (mirror) {
    // What was just drawn is the last child, also when a use drew it. It has to be fetched before
    // append adds the mirroring group behind it.
    const pugi::xml_node original = parent.last_child();
    const double axis = mirror.mapped().empty() ? 0 : toNumber(mirror.mapped());
    // Flipping and then moving by twice the axis reflects about it: with an axis of 30, 10 goes to
    // 60 - 10 = 50.
    append(parent, "g", {{"x", formatNumber(2 * axis)}, {"scale", "-1 1"}}, context).append_copy(original);
  }
}

void Composer::drawUse(pugi::xml_node parent, Attributes attributes, Context context) {
  const std::string target = take(attributes, "href", take(attributes, "xlink:href"));
  if (!target.starts_with('#'))
    return placePicture(parent, catalogue_.picture(target, *context.file), attributes, context);

  const ArtFile::Shape shape = context.file->shape(target.substr(1));
  if (const pugi::xml_attribute name = shape.node.attribute("data-name")) {
    const std::string firstName = words(substitute(name.value(), *context.variables)).at(0);
    return placePicture(parent, catalogue_.picture(firstName, *shape.file), attributes, context);
  }

  // Starts from the caller's variables and adds the parameters in order, so a default can use
  // those before it. With data-params of "size gap=4", size has to be given and gap falls back to
  // 4. Given ones are taken out of the attributes, or they would be written on the group.
  Variables variables = *context.variables;
  for (const std::string& parameter : words(shape.node.attribute("data-params").value())) {
    const size_t equals = parameter.find('=');
    const std::string name = parameter.substr(0, equals);
    const bool isGiven = attributes.contains(name);
    if (!isGiven && equals == std::string::npos) throw Error(target + " needs a value for " + name);
    variables[name] = isGiven ? take(attributes, name) : substitute(parameter.substr(equals + 1), variables);
  }
  const pugi::xml_node group = append(parent, "g", attributes, context);
  // Names inside the shape are looked up from its own file, not from the caller's. The colour is
  // read after append, which may have changed it.
  draw(group, shape.node, {shape.file, &variables, context.colour, context.depth});
}

// Without a given size, a view of -50 -20 100 40 in a picture of 200 by 80 gives a frame at (-100,
// -40), which puts the view's zero point where the picture is placed.
void Composer::placePicture(pugi::xml_node parent, const Picture& picture, Attributes attributes, Context context) {
  // Given a size, the picture is fitted into that box; otherwise its own origin is what gets placed.
  Box frame = {picture.view.x * picture.width / picture.view.width,
               picture.view.y * picture.height / picture.view.height, picture.width, picture.height};
  if (attributes.contains("width") || attributes.contains("height")) {
    frame = {0, 0, toNumber(take(attributes, "width")), toNumber(take(attributes, "height"))};
  }
  const Attributes viewport = {{"x", formatNumber(frame.x)},
                               {"y", formatNumber(frame.y)},
                               {"width", formatNumber(frame.width)},
                               {"height", formatNumber(frame.height)},
                               {"viewBox", textOf(picture.view)},
                               {"preserveAspectRatio", take(attributes, "preserveAspectRatio", "xMidYMid")}};
  const pugi::xml_node group = append(parent, "g", attributes, context);
  // A colour is passed on when the placement itself sets one; the colour of the surroundings alone
  // does not recolour the picture. By now append has replaced currentColor in it.
  drawPicture(append(group, "svg", viewport, context), picture, attributes.contains("color") ? context.colour : "",
              context.depth);
}

pugi::xml_node Composer::append(pugi::xml_node parent, const std::string& tag, const Attributes& attributes,
                                Context& context) {
  Attributes written = attributes;
  if (tag == "g") foldPlacement(written);
  if (const auto colour = written.find("color"); colour != written.end()) {
    // Settled before the references below are copied, so that they are defined with this element's
    // own colour.
    if (colour->second == "currentColor") colour->second = context.colour;
    context.colour = colour->second;
  }

  pugi::xml_node element = parent.append_child(tag.c_str());
  for (auto& [name, value] : written) {
    if (const size_t start = value.find("url(#"); start != std::string::npos) {
      // For url(#glow), first is 5 and length is 4, and glow gives way to an id such as d0.
      const size_t first = start + std::string_view("url(#").size();
      const size_t length = value.find(')', first) - first;
      value.replace(first, length, define(value.substr(first, length), context, name == "clip-path"));
    } else if (name == "href") {
      if (!value.starts_with('#')) throw Error("only a <use> can refer to " + value);
      value = "#" + define(value.substr(1), context, false);
    }
    element.append_attribute(name.c_str()) = value.c_str();
  }
  return element;
}

std::string Composer::define(const std::string& id, Context context, bool asClip) {
  const ArtFile::Shape shape = context.file->shape(id);
  context.file = shape.file;

  pugi::xml_document draft;
  const bool needsClipPath = asClip && std::string_view(shape.node.name()) != "clipPath";
  // Drawn into a separate document first, because its final text decides whether a new definition
  // is needed.
  draw(needsClipPath ? draft.append_child("clipPath") : draft, shape.node, context);
  pugi::xml_node definition = draft.first_child();
  if (asClip) dissolveGroups(definition);
  // SVG would take currentColor from where the definition stands. Here it comes from the shape that is painted.
  if (!definition.attribute("color") && textOf(definition).find("currentColor") != std::string::npos) {
    definition.append_attribute("color") = context.colour.c_str();
  }

  // Ids were dropped while drawing, so equal definitions have equal text and share an entry; the
  // count before the insertion numbers them d0, d1 and so on. Whatever this one refers to already
  // has its new id in the text.
  const auto [entry, isNew] = idsByText_.emplace(textOf(definition), "d" + std::to_string(idsByText_.size()));
  if (isNew) definitions_.append_copy(definition).append_attribute("id") = entry->second.c_str();
  return entry->second;
}

}  // namespace bake
