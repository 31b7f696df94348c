/*
 * Thin wrappers that pass the game's requests for dialogs, ads, sharing and reminders to the host
 * by method name. They keep no state and need no order among themselves. With the Java host a name
 * is looked up together with its parameter types, so a change on one side must be made on the
 * other.
 */
#include "bridge/PXJni.h"

#include "bridge/HostCall.h"

namespace sweetshop::PXJni {

void showExitConfirmDlg() { callHost("showExitConfirmDlg"); }

void loadAD() { callHost("loadAD"); }
void setADPosition(bool top) { callHost("setADPosition", top); }
void loadChartBoost() { callHost("loadChartBoost"); }
void cacheInterstritial() { callHost("cacheInterstritial"); }
void showInterstritial() { callHost("showInterstritial"); }

// The only wrapper here with an answer, so it names bool to callHost.
bool canShare() { return callHost<bool>("canShare"); }
void gotoCheckingIsFBLike() { callHost("gotoCheckingIsFBLike"); }
void sendFBFeedDialog() { callHost("sendFBFeedDialog"); }
void shareResultToFB(const std::string& text) { callHost("shareResultToFB", text); }
void askForHelpToFB(const std::string& text) { callHost("askForHelpToFB", text); }

void setBonusNotification(const std::string& message, const std::string& key, int seconds) {
  callHost("setBonusNotification", message, key, seconds);
}

void setOpenAppNotification(const std::string& message, const std::string& key, int seconds) {
  callHost("setOpenAppNotification", message, key, seconds);
}

void setLocalNotification(const std::string& message, const std::string& key, int seconds) {
  callHost("setLocalNotification", message, key, seconds);
}

// Works by a number, not by the text key that the three setters above take.
void cancelLocalNotification(int id) { callHost("cancelLocalNotification", id); }

}  // namespace sweetshop::PXJni
