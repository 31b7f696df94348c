/*
 * Answers the game's calls to its device with what a Linux desktop offers. A call brings a method
 * name and a signature, and the signature decides whether it goes to answer, which looks up a
 * value, or to perform, which acts. Outside programs are started without waiting for them, so
 * their failures come to light in poll, which also sends the reminders that fall due. The player's
 * loop has to keep calling poll, or neither happens.
 */
#include "desktop/DesktopHost.h"

#include <algorithm>

#include "bridge/JSBCommonFunctions.h"
#include "desktop/BuildSettings.h"
#include "desktop/services/Album.h"
#include "desktop/services/Shortcut.h"
#include "desktop/services/UserFolders.h"
#include "desktop/ui/Dialogs.h"
#include "desktop/ui/Notice.h"
#include "desktop/ui/VideoPause.h"
#include "engine/core/Device.h"
#include "engine/storage/Files.h"
#include "kit/KrLanguages.h"

namespace sweetshop::desktop {
namespace {

// The types that a video's end is reported with.
constexpr int kVideoClosedEarly = 0;
constexpr int kVideoWatched = 1;

// perform reports success for these names, so that the game gets a value back; any other name it
// does not know gives false.
constexpr std::string_view kAnalytics[] = {"startGAIScreenForApp", "flurryLogEventForApp", "flurryEndTimedEventForApp"};

// Being absolute, such a path cannot be taken for an option.
bool isPictureFile(const std::string& path) { return path.starts_with('/') && files().exists(path); }

// Takes the key of a text, not the text itself.
void apologise(const char* key) { Notice::show(Notice::Mood::kSorry, localized(key)); }

}  // namespace

DesktopHost::DesktopHost(HostSetup setup) : setup_(std::move(setup)) {
  setHost(this);
  setMessageBoxHandler([](const std::string& text, const std::string& title) {
    make<MessageDialog>(localized(title), localized(text))->show();
  });
}

// The host is registered by a bare pointer to this object, so the registration must end here.
DesktopHost::~DesktopHost() {
  setMessageBoxHandler({});
  setHost(nullptr);
}

std::optional<Value> DesktopHost::call(std::string_view method, std::string_view signature, Arguments arguments) {
  // A signature ends with its return type, as in the JNI's "()V", where V is void. A void method
  // that was performed returns an empty Value, which leaves nullopt to mean that the call was not
  // handled.
  if (!signature.ends_with('V')) return answer(method);
  return perform(method, arguments) ? std::optional(Value()) : std::nullopt;
}

std::optional<Value> DesktopHost::answer(std::string_view method) const {
  if (method == "getAppName") return kGameName;
  if (method == "getAppVersion") return kVersion;
  if (method == "getLanguageCode") return deviceLanguage();
  if (method == "didAddToScreen") return shortcutExists();
  if (method == "isRewardedVideoReady" || method == "isVideoOnlyReady") return true;
  // There is no boost to switch on, and this answer keeps the game from offering one unasked.
  if (method == "isChargingBoostOpen") return true;
  return std::nullopt;
}

bool DesktopHost::perform(std::string_view method, Arguments arguments) {
  // Without arguments this is an empty string, which isPictureFile turns down because it does not
  // start with '/'.
  const std::string first = arguments.empty() ? "" : arguments.front().asString();
  logInfo("%s %s", std::string(method).c_str(), first.c_str());
  if (method == "showExitConfirmDlg") {
    askToLeave();
  } else if (method == "showRewardedVideo" || method == "showVideoOnly") {
    playVideo();
  } else if (method == "saveToAlbumWithFile") {
    saveToAlbum(first);
  } else if (method == "shareByEmailWithFile") {
    isPictureFile(first) ? mail({"--attach", first}) : apologise("desktop_no_mail");
  } else if (method == "sendRatingEmail") {
    mailFeedback();
  } else if (method == "shareImage") {
    share(first);
  } else if (method == "open3058wUrl") {
    browse(setup_.portalAddress);
  } else if (method == "gotoRateApp") {
    browse(setup_.ratingAddress);
  } else if (method == "addToScreen") {
    addShortcut();
  } else if (method == "setNotificationNew" && arguments.size() == 4) {
    // The third argument is the delay in seconds and the fourth the reminder's id: a delay of 60
    // at wall clock 1000 is due at 1060. The same id again replaces the earlier reminder. The
    // exact count in the condition guards the indexing; with another count the call ends in the
    // last branch and gives false.
    reminders_[arguments[3].asInt()] = {first, wallClock() + arguments[2].asInt()};
  } else if (method == "cancelAllNotificationNew") {
    reminders_.clear();
  } else if (method == "showChargingBoostAlert") {
    apologise("desktop_not_available");
  } else {
    // The line in the log is all that becomes of these.
    return std::ranges::count(kAnalytics, method) > 0;
  }
  return true;
}

void DesktopHost::poll() {
  programs_.poll();
  // A reminder leaves the map in the same pass that sends it, so it is sent once. remind must not
  // touch reminders_, which is being walked here.
  std::erase_if(reminders_, [this](const auto& entry) {
    const bool isDue = wallClock() >= entry.second.due;
    if (isDue) remind(entry.second.message);
    return isDue;
  });
}

bool DesktopHost::closeTopDialog() {
  Modal* top = Modal::top();
  if (top) top->dismiss();
  return top != nullptr;
}

void DesktopHost::askToLeave() {
  // While any dialog is open the request is dropped, so exit dialogs cannot pile up.
  if (!Modal::top()) make<ExitDialog>(setup_.leave)->show();
}

void DesktopHost::playVideo() {
  // Only a video that is already on top blocks another; a different dialog does not. With no
  // dialog at all the cast gives null too.
  if (dynamic_cast<VideoPause*>(Modal::top())) return;
  make<VideoPause>([](bool watched) {
    JSBCommonFunctions::getInstance()->videoDismiss(watched ? kVideoWatched : kVideoClosedEarly);
  })->show();
}

void DesktopHost::saveToAlbum(const std::string& picture) {
  const std::string album = userPicturesFolder() + '/' + kGameName;
  if (isPictureFile(picture) && copyIntoAlbum(picture, album)) {
    Notice::show(Notice::Mood::kDone, localized("desktop_saved") + '\n' + withHomeAbbreviated(album));
  } else {
    apologise("desktop_not_saved");
  }
}

void DesktopHost::mail(const std::vector<std::string>& options) {
  std::vector<std::string> command{"xdg-email", "--subject", kGameName};
  command.insert(command.end(), options.begin(), options.end());
  // The apology comes at once if xdg-email cannot be started, and from a later poll if it exits
  // with an error.
  programs_.start(command, [] { apologise("desktop_no_mail"); });
}

void DesktopHost::mailFeedback() {
  setup_.feedbackAddress.empty() ? apologise("desktop_no_address") : mail({setup_.feedbackAddress});
}

void DesktopHost::share(const std::string& picture) {
  const auto fail = [] { apologise("desktop_no_viewer"); };
  // A missing picture and a viewer that fails end in the same apology.
  isPictureFile(picture) ? programs_.start({"xdg-open", picture}, fail) : fail();
}

void DesktopHost::browse(const std::string& address) {
  if (address.empty()) return apologise("desktop_no_page");
  programs_.start({"xdg-open", address}, [] { apologise("desktop_no_browser"); });
}

void DesktopHost::addShortcut() {
  // An icon that is not found does not stop the shortcut from being written.
  if (writeShortcut(setup_.startCommand, files().find(kIcon).value_or(""))) {
    Notice::show(Notice::Mood::kDone, localized("desktop_shortcut"));
  } else {
    apologise("desktop_no_shortcut");
  }
}

void DesktopHost::remind(const std::string& message) {
  const std::string icon = files().find(kIcon).value_or("");
  // The "--" ends the options, so a message that begins with a dash is still taken as text. The
  // message is kept as a key and localized only now. With no callback, a failure to notify is
  // logged and nothing more.
  programs_.start({"notify-send", "--app-name", kGameName, "--icon", icon, "--", kGameName, localized(message)}, {});
}

}  // namespace sweetshop::desktop
