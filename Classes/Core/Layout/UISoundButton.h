#pragma once
// The game's button: a touch that ends on it plays a click sound before the listener hears it.

#include <string>

#include "ui/Button.h"

class UISoundButton : public engine::ui::Button {
public:
    ENGINE_CREATE_FUNC(UISoundButton)
    bool init() override;

    void setClickSound(const std::string& file) {
        m_clickSound = file;
        m_ownClickSound = true;
    }
    const std::string& getClickSound() const { return m_ownClickSound ? m_clickSound : defaultClickSound(); }
    void toggleClickSound(bool enabled) { m_clickSoundEnabled = enabled; }
    bool isClickSoundEnabled() const { return m_clickSoundEnabled; }

protected:
    void releaseUpEvent() override;
    engine::ui::Widget* createCloneInstance() override;
    void copySpecialProperties(engine::ui::Widget* model) override;

private:
    static const std::string& defaultClickSound();

    // Until a sound of its own is set, every button shares the default.
    std::string m_clickSound;
    bool m_ownClickSound = false;
    bool m_clickSoundEnabled = true;
};
