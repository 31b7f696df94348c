/*
 * Starts the game on a settings database made of 4096 letters x and expects the start scene and
 * one message box in Chinese.
 */
#include "support/GameTest.h"

namespace sweetshop {
namespace {

using DamagedProgressTest = GameTest;

TEST_F(DamagedProgressTest, TheGameStartsAndSaysSoInThePlayersLanguage) {
  dataFolder.write("settings.db", std::string(4096, 'x'));
  launch({.language = "zh"});
  EXPECT_EQ(screen(), "StartScene");
  ASSERT_EQ(calls("showMessageBox").size(), 1U);
  EXPECT_THAT(calls("showMessageBox")[0][0].asString(), testing::HasSubstr("存档损坏"));
}

}  // namespace
}  // namespace sweetshop
