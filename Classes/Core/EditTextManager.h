#pragma once
// The native text input. Tapping a text field hides it, covers the game with a transparent
// mask and opens the platform's own editor over the field; the editor's text comes back
// through nativeReturnString, cleaned of markup closers the rich-text display would misread.
// A tap on the mask, the Java side closing the editor, or the field leaving the stage ends it.

#include <string>

#include "Base/Singleton.h"
#include "Java/JavaEnv.h"
#include "base/Ref.h"
#include "ui/UILayer.h"

class EditText;
class GameScene;
enum EditTextType : int;

// The transparent layer over the game while the editor is open. It watches touches without
// claiming them, so the widget under it still gets the tap.
class EditMaskLayer : public engine::ui::UILayer {
public:
    ENGINE_CREATE_FUNC(EditMaskLayer)
    bool init() override;
    bool onTouchBegan(engine::Touch* touch) override;
    // The game scene's part: a new mask on its overlay layer (z-order 0), handed to the manager.
    static EditMaskLayer* showOn(GameScene* scene);
};

class EditTextManager : public engine::Ref {
    VARNHELM_DECLARE_SINGLETON(EditTextManager)

public:
    ~EditTextManager() override;
    virtual bool init();

    void showEditText(EditText* field, int x, int y, int width, int height, const std::string& text, bool multiLine,
                      int alignment, int maxLength, int filter, int fontSize, int fontColor, int option,
                      EditTextType type);
    // Each text the editor reports, with the editor's height in view pixels.
    void setNativeString(const std::string& text, int height);
    void setPlatformEditTextStringValue(const std::string& text);
    void forceHideEditTextFromCpp();
    // The mask goes a second later (and the editor is told to close then).
    void hideMask();
    void hideMaskReal();
    void setTargetVisible(bool visible);
    // A field leaving the stage: when it is being edited, the editor closes.
    void removeTarget(EditText* field);
    // The Java side closed the editor.
    void onNativeEditorHidden();
    // A touch reached the mask layer.
    void onMaskTouched();

    EditText* getTarget() const { return m_target; }
    void setMaskLayer(EditMaskLayer* layer);
    EditMaskLayer* getMaskLayer() const { return m_maskLayer; }
    // True while the mask is up; the back key waits for it.
    bool isEditState() const { return m_maskLayer != nullptr; }
    bool getChatMaskOn() const { return m_chatMaskOn; }
    void setChatMaskOn(bool on) { m_chatMaskOn = on; }

    // False when the text holds a closing marker of the rich-text display.
    static bool checkValidString(const std::string& text);
    // Every closing marker turned into its opening form, "]]>" into "]] >".
    static std::string dealInvalidString(const std::string& text);

private:
    EditTextManager() = default;
    void checkChatMask(float dt);

    EditText* m_target = nullptr;        // retained while edited
    EditMaskLayer* m_maskLayer = nullptr; // retained while held
    bool m_chatMaskOn = false;
};

// Native callbacks of "com/hollowmere/varnhelm/EditTextManagerUtil".
extern "C" void Java_com_hollowmere_varnhelm_EditTextManagerUtil_nativeReturnString(JavaEnv* env, jclass clazz,
                                                                                     jstring text, jint height);
extern "C" void Java_com_hollowmere_varnhelm_EditTextManagerUtil_nativeForceHideEditTextFromJava(JavaEnv* env,
                                                                                                 jclass clazz);
