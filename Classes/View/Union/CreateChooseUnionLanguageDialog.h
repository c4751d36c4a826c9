#pragma once
// The language list of the union creation form: the settings' language page with the thirteen
// union languages, handing the confirmed choice back to the form.

#include "View/Widget/SelectLanguageDialog.h"

class CreateUnionPanel;

class CreateChooseUnionLanguageDialog : public SelectLanguageDialog {
public:
    ENGINE_CREATE_FUNC(CreateChooseUnionLanguageDialog)
    ~CreateChooseUnionLanguageDialog() override;

    bool init() override;
    void prepareShowWith(const BundleData&) override;
    // The rows in the union languages' order, the selected one marked; the target is kept
    // (retained) until the dialog goes.
    void prepareShow(LanguageZoneType selected, engine::ui::Widget* target);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) override;

    engine::ui::Widget* getTarget() const { return m_target; }

private:
    void setTarget(engine::ui::Widget* target);

    engine::ui::Widget* m_target = nullptr;
};
