#pragma once
// The base of the dialogs that edit or share the union's texts: one multi-line field with a live
// letter counter, an edit and a save button, and a copy of the union information they were
// opened with.

#include <memory>

#include "Core/Dialog/SlideDialog.h"
#include "Core/Overlay/EditText.h"
#include "Model/UnionRecords.h"

class AppMessage;
class GeneralTitleBar;

namespace engine::ui {
class Button;
class ImageView;
class Text;
} // namespace engine::ui

class InfoUnionEditDialog : public SlideDialog {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_union_dlg_info_pnl_edit_dlg.json";
    static constexpr int kMaxLength = 200;

    bool init() override;
    bool isNeedMask() override { return false; }
    void prepareShowWith(const BundleData&) override { prepareShow(MemLoadUnionInfo()); }

    virtual void prepareShow(const MemLoadUnionInfo& info) { m_info = info; }
    virtual void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    virtual void onResponse(bool, std::shared_ptr<AppMessage>) {}
    virtual void startEdit() {}
    virtual void endEdit() {}

    void setMaxLength(int maxLength);
    void onTextFieldEvent(EditText* sender, EditTextEventType type);

    const MemLoadUnionInfo& getUnionInfo() const { return m_info; }
    EditText* getField() const { return m_field; }
    engine::ui::Text* getCounter() const { return m_counter; }
    engine::ui::Button* getEditButton() const { return m_edit; }
    engine::ui::Button* getSaveButton() const { return m_save; }
    GeneralTitleBar* getTitleBar() const { return m_titleBar; }

protected:
    // The icon and title of the union right the dialog serves, and its explanation.
    void setPurpose(int right, const char* descriptionKey);
    // The field open for typing: save instead of edit, the live frame, the counter.
    void enableEditing();
    // A reply of the dialog's own request came back: toast, close, the information tab reloads.
    void finish(const char* toastKey);

    MemLoadUnionInfo m_info;
    GeneralTitleBar* m_titleBar = nullptr;
    engine::ui::ImageView* m_icon = nullptr;
    engine::ui::Text* m_title = nullptr;
    engine::ui::Text* m_description = nullptr;
    engine::ui::Text* m_counter = nullptr;
    engine::ui::ImageView* m_inputBack = nullptr;
    EditText* m_field = nullptr;
    engine::ui::Button* m_edit = nullptr;
    engine::ui::Button* m_save = nullptr;
    int m_maxLength = kMaxLength;
};

// The union's introduction or announcement: both texts always travel, the other as received.
class ModifyUnionTextDialog : public InfoUnionEditDialog {
public:
    void prepareShow(const MemLoadUnionInfo& info) override;
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) override;
    void onResponse(bool isError, std::shared_ptr<AppMessage> message) override;

protected:
    virtual bool editsIntro() const = 0;
    virtual const char* successKey() const = 0;
};
