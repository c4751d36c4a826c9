#pragma once
// A short strip with an icon and a text that rises from the bottom, stays a moment, fades and
// removes itself.

#include <string>

#include "ui/Layout.h"

namespace engine::ui {
class ImageView;
class Text;
} // namespace engine::ui

enum ToastType {
    ToastTypeTreasure = 0,
    ToastTypeSuccess = 1,
    ToastTypeFail = 2,
    ToastTypeRank = 3,
    ToastTypeAlert = 4,
    ToastTypeMail = 5,
};

class Toast : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(Toast)

    static constexpr float kTextWidth = 540.f;
    static constexpr float kWidth = 720.f;
    static constexpr float kRiseHeight = 220.f;
    static constexpr float kRiseSpeed = 1100.f; // points per second
    static constexpr float kStay = 1.5f;
    static constexpr float kFade = 0.25f;

    static const char* getIconFile(int type);
    static const char* getSoundFile(int type);

    bool init() override;
    void onExit() override;

    void prepareShow(int type, const std::string& text, bool playSound);
    void setIcon(int type);
    void startAnimate();

    int getType() const { return m_type; }
    engine::ui::Text* getTextLabel() const { return m_text; }
    engine::ui::ImageView* getIcon() const { return m_icon; }

private:
    int m_type = ToastTypeSuccess;
    engine::ui::Text* m_text = nullptr;
    engine::ui::ImageView* m_icon = nullptr;
};
