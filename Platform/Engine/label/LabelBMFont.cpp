/*
 * Measures a label by the line height read from a font description file. setFntFile finds the
 * file, takes the height through parseLineHeight or falls back to the default, and lays out; text
 * and width changes lay out again with the stored height. updateLayout sets the content size and
 * the lines together, and draw records the node when there is text.
 */
#include "label/LabelBMFont.h"

#include <cstdlib>
#include <sstream>

#include "base/Log.h"
#include "label/TextLayout.h"
#include "platform/FileUtils.h"
#include "sprites/DrawRecorder.h"
#include "sprites/Sprite.h"

namespace engine {

namespace {
// Above this a line height is a corrupt file, not a font.
constexpr float kMaxLineHeight = 4096.f;
}

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fntFile, float width,
                                 TextHAlignment alignment) {
    return createWithInit<LabelBMFont>(
        [&](LabelBMFont* l) { return l->initWithString(text, fntFile, width, alignment); });
}

LabelBMFont::LabelBMFont() {
    m_anchorPoint = Point(0.5f, 0.5f);
    m_cascadeOpacityEnabled = true;
    m_cascadeColorEnabled = true;
    m_shaderProgramName = Sprite::kDefaultProgram;
}

bool LabelBMFont::initWithString(const std::string& text, const std::string& fntFile, float width,
                                 TextHAlignment alignment) {
    if (!Node::init()) return false;
    m_string = text;
    m_width = width;
    m_alignment = alignment;
    // Comes last because it performs the first layout, which needs the text and width.
    setFntFile(fntFile);
    return true;
}

// Looks at the first line starting with "common " and no further. In "common lineHeight=32
// base=26" the key is found at 7, the number starts 11 characters on at 18, and strtod stops at
// the space with 32.
float LabelBMFont::parseLineHeight(const std::string& fntText) {
    std::istringstream lines(fntText);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.compare(0, 7, "common ") != 0) continue;
        const std::size_t at = line.find("lineHeight=");
        if (at == std::string::npos) return 0.f;
        const char* begin = line.c_str() + at + 11;
        char* end = nullptr;
        const double value = std::strtod(begin, &end);
        // Rejects a missing number, zero and negatives; written as !(value > 0.0), the test
        // catches NaN too. 4096 passes, 5000 and infinity do not.
        if (end == begin || !(value > 0.0) || value > kMaxLineHeight) return 0.f;
        return static_cast<float>(value);
    }
    return 0.f;
}

void LabelBMFont::setFntFile(const std::string& fntFile) {
    m_fntFile = fntFile;
    // Reset first, so a file that fails to load does not leave the previous font's height in
    // place. An empty name takes the default without a log entry.
    m_lineHeight = kDefaultLineHeight;
    if (!fntFile.empty()) {
        const std::string path = FileUtils::getInstance()->fullPathForFilename(fntFile);
        const float height = FileUtils::getInstance()->isFileExist(path) ? parseLineHeight(FileUtils::getInstance()->getStringFromFile(path)) : 0.f;
        if (height > 0.f) m_lineHeight = height;
        else log("LabelBMFont: no line height in %s, using %g", fntFile.c_str(), static_cast<double>(kDefaultLineHeight));
    }
    updateLayout();
}

void LabelBMFont::setString(const std::string& text) {
    if (text == m_string) return;
    m_string = text;
    updateLayout();
}

void LabelBMFont::setWidth(float width) {
    m_width = width;
    updateLayout();
}

// The line height serves as the font size, so a code point is half of it wide: "abc" at the
// default 20 is 30 x 20. The zero height in the dimensions lets the lines decide the height.
// Alignment plays no part.
void LabelBMFont::updateLayout() {
    TextLayout layout;
    setContentSize(labelContentSize(m_string, m_lineHeight, Size(m_width, 0.f), &layout));
    m_lines = std::move(layout.lines);
}

void LabelBMFont::draw() {
    Node::draw();
    if (m_string.empty()) return;
    // Recorded with texture 0 and a fixed premultiplied blend, as this label has no blend setting
    // of its own.
    DrawRecorder::getInstance()->recordNode(this, 0, BlendFunc::ALPHA_PREMULTIPLIED);
}

} // namespace engine
