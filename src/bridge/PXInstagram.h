/*
 * Passes ready-made share texts straight to the host, which alone decides how they are posted.
 */
#pragma once

#include <string>

#include "bridge/HostCall.h"

namespace sweetshop::PXInstagram {

inline void shareResult(const std::string& text) { callHost("shareResultToInstagram", text); }
inline void askForHelp(const std::string& text) { callHost("askForHelpToInstagram", text); }

}  // namespace sweetshop::PXInstagram
