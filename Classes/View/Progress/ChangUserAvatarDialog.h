/*
 * Declares a slide-in dialog that keeps two face numbers apart: the one the player has and the one
 * last tapped. Faces are numbered from 1 to kAvatars at the interface but stored from index 0. The
 * widget pointers are filled by init, so the getters return null before it.
 */
#pragma once
// The choice of the player's avatar among the twelve pictures; the first change is free.

#include <array>
#include <memory>

#include "Core/Dialog/SlideDialog.h"
#include "Net/AppMessage.h"

class UserFace;

namespace engine::ui {
class Button;
class ScrollView;
class Text;
} // namespace engine::ui

class ChangUserAvatarDialog : public SlideDialog {
public:
    static constexpr int kDialogType = -153;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_info_dlg_user_change_avatar_dialog.json";
    static constexpr int kAvatars = 12;

    ENGINE_CREATE_FUNC(ChangUserAvatarDialog)
    bool init() override;
    int getDialogType() override { return kDialogType; }
    void prepareShowWith(const BundleData& args) override;
    // A face outside 1..12 counts as the first.
    void prepareShow(int face);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);

    int getCurrentFace() const { return m_current; }
    int getChosenFace() const { return m_chosen; }
    // Null for a number outside 1 to kAvatars.
    UserFace* getFace(int avatar) const;
    engine::ui::Button* getOkButton() const { return m_ok; }
    engine::ui::Button* getNoGoldButton() const { return m_noGold; }
    engine::ui::Button* getCloseButton() const { return m_close; }
    engine::ui::Text* getPriceLabel() const { return m_price; }

private:
    void choose(int face);
    static void showButton(engine::ui::Widget* button, bool shown);

    // Face n is at index n - 1; init fills the array and fails if a picture cannot be made.
    std::array<UserFace*, kAvatars> m_faces{};
    int m_current = 1;
    // -1 until prepareShow or a tap sets it.
    int m_chosen = -1;
    engine::ui::ScrollView* m_list = nullptr;
    engine::ui::Button* m_close = nullptr;
    engine::ui::Button* m_ok = nullptr;
    engine::ui::Button* m_noGold = nullptr;
    engine::ui::Text* m_price = nullptr;
};
