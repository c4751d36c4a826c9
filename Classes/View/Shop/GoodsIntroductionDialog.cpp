/*
 * Fills a small popup that describes one item, and installs itself as the opener that GoodsFace
 * calls with a description. init hides the labels that not every item needs, and prepareShow
 * chooses the picture by kind and shows the labels that apply. The opener creates a new dialog for
 * each call, so no state passes from one description to the next.
 */
#include "View/Shop/GoodsIntroductionDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Core/ViewController.h"
#include "Service/GoodsUtil.h"
#include "Util/LocalizationManager.h"
#include "Util/StringUtil.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Widget/GoodsFace.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"
#include "ui/TextBMFont.h"

using BuildingDialogUtil::widgetAt;

bool GoodsIntroductionDialog::init() {
    if (!PopupDialog::init()) return false;
    engine::ui::Widget* layout = BuildingDialogUtil::addLayout(this, kLayoutFile);
    if (!layout) return false;
    m_close = widgetAt<engine::ui::Button>(layout, "btn_close");
    m_icon = widgetAt<engine::ui::ImageView>(layout, "img_icon");
    m_name = widgetAt<engine::ui::Text>(layout, "lbl_name");
    m_have = widgetAt<engine::ui::Text>(layout, "lbl_have");
    m_special = widgetAt<engine::ui::Text>(layout, "lbl_special");
    m_description = widgetAt<engine::ui::Text>(layout, "lbl_description");
    m_count = widgetAt<engine::ui::TextBMFont>(layout, "img_icon/lbl_count");
    if (!BuildingDialogUtil::foundAll("GoodsIntroductionDialog", kLayoutFile,
                                      {m_close, m_icon, m_name, m_have, m_special, m_description, m_count}))
        return false;
    // prepareShow only ever turns these three labels on, so they must start hidden. Filling the
    // same dialog twice would leave labels of the first item visible.
    m_count->setVisible(false);
    m_have->setVisible(false);
    m_special->setVisible(false);
    m_close->addTouchEventListener(this, &GoodsIntroductionDialog::onButtonClick);
    return true;
}

void GoodsIntroductionDialog::prepareShow(const std::string& name, const std::string& description,
                                          const std::string& special, int count, int id, int kind) {
    m_name->setText(name);
    m_description->setText(description);
    // The last parameter is both a selector and a value. Any kind other than -1 and 0 is itself
    // the amount: 500 picks the icon for 500 and writes 500 on it, while id and count are not
    // used.
    if (kind == kKindThing) {
        GoodsUtil::loadThingIcon(m_icon, id);
    } else if (kind == kKindGoods) {
        m_have->setText(LocalizationManager::getInstance()->getString("goods_btn_have") + " " + std::to_string(count));
        m_have->setVisible(true);
        GoodsUtil::loadGoodsIcon(m_icon, id);
    } else {
        GoodsUtil::loadLuckySpinIcon(m_icon, kind);
        m_count->setText(StringUtil::formatIntWithComma(kind));
        m_count->setVisible(true);
    }
    if (!special.empty()) {
        m_special->setText(special);
        m_special->setVisible(true);
    }
}

void GoodsIntroductionDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type == engine::ui::TouchEventType::ENDED && sender == m_close) hideDialog();
}

void GoodsIntroductionDialog::installAsDescriptionOpener() {
    GoodsFace::descriptionOpener.install([](const GoodsFace::Description& shown) {
        GoodsIntroductionDialog* dialog = create();
        if (!dialog) return;
        // The origin is set before showDialog, so it is known when the dialog enters.
        dialog->setEnterAnimateOriginPosition(shown.origin);
        ViewController::getInstance()->showDialog(dialog);
        // The opener passes its extra text as the special note; an empty one leaves that label
        // hidden.
        dialog->prepareShow(shown.name, shown.description, shown.extra, shown.ownCount, shown.goodsId, shown.kind);
    });
}

VH_REGISTER_DIALOG(GoodsIntroductionDialog, GoodsIntroductionDialog::kDialogType)
