/*
 * Turns a touch's horizontal position into a whole percent and places the progress bar and the
 * ball images to match. A touch goes through percentFromTouch, which stores the value with
 * setPercent and then tells the listener; setPercent called directly moves the parts but raises no
 * event. layoutParts derives positions from m_size and m_percent, so it runs again after a resize
 * or a new percent. The press-state callbacks only switch which ball shows.
 */
#include "ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

Slider::Slider() = default;
Slider::~Slider() = default;

bool Slider::init() {
    if (!Widget::init()) return false;
    for (ImageRenderer* r : {&m_bar, &m_progressBar, &m_ballNormal, &m_ballPressed, &m_ballDisabled}) r->attach(this);
    onPressStateChangedToNormal();
    return true;
}

Widget* Slider::createCloneInstance() { return Slider::create(); }

void Slider::copySpecialProperties(Widget* model) {
    auto* slider = dynamic_cast<Slider*>(model);
    if (!slider) return;
    // A part the model has no texture for is skipped, leaving the clone's own part as it was.
    auto copy = [](ImageRenderer& to, const ImageRenderer& from) {
        if (from.hasTexture()) to.load(from.getFile(), from.getType());
    };
    copy(m_bar, slider->m_bar);
    copy(m_progressBar, slider->m_progressBar);
    copy(m_ballNormal, slider->m_ballNormal);
    copy(m_ballPressed, slider->m_ballPressed);
    copy(m_ballDisabled, slider->m_ballDisabled);
    refreshSize();
    setPercent(slider->m_percent);
}

void Slider::loadBarTexture(const std::string& file, TextureResType type) {
    // The bar's texture gives the slider its content size, so a new one refreshes the size; the
    // other parts only need placing again.
    if (m_bar.load(file, type)) refreshSize();
}
void Slider::loadProgressBarTexture(const std::string& file, TextureResType type) {
    if (m_progressBar.load(file, type)) layoutParts();
}
void Slider::loadSlidBallTextures(const std::string& n, const std::string& p, const std::string& d, TextureResType type) {
    loadSlidBallTextureNormal(n, type);
    loadSlidBallTexturePressed(p, type);
    loadSlidBallTextureDisabled(d, type);
}
void Slider::loadSlidBallTextureNormal(const std::string& f, TextureResType t) {
    if (m_ballNormal.load(f, t)) layoutParts();
}
void Slider::loadSlidBallTexturePressed(const std::string& f, TextureResType t) {
    if (m_ballPressed.load(f, t)) layoutParts();
}
void Slider::loadSlidBallTextureDisabled(const std::string& f, TextureResType t) {
    if (m_ballDisabled.load(f, t)) layoutParts();
}

void Slider::setPercent(int percent) {
    m_percent = std::clamp(percent, 0, 100);
    layoutParts();
}

void Slider::percentFromTouch(const Point& worldPoint) {
    const float length = m_size.width;
    const float x = convertToNodeSpace(worldPoint).x;
    int percent = 0;
    // A slider without width gives 0 percent instead of dividing by zero.
    if (length > 0) {
        const float raw = x / length * 100.0f;
        // The ends are tested before the cast, which drops the fraction: width 200 and x 151 give
        // 75.5, stored as 75.
        percent = raw <= 0 ? 0 : raw >= 100 ? 100 : static_cast<int>(raw);
    }
    setPercent(percent);
    m_eventListener(this, SliderEventType::PERCENT_CHANGED);
}

bool Slider::onTouchBegan(Touch* touch) {
    bool taken = Widget::onTouchBegan(touch);
    // Runs whatever the base answered, so the percent changes even when the touch is not taken.
    percentFromTouch(touch->getLocation());
    return taken;
}

void Slider::onTouchMoved(Touch* touch) {
    Widget::onTouchMoved(touch);
    percentFromTouch(touch->getLocation());
}

void Slider::onPressStateChangedToNormal() {
    m_ballNormal.setVisible(true);
    m_ballPressed.setVisible(false);
    m_ballDisabled.setVisible(false);
}

void Slider::onPressStateChangedToPressed() {
    // Without a pressed texture the normal ball stays visible, so the slider keeps a ball while
    // held.
    m_ballNormal.setVisible(!m_ballPressed.hasTexture());
    m_ballPressed.setVisible(true);
    m_ballDisabled.setVisible(false);
}

void Slider::onPressStateChangedToDisabled() {
    m_ballNormal.setVisible(!m_ballDisabled.hasTexture());
    m_ballPressed.setVisible(false);
    m_ballDisabled.setVisible(true);
}

void Slider::onSizeChanged() {
    Widget::onSizeChanged();
    layoutParts();
}

void Slider::layoutParts() {
    m_bar.layout(m_size, m_ignoreSize, m_size);
    m_progressBar.layoutPartial(m_size, false, static_cast<float>(m_percent) / 100.0f, false);
    // At width 200 and 25 percent the ball stands at x 50, halfway up. Hidden balls move too, so a
    // press-state change needs no new layout.
    const Point ball(m_size.width * static_cast<float>(m_percent) / 100.0f, m_size.height / 2);
    for (ImageRenderer* r : {&m_ballNormal, &m_ballPressed, &m_ballDisabled})
        if (Node* node = r->node()) node->setPosition(ball);
}

} // namespace engine::ui
