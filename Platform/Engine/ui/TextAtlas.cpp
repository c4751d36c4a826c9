/*
 * Shows a string through a LabelAtlas that setProperty builds from a character-map image. Changing
 * the text or the map ends in refreshSize, which takes the renderer's size when the widget follows
 * its content and then has onSizeChanged centre the renderer. Without a renderer the size is
 * worked out from the item dimensions.
 */
#include "ui/TextAtlas.h"

#include "base/Log.h"
#include "label/LabelAtlas.h"

namespace engine::ui {

TextAtlas::TextAtlas() = default;
TextAtlas::~TextAtlas() = default;

Widget* TextAtlas::createCloneInstance() { return TextAtlas::create(); }

void TextAtlas::copySpecialProperties(Widget* model) {
    if (auto* atlas = dynamic_cast<TextAtlas*>(model))
        setProperty(atlas->m_stringValue, atlas->m_charMapFile, atlas->m_itemWidth, atlas->m_itemHeight,
                    atlas->m_startCharMap);
}

Node* TextAtlas::getVirtualRenderer() { return m_renderer ? static_cast<Node*>(m_renderer) : this; }

void TextAtlas::setProperty(const std::string& stringValue, const std::string& charMapFile, int itemWidth,
                            int itemHeight, const std::string& startCharMap) {
    m_stringValue = stringValue;
    m_charMapFile = charMapFile;
    m_itemWidth = itemWidth;
    m_itemHeight = itemHeight;
    m_startCharMap = startCharMap;
    if (m_renderer) {
        // Calls Node directly, as the renderer is in neither of Widget's child lists.
        Node::removeChild(m_renderer, true);
        m_renderer = nullptr;
    }
    // The first byte gives the map's first character code, "0" giving 48; the unsigned cast keeps
    // bytes above 127 from turning negative.
    const int start = startCharMap.empty() ? 0 : static_cast<unsigned char>(startCharMap[0]);
    m_renderer = LabelAtlas::create(stringValue, charMapFile, itemWidth, itemHeight, start);
    if (!m_renderer) engine::log("TextAtlas: cannot load character map \"%s\"", charMapFile.c_str());
    else {
        m_renderer->setAnchorPoint(Point(0.5f, 0.5f));
        addProtectedChild(m_renderer, -1);
    }
    refreshSize();
}

void TextAtlas::setStringValue(const std::string& value) {
    m_stringValue = value;
    if (m_renderer) m_renderer->setString(value);
    refreshSize();
}

Size TextAtlas::getContentRendererSize() const {
    if (m_renderer) return m_renderer->getContentSize();
    // Counts bytes: "12345" with items of 14 by 18 gives 70 by 18.
    return Size(static_cast<float>(m_stringValue.size()) * static_cast<float>(m_itemWidth),
                static_cast<float>(m_itemHeight));
}

void TextAtlas::onSizeChanged() {
    Widget::onSizeChanged();
    if (m_renderer) m_renderer->setPosition(Point(m_size.width / 2, m_size.height / 2));
}

} // namespace engine::ui
