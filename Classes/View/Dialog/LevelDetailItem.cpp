/*
 * Builds one row from its layout file and fits the row's height to its text. The dialog calls
 * prepareShow twice on a row, first to learn getTotalHeight and then to fill it for display, so
 * the method has to be repeatable: it sets the labels again, shows or hides the city picture and
 * replaces the stripe.
 */
#include "View/Dialog/LevelDetailItem.h"

#include "Util/LocalizationManager.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "Core/Layout/MyGUIReader.h"
#include "base/Log.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

bool LevelDetailItem::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_levelLabel = BuildingDialogUtil::widgetAt<engine::ui::Text>(this, "lbl_level");
    m_detailLabel = BuildingDialogUtil::widgetAt<engine::ui::Text>(this, "lbl_detail");
    m_cityImage = BuildingDialogUtil::widgetAt<engine::ui::ImageView>(this, "img_city");
    if (!BuildingDialogUtil::foundAll("LevelDetailItem", kLayoutFile,
                                      {m_levelLabel, m_detailLabel, m_cityImage}))
        return false;
    m_cityImage->setVisible(false);
    m_totalHeight = 0;
    return true;
}

// Levels below 11 and above 20 have no picture, and prepareShow then hides the image.
const char* LevelDetailItem::cityImageForLevel(int level) {
    if (level >= 11 && level <= 12) return "TarnholtUI/world_ui/world_ui_city_icon_littlecity.png";
    if (level >= 13 && level <= 15) return "TarnholtUI/world_ui/world_ui_city_icon_shirecounty.png";
    if (level >= 16 && level <= 18) return "TarnholtUI/world_ui/world_ui_city_icon_province.png";
    if (level >= 19 && level <= 20) return "TarnholtUI/world_ui/world_ui_city_icon_capital.png";
    return nullptr;
}

const char* LevelDetailItem::stripeImageFor(int stripe) {
    if (stripe == 1) return "TarnholtUI/mail_ui/mail_ui_attach_top_banner.png";
    if (stripe == 0) return "TarnholtUI/main_ui/building_level_detail.png";
    return "";
}

void LevelDetailItem::prepareShow(float height, int stripe, int level, const std::string& text) {
    // This height is provisional: the size set after measuring the text replaces it, so the
    // measuring pass can hand in 0.
    setSize(engine::Size(kWidth, height));
    m_levelLabel->setText(
        LocalizationManager::getInstance()->getFormattedString("building_detail_txt_level", {level}));
    m_detailLabel->setText(text);
    const float textHeight = m_detailLabel->getTextRenderedSize().height;
    // Cut to whole units: a text 43.5 high gives 63 here, while the row's own size stays 63.5.
    m_totalHeight = static_cast<int>(textHeight + kPadding);
    m_detailLabel->setTextAreaSize(engine::Size(kTextWidth, textHeight));
    m_detailLabel->setSize(engine::Size(kTextWidth, textHeight));
    setSize(engine::Size(kWidth, textHeight + kPadding));

    if (const char* city = cityImageForLevel(level)) {
        m_cityImage->loadTexture(city);
        m_cityImage->setVisible(true);
    } else {
        m_cityImage->setVisible(false);
    }

    // Without this a second call would stack another stripe on the first.
    if (m_stripeImage) removeChild(m_stripeImage, true);
    m_stripeImage = engine::ui::ImageView::create();
    // The text and the height are already set, so a row without a stripe still measures correctly.
    if (!m_stripeImage) return;
    const std::string image = stripeImageFor(stripe);
    if (!image.empty()) m_stripeImage->loadTexture(image);
    m_stripeImage->setAnchorPoint(engine::Point(0.f, 0.f));
    m_stripeImage->setPosition(engine::Point(0.f, 0.f));
    const engine::Size picture = m_stripeImage->getSize();
    // Stretches the picture over the whole row; the check keeps a picture without a size from
    // causing a division by zero.
    if (picture.width > 0 && picture.height > 0) {
        m_stripeImage->setScaleX(getSize().width / picture.width);
        m_stripeImage->setScaleY(getSize().height / picture.height);
    }
    // The negative order draws the stripe behind the labels and the city picture.
    addChild(m_stripeImage, -10);
}
