#include "bridge/Host.h"

namespace sweetshop {
namespace {

Host* currentHost = nullptr;

}  // namespace

void setHost(Host* host) { currentHost = host; }

Host* host() { return currentHost; }

}  // namespace sweetshop
