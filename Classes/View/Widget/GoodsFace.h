#pragma once
// A goods item's icon that opens the goods description when tapped.

#include <string>

#include "Base/Hook.h"
#include "ui/Layout.h"

namespace engine::ui {
class ImageView;
}

class GoodsFace : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(GoodsFace)
    static constexpr const char* kLayoutFile = "TarnholtUI/goods_main_ui_goods_face.json";
    static constexpr int kKindGoods = 0;
    static constexpr int kKindThing = -1;

    bool init() override;
    void refresh(const std::string& name, const std::string& description, const std::string& extra, int ownCount,
                 int goodsId, bool isThing);
    // A lucky-spin prize: the kind holds the amount.
    void refreshSpin(const std::string& name, const std::string& description, const std::string& extra, int amount);
    void setTouch(bool enabled);
    // Scales the whole face uniformly into the size.
    void setFaceSize(const engine::Size& size);

    engine::ui::ImageView* getIcon() const { return m_icon; }
    int getGoodsId() const { return m_goodsId; }
    int getKind() const { return m_kind; }
    int getOwnCount() const { return m_ownCount; }

    // How the goods description popup opens (the goods screens install it), with the texts,
    // count, id, kind and the screen point it grows from. Empty: a tap shows nothing.
    struct Description {
        std::string name;
        std::string description;
        std::string extra;
        int ownCount = 0;
        int goodsId = 0;
        int kind = 0;
        engine::Point origin;
    };
    static Hook<void(const Description&)> descriptionOpener;

private:
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);

    engine::ui::ImageView* m_icon = nullptr;
    std::string m_name;
    std::string m_description;
    std::string m_extra;
    int m_goodsId = 0;
    int m_kind = kKindGoods;
    int m_ownCount = 0;
    engine::Size m_faceSize;
};
