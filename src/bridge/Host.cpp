/*
 * Holds the current host as a bare pointer, which must be reset before that host is destroyed, and
 * routes message boxes to it.
 */
#include "bridge/Host.h"

#include "bridge/HostCall.h"
#include "engine/core/Device.h"

namespace sweetshop {
namespace {

Host* currentHost = nullptr;

void showInHost(const std::string& text, const std::string& title) { callHost("showMessageBox", text, title); }

}  // namespace

void setHost(Host* host) {
  currentHost = host;
  engine::setMessageBoxHandler(host != nullptr ? showInHost : nullptr);
}

Host* host() { return currentHost; }

}  // namespace sweetshop
