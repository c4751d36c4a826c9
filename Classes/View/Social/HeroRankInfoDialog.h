#pragma once
// Any hero's public card: face and stars, name and level, the four attributes, the hourly
// salary, the bonus lines the attributes give, the introduction and the owner, with a button
// that writes the owner a mail. Opened by type with the hero's "hid".

#include <memory>
#include <string>

#include "Core/Dialog/PopupDialog.h"
#include "Model/MemHero.h"
#include "Model/SocialRecords.h"

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui
class HeroFace;
class RecruitHeroBufInfo;

class HeroRankInfoDialog : public PopupDialog {
public:
    static constexpr int kDialogType = -138;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_rank_dialog_hero_info_dlg.json";
    static constexpr const char* kHeroKey = "hid";
    static constexpr float kBonusX = 55.f;
    static constexpr float kBonusTop = 255.f;
    static constexpr int kBonusZ = 2;

    ENGINE_CREATE_FUNC(HeroRankInfoDialog)
    bool init() override;
    int getDialogType() override { return kDialogType; }
    void prepareShowWith(const BundleData& args) override;

    // Ask ("User", "loadHeroDetail").
    void prepareShow(int hid);
    void prepareShow(const MemRankHeroItem& record);
    void refresh();
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);

    const MemHero& getHero() const { return m_hero; }
    const std::string& getOwnerName() const { return m_owner; }
    engine::ui::Text* getLabel(const std::string& path) const;
    engine::ui::Button* getMailButton() const { return m_mail; }
    RecruitHeroBufInfo* getBonusInfo() const { return m_bonus; }
    HeroFace* getFace() const { return m_face; }

private:
    MemHero m_hero;
    std::string m_owner;
    engine::ui::Widget* m_root = nullptr;
    HeroFace* m_face = nullptr;
    RecruitHeroBufInfo* m_bonus = nullptr;
    engine::ui::Text* m_name = nullptr;
    engine::ui::Text* m_level = nullptr;
    engine::ui::Text* m_attributes[4] = {};
    engine::ui::Text* m_salary = nullptr;
    engine::ui::Text* m_user = nullptr;
    engine::ui::Text* m_userTitle = nullptr;
    engine::ui::Text* m_intro = nullptr;
    engine::ui::Button* m_close = nullptr;
    engine::ui::Button* m_mail = nullptr;
};
