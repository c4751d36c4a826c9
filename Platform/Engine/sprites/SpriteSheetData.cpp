/*
 * Turns a parsed property list into plain frame records that look the same for formats 2 and 3.
 * readSpriteSheet checks the frames dict and the format, then hands each member to readFrame,
 * which picks the key names by format. A frame needs only its rectangle; the other values have
 * fallbacks, and a malformed member costs no more than its own frame.
 */
#include "sprites/SpriteSheetData.h"

#include <optional>

#include "base/Log.h"
#include "base/RealToInt.h"

namespace engine {

namespace {

// Reads exactly n numbers from a brace string member; false when it is absent or short.
bool readNumbers(const PlistValue& frame, const char* key, std::size_t n, float* out) {
    const PlistValue* value = frame.find(key);
    if (value == nullptr) return false;
    const std::vector<float> numbers = parseBraceNumbers(value->asString());
    // Checked before out is written, so the caller's defaults survive an absent or short list.
    // Numbers beyond n are ignored.
    if (numbers.size() < n) return false;
    for (std::size_t i = 0; i < n; ++i) out[i] = numbers[i];
    return true;
}

bool readFlag(const PlistValue& frame, const char* key) {
    const PlistValue* value = frame.find(key);
    return value != nullptr && value->asBool(false);
}

bool readFrame(const std::string& name, const PlistValue& dict, int format, SheetFrame& out) {
    out.name = name;
    float rect[4];
    float offset[2] = {0, 0};
    float source[2];
    const bool v2 = format == 2;
    if (!readNumbers(dict, v2 ? "frame" : "textureRect", 4, rect)) return false;
    // Negative sides refuse the frame; a side of zero is accepted.
    if (rect[2] < 0 || rect[3] < 0) return false;
    out.x = rect[0];
    out.y = rect[1];
    out.width = rect[2];
    out.height = rect[3];
    // The result is not needed: on failure the offset keeps the zeros it was set to.
    readNumbers(dict, v2 ? "offset" : "spriteOffset", 2, offset);
    out.offsetX = offset[0];
    out.offsetY = offset[1];
    out.rotated = readFlag(dict, v2 ? "rotated" : "textureRotated");
    // Without a usable source size the frame counts as untrimmed, so a 30x20 rectangle gets a
    // source size of 30x20. The array starts uninitialised and may be read only after readNumbers
    // has succeeded, which the order of the conditions ensures.
    if (readNumbers(dict, v2 ? "sourceSize" : "spriteSourceSize", 2, source) && source[0] >= 0 && source[1] >= 0) {
        out.sourceWidth = source[0];
        out.sourceHeight = source[1];
    } else {
        out.sourceWidth = out.width;
        out.sourceHeight = out.height;
    }
    float color[4];
    if (v2 && readNumbers(dict, "sourceColorRect", 4, color)) {
        out.colorX = color[0];
        out.colorY = color[1];
        out.colorWidth = color[2];
        out.colorHeight = color[3];
    } else {
        // colorX and colorY keep their initial zeros, so the colour rectangle covers the whole
        // trimmed frame.
        out.colorWidth = out.width;
        out.colorHeight = out.height;
    }
    if (!v2) {
        if (const PlistValue* aliases = dict.find("aliases"))
            for (const PlistValue& alias : aliases->items())
                if (!alias.asString().empty()) out.aliases.push_back(alias.asString());
    }
    return true;
}

} // namespace

bool readSpriteSheet(const PlistValue& root, const std::string& sheetName, SheetData& out) {
    // Drops whatever the caller's object held. The format is then 0, so a sheet that states none
    // is refused by the check for 2 and 3 below.
    out = SheetData();
    const PlistValue* frames = root.find("frames");
    if (frames == nullptr || !frames->isDict()) {
        log("SpriteFrameCache: %s has no frames", sheetName.c_str());
        return false;
    }
    if (const PlistValue* metadata = root.find("metadata")) {
        if (const PlistValue* format = metadata->find("format")) {
            // A number that no int holds is refused before the conversion.
            const double number = format->asNumber(0);
            const std::optional<int> converted = realToInt<int>(number);
            // Casting such a double to int would be undefined behaviour; the log prints the double
            // because there is no int to show.
            if (!converted) {
                log("SpriteFrameCache: %s has unsupported format %g, skipped", sheetName.c_str(), number);
                return false;
            }
            out.format = *converted;
        }
        if (const PlistValue* texture = metadata->find("textureFileName")) out.textureFileName = texture->asString();
    }
    if (out.format != 2 && out.format != 3) {
        log("SpriteFrameCache: %s has unsupported format %d, skipped", sheetName.c_str(), out.format);
        return false;
    }
    for (const auto& member : frames->members()) {
        SheetFrame frame;
        // isDict is tested first, so readFrame only sees dicts. Skipping does not fail the sheet,
        // even if no frame is left.
        if (!member.second.isDict() || !readFrame(member.first, member.second, out.format, frame)) {
            log("SpriteFrameCache: frame '%s' of %s is malformed, skipped", member.first.c_str(), sheetName.c_str());
            continue;
        }
        out.frames.push_back(std::move(frame));
    }
    return true;
}

} // namespace engine
