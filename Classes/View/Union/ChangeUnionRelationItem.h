/*
 * Declares a list row whose look depends on a state and a copied request. prepareShow is the entry
 * point for a new record and settles the state; dealApplyItem alone re-reads the requests for the
 * record already held. The chooser's animation rests on m_opening, m_downward and the enabled flag
 * of m_combo, which have to agree.
 */
#pragma once
// One union of the change-relation dialog: its card and, by the pending requests, the relation
// chooser, the player's own waiting request (to cancel) or the other union's request (to allow
// or reject). The chooser drops open 50 a frame.

#include "View/Union/UnionRelationRows.h"

namespace engine::ui {
class Button;
class ImageView;
} // namespace engine::ui

// The values index m_panels, so they must stay 0 to 2 in the order of the panel paths.
enum ChangRelationItemState {
    ChangRelationItemStateNormal = 0,
    ChangRelationItemStateApplied = 1,
    ChangRelationItemStateToAnswer = 2,
};

class ChangeUnionRelationItem : public UnionRelationCardRow {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_union_dlg_info_pnl_relation_item.json";
    static constexpr const char* kComboDown = "TarnholtUI/school_ui/school_ui_combo_btn_down.png";
    static constexpr const char* kComboUp = "TarnholtUI/school_ui/school_ui_combo_btn_up.png";
    static constexpr float kComboWidth = 293.f;
    static constexpr float kComboHeight = 156.f;
    // Used for both the height and the downward shift, so the two stay in step.
    static constexpr float kComboStep = 50.f;
    static constexpr float kDownwardFromY = 300.f;

    ENGINE_CREATE_FUNC(ChangeUnionRelationItem)
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void prepareShow(const MemUnionRelationItem& record);
    void setState(ChangRelationItemState state);
    void dealApplyItem();
    void chooseRelationType(UnionRelationType type);
    void show(bool downward);
    void hide();
    void updateShow(float dt);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);

    ChangRelationItemState getState() const { return m_state; }
    const MemUnionRelationApplyItem& getApply() const { return m_apply; }
    engine::ui::Widget* getCombo() const { return m_combo; }
    engine::ui::ImageView* getShowButton() const { return m_show; }
    // Takes a relation from 0 to 2; the index is not checked.
    engine::ui::Widget* getChoice(int relation) const { return m_choices[relation]; }
    engine::ui::Button* getAllowButton() const { return m_allow; }
    engine::ui::Button* getRejectButton() const { return m_reject; }
    engine::ui::Widget* getCancelButton() const { return m_cancel; }
    // Stays true once the chooser is fully open; it tells the direction, not whether something is
    // moving.
    bool isOpening() const { return m_opening; }

protected:
    // Gives the list a fresh row built by init with its own listeners. No record or state is
    // copied here, so prepareShow must fill it.
    engine::ui::Widget* createCloneInstance() override { return ChangeUnionRelationItem::create(); }

private:
    void closeCombo();
    // Defined in the source file, so it can only be instantiated there.
    template <class R> void askAbout();

    ChangRelationItemState m_state = ChangRelationItemStateNormal;
    // A copy, so the row doesn't depend on the dialog's lists staying unchanged. It describes the
    // present union only in the applied and to-answer states.
    MemUnionRelationApplyItem m_apply;
    // False both while closing and when closed; the enabled flag of m_combo tells these apart.
    bool m_opening = false;
    // Remembered from opening so that closing undoes the same shifts.
    bool m_downward = false;
    engine::ui::Widget* m_panels[3] = {};
    engine::ui::ImageView* m_show = nullptr;
    engine::ui::ImageView* m_selectIcon = nullptr;
    engine::ui::Text* m_selectRelation = nullptr;
    engine::ui::Widget* m_combo = nullptr;
    engine::ui::Widget* m_choices[3] = {};
    engine::ui::Widget* m_cancel = nullptr;
    engine::ui::Text* m_now = nullptr;
    engine::ui::Text* m_to = nullptr;
    engine::ui::Text* m_wait = nullptr;
    engine::ui::ImageView* m_dealIcon = nullptr;
    engine::ui::Text* m_dealRelation = nullptr;
    engine::ui::Text* m_dealDescription = nullptr;
    engine::ui::Button* m_allow = nullptr;
    engine::ui::Button* m_reject = nullptr;
};
