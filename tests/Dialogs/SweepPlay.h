#pragma once
// The player's hand and the server's answers for the hostile sweeps: the controls a player can
// press, a press through a widget's own touch calls, the answer a server gives to each request
// a press, an opening or a timer sends, and time let pass.

#include <functional>
#include <string>
#include <vector>

#include <json/json.h>

#include "Dialogs/HostileReplies.h"

class BaseDialog;

namespace engine {
class Node;
namespace ui {
class Widget;
}
} // namespace engine

namespace varnhelm::test {

// The controls under root in tree order: touch-enabled widgets shown and enabled together with
// every widget between them and root. Under a scroll view only the first, a middle and the last
// row count, each with its own controls. listControlsOnly keeps only those rows and check boxes.
std::vector<engine::ui::Widget*> pressableControls(engine::Node* root, bool listControlsOnly = false);
// The control's place under root by names and positions among siblings: the same control of a
// dialog opened again has the same key.
std::string controlKey(engine::Node* root, engine::Node* control);

// A press through the widget's own touch calls at its centre, `frame` between down and up; a
// slider is pressed at its left end and then at its right end.
void pressControl(engine::ui::Widget* control, const std::function<void()>& frame);

// The confirmation a press opened over `below` (a dialog, or null over a scene) confirmed, or
// cancelled (closed where it has no cancel), up to three deep, `after` following each press of
// its buttons; true when there was one.
bool settleConfirmations(BaseDialog* below, bool confirm, const std::function<void()>& after);

// Five seconds frame by frame (a tenth of a second each), then an hour and then a day jumped
// on the clock with a frame after each; `answer` after every frame.
void letTimePass(const std::function<void(float dt)>& frame, const std::function<void()>& answer);

// Processor time of this thread, in seconds: what a press cost, whatever else the machine runs.
double threadSeconds();

// A press that costs more processor time than this acted on held rows faster than n log n.
constexpr double kPressSeconds = 5.0;
// The fault of a press (with what followed it) that cost `spent` seconds, or "" within the limit.
std::string pressCostFault(const std::string& what, double spent);

// Answers a server gives: each request is answered with a reply of its pair in the variant's form,
// the ids it names (members called "...id" or "...ids" at any depth) taken from the request
// itself, fed through the pipeline with a frame after it; the requests those answers send are
// answered in turn, a few rounds at most.
class RequestAnswers {
public:
    struct Hooks {
        // The requests sent since the last call, as the request recorder writes them.
        std::function<std::vector<std::string>()> takeSent;
        std::function<void(Json::Value, const CatalogueReply&)> feed;
        std::function<void()> frame;
        std::function<void(const std::string&)> fault;
    };

    explicit RequestAnswers(Hooks hooks) : m_hooks(std::move(hooks)) {}

    // The count of requests answered. A request whose pair has no reply in the catalogue is a
    // fault, unless the server sends nothing back for it.
    int answer(const HostileVariant& variant);
    int answered() const { return m_answered; }

    // The reply to one request line ("Type.action {json}") in the form; null when its pair has none.
    static Json::Value answerTo(const std::string& request, const HostileVariant& variant, int salt,
                                const CatalogueReply** which = nullptr);

private:
    Hooks m_hooks;
    int m_answered = 0;
    int m_salt = 1;
};

} // namespace varnhelm::test
