#pragma once
// Text fields drawn as labels that open the platform's own text editor when tapped; the
// editor hands the edited text back through the text input manager. EditText is the general
// field, ChatEditText the growing chat field and PasswordEditText shows a mask of its value.

#include <string>

#include "ui/Text.h"

namespace engine::ui {
class Layout;
class ScrollView;
}

class EditText;

enum EditTextEventType {
    EditTextEventEditStarted = 0,
    EditTextEventTextChanged = 1,
    EditTextEventEditEnded = 2,
};

// What the native editor makes of the filter and option values is its own business.
enum EditTextFilterType {
    EditTextFilterNone = 0,
    EditTextFilterPassword = 4,
};

enum EditTextIMEOption {
    EditTextIMEOptionDefault = 1,
    EditTextIMEOptionSend = 6,
};

enum EditTextType : int {
    EditTextTypeNormal = 0,
    EditTextTypeChat = 1,
};

typedef void (engine::Ref::*SEL_EditTextEvent)(EditText* field, EditTextEventType type);

class EditText : public engine::ui::Text {
public:
    ENGINE_CREATE_FUNC(EditText)
    static constexpr float kPadding = 20.f;

    bool init() override;
    void onEnter() override;
    // A field leaving the stage closes the editor that edits it.
    void onExit() override;
    // Remembered as the colour of a non-empty value.
    void setColor(const engine::Color3B& color) override;

    // Builds the clipping container in the layout on the first call; sizes it on every call.
    virtual void setParentRect(engine::ui::Layout* layout);
    virtual void setText(const std::string& text);
    virtual void showEdit();
    virtual void setFontColor(const engine::Color3B& color);

    // Alignments 0 left/top, 1 centre, 2 right/bottom.
    void setAttr(int horizontal, int vertical, bool multiLine, int maxLength, int filter, int option);
    // With notify, tells the listener of the change (text coming back from the editor).
    void setText(const std::string& text, bool notify);
    void setDefaultText(const std::string& text);
    void setMaxLength(int maxLength) { m_maxLength = maxLength; }
    void setEditEnable(bool enabled) { m_editEnabled = enabled; }
    // Called when the native editor closes.
    void setTypeEnd();

    template <class T, class C>
    void addTextChangedEvent(T* target, void (C::*member)(EditText*, EditTextEventType)) {
        m_listenerTarget = static_cast<engine::Ref*>(target);
        m_listener = static_cast<SEL_EditTextEvent>(member);
    }

    virtual std::string getStringValue() const { return m_value; }
    // The typed value read as an amount in [0, maximum].
    int getNumberValue(int maximum) const;
    const std::string& getPlaceholder() const { return m_placeholder; }
    const engine::Color3B& getFontColor() const { return m_fontColor; }
    int getGravity() const { return m_gravity; }
    bool isMultiLine() const { return m_multiLine; }
    int getMaxLength() const { return m_maxLength; }
    int getFilter() const { return m_filter; }
    int getOption() const { return m_option; }
    bool isEditEnabled() const { return m_editEnabled; }
    bool isEditing() const { return m_editing; }
    engine::ui::ScrollView* getScrollView() const { return m_scrollView; }
    engine::ui::Layout* getInnerTouchLayer() const { return m_innerTouch; }
    engine::ui::Layout* getBackTouchLayer() const { return m_backTouch; }

    static const engine::Color3B kPlaceholderColour;

protected:
    void fireTextEvent(EditTextEventType type);
    // Shows the value, or the placeholder in grey; true when the value was new.
    bool storeValue(const std::string& text);
    void showPlaceholderColour();
    // Opens the editor with the given text, the container enlarged by extra, as an editor type.
    void openEditor(const std::string& text, float extra, EditTextType type);
    void onFieldTouched(engine::Ref* sender, engine::ui::TouchEventType type);

    std::string m_value;
    std::string m_placeholder = " ";
    engine::Color3B m_fontColor = engine::Color3B(0, 0, 0);
    int m_gravity = 0;
    bool m_multiLine = false;
    int m_maxLength = 0;
    int m_filter = EditTextFilterNone;
    int m_option = EditTextIMEOptionDefault;
    bool m_editEnabled = true;
    bool m_editing = false;
    engine::ui::Layout* m_parentLayout = nullptr;
    engine::ui::ScrollView* m_scrollView = nullptr;
    engine::ui::Layout* m_innerTouch = nullptr;
    engine::ui::Layout* m_backTouch = nullptr;
    engine::Ref* m_listenerTarget = nullptr;
    SEL_EditTextEvent m_listener = nullptr;
};

// What the chat field tells the chat input panel that owns it: the text's height in design
// units, each time the native editor reports its text.
class ChatInputPanelTarget {
public:
    virtual ~ChatInputPanelTarget() = default;
    virtual void manageHeight(float height) = 0;
};

class ChatEditText : public EditText {
public:
    ENGINE_CREATE_FUNC(ChatEditText)
    // From this label height on the field stops growing and its text scrolls.
    static constexpr float kMaxGrowHeight = 300.f;

    using EditText::setText;
    void setText(const std::string& text) override;
    void showEdit() override;
    void setInputPanelTarget(ChatInputPanelTarget* panel) { m_inputPanel = panel; }
    ChatInputPanelTarget* getInputPanelTarget() const { return m_inputPanel; }

private:
    ChatInputPanelTarget* m_inputPanel = nullptr;
};

class PasswordEditText : public EditText {
public:
    ENGINE_CREATE_FUNC(PasswordEditText)
    static constexpr int kMaxPasswordLength = 50;

    // Then single-line, centred, at most 50 characters, the password filter.
    void setParentRect(engine::ui::Layout* layout) override;
    using EditText::setText;
    // Shows ". " once per byte of the value.
    void setText(const std::string& text) override;
    void showEdit() override;
    std::string getStringValue() const override { return m_realValue; }

private:
    std::string m_realValue;
};
