#pragma once
// A widget's "options" object read in one pass over its members: each key the setters know gets
// its slot, so a setter's twenty-odd reads are array look-ups instead of a scan of every member
// per read. The reads are the DictionaryHelper's: the first member of a name wins, a missing key
// or a value of the wrong type gives the default.

#include <cstdint>

#include <rapidjson/document.h>

#include "math/Color.h"
#include "math/Geometry.h"

namespace engine::ui {

#define ENGINE_LAYOUT_OPTION_KEYS(X)                                                                               \
    X(ZOrder) X(anchorPointX) X(anchorPointY) X(areaHeight) X(areaWidth) X(backGroundBoxData)                       \
    X(backGroundBoxDisabledData) X(backGroundBoxSelectedData) X(backGroundImageData) X(backGroundScale9Enable)      \
    X(ballDisabledData) X(ballNormalData) X(ballPressedData) X(barFileNameData) X(bgColorB) X(bgColorG)             \
    X(bgColorOpacity) X(bgColorR) X(bounceEnable) X(capInsetsHeight) X(capInsetsWidth) X(capInsetsX) X(capInsetsY)  \
    X(charMapFileData) X(clipAble) X(colorB) X(colorG) X(colorR) X(colorType) X(direction) X(disabledData)          \
    X(enabled) X(fileNameData) X(flipX) X(flipY) X(fontName) X(fontSize) X(fontStyle) X(frontCrossData)             \
    X(frontCrossDisabledData) X(gravity) X(hAlignment) X(height) X(htmlEnable) X(ignoreSize) X(innerHeight)         \
    X(innerWidth) X(itemHeight) X(itemMargin) X(itemWidth) X(maxLength) X(maxLengthEnable) X(name) X(normalData)    \
    X(opacity) X(passwordEnable) X(passwordStyleText) X(percent) X(placeHolder) X(pressedData) X(progressBarData)   \
    X(rotation) X(scale9Enable) X(scale9Height) X(scale9Width) X(scaleX) X(scaleY) X(selectedState)                 \
    X(startCharMap) X(stringValue) X(tag) X(text) X(textColorB) X(textColorG) X(textColorR) X(textureData)         \
    X(touchAble) X(touchScaleEnable) X(touchSizeHeight) X(touchSizeWidth) X(vAlignment) X(visible) X(width) X(x)   \
    X(y)

enum class OptionKey : std::uint8_t {
#define ENGINE_OPTION_KEY_ENUM(key) key,
    ENGINE_LAYOUT_OPTION_KEYS(ENGINE_OPTION_KEY_ENUM)
#undef ENGINE_OPTION_KEY_ENUM
        Count
};

class OptionIndex {
public:
    // Left unfilled: index() fills every slot.
    OptionIndex() {}
    explicit OptionIndex(const rapidjson::Value& options) { index(options); }

    // Anything but an object indexes as empty.
    void index(const rapidjson::Value& options);

    // The value of the key's first member, or null.
    const rapidjson::Value* find(OptionKey key) const {
        return key < OptionKey::Count ? m_values[static_cast<std::size_t>(key)] : nullptr;
    }
    bool has(OptionKey key) const { return find(key) != nullptr; }
    float number(OptionKey key, float def = 0) const {
        const rapidjson::Value* value = find(key);
        return value ? numberOf(*value, def) : def;
    }
    int integer(OptionKey key, int def = 0) const {
        const rapidjson::Value* value = find(key);
        return value ? integerOf(*value, def) : def;
    }
    bool flag(OptionKey key, bool def = false) const {
        const rapidjson::Value* value = find(key);
        return value ? flagOf(*value, def) : def;
    }
    // def when absent or not a string; the text lives as long as the document.
    const char* text(OptionKey key, const char* def = "") const {
        const rapidjson::Value* value = find(key);
        return value ? textOf(*value, def) : def;
    }
    // Clamped to 0..255.
    GLubyte byte(OptionKey key, int def = 255) const {
        const int value = integer(key, def);
        return static_cast<GLubyte>(value < 0 ? 0 : value > 255 ? 255 : value);
    }
    Rect capInsets() const;
    // The value, or the shared null value.
    const rapidjson::Value& object(OptionKey key) const;

    // The key of that name, or Count for a name no setter reads.
    static OptionKey keyOf(const char* name, std::size_t length);
    static const char* nameOf(OptionKey key);

private:
    static constexpr std::size_t kKeys = static_cast<std::size_t>(OptionKey::Count);
    static constexpr std::uint8_t kUnfilled = 0xFF;
    static_assert(kKeys < kUnfilled, "the filled count fits");

    static float numberOf(const rapidjson::Value& value, float def);
    static int integerOf(const rapidjson::Value& value, int def);
    static bool flagOf(const rapidjson::Value& value, bool def);
    static const char* textOf(const rapidjson::Value& value, const char* def);

    const rapidjson::Value* m_values[kKeys];
    // The keys filled by the last index(), so the next clears only those.
    OptionKey m_filled[kKeys];
    std::uint8_t m_filledCount = kUnfilled;
};

} // namespace engine::ui
