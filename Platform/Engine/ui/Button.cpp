/*
 * Shows one of three looks according to the enabled, bright and pressed state, and falls back to
 * the normal look where a pressed or disabled texture is missing. Loading a texture, changing the
 * size or switching nine-slice leads to a new layout of the looks, while the press-state methods
 * decide which one is visible. With the pressed action on, pressing and releasing also start a
 * short zoom. The title label is created in init, so the title methods need a button whose init
 * has succeeded.
 */
#include "ui/Button.h"

#include "actions/ActionInterval.h"
#include "label/Label.h"

namespace engine::ui {

namespace {
constexpr float kZoomTime = 0.05f;
constexpr float kZoomScale = 1.1f;
constexpr float kDefaultTitleFontSize = 14.0f;
constexpr int kZoomActionTag = 0x5A00;

// Zooms relative to the stretch the look already has.
void zoomTo(const ImageRenderer& look, float factor) {
    Node* node = look.node();
    if (!node) return;
    // Stopped first, so that two zooms do not pull on the same node. A look stretched by 2 goes to
    // 2 × 1.1 = 2.2 when pressed and back to 2 afterwards.
    node->stopActionByTag(kZoomActionTag);
    Action* zoom = ScaleTo::create(kZoomTime, look.getBaseScaleX() * factor, look.getBaseScaleY() * factor);
    if (!zoom) return;
    zoom->setTag(kZoomActionTag);
    node->runAction(zoom);
}
}

Button::Button() = default;
Button::~Button() = default;

bool Button::init() {
    if (!Widget::init()) return false;
    // The title and the three looks.
    m_children.reserve(4);
    m_normal.attach(this);
    m_pressed.attach(this);
    m_disabled.attach(this);
    m_titleRenderer = Label::create("", "", kDefaultTitleFontSize);
    if (!m_titleRenderer) return false;
    m_titleRenderer->setAnchorPoint(Point(0.5f, 0.5f));
    addProtectedChild(m_titleRenderer, -1);
    onPressStateChangedToNormal();
    return true;
}

Widget* Button::createCloneInstance() { return Button::create(); }

void Button::copySpecialProperties(Widget* model) {
    auto* button = dynamic_cast<Button*>(model);
    if (!button) return;
    m_prevIgnoreSize = button->m_prevIgnoreSize;
    setScale9Enabled(button->m_scale9);
    // Only looks that have a texture are loaded, so a clone keeps the same fallbacks as its model.
    if (button->m_normal.hasTexture()) loadTextureNormal(button->m_normal.getFile(), button->m_normal.getType());
    if (button->m_pressed.hasTexture()) loadTexturePressed(button->m_pressed.getFile(), button->m_pressed.getType());
    if (button->m_disabled.hasTexture()) loadTextureDisabled(button->m_disabled.getFile(), button->m_disabled.getType());
    setCapInsetsNormalRenderer(button->getCapInsetsNormalRenderer());
    setCapInsetsPressedRenderer(button->getCapInsetsPressedRenderer());
    setCapInsetsDisabledRenderer(button->getCapInsetsDisabledRenderer());
    setTitleText(button->getTitleText());
    setTitleFontName(button->getTitleFontName());
    setTitleFontSize(button->getTitleFontSize());
    setTitleColor(button->getTitleColor());
    setPressedActionEnabled(button->m_pressedActionEnabled);
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          TextureResType type) {
    loadTextureNormal(normal, type);
    loadTexturePressed(pressed, type);
    loadTextureDisabled(disabled, type);
}

void Button::loadTextureNormal(const std::string& file, TextureResType type) {
    if (file.empty() || !m_normal.load(file, type)) return;
    m_normal.setFlip(m_flipX, m_flipY);
    // The normal texture supplies the content size, so the button's size is refreshed here; the
    // other two looks are only laid out in the size it already has.
    refreshSize();
    setBrightStyle(m_brightStyle);
    onPressStateChangedToNormal();
}

void Button::loadTexturePressed(const std::string& file, TextureResType type) {
    if (file.empty() || !m_pressed.load(file, type)) return;
    m_pressed.setFlip(m_flipX, m_flipY);
    onSizeChanged();
    m_pressed.setVisible(m_brightStyle == BrightStyle::HIGHLIGHT);
}

void Button::loadTextureDisabled(const std::string& file, TextureResType type) {
    if (file.empty() || !m_disabled.load(file, type)) return;
    m_disabled.setFlip(m_flipX, m_flipY);
    onSizeChanged();
    m_disabled.setVisible(!m_bright || !m_enabled);
}

void Button::setScale9Enabled(bool enabled) {
    // Without this return, a second enable would save the false set by the first, and disabling
    // could no longer bring back the earlier setting.
    if (m_scale9 == enabled) return;
    m_scale9 = enabled;
    m_normal.setScale9Enabled(enabled);
    m_pressed.setScale9Enabled(enabled);
    m_disabled.setScale9Enabled(enabled);
    if (enabled) {
        // A nine-slice button keeps a size of its own instead of following the texture. If the
        // flag was true, true is saved, the button runs with false, and disabling restores true.
        m_prevIgnoreSize = m_ignoreSize;
        m_ignoreSize = false;
    } else {
        m_ignoreSize = m_prevIgnoreSize;
    }
    refreshSize();
    if (!m_bright || !m_enabled) onPressStateChangedToDisabled();
    else if (m_brightStyle == BrightStyle::HIGHLIGHT) onPressStateChangedToPressed();
    else onPressStateChangedToNormal();
}

void Button::ignoreContentAdaptWithSize(bool ignore) {
    // While nine-slice is on, a request for true is only remembered and takes effect when
    // nine-slice goes off; false is applied at once and also replaces the remembered value.
    if (m_scale9 && ignore) {
        m_prevIgnoreSize = true;
        return;
    }
    Widget::ignoreContentAdaptWithSize(ignore);
    m_prevIgnoreSize = ignore;
}

void Button::setCapInsets(const Rect& capInsets) {
    setCapInsetsNormalRenderer(capInsets);
    setCapInsetsPressedRenderer(capInsets);
    setCapInsetsDisabledRenderer(capInsets);
}
void Button::setCapInsetsNormalRenderer(const Rect& capInsets) { m_normal.setCapInsets(capInsets); }
void Button::setCapInsetsPressedRenderer(const Rect& capInsets) { m_pressed.setCapInsets(capInsets); }
void Button::setCapInsetsDisabledRenderer(const Rect& capInsets) { m_disabled.setCapInsets(capInsets); }

void Button::setTitleText(const std::string& text) { m_titleRenderer->setString(text); }
const std::string& Button::getTitleText() const { return m_titleRenderer->getString(); }
void Button::setTitleColor(const Color3B& color) { m_titleRenderer->setColor(color); }
const Color3B& Button::getTitleColor() const { return m_titleRenderer->getColor(); }
void Button::setTitleFontSize(float size) { m_titleRenderer->setFontSize(size); }
float Button::getTitleFontSize() const { return m_titleRenderer->getFontSize(); }
void Button::setTitleFontName(const std::string& name) { m_titleRenderer->setFontName(name); }
const std::string& Button::getTitleFontName() const { return m_titleRenderer->getFontName(); }

// Disabled is tested before pressed. A look without a node falls through to the normal one, then
// to the button itself, so the result is never null.
Node* Button::getVirtualRenderer() {
    if (!m_bright || !m_enabled) {
        if (m_disabled.node()) return m_disabled.node();
    } else if (m_brightStyle == BrightStyle::HIGHLIGHT && m_pressed.node()) {
        return m_pressed.node();
    }
    return m_normal.node() ? m_normal.node() : this;
}

void Button::onPressStateChangedToNormal() {
    m_normal.setVisible(true);
    m_pressed.setVisible(false);
    m_disabled.setVisible(false);
    if (m_pressedActionEnabled) {
        // The pressed look is hidden now, so its zoom is cut short and its scale put back at once;
        // the visible normal look animates back instead.
        if (Node* pressed = m_pressed.node()) {
            pressed->stopActionByTag(kZoomActionTag);
            pressed->setScaleX(m_pressed.getBaseScaleX());
            pressed->setScaleY(m_pressed.getBaseScaleY());
        }
        zoomTo(m_normal, 1.0f);
    }
}

void Button::onPressStateChangedToPressed() {
    // Without a pressed texture the normal look stays visible and takes the zoom itself.
    const bool hasPressed = m_pressed.hasTexture();
    m_normal.setVisible(!hasPressed);
    m_pressed.setVisible(true);
    m_disabled.setVisible(false);
    if (m_pressedActionEnabled) zoomTo(hasPressed ? m_pressed : m_normal, kZoomScale);
}

void Button::onPressStateChangedToDisabled() {
    const bool hasDisabled = m_disabled.hasTexture();
    m_normal.setVisible(!hasDisabled);
    m_pressed.setVisible(false);
    m_disabled.setVisible(true);
}

void Button::setFlipX(bool flip) {
    Widget::setFlipX(flip);
    m_normal.setFlip(m_flipX, m_flipY);
    m_pressed.setFlip(m_flipX, m_flipY);
    m_disabled.setFlip(m_flipX, m_flipY);
}

void Button::setFlipY(bool flip) {
    Widget::setFlipY(flip);
    // setFlipX hands both flags to all three looks, so calling it with its current value is enough
    // to pass the vertical one on.
    setFlipX(m_flipX);
}

void Button::onSizeChanged() {
    Widget::onSizeChanged();
    m_normal.layout(m_size, m_ignoreSize, m_size);
    m_pressed.layout(m_size, m_ignoreSize && !m_scale9, m_size);
    m_disabled.layout(m_size, m_ignoreSize && !m_scale9, m_size);
    // The label is null until init creates it, hence the test. A 200 × 60 button puts the title at
    // (100, 30).
    if (m_titleRenderer) m_titleRenderer->setPosition(Point(m_size.width / 2, m_size.height / 2));
}

} // namespace engine::ui
