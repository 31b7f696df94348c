#pragma once

#include <string>

#include "bridge/HostCall.h"

namespace sweetshop::PXTwitter {

inline void shareResult(const std::string& text) { callHost("shareResultToTwitter", text); }
inline void askForHelp(const std::string& text) { callHost("askForHelpToTwitter", text); }

}  // namespace sweetshop::PXTwitter
