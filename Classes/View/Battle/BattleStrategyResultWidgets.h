/*
 * Declares three layout widgets that split creation from filling: init takes no data, and
 * prepareShow receives the values to display. The hero item holds a clipping face as one of its
 * parts, while the soldier row can make fresh instances of itself for cloning. The hero item also
 * has its own hero record, a queue of experience bars and a single listener slot whose callback
 * takes the item itself. Child pointers start out null, so their getters return null until the
 * pointers are set.
 */
#pragma once
// The pieces of the battle result dialog: the hero portrait with stars (also the battle
// dialog's), a soldier loss row, and a side's hero with the experience bar that fills level by
// level.

#include <deque>
#include <string>
#include <vector>

#include "Model/BattleRecords.h"
#include "Model/MemHero.h"
#include "ui/Layout.h"

class FaceBase;

namespace engine::ui {
class ImageView;
class LoadingBar;
class Text;
} // namespace engine::ui

class BattleStrategyHeroClippingFace : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(BattleStrategyHeroClippingFace)
    static constexpr const char* kLayoutFile = "TarnholtUI/game_battlecontrol_ui_battleresult_dialog_hero_clipping_face_pnl.json";
    static constexpr const char* kNoHeroFace = "TarnholtUI/trick_ui/trick_ui_hero_icon.jpg";
    static constexpr int kStarCount = 5;

    bool init() override;
    // Scales itself so that its content fills the size, each axis on its own.
    void setFaceSize(const engine::Size& size);
    void prepareShow(int face, int stars);

    FaceBase* getFace() const { return m_face; }
    engine::ui::Widget* getFacePanel() const { return m_facePanel; }
    // An index outside 0 to 4 gives null instead of reading past the array, so getStar(5) is null.
    // A star that has not been bound gives null too, so test the result before using it.
    engine::ui::ImageView* getStar(int index) const { return index >= 0 && index < kStarCount ? m_stars[index] : nullptr; }

private:
    FaceBase* m_face = nullptr;
    engine::ui::Widget* m_facePanel = nullptr;
    // The empty braces null all five slots, which lets getStar report an unbound star as null.
    engine::ui::ImageView* m_stars[kStarCount] = {};
};

class BattleStrategyResultSoldierItem : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(BattleStrategyResultSoldierItem)
    static constexpr const char* kLayoutFile = "TarnholtUI/game_battlecontrol_ui_battleresult_dialog_soldier_item.json";

    bool init() override;
    void prepareShow(int index, const MemBattleResultSoldier& result);

    engine::ui::Text* getNameLabel() const { return m_name; }
    engine::ui::Text* getOriginLabel() const { return m_origin; }
    engine::ui::Text* getLostLabel() const { return m_lost; }
    engine::ui::Text* getInjuredLabel() const { return m_injured; }
    engine::ui::ImageView* getIcon() const { return m_icon; }
    engine::ui::ImageView* getBackground() const { return m_background; }

protected:
    // A clone is a new row from create(), and the two copy hooks below are empty. They carry over
    // neither texts nor the record, so each clone needs its own prepareShow.
    engine::ui::Widget* createCloneInstance() override { return BattleStrategyResultSoldierItem::create(); }
    void copySpecialProperties(engine::ui::Widget*) override {}
    void copyClonedWidgetChildren(engine::ui::Widget*) override {}

private:
    engine::ui::Text* m_name = nullptr;
    engine::ui::Text* m_origin = nullptr;
    engine::ui::Text* m_lost = nullptr;
    engine::ui::Text* m_injured = nullptr;
    engine::ui::ImageView* m_icon = nullptr;
    engine::ui::ImageView* m_background = nullptr;
};

// One bar of the experience animation: a level, and the part of it filled from and to.
struct ExpLoadingBarAnimateDataHolder {
    int level = 0;
    float from = 0.f;
    float to = 0.f;
};

// Declared ahead of the class because the callback type below takes a pointer to it.
class BattleStrategyResultHeroItem;
// The method is stored as a member of engine::Ref, so one type can hold a method of any class
// derived from Ref.
typedef void (engine::Ref::*SEL_ExpAddAnimateEnd)(BattleStrategyResultHeroItem* item);

class BattleStrategyResultHeroItem : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(BattleStrategyResultHeroItem)
    static constexpr const char* kLayoutFile = "TarnholtUI/game_battlecontrol_ui_battleresult_dialog_hero_item.json";
    static constexpr float kMinBarSeconds = 0.5f;

    bool init() override;
    void prepareShow(bool hasHero, int ownerUid, bool attackerSide, const std::string& userName, int expAdd,
                     const MemHero& hero);
    // Only the player's own hero fills its bars; any other reports its end at once.
    void showExpAddEffect();
    // Both casts are resolved at compile time, so T and C must derive from engine::Ref. C is
    // deduced apart from T, which lets a method inherited from a base class be passed. There is
    // one slot: a second call replaces the first listener. The target is kept as a raw pointer
    // without a retain, so it must stay alive for as long as the item may report to it.
    template <class T, class C> void addExpAddAnimateEndEventListener(T* target, void (C::*member)(BattleStrategyResultHeroItem*)) {
        m_endTarget = static_cast<engine::Ref*>(target);
        m_endMember = static_cast<SEL_ExpAddAnimateEnd>(member);
    }
    void setShowHeroLevel(int level);

    // The bars queued by the last showExpAddEffect, as they were queued.
    const std::vector<ExpLoadingBarAnimateDataHolder>& getQueuedBars() const { return m_queued; }
    engine::ui::LoadingBar* getExpBar() const { return m_bar; }
    engine::ui::Text* getLevelLabel() const { return m_level; }
    engine::ui::Text* getHeroNameLabel() const { return m_heroName; }
    engine::ui::Text* getUserNameLabel() const { return m_userName; }
    engine::ui::Text* getSideLabel() const { return m_sideLabel; }
    engine::ui::ImageView* getSideIcon() const { return m_sideIcon; }
    engine::ui::Widget* getExpAddImage() const { return m_expAdd; }
    BattleStrategyHeroClippingFace* getFace() const { return m_face; }

private:
    void playQueue();
    void reportEnd();

    bool m_hasHero = false;
    int m_ownerUid = 0;
    bool m_attackerSide = false;
    // Held by value, so the item does not depend on the lifetime of the caller's record.
    MemHero m_hero;
    int m_expAddValue = 0;
    std::string m_userNameText;
    std::deque<ExpLoadingBarAnimateDataHolder> m_queue;
    // Kept beside the working deque m_queue; getQueuedBars hands out this list, so its readers do
    // not see the deque change.
    std::vector<ExpLoadingBarAnimateDataHolder> m_queued;
    engine::Ref* m_endTarget = nullptr;
    SEL_ExpAddAnimateEnd m_endMember = nullptr;

    engine::ui::ImageView* m_sideIcon = nullptr;
    engine::ui::Text* m_sideLabel = nullptr;
    engine::ui::Text* m_userName = nullptr;
    engine::ui::Text* m_heroName = nullptr;
    engine::ui::Text* m_level = nullptr;
    engine::ui::Widget* m_expAdd = nullptr;
    engine::ui::LoadingBar* m_bar = nullptr;
    BattleStrategyHeroClippingFace* m_face = nullptr;
};
