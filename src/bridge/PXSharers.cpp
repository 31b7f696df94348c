/*
 * Sends a picture's path to one of the host's sharing methods, and lends the loading indicator
 * under a second pair of names.
 */
#include "bridge/PXSharers.h"

#include "bridge/HostCall.h"
#include "bridge/PXLoadingIndicator.h"

namespace sweetshop::PXSharers {

void saveToAlbumWithFile(const std::string& path) { callHost("saveToAlbumWithFile", path); }
void shareByEmailWithFile(const std::string& path) { callHost("shareByEmailWithFile", path); }
// The host's names for this and the next method differ from the game's.
void shareToTwitterWithFile(const std::string& path) { callHost("shareByTwitterWithFile", path); }
void shareToFaceBookWithFile(const std::string& path) { callHost("shareByFacebookWithFile", path); }
void shareImage(const std::string& path, int /*x*/, int /*y*/) { callHost("shareImage", path); }
void showPickPhotoWindow() { callHost("showPickPhotoWindow"); }

void showActivity(const std::string& /*text*/) { PXLoadingIndicator::showLoadingIndicator(); }
// Ends an indicator started through PXLoadingIndicator too, as both use the same host methods and
// keep no count.
void hideActivity() { PXLoadingIndicator::hideLoadingIndicator(); }

}  // namespace sweetshop::PXSharers
