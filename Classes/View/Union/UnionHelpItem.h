#pragma once
// The rows of the mutual help: one of the player's own requests with its progress, and (derived)
// another member's request with the asker's face, name and position.

#include "Model/UnionRecords.h"
#include "View/Union/UnionScreens.h"

class UserFace;

namespace engine::ui {
class ImageView;
class LoadingBar;
class Text;
} // namespace engine::ui

class UnionHelpMyItem : public UnionLayout {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_union_help_my_item.json";

    ENGINE_CREATE_FUNC(UnionHelpMyItem)
    bool init() override;
    virtual const char* getLayoutFileName() { return kLayoutFile; }
    virtual void prepareShow(const MemUnionHelpListItem& record);

    // helpName + " (Lv.5 -> Lv.4)": type 2 goes one level down, every other one up.
    static std::string titleOf(const MemUnionHelpListItem& record);

    engine::ui::Text* getTitle() const { return m_title; }
    engine::ui::Text* getProgress() const { return m_progress; }
    engine::ui::LoadingBar* getBar() const { return m_bar; }

protected:
    virtual bool lookUpWidgets();

    engine::ui::LoadingBar* m_bar = nullptr;
    engine::ui::Text* m_title = nullptr;
    engine::ui::Text* m_progress = nullptr;
};

class UnionHelpItem : public UnionHelpMyItem {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_union_help_item.json";

    ENGINE_CREATE_FUNC(UnionHelpItem)
    const char* getLayoutFileName() override { return kLayoutFile; }
    void prepareShow(const MemUnionHelpListItem& record) override;

    engine::ui::Text* getName() const { return m_name; }
    engine::ui::ImageView* getPositionIcon() const { return m_positionIcon; }

protected:
    bool lookUpWidgets() override;

private:
    UserFace* m_face = nullptr;
    engine::ui::ImageView* m_positionIcon = nullptr;
    engine::ui::Text* m_name = nullptr;
};
