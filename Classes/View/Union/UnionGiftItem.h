/*
 * Declares the gift row, a layout bound to a copied record, together with the state that travels
 * beside that record. The dialog holds the same struct in its list, so row and dialog each have
 * their own copy and are matched by gift id.
 */
#pragma once
// One union gift: a box counting down its time left, or expired, or opened with what it held.

#include "Model/UnionRecords.h"
#include "View/Union/UnionScreens.h"

namespace engine::ui {
class Button;
class ImageView;
class Text;
} // namespace engine::ui

// The row itself makes just one change of state, from unopened to expired.
enum UnionGiftState {
    UnionGiftUnopened = 0,
    UnionGiftExpired = 1,
    UnionGiftOpened = 2,
};

struct UnionGiftStruct {
    MemUnionGift gift;
    int state = UnionGiftUnopened;
};

class UnionGiftItem : public UnionLayout {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_union_dlg_union_gift_item.json";

    ENGINE_CREATE_FUNC(UnionGiftItem)
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void prepareShow(const UnionGiftStruct& gift);
    void updatePerSecond(float dt);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);

    const UnionGiftStruct& getGift() const { return m_gift; }
    engine::ui::Text* getName() const { return m_name; }
    engine::ui::Text* getTime() const { return m_time; }
    engine::ui::Button* getOpenButton() const { return m_open; }
    engine::ui::Button* getDeleteButton() const { return m_delete; }

protected:
    // Copies of a row must be of this class, otherwise they would lack its countdown and button
    // handling.
    engine::ui::Widget* createCloneInstance() override { return UnionGiftItem::create(); }

private:
    void showLeft(int64_t now);
    void showExpired();

    // A copy, so prepareShow must run again before a change in the dialog's list shows here.
    UnionGiftStruct m_gift;
    engine::ui::ImageView* m_icon = nullptr;
    engine::ui::Text* m_name = nullptr;
    engine::ui::Text* m_time = nullptr;
    engine::ui::Button* m_open = nullptr;
    engine::ui::Button* m_delete = nullptr;
};
