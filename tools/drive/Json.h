#pragma once

#include <string>

#include "engine/storage/Value.h"

namespace sweetshop::drive {

// On one line. A number that is not finite is written as null.
std::string toJson(const engine::Value& value);

}  // namespace sweetshop::drive
