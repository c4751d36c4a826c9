#pragma once
// The full union flag (152 x 144, placed by its lower-left corner): a back, the four-part field
// in the flag's two colours, the icon in its own colour, and a shadow over them. It keeps the
// five components of the last flag it was handed and no link to the union.

#include "ui/Layout.h"
#include "View/Widget/UnionFlagStyle.h"

class FlagFace;

namespace engine {
class Sprite;
namespace ui {
class ImageView;
}
} // namespace engine

class UnionFlagNode : public engine::ui::Layout {
public:
    static constexpr float kWidth = UnionFlagStyle::kWidth;
    static constexpr float kHeight = UnionFlagStyle::kHeight;
    static constexpr const char* kBackImage = "TarnholtUI/union_ui/union_ui_flag_back.png";
    static constexpr const char* kShadowImage = "TarnholtUI/union_ui/union_ui_flag_shadow.png";

    ENGINE_CREATE_FUNC(UnionFlagNode)
    // Shows the default flag: style 2, colours 0 and 1, icon 1 in colour 1.
    bool init() override;

    void setFlagId(int flagId);
    // The packed id of the components shown.
    int getFlagId() const;
    void setColor(int firstColor, int secondColor, int style, int icon, int iconColor);
    using engine::ui::Layout::setColor;
    void refresh();

    int getStyle() const { return m_style; }
    // Column 0 of the style's row; a style outside the table counts as shape 0.
    int getShape() const { return m_shape; }
    int getFirstColor() const { return m_firstColor; }
    int getSecondColor() const { return m_secondColor; }
    int getIcon() const { return m_icon; }
    int getIconColor() const { return m_iconColor; }

    engine::Node* getPartContainer() const { return m_container; }
    engine::Sprite* getPart(int index) const;
    FlagFace* getIconFace() const { return m_iconFace; }

protected:
    // A clone is a fresh flag; its owner hands it an id.
    engine::ui::Widget* createCloneInstance() override { return UnionFlagNode::create(); }
    void copyClonedWidgetChildren(engine::ui::Widget*) override {}

private:
    int m_style = 2;
    int m_shape = 0;
    int m_firstColor = 0;
    int m_secondColor = 1;
    int m_icon = 1;
    int m_iconColor = 1;
    engine::Node* m_container = nullptr;
    engine::Sprite* m_parts[UnionFlagStyle::kPartCount] = {};
    engine::ui::ImageView* m_back = nullptr;
    engine::ui::ImageView* m_shadow = nullptr;
    FlagFace* m_iconFace = nullptr;
};
