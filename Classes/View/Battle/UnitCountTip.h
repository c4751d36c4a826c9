#pragma once
// The count shown over a replay unit, on the background of its side; above 999 shortened with
// one decimal ("12.3k").

#include "View/Battle/BattleReplayInfo.h"
#include "sprites/Sprite.h"

namespace engine {
class Label;
}

class UnitCountTip : public engine::Sprite {
public:
    ENGINE_CREATE_FUNC(UnitCountTip)
    bool init() override;

    // Shows n and makes the tip opaque with its text visible.
    void setCount(int n);
    int getCount() const { return m_count; }
    void setSide(BattleReplaySide side);
    // Fades out, then hides the text.
    void startFadeOut(float seconds);
    void hideText();

    engine::Label* getLabel() const { return m_label; }

private:
    // A background missing from the frame cache leaves the old one.
    void showBackground(const char* frameName);

    int m_count = 0;
    engine::Label* m_label = nullptr;
};
