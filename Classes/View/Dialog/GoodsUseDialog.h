#pragma once
// What the dialogs of one special goods share: the goods' picture, the number owned and the
// shop's price; buy while none is owned, confirm (use) once one is. A purchase asks the stock
// again; the confirm button's action is the dialog's own. Each dialog keeps its own layout: the
// widget paths and how the two buttons are offered come in a GoodsUseLayout.

#include <memory>

#include "Core/Dialog/SlideDialog.h"
#include "Model/GoodsRecords.h"

class AppMessage;

namespace engine::ui {
class Button;
class ImageView;
class Text;
} // namespace engine::ui

// The shared widgets' paths in a dialog's layout; a null requirement path means the layout has
// no requirement line.
struct GoodsUseLayout {
    // How buy and confirm are offered and withheld: shown or hidden (Active), or enabled or
    // disabled (Enabled; a disabled widget is neither drawn nor touched).
    enum class Offer { Active, Enabled };

    const char* close = "panel_header/btn_close";
    const char* icon = "imageview_content_bg/imageview_goods_icon";
    const char* ownCount = "imageview_content_bg/imageview_own_bg/text_own_count";
    const char* requirement = "imageview_content_bg/text_requirement";
    const char* confirm = "btn_confirm";
    const char* buy = "btn_buy";
    const char* price = "btn_buy/imageview_cost/lbl_cost";
    Offer offer = Offer::Active;
};

class GoodsUseDialog : public SlideDialog {
public:
    void prepareShowWith(const BundleData&) override { prepareShow(); }
    // Asks the stock and the shop offer of the goods.
    virtual void prepareShow();
    virtual void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);
    virtual void onResponse(bool isError, std::shared_ptr<AppMessage> message);

    int getGoodsId() const { return m_goodsId; }
    const MemGood& getGoods() const { return m_goods; }
    // Empty ("id" 0) until an offer for these goods came.
    const MemShopInfo& getShopInfo() const { return m_offer; }
    engine::ui::Button* getCloseButton() const { return m_close; }
    engine::ui::Button* getConfirmButton() const { return m_confirm; }
    engine::ui::Button* getBuyButton() const { return m_buy; }
    engine::ui::Text* getPriceLabel() const { return m_price; }
    engine::ui::Text* getOwnCountLabel() const { return m_ownCount; }
    engine::ui::Text* getRequirementLabel() const { return m_requirement; }

protected:
    // Slides in, loads the layout and finds the shared widgets; buy and confirm start hidden.
    // Null when the layout or a widget is missing.
    engine::ui::Widget* initGoodsUse(int goodsId, const char* layoutFile, const char* owner,
                                     DialogSlideDirection direction = SlideFromBottom,
                                     const GoodsUseLayout& paths = GoodsUseLayout());
    // A request with this dialog's reply listener, the requesting overlay and the usual time-out.
    void ask(std::shared_ptr<AppMessage> request);
    void askStock();
    void askOffer();

    // Offers or withholds a button the way the layout asks.
    void offer(engine::ui::Button* button, bool offered) const;

    // The stock reply: count, "use <name> x 1" (where the layout has the line), then buy or confirm.
    virtual void showStock(const MemGood& goods);
    // Confirm pressed: uses one of the dialog's own goods.
    virtual void onConfirm();
    virtual void onUsed(AppMessage& reply);
    // Any other successful reply.
    virtual void onOtherReply(AppMessage& reply) { (void)reply; }

    int m_goodsId = 0;
    MemGood m_goods;
    MemShopInfo m_offer;
    GoodsUseLayout::Offer m_offerStyle = GoodsUseLayout::Offer::Active;
    engine::ui::Widget* m_layout = nullptr;
    engine::ui::Button* m_close = nullptr;
    engine::ui::Button* m_confirm = nullptr;
    engine::ui::Button* m_buy = nullptr;
    engine::ui::ImageView* m_icon = nullptr;
    engine::ui::Text* m_ownCount = nullptr;
    engine::ui::Text* m_requirement = nullptr;
    engine::ui::Text* m_price = nullptr;
};
