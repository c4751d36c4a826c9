#include "View/Widget/TabGroup.h"

#include <algorithm>

#include "Core/Layout/UISoundButton.h"
#include "label/Label.h"
#include "ui/Button.h"

namespace {
constexpr const char* kTabClickSound = "music/click_tab_first.ogg";
constexpr int kFontStyleStroke = 2;
constexpr int kFontStyleShadow = 3;

engine::FontDefinition defaultTabFont() {
    engine::FontDefinition font;
    font.fontSize = 20;
    font.alignment = engine::TextHAlignment::CENTER;
    font.vertAlignment = engine::TextVAlignment::CENTER;
    font.fontFillColor = engine::Color3B(0, 0, 0);
    return font;
}

bool sameColor(const engine::Color3B& a, const engine::Color3B& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
} // namespace

TabGroup::~TabGroup() {
    // Buttons may outlive the group; they must not call back into it.
    for (engine::ui::Button* button : m_buttons) {
        button->addTouchEventListener(nullptr, nullptr);
        button->release();
    }
}

bool TabGroup::init() {
    if (!Layout::init()) return false;
    m_selectedIndex = -1;
    m_normalTexture = TabTexture();
    m_selectTexture = TabTexture();
    m_normalFont = defaultTabFont();
    m_selectFont = defaultTabFont();
    m_switchListener.clear();
    m_lockListener.clear();
    return true;
}

bool TabGroup::isTabLocked(engine::ui::Button* button) { return button && !button->isPressedActionEnabled(); }

int TabGroup::indexOf(engine::ui::Button* button) const {
    auto it = std::find(m_buttons.begin(), m_buttons.end(), button);
    return it == m_buttons.end() ? -1 : static_cast<int>(it - m_buttons.begin());
}

engine::ui::Button* TabGroup::getButtonAt(int index) const {
    return index >= 0 && index < getButtonsCount() ? m_buttons[index] : nullptr;
}

void TabGroup::setNormalTexture(const std::string& path, engine::ui::TextureResType type) {
    m_normalTexture = TabTexture{path, type};
    for (int i = 0; i < getButtonsCount(); ++i)
        if (i != m_selectedIndex) setButtonNormal(m_buttons[i]);
}

void TabGroup::setSelectTexture(const std::string& path, engine::ui::TextureResType type) {
    m_selectTexture = TabTexture{path, type};
    if (engine::ui::Button* selected = getButtonAt(m_selectedIndex)) setButtonSelect(selected);
}

void TabGroup::setNormalFont(const engine::FontDefinition& font) {
    m_normalFont = font;
    for (int i = 0; i < getButtonsCount(); ++i)
        if (i != m_selectedIndex) setButtonNormal(m_buttons[i]);
}

void TabGroup::setSelectFont(const engine::FontDefinition& font) {
    m_selectFont = font;
    if (engine::ui::Button* selected = getButtonAt(m_selectedIndex)) setButtonSelect(selected);
}

void TabGroup::addButton(engine::ui::Button* button) {
    if (!button || indexOf(button) >= 0) return;
    button->retain();
    m_buttons.push_back(button);
    // The press effect doubles as the lock switch, so a new tab starts with it on.
    button->setPressedActionEnabled(true);
    setButtonNormal(button);
    button->addTouchEventListener(this, &TabGroup::onButtonTouched);
    if (auto* soundButton = dynamic_cast<UISoundButton*>(button)) {
        soundButton->toggleClickSound(true);
        soundButton->setClickSound(kTabClickSound);
    }
}

void TabGroup::selectButton(int index) {
    if (index < 0 || index >= getButtonsCount() || index == m_selectedIndex) return;
    selectButton(m_buttons[index]);
}

void TabGroup::selectButton(engine::ui::Button* button) {
    const int index = indexOf(button);
    for (engine::ui::Button* other : m_buttons)
        if (other != button) setButtonNormal(other);
    if (index >= 0 && index != m_selectedIndex) {
        setButtonSelect(button);
        m_selectedIndex = index;
    }
}

void TabGroup::noneSelectAllButtons() {
    for (engine::ui::Button* button : m_buttons) setButtonNormal(button);
}

void TabGroup::setButtonNormal(engine::ui::Button* button) { applyLook(button, m_normalTexture, m_normalFont); }

void TabGroup::setButtonSelect(engine::ui::Button* button) { applyLook(button, m_selectTexture, m_selectFont); }

void TabGroup::applyLook(engine::ui::Button* button, const TabTexture& texture, const engine::FontDefinition& font) {
    if (!button) return;
    if (!texture.path.empty()) button->loadTextureNormal(texture.path, texture.type);
    button->setTitleFontSize(font.fontSize);
    button->setTitleColor(font.fontFillColor);
    engine::Label* title = button->getTitleRenderer();
    if (!title) return;
    title->setHorizontalAlignment(font.alignment);
    title->setVerticalAlignment(font.vertAlignment);
    if (font.shadow.shadowEnabled) {
        title->setFontStyle(kFontStyleShadow);
    } else if (font.stroke.strokeEnabled && !sameColor(font.stroke.strokeColor, font.fontFillColor)) {
        title->setFontStyle(kFontStyleStroke);
    }
}

void TabGroup::fireSwitchTabEvent(int oldIndex, int newIndex) { m_switchListener(this, oldIndex, newIndex); }

void TabGroup::fireSwitchLockTabEvent(int index) { m_lockListener(this, index); }

void TabGroup::onButtonTouched(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED) return;
    auto* button = dynamic_cast<engine::ui::Button*>(sender);
    const int index = indexOf(button);
    if (isTabLocked(button)) {
        fireSwitchLockTabEvent(index);
        return;
    }
    if (index >= 0 && index != m_selectedIndex) {
        const int old = m_selectedIndex;
        selectButton(button);
        fireSwitchTabEvent(old, index);
    }
}
