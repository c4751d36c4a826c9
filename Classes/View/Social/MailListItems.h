/*
 * Splits a row into one widget class and a pair of logics chosen by record type. The row owns its
 * logic, and the logic points back at the row and reaches the labels through the row's getters.
 * Filling a row replaces the logic, so whatever was got from getLogic, getMail or getReport ends
 * with the next prepareShow or onExit.
 */
#pragma once
// One row of the mail box: the row widget and the two logics that fill it from a mail or from a
// report and open its detail.

#include <memory>

#include "Model/BattleRecords.h"
#include "View/Social/SocialScreens.h"
#include "ui/CheckBox.h"

namespace engine::ui {
class ImageView;
class Text;
} // namespace engine::ui

class BaseInfoItem;

// Which box of a row reported: 0 the favourite box, 1 the select box.
typedef void (engine::Ref::*SEL_MailCheckBoxEvent)(engine::Ref* row, int which, engine::ui::CheckBoxEventType type);

// Common face of both logics, covering what the row forwards without knowing which record it
// holds. Filling is left out, since the argument type differs.
class BaseInfoLogic {
public:
    explicit BaseInfoLogic(BaseInfoItem* row) : m_row(row) {}
    // Virtual because the row deletes its logic through a BaseInfoLogic pointer.
    virtual ~BaseInfoLogic() = default;
    virtual void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) = 0;
    virtual void onFavoriteCheckBoxEvent(engine::Ref* sender, engine::ui::CheckBoxEventType type) = 0;
    virtual bool isRead() = 0;
    virtual void setRead(bool read) = 0;

protected:
    // Not owned; the row holds this logic in m_logic and so outlives it.
    BaseInfoItem* m_row;
};

class MailInfoLogic : public BaseInfoLogic {
public:
    using BaseInfoLogic::BaseInfoLogic;
    void prepareShow(const MemMail* mail);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) override;
    void onFavoriteCheckBoxEvent(engine::Ref* sender, engine::ui::CheckBoxEventType type) override;
    bool isRead() override { return m_mail.read; }
    void setRead(bool read) override;
    const MemMail& getMail() const { return m_mail; }

private:
    // Own copy; the list keeps another, so a change made here does not show in the list's entry.
    MemMail m_mail;
};

class ReportInfoLogic : public BaseInfoLogic {
public:
    using BaseInfoLogic::BaseInfoLogic;
    void prepareShow(const MemReport* report);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) override;
    void onFavoriteCheckBoxEvent(engine::Ref* sender, engine::ui::CheckBoxEventType type) override;
    // setRead stores 0 or 1, so comparing with 1 is exact once prepareShow has run.
    bool isRead() override { return m_report.read == 1; }
    void setRead(bool read) override;
    const MemReport& getReport() const { return m_report; }

private:
    MemReport m_report;
};

class BaseInfoItem : public SocialLayout {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_mail_dlg_content_pnl_general_item.json";
    static constexpr int kFavoriteBox = 0;
    static constexpr int kSelectBox = 1;

    ENGINE_CREATE_FUNC(BaseInfoItem)
    bool init() override;
    void onExit() override;
    void prepareShow(const MemMail* mail);
    void prepareShow(const MemReport* report);
    // Also tells the listener, so the list's entry follows.
    void setSelectState(bool selected);
    // Holds one listener; a second call replaces the first. T must derive from engine::Ref, and
    // member must belong to the target's class, since the cast to a Ref member drops that type.
    // The target is neither retained nor cleared here, so it must outlive the row's events.
    template <class T, class C> void addMailCheckBoxEventListener(T* target, void (C::*member)(engine::Ref*, int, engine::ui::CheckBoxEventType)) {
        m_target = static_cast<engine::Ref*>(target);
        m_member = static_cast<SEL_MailCheckBoxEvent>(member);
    }

    virtual void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);
    virtual void onCheckBoxEvent(engine::Ref* sender, engine::ui::CheckBoxEventType type);
    virtual bool isRead();
    virtual void setRead(bool read);
    virtual void setInFavoriteBox(bool inFavoriteBox);
    virtual bool isInFavoriteBox() { return m_inFavoriteBox; }

    engine::ui::Text* getDest() const { return m_dest; }
    engine::ui::Text* getFrom() const { return m_from; }
    engine::ui::Text* getTime() const { return m_time; }
    engine::ui::Text* getTitle() const { return m_title; }
    engine::ui::Text* getDescriptionLabel() const { return m_description; }
    engine::ui::CheckBox* getSelectBox() const { return m_select; }
    engine::ui::CheckBox* getFavoriteBox() const { return m_favorite; }
    engine::ui::ImageView* getReadMark() const { return m_read; }
    engine::ui::ImageView* getAttachMark() const { return m_attach; }
    engine::ui::ImageView* getPressedMark() const { return m_pressed; }
    engine::ui::Widget* getDetailButton() const { return m_detail; }
    // Null before the first prepareShow and after onExit.
    BaseInfoLogic* getLogic() const { return m_logic.get(); }

protected:
    // Clones must be BaseInfoItem too, as the list casts its items to that type before filling
    // them.
    engine::ui::Widget* createCloneInstance() override { return BaseInfoItem::create(); }

private:
    void fire(int which, engine::ui::CheckBoxEventType type);
    void showSelectBack(bool selected);

    // Found by init and null before it; these are plain pointers to widgets that belong to the
    // layout.
    engine::ui::Text* m_dest = nullptr;
    engine::ui::Text* m_from = nullptr;
    engine::ui::Text* m_time = nullptr;
    engine::ui::Text* m_title = nullptr;
    engine::ui::Text* m_description = nullptr;
    engine::ui::CheckBox* m_select = nullptr;
    engine::ui::CheckBox* m_favorite = nullptr;
    engine::ui::ImageView* m_read = nullptr;
    engine::ui::ImageView* m_attach = nullptr;
    engine::ui::ImageView* m_pressed = nullptr;
    engine::ui::Widget* m_detail = nullptr;
    bool m_inFavoriteBox = false;
    std::unique_ptr<BaseInfoLogic> m_logic;
    engine::Ref* m_target = nullptr;
    SEL_MailCheckBoxEvent m_member = nullptr;
};
