#pragma once

#include <string>

// The host's methods that belong to none of the wrapper groups, under their own names.
namespace sweetshop::PXJni {

// Asks the player whether to leave the game.
void showExitConfirmDlg();

void loadAD();
void setADPosition(bool top);
void loadChartBoost();
void cacheInterstritial();
void showInterstritial();

bool canShare();
void gotoCheckingIsFBLike();
void sendFBFeedDialog();
void shareResultToFB(const std::string& text);
void askForHelpToFB(const std::string& text);

void setBonusNotification(const std::string& message, const std::string& key, int seconds);
void setOpenAppNotification(const std::string& message, const std::string& key, int seconds);
void setLocalNotification(const std::string& message, const std::string& key, int seconds);
void cancelLocalNotification(int id);

}  // namespace sweetshop::PXJni
