#pragma once
// The flag chooser: composes a union flag from its five parts, for the create form (handed back
// without a request) or for the player's union (sent at the price shown under OK).

#include <initializer_list>
#include <memory>
#include <utility>

#include "Base/Hook.h"
#include "Core/Dialog/SlideDialog.h"

class AppMessage;
class ChooseFlagPanel;
class FlagFace;
class GeneralTitleBar;
class UnionFlagNode;
class UnionFlagStyle;

namespace engine::ui {
class Button;
class ImageView;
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
    static constexpr int kSwatchCount = 4;

    // The world map's small flag for an id (not waving); the app installs the maker.
    static Hook<engine::Node*(int flagId)> worldFlagMaker;
    // The chooser shown, found by its type; null when none (or another class) answers it.
    static ChooseFlagDialog* find();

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
    // Builds the step's panel afresh at the current component(s), unless it is shown already.
    void switchToPanel(ChooseFlagStep step);
    ChooseFlagPanel* getCurrentPanel() const { return m_panel; }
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
    UnionFlagStyle* getStylePreview() const { return m_stylePreview; }
    FlagFace* getIconPreview() const { return m_iconPreview; }
    // 0 first colour, 1 second colour, 2 and 3 the icon colour.
    engine::ui::ImageView* getSwatch(int index) const {
        return index >= 0 && index < kSwatchCount ? m_swatches[index] : nullptr;
    }
    engine::Node* getWorldPreview() const { return m_worldPreview; }
    engine::ui::Button* getStepButton(int step) const { return step >= 0 && step < 4 ? m_steps[step] : nullptr; }

private:
    void replaceParts(std::initializer_list<std::pair<int, int>> changes);
    bool initPreviews(engine::ui::Widget* root);
    void refreshWorldPreview();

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
    engine::ui::Widget* m_host = nullptr;
    ChooseFlagPanel* m_panel = nullptr;
    UnionFlagStyle* m_stylePreview = nullptr;
    FlagFace* m_iconPreview = nullptr;
    engine::ui::ImageView* m_swatches[kSwatchCount] = {};
    engine::ui::Widget* m_worldHolder = nullptr;
    engine::Node* m_worldPreview = nullptr;
};
