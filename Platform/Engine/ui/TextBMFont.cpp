/*
 * Shows text through a LabelBMFont that is created on the first setFntFile and reused for later
 * fonts. Text set earlier is kept in m_text and handed to the label at creation. refreshSize then
 * lets the widget take the label's size and onSizeChanged centre it.
 */
#include "ui/TextBMFont.h"

#include "label/LabelBMFont.h"

namespace engine::ui {

TextBMFont::TextBMFont() = default;
TextBMFont::~TextBMFont() = default;

Widget* TextBMFont::createCloneInstance() { return TextBMFont::create(); }

void TextBMFont::copySpecialProperties(Widget* model) {
    auto* font = dynamic_cast<TextBMFont*>(model);
    if (!font) return;
    setFntFile(font->m_fntFile);
    setText(font->m_text);
}

Node* TextBMFont::getVirtualRenderer() { return m_renderer ? static_cast<Node*>(m_renderer) : this; }

void TextBMFont::setFntFile(const std::string& file) {
    m_fntFile = file;
    if (!m_renderer) {
        m_renderer = LabelBMFont::create(m_text, file);
        // m_renderer stays null here, so the next setFntFile tries the creation again.
        if (!m_renderer) return;
        m_renderer->setAnchorPoint(Point(0.5f, 0.5f));
        addProtectedChild(m_renderer, -1);
    } else {
        m_renderer->setFntFile(file);
    }
    refreshSize();
}

void TextBMFont::setText(const std::string& text) {
    m_text = text;
    if (m_renderer) m_renderer->setString(text);
    refreshSize();
}

Size TextBMFont::getContentRendererSize() const { return m_renderer ? m_renderer->getContentSize() : Size(); }

void TextBMFont::onSizeChanged() {
    Widget::onSizeChanged();
    if (m_renderer) m_renderer->setPosition(Point(m_size.width / 2, m_size.height / 2));
}

} // namespace engine::ui
