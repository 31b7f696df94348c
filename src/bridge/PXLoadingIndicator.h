#pragma once

#include <string>

// The host's sign that the game is busy.
namespace sweetshop::PXLoadingIndicator {

void showLoadingIndicator();
void hideLoadingIndicator();
// Hides it too; the host is not given the text.
void displayComplated(const std::string& text);

}  // namespace sweetshop::PXLoadingIndicator
