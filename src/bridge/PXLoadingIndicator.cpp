/*
 * Passes show and hide to the host; the finishing call reuses hide, so the host needs no third
 * method.
 */
#include "bridge/PXLoadingIndicator.h"

#include "bridge/HostCall.h"

namespace sweetshop::PXLoadingIndicator {

void showLoadingIndicator() { callHost("showLoadingIndicator"); }
void hideLoadingIndicator() { callHost("hideLoadingIndicator"); }
void displayComplated(const std::string& /*text*/) { hideLoadingIndicator(); }

}  // namespace sweetshop::PXLoadingIndicator
