#pragma once
// The pop-up card of one hero: attributes with their bonuses, salary, unassigned points and the
// way to its management page. It keeps its own copy of the hero.

#include <memory>

#include "Core/Dialog/PopupDialog.h"
#include "Model/MemHero.h"
#include "View/Widget/DialogTypes.h"
#include "View/Widget/HeroRecordView.h"

namespace engine::ui {
class Button;
class Text;
class Widget;
}

class AppMessage;
class HeroFace;
class RecruitHeroBufInfo;

class HeroDetailDialog : public PopupDialog, public HeroRecordView {
public:
    static constexpr int kDialogType = DialogTypes::kHeroDetail;

    ENGINE_CREATE_FUNC(HeroDetailDialog)
    static constexpr const char* kLayoutFile = "TarnholtUI/city_recruithall_dlg_manage_pnl_hero_detail_dlg.json";

    bool init() override;
    int getDialogType() override { return kDialogType; }
    // Opened by type (and class): the hero under DialogTypes::kHeroDetailHidKey is asked for.
    void prepareShowWith(const BundleData& args) override;

    // Asks the server for the hero and fills the card from the reply.
    void prepareShow(int hid);
    void prepareShow(const MemHero& hero) override;
    void prepareShow(const MemHero* hero);
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);

    // Hides every dialog of the card's type (the city summary shares it), each by its own pointer.
    static void hideAllOfType();

    const MemHero& getHero() const { return m_hero; }
    engine::ui::Text* getPointLabel() const { return m_point; }
    engine::ui::Button* getManageButton() const { return m_manage; }
    engine::ui::Button* getCloseButton() const { return m_close; }

private:
    void fill();

    MemHero m_hero;
    HeroFace* m_face = nullptr;
    engine::ui::Widget* m_root = nullptr;
    engine::ui::Widget* m_faceHolder = nullptr;
    engine::ui::Text* m_levelLabel = nullptr;
    engine::ui::Text* m_name = nullptr;
    engine::ui::Text* m_level = nullptr;
    engine::ui::Text* m_politic = nullptr;
    engine::ui::Text* m_strength = nullptr;
    engine::ui::Text* m_intelligence = nullptr;
    engine::ui::Text* m_command = nullptr;
    engine::ui::Text* m_salary = nullptr;
    engine::ui::Text* m_point = nullptr;
    engine::ui::Text* m_intro = nullptr;
    // The owner's name and title keep their layout texts.
    engine::ui::Text* m_user = nullptr;
    engine::ui::Text* m_userTitle = nullptr;
    engine::ui::Button* m_close = nullptr;
    engine::ui::Button* m_manage = nullptr;
    RecruitHeroBufInfo* m_buf = nullptr;
};
