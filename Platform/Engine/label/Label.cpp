/*
 * Keeps a label's text and look, and derives its content size from the text, font size and
 * dimensions. Setters of those three store the value and call updateLayout, which measures through
 * labelContentSize without building the lines; getLines builds them on first request. Stroke,
 * shadow and font name changes leave the layout alone, as the measuring takes none of them.
 * Drawing just records the node.
 */
#include "label/Label.h"

#include <utility>

#include "base/Log.h"
#include "label/TextLayout.h"
#include "sprites/DrawRecorder.h"
#include "sprites/Sprite.h"

namespace engine {

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize) {
    return createWithInit<Label>([&](Label* l) { return l->initWithString(text, fontName, fontSize); });
}

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize, const Size& dimensions,
                     TextHAlignment hAlignment, TextVAlignment vAlignment) {
    return createWithInit<Label>(
        [&](Label* l) { return l->initWithString(text, fontName, fontSize, dimensions, hAlignment, vAlignment); });
}

Label* Label::createWithFontDefinition(const std::string& text, const FontDefinition& definition) {
    return createWithInit<Label>([&](Label* l) { return l->initWithStringAndTextDefinition(text, definition); });
}

Label::Label() {
    m_anchorPoint = Point(0.5f, 0.5f);
    m_cascadeOpacityEnabled = true;
    m_cascadeColorEnabled = true;
    m_shaderProgramName = Sprite::kDefaultProgram;
}

bool Label::init() { return initWithString("", "", 12.f); }

bool Label::initWithString(const std::string& text, const std::string& fontName, float fontSize,
                           const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    if (!Node::init()) return false;
    m_string = text;
    m_fontName = fontName;
    m_fontSize = fontSize;
    m_dimensions = dimensions;
    m_hAlignment = hAlignment;
    m_vAlignment = vAlignment;
    updateLayout();
    return true;
}

// The text is stored first because setTextDefinition performs the layout.
bool Label::initWithStringAndTextDefinition(const std::string& text, const FontDefinition& definition) {
    if (!Node::init()) return false;
    m_string = text;
    setTextDefinition(definition);
    return true;
}

void Label::setString(const std::string& text) {
    if (text == m_string) return;
    m_string = text;
    updateLayout();
}

// Setting both values before the single layout avoids measuring the new text against the old
// dimensions.
void Label::setStringAndDimensions(const std::string& text, const Size& dimensions) {
    const bool sameText = text == m_string;
    if (sameText && dimensions == m_dimensions && isLaidOut()) return;
    if (!sameText) m_string = text;
    m_dimensions = dimensions;
    updateLayout();
}

// Leaves extent untouched on false. The extent can differ from the content size: "abcd" at size 20
// measures 40 x 20, while dimensions of width 100 make the content size 100 x 20.
bool Label::getLaidOutTextExtent(Size& extent) const {
    if (!isLaidOut()) return false;
    extent = m_textExtent;
    return true;
}

void Label::setFontSize(float fontSize) {
    if (fontSize == m_fontSize && isLaidOut()) return;
    m_fontSize = fontSize;
    updateLayout();
}

void Label::setDimensions(const Size& dimensions) {
    if (dimensions == m_dimensions && isLaidOut()) return;
    m_dimensions = dimensions;
    updateLayout();
}

// The content size can also be set from outside through the node, which the comparison detects. If
// "abcd" at size 20 was laid out as 40 x 20 and then resized to 100 x 100, setFontSize(20) does
// not return early but lays out again and restores 40 x 20.
bool Label::isLaidOut() const { return m_laidOut && m_contentSize == m_laidOutSize; }

// Stroke and shadow exclude each other here: 2 turns stroke on and shadow off, 3 the reverse, 0
// and 1 turn both off. Colours, sizes and offsets are kept. An ignored value changes nothing.
void Label::setFontStyle(int style) {
    if (style < 0 || style > 3) {
        log("Label: font style %d ignored", style);
        return;
    }
    m_fontStyle = style;
    m_stroke.strokeEnabled = style == 2;
    m_shadow.shadowEnabled = style == 3;
}

void Label::enableStroke(const Color3B& color, float size) {
    m_stroke.strokeEnabled = true;
    m_stroke.strokeColor = color;
    m_stroke.strokeSize = size;
}

void Label::disableStroke() { m_stroke.strokeEnabled = false; }

void Label::enableShadow(const Size& offset, float opacity, float blur) {
    m_shadow.shadowEnabled = true;
    m_shadow.shadowOffset = offset;
    m_shadow.shadowOpacity = opacity;
    m_shadow.shadowBlur = blur;
}

void Label::disableShadow() { m_shadow.shadowEnabled = false; }

// Lays out once at the end, after the size and dimensions are in place, even if nothing differs.
// The font style number is not part of a definition and stays as it was.
void Label::setTextDefinition(const FontDefinition& definition) {
    m_fontName = definition.fontName;
    m_fontSize = definition.fontSize;
    m_hAlignment = definition.alignment;
    m_vAlignment = definition.vertAlignment;
    m_dimensions = definition.dimensions;
    m_shadow = definition.shadow;
    m_stroke = definition.stroke;
    setColor(definition.fontFillColor);
    updateLayout();
}

FontDefinition Label::getTextDefinition() const {
    FontDefinition definition;
    definition.fontName = m_fontName;
    definition.fontSize = m_fontSize;
    definition.alignment = m_hAlignment;
    definition.vertAlignment = m_vAlignment;
    definition.dimensions = m_dimensions;
    definition.fontFillColor = m_realColor;
    definition.shadow = m_shadow;
    definition.stroke = m_stroke;
    return definition;
}

// Each code point is half the font size wide: "hello" at size 20 without dimensions gives 5 x 10 =
// 50 by 20. With a dimension width of 60, six code points fit a line, so "hello world" breaks at
// the space into two lines; the text extent is 50 wide and the content size 60.
void Label::updateLayout() {
    TextMeasure measure;
    setContentSize(labelContentSize(m_string, m_fontSize, m_dimensions, measure));
    // The count comes from the measurement, so getStringNumLines needs no line strings.
    m_lineCount = measure.lines;
    m_linesStale = true;
    m_textExtent = Size(measure.width, measure.height);
    m_laidOut = true;
    // Read back from the node after setContentSize, so isLaidOut compares against the size
    // actually stored.
    m_laidOutSize = m_contentSize;
}

// Fills the mutable cache, so a const call can write to the label. The returned reference stays
// valid with the label, but its contents change at the first call after another layout.
const std::vector<std::string>& Label::getLines() const {
    if (m_linesStale) {
        // Every setter of the text, the size or the dimensions lays out again, so these are
        // the lines of the last layout.
        TextLayout layout;
        // This overload returns the lines through the pointer. The size it computes is dropped, so
        // reading lines does not alter the content size.
        labelContentSize(m_string, m_fontSize, m_dimensions, &layout);
        m_lines = std::move(layout.lines);
        m_linesStale = false;
    }
    return m_lines;
}

void Label::draw() {
    Node::draw();
    if (m_string.empty()) return;
    // The second argument is where LabelAtlas passes its texture name; a label has no texture and
    // passes 0.
    DrawRecorder::getInstance()->recordNode(this, 0, m_blendFunc);
}

} // namespace engine
