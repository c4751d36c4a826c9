#include "Core/Layout/UISoundButton.h"

#include "Base/AudioManager.h"

namespace {
const char* const kDefaultClickSound = "music/click_button.ogg";
}

bool UISoundButton::init() {
    if (!Button::init()) return false;
    m_clickSound = kDefaultClickSound;
    m_clickSoundEnabled = true;
    return true;
}

void UISoundButton::releaseUpEvent() {
    if (m_clickSoundEnabled) AudioManager::getInstance()->playEffect(m_clickSound, 1.0f, 0.0f);
    Button::releaseUpEvent();
}

engine::ui::Widget* UISoundButton::createCloneInstance() {
    return UISoundButton::create();
}

void UISoundButton::copySpecialProperties(engine::ui::Widget* model) {
    Button::copySpecialProperties(model);
    if (auto* button = dynamic_cast<UISoundButton*>(model)) {
        m_clickSound = button->m_clickSound;
        m_clickSoundEnabled = button->m_clickSoundEnabled;
    }
}
