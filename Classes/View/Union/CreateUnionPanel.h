#pragma once
// The join dialog's first tab: a form that names a new union, gives it a tag, a flag and a
// language, and founds it. While the player types, the name and the tag are checked with the
// server once a second and marked when taken.

#include "Util/LocalizationManager.h"
#include "View/Union/UnionTabPanel.h"

class EditText;
class UnionFlagNode;

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

class CreateUnionPanel : public UnionTabPanel {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_union_dlg_no_union_pnl_create_dlg.json";
    static constexpr int kNameMost = 20;
    static constexpr int kTagMost = 3;
    static constexpr int kCheckName = 2;
    static constexpr int kCheckTag = 3;
    static constexpr float kCheckSeconds = 1.f;

    ENGINE_CREATE_FUNC(CreateUnionPanel)
    bool init() override;

    // A random flag.
    void prepareShow() override;
    void setFlag(int flagId);
    void setLanguage(LanguageZoneType zone);
    // The checks in order, the first failing one toasted; otherwise ("Union", "createUnion").
    void createUnion();
    void updateCheckName(float dt);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);

    int getFlagId() const { return m_flagId; }
    LanguageZoneType getLanguage() const { return m_language; }
    EditText* getNameField() const { return m_nameField; }
    EditText* getTagField() const { return m_tagField; }
    engine::ui::Text* getNameTakenMark() const { return m_nameTaken; }
    engine::ui::Text* getTagTakenMark() const { return m_tagTaken; }
    engine::ui::Text* getNameCounter() const { return m_nameLeft; }
    engine::ui::Text* getTagCounter() const { return m_tagLeft; }
    engine::ui::Text* getLanguageLabel() const { return m_languageLabel; }
    engine::ui::Button* getCreateButton() const { return m_create; }
    engine::ui::Button* getFlagButton() const { return m_flagButton; }
    engine::ui::Button* getLanguageButton() const { return m_languageButton; }
    UnionFlagNode* getFlag() const { return m_flag; }

private:
    // Sends the check when the field holds a new, non-empty text, and updates its counter.
    void checkField(EditText* field, std::string& lastSent, int checkType, engine::ui::Text* counter, int most);

    engine::ui::Button* m_create = nullptr;
    engine::ui::Button* m_flagButton = nullptr;
    engine::ui::Button* m_languageButton = nullptr;
    engine::ui::Text* m_languageLabel = nullptr;
    EditText* m_nameField = nullptr;
    EditText* m_tagField = nullptr;
    engine::ui::Text* m_nameTaken = nullptr;
    engine::ui::Text* m_tagTaken = nullptr;
    engine::ui::Text* m_nameLeft = nullptr;
    engine::ui::Text* m_tagLeft = nullptr;
    UnionFlagNode* m_flag = nullptr;
    int m_flagId = 0;
    std::string m_lastName;
    std::string m_lastTag;
    LanguageZoneType m_language = LanguageZoneEnglish;
};
