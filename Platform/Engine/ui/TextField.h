/*
 * Declares the input field's settings, its typing calls and the events they report. m_text holds
 * the real text after the length limit, while getDisplayedText derives what the label shows on
 * each call, so the mask and the placeholder never enter m_text. Events reach one listener, a
 * target with a member function or a function object, whichever was set last.
 */
#pragma once
// An input field: text, placeholder, maximum length, password style and a touch size that
// replaces its rectangle. Tests type through insertText.

#include "ui/Widget.h"

namespace engine {
class Label;
}

namespace engine::ui {

enum class TextFiledEventType { ATTACH_WITH_IME = 0, DETACH_WITH_IME = 1, INSERT_TEXT = 2, DELETE_BACKWARD = 3 };
using TextFieldEventType = TextFiledEventType;

typedef void (Ref::*SEL_TextFieldEvent)(Ref* sender, TextFiledEventType type);
// The cast makes a member of a class derived from Ref fit SEL_TextFieldEvent.
#define textfieldeventselector(_SELECTOR) static_cast<::engine::ui::SEL_TextFieldEvent>(&_SELECTOR)

class TextField : public Widget {
public:
    ENGINE_CREATE_FUNC(TextField)
    TextField();
    ~TextField() override;
    bool init() override;
    std::string getDescription() const override { return "TextField"; }

    void setText(const std::string& text);
    const std::string& getStringValue() const { return m_text; }
    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return m_placeHolder; }
    void setFontSize(float size);
    float getFontSize() const { return m_fontSize; }
    void setFontName(const std::string& name);
    const std::string& getFontName() const { return m_fontName; }
    // Turns the touch area on for good; no call here goes back to the widget's own rectangle.
    void setTouchSize(const Size& size);
    const Size& getTouchSize() const { return m_touchSize; }
    // Turning the limit on cuts the present text at once; turning it off does not bring the cut
    // part back.
    void setMaxLengthEnabled(bool enabled);
    bool isMaxLengthEnabled() const { return m_maxLengthEnabled; }
    // In code points.
    void setMaxLength(int length);
    int getMaxLength() const { return m_maxLength; }
    void setPasswordEnabled(bool enabled);
    bool isPasswordEnabled() const { return m_passwordEnabled; }
    // Keeps the first code point only and ignores an empty string.
    void setPasswordStyleText(const std::string& styleText);
    const std::string& getPasswordStyleText() const { return m_passwordStyleText; }
    // What the field shows: the text, its password mask, or the placeholder.
    std::string getDisplayedText() const;

    // Typing: appends within the maximum length and reports INSERT_TEXT.
    void insertText(const std::string& text);
    void deleteBackward();
    // Reports on each call, while detachWithIME reports only when attached.
    void attachWithIME();
    void detachWithIME();
    bool isAttached() const { return m_attached; }

    template <class T, class C>
    void addEventListenerTextField(T* target, void (C::*member)(Ref*, TextFiledEventType)) {
        // The listener keeps a bare pointer, so the target must outlive this field or be replaced
        // first. T and C must derive from Ref.
        m_eventListener.set(static_cast<Ref*>(target), static_cast<SEL_TextFieldEvent>(member));
    }
    void addEventListenerTextField(std::function<void(Ref*, TextFiledEventType)> listener) {
        m_eventListener.set(std::move(listener));
    }

    bool hitTest(const Point& worldPoint) override;
    Label* getLabelRenderer() const { return m_labelRenderer; }
    Node* getVirtualRenderer() override;

protected:
    void onSizeChanged() override;
    Size getContentRendererSize() const override;
    void releaseUpEvent() override;
    Widget* createCloneInstance() override;
    void copySpecialProperties(Widget* model) override;
    void updateLabel();

    Label* m_labelRenderer = nullptr;
    std::string m_text;
    std::string m_placeHolder;
    std::string m_fontName;
    float m_fontSize = 20;
    Size m_touchSize;
    bool m_useTouchArea = false;
    bool m_maxLengthEnabled = false;
    // Never negative. It starts at 0, so enabling the limit before setting a maximum empties the
    // field.
    int m_maxLength = 0;
    bool m_passwordEnabled = false;
    std::string m_passwordStyleText = "*";
    bool m_attached = false;
    WidgetListener<SEL_TextFieldEvent, Ref*, TextFiledEventType> m_eventListener;
};

} // namespace engine::ui
