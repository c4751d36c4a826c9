/*
 * Edits a flag held as one packed id, m_flagId, from which the previews are redrawn. A setter
 * unpacks the id, replaces its part and packs it again, then refreshFlagView updates the views.
 * The four steps share one host widget, and switchToPanel swaps the panel in it. OK acts by the
 * class of the target: a create form gets the id directly, while an info panel gets it only after
 * the server has answered. So setTarget has to be called before OK can do anything, and
 * prepareShow sets the starting id.
 */
#include "View/Union/ChooseFlagDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Core/Layout/UISoundButton.h"
#include "Protocol/UnionMessages.h"
#include "Core/ViewController.h"
#include "Util/UnionUtil.h"
#include "View/Union/ChooseFlagPanels.h"
#include "View/Union/CreateUnionPanel.h"
#include "View/Union/UnionInfoPanel.h"
#include "View/Union/UnionScreens.h"
#include "View/Widget/DialogFrame.h"
#include "View/Widget/FaceBase.h"
#include "View/Widget/GeneralTitleBar.h"
#include "View/Widget/UnionFlagNode.h"
#include "View/Widget/UnionFlagStyle.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {
// Indexed by ChooseFlagStep, like kPanelMakers below; the two lists must keep the same order.
const char* const kStepButtons[4] = {"img_choose/btn_choose_style", "img_choose/btn_choose_back_color",
                                     "img_choose/btn_choose_icon", "img_choose/btn_choose_icon_color"};
constexpr const char* kStepOn = "TarnholtUI/union_ui/union_ui_choose_flag_tab_btn_on.png";
constexpr const char* kStepOff = "TarnholtUI/union_ui/union_ui_choose_flag_tab_btn.png";
constexpr float kPreviewScale = 2.f;
// Two flag colours, then two swatches for the icon colour; refreshFlagView pairs them with part
// numbers by position.
const char* const kSwatches[ChooseFlagDialog::kSwatchCount] = {
    "img_choose/img_icon_color_0", "img_choose/img_icon_color_1", "img_choose/img_icon_icon_color_0",
    "img_choose/img_icon_icon_color_1"};
const engine::Point kWorldPreviewAt(-29, -23);

// Gives the panels' create functions one common return type, so that they fit in a single table.
template <class Panel> ChooseFlagPanel* makePanel() { return Panel::create(); }
ChooseFlagPanel* (*const kPanelMakers[4])() = {makePanel<ChooseFlagStylePanel>, makePanel<ChooseFlagColorPanel>,
                                               makePanel<ChooseFlagIconPanel>, makePanel<ChooseIconColorPanel>};
} // namespace

Hook<engine::Node*(int)> ChooseFlagDialog::worldFlagMaker("ChooseFlagDialog::worldFlagMaker");

ChooseFlagDialog* ChooseFlagDialog::find() {
    return ViewController::getInstance()->getDialogOf<ChooseFlagDialog>(kDialogType);
}

bool ChooseFlagDialog::init() {
    if (!initWithSlideDirection(SlideFromRight, kDefaultDuration)) return false;
    engine::ui::Widget* root = DialogFrame::addLayout(this, kLayoutFile);
    if (!root) return false;
    m_titleBar = GeneralTitleBar::create();
    if (!m_titleBar) return false;
    m_titleBar->setText(UnionScreens::text("union_info_txt_change_flag"));
    m_titleBar->getButtonBack()->addTouchEventListener(this, &ChooseFlagDialog::onButtonClick);
    addChild(m_titleBar, 1);
    auto button = [root](const char* path) { return WidgetLookup::widgetAt<engine::ui::Button>(root, path, kLayoutFile); };
    for (int i = 0; i < 4; ++i) m_steps[i] = button(kStepButtons[i]);
    m_random = button("pnl_flag/btn_random");
    m_host = WidgetLookup::widgetAt<engine::ui::Widget>(root, "img_choose/pnl_scr", kLayoutFile);
    m_ok = button("img_btn_back/btn_ok");
    m_cancel = button("img_btn_back/btn_cancel");
    m_costBack = WidgetLookup::widgetAt<engine::ui::Widget>(root, "img_btn_back/btn_ok/img_cost_back", kLayoutFile);
    m_costLabel = WidgetLookup::widgetAt<engine::ui::Text>(root, "img_btn_back/btn_ok/img_cost_back/lbl_cost", kLayoutFile);
    m_costTitle = WidgetLookup::widgetAt<engine::ui::Text>(root, "img_btn_back/btn_ok/lbl_cost_title", kLayoutFile);
    engine::ui::Widget* flagHolder = WidgetLookup::widgetAt<engine::ui::Widget>(root, "pnl_flag_pos", kLayoutFile);
    // Everything looked up so far is checked before the first listener is attached, as the loop
    // below uses the buttons directly.
    if (!m_steps[0] || !m_steps[1] || !m_steps[2] || !m_steps[3] || !m_random || !m_ok || !m_cancel || !m_costBack ||
        !m_costLabel || !m_costTitle || !flagHolder || !m_host)
        return false;
    for (engine::ui::Button* b : {m_steps[0], m_steps[1], m_steps[2], m_steps[3], m_random, m_ok, m_cancel})
        b->addTouchEventListener(this, &ChooseFlagDialog::onButtonClick);
    // The price text is set once; prepareShow only decides whether its background is shown.
    m_costLabel->setText(kCost);
    m_flag = UnionFlagNode::create();
    if (!m_flag) return false;
    m_flag->setScale(kPreviewScale);
    flagHolder->addChild(m_flag);
    // Comes last because refreshFlagView needs both the main flag and these previews, and a
    // failure here fails the dialog as well.
    return initPreviews(root);
}

bool ChooseFlagDialog::initPreviews(engine::ui::Widget* root) {
    auto widget = [root](const char* path) {
        return WidgetLookup::widgetAt<engine::ui::Widget>(root, path, kLayoutFile);
    };
    engine::ui::Widget* styleHolder = widget("img_choose/pnl_style_icon");
    engine::ui::Widget* iconHolder = widget("img_choose/pnl_icon");
    m_worldHolder = widget("img_preview_world");
    for (int i = 0; i < kSwatchCount; ++i)
        m_swatches[i] = WidgetLookup::widgetAt<engine::ui::ImageView>(root, kSwatches[i], kLayoutFile);
    if (!styleHolder || !iconHolder || !m_worldHolder || !m_swatches[0] || !m_swatches[1] || !m_swatches[2] ||
        !m_swatches[3])
        return false;
    m_stylePreview = UnionFlagStyle::create();
    m_iconPreview = FlagFace::create();
    if (!m_stylePreview || !m_iconPreview) return false;
    m_stylePreview->setColor(0, 1);
    // Fits the preview to its holder's width: a holder half as wide as kWidth gives a scale of
    // 0.5.
    m_stylePreview->setScale(styleHolder->getSize().width / UnionFlagStyle::kWidth);
    styleHolder->addChild(m_stylePreview);
    m_iconPreview->setFaceSize(iconHolder->getSize());
    iconHolder->addChild(m_iconPreview);
    return true;
}

// Retains the new target before releasing the old one, so setting the same target again can't
// destroy it in between. Null just lets go of the old one, which is how the destructor uses it.
void ChooseFlagDialog::setTarget(engine::ui::Widget* target) {
    if (target) target->retain();
    if (m_target) m_target->release();
    m_target = target;
}

void ChooseFlagDialog::prepareShow(int flagId, bool withCost) {
    m_flagId = flagId;
    // Kept apart from m_flagId so that OK can tell whether anything was changed.
    m_startFlagId = flagId;
    m_withCost = withCost;
    m_costBack->setEnabled(withCost);
    // With a price the title moves down 15 and shrinks from 25 to 22; without one it sits at 0.
    m_costTitle->setPosition(engine::Point(0, withCost ? -15.f : 0.f));
    m_costTitle->setFontSize(withCost ? 22 : 25);
    refreshFlagView();
    switchToPanel(ChooseFlagStepStyle);
}

int ChooseFlagDialog::idsToFlafId(int style, int first, int second, int icon, int iconColor) {
    return UnionUtil::packFlagId(UnionFlagParts{style, first, second, icon, iconColor});
}

int ChooseFlagDialog::getFlagSubId(int part) const {
    const UnionFlagParts p = UnionUtil::unpackFlagId(m_flagId);
    const int parts[5] = {p.style, p.firstColor, p.secondColor, p.icon, p.iconColor};
    return part >= 0 && part < 5 ? parts[part] : 0;
}

// Reads all five parts first, so those not listed keep their values: style 2, colours 0 and 1,
// icon 7, icon colour 4 with changes {1, 3} and {2, 5} becomes 2, 3, 5, 7, 4. The first number of
// each pair indexes the array unchecked and must be 0 to 4.
void ChooseFlagDialog::replaceParts(std::initializer_list<std::pair<int, int>> changes) {
    int parts[5];
    for (int part = 0; part < 5; ++part) parts[part] = getFlagSubId(part);
    for (const auto& change : changes) parts[change.first] = change.second;
    m_flagId = idsToFlafId(parts[0], parts[1], parts[2], parts[3], parts[4]);
    refreshFlagView();
}

void ChooseFlagDialog::setStyle(int style) { replaceParts({{0, style}}); }
// Both colours go in one call, so the id is packed and the previews redrawn once.
void ChooseFlagDialog::setFlagColor(int first, int second) { replaceParts({{1, first}, {2, second}}); }
void ChooseFlagDialog::setIcon(int icon) { replaceParts({{3, icon}}); }
void ChooseFlagDialog::setIconColor(int iconColor) { replaceParts({{4, iconColor}}); }

void ChooseFlagDialog::refreshFlagView() {
    m_flag->setFlagId(m_flagId);
    m_stylePreview->setStyle(getFlagSubId(0));
    m_stylePreview->setColor(getFlagSubId(1), getFlagSubId(2));
    // Part number for each swatch; the last two both show part 4, the icon colour.
    const int swatchParts[kSwatchCount] = {1, 2, 4, 4};
    for (int i = 0; i < kSwatchCount; ++i)
        m_swatches[i]->setColor(UnionUtil::getUnionFlagColor(getFlagSubId(swatchParts[i])));
    m_iconPreview->refreshByFlagId(m_flagId);
    refreshWorldPreview();
}

// The world flag is rebuilt from the id, so nothing of it is kept between choices.
void ChooseFlagDialog::refreshWorldPreview() {
    // The old node leaves the holder before the pointer is overwritten, or it would stay on screen
    // under the new one.
    if (m_worldPreview) m_worldPreview->removeFromParent();
    m_worldPreview = worldFlagMaker(m_flagId);
    // The maker may give no node; the holder then stays empty until the next change.
    if (!m_worldPreview) return;
    m_worldPreview->setPosition(kWorldPreviewAt);
    m_worldHolder->addChild(m_worldPreview);
}

void ChooseFlagDialog::switchToPanel(ChooseFlagStep step) {
    // The range check guards the table lookup below. A tap on the current step is ignored only
    // while its panel exists, so a panel that could not be created is tried again.
    if (step < ChooseFlagStepStyle || step > ChooseFlagStepIconColor || (step == m_step && m_panel)) return;
    if (m_panel) m_panel->removeFromParent();
    m_panel = kPanelMakers[step]();
    if (m_panel) {
        // The panel takes its values from this dialog before it is added to the host. If none was
        // made, the step is still recorded and its button lit.
        m_panel->prepareFrom(*this);
        m_host->addChild(m_panel);
    }
    m_step = step;
    for (int i = 0; i < 4; ++i) m_steps[i]->loadTextureNormal(i == step ? kStepOn : kStepOff);
}

void ChooseFlagDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_titleBar->getButtonBack() || sender == m_cancel) return hideDialog();
    for (int i = 0; i < 4; ++i)
        if (sender == m_steps[i]) return switchToPanel(static_cast<ChooseFlagStep>(i));
    if (sender == m_random) {
        // Sets the id directly instead of through a part setter, so the open panel still shows the
        // old choice until refreshFrom tells it.
        m_flagId = UnionUtil::randomFlagId();
        refreshFlagView();
        if (m_panel) m_panel->refreshFrom(*this);
        return;
    }
    // Without a target there is nobody to give the flag to, and OK does nothing.
    if (sender != m_ok || !m_target) return;
    if (auto* create = dynamic_cast<CreateUnionPanel*>(m_target)) {
        create->setFlag(m_flagId);
        return hideDialog();
    }
    if (!dynamic_cast<UnionInfoPanel*>(m_target)) return;
    // An unchanged flag closes the dialog without a request.
    if (m_flagId == m_startFlagId) return hideDialog();
    UnionScreens::ask(this, std::make_shared<Protocol::Union::ModifyFlagRequest>(m_flagId), &ChooseFlagDialog::onResponse);
}

void ChooseFlagDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    // An error or any other message leaves the dialog open with the choice intact, so the player
    // can press OK again. A null message ends here too, because the cast yields null.
    if (isError || !dynamic_cast<Protocol::Union::ModifyFlagRespons*>(message.get())) return;
    // The cast gives null for a missing or different target, in which case only the dialog closes.
    if (auto* info = dynamic_cast<UnionInfoPanel*>(m_target)) info->setFlag(m_flagId);
    hideDialog();
}

// find looks the dialog up by this same constant, so registration and lookup must keep using one
// value.
VH_REGISTER_DIALOG(ChooseFlagDialog, ChooseFlagDialog::kDialogType)
