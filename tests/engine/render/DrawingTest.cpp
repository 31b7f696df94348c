/*
 * Draws small scenes of flat colours and checks single pixels of the result, from render textures,
 * blending and clipping to sprite sheets, broken files and particles. The fixture lays a white
 * ground, so white in a result means that nothing was drawn there. Positions are in points with y
 * pointing up, while images are addressed in pixels from the top row, with two pixels to a point.
 */
#include "engine/Runtime.h"
#include "engine/storage/Files.h"
#include "support/GameTest.h"

namespace sweetshop {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

// Side is in points, hence twice as many pixels: block(kRed, 100) holds 200 by 200 pixels and
// covers 100 by 100 points.
Sprite* block(Color color, int side, int opacity = kOpaque) {
  return Sprite::create(Texture::create(Image(2 * side, 2 * side, premultiplied(color, opacity))));
}

// Red above blue, with its right half transparent.
Sprite* flag(int side) {
  // Only columns below side are filled, and the rest stay as a new Image leaves them. For
  // flag(100), that is columns 0 to 99 of 200, with rows 0 to 99 red and 100 to 199 blue.
  Image image(2 * side, 2 * side);
  for (int row = 0; row < image.height(); ++row) {
    for (int column = 0; column < side; ++column)
      image.at(column, row) = premultiplied(row < side ? kRed : kBlue, kOpaque);
  }
  return Sprite::create(Texture::create(image));
}

class DrawingTest : public GameTest {
 protected:
  void SetUp() override {
    layer_ = plainLayer();
    place(layer_, ColorLayer::create(kWhite));
  }

  // Over the window's lower-left 100 by 100 points.
  RenderTexture* canvas() { return place(layer_, RenderTexture::create({100, 100}), {.points = {50, 50}}); }

  // Position and blend are set on the sprite itself and stay there after the stamp.
  static void stampAt(RenderTexture* target, Sprite* sprite, Vec2 position, Blend blend = {}) {
    sprite->setPosition(position);
    sprite->setBlend(blend);
    target->stamp(sprite);
  }

  Node* layer_ = nullptr;
};

TEST_F(DrawingTest, ARenderTextureShowsAndSavesUprightAndIgnoresAncestors) {
  RenderTexture* target = canvas();
  // If this offset counted, the flag would be stamped around x = 550, outside the 100-point
  // canvas, and the canvas would stay empty.
  Node* shifted = place(layer_, Node::create(), {.points = {500, 0}});
  stampAt(target, place(shifted, flag(100)), {50, 50});

  EXPECT_THAT(pixel({25, 75}), isColor(kRed));
  EXPECT_THAT(pixel({25, 25}), isColor(kBlue));
  EXPECT_THAT(pixel({75, 50}), isColor(kWhite));

  for (const std::string name : {"flag.png", "flag.jpg"}) {
    ASSERT_TRUE(target->save(dataFolder.path() + "/" + name));
    const auto saved = Image::load(dataFolder.path() + "/" + name);
    ASSERT_TRUE(saved);
    // Row 50 lies in the upper half, so a file saved upside down would give blue here.
    EXPECT_THAT(saved->at(50, 50), isColor(kRed));
    EXPECT_TRUE(saved->isOpaque());
  }
  EXPECT_FALSE(target->save(dataFolder.path() + "/nowhere/flag.png"));
}

TEST_F(DrawingTest, ErasingLeavesNoFringeAndCopyingDoesNotDarken) {
  RenderTexture* target = canvas();
  stampAt(target, block(kRed, 100), {50, 50});
  stampAt(target, block(kBlack, 20), {20, 20}, kBlendErase);
  // Opacity 128 removes about half of the red and leaves 127 of 255. Over white that gives red 127
  // + 128 = 255 and 128 for green and blue.
  stampAt(target, block(kBlack, 20, 128), {60, 60}, kBlendErase);
  RenderTexture* copy = place(layer_, RenderTexture::create({100, 100}), {.points = {200, 50}});
  // The canvas already holds premultiplied colour. Multiplying by alpha again would turn the 127
  // of red into about 63, and the half-erased spot would show a red of 191 instead of 255.
  copy->stamp(target);

  for (const float shift : {0.0F, 150.0F}) {
    EXPECT_THAT(pixel({shift + 20, 20}), isColor(kWhite));
    EXPECT_THAT(pixel({shift + 60, 60}), isColor({255, 128, 128}));
    EXPECT_THAT(pixel({shift + 90, 10}), isColor(kRed));
  }
}

TEST_F(DrawingTest, DestinationAlphaCutsAPictureToWhatIsThere) {
  RenderTexture* target = canvas();
  stampAt(target, flag(100), {50, 50});
  // Green replaces the flag's red and blue but must not spill into its transparent half. Pixel
  // (150, 100) is point 75 across, in that half, and stays empty.
  stampAt(target, block(kGreen, 100), {50, 50}, kBlendCutToShape);
  EXPECT_THAT(pixel({25, 50}), isColor(kGreen));
  EXPECT_EQ(target->image().at(150, 100), Rgba{});
}

TEST_F(DrawingTest, ClippingNodesNestOnScreenAndInRenderTextures) {
  Sprite* leftHalf = flag(100);
  leftHalf->setPosition({50, 50});
  ClippingNode* outer = place(layer_, ClippingNode::create(leftHalf));
  // Makes the outer stencil follow the flag's alpha, so its transparent right half hides content.
  // The inner windows are opaque all over and set no threshold.
  outer->setAlphaThreshold(0.05F);
  for (const auto& [y, color] : {std::pair{20.0F, kRed}, {80.0F, kBlue}}) {
    // Each window spans x from 35 to 65, but the outer stencil ends at 50, so colour may show only
    // from 35 to 50. The checks at 40 and 60 fall on either side of that edge, and the one at y =
    // 50 lies between the windows.
    Sprite* window = block(kBlack, 30);
    window->setPosition({50, y});
    place(place(outer, ClippingNode::create(window)), ColorLayer::create(color));
  }
  place(layer_, RenderTexture::create({100, 100}), {.points = {200, 50}})->stamp(outer);

  const Image seenNow = shot();
  for (const float shift : {0.0F, 150.0F}) {
    EXPECT_THAT(pixel(seenNow, {shift + 40, 20}), isColor(kRed));
    EXPECT_THAT(pixel(seenNow, {shift + 40, 80}), isColor(kBlue));
    EXPECT_THAT(pixel(seenNow, {shift + 60, 20}), isColor(kWhite));
    EXPECT_THAT(pixel(seenNow, {shift + 40, 50}), isColor(kWhite));
  }
}

TEST_F(DrawingTest, EverythingSurvivesALostContextAndPurges) {
  RenderTexture* target = canvas();
  stampAt(target, flag(100), {50, 50});
  place(layer_, "icon.png", {.at = kCentre});
  place(layer_, Label::create("Sweet", {.size = 30, .color = kBlack}), {.at = {0.5F, 0.9F}});
  const Image before = shot();

  // The second round starts from contents that were themselves restored, so a copy that is good
  // for only one loss would be caught.
  for (int loss = 0; loss < 2; ++loss) {
    textures().purgeUnused();
    harness.loseContext();
  }
  EXPECT_TRUE(std::ranges::equal(shot().pixels(), before.pixels()));

  // New drawing on a restored canvas has to survive the next loss together with the old flag.
  stampAt(target, block(kGreen, 20), {80, 20});
  harness.loseContext();
  EXPECT_THAT(pixel({80, 20}), isColor(kGreen));
  EXPECT_THAT(pixel({25, 75}), isColor(kRed));
}

TEST_F(DrawingTest, ATextureRepeatsAccuratelyFarFromItsStart) {
  Sprite* strip = place(layer_, flag(64), {.anchor = kBottomLeft});
  // The flag repeats every 64 points, so this height holds 50,000 repeats. With y at -3,199,744
  // the top edge lands at 256, four repeats above the window's bottom: blue fills 0 to 32 and red
  // 32 to 64. Floats of this size are 0.25 apart, so small errors in the texture coordinates would
  // soon move these edges.
  strip->setTextureRect({0, 0, 128, 3'200'000});
  strip->setY(-3'199'744);
  const Image seenNow = shot();
  EXPECT_THAT(pixel(seenNow, {10, 1}), isColor(kBlue));
  EXPECT_THAT(pixel(seenNow, {74, 31}), isColor(kBlue));
  EXPECT_THAT(pixel(seenNow, {74, 33}), isColor(kRed));
  EXPECT_THAT(pixel(seenNow, {10, 255}), isColor(kRed));
  EXPECT_THAT(pixel(seenNow, {10, 257}), isColor(kWhite));
}

TEST_F(DrawingTest, ConsecutiveSpritesOfOneTextureGoOutInOneCall) {
  // The opacities run from 100 to 199, so a difference in opacity must not split the batch.
  for (int index = 0; index < 500; ++index) place(layer_, "ui_xst.png", {.at = kCentre, .opacity = 100 + index % 100});
  const size_t before = renderer().drawCalls();
  runtime().draw();
  EXPECT_EQ(renderer().drawCalls() - before, 2U);  // With the white ground.
}

TEST_F(DrawingTest, ATrimmedFrameReportsItsFullSizeAndCanBeLoadedAgainAfterAPurge) {
  ASSERT_TRUE(Image(8, 8, premultiplied(kGreen, kOpaque)).save(dataFolder.path() + "/sheet.png"));
  std::string frame;
  // An 8-pixel picture sits 32 pixels from the left of a 40-pixel frame. In points the frame is 20
  // wide and the green covers 16 to 20. No vertical offset is given, which puts it at the upper
  // edge.
  for (const auto& [key, pixels] :
       {std::pair{"width", 8}, {"height", 8}, {"left", 32}, {"fullWidth", 40}, {"fullHeight", 40}}) {
    frame += format("<key>%s</key><integer>%d</integer>", key, pixels);
  }
  const std::string sheet = dataFolder.path() + "/sheet.plist";
  Files::writeAtomically(sheet,
                         "<plist><dict><key>texture</key><string>sheet.png</string><key>frames</key><dict><key>corner"
                         "</key><dict>" +
                             frame + "</dict></dict></dict></plist>");
  ASSERT_TRUE(spriteFrames().loadSheet(sheet));
  // No sprite uses the sheet's texture yet, so the frame has to bring it back from the file when
  // it is first placed.
  textures().purgeUnused();

  EXPECT_EQ(place(layer_, "corner", {.anchor = kBottomLeft})->size(), (Size{20, 20}));
  EXPECT_THAT(pixel({18, 18}), isColor(kGreen));
  EXPECT_THAT(pixel({18, 2}), isColor(kWhite));
}

TEST_F(DrawingTest, MissingAndMalformedFilesGiveAnErrorAndDrawNothing) {
  EXPECT_EQ(Sprite::create("no/such.png"), nullptr);
  EXPECT_THAT(files().takeMissing(), testing::ElementsAre("no/such.png"));

  const std::string png = *files().read("icon.png");
  std::string huge = png;
  // The width field of a PNG occupies bytes 16 to 19, so this claims a picture more than eight
  // million pixels wide. Loading must fail instead of trying to provide that much memory.
  huge[17] = '\x7F';
  int index = 0;
  for (const std::string& bytes : {std::string(), std::string("text"), png.substr(0, 20), png.substr(0, 300), huge,
                                   std::string("\xFF\xD8\xFF\xE0\0\0\0\0\0\0\0\0\0\0", 14)}) {
    const std::string path = format("%s/broken%d.png", dataFolder.path().c_str(), ++index);
    Files::writeAtomically(path, bytes);
    EXPECT_FALSE(Image::load(path)) << path;
    EXPECT_FALSE(spriteFrames().loadSheet(path));
    EXPECT_EQ(ParticleSystem::create(path), nullptr);
    place(layer_, path, {.at = kCentre});

    // An empty optional means that the callback never ran, while one holding a null pointer means
    // that it ran and reported failure. Only the second is accepted.
    std::optional<Texture*> loaded;
    textures().loadAsync(path, [&](Texture* texture) { loaded = texture; });
    step();
    EXPECT_EQ(loaded, std::optional<Texture*>(std::in_place, nullptr));
  }
  EXPECT_THAT(pixel({160, 240}), isColor(kWhite));
}

TEST_F(DrawingTest, ParticlesStayWhereTheyWereBornAndTheSystemRemovesItself) {
  const std::string path = dataFolder.path() + "/burst.plist";
  Files::writeAtomically(path,
                         R"(<plist><dict><key>texture</key><string>icon.png</string><key>duration</key><real>0</real>
      <key>startSize</key><real>20</real><key>colors</key><string>#000000</string></dict></plist>)");
  // The Ref keeps the system alive after it leaves the layer, so its parent can still be read at
  // the end.
  const Ref<ParticleSystem> burst = place(layer_, ParticleSystem::create(path), {.points = {50, 50}});
  burst->setRemoveWhenDone(true);
  // The particles must be born before the system moves, or they would appear at the new place.
  step();
  burst->setPosition({200, 200});
  EXPECT_THAT(pixel({50, 50}), isColor(kBlack));
  EXPECT_THAT(pixel({200, 200}), isColor(kWhite));
  wait(1.1F);
  EXPECT_EQ(burst->parent(), nullptr);
}

}  // namespace
}  // namespace sweetshop
