/*
 * Keeps a label renderer, the plain text and a measured size in step with a source string that may
 * hold HTML markup. Setters that affect the layout store their value and call updateText, which
 * reparses only stale text, measures again only when its inputs changed, and then refreshes the
 * widget's size. Between beginUpdate and endUpdate that work is only marked as pending. With HTML
 * off, the plain text is m_text itself and its single run is made when getRuns is first called. A
 * released touch builds the line layout when needed to find the link under it.
 */
#include "ui/Text.h"

#include <algorithm>

#include "label/Label.h"

namespace engine::ui {

namespace {
constexpr float kTouchScale = 1.1f;
}

Text::Text() = default;
Text::~Text() = default;

bool Text::init() {
    if (!Widget::init()) return false;
    m_labelRenderer = Label::create("", m_fontName, m_fontSize);
    // The font and alignment setters use the label unchecked, so they need an init that succeeded.
    if (!m_labelRenderer) return false;
    m_labelRenderer->setAnchorPoint(Point(0.5f, 0.5f));
    m_labelRenderer->setHorizontalAlignment(TextHAlignment::LEFT);
    addProtectedChild(m_labelRenderer, -1);
    updateText();
    return true;
}

Widget* Text::createCloneInstance() { return Text::create(); }

void Text::copySpecialProperties(Widget* model) {
    auto* label = dynamic_cast<Text*>(model);
    if (!label) return;
    // The fields are set without their setters, so the text is laid out once, by setText at the
    // end.
    m_fontName = label->m_fontName;
    m_fontSize = label->m_fontSize;
    m_fontStyle = label->m_fontStyle;
    m_areaSize = label->m_areaSize;
    m_hAlignment = label->m_hAlignment;
    m_vAlignment = label->m_vAlignment;
    m_touchScaleChangeEnabled = label->m_touchScaleChangeEnabled;
    m_clippingEnabled = label->m_clippingEnabled;
    m_htmlEnabled = label->m_htmlEnabled;
    m_lineSpacing = label->m_lineSpacing;
    m_runsStale = true;
    m_labelRenderer->setFontName(m_fontName);
    m_labelRenderer->setFontSize(m_fontSize);
    m_labelRenderer->setFontStyle(m_fontStyle);
    setText(label->m_text);
}

Node* Text::getVirtualRenderer() { return m_labelRenderer ? static_cast<Node*>(m_labelRenderer) : this; }

// The copy is made before m_text is touched, so passing this label's own getStringValue() works.
void Text::setText(const std::string& text) { setText(std::string(text)); }

void Text::setText(std::string&& text) {
    // Inside an update the runs and the plain text stay what the last one made until the next.
    if (m_updateDepth > 0) {
        // getRuns must come first: it may still have to build the run from m_text, which the move
        // below empties. With "A" laid out, setText("B") inside an update leaves getPlainText() at
        // "A" while getStringValue() gives "B". A further setText finds both flags cleared and
        // keeps "A".
        getRuns();
        if (m_plainIsText) {
            m_plainText = std::move(m_text);
            m_plainIsText = false;
        }
    }
    m_text = std::move(text);
    m_runsStale = true;
    updateText();
}

// Fills the mutable cache on first read after a plain-text update. Empty text gives no runs at
// all, not one empty run.
const std::vector<html::HtmlRun>& Text::getRuns() const {
    if (m_runsOfText) {
        m_runs.clear();
        if (!m_text.empty()) {
            m_runs.emplace_back();
            m_runs.back().text = m_text;
        }
        m_runsOfText = false;
    }
    return m_runs;
}

int Text::getStringLength() const { return static_cast<int>(html::codePointCount(getPlainText())); }

void Text::setFontSize(float size) {
    m_fontSize = size;
    m_labelRenderer->setFontSize(size);
    updateText();
}

void Text::setFontName(const std::string& name) {
    m_fontName = name;
    m_labelRenderer->setFontName(name);
}

void Text::setFontStyle(int style) {
    m_fontStyle = style;
    m_labelRenderer->setFontStyle(style);
}

void Text::setTextAreaSize(const Size& size) {
    m_areaSize = size;
    updateText();
}

void Text::setTextHorizontalAlignment(int alignment) {
    // Clamping keeps the cast below within 0 to 2; 5 becomes 2.
    m_hAlignment = std::clamp(alignment, 0, 2);
    m_labelRenderer->setHorizontalAlignment(static_cast<TextHAlignment>(m_hAlignment));
    updateText();
}

void Text::setTextVerticalAlignment(int alignment) {
    m_vAlignment = std::clamp(alignment, 0, 2);
    m_labelRenderer->setVerticalAlignment(static_cast<TextVAlignment>(m_vAlignment));
    updateText();
}

void Text::setClippingEnabled(bool enabled) {
    m_clippingEnabled = enabled;
    updateText();
}

void Text::setHtmlEnabled(bool enabled) {
    if (m_htmlEnabled == enabled) return;
    m_htmlEnabled = enabled;
    // The same source string gives other runs and another plain text in the other mode, so both
    // must be rebuilt.
    m_runsStale = true;
    updateText();
}

void Text::setLineSpacing(float spacing) {
    m_lineSpacing = spacing;
    updateText();
}

// With an area of 100 by 40 and rendered text of 80 by 60, clipping gives 100 by 40 and no
// clipping 100 by 60. A width alone fixes the width and takes the text's height; a height alone is
// ignored and the rendered size is used.
Size Text::getContentRendererSize() const {
    if (m_areaSize.width > 0 && m_areaSize.height > 0) {
        if (m_clippingEnabled) return m_areaSize;
        return Size(m_areaSize.width, std::max(m_areaSize.height, m_renderedSize.height));
    }
    if (m_areaSize.width > 0) return Size(m_areaSize.width, m_renderedSize.height);
    return m_renderedSize;
}

void Text::endUpdate() {
    // An unmatched call is ignored, which keeps the depth from going negative. Only the call that
    // brings it to 0 goes on, and only if a setter asked for a layout meanwhile.
    if (m_updateDepth == 0 || --m_updateDepth > 0 || !m_updatePending) return;
    m_updatePending = false;
    updateText();
}

void Text::updateText() {
    if (m_updateDepth > 0) {
        m_updatePending = true;
        return;
    }
    if (m_runsStale) {
        if (m_htmlEnabled) {
            m_runs = html::parse(m_text);
            m_runsOfText = false;
            m_plainText = html::plainText(m_runs);
            m_plainIsText = false;
        } else {
            // One run of the whole text, which is then the plain text as well.
            m_runsOfText = true;
            m_plainText.clear();
            m_plainIsText = true;
        }
        m_runsStale = false;
        // The text is not among the measure inputs, so a new text has to drop the old measure
        // here.
        m_measured = false;
    }
    const std::string& plain = getPlainText();
    // Done even when the measure is kept, since the area's height may have changed and the measure
    // inputs hold only its width.
    if (m_labelRenderer) m_labelRenderer->setStringAndDimensions(plain, m_areaSize);
    // Line spacing counts as 0 with HTML off, so changing it then causes no new measure.
    const MeasureInputs inputs{m_fontSize, m_areaSize.width, m_htmlEnabled ? m_lineSpacing : 0.0f};
    if (!m_measured || !(inputs == m_measuredWith)) {
        // Without line spacing the renderer's layout, wrapped at the same width, is the measure.
        Size extent;
        // The null test comes first, as the later ones use the label. Its extent is taken only
        // with no extra spacing, the same font size and a layout it can report; otherwise
        // html::measure works it out.
        if (!m_labelRenderer || inputs.spacing != 0.0f || m_labelRenderer->getFontSize() != inputs.fontSize ||
            !m_labelRenderer->getLaidOutTextExtent(extent)) {
            const html::TextExtent measured =
                html::measure(plain, inputs.fontSize, inputs.width, inputs.spacing);
            extent = Size(measured.width, measured.height);
        }
        m_renderedSize = extent;
        m_measured = true;
        m_measuredWith = inputs;
    }
    // Needed even with an unchanged measure: getContentRendererSize also depends on the area's
    // height and on clipping.
    refreshSize();
}

void Text::onSizeChanged() {
    Widget::onSizeChanged();
    if (!m_labelRenderer) return;
    m_labelRenderer->setPosition(Point(m_size.width / 2, m_size.height / 2));
    // The link layout is built from m_size, so a resize makes it out of date.
    m_htmlLayoutStale = true;
}

void Text::onPressStateChangedToNormal() {
    if (!m_touchScaleChangeEnabled || !m_labelRenderer) return;
    m_labelRenderer->setScale(1.0f);
}

void Text::onPressStateChangedToPressed() {
    if (!m_touchScaleChangeEnabled || !m_labelRenderer) return;
    // The label is anchored at its middle and placed at the widget's centre, so it grows evenly
    // around that point.
    m_labelRenderer->setScale(kTouchScale);
}

void Text::releaseUpEvent() {
    Widget::releaseUpEvent();
    // Without HTML or a listener there is nothing to report, and the line layout is never built.
    if (!m_htmlEnabled || !m_linkListener) return;
    const std::vector<html::HtmlRun>& runs = getRuns();
    if (m_htmlLayoutStale && m_labelRenderer) {
        const float spacing = m_htmlEnabled ? m_lineSpacing : 0.0f;
        m_htmlLayout.build(runs, m_fontSize, m_areaSize.width, spacing, m_size.width, m_size.height, m_hAlignment,
                           m_vAlignment);
        m_htmlLayoutStale = false;
    }
    // The layout works in the widget's own space, so the touch's end point is converted before the
    // lookup.
    const Point local = convertToNodeSpace(m_touchEndPos);
    const int run = m_htmlLayout.runAt(local.x, local.y);
    // The index is checked against both ends of runs before use; a run that is not a link reports
    // nothing.
    if (run >= 0 && static_cast<std::size_t>(run) < runs.size() && runs[static_cast<std::size_t>(run)].isLink)
        m_linkListener(runs[static_cast<std::size_t>(run)].link);
}

} // namespace engine::ui
