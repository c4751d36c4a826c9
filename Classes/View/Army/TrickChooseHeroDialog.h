/*
 * Declares the row and the dialog that keeps such rows in a ListView. The dialog gives each row
 * its hero through the row's prepareShow, and the choice is handled in the row's onButtonClick.
 * The dialog's own onButtonClick serves only the back button of the title bar.
 */
#pragma once
// Choosing the hero who casts the trick: one row per eligible hero; a touch makes it the
// tricks dialog's hero and closes the chooser.

#include <list>

#include "Core/Dialog/SlideDialog.h"
#include "Model/MemHero.h"
#include "View/Army/TrickHeroAttributes.h"
#include "ui/Layout.h"

class GeneralTitleBar;
class HeroFace;

namespace engine::ui {
class CheckBox;
class ListView;
class Text;
} // namespace engine::ui

class TrickChooseHeroItem : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(TrickChooseHeroItem)
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_trick_dialog_hero_item.json";

    bool init() override;
    void prepareShow(const MemHero& hero);
    // Needs no row instance; the colours are the pair fixed in the source file.
    static void setAttributeText(int base, int effective, engine::ui::Text* label);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);

    const MemHero& getHero() const { return m_hero; }
    engine::ui::CheckBox* getCheckBox() const { return m_check; }
    const TrickHeroLabels& getLabels() const { return m_labels; }

private:
    // Held by value, so the row does not depend on the list passed to the dialog's prepareShow.
    MemHero m_hero;
    TrickHeroLabels m_labels;
    // This pointer and the two below stay null until init has run.
    engine::ui::CheckBox* m_check = nullptr;
    engine::ui::Widget* m_facePanel = nullptr;
    HeroFace* m_face = nullptr;
};

class TrickChooseHeroDialog : public SlideDialog {
public:
    ENGINE_CREATE_FUNC(TrickChooseHeroDialog)
    static constexpr int kDialogType = -151;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_trick_dialog_choose_hero_dialog.json";

    bool init() override;
    int getDialogType() override { return kDialogType; }
    bool isNeedMask() override { return false; }
    // The first argument is not used.
    void prepareShow(int currentHeroId, const std::list<MemHero>& heroes);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);

    engine::ui::ListView* getList() const { return m_list; }

private:
    GeneralTitleBar* m_titleBar = nullptr;
    // The heroes on show are kept only in this list's rows; the dialog has no list of its own.
    engine::ui::ListView* m_list = nullptr;
};
