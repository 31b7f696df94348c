#pragma once

#include <functional>
#include <string>

// What the host tells the engine about the machine.
namespace engine {

// A two-letter code such as "en", "zh" or "ja".
const std::string& deviceLanguage();
void setDeviceLanguage(std::string code);

using MessageBoxHandler = std::function<void(const std::string& text, const std::string& title)>;

// Has the host show a message, or logs it when the host has given no handler.
void showMessageBox(const std::string& text, const std::string& title);
void setMessageBoxHandler(MessageBoxHandler handler);

}  // namespace engine
