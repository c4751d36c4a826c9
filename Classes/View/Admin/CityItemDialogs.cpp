/*
 * Builds the two goods dialogs and the introduction text dialog, and registers them by dialog
 * type. For the goods dialogs, the subclass constructor supplies the goods number and layout, one
 * shared init maps the layout's widgets, and showStock adds the name and description to what the
 * base displays. The introduction has no requests of its own: it looks up its paragraphs, turns on
 * their markup and waits for the close button.
 */
#include "View/Admin/CityItemDialogs.h"

#include <string>

#include "Core/Dialog/DialogRegistry.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "ui/Button.h"
#include "ui/Text.h"

using namespace BuildingDialogUtil;
using engine::ui::TouchEventType;

// Reads m_goodsId and m_layoutFile, which the constructor must have set, so both layouts have to
// use the widget paths named here. A missing widget makes init return false.
bool CityGoodsItemDialog::init() {
    GoodsUseLayout paths;
    paths.close = "btn_close";
    paths.icon = "panel/imageview_icon";
    paths.ownCount = "panel/imageview_own_count/text_count";
    paths.requirement = nullptr;
    paths.confirm = "panel/btn_use";
    paths.buy = "panel/btn_buy";
    paths.price = "panel/btn_buy/imageview_cost/text_cost";
    paths.offer = GoodsUseLayout::Offer::Enabled;
    engine::ui::Widget* layout = initGoodsUse(m_goodsId, m_layoutFile, "CityGoodsItemDialog", SlideFromBottom, paths);
    if (!layout) return false;
    m_name = widgetAt<engine::ui::Text>(layout, "panel/text_name");
    m_description = widgetAt<engine::ui::Text>(layout, "panel/text_description");
    return foundAll("CityGoodsItemDialog", m_layoutFile, {m_name, m_description});
}

void CityGoodsItemDialog::showStock(const MemGood& goods) {
    GoodsUseDialog::showStock(goods);
    m_name->setText(goods.name);
    m_description->setText(goods.description);
}

bool IntroductionDialog::init() {
    if (!initWithSlideDirection(SlideFromBottom, kDefaultDuration)) return false;
    engine::ui::Widget* layout = addLayout(this, kLayoutFile);
    if (!layout) return false;
    m_close = widgetAt<engine::ui::Button>(layout, "img_back/btn_close");
    if (!foundAll("IntroductionDialog", kLayoutFile, {m_close})) return false;
    for (int i = 0; i < kParagraphs; ++i) {
        // Layout names count from 1 while the array counts from 0: index 0 takes
        // lbl_cityinfo_description_1 and index 7 takes lbl_cityinfo_description_8.
        m_paragraphs[i] =
            widgetAt<engine::ui::Text>(layout, "img_back/lbl_cityinfo_description_" + std::to_string(i + 1));
        if (!m_paragraphs[i]) return foundAll("IntroductionDialog", kLayoutFile, {nullptr});
        m_paragraphs[i]->setHtmlEnabled(true);
    }
    m_close->addTouchEventListener(this, &IntroductionDialog::onButtonClick);
    return true;
}

void IntroductionDialog::onEnter() { SlideDialog::onEnter(); }

void IntroductionDialog::onExit() { SlideDialog::onExit(); }

void IntroductionDialog::onButtonClick(engine::Ref* sender, TouchEventType event) {
    if (event == TouchEventType::ENDED && sender == m_close) hideDialog();
}

VH_REGISTER_DIALOG(IncreaseMoraleDialog, IncreaseMoraleDialog::kDialogType)
VH_REGISTER_DIALOG(AddPopulationDialog, AddPopulationDialog::kDialogType)
VH_REGISTER_DIALOG(IntroductionDialog, IntroductionDialog::kDialogType)
