/*
 * Pairs each tab panel with a row type: the panel's init hands one created row to its base as the
 * model, and the row's createCloneInstance supplies further ones. The two queue panels share their
 * filling and check box through TroopInfoQueuePanel, and differ in which troops they take and
 * which of two global flags the box stands for. The union panel has its own request and reply.
 */
#pragma once
// The three tabs of the troop information: troops on the way or fighting (with the automatic
// gathering setting), troops stationed on a tile (gather all, collect all, automatic give-up), and
// union members' troops with the player, asked from the server each time.

#include <memory>

#include "Core/Dialog/CommonWarningDialog.h"
#include "View/World/TroopInfoRows.h"

class AppMessage;

namespace engine {
class SkeletonAnimation;
}
namespace engine::ui {
class CheckBox;
enum class CheckBoxEventType;
} // namespace engine::ui

// Row for a troop on its way or fighting. State 3 turns it into a battle row, with an animated
// light and a tap that opens the battle.
class TroopInfoAttacksItem : public TroopInfoRow {
public:
    ENGINE_CREATE_FUNC(TroopInfoAttacksItem)
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_troopinfo_dlg_attacks_pnl_content_item.json";
    bool init() override;
    void prepareShow(int index, const MemReportTroop* troop) override;
    void updateDuration() override;
    void lightButton();
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) override;
    engine::SkeletonAnimation* getLight() const { return m_light; }
    engine::ui::ImageView* getTypeImage() const { return m_type; }

protected:
    // Gives a new row without a troop, not a copy of this one, so prepareShow must fill it before
    // it is of use.
    engine::ui::Widget* createCloneInstance() override { return TroopInfoAttacksItem::create(); }

private:
    engine::ui::ImageView* m_type = nullptr;
    engine::SkeletonAnimation* m_light = nullptr;
};

// Adds no widgets of its own; what differs is the time, which grows from the start of gathering or
// from endtime.
class TroopInfoGuardsItem : public TroopInfoRow {
public:
    ENGINE_CREATE_FUNC(TroopInfoGuardsItem)
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_troopinfo_dlg_guards_pnl_content_item.json";
    bool init() override;
    void prepareShow(int index, const MemReportTroop* troop) override;
    void updateDuration() override;

protected:
    engine::ui::Widget* createCloneInstance() override { return TroopInfoGuardsItem::create(); }
};

// Shows the owner's name as well, and its time runs up or down depending on the state.
class TroopInfoUnionItem : public TroopInfoRow {
public:
    ENGINE_CREATE_FUNC(TroopInfoUnionItem)
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_troopinfo_dlg_union_pnl_content_item.json";
    bool init() override;
    void prepareShow(int index, const MemReportTroop* troop) override;
    void updateDuration() override;
    engine::ui::Text* getUserName() const { return m_userName; }

protected:
    engine::ui::Widget* createCloneInstance() override { return TroopInfoUnionItem::create(); }

private:
    engine::ui::Text* m_userName = nullptr;
};

// The attacks and guards tabs: the queue filtered by state, and the global setting's check box.
class TroopInfoQueuePanel : public TroopInfoTabPanel {
public:
    void onEnter() override;
    void prepareShow() override;
    // Virtual because listeners are registered with this class's member, while the guards panel
    // has further replies to handle.
    virtual void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    void onCheckBox(engine::Ref* sender, engine::ui::CheckBoxEventType type);
    engine::ui::CheckBox* getCheckBox() const { return m_checkBox; }

protected:
    // Called from the derived class's init; stationed settles which troops every later prepareShow
    // takes from the queue.
    bool initQueuePanel(const char* layoutFile, TroopInfoRow* model, const char* emptyKey, bool stationed);
    // The check box's own setting, and the other one, kept as the server last told.
    virtual void readSetting(bool autoDiscardField, bool autoGather) = 0;
    // Gets the box's new state and has to send it together with m_otherFlag, since the request
    // carries both flags.
    virtual void sendSetting(bool selected) = 0;

    engine::ui::CheckBox* m_checkBox = nullptr;
    bool m_stationed = false;
    // The flag the box doesn't show: automatic give-up in the attacks panel, automatic gathering
    // in the guards panel.
    bool m_otherFlag = false;
};

class TroopInfoAttacksPanel : public TroopInfoQueuePanel {
public:
    ENGINE_CREATE_FUNC(TroopInfoAttacksPanel)
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_troopinfo_dlg_attacks_pnl.json";
    bool init() override;

protected:
    void readSetting(bool autoDiscardField, bool autoGather) override;
    void sendSetting(bool selected) override;
};

// Adds the two buttons that act on all listed fields, and loads itself again after their replies.
class TroopInfoGuardsPanel : public TroopInfoQueuePanel {
public:
    ENGINE_CREATE_FUNC(TroopInfoGuardsPanel)
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_troopinfo_dlg_guards_pnl.json";
    bool init() override;
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);
    void onResponse(bool isError, std::shared_ptr<AppMessage> message) override;
    engine::ui::Button* getGatherAllButton() const { return m_gatherAll; }
    engine::ui::Button* getCollectAllButton() const { return m_collectAll; }

protected:
    void readSetting(bool autoDiscardField, bool autoGather) override;
    void sendSetting(bool selected) override;

private:
    engine::ui::Button* m_gatherAll = nullptr;
    engine::ui::Button* m_collectAll = nullptr;
};

// Derives from the tab base directly, as it uses neither the queue nor the check box.
class TroopInfoUnionPanel : public TroopInfoTabPanel {
public:
    ENGINE_CREATE_FUNC(TroopInfoUnionPanel)
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_troopinfo_dlg_union_pnl.json";
    bool init() override;
    void onEnter() override;
    void prepareShow() override;
    virtual void onResponse(bool isError, std::shared_ptr<AppMessage> message);
};
