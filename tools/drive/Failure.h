#pragma once

#include <stdexcept>

namespace sweetshop::drive {

// Something the harness was asked for cannot be done. It fails the command, or the test, with its message.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace sweetshop::drive
