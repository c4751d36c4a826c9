#pragma once
// What the draft and dissolve dialogs share: a count chosen with a slider, a digits-only field
// and the max and zero buttons, the need (or refund) items of the count, and the army the
// dialog keeps its own copy of.

#include <map>
#include <string>
#include <vector>

#include "Core/Dialog/SlideDialog.h"
#include "Core/Overlay/EditText.h"
#include "Model/MemArmyOffer.h"
#include "ui/Slider.h"

class ArmyDraftNeedItem;

namespace engine::ui {
class Button;
class ImageView;
class Text;
} // namespace engine::ui

class ArmyCountDialog : public SlideDialog {
public:
    static constexpr int kFieldMaxLength = 9;
    static constexpr float kNeedRefreshInterval = 0.5f;
    // The key of people (barracks) or wall area among the resource types.
    static constexpr int kPeopleKey = 9;

    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);
    void onSliderEvent(engine::Ref* sender, engine::ui::SliderEventType type);
    void onTextEvent(EditText* field, EditTextEventType type);
    // Every 0.5 s.
    virtual void updateNeedItems() = 0;
    // Count, field and slider; the count is clamped to [0, maximum].
    void setCount(long long count);

    int getCount() const { return m_count; }
    int getMaxCount() const { return m_max; }
    int getBuildingId() const { return m_buildingId; }
    bool isWall() const { return m_isWall; }
    const MemBarrackArmy& getArmy() const { return m_army; }
    EditText* getCountField() const { return m_field; }
    engine::ui::Slider* getSlider() const { return m_slider; }
    engine::ui::Button* getAddButton() const { return m_add; }
    engine::ui::Button* getReduceButton() const { return m_reduce; }
    engine::ui::Text* getMaxLabel() const { return m_maxLabel; }
    engine::ui::Text* getNameLabel() const { return m_name; }
    engine::ui::Text* getInfoLabel() const { return m_info; }
    engine::ui::Text* getTitleLabel() const { return m_title; }
    engine::ui::ImageView* getAvatar() const { return m_avatar; }
    // The items by resource type, and the types in the order they are shown.
    ArmyDraftNeedItem* getNeedItem(int type) const;
    const std::vector<int>& getNeedTypes() const { return m_needTypes; }

    // count × per-unit amount, saturated to an int.
    static int saturatedProduct(long long count, double perUnit);

protected:
    // Slides in from the bottom; the layout's shared widgets; the 0.5 s refresh.
    bool initWithLayout(const char* file, const char* owner);
    // The derived dialog's own buttons.
    virtual void onOwnButton(engine::Ref* sender) = 0;
    // The texts that follow the count (after every change).
    virtual void onCountChanged() {}
    void showSlider();
    // A need item of the type, placed after the ones before it.
    void addNeedItem(int type, bool showOwned, int iconType, int owned, int perUnit);
    void clearNeedItems();
    // Field and buttons react only while something can be chosen.
    void setChoosable(bool choosable);
    void keepArmy(int buildingId, const MemBarrackArmy& army, bool isWall);

    int m_buildingId = 0;
    bool m_isWall = false;
    MemBarrackArmy m_army;
    int m_count = 0;
    int m_max = 0;
    std::map<int, ArmyDraftNeedItem*> m_items;
    std::vector<int> m_needTypes;

    engine::ui::Widget* m_back = nullptr;
    engine::ui::Widget* m_needBack = nullptr;
    engine::ui::Widget* m_needPos = nullptr;
    EditText* m_field = nullptr;
    engine::ui::Button* m_close = nullptr;
    engine::ui::Text* m_name = nullptr;
    engine::ui::Text* m_maxLabel = nullptr;
    engine::ui::Slider* m_slider = nullptr;
    engine::ui::Button* m_reduce = nullptr;
    engine::ui::Button* m_add = nullptr;
    engine::ui::ImageView* m_avatar = nullptr;
    engine::ui::Text* m_info = nullptr;
    engine::ui::Text* m_title = nullptr;

private:
    void tickNeedItems(float dt);
};
