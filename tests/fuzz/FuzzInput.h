#pragma once

#include <cstdint>
#include <string_view>

#include "support/TempFolder.h"

// The fuzzer's bytes as text.
inline std::string_view textOf(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

// The asset folder that a reader's packaged files are written into, set up once for the process.
const TempFolder& assetFolder();
