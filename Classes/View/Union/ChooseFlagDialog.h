#pragma once
// The flag chooser: composes a union flag from its five parts, for the create form (handed back
// without a request) or for the player's union (sent at the price shown under OK).

#include <initializer_list>
#include <memory>
#include <utility>

#include "Core/Dialog/SlideDialog.h"

class AppMessage;
class GeneralTitleBar;
class UnionFlagNode;

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

enum ChooseFlagStep {
    ChooseFlagStepStyle = 0,
    ChooseFlagStepColor = 1,
    ChooseFlagStepIcon = 2,
    ChooseFlagStepIconColor = 3,
};

class ChooseFlagDialog : public SlideDialog {
public:
    static constexpr int kDialogType = -136;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_union_choose_flag.json";
    static constexpr const char* kCost = "1000";

    ENGINE_CREATE_FUNC(ChooseFlagDialog)
    ~ChooseFlagDialog() override { setTarget(nullptr); }
    bool init() override;
    int getDialogType() override { return kDialogType; }
    bool isNeedMask() override { return false; }
    void prepareShowWith(const BundleData& args) override {
        prepareShow(args.getInt("flag"), args.getInt("cost") != 0);
    }
    void prepareShow(int flagId, bool withCost);
    // The panel that asked for the flag; kept (retained) until the dialog goes.
    void setTarget(engine::ui::Widget* target);
    engine::ui::Widget* getTarget() const { return m_target; }

    void setStyle(int style);
    void setFlagColor(int first, int second);
    void setIcon(int icon);
    void setIconColor(int iconColor);
    // Part 0 style, 1 first colour, 2 second colour, 3 icon, 4 icon colour; any other 0.
    int getFlagSubId(int part) const;
    static int idsToFlafId(int style, int first, int second, int icon, int iconColor);
    void switchToPanel(ChooseFlagStep step);
    void refreshFlagView();
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    virtual void onResponse(bool isError, std::shared_ptr<AppMessage> message);

    int getFlagId() const { return m_flagId; }
    int getStartFlagId() const { return m_startFlagId; }
    bool isWithCost() const { return m_withCost; }
    int getCurrentStep() const { return m_step; }
    engine::ui::Button* getOkButton() const { return m_ok; }
    engine::ui::Button* getRandomButton() const { return m_random; }
    engine::ui::Widget* getCostBack() const { return m_costBack; }
    engine::ui::Text* getCostLabel() const { return m_costLabel; }
    engine::ui::Text* getCostTitle() const { return m_costTitle; }
    UnionFlagNode* getFlagPreview() const { return m_flag; }

private:
    void replaceParts(std::initializer_list<std::pair<int, int>> changes);

    int m_flagId = 0;
    int m_startFlagId = 0;
    bool m_withCost = false;
    int m_step = -1;
    engine::ui::Widget* m_target = nullptr;
    GeneralTitleBar* m_titleBar = nullptr;
    engine::ui::Button* m_steps[4] = {};
    engine::ui::Button* m_random = nullptr;
    engine::ui::Button* m_ok = nullptr;
    engine::ui::Button* m_cancel = nullptr;
    engine::ui::Widget* m_costBack = nullptr;
    engine::ui::Text* m_costLabel = nullptr;
    engine::ui::Text* m_costTitle = nullptr;
    UnionFlagNode* m_flag = nullptr;
};
