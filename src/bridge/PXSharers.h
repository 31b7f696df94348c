#pragma once

#include <cstddef>
#include <string>

// Hands a picture, by its full path, to the host's album, mail composer or sharing.
namespace sweetshop::PXSharers {

void saveToAlbumWithFile(const std::string& path);
void shareByEmailWithFile(const std::string& path);
void shareToTwitterWithFile(const std::string& path);
void shareToFaceBookWithFile(const std::string& path);
// The host is given only the path.
void shareImage(const std::string& path, int x = 0, int y = 0);
void showPickPhotoWindow();

// The loading indicator; the host is not given the text.
void showActivity(const std::string& text);
void hideActivity();

// Accepted from a host, and of no effect in this game.
inline void photoIsPickedWithPath(const std::string& /*path*/) {}
inline void photoIsPickedWithData(const void* /*data*/, size_t /*size*/) {}

}  // namespace sweetshop::PXSharers
