/*
 * Runs a drop-down box whose list panel grows and shrinks by timed actions. Touches on the button
 * or the frame toggle the panel; a touch on an entry records its index, tells the listener and
 * folds the panel. The list view is resized to the panel on each update, so the actions only have
 * to drive the panel. Entries are kept both in the list view and in m_entries, whose order gives
 * the index.
 */
#include "View/Widget/ComboBoxView.h"

#include <algorithm>

#include "Core/Layout/MyGUIReader.h"
#include "View/Widget/SizeActions.h"
#include "actions/ActionComposite.h"
#include "actions/ActionInterval.h"
#include "base/Log.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/ListView.h"

namespace {
constexpr const char* kLayoutFile = "TarnholtUI/reinforce_ui_comboxbox_pnl.json";
constexpr float kFoldTime = 0.25f;
// The drop-down hangs this far below the frame.
constexpr float kDropGap = 3.f;
}

ComboBoxView::~ComboBoxView() = default;

bool ComboBoxView::init() {
    if (!Layout::init()) return false;
    MyGUIReader* reader = MyGUIReader::shareReader();
    if (!reader->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_showButton = dynamic_cast<engine::ui::Button*>(reader->getChildByPath(this, "btn_show_combo"));
    m_backImage = dynamic_cast<engine::ui::ImageView*>(reader->getChildByPath(this, "img_back"));
    m_clippingPanel = dynamic_cast<engine::ui::Layout*>(reader->getChildByPath(this, "img_back/panel_clipping"));
    m_dropDownPanel = dynamic_cast<engine::ui::Layout*>(reader->getChildByPath(this, "pnl_combo"));
    // A missing path or a widget of another type both end up null here, so the later methods can
    // use these pointers unchecked.
    if (!m_showButton || !m_backImage || !m_clippingPanel || !m_dropDownPanel) {
        engine::log("ComboBoxView: layout %s lacks its widgets", kLayoutFile);
        return false;
    }
    // Folding relies on this: entries are hidden by the shrinking panel, not removed or made
    // invisible.
    m_dropDownPanel->setClippingEnabled(true);
    m_listView = engine::ui::ListView::create();
    if (!m_listView) return false;
    m_dropDownPanel->addChild(m_listView);
    m_listView->setPosition(engine::Point(0, 0));
    m_listView->setSize(m_dropDownPanel->getSize());
    for (engine::ui::Widget* toggle : {static_cast<engine::ui::Widget*>(m_showButton),
                                       static_cast<engine::ui::Widget*>(m_backImage)}) {
        toggle->setTouchEnabled(true);
        toggle->addTouchEventListener(this, &ComboBoxView::onShowTouched);
    }
    m_currentIndex = -1;
    m_folded = true;
    m_maxDropDownHeight = 200.f;
    scheduleUpdate();
    return true;
}

void ComboBoxView::update(float dt) {
    Layout::update(dt);
    // The list follows the drop-down panel while it unfolds and folds.
    m_listView->setPosition(engine::Point(0, 0));
    // Compared first so that a resting panel does not resize its list on each frame.
    if (!(m_listView->getSize() == m_dropDownPanel->getSize())) m_listView->setSize(m_dropDownPanel->getSize());
}

void ComboBoxView::adjustSize(const engine::Size& size) {
    const float w = size.width;
    const float h = size.height;
    setSize(size);
    m_showButton->setSize(engine::Size(h, h));
    // A square as high as the box, flush with the right edge: at 200 by 40 its centre is at x 180.
    m_showButton->setPosition(engine::Point(w - m_showButton->getSize().width * 0.5f, 1 + h * 0.5f));
    m_backImage->setSize(engine::Size(w, h));
    m_backImage->setPosition(engine::Point(w / 2, h / 2));
    m_clippingPanel->setSize(engine::Size(w, h));
    // The panel is a child of the frame image, so this is relative to it; at 200 by 40 the offset
    // is (-100, -20).
    m_clippingPanel->setPosition(
        engine::Point(-m_clippingPanel->getSize().width * 0.5f, -m_clippingPanel->getSize().height * 0.5f));
    const float dropHeight = m_dropDownPanel->getSize().height;
    m_dropDownPanel->setSize(engine::Size(w, dropHeight));
    m_dropDownPanel->setPosition(engine::Point(0, dropHeight));
    m_listView->setSize(engine::Size(w, m_dropDownPanel->getSize().height));
}

void ComboBoxView::pushBackItem(engine::ui::Widget* item) {
    if (!item) return;
    m_listView->pushBackCustomItem(item);
    // Appended in step with the list view, so an index in m_entries is also the entry's place in
    // the list.
    m_entries.push_back(item);
    item->setTouchEnabled(true);
    item->addTouchEventListener(this, &ComboBoxView::onItemTouched);
}

// Puts a view into the frame in place of the current one, or empties the frame when given null. It
// neither changes the current index nor calls the listener.
void ComboBoxView::setSelectView(engine::ui::Widget* view) {
    if (view == m_selectedView) return;
    engine::Point position(0, 0);
    if (m_selectedView) {
        // Read before the removal, since the old view may not outlive it; the new view inherits
        // this position.
        position = m_selectedView->getPosition();
        m_selectedView->removeFromParent();
    }
    m_selectedView = view;
    if (!view) return;
    // A view can have one parent, so it has to leave its old one before it joins the clipping
    // panel.
    if (view->getParent()) view->removeFromParent();
    m_clippingPanel->addChild(view);
    view->setPosition(position);
}

void ComboBoxView::onShowTouched(engine::Ref* sender, engine::ui::TouchEventType type) {
    (void)sender;
    if (type != engine::ui::TouchEventType::ENDED) return;
    if (m_folded) unfold();
    else fold();
}

void ComboBoxView::onItemTouched(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED) return;
    auto it = std::find(m_entries.begin(), m_entries.end(), sender);
    if (it != m_entries.end()) {
        // Stored before the listener runs, so getCurrentIndex already agrees inside it. Touching
        // the current entry again notifies once more.
        m_currentIndex = static_cast<int>(it - m_entries.begin());
        m_selectListener(this, m_currentIndex);
    }
    fold();
}

void ComboBoxView::unfold() {
    float total = 0;
    for (engine::ui::Widget* entry : m_entries) total += entry->getSize().height;
    // Five entries of 60 add up to 300 and are capped at 200; two of them open the panel to just
    // 120. With no entries the height is 0.
    const float height = std::min(m_maxDropDownHeight, total);
    const float width = m_dropDownPanel->getSize().width;
    // Drops a fold still in progress, which would otherwise pull size and position the other way.
    m_dropDownPanel->stopAllActions();
    // Growth and downward move share one duration, so the panel extends below the frame: a height
    // of 200 ends at y -203.
    m_dropDownPanel->runAction(engine::Spawn::create(
        ChangeSizeAction::create(kFoldTime, engine::Size(width, 0), engine::Size(width, height)),
        engine::MoveTo::create(kFoldTime, engine::Point(0, -kDropGap - height))));
    m_dropDownPanel->setPositionX(0);
    m_folded = false;
}

void ComboBoxView::fold() {
    // Starting from the present size lets a fold begun halfway through unfolding continue without
    // a jump.
    const engine::Size current = m_dropDownPanel->getSize();
    m_dropDownPanel->stopAllActions();
    m_dropDownPanel->runAction(engine::Spawn::create(
        ChangeSizeAction::create(kFoldTime, current, engine::Size(current.width, 0)),
        engine::MoveTo::create(kFoldTime, engine::Point(0, -kDropGap))));
    m_dropDownPanel->setPositionX(0);
    m_folded = true;
}
