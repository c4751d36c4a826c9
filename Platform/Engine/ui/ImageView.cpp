/*
 * Keeps an ImageRenderer in step with the widget's size, flips and nine-slice mode. Setters pass
 * their value to the renderer and then have the size worked out or the picture laid out again;
 * onSizeChanged() does the actual placing.
 */
#include "ui/ImageView.h"

namespace engine::ui {

ImageView::ImageView() = default;
ImageView::~ImageView() = default;

bool ImageView::init() {
    if (!Widget::init()) return false;
    m_image.attach(this);
    return true;
}

Widget* ImageView::createCloneInstance() { return ImageView::create(); }

void ImageView::copySpecialProperties(Widget* model) {
    auto* view = dynamic_cast<ImageView*>(model);
    if (!view) return;
    m_prevIgnoreSize = view->m_prevIgnoreSize;
    // The mode is set before the load, so the clone's first node is already of the right kind.
    setScale9Enabled(view->isScale9Enabled());
    if (view->m_image.hasTexture()) loadTexture(view->m_image.getFile(), view->m_image.getType());
    setCapInsets(view->getCapInsets());
}

void ImageView::loadTexture(const std::string& file, TextureResType type) {
    if (!m_image.load(file, type)) return;
    m_image.setFlip(m_flipX, m_flipY);
    refreshSize();
}

void ImageView::setScale9Enabled(bool enabled) {
    if (m_image.isScale9Enabled() == enabled) return;
    m_image.setScale9Enabled(enabled);
    // Nine-slice always stretches to the set size.
    if (enabled) {
        // With m_ignoreSize true, switching on saves true and sets false; switching off brings
        // true back.
        m_prevIgnoreSize = m_ignoreSize;
        m_ignoreSize = false;
    } else {
        m_ignoreSize = m_prevIgnoreSize;
    }
    refreshSize();
}

void ImageView::ignoreContentAdaptWithSize(bool ignore) {
    // Under nine-slice the wish to ignore the size is only remembered, and takes effect when the
    // mode is switched off.
    if (m_image.isScale9Enabled() && ignore) {
        m_prevIgnoreSize = true;
        return;
    }
    Widget::ignoreContentAdaptWithSize(ignore);
    m_prevIgnoreSize = ignore;
}

void ImageView::setCapInsets(const Rect& capInsets) {
    m_image.setCapInsets(capInsets);
    onSizeChanged();
}

void ImageView::setFlipX(bool flip) {
    Widget::setFlipX(flip);
    // The renderer takes both flips at once, so the inherited flags are passed, after the base
    // call.
    m_image.setFlip(m_flipX, m_flipY);
}

void ImageView::setFlipY(bool flip) {
    Widget::setFlipY(flip);
    m_image.setFlip(m_flipX, m_flipY);
}

void ImageView::onSizeChanged() {
    Widget::onSizeChanged();
    m_image.layout(m_size, m_ignoreSize, m_size);
}

} // namespace engine::ui
