/*
 * Fills a popup with received goods and reveals it in steps. prepareShow either plays the box
 * animation, whose end starts the panel reveal, or starts the reveal directly; when the reveal
 * ends, the back key is released and the guide is told. Goods, resources and one optional last row
 * share a single list, and onItemShow works out from the index which of them a row stands for. The
 * popup is reached through the installed goods hook, through a bundle, or by calling one of the
 * prepareShow forms.
 */
#include "View/Shop/GetGoodsDialog.h"

#include "Base/AudioManager.h"
#include "Core/Dialog/DialogRegistry.h"
#include "Core/ViewController.h"
#include "Model/RecordFields.h"
#include "Net/JsonRead.h"
#include "Service/GoodsUtil.h"
#include "Util/LocalizationManager.h"
#include "View/Guide/GuideManager.h"
#include "View/Guide/GuideSignals.h"
#include "View/Widget/DialogFrame.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "View/Widget/GetGoodsItem.h"
#include "View/Widget/WidgetLookup.h"
#include "actions/ActionComposite.h"
#include "actions/ActionEase.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "base/Log.h"
#include "spine/SkeletonAnimation.h"
#include "ui/Button.h"
#include "ui/Text.h"

using WidgetLookup::widgetAt;

namespace {

const char* const kOwner = "GetGoodsDialog";
const engine::Point kBoxPosition(120.f, 120.f);

void guide(const char* signal) { GuideManager::getInstance()->triggerSignal(signal); }

template <class Record>
std::list<Record> decodedList(const Json::Value& value) {
    // A null value stands for an absent list and passes silently; another value that is no array
    // is logged before it is decoded.
    if (!value.isArray() && !value.isNull()) engine::log("GetGoodsDialog: a bundle list that is no list");
    return Field::recordsFromJson<std::list<Record>>(value);
}

} // namespace

void GetGoodsDialog::installAsGoodsPopupShower() {
    // The hook lets code that knows only GoodsUtil show this popup. If the popup can't be created,
    // the call ends without showing anything.
    GoodsUtil::goodsPopupShower.install([](bool withBox, const std::list<MemGood>& goods,
                                           const std::list<MemResourceGood>& resources, int experience) {
        GetGoodsDialog* popup = GetGoodsDialog::create();
        if (!popup) return;
        popup->prepareShow(withBox, goods, resources, experience);
        ViewController::getInstance()->showDialog(popup);
    });
}

bool GetGoodsDialog::init() {
    if (!PopupDialog::init()) return false;
    engine::ui::Widget* root = DialogFrame::addLayout(this, kLayoutFile);
    if (!root) return false;
    m_anim = WidgetLookup::childAt(root, "pnl_anim", kOwner);
    m_panel = WidgetLookup::childAt(root, "panel", kOwner);
    m_empty = WidgetLookup::childAt(root, "txt_empty", kOwner);
    if (!m_anim || !m_panel || !m_empty) return false;
    m_close = widgetAt<engine::ui::Button>(m_panel, "btn_close", kOwner);
    m_confirm = widgetAt<engine::ui::Button>(m_panel, "btn_confirm", kOwner);
    m_title = widgetAt<engine::ui::Text>(m_panel, "lbl_title", kOwner);
    engine::ui::Widget* content = WidgetLookup::childAt(m_panel, "list_bg/panel_content", kOwner);
    GetGoodsItem* model = GetGoodsItem::create();
    m_list = DynamicAnimateVListView::createWithConfig(0.f, 0.f, 0.f, DAVListStickTop);
    if (!m_close || !m_confirm || !m_title || !content || !model || !m_list) return false;
    m_close->addTouchEventListener(this, &GetGoodsDialog::onButtonClick);
    m_confirm->addTouchEventListener(this, &GetGoodsDialog::onButtonClick);
    content->addChild(m_list);
    m_list->setSize(content->getSize());
    m_list->setItemModel(model);
    m_list->addItemShowEventListener(this, &GetGoodsDialog::onItemShow);

    // The box is the one part that may be absent without failing init: prepareShow tests m_box and
    // goes straight to the panel when it is null.
    m_box = engine::SkeletonAnimation::createWithFile(kBoxSkeleton, kBoxAtlas, 1.f);
    if (m_box) {
        m_box->setSkin("default");
        m_box->clearTracks();
        m_box->setScale(kBoxScale);
        m_box->setPosition(kBoxPosition);
        m_box->setVisible(false);
        // The end of the box animation is what starts the panel reveal, so the animation must be
        // played without looping, as prepareShow does.
        m_box->setCompleteListener([this](int track, int) { onBoxAnimEndEvent(track); });
        m_anim->addChild(m_box);
    } else {
        engine::log("GetGoodsDialog: no box animation %s", kBoxSkeleton);
    }
    m_empty->setVisible(false);
    return true;
}

void GetGoodsDialog::prepareShowWith(const BundleData& args) {
    const Json::Value& value = args.getValue();
    // A bundle without content leaves the popup untouched, so another prepareShow form can still
    // fill it.
    if (!value.isObject() || value.empty()) return;
    // A popup filled from a bundle never plays the box.
    prepareShow(false, decodedList<MemGood>(JsonRead::member(value, DialogTypes::kGetGoodsGoodsKey)),
                decodedList<MemResourceGood>(JsonRead::member(value, DialogTypes::kGetGoodsResourcesKey)),
                args.getInt(DialogTypes::kGetGoodsExperienceKey));
    if (args.isMember(DialogTypes::kGetGoodsTitleKey))
        setTitle(LocalizationManager::getInstance()->getString(args.getString(DialogTypes::kGetGoodsTitleKey)));
    if (JsonRead::getBool(value, DialogTypes::kGetGoodsButtonFalseKey)) setButtonFalse();
}

void GetGoodsDialog::prepareShow(bool withBox, const std::list<MemGood>& goods,
                                 const std::list<MemResourceGood>& resources, int experience) {
    if (withBox && m_box) {
        // The panel stays hidden while the box plays; startTruePanelAnimate makes it visible
        // again.
        m_panel->setVisible(false);
        m_box->setVisible(true);
        m_box->setAnimation(0, kBoxAnimation, false);
        AudioManager::getInstance()->playEffect(kOpenSound);
    } else {
        startTruePanelAnimate();
    }
    m_isEmpty = goods.empty() && resources.empty();
    // Each record is stored before its row is added. Goods come first, then resources, and the
    // extra row last; onItemShow relies on this order.
    for (const MemGood& item : goods) {
        m_goods.push_back(item);
        m_list->pushBackItem();
    }
    for (const MemResourceGood& item : resources) {
        m_resources.push_back(item);
        m_list->pushBackItem();
    }
    m_goodsCount = static_cast<int>(m_goods.size());
    // An amount of 0 or less adds no row and leaves m_experience at its earlier value.
    if (experience > 0) {
        m_experience = experience;
        m_list->pushBackItem();
    }
    if (m_giftRow) m_list->pushBackItem();
}

void GetGoodsDialog::prepareShow(bool withBox, const std::list<MemGood>& goods) {
    prepareShow(withBox, goods, {}, 0);
}

void GetGoodsDialog::prepareShowShop(const std::list<MemGood>& goods, int giftLevel) {
    // Both gift fields must be set before the call, because prepareShow reads m_giftRow at its end
    // to add the gift row.
    m_giftRow = true;
    m_giftLevel = giftLevel;
    prepareShow(false, goods, {}, 0);
}

void GetGoodsDialog::setTitle(const std::string& title) { m_title->setText(title); }

void GetGoodsDialog::setButtonFalse() { m_confirm->setEnabled(false); }

int GetGoodsDialog::getRowCount() const { return m_list->getItemCount(); }

void GetGoodsDialog::onItemShow(DynamicAnimateVListView*, int index, engine::ui::Widget* item) {
    auto* row = dynamic_cast<GetGoodsItem*>(item);
    if (!row || index < 0) return;
    // The index runs through goods, then resources, then the extra row. With 2 goods, 1 resource
    // and some experience, resourceEnd is 3: rows 0 and 1 are goods, row 2 is resource 0 and row 3
    // is the experience. The gift is tested before the experience, and prepareShowShop passes an
    // experience of 0, so its last row is the gift.
    const int resourceEnd = m_goodsCount + static_cast<int>(m_resources.size());
    if (index < m_goodsCount) row->prepareShow(index, &m_goods[index]);
    else if (index < resourceEnd) row->prepareShow(index, &m_resources[index - m_goodsCount]);
    else if (index == resourceEnd && m_giftRow) row->prepareShowGift(0, m_giftLevel);
    else if (index == resourceEnd && m_experience > 0) row->prepareShow(index, m_experience);
}

void GetGoodsDialog::onBoxAnimEndEvent(int track) {
    (void)track; // the box plays on track 0 only
    if (m_box) m_box->setVisible(false);
    startTruePanelAnimate();
}

void GetGoodsDialog::startTruePanelAnimate() {
    // The resting place is read before the panel is moved, since the reveal has to end there.
    const engine::Point rest = m_panel->getPosition();
    m_panel->setVisible(true);
    m_panel->setScale(0.f);
    const engine::Size dialog = getContentSize();
    const engine::Size panel = m_panel->getContentSize();
    // The scale is already 0 here, so the panel's own size drops out and the start is the middle
    // of the dialog. A dialog of 720 by 1060 gives (360, 530).
    m_panel->setPosition(engine::Point(dialog.width / 2 - panel.width * m_panel->getScaleX() / 2,
                                       dialog.height / 2 - panel.height * m_panel->getScaleY() / 2));
    m_panel->stopAllActions();
    // Growing and moving run together for kRevealSeconds; the sequence calls onAllAnimateEnd only
    // after both have finished.
    m_panel->runAction(engine::Sequence::create(
        engine::EaseExponentialOut::create(engine::Spawn::create(engine::ScaleTo::create(kRevealSeconds, 1.f),
                                                                 engine::MoveTo::create(kRevealSeconds, rest))),
        engine::CallFunc::create([this] { onAllAnimateEnd(); })));
}

void GetGoodsDialog::onAllAnimateEnd() {
    // The empty note waits until now so that it doesn't show beside the box or the growing panel.
    m_empty->setVisible(m_isEmpty);
    // From here on isBackable answers true; until then the back key can't interrupt the box or the
    // reveal.
    m_canGoBack = true;
    guide(GuideSignal::SHOW_BOX_DETAIL_DIALOG_COMPLETE);
}

void GetGoodsDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED) return;
    // Both buttons do the same thing. Any other sender is dropped, so the guide hears of a touch
    // only for these two.
    if (sender != m_close && sender != m_confirm) return;
    hideDialog();
    guide(GuideSignal::TOUCH_CLOSE_BOX_DETAIL_DIALOG_BUTTON);
}

void GetGoodsDialog::onHideDidEnd() {
    PopupDialog::onHideDidEnd();
    // This signal is tied to the end of hiding and not to a button, so it comes later than the
    // touch signal.
    guide(GuideSignal::CLOSE_BOX_DETAIL_DIALOG);
}

VH_REGISTER_DIALOG(GetGoodsDialog, GetGoodsDialog::kDialogType)
