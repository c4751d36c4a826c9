#pragma once
// The goods-received popup: the goods, resources, union gift or experience just received (or on
// offer), revealed from the middle of the screen, optionally after a treasure box bursts open.
// The back key waits until the reveal has ended.

#include <list>
#include <string>
#include <vector>

#include "Core/Dialog/PopupDialog.h"
#include "Model/GoodsRecords.h"
#include "View/Widget/DialogTypes.h"

class DynamicAnimateVListView;

namespace engine {
class SkeletonAnimation;
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace engine

class GetGoodsDialog : public PopupDialog {
public:
    ENGINE_CREATE_FUNC(GetGoodsDialog)

    static constexpr int kDialogType = DialogTypes::kGetGoods;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_getgoods_dialog.json";
    static constexpr const char* kBoxSkeleton = "Animation/baoxiang.json";
    static constexpr const char* kBoxAtlas = "Animation/baoxiang.atlas";
    static constexpr const char* kBoxAnimation = "animation";
    static constexpr const char* kOpenSound = "music/open_box.ogg";
    static constexpr float kBoxScale = 0.55f;
    static constexpr float kRevealSeconds = 0.2f;

    // The goods calls of the handlers show this popup.
    static void installAsGoodsPopupShower();

    bool init() override;
    int getDialogType() override { return kDialogType; }
    bool isBackable() override { return m_canGoBack; }
    // The goods and resource lists (encoded), the experience, a title key and "buttonFalse".
    void prepareShowWith(const BundleData& args) override;
    void onHideDidEnd() override;

    void prepareShow(bool withBox, const std::list<MemGood>& goods, const std::list<MemResourceGood>& resources,
                     int experience);
    void prepareShow(bool withBox, const std::list<MemGood>& goods);
    // The pack's extra goods and its union gift, without the box.
    void prepareShowShop(const std::list<MemGood>& goods, int giftLevel);
    void setTitle(const std::string& title);
    // Only the close button stays.
    void setButtonFalse();

    void onItemShow(DynamicAnimateVListView* list, int index, engine::ui::Widget* item);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);
    void onBoxAnimEndEvent(int track);
    void startTruePanelAnimate();
    void onAllAnimateEnd();

    int getRowCount() const;
    bool isEmpty() const { return m_isEmpty; }
    engine::ui::Widget* getPanel() const { return m_panel; }
    engine::ui::Widget* getEmptyNote() const { return m_empty; }
    engine::ui::Button* getCloseButton() const { return m_close; }
    engine::ui::Button* getConfirmButton() const { return m_confirm; }
    engine::ui::Text* getTitleLabel() const { return m_title; }
    DynamicAnimateVListView* getListView() const { return m_list; }
    engine::SkeletonAnimation* getBoxAnimation() const { return m_box; }

private:
    std::vector<MemGood> m_goods;
    std::vector<MemResourceGood> m_resources;
    int m_experience = 0;
    bool m_giftRow = false;
    int m_giftLevel = 0;
    int m_goodsCount = 0;
    bool m_isEmpty = false;
    bool m_canGoBack = false;
    engine::ui::Widget* m_anim = nullptr;
    engine::ui::Widget* m_panel = nullptr;
    engine::ui::Widget* m_empty = nullptr;
    engine::ui::Button* m_close = nullptr;
    engine::ui::Button* m_confirm = nullptr;
    engine::ui::Text* m_title = nullptr;
    DynamicAnimateVListView* m_list = nullptr;
    engine::SkeletonAnimation* m_box = nullptr;
};
