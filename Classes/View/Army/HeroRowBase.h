#pragma once
// What the recruit hall's hero rows share (the management list, the recall list and the chief
// appointment): the face, the name with its level, the loyalty, the four effective attributes
// and the state with its icon and back.

#include <string>

#include "Model/MemHero.h"
#include "Util/HeroState.h"
#include "ui/Layout.h"

namespace engine::ui {
class ImageView;
class Text;
}

class HeroFace;

class HeroRowBase : public engine::ui::Layout {
public:
    static constexpr const char* kStateBackFree = "TarnholtUI/recruit_ui/recruithall_ui_hero_state_back_green.png";
    static constexpr const char* kStateBackOther = "TarnholtUI/recruit_ui/recruithall_ui_hero_state_back.png";

    // name + "(" + "recruithall_hero_item_txt_level" + level + ")", without blanks.
    static std::string nameWithLevel(const std::string& name, int level);
    // The effective value, dark green above the raw value, black otherwise.
    static void showAttribute(engine::ui::Text* label, int effective, int raw);
    static const char* stateBackImage(int state);

    const MemHero& getHero() const { return m_hero; }
    engine::ui::Text* getNameLabel() const { return m_name; }
    engine::ui::Text* getLoyaltyLabel() const { return m_loyalty; }
    engine::ui::Text* getStrengthLabel() const { return m_strength; }
    engine::ui::Text* getPoliticLabel() const { return m_politic; }
    engine::ui::Text* getIntelligenceLabel() const { return m_intelligence; }
    engine::ui::Text* getLeadershipLabel() const { return m_leadership; }
    engine::ui::ImageView* getStateIcon() const { return m_stateIcon; }
    engine::ui::ImageView* getStateBack() const { return m_stateBack; }
    engine::ui::Text* getStateLabel() const { return m_stateLabel; }
    HeroFace* getFace() const { return m_face; }

protected:
    // Loads the layout and finds the shared widgets; the loyalty label only when withLoyalty.
    bool initRow(const char* layoutFile, const char* owner, bool withLoyalty);
    // Copies the hero and fills the shared widgets; the state's own widgets only when withState.
    void showHero(const MemHero& hero, bool withState = true);

    MemHero m_hero;

private:
    engine::ui::Widget* m_iconPanel = nullptr;
    engine::ui::Text* m_name = nullptr;
    engine::ui::Text* m_loyalty = nullptr;
    engine::ui::Text* m_strength = nullptr;
    engine::ui::Text* m_politic = nullptr;
    engine::ui::Text* m_intelligence = nullptr;
    engine::ui::Text* m_leadership = nullptr;
    engine::ui::ImageView* m_stateIcon = nullptr;
    engine::ui::ImageView* m_stateBack = nullptr;
    engine::ui::Text* m_stateLabel = nullptr;
    HeroFace* m_face = nullptr;
};
