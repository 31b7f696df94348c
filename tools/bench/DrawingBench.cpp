// A background with sprites on it, drawn in turns by the engine and by SDL_Renderer's GLES2 back end.

#include <GLES2/gl2.h>
#include <SDL.h>

#include <map>

#include "app/Program.h"
#include "bench/Apart.h"
#include "bench/Stopwatch.h"
#include "engine/Engine.h"
#include "engine/Runtime.h"
#include "engine/Window.h"
#include "engine/storage/Files.h"

namespace sweetshop::bench {
namespace {

constexpr PixelSize kFrame{640, 960};
constexpr auto kBackground = "uiall/uiall_bj_1.jpg";
constexpr std::array kSprites{"ui/ui_gb.png", "ui_xst.png", "extensions/adModule/dropCoin/ui_jbd.png",
                              "ui/ui_jt_1.png"};

// Draws the sprites of an engine's scene, at the same places and with the same pictures and filtering.
class Peer {
 public:
  // The hints come first because SDL reads them when it creates the renderer and its textures. One
  // check covers both failures: without a window the renderer stays null.
  Peer() {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    window_ = SDL_CreateWindow("", 0, 0, kFrame.width, kFrame.height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    renderer_ = window_ ? SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer_) throw std::runtime_error(SDL_GetError());
  }
  ~Peer() {
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
  }

  // Takes over the places of the scene's children in their order, in which draw then paints them.
  // Each child must be a Sprite, as the cast is not checked.
  void copy(const Scene& scene) {
    for (const Node* node : scene.children()) {
      const Rect box = node->boundingBox();
      // The engine measures y upwards and SDL downwards: in a scene 480 high, a box whose top is
      // at 140 starts 340 below the upper edge.
      quads_.push_back({texture(static_cast<const Sprite*>(node)->pictureName()),
                        {box.x * kPixelsPerPoint, (scene.height() - box.top()) * kPixelsPerPoint,
                         box.width * kPixelsPerPoint, box.height * kPixelsPerPoint}});
    }
    // Making the textures has left the renderer's own context current. makeCurrent needs it, so
    // copy must run first.
    context_ = SDL_GL_GetCurrentContext();
  }

  void makeCurrent() { SDL_GL_MakeCurrent(window_, context_); }

  void draw() {
    for (const auto& [picture, area] : quads_) SDL_RenderCopyF(renderer_, picture, nullptr, &area);
    // Batching holds the copies back until a flush; without it they could fall outside the timed
    // part.
    SDL_RenderFlush(renderer_);
  }

 private:
  // With the cheapest blending that is right: none for an opaque picture, premultiplied for the rest.
  SDL_Texture* texture(const std::string& name) {
    // A reference into the map, so that assigning `known` below stores the texture for the next
    // sprite with this picture.
    SDL_Texture*& known = textures_[name];
    if (known) return known;
    Image image = Image::load(name).value();
    image.premultiply();
    known =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width(), image.height());
    SDL_UpdateTexture(known, nullptr, image.pixels().data(), image.width() * static_cast<int>(sizeof(Rgba)));
    // Colours are multiplied by alpha already, so the source counts in full: half-transparent
    // white over a grey of 0.2 gives 0.5 + 0.2 * 0.5 = 0.6.
    const SDL_BlendMode over =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    SDL_SetTextureBlendMode(known, image.isOpaque() ? SDL_BLENDMODE_NONE : over);
    return known;
  }

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_GLContext context_ = nullptr;
  std::map<std::string, SDL_Texture*> textures_;
  std::vector<std::pair<SDL_Texture*, SDL_FRect>> quads_;
};

Scene* scatteredSprites(size_t count) {
  // A fixed seed scatters the sprites alike in every run.
  seedRandom(1);
  Scene* scene = Scene::create();
  place(scene, kBackground, {.at = kCentre});
  for (size_t index = 0; index < count; ++index) {
    // Sprites with the same picture follow one another: of 150, indices 0 to 37 take the first
    // picture, and 38 begins the second.
    place(scene, kSprites[index * kSprites.size() / count], {.at = {randomUnit(), randomUnit()}});
  }
  return scene;
}

void drawInTurns(size_t sprites, Figures& figures) {
  const auto window = Window::openOffscreen(kFrame);
  if (!window) throw std::runtime_error(Window::lastError());
  // Kept because the peer makes its own context current.
  SDL_GLContext context = SDL_GL_GetCurrentContext();
  files().setAssetFolder(assetFolderOfProgram());
  files().addSearchPath("sd");
  runtime().launch(kFrame, nullptr);
  stage().push(scatteredSprites(sprites));
  runtime().step();

  Peer peer;
  peer.copy(*stage().runningScene());
  Stopwatch ours;
  Stopwatch theirs;
  // Taking turns spreads changes in the machine's load over both sides. Switching contexts stays
  // outside the timing.
  for (int round = 0; round < 201; ++round) {
    SDL_GL_MakeCurrent(window->handle(), context);
    ours.time([] {
      runtime().draw();
      // Waits for the GPU, or else little more than the issuing of commands would be timed.
      glFinish();
    });
    peer.makeCurrent();
    theirs.time([&] {
      peer.draw();
      glFinish();
    });
  }
  figures = {{"engine_ms", ours.milliseconds()},
             {"sdl_ms", theirs.milliseconds()},
             {"ratio", ours.milliseconds() / theirs.milliseconds()}};
}

void drawSprites(benchmark::State& state) {
  for ([[maybe_unused]] auto round : state)
    runApart(state, [&](Figures& figures) { drawInTurns(state.range(0), figures); });
}

BENCHMARK(drawSprites)->Arg(150)->Arg(2000)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sweetshop::bench
