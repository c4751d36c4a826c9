#pragma once
// Typed reads of a layout widget's "options", tolerant of missing keys and wrong types.

#include <string>

#include <rapidjson/document.h>

#include "math/Color.h"
#include "math/Geometry.h"

namespace LayoutOptions {

bool has(const rapidjson::Value& options, const char* key);
float number(const rapidjson::Value& options, const char* key, float def = 0);
int integer(const rapidjson::Value& options, const char* key, int def = 0);
bool flag(const rapidjson::Value& options, const char* key, bool def = false);
// "" when absent or not a string.
std::string text(const rapidjson::Value& options, const char* key);
// Clamped to 0..255.
engine::GLubyte byte(const rapidjson::Value& options, const char* key, int def = 255);
engine::Rect capInsets(const rapidjson::Value& options);
const rapidjson::Value& object(const rapidjson::Value& options, const char* key);

} // namespace LayoutOptions
