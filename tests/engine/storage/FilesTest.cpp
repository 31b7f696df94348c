/*
 * Exercises file lookup, the list of missing names, the check of the asset folder against its
 * index, and atomic writing, all inside a temporary folder. Lookup prefers search paths to the
 * root, and a failed write must leave the folder as it was.
 */
#include "engine/storage/Files.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "support/FullDisk.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;

class FilesTest : public testing::Test {
 protected:
  FilesTest() { store.setAssetFolder(folder.path()); }

  TempFolder folder;
  Files store;
};

TEST_F(FilesTest, SearchPathsComeBeforeTheRootEvenForANameAlreadyFound) {
  folder.write("ui/a.txt", "root");
  folder.write("sd/ui/a.txt", "sd");
  folder.write("b.txt", "only in the root");
  EXPECT_EQ(store.read("ui/a.txt"), "root");
  // The name has already been found in the root, so adding a path must also discard any remembered
  // result.
  store.addSearchPath("sd");
  EXPECT_EQ(store.read("ui/a.txt"), "sd");
  EXPECT_EQ(store.find("b.txt"), folder / "b.txt");
}

TEST_F(FilesTest, OnlyPackagedNamesThatWereNeededCountAsMissing) {
  const std::string photo = folder.write("photos/1.jpg", "picture");
  EXPECT_EQ(store.find(photo), photo);
  std::filesystem::remove(photo);
  EXPECT_FALSE(store.find(photo));
  // Asking whether a file exists is not a need, so this name stays off the list. A full path that
  // has vanished, like the photo, is not listed either, and a name needed twice appears once.
  EXPECT_FALSE(store.exists("optional.png"));
  EXPECT_FALSE(store.find("needed.png"));
  EXPECT_FALSE(store.read("needed.png"));
  EXPECT_FALSE(store.read("photos"));

  EXPECT_THAT(store.takeMissing(), ElementsAre("needed.png", "photos"));
  EXPECT_THAT(store.takeMissing(), ElementsAre());
}

TEST_F(FilesTest, TheIndexShowsAnIncompleteAssetFolder) {
  EXPECT_THAT(store.checkAssetFolder(), Optional(HasSubstr("index.txt")));
  folder.write("index.txt", "a.png\nsd/b c.png\nd.png\n");
  folder.write("a.png", "");
  // Two of the three names are absent: the first is named and the other counted. Each line is one
  // name, spaces included.
  EXPECT_THAT(store.checkAssetFolder(), Optional(HasSubstr("lacks sd/b c.png and 1 more")));
  folder.write("sd/b c.png", "");
  folder.write("d.png", "");
  EXPECT_EQ(store.checkAssetFolder(), std::nullopt);
}

TEST_F(FilesTest, AFailedWriteKeepsTheOldFileAndLeavesNoLitter) {
  store.setWritableFolder(folder / "new/saved");
  const std::string path = store.writablePath() + "screen.png";
  ASSERT_TRUE(Files::writeAtomically(path, "old"));
  {
    // Room for 100 bytes makes the write of 1000 fail. The limit ends with this block, before the
    // old content is checked.
    const FullDisk full(100);
    EXPECT_FALSE(Files::writeAtomically(path, std::string(1000, 'x')));
  }
  EXPECT_EQ(folder.read("new/saved/screen.png"), "old");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(store.writablePath()), {}), 1);
  EXPECT_FALSE(Files::writeAtomically(folder / "absent/screen.png", "new"));
}

}  // namespace
}  // namespace engine
