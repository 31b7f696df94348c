#pragma once

#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TouchGroup.h"

namespace engine {

// A scroll view for a TouchGroup.
using ScrollWidget = WidgetOf<ScrollView>;

}  // namespace engine
