#pragma once
// The language page: one row per offered language, the one in use marked; confirm announces
// the first selected row's language (game event 33). The union language chooser derives from
// this page, builds itself its own way and handles its buttons itself.

#include <vector>

#include "Util/LocalizationManager.h"
#include "View/Widget/DialogTypes.h"
#include "Core/Dialog/SlideDialog.h"

class GeneralTitleBar;
class LanguageSelectItem;

namespace engine::ui {
class Button;
class ListView;
} // namespace engine::ui

class SelectLanguageDialog : public SlideDialog {
public:
    ENGINE_CREATE_FUNC(SelectLanguageDialog)

    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_setting_dialog_language_dialog.json";

    bool init() override;
    int getDialogType() override { return DialogTypes::kSelectLanguage; }
    bool isNeedMask() override { return false; }

    // The rows zh_cn and en, the language in use selected.
    void prepareShow();
    // Selects the rows of the language, unselects the others.
    virtual void setLanguageZoneSelected(LanguageZoneType zone);
    void onLanguageSelect(LanguageSelectItem* row);
    virtual void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);

    const std::vector<LanguageSelectItem*>& getRows() const { return m_rows; }
    engine::ui::Button* getConfirmButton() const { return m_confirmButton; }
    GeneralTitleBar* getTitleBar() const { return m_titleBar; }

protected:
    void addRow(LanguageZoneType zone);
    // The language of the first selected row; false without one.
    bool firstSelectedLanguage(LanguageZoneType& zone) const;

    GeneralTitleBar* m_titleBar = nullptr;
    engine::ui::Button* m_confirmButton = nullptr;
    engine::ui::ListView* m_listView = nullptr;
    std::vector<LanguageSelectItem*> m_rows;
};
