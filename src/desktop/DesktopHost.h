#pragma once

#include <map>

#include "bridge/Host.h"
#include "desktop/services/Programs.h"
#include "engine/Engine.h"

namespace sweetshop::desktop {

inline constexpr auto kIcon = "icon.png";

struct HostSetup {
  std::vector<std::string> startCommand;  // What the shortcut runs.
  // Each may be empty.
  std::string portalAddress;
  std::string ratingAddress;
  std::string feedbackAddress;
  Callback leave;
};

// The device's services, as a Linux desktop has them. It is the game's host for as long as it lives.
class DesktopHost : public Host {
 public:
  explicit DesktopHost(HostSetup setup);
  ~DesktopHost() override;

  std::optional<Value> call(std::string_view method, std::string_view signature,
                            std::span<const Value> arguments) override;

  // Sends the reminders that are due and hears of programs that failed. To be called often, also in the background.
  void poll();
  // For the back key. False when no dialog is open, so that the key is the game's.
  bool closeTopDialog();

 private:
  using Arguments = std::span<const Value>;

  struct Reminder {
    std::string message;
    double due = 0;
  };

  std::optional<Value> answer(std::string_view method) const;
  bool perform(std::string_view method, Arguments arguments);

  void askToLeave();
  void playVideo();
  void saveToAlbum(const std::string& picture);
  void mail(const std::vector<std::string>& options);
  void mailFeedback();
  void share(const std::string& picture);
  void browse(const std::string& address);
  void addShortcut();
  void remind(const std::string& message);

  HostSetup setup_;
  Programs programs_;
  std::map<int, Reminder> reminders_;
};

}  // namespace sweetshop::desktop
