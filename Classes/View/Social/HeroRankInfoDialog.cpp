/*
 * Loads one hero from the server and shows it as a card. Every prepareShow ends in a request by
 * hero id; onResponse stores the hero and its owner's name, then refresh writes both into the
 * widgets that init looked up. The attribute sums are worked out once per refresh and feed the
 * labels, the salary and the bonus lines alike. The mail button uses the owner's name from the
 * last reply.
 */
#include "View/Social/HeroRankInfoDialog.h"

#include "Base/BundleData.h"
#include "Core/Dialog/DialogRegistry.h"
#include "Core/ViewController.h"
#include "Util/SaturatingMath.h"
#include "Protocol/UserMessages.h"
#include "Service/RecruitUtil.h"
#include "Util/LocalizationManager.h"
#include "Util/StringUtil.h"
#include "View/Social/SocialScreens.h"
#include "View/Widget/DialogFrame.h"
#include "View/Widget/HeroFace.h"
#include "View/Widget/RecruitHeroBufInfo.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace {

const char* const kOwner = "HeroRankInfoDialog";
const char* const kInfo = "img_back/pnl_infor/img_head_back/pnl_info/";

struct Sums {
    int affairs, bravery, wisdom, command;
};
// Joins the base and the added part of each attribute, so 40 and 15 are shown as 55. The field
// order of Sums must match the order of this list.
Sums sumsOf(const MemHero& h) {
    using SaturatingMath::add32;
    return {add32(h.affairsBase, h.affairsAdd), add32(h.braveryBase, h.braveryAdd), add32(h.wisdomBase, h.wisdomAdd),
            add32(h.commandBase, h.commandAdd)};
}

} // namespace

// Fails as a whole when a widget is missing, which is why refresh can use the labels and the face
// without checks.
bool HeroRankInfoDialog::init() {
    if (!PopupDialog::init()) return false;
    m_root = DialogFrame::addLayout(this, kLayoutFile);
    if (!m_root) return false;
    auto info = [this](const char* name) { return getLabel(std::string(kInfo) + name); };
    engine::ui::Widget* facePanel = WidgetLookup::childAt(m_root, std::string(kInfo) + "pnl_face", kOwner);
    m_name = info("text_hero_name");
    m_level = info("txt_hero_level");
    m_attributes[0] = info("text_hero_politic");
    m_attributes[1] = info("text_hero_strength");
    m_attributes[2] = info("text_hero_intelligence");
    m_attributes[3] = info("text_hero_command");
    m_salary = getLabel("img_salary_back/lbl_capture_info");
    m_user = getLabel("img_back/img_user_back/lbl_user");
    m_userTitle = getLabel("img_back/img_user_back/lbl_user_title");
    m_intro = getLabel("img_back/lbl_intro");
    m_close = WidgetLookup::widgetAt<engine::ui::Button>(m_root, "img_back/btn_close", kOwner);
    m_mail = WidgetLookup::widgetAt<engine::ui::Button>(m_root, "img_back/img_user_back/btn_mail", kOwner);
    if (!facePanel || !m_name || !m_level || !m_attributes[0] || !m_attributes[1] || !m_attributes[2] ||
        !m_attributes[3] || !m_salary || !m_user || !m_userTitle || !m_intro || !m_close || !m_mail)
        return false;
    m_close->addTouchEventListener(this, &HeroRankInfoDialog::onButtonClick);
    m_mail->addTouchEventListener(this, &HeroRankInfoDialog::onButtonClick);
    // The face is made only after the check above, since it needs the panel as its parent and for
    // its size.
    m_face = HeroFace::create();
    if (!m_face) return false;
    facePanel->addChild(m_face);
    m_face->setFaceSize(facePanel->getSize());
    return true;
}

void HeroRankInfoDialog::prepareShowWith(const BundleData& args) { prepareShow(args.getInt(kHeroKey)); }

void HeroRankInfoDialog::prepareShow(int hid) {
    SocialScreens::ask(this, std::make_shared<Protocol::User::LoadHeroDetailRequest>(hid),
                       &HeroRankInfoDialog::onResponse);
}

// Only the id is taken from the ranking record; what the card shows comes from the reply.
void HeroRankInfoDialog::prepareShow(const MemRankHeroItem& record) { prepareShow(record.hid); }

void HeroRankInfoDialog::refresh() {
    const Sums sums = sumsOf(m_hero);
    m_name->setText(m_hero.name);
    m_level->setText("(" + SocialScreens::text("hotel_herocheck_txt_level") + " " +
                     StringUtil::intToString(m_hero.level) + ")");
    // Both texts are set by now, so the level is placed against the current hero's name and not
    // the one before.
    SocialScreens::placeAfter(m_level, m_name, 0.f);
    // Must keep the order in which init filled m_attributes: politic, strength, intelligence,
    // command.
    const int values[4] = {sums.affairs, sums.bravery, sums.wisdom, sums.command};
    for (int i = 0; i < 4; ++i) m_attributes[i]->setText(SocialScreens::withCommas(values[i]));
    // Command has no part in the salary or in the bonus lines.
    const int salary = RecruitUtil::getSalary(m_hero.level, sums.affairs, sums.bravery, sums.wisdom);
    m_salary->setText(LocalizationManager::getInstance()->formatString("recruithall_hero_info_txt_perhour",
                                                                       {StringUtil::intToString(salary)}));
    m_user->setText(m_owner);
    SocialScreens::placeAfter(m_user, m_userTitle);
    m_intro->setText(m_hero.introduce);
    // Each refresh builds a new bonus widget, so the old one has to go first or the two would lie
    // on top of each other. If the creation fails, m_bonus ends up null and no longer points to
    // the removed widget.
    if (m_bonus) m_bonus->removeFromParent();
    m_bonus = RecruitHeroBufInfo::create();
    if (m_bonus) {
        // Bravery comes first here, while getSalary above takes affairs first.
        m_bonus->prepareShow(sums.bravery, sums.affairs, sums.wisdom);
        // Taking the height off the fixed top lets the box grow downwards: a height of 60 gives y
        // = 195, one of 100 gives 155. The size is read after prepareShow has filled the box.
        m_bonus->setPosition(engine::Point(kBonusX, kBonusTop - m_bonus->getSize().height));
        addChild(m_bonus, kBonusZ);
    }
    m_face->refresh(m_hero.face, m_hero.star);
}

void HeroRankInfoDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    // An error or a reply of another type leaves the hero and owner of the last good reply in
    // place.
    if (isError) return;
    auto* reply = dynamic_cast<Protocol::User::LoadHeroDetailRespons*>(message.get());
    if (!reply) return;
    m_hero = reply->heroDetail.hero;
    m_owner = reply->heroDetail.userName;
    refresh();
}

void HeroRankInfoDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_close) {
        hideDialog();
    } else if (sender == m_mail) {
        SocialScreens::openWriteMail(m_owner);
    }
}

engine::ui::Text* HeroRankInfoDialog::getLabel(const std::string& path) const {
    return WidgetLookup::widgetAt<engine::ui::Text>(m_root, path, kOwner);
}

VH_REGISTER_DIALOG(HeroRankInfoDialog, HeroRankInfoDialog::kDialogType)
