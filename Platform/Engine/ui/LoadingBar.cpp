#include "ui/LoadingBar.h"

#include <algorithm>

namespace engine::ui {

LoadingBar::LoadingBar() = default;
LoadingBar::~LoadingBar() = default;

bool LoadingBar::init() {
    if (!Widget::init()) return false;
    m_bar.attach(this);
    return true;
}

Widget* LoadingBar::createCloneInstance() { return LoadingBar::create(); }

void LoadingBar::copySpecialProperties(Widget* model) {
    auto* bar = dynamic_cast<LoadingBar*>(model);
    if (!bar) return;
    setScale9Enabled(bar->isScale9Enabled());
    if (bar->m_bar.hasTexture()) loadTexture(bar->m_bar.getFile(), bar->m_bar.getType());
    setCapInsets(bar->getCapInsets());
    setDirection(bar->m_direction);
    setPercent(bar->m_percent);
}

void LoadingBar::loadTexture(const std::string& file, TextureResType type) {
    if (!m_bar.load(file, type)) return;
    refreshSize();
}

void LoadingBar::setScale9Enabled(bool enabled) {
    m_bar.setScale9Enabled(enabled);
    layoutBar();
}

void LoadingBar::setCapInsets(const Rect& capInsets) { m_bar.setCapInsets(capInsets); }

void LoadingBar::setDirection(LoadingBarType direction) {
    m_direction = direction;
    layoutBar();
}

void LoadingBar::setPercent(int percent) {
    m_percent = std::clamp(percent, 0, 100);
    layoutBar();
}

void LoadingBar::onSizeChanged() {
    Widget::onSizeChanged();
    layoutBar();
}

void LoadingBar::layoutBar() {
    m_bar.layoutPartial(m_size, m_ignoreSize, static_cast<float>(m_percent) / 100.0f,
                        m_direction == LoadingBarType::RIGHT);
}

} // namespace engine::ui
