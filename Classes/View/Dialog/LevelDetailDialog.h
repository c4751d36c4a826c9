#pragma once
// What every level of a building kind or a technology gives, one row a level, with the current
// level highlighted and the rows striped around it.

#include <memory>
#include <vector>

#include "Model/MemBuilding.h"
#include "Core/Dialog/PopupDialog.h"

class AppMessage;

namespace engine::ui {
class Button;
class ImageView;
class ScrollView;
class Text;
} // namespace engine::ui

class LevelDetailDialog : public PopupDialog {
public:
    ENGINE_CREATE_FUNC(LevelDetailDialog)

    static constexpr int kDialogType = -175;
    static constexpr const char* kLayoutFile = "TarnholtUI/building_level_detail_dlg.json";
    // Above this total height the rows scroll.
    static constexpr float kScrollThreshold = 727.f;
    static constexpr float kShortListBottom = 725.f;
    static constexpr int kTowerKind = 19;

    bool init() override;
    void onShowDidEnd() override;
    int getDialogType() override { return kDialogType; }

    // id: building kind or technology id; level: the current one, 0 when none applies.
    void prepareShow(int id, int level, bool isTechnic, bool isTower);
    void refresh();
    void freshPanel();
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);

    // Row i's stripe at index i; index 0 is the seed before the first row.
    const std::vector<int>& getStripes() const { return m_stripes; }
    const std::vector<MemBuildingLevel>& getLevels() const { return m_levels; }
    int getRowCount() const { return m_rowCount; }
    engine::ui::ScrollView* getScrollView() const { return m_scroll; }
    engine::ui::Text* getTitleLabel() const { return m_title; }
    engine::ui::Widget* getBottomSeparator() const { return m_bottomSeparator; }
    engine::ui::Widget* getVerticalSeparator() const { return m_verticalSeparator; }

    // The stripes for rowCount rows around the current level: seed 1, then as described above.
    static std::vector<int> computeStripes(int rowCount, int currentLevel);

private:
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);

    int m_id = 0;
    int m_level = 0;
    bool m_isTechnic = false;
    bool m_isTower = false;
    std::vector<MemBuildingLevel> m_levels;
    int m_rowCount = 0;
    std::vector<int> m_stripes;
    engine::ui::Button* m_close = nullptr;
    engine::ui::ScrollView* m_scroll = nullptr;
    engine::ui::Widget* m_verticalSeparator = nullptr;
    engine::ui::Widget* m_bottomSeparator = nullptr;
    engine::ui::Text* m_title = nullptr;
};
