#include "Core/Layout/UISoundButton.h"

#include "Base/AudioManager.h"

namespace {
const char* const kDefaultClickSound = "music/click_button.ogg";
}

const std::string& UISoundButton::defaultClickSound() {
    static const std::string sound = kDefaultClickSound;
    return sound;
}

bool UISoundButton::init() {
    if (!Button::init()) return false;
    m_clickSound.clear();
    m_ownClickSound = false;
    m_clickSoundEnabled = true;
    return true;
}

void UISoundButton::releaseUpEvent() {
    if (m_clickSoundEnabled) AudioManager::getInstance()->playEffect(getClickSound(), 1.0f, 0.0f);
    Button::releaseUpEvent();
}

engine::ui::Widget* UISoundButton::createCloneInstance() {
    return UISoundButton::create();
}

void UISoundButton::copySpecialProperties(engine::ui::Widget* model) {
    Button::copySpecialProperties(model);
    if (auto* button = dynamic_cast<UISoundButton*>(model)) {
        m_clickSound = button->m_clickSound;
        m_ownClickSound = button->m_ownClickSound;
        m_clickSoundEnabled = button->m_clickSoundEnabled;
    }
}
