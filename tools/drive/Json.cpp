/*
 * Writes an engine value as JSON text by walking it depth first and handing each part to a
 * rapidjson writer, which sets the commas and colons itself.
 */
#include "drive/Json.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>

namespace sweetshop::drive {
namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

void writeString(Writer& writer, const std::string& text) {
  // The length is passed along, so a zero byte inside the text does not cut it short.
  writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

void write(Writer& writer, const engine::Value& value) {
  if (value.isBool()) {
    writer.Bool(value.asBool());
  } else if (value.isInteger()) {
    writer.Int64(value.asInt64());
  } else if (value.isReal() && std::isfinite(value.asDouble())) {
    writer.Double(value.asDouble());
  } else if (value.isString()) {
    writeString(writer, value.asString());
  } else if (value.isArray()) {
    writer.StartArray();
    for (const engine::Value& item : value.items()) write(writer, item);
    writer.EndArray();
  } else if (value.isDictionary()) {
    writer.StartObject();
    for (const auto& [key, member] : value.entries()) {
      writeString(writer, key);
      write(writer, member);
    }
    writer.EndObject();
  } else {
    // Null lands here, and so do NaN and infinity, which fail the finite test above and are not of
    // a later kind.
    writer.Null();
  }
}

}  // namespace

std::string toJson(const engine::Value& value) {
  rapidjson::StringBuffer buffer;
  Writer writer(buffer);
  write(writer, value);
  return {buffer.GetString(), buffer.GetSize()};
}

}  // namespace sweetshop::drive
