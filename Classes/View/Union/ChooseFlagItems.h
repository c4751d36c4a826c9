#pragma once
// The flag chooser's picker items: a style, a colour square and an icon. A touch on an item
// centres it in the matching picker of the chooser's current step panel. A picker's clones are
// fresh items, so they share no state with the model.

#include "ui/Layout.h"

class FlagFace;
class UnionFlagStyle;

namespace engine::ui {
class ImageView;
}

enum ChooseColorType {
    ChooseColorTypeFirst = 0,
    ChooseColorTypeSecond = 1,
    ChooseColorTypeIcon = 2,
};

class FlagStyleItem : public engine::ui::Layout {
public:
    static constexpr float kWidth = 150.f;
    static constexpr float kHeight = 144.f;

    ENGINE_CREATE_FUNC(FlagStyleItem)
    bool init() override;
    void prepareShow(int style);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);

    int getStyle() const { return m_style; }
    engine::ui::Layout* getTouchArea() const { return m_touchArea; }
    UnionFlagStyle* getFlagStyle() const { return m_flagStyle; }

protected:
    engine::ui::Widget* createCloneInstance() override { return FlagStyleItem::create(); }
    void copyClonedWidgetChildren(engine::ui::Widget*) override {}

private:
    int m_style = 0;
    engine::ui::Layout* m_touchArea = nullptr;
    UnionFlagStyle* m_flagStyle = nullptr;
};

class ChooseColorItem : public engine::ui::Layout {
public:
    static constexpr float kSize = 100.f;
    static constexpr float kSquareSize = 78.f;
    static constexpr const char* kBackImage = "TarnholtUI/union_ui/union_ui_choose_flag_item_back.png";

    ENGINE_CREATE_FUNC(ChooseColorItem)
    bool init() override;
    void prepareShow(int colorIndex, ChooseColorType type);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);

    int getColorIndex() const { return m_colorIndex; }
    ChooseColorType getColorType() const { return m_colorType; }
    engine::ui::ImageView* getBack() const { return m_back; }
    engine::ui::Layout* getSquare() const { return m_square; }

protected:
    engine::ui::Widget* createCloneInstance() override { return ChooseColorItem::create(); }
    void copyClonedWidgetChildren(engine::ui::Widget*) override {}

private:
    int m_colorIndex = 0;
    ChooseColorType m_colorType = ChooseColorTypeFirst;
    engine::ui::ImageView* m_back = nullptr;
    engine::ui::Layout* m_square = nullptr;
};

class ChooseIconItem : public engine::ui::Layout {
public:
    static constexpr float kSize = 150.f;

    ENGINE_CREATE_FUNC(ChooseIconItem)
    bool init() override;
    // Shows the icon in the chooser's current icon colour (kept when no chooser is shown).
    void prepareShow(int icon);
    void setImgColor(int iconColor);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);

    int getIcon() const { return m_icon; }
    FlagFace* getFace() const { return m_face; }

protected:
    engine::ui::Widget* createCloneInstance() override { return ChooseIconItem::create(); }
    void copyClonedWidgetChildren(engine::ui::Widget*) override {}

private:
    int m_icon = 0;
    FlagFace* m_face = nullptr;
};
