/*
 * Checks the picture names built from the resource table and the flags that lock mini-game items.
 * The purchase test plays the whole path, from picking a locked topping through the offer to using
 * it.
 */
#include "cooking/kit/ChoiceScene.h"
#include "drive/Finishing.h"
#include "kit/extras/KrMiniGameIAP.h"
#include "kit/extras/KrResources.h"
#include "support/GameTest.h"

namespace sweetshop {
namespace {

using KrMiniGameIAPTest = GameTest;

TEST(KrResourcesTest, NamesComeFromThePatternsAndAMissingNumberGivesNone) {
  const KrResources& table = *KrResources::shareResouces();
  EXPECT_EQ(table.thumbnails()[4].getFileName(3, true), "sl_st_z3.png");
  EXPECT_EQ(table.thumbnails()[4].getFileName(3, false), "sl_st_y3.png");
  EXPECT_EQ(table.thumbnails()[2].getFileName(3, false), "sl_fst3.png");
  EXPECT_FALSE(table.thumbnails()[2].isMiddleIndexable());

  const KrItems twoNumbers = table.fullImages()[0];
  EXPECT_TRUE(twoNumbers.isMiddleIndexable());
  EXPECT_EQ(twoNumbers.getFileName(2, 4, true), "ztp_dmz2_4.png");
  // This pattern needs two numbers; given one, it yields an empty name and not a half-filled one.
  EXPECT_EQ(twoNumbers.getFileName(2, true), "");

  // The table is fetched anew after the clear, not read through the reference taken above.
  KrResources::clearResources();
  EXPECT_EQ(KrResources::shareResouces()->fullImages().size(), 7U);
}

TEST_F(KrMiniGameIAPTest, AnItemIsLockedUntilItsFlagIsStored) {
  Node* character = plainLayer();
  // The tag says which item is meant. Its flag is stored as KeySelectBody_4, and the level with
  // the same number stays locked.
  character->setTag(4);
  EXPECT_TRUE(KrMiniGameIAP::isMiniGameIAPCharacter(4));
  KrMiniGameIAP::setMiniGameIAPCharacter(character);
  EXPECT_FALSE(KrMiniGameIAP::isMiniGameIAPCharacter(4));
  EXPECT_TRUE(KrMiniGameIAP::isMiniGameIAPLevel(4));
  EXPECT_EQ(storedAfterRestart("KeySelectBody_4"), Value(true));
}

TEST_F(KrMiniGameIAPTest, APurchaseUnlocksTheToppingThatWasOfferedLast) {
  open("ChocolateDecorateScene");
  // Nothing has been offered yet, so this purchase has no topping to unlock and must do no harm.
  node<ChoiceScene>()->purchaseFinished(nullptr);
  drive::pickTopping(*this, 2, 5);
  wait(1);
  // The offer is closed before the purchase ends, so the scene has to remember which topping it
  // was for.
  tap("ui/ui_gb_3.png");
  wait(1);
  node<ChoiceScene>()->purchaseFinished(nullptr);
  EXPECT_FALSE(KrMiniGameIAP::isMiniGameIAPProTools(1205));
  drive::pickTopping(*this, 2, 5);
  EXPECT_TRUE(sees("zl/sg/zl_sg_sg_6.png"));
}

}  // namespace
}  // namespace sweetshop
