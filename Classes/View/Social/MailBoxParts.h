/*
 * Declares two layout rows and one popup that share nothing but the way they are built: create()
 * runs init, which loads the layout and fills the widget pointers. Until init has succeeded those
 * pointers are null, so the other methods must not be called before it.
 */
#pragma once
// The mail box's smaller parts: the favourites header with its help popup and the load-more row.

#include "Core/Dialog/PopupDialog.h"
#include "View/Social/SocialScreens.h"

namespace engine::ui {
class Button;
class ImageView;
class Text;
} // namespace engine::ui

class MailIntroductionPanel : public SocialLayout {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_mail_introduction_back.json";
    ENGINE_CREATE_FUNC(MailIntroductionPanel)
    bool init() override;
    // "n/100".
    void prepareShow(int count);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);
    engine::ui::Text* getCountLabel() const { return m_count; }
    engine::ui::Button* getIntroButton() const { return m_intro; }

private:
    // Parent of the button and the count label; kept because the button's position has to be
    // converted through it.
    engine::ui::Widget* m_back = nullptr;
    engine::ui::Button* m_intro = nullptr;
    engine::ui::Text* m_count = nullptr;
};

// Holds no data and needs no prepareShow: it can be shown as soon as it is created.
class MailIntroductionDialog : public PopupDialog {
public:
    static constexpr int kDialogType = -218;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_mail_introduction_dlg.json";
    ENGINE_CREATE_FUNC(MailIntroductionDialog)
    bool init() override;
    int getDialogType() override { return kDialogType; }
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);
    engine::ui::Button* getCloseButton() const { return m_close; }

private:
    engine::ui::Button* m_close = nullptr;
};

// The two setters change only the mark's visibility and don't touch the button's own state.
class HasMoreItemWidget : public SocialLayout {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_mail_dlg_content_pnl_more_item.json";
    ENGINE_CREATE_FUNC(HasMoreItemWidget)
    bool init() override;
    void setBtnPressed();
    void setBtnNotPressed();
    engine::ui::Button* getLoadMoreButton() const { return m_button; }
    engine::ui::ImageView* getPressedMark() const { return m_pressed; }

private:
    engine::ui::Button* m_button = nullptr;
    engine::ui::ImageView* m_pressed = nullptr;
};
