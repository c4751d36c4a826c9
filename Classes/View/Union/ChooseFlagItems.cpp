/*
 * Builds the widgets shown in the flag chooser's pickers and turns a finished touch on one into a
 * call on the chooser's current panel. A panel's item-show handler calls prepareShow with an
 * index, which the item keeps and draws from; the touch handler later looks up the chooser and
 * hands the item itself to the panel. Items hold no pointer to chooser or panel, so a touch does
 * nothing when no chooser is found or a panel of another kind is showing.
 */
#include "View/Union/ChooseFlagItems.h"

#include "Util/UnionUtil.h"
#include "View/Union/ChooseFlagDialog.h"
#include "View/Union/ChooseFlagPanels.h"
#include "View/Widget/FaceBase.h"
#include "View/Widget/UnionFlagStyle.h"
#include "ui/ImageView.h"

namespace {
// The chooser's current panel as the item's kind wants it, or null.
template <class Panel> Panel* currentPanel() {
    ChooseFlagDialog* chooser = ChooseFlagDialog::find();
    // The cast also gives null when the chooser is on another step, so callers need a single null
    // test.
    return chooser ? dynamic_cast<Panel*>(chooser->getCurrentPanel()) : nullptr;
}
} // namespace

bool FlagStyleItem::init() {
    if (!Layout::init()) return false;
    setSize(engine::Size(kWidth, kHeight));
    m_touchArea = engine::ui::Layout::create();
    m_flagStyle = UnionFlagStyle::create();
    if (!m_touchArea || !m_flagStyle) return false;
    m_touchArea->setSize(engine::Size(kWidth, kHeight));
    m_touchArea->setPosition(engine::Point(-76, -72));
    m_touchArea->setTouchEnabled(true);
    m_touchArea->addTouchEventListener(this, &FlagStyleItem::onButtonClick);
    m_flagStyle->setColor(0, 1);
    m_touchArea->addChild(m_flagStyle);
    addChild(m_touchArea);
    return true;
}

void FlagStyleItem::prepareShow(int style) {
    m_style = style;
    m_flagStyle->setStyle(style);
}

void FlagStyleItem::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    (void)sender;
    if (event != engine::ui::TouchEventType::ENDED) return;
    // The item changes no selection itself: the panel scrolls its list to it, and the index is
    // stored when the list reports a choice.
    if (auto* panel = currentPanel<ChooseFlagStylePanel>()) panel->chooseItem(this);
}

bool ChooseColorItem::init() {
    if (!Layout::init()) return false;
    setSize(engine::Size(kSize, kSize));
    m_back = engine::ui::ImageView::create();
    m_square = engine::ui::Layout::create();
    if (!m_back || !m_square) return false;
    m_back->loadTexture(kBackImage);
    m_back->setTouchEnabled(true);
    m_back->addTouchEventListener(this, &ChooseColorItem::onButtonClick);
    addChild(m_back, 0);
    m_square->setSize(engine::Size(kSquareSize, kSquareSize));
    // Half the side, negated: 78 gives -39 on both axes.
    m_square->setPosition(engine::Point(-kSquareSize / 2, -kSquareSize / 2));
    m_square->setBackGroundColorType(engine::ui::LayoutBackGroundColorType::SOLID);
    addChild(m_square, 1);
    return true;
}

// The type is kept because three pickers share this class and the touch handler needs it to find
// the right panel and method.
void ChooseColorItem::prepareShow(int colorIndex, ChooseColorType type) {
    m_colorIndex = colorIndex;
    m_colorType = type;
    m_square->setBackGroundColor(UnionUtil::getUnionFlagColor(colorIndex));
}

void ChooseColorItem::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    (void)sender;
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (m_colorType == ChooseColorTypeIcon) {
        if (auto* panel = currentPanel<ChooseIconColorPanel>()) panel->chooseItem(this);
        return;
    }
    auto* panel = currentPanel<ChooseFlagColorPanel>();
    if (!panel) return;
    if (m_colorType == ChooseColorTypeFirst)
        panel->chooseColor0Item(this);
    else
        panel->chooseColor1Item(this);
}

bool ChooseIconItem::init() {
    if (!Layout::init()) return false;
    setSize(engine::Size(kSize, kSize));
    m_face = FlagFace::create();
    if (!m_face) return false;
    m_face->setFaceSize(engine::Size(135, 150));
    m_face->setPosition(engine::Point(-68, -75));
    m_face->setTouchEnabled(true);
    m_face->addTouchEventListener(this, &ChooseIconItem::onButtonClick);
    addChild(m_face);
    return true;
}

void ChooseIconItem::prepareShow(int icon) {
    m_icon = icon;
    m_face->refresh(icon);
    // Component 4 is the icon colour. Reading it at each show gives a newly filled item the
    // current tint; ChooseFlagIconPanel::refresh re-tints the items the list already holds.
    if (ChooseFlagDialog* chooser = ChooseFlagDialog::find()) setImgColor(chooser->getFlagSubId(4));
}

void ChooseIconItem::setImgColor(int iconColor) { m_face->refreshColor(iconColor); }

void ChooseIconItem::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    (void)sender;
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (auto* panel = currentPanel<ChooseFlagIconPanel>()) panel->chooseItem(this);
}
