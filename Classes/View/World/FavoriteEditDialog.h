/*
 * One dialog serves two jobs, told apart by m_mode, and each prepareShow overload starts one of
 * them. One of the two has to run before the player saves, since it fills the entry that the
 * request is built from. m_favourite collects the edits and is not written back to the caller.
 */
#pragma once
// Adding a favourite from a tile popup, or renaming and relabelling a saved one. Its type is shared
// with MainInfoDialog: lookups check the class.

#include <memory>
#include <string>

#include "Core/Dialog/SlideDialog.h"
#include "Model/MemWorld.h"
#include "View/Widget/DialogTypes.h"

class AppMessage;
class EditText;
class TabGroup;

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

class FavoriteEditDialog : public SlideDialog {
public:
    ENGINE_CREATE_FUNC(FavoriteEditDialog)
    static constexpr int kDialogType = DialogTypes::kMainInfo;
    static constexpr const char* kLayoutFile = "TarnholtUI/world_edit_favorite_dlg.json";
    static constexpr int kMaxNameLength = 20;
    enum Mode { ModeAdd = 0, ModeRename = 1 };

    bool init() override;
    int getDialogType() override { return kDialogType; }

    // Starts ModeAdd with a fresh entry for the tile.
    void prepareShow(const MemWorldGridInfo* grid, const MemWorldCityInfo* city);
    // Starts ModeRename on a copy of the saved entry.
    void prepareShow(const MemWildFavour* favourite);
    void onTabSwitch(TabGroup* group, int oldIndex, int newIndex);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);
    virtual void onResponse(bool isError, std::shared_ptr<AppMessage> message);

    int getMode() const { return m_mode; }
    const MemWildFavour& getFavourite() const { return m_favourite; }
    EditText* getInput() const { return m_input; }
    TabGroup* getLabelTabs() const { return m_tabs; }
    engine::ui::Text* getLocationLabel() const { return m_location; }
    engine::ui::Button* getSaveButton() const { return m_save; }
    engine::ui::Button* getClearButton() const { return m_clear; }

private:
    // The working copy. Its label follows the tabs at once, while its name catches up with the
    // input field on saving.
    MemWildFavour m_favourite;
    int m_mode = ModeAdd;
    EditText* m_input = nullptr;
    TabGroup* m_tabs = nullptr;
    engine::ui::Button* m_close = nullptr;
    engine::ui::Button* m_save = nullptr;
    engine::ui::Button* m_clear = nullptr;
    engine::ui::Text* m_location = nullptr;
};
