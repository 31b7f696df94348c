#pragma once

#include "engine/storage/Value.h"

// Reads every piece of a value every way a caller may.
inline void walk(const engine::Value& value) {
  (void)value.asBool();
  (void)value.asInt();
  (void)value.asInt64();
  (void)value.asFloat();
  (void)value.asDouble();
  (void)value.asString();
  (void)value["key"];
  (void)value[value.size()];
  for (const engine::Value& item : value.items()) walk(item);
  for (const engine::Value::Entry& entry : value.entries()) walk(entry.value);
}
