/*
 * Keeps the typed text as UTF-8 and shows it, its mask or the placeholder in a Label. Changes to
 * the text or its display go through updateLabel, which sets the label's string and refreshes the
 * widget's size. setText applies the length limit, so typing and limit changes are routed through
 * it. insertText, deleteBackward and the two IME calls change the state first and then report to
 * the event listener.
 */
#include "ui/TextField.h"

#include "label/Label.h"
#include "richtext/HtmlText.h"

namespace engine::ui {

TextField::TextField() = default;
TextField::~TextField() = default;

bool TextField::init() {
    if (!Widget::init()) return false;
    m_labelRenderer = Label::create("", m_fontName, m_fontSize);
    if (!m_labelRenderer) return false;
    m_labelRenderer->setAnchorPoint(Point(0.5f, 0.5f));
    addProtectedChild(m_labelRenderer, -1);
    updateLabel();
    return true;
}

Widget* TextField::createCloneInstance() { return TextField::create(); }

// The limit is copied before setText, which applies it, and setText comes last so that its
// updateLabel sees the copied mask, placeholder and font. The event listener and the attached
// state are not copied.
void TextField::copySpecialProperties(Widget* model) {
    auto* field = dynamic_cast<TextField*>(model);
    if (!field) return;
    m_placeHolder = field->m_placeHolder;
    m_fontName = field->m_fontName;
    m_fontSize = field->m_fontSize;
    m_maxLengthEnabled = field->m_maxLengthEnabled;
    m_maxLength = field->m_maxLength;
    m_passwordEnabled = field->m_passwordEnabled;
    m_passwordStyleText = field->m_passwordStyleText;
    if (field->m_useTouchArea) setTouchSize(field->m_touchSize);
    m_labelRenderer->setFontName(m_fontName);
    m_labelRenderer->setFontSize(m_fontSize);
    setText(field->m_text);
}

Node* TextField::getVirtualRenderer() { return m_labelRenderer ? static_cast<Node*>(m_labelRenderer) : this; }

void TextField::setText(const std::string& text) {
    m_text = text;
    if (m_maxLengthEnabled) {
        // Cut to the maximum, in code points.
        std::size_t count = 0;
        for (std::size_t i = 0; i < m_text.size(); ++i) {
            // Bytes of the form 10xxxxxx continue a code point and are not counted. With a maximum
            // of 3, "héllo" is cut at byte 4, where the fourth code point begins, leaving "hél"; a
            // maximum of 0 leaves nothing.
            if ((static_cast<unsigned char>(m_text[i]) & 0xC0) != 0x80 && count++ == static_cast<std::size_t>(m_maxLength)) {
                m_text.resize(i);
                break;
            }
        }
    }
    updateLabel();
}

void TextField::setPlaceHolder(const std::string& text) {
    m_placeHolder = text;
    updateLabel();
}

void TextField::setFontSize(float size) {
    m_fontSize = size;
    m_labelRenderer->setFontSize(size);
    updateLabel();
}

void TextField::setFontName(const std::string& name) {
    m_fontName = name;
    m_labelRenderer->setFontName(name);
}

void TextField::setTouchSize(const Size& size) {
    m_touchSize = size;
    m_useTouchArea = true;
}

void TextField::setMaxLengthEnabled(bool enabled) {
    m_maxLengthEnabled = enabled;
    if (enabled) setText(m_text);
}

void TextField::setMaxLength(int length) {
    // A negative length would become a huge count in setText's cast to size_t.
    m_maxLength = length < 0 ? 0 : length;
    if (m_maxLengthEnabled) setText(m_text);
}

void TextField::setPasswordEnabled(bool enabled) {
    m_passwordEnabled = enabled;
    updateLabel();
}

void TextField::setPasswordStyleText(const std::string& styleText) {
    if (styleText.empty()) return;
    // One character masks each typed one.
    std::size_t end = 1;
    while (end < styleText.size() && (static_cast<unsigned char>(styleText[end]) & 0xC0) == 0x80) ++end;
    m_passwordStyleText = styleText.substr(0, end);
    updateLabel();
}

std::string TextField::getDisplayedText() const {
    // The placeholder is shown unmasked, even in password mode.
    if (m_text.empty()) return m_placeHolder;
    if (!m_passwordEnabled) return m_text;
    std::string masked;
    for (std::size_t n = html::codePointCount(m_text); n > 0; --n) masked += m_passwordStyleText;
    return masked;
}

void TextField::insertText(const std::string& text) {
    if (text.empty()) return;
    // A full field drops the input without an event. Otherwise setText cuts the excess: with a
    // maximum of 5, "abcd" plus "xyz" becomes "abcdx".
    if (m_maxLengthEnabled && static_cast<int>(html::codePointCount(m_text)) >= m_maxLength) return;
    setText(m_text + text);
    m_eventListener(this, TextFiledEventType::INSERT_TEXT);
}

void TextField::deleteBackward() {
    if (m_text.empty()) return;
    std::size_t end = m_text.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(m_text[end]) & 0xC0) == 0x80) --end;
    // Cuts at a lead byte so that a whole code point goes: "hé" is three bytes and end moves from
    // 2 to 1, leaving "h".
    m_text.resize(end);
    updateLabel();
    m_eventListener(this, TextFiledEventType::DELETE_BACKWARD);
}

void TextField::attachWithIME() {
    m_attached = true;
    m_eventListener(this, TextFiledEventType::ATTACH_WITH_IME);
}

void TextField::detachWithIME() {
    if (!m_attached) return;
    m_attached = false;
    m_eventListener(this, TextFiledEventType::DETACH_WITH_IME);
}

void TextField::releaseUpEvent() {
    Widget::releaseUpEvent();
    attachWithIME();
}

bool TextField::hitTest(const Point& worldPoint) {
    if (!m_useTouchArea) return Widget::hitTest(worldPoint);
    // The touch size, centred on the anchor point.
    const Point local = convertToNodeSpace(worldPoint);
    const Point anchor = getAnchorPointInPoints();
    // With an anchor of (0.5, 0.5), a 100 by 20 field and a touch size of 200 by 60, the area runs
    // from -50 to 150 across and from -20 to 40 upwards.
    const Rect area(anchor.x - m_touchSize.width * m_anchorPoint.x, anchor.y - m_touchSize.height * m_anchorPoint.y,
                    m_touchSize.width, m_touchSize.height);
    return area.containsPoint(local);
}

Size TextField::getContentRendererSize() const {
    // The font name plays no part in the measure, so setFontName needs no refresh of the size.
    const html::TextExtent extent = html::measure(getDisplayedText(), m_fontSize, 0);
    return Size(extent.width, extent.height);
}

void TextField::updateLabel() {
    if (!m_labelRenderer) return;
    m_labelRenderer->setString(getDisplayedText());
    refreshSize();
}

void TextField::onSizeChanged() {
    Widget::onSizeChanged();
    if (m_labelRenderer) m_labelRenderer->setPosition(Point(m_size.width / 2, m_size.height / 2));
}

} // namespace engine::ui
