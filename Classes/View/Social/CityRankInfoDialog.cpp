/*
 * Fills a city panel in two steps: what the caller already knows is shown at once, and the owner's
 * details follow when the server answers. init looks up the widgets and adds the particle effect
 * and the skeleton animation. prepareShow then chooses textures, skin and animation by city type
 * and sends the request, and onResponse stores the reply in m_owner for refresh to write to the
 * labels. init must have returned true before prepareShow, which uses most widget pointers without
 * a check.
 */
#include "View/Social/CityRankInfoDialog.h"

#include "Base/BundleData.h"
#include "Core/Dialog/DialogRegistry.h"
#include "Protocol/UserMessages.h"
#include "Util/ResourceName.h"
#include "Util/ResourceUtil.h"
#include "Util/StringUtil.h"
#include "View/Social/SocialScreens.h"
#include "View/Widget/DialogFrame.h"
#include "actions/ActionComposite.h"
#include "actions/ActionInterval.h"
#include "particles/ParticleSystemQuad.h"
#include "spine/SkeletonAnimation.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {

const char* const kOwnerName = "CityRankInfoDialog";
const char* const kContent = "img_back/pnl_content/";
// Bounds both kLooks and the range check in prepareShow, so a new type needs a row in the table
// and a higher count here.
constexpr int kTypeCount = 5;

// By city type: 0 player city, 1 county, 2 shire, 3 province, 4 capital.
struct CityLook {
    const char* icon;
    // Null means no crown: prepareShow then disables the crown widget instead of loading a
    // texture.
    const char* crown;
    // Empty for the player city, whose type plate stays disabled, so the key is not looked up.
    const char* typeKey;
    // Added to the crown's y position; county uses -3, capital 1.
    float crownShift;
};
const CityLook kLooks[kTypeCount] = {
    {ResourceName::Image::WORLD_UI_CITY_ICON_PLAYER, nullptr, "", 0.f},
    {ResourceName::Image::WORLD_UI_CITY_ICON_COUNTY, "TarnholtUI/world_ui/world_ui_city_top_county.png",
     "city_type_countycity", -3.f},
    {ResourceName::Image::WORLD_UI_CITY_ICON_SHIRE, "TarnholtUI/world_ui/world_ui_city_top_shire.png",
     "city_type_chow", 0.f},
    {ResourceName::Image::WORLD_UI_CITY_ICON_PROVINCE, "TarnholtUI/world_ui/world_ui_city_top_province.png",
     "city_type_provincialcity", 0.f},
    {ResourceName::Image::WORLD_UI_CITY_ICON_CAPITAL, "TarnholtUI/world_ui/world_ui_city_top_capital.png",
     "city_type_capitalcity", 1.f},
};

} // namespace

bool CityRankInfoDialog::init() {
    if (!initWithSlideDirection(SlideFromBottom, kDefaultDuration)) return false;
    m_root = DialogFrame::addLayout(this, kLayoutFile);
    if (!m_root) return false;
    auto content = [this](const char* name) { return getLabel(std::string(kContent) + name); };
    m_avatar = getImage(std::string(kContent) + "img_inavatar");
    getImage(std::string(kContent) + "img_avatar");
    m_user = content("lbl_user");
    m_union = content("lbl_union");
    m_prestige = content("lbl_prestige");
    m_population = content("lbl_population");
    for (const char* title : {"lbl_user_title", "lbl_union_title", "lbl_prestige_title"}) content(title);
    m_cityName = getLabel("img_back/lbl_city_name");
    m_cityPanel = WidgetLookup::childAt(m_root, "img_back/pnl_city", kOwnerName);
    m_city = getImage("img_back/pnl_city/img_city");
    m_crown = getImage("img_back/pnl_city/img_city_back");
    m_ground = getImage("img_back/pnl_city/img_city_ground");
    m_typePlate = WidgetLookup::childAt(m_root, "img_back/img_type_back", kOwnerName);
    // Looked up through the plate, so a missing plate gives null here and is caught by the check
    // below.
    m_cityType = m_typePlate ? dynamic_cast<engine::ui::Text*>(m_typePlate->getChildByName("lbl_city_type")) : nullptr;
    m_close = WidgetLookup::widgetAt<engine::ui::Button>(m_root, "img_back/btn_close", kOwnerName);
    // One missing widget fails the dialog, which is why later methods use these pointers directly.
    // The particles and the animation are created after this point and may stay null, so each use
    // of them is checked.
    if (!m_avatar || !m_user || !m_union || !m_prestige || !m_population || !m_cityName || !m_cityPanel || !m_city ||
        !m_crown || !m_ground || !m_typePlate || !m_cityType || !m_close)
        return false;
    // prepareShow enables the plate again for every type except 0.
    m_typePlate->setEnabled(false);
    // Hidden until refresh has loaded the owner's picture, so the layout's own image does not pass
    // for the owner's while the request runs or after it fails.
    m_avatar->setVisible(false);

    m_particles = engine::ParticleSystemQuad::create(kParticleFile);
    if (m_particles) {
        m_particles->setEmissionRate(10);
        m_particles->setSpeed(20);
        m_particles->setStartSize(20);
        m_particles->setPositionType(engine::ParticleSystemQuad::PositionType::GROUPED);
        m_particles->setPosition(engine::Point(85, 55));
        // Order 1 keeps the particles in front of the animation, which is added later but with
        // order 0.
        m_cityPanel->addChild(m_particles, 1);
    }
    // The crown pulses without end: one second down to opacity 150, one second back to 255.
    m_crown->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeTo::create(1.f, 150), engine::FadeTo::create(1.f, 255))));
    m_animation = engine::SkeletonAnimation::createWithFile(kSkeletonFile, kAtlasFile, 1.f);
    if (m_animation) {
        // One plus one adds the animation's colours to what is behind it, so its black parts leave
        // the background unchanged.
        m_animation->setBlendFunc(engine::BlendFunc{engine::GL_ONE_FACTOR, engine::GL_ONE_FACTOR});
        m_cityPanel->addChild(m_animation, 0);
    }
    m_close->addTouchEventListener(this, &CityRankInfoDialog::onButtonClick);
    return true;
}

void CityRankInfoDialog::prepareShowWith(const BundleData& args) {
    prepareShow(args.getInt("people"), args.getString("user"), args.getString("city"), args.getInt("type"));
}

// Type 1, for example, gets skin "rank2" with animation "rank1", no particles and a crown moved by
// -3; type 3 gets "rank2" with "rank3", visible particles and an unmoved crown.
void CityRankInfoDialog::prepareShow(int people, const std::string& userName, const std::string& cityName, int type) {
    m_population->setText(StringUtil::intToString(people));
    m_cityName->setText(cityName);
    const bool known = type >= 0 && type < kTypeCount;
    const bool lowCity = type == 0 || type == 1;
    if (m_animation) {
        m_animation->setSkin(type == 0 ? "rank1" : "rank2");
        m_animation->setAnimation(0, lowCity ? "rank1" : "rank3", true);
    }
    if (type == 0) m_ground->loadTexture(kLowGround);
    if (m_particles) m_particles->setVisible(!lowCity && type != 2);
    // A type outside 0 to 4 borrows the icon of row 0, but gets no crown and an empty type text,
    // because known is false.
    const CityLook& look = kLooks[known ? type : 0];
    m_city->loadTexture(look.icon);
    if (known && look.crown) {
        m_crown->loadTexture(look.crown);
        m_crown->setPositionY(m_crown->getPositionY() + look.crownShift);
    } else {
        m_crown->setEnabled(false);
    }
    if (type == 0) {
        m_cityPanel->setPositionY(kPlayerCityY);
    } else {
        m_typePlate->setEnabled(true);
        m_cityType->setText(known ? SocialScreens::text(look.typeKey) : std::string());
    }
    // Sent last, when everything that does not depend on the owner is already on screen.
    SocialScreens::ask(this, std::make_shared<Protocol::User::LoadUserDetailByNameRequest>(userName),
                       &CityRankInfoDialog::onResponse);
}

// Reads m_owner only, so the reply must be stored first. The avatar becomes visible after its
// texture is loaded.
void CityRankInfoDialog::refresh() {
    m_user->setText(m_owner.name);
    m_union->setText(SocialScreens::tagged(m_owner.unionTag, m_owner.unionName));
    m_prestige->setText(SocialScreens::withCommas(m_owner.prestige));
    m_avatar->loadTexture(ResourceUtil::getAvatarIcon(m_owner.face));
    m_avatar->setVisible(true);
}

void CityRankInfoDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (isError) return;
    // The cast gives null for an empty message as well as for another reply type, and both leave
    // the dialog as it is.
    auto* reply = dynamic_cast<Protocol::User::LoadUserDetailByNameRespons*>(message.get());
    if (!reply) return;
    m_owner = reply->user;
    refresh();
}

void CityRankInfoDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    // Acts only when the touch ends on the button, not when it begins or moves.
    if (event == engine::ui::TouchEventType::ENDED && sender == m_close) hideDialog();
}

engine::ui::Text* CityRankInfoDialog::getLabel(const std::string& path) const {
    return WidgetLookup::widgetAt<engine::ui::Text>(m_root, path, kOwnerName);
}

engine::ui::ImageView* CityRankInfoDialog::getImage(const std::string& path) const {
    return WidgetLookup::widgetAt<engine::ui::ImageView>(m_root, path, kOwnerName);
}

VH_REGISTER_DIALOG(CityRankInfoDialog, CityRankInfoDialog::kDialogType)
