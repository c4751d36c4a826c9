#pragma once
// The player's own card: name, union, heroes, rank, prestige, cities, avatar and the protection
// state with its time left; from it the avatar and the name are changed, a protection token is
// used and the state is explained.

#include <memory>

#include "Core/Dialog/SlideDialog.h"
#include "Net/AppMessage.h"
#include "Service/LogicTriggerEvent.h"

class GeneralTitleBar;
class TriggerArgs;

namespace engine::ui {
class Button;
class ImageView;
class Text;
} // namespace engine::ui

class MainInfoDialog : public SlideDialog {
public:
    static constexpr int kDialogType = -31;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_info_dlg.json";
    static constexpr long long kNewPlayerProtectSeconds = 604800;
    // Faces from this number on show the first avatar.
    static constexpr int kFirstUnknownFace = 13;

    enum ProtectKind { ProtectNone = 0, ProtectNewPlayer = 1, ProtectToken = 2 };

    ENGINE_CREATE_FUNC(MainInfoDialog)
    bool init() override;
    int getDialogType() override { return kDialogType; }
    bool isNeedMask() override { return false; }
    void prepareShowWith(const BundleData&) override { prepareShow(); }
    void prepareShow();
    void prepareShowState();
    void onEnter() override;
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);
    void updatePerSecond(float dt);

    int getProtectKind() const { return m_protectKind; }
    long long getProtectEndTime() const { return m_protectEnd; }
    int getWarningDialogType() const { return m_warningType; }
    engine::ui::Text* getLabel(const std::string& path) const;
    engine::ui::ImageView* getAvatar() const { return m_avatar; }
    engine::ui::Button* getNoWarButton() const { return m_noWar; }
    engine::ui::Button* getChangeNameButton() const { return m_changeName; }
    engine::ui::Button* getWarningButton() const { return m_warning; }
    GeneralTitleBar* getTitleBar() const { return m_titleBar; }

    static int shownFace(int face) { return face >= kFirstUnknownFace ? 1 : face; }

private:
    void showName();

    int m_protectKind = ProtectNone;
    long long m_protectEnd = 0;
    int m_warningType = 0;

    engine::ui::Widget* m_root = nullptr;
    GeneralTitleBar* m_titleBar = nullptr;
    engine::ui::Text* m_state = nullptr;
    engine::ui::Text* m_stateLeft = nullptr;
    engine::ui::ImageView* m_avatar = nullptr;
    engine::ui::Button* m_changeName = nullptr;
    engine::ui::Button* m_noWar = nullptr;
    engine::ui::Button* m_warning = nullptr;
};
