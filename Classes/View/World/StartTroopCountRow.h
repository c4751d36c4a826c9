#pragma once
// What the soldier and resource rows of the troop dispatch share: a slider, a number field and
// the minimum and maximum buttons over one chosen amount between 0 and a maximum.

#include "Core/Overlay/EditText.h"
#include "ui/Layout.h"
#include "ui/Slider.h"

namespace engine::ui {
class Button;
}

class StartTroopCountRow : public engine::ui::Layout {
public:
    // The slider position of an amount: its share of the maximum in percent, 0 without a maximum.
    static int percentOf(int chosen, int maximum);

    void toMax();
    void toMin();
    // Shows and reports the chosen amount.
    virtual void updateChooseCount() = 0;

    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);
    void chooseChange(engine::Ref* sender, engine::ui::SliderEventType type);
    void onEditTextEvent(EditText* field, EditTextEventType type);

    int getChosen() const { return m_chosen; }
    int getMaximum() const { return m_maximum; }
    engine::ui::Slider* getSlider() const { return m_slider; }
    EditText* getNumberField() const { return m_field; }
    engine::ui::Button* getMinButton() const { return m_minButton; }
    engine::ui::Button* getMaxButton() const { return m_maxButton; }

protected:
    // Finds the controls under "img_seek_bar_back" and sets up the number field; false when the
    // layout lacks one.
    bool bindControls(engine::ui::Widget* root, int fieldMaxLength, const char* owner);
    void showChosen();

    int m_maximum = 0;
    int m_chosen = 0;
    engine::ui::Slider* m_slider = nullptr;
    EditText* m_field = nullptr;
    engine::ui::Button* m_minButton = nullptr;
    engine::ui::Button* m_maxButton = nullptr;
};
