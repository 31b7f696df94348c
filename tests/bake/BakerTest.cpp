/*
 * Runs the real baker as a separate process on small source trees and checks its outputs, its log
 * and its exit status. Each test fills a Bakery, a temporary folder with sources under in/ and
 * results under out/, then bakes and reads the results back. Baking again in the same Bakery meets
 * the earlier output, which is what the test of repeated runs relies on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "support/TempFolder.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

std::string svg(const std::string& contents) { return "<svg width='20' height='10'>" + contents + "</svg>"; }

std::string dot(const std::string& attributes) { return "<svg " + attributes + "><circle r='5'/></svg>"; }

// A folder of sources, and the real baker run on it.
class Bakery {
 public:
  Bakery() { write("art/cards/_shared.svg", svg("<g id='thumbnail-frame'/>")); }

  void write(const std::string& source, const std::string& text) const { folder_.write("in/" + source, text); }
  std::string read(const std::string& output) const { return folder_.read("out/" + output); }
  std::string path(const std::string& output) const { return folder_ / ("out/" + output); }

  bool bake() const {
    // The baker is looked for beside the test's own executable, so both must be built into the
    // same folder.
    const auto baker = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "sweetshop-bake";
    // Each run overwrites the log, so log() tells only of the last one.
    const std::string command =
        "cd '" + folder_.path() + "' && '" + baker.string() + "' --sources in --out out >log 2>&1";
    return std::system(command.c_str()) == 0;
  }
  std::string log() const { return folder_.read("log"); }
  std::string bakeAndLog() const { return bake() ? log() : "failed: " + log(); }

  // The samples of a WAV file, between -1 and 1.
  std::vector<double> samples(const std::string& output) const {
    // Skips the 44-byte header of a plain PCM WAV file; substr() throws if the file is shorter.
    const std::string bytes = read(output).substr(44);
    std::vector<int16_t> raw(bytes.size() / 2);
    std::memcpy(raw.data(), bytes.data(), raw.size() * 2);
    std::vector<double> scaled;
    for (const int16_t sample : raw) scaled.push_back(sample / 32768.0);
    return scaled;
  }

 private:
  TempFolder folder_;
};

TEST(BakerTest, NamesTheFileAndTheFault) {
  // Some cases traced: 'n: 1..2' repeats a picture whose name does not use n, so the name comes
  // twice; cx='99' lies outside the 20-wide canvas, so nothing is visible; 0..51 includes both
  // ends and makes the 52 that the fault names.
  const struct {
    std::string file;
    std::string text;
    std::string fault;
  } cases[] = {
      {"art/a.svg", "<svg>\n<g></svg>", ":2: malformed XML"},
      {"art/a.svg", svg("<svg data-name='a.png'><use href='#elsewhere'/></svg>"),
       "a.png: unresolved reference #elsewhere"},
      {"art/a.svg", svg(dot("data-name='a.png' fill='url(#none)'")), "a.png: unresolved reference #none"},
      {"art/a.svg", svg(dot("data-name='a.png' color='{c}'")), "no variable \"c\""},
      {"art/a.svg", svg("<svg data-name='a.png'><use href='a.png'/></svg>"), "draws itself"},
      {"art/a.svg", svg(dot("data-name='a.png' data-for='n: 1..2'")), "a.png is given twice"},
      {"art/a.svg", svg("<svg data-name='a.png'><circle cx='99' r='5'/></svg>"), "a.png: the picture is empty"},
      {"art/a.svg", svg(dot("data-name='../../a.png'")), "not a path inside the package"},
      {"art/cards/cats/1-a.svg", svg("<circle cx='50' cy='50' r='30'/><circle cx='52' cy='50' r='30'/>"),
       "finger:\n  region 1,"},
      {"art/cards/cats/1-a.svg", svg("<circle data-for='i: 0..51' cx='{20+i%10*30}' cy='{20+floor(i/10)*30}' r='12'/>"),
       "not 52"},
      {"sound/a.txt", "[a.mp3]\nat 0 = synth .1 sine 440 vol 0", "silent"},
      {"sound/a.txt", "[a.mp3]\nat 0 = synth sine 440", "does not end"},
      {"sound/a.txt", "[low.mp3]\nat 0 = synth .24 triangle 260/200 fade q .01 .24 .14",
       "[low.mp3]: the mean of its samples is -0.08"},
      {"sound/a.txt", "[high.mp3]\nat 0 = synth .24 square 260/200 fade q .01 .24 .14",
       "[high.mp3]: the mean of its samples is 0.08"},
      {"sound/a.abc", "X:1\nF:a.mp3\nM:4/4\nL:1/4\nK:C\nCDEF|CDE|CDEF|", "Warning"},
      {"lang/a.txt", "key | one | | three", "three translations"},
      {"lang/a.txt", "key | a | b | c\nkey | a | b | d", "given twice with different texts"},
      {"lang/a.txt", "key | a; b | b | c", "semicolon"},
      {"particles/a.txt", "[a.plist]\ntexture = spark.png", "\"spark.png\" is not a packaged picture"},
  };
  for (const auto& [file, text, fault] : cases) {
    const Bakery bakery;
    // The id exists here, in an ordinary file of the same folder, and the reference to it must
    // still fail.
    bakery.write("art/other.svg", svg("<circle id='elsewhere' r='5'/>"));
    bakery.write(file, text);
    EXPECT_THAT(bakery.bakeAndLog(), AllOf(HasSubstr("failed: " + file), HasSubstr(fault)));
  }
}

TEST(BakerTest, RedoesOnlyWhatChangedAndRemovesWhatIsGone) {
  const Bakery bakery;
  const std::string user = "<svg data-name='user.png'><use href='#shared'/></svg>";
  bakery.write("art/library/shapes.svg", svg("<circle id='shared' r='5'/>"));
  bakery.write("art/a.svg", svg(user + dot("data-name='old/plain.jpg'")));
  ASSERT_TRUE(bakery.bake()) << bakery.log();
  // JPEG data opens with FF D8, so this shows that the name's ending decides the format.
  EXPECT_TRUE(bakery.read("sd/old/plain.jpg").starts_with("\xFF\xD8"));
  EXPECT_EQ(bakery.bakeAndLog(), "");

  const std::string before = bakery.read("sd/user.png");
  bakery.write("art/library/shapes.svg", svg("<circle id='shared' r='7'/>"));
  // There are two pictures, but only user.png draws the changed shape.
  EXPECT_EQ(bakery.bakeAndLog(), "Baked 1 files\n");
  EXPECT_NE(bakery.read("sd/user.png"), before);

  std::filesystem::remove(bakery.path("sd/user.png"));
  bakery.write("art/a.svg", svg(user));
  // The one file is user.png, whose output was deleted. plain.jpg has left the source, so its
  // output goes, and its emptied folder too.
  EXPECT_EQ(bakery.bakeAndLog(), "Baked 1 files\n");
  EXPECT_FALSE(std::filesystem::exists(bakery.path("sd/old")));
  EXPECT_THAT(bakery.read("index.txt"), AllOf(HasSubstr("\nsd/user.png\n"), Not(HasSubstr("plain"))));

  bakery.write("art/a.svg", svg("<svg data-name='user.png'/>"));
  EXPECT_FALSE(bakery.bake());
  EXPECT_FALSE(bakery.bake()) << "a fault must not be remembered as baked";
}

TEST(BakerTest, ShorthandDrawsWhatItStandsFor) {
  const Bakery bakery;
  bakery.write("art/scene/_shapes.svg", svg(R"(
      <palette leaf="#6cc551"/><style>.green { fill: leaf; opacity: .5 }</style>
      <rect id="bar" data-params="w h={w*2}" width="{w}" height="{h}" class="green" opacity="1"/>)"));
  // The path in long.png spells out the result. For i = 1 the bar is 1 wide and 2 high, 2 to the
  // right of the canvas's middle at 10, so it spans 12 to 13 and its mirror image 7 to 8. For i =
  // 2 the spans are 16 to 18 and 2 to 4. The colour is full because the element's opacity of 1
  // beats the class's .5.
  bakery.write("art/scene/a.svg", svg(R"(
      <svg data-name="short.png" data-origin="top"><use data-for="i: 1..2" href="#bar" x="{i*4-2}" w="{i}" data-mirror=""/></svg>
      <svg data-name="borrowed.png"><use href="short.png" x="10"/></svg>
      <svg data-name="long.png"><path d="M12 0h1v2h-1zM16 0h2v4h-2zM7 0h1v2H7zM2 0h2v4H2z" fill="#6cc551"/></svg>)"));
  ASSERT_TRUE(bakery.bake()) << bakery.log();
  EXPECT_EQ(bakery.read("sd/short.png"), bakery.read("sd/long.png"));
  EXPECT_EQ(bakery.read("sd/borrowed.png"), bakery.read("sd/long.png"));
}

TEST(BakerTest, SoundsLeaveHeadroomAndLoopWithoutASeam) {
  const Bakery bakery;
  bakery.write("sound/a.txt",
               "[once.wav]\nat 0 for i: 1..3 = synth .2 square 90\n[hum.wav]\nat 0 = synth 1 sine 101.3\nloop = yes");
  bakery.write("sound/a.abc", "X:1\nF:tune.wav\n%%loop\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 11\nCDEF|G2z2|");
  ASSERT_TRUE(bakery.bake()) << bakery.log();

  const std::vector<double> once = bakery.samples("once.wav");
  // Three equal square waves start together, and even their sum must stay below a third of full
  // scale.
  EXPECT_LT(std::ranges::max(once), 1.0 / 3);
  EXPECT_GT(std::ranges::max(once), 0.05);
  EXPECT_NEAR(once.back(), 0, 0.001);
  const std::vector<double> hum = bakery.samples("hum.wav");
  // One second of 101.3 Hz is not a whole number of cycles, so the ends would not meet by
  // themselves.
  EXPECT_NEAR(hum.back(), hum.front(), 0.003);
  // Eight quarter notes at 120 a minute last 4 seconds. The closing rest counts, or the loop would
  // come round too early.
  EXPECT_EQ(bakery.samples("tune.wav").size(), 4 * 44100U);
}

TEST(BakerTest, GathersTextsByLanguage) {
  const Bakery bakery;
  // An equals sign repeats the key as the text, quotes keep a blank at the end, and a written \n
  // becomes a line break.
  bakery.write("lang/a.txt", "# Greetings\nHi | = | 你好 | やあ\nbye | \"That's all \" | 再\\n见 | またね");
  // The same row in a second file is allowed and gives one entry.
  bakery.write("lang/b.txt", "Hi | Hi | 你好 | やあ");
  ASSERT_TRUE(bakery.bake()) << bakery.log();
  EXPECT_EQ(bakery.read("en.txt"), "\"Hi\" = \"Hi\";\n\"bye\" = \"That's all \";\n");
  EXPECT_EQ(bakery.read("zh.txt"), "\"Hi\" = \"你好\";\n\"bye\" = \"再\n见\";\n");
}

}  // namespace
