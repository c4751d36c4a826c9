#pragma once
// What the union screens share: texts, failure toasts, requests sent after their one-shot reply
// listener, and the base of their panels and rows, which loads a layout and drops everything it
// registered when it leaves the stage.

#include <memory>
#include <string>

#include "View/Widget/ScreenRequests.h"
#include "View/Widget/OuterText.h"
#include "Core/GameController.h"
#include "Net/AppMessage.h"
#include "View/Widget/WidgetLookup.h"
#include "View/Widget/ScreenLayout.h"
#include "ui/Layout.h"

class EditText;
class EmptyListViewPanel;
class LogicMessageController;
class UserFace;

namespace engine::ui {
class Text;
}

namespace UnionScreens {

using ScreenRequests::kReplyTimeoutMillis;
constexpr int kToastSuccess = 1;
constexpr int kToastFailure = 2;

std::string text(const std::string& key);
// Entry index of the localized array.
std::string text(const char* key, int index);
void toastFailure(const std::string& text);
void toastSuccess(const std::string& text);
LogicMessageController* bus();
void send(std::shared_ptr<AppMessage> request);
// "1,234,567".
std::string withCommas(int value);

// Registers the owner's member with the requesting overlay, then sends the request.
using ScreenRequests::ask;

using OuterText::setOuterText;

// A one-line input over its holder: left-aligned, vertically centred, font size 25; the
// placeholder key may be null.
EditText* addInput(engine::ui::Layout* holder, int maxLength, const char* placeholderKey);

// An avatar sized to its holder and added to it; with a border when one is named.
UserFace* addUserFace(engine::ui::Widget* holder, const char* border);

// A hidden empty-list panel (light style) centred on x, at y, on the parent.
EmptyListViewPanel* addEmptyPanel(engine::ui::Widget* parent, int zOrder, float centreX, float y);
// Shown with "union_ui_member_empty" for the position's name, or hidden.
void showEmptyText(EmptyListViewPanel* panel, bool shown, int position);

// Places each value label a gap to the right of the widest of their titles, at its own title's
// height; pairs without both widgets are skipped.
void alignValuesRightOfTitles(engine::ui::Widget* const* titles, engine::ui::Widget* const* values, int count,
                              float gap);

} // namespace UnionScreens

// The union screens' layout widgets (list rows, tab panels).
class UnionLayout : public ScreenLayout {};
