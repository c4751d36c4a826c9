/*
 * Manages a panel's two backgrounds, a colour layer and a picture, both kept as internal children.
 * The colour layer exists only while a colour type is set, whereas colours and opacity are stored
 * at once and reach the layer when there is one. The picture is delegated to an ImageRenderer.
 * onSizeChanged() brings both to the panel's current size.
 */
#include "ui/Layout.h"

#include "2d/Layer.h"

namespace engine::ui {

Layout::Layout() {
    // A panel is positioned by its lower left corner and keeps the size it is given.
    m_anchorPoint = Point(0, 0);
    m_ignoreSize = false;
}

Layout::~Layout() = default;

bool Layout::init() {
    if (!Widget::init()) return false;
    m_bgImage.attach(this);
    return true;
}

Widget* Layout::createCloneInstance() { return Layout::create(); }

void Layout::copySpecialProperties(Widget* model) {
    auto* layout = dynamic_cast<Layout*>(model);
    if (!layout) return;
    // Nine-slice mode comes before the picture, so the copy's node is built once, in its final
    // kind.
    setBackGroundImageScale9Enabled(layout->isBackGroundImageScale9Enabled());
    if (layout->m_bgImage.hasTexture()) setBackGroundImage(layout->m_bgImage.getFile(), layout->m_bgImage.getType());
    setBackGroundImageCapInsets(layout->getBackGroundImageCapInsets());
    setBackGroundColorType(layout->m_colorType);
    setBackGroundColor(layout->m_bgColor);
    setBackGroundColor(layout->m_gradientStart, layout->m_gradientEnd);
    setBackGroundColorOpacity(layout->m_bgOpacity);
    setClippingEnabled(layout->m_clippingEnabled);
}

void Layout::onSizeChanged() {
    Widget::onSizeChanged();
    if (m_colorRender) m_colorRender->setContentSize(m_size);
    updateBackGroundImageLayout();
}

void Layout::setBackGroundColorType(LayoutBackGroundColorType type) {
    if (m_colorType == type) return;
    m_colorType = type;
    if (type == LayoutBackGroundColorType::NONE) {
        if (m_colorRender) {
            // The pointer is cleared along with the removal, since the setters and onSizeChanged()
            // take a non-null value for a live layer.
            Node::removeChild(m_colorRender, true);
            m_colorRender = nullptr;
        }
        return;
    }
    if (!m_colorRender) {
        m_colorRender = LayerColor::create(Color4B(m_bgColor, m_bgOpacity), m_size.width, m_size.height);
        if (!m_colorRender) return;
        // Order -2 is below the -1 that m_bgImage uses by default for the picture.
        addProtectedChild(m_colorRender, -2);
    }
    // A GRADIENT panel is painted flat in its start colour; the layer never receives the end
    // colour.
    m_colorRender->setColor(type == LayoutBackGroundColorType::SOLID ? m_bgColor : m_gradientStart);
    m_colorRender->setOpacity(m_bgOpacity);
}

void Layout::setBackGroundColor(const Color3B& color) {
    m_bgColor = color;
    if (m_colorRender && m_colorType == LayoutBackGroundColorType::SOLID) m_colorRender->setColor(color);
}

void Layout::setBackGroundColor(const Color3B& start, const Color3B& end) {
    m_gradientStart = start;
    m_gradientEnd = end;
    if (m_colorRender && m_colorType == LayoutBackGroundColorType::GRADIENT) m_colorRender->setColor(start);
}

void Layout::setBackGroundColorOpacity(GLubyte opacity) {
    m_bgOpacity = opacity;
    if (m_colorRender) m_colorRender->setOpacity(opacity);
}

void Layout::setBackGroundImage(const std::string& file, TextureResType type) {
    if (file.empty()) return;
    // After a failed load the old picture stays with its layout, so there is nothing to place
    // again.
    if (m_bgImage.load(file, type)) updateBackGroundImageLayout();
}

void Layout::setBackGroundImageScale9Enabled(bool enabled) {
    m_bgImage.setScale9Enabled(enabled);
    updateBackGroundImageLayout();
}

void Layout::setBackGroundImageCapInsets(const Rect& capInsets) { m_bgImage.setCapInsets(capInsets); }

void Layout::removeBackGroundImage() { m_bgImage.clear(); }

void Layout::updateBackGroundImageLayout() {
    // The background keeps its own size unless nine-slice stretches it over the panel.
    m_bgImage.layout(m_size, !m_bgImage.isScale9Enabled(), m_size);
}

} // namespace engine::ui
