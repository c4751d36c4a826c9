/*
 * Draws a check box from five images: three backgrounds, of which one is chosen at a time, and two
 * crosses that show only while selected. Changes of selection, press state or texture end in
 * showLook, which works out all five visibilities afresh from the current flags, so no caller has
 * to know the previous look. A finished touch flips the selection and then tells the listener.
 */
#include "ui/CheckBox.h"

namespace engine::ui {

CheckBox::CheckBox() = default;
CheckBox::~CheckBox() = default;

bool CheckBox::init() {
    if (!Widget::init()) return false;
    for (ImageRenderer* r : {&m_backGround, &m_backGroundSelected, &m_frontCross, &m_backGroundDisabled,
                             &m_frontCrossDisabled})
        r->attach(this);
    showLook();
    return true;
}

Widget* CheckBox::createCloneInstance() { return CheckBox::create(); }

void CheckBox::copySpecialProperties(Widget* model) {
    auto* box = dynamic_cast<CheckBox*>(model);
    if (!box) return;
    // Loads straight into the renderer and leaves out refreshSize and showLook, which run once
    // below after all five.
    auto copy = [](ImageRenderer& to, const ImageRenderer& from) {
        if (from.hasTexture()) to.load(from.getFile(), from.getType());
    };
    copy(m_backGround, box->m_backGround);
    copy(m_backGroundSelected, box->m_backGroundSelected);
    copy(m_frontCross, box->m_frontCross);
    copy(m_backGroundDisabled, box->m_backGroundDisabled);
    copy(m_frontCrossDisabled, box->m_frontCrossDisabled);
    m_selected = box->m_selected;
    refreshSize();
    showLook();
}

void CheckBox::loadInto(ImageRenderer& renderer, const std::string& file, TextureResType type) {
    // An empty name or a failed load ends here, with size and visibility untouched, so
    // loadTextures can skip an image by passing an empty name.
    if (file.empty() || !renderer.load(file, type)) return;
    renderer.setFlip(m_flipX, m_flipY);
    refreshSize();
    showLook();
}

void CheckBox::loadTextures(const std::string& backGround, const std::string& backGroundSelected,
                            const std::string& cross, const std::string& backGroundDisabled,
                            const std::string& frontCrossDisabled, TextureResType type) {
    loadTextureBackGround(backGround, type);
    loadTextureBackGroundSelected(backGroundSelected, type);
    loadTextureFrontCross(cross, type);
    loadTextureBackGroundDisabled(backGroundDisabled, type);
    loadTextureFrontCrossDisabled(frontCrossDisabled, type);
}

void CheckBox::loadTextureBackGround(const std::string& f, TextureResType t) { loadInto(m_backGround, f, t); }
void CheckBox::loadTextureBackGroundSelected(const std::string& f, TextureResType t) { loadInto(m_backGroundSelected, f, t); }
void CheckBox::loadTextureFrontCross(const std::string& f, TextureResType t) { loadInto(m_frontCross, f, t); }
void CheckBox::loadTextureBackGroundDisabled(const std::string& f, TextureResType t) { loadInto(m_backGroundDisabled, f, t); }
void CheckBox::loadTextureFrontCrossDisabled(const std::string& f, TextureResType t) { loadInto(m_frontCrossDisabled, f, t); }

void CheckBox::setSelectedState(bool selected) {
    m_selected = selected;
    showLook();
}

void CheckBox::releaseUpEvent() {
    Widget::releaseUpEvent();
    // Flipped before the listener runs, so getSelectedState called from it already gives the new
    // value.
    setSelectedState(!m_selected);
    m_eventListener(this, m_selected ? CheckBoxEventType::SELECTED : CheckBoxEventType::UNSELECTED);
}

void CheckBox::showLook() {
    const bool disabled = !m_bright || !m_enabled;
    // Disabled outranks pressed: a selected, disabled box in HIGHLIGHT shows the disabled
    // background with the disabled cross. Enabled, the same box shows m_backGroundSelected with
    // the normal cross.
    const bool pressed = !disabled && m_brightStyle == BrightStyle::HIGHLIGHT;
    m_backGround.setVisible(!disabled && !pressed);
    m_backGroundSelected.setVisible(pressed);
    m_backGroundDisabled.setVisible(disabled);
    m_frontCross.setVisible(m_selected && !disabled);
    m_frontCrossDisabled.setVisible(m_selected && disabled);
}

void CheckBox::onPressStateChangedToNormal() { showLook(); }
void CheckBox::onPressStateChangedToPressed() { showLook(); }
void CheckBox::onPressStateChangedToDisabled() { showLook(); }

void CheckBox::setFlipX(bool flip) {
    Widget::setFlipX(flip);
    for (ImageRenderer* r : {&m_backGround, &m_backGroundSelected, &m_frontCross, &m_backGroundDisabled,
                             &m_frontCrossDisabled})
        r->setFlip(m_flipX, m_flipY);
}

void CheckBox::setFlipY(bool flip) {
    Widget::setFlipY(flip);
    // setFlipX passes both flags on, so repeating its current value carries the vertical flip to
    // all five images.
    setFlipX(m_flipX);
}

void CheckBox::onSizeChanged() {
    Widget::onSizeChanged();
    // Hidden images are laid out too, so showLook can reveal one without a new layout.
    for (ImageRenderer* r : {&m_backGround, &m_backGroundSelected, &m_frontCross, &m_backGroundDisabled,
                             &m_frontCrossDisabled})
        r->layout(m_size, m_ignoreSize, m_size);
}

} // namespace engine::ui
