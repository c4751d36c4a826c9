#include "Core/Layout/LayoutOptions.h"

#include "ui/DictionaryHelper.h"

namespace LayoutOptions {

namespace {
engine::ui::DictionaryHelper& dict() { return *engine::ui::DictionaryHelper::getInstance(); }
} // namespace

bool has(const rapidjson::Value& options, const char* key) {
    return dict().checkObjectExist_json(options, key);
}

float number(const rapidjson::Value& options, const char* key, float def) {
    return dict().getFloatValue_json(options, key, def);
}

int integer(const rapidjson::Value& options, const char* key, int def) {
    return dict().getIntValue_json(options, key, def);
}

bool flag(const rapidjson::Value& options, const char* key, bool def) {
    return dict().getBooleanValue_json(options, key, def);
}

std::string text(const rapidjson::Value& options, const char* key) {
    const char* value = dict().getStringValue_json(options, key);
    return value ? value : "";
}

engine::GLubyte byte(const rapidjson::Value& options, const char* key, int def) {
    const int value = integer(options, key, def);
    return static_cast<engine::GLubyte>(value < 0 ? 0 : value > 255 ? 255 : value);
}

engine::Rect capInsets(const rapidjson::Value& options) {
    return engine::Rect(number(options, "capInsetsX"), number(options, "capInsetsY"),
                        number(options, "capInsetsWidth"), number(options, "capInsetsHeight"));
}

const rapidjson::Value& object(const rapidjson::Value& options, const char* key) {
    return dict().getSubDictionary_json(options, key);
}

} // namespace LayoutOptions
