/*
 * Finds the controls a player could press in a node tree, presses them through their own touch
 * calls and plays the server for the requests that follow. Controls go from pressableControls to
 * pressControl, and settleConfirmations uses the same press on dialog buttons; the callbacks
 * passed in run the frames. RequestAnswers takes sent requests through its hooks, looks up their
 * pairs in a map built once, copies the request's ids over the reply and feeds it back. Its salt
 * and total carry on between calls.
 */
#include "Dialogs/SweepPlay.h"

#include <cstdlib>
#include <ctime>
#include <map>
#include <set>

#include "2d/Node.h"
#include "base/Clock.h"
#include "Core/Dialog/CommonWarningDialog.h"
#include "Core/ViewController.h"
#include "ui/Button.h"
#include "base/Touch.h"
#include "ui/CheckBox.h"
#include "ui/Layout.h"
#include "ui/ScrollView.h"
#include "ui/Slider.h"
#include "ui/Widget.h"

namespace varnhelm::test {
namespace {

using engine::ui::Widget;

// A hidden node or a disabled widget ends the walk for its whole subtree, while a widget that
// merely takes no touches is still searched. inRow becomes true below a scroll view's inner
// container and stays true further down, so listControlsOnly keeps a button nested in a row but
// not one beside the list.
void collect(engine::Node* node, bool inRow, bool listControlsOnly, std::vector<Widget*>& out) {
    if (!node->isVisible()) return;
    auto* widget = dynamic_cast<Widget*>(node);
    if (widget && !widget->isEnabled()) return;
    if (widget && widget->isTouchEnabled() &&
        (!listControlsOnly || inRow || dynamic_cast<engine::ui::CheckBox*>(widget)))
        out.push_back(widget);
    auto* scroll = dynamic_cast<engine::ui::ScrollView*>(node);
    engine::Node* inner = scroll ? scroll->getInnerContainer() : nullptr;
    for (engine::Node* child : node->engine::Node::getChildren()) {
        if (child != inner) {
            collect(child, inRow, listControlsOnly, out);
            continue;
        }
        if (!inner->isVisible()) continue;
        // A list of 50,001 rows is pressed at its ends and in its middle, as a player samples it.
        const std::vector<engine::Node*>& rows = inner->engine::Node::getChildren();
        // The set drops repeated positions in short lists: one row gives 0, two give 0 and 1, five
        // give 0, 2 and 4. An empty list is skipped because size() - 1 would wrap round.
        std::set<std::size_t> picked;
        if (!rows.empty()) picked = {0, rows.size() / 2, rows.size() - 1};
        for (std::size_t at : picked) collect(rows[at], true, listControlsOnly, out);
    }
}

engine::Point worldAt(Widget* widget, float x, float y) { return widget->convertToWorldSpace(engine::Point(x, y)); }

// If onTouchBegan refuses the touch, neither the frame nor the end follows. The retain keeps the
// widget alive when its handlers or the frame remove it, so isRunning and release still have an
// object to work on.
void pressAt(Widget* widget, const engine::Point& at, const std::function<void()>& frame) {
    engine::Touch touch(0, at);
    widget->retain();
    if (widget->onTouchBegan(&touch)) {
        frame();
        // A press that took the widget off the stage has no end to deliver.
        if (widget->isRunning()) widget->onTouchEnded(&touch);
    }
    widget->release();
}

std::string textOf(const Json::Value& value) {
    if (value.isString()) return value.asString();
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    return Json::writeString(writer, value);
}

// The request's value in the shape the reply's member has.
Json::Value shaped(const Json::Value& own, const Json::Value& like) {
    // A list becomes comma-separated text: [3, 5] gives "3,5".
    if (like.isString()) {
        if (!own.isArray()) return Json::Value(textOf(own));
        std::string joined;
        for (const Json::Value& element : own) joined += (joined.empty() ? "" : ",") + textOf(element);
        return Json::Value(joined);
    }
    if (like.isArray()) {
        if (own.isArray()) return own;
        Json::Value array(Json::arrayValue);
        array.append(own);
        return array;
    }
    if (like.isNumeric()) {
        // A list gives its first element; an empty one leaves the reply's own number in place.
        if (own.isArray()) return own.empty() ? like : shaped(own[0], like);
        if (own.isString()) return Json::Value(static_cast<Json::Int64>(std::strtoll(own.asCString(), nullptr, 10)));
    }
    return own;
}

// Searches depth first and keeps the first value met for a name. An id-named member holding an
// object is not recorded itself, but the ids inside it are still found.
void collectIds(const Json::Value& value, std::map<std::string, Json::Value>& ids) {
    if (!value.isObject() && !value.isArray()) return;
    for (auto it = value.begin(); it != value.end(); ++it) {
        if (value.isObject() && isIdKey(it.name()) && !ids.count(it.name()) && !it->isObject()) ids[it.name()] = *it;
        collectIds(*it, ids);
    }
}

// The top level is only passed through: its own members are not replaced, and type, action and ret
// are not even searched. Below it, a member whose name was collected takes the request's value in
// the shape it had, and the others are searched further.
void overlayIds(Json::Value& value, const std::map<std::string, Json::Value>& ids, int depth) {
    if (depth == 0) {
        for (auto it = value.begin(); it != value.end(); ++it)
            if (it.name() != "type" && it.name() != "action" && it.name() != "ret") overlayIds(*it, ids, 1);
        return;
    }
    if (value.isArray()) {
        for (Json::Value& element : value) overlayIds(element, ids, depth + 1);
        return;
    }
    if (!value.isObject()) return;
    for (const std::string& name : value.getMemberNames()) {
        auto own = ids.find(name);
        if (own != ids.end())
            value[name] = shaped(own->second, value[name]);
        else
            overlayIds(value[name], ids, depth + 1);
    }
}

// The map holds pointers into the catalogue, so its entries must stay in place. Only replies with
// notifyType 0 enter, and emplace keeps the first of several with the same pair.
const std::map<std::string, const CatalogueReply*>& repliesByPair() {
    static const std::map<std::string, const CatalogueReply*> pairs = [] {
        std::map<std::string, const CatalogueReply*> made;
        for (const CatalogueReply& reply : catalogueReplies())
            if (reply.notifyType == 0) made.emplace(reply.type + "." + reply.action, &reply);
        return made;
    }();
    return pairs;
}

// Requests the server answers with nothing the client reads: the state they change comes with
// the next state the server sends.
bool answeredByNothing(const std::string& pair) { return pair == "Event.addGoldByGooglePlayScore"; }

// Answers beyond these are left unanswered: a press that sends more is not waiting for each.
constexpr int kRounds = 3;
// With kRounds this bounds one answer() call to 3 x 32 = 96 replies.
constexpr int kPerRound = 32;

} // namespace

std::vector<Widget*> pressableControls(engine::Node* root, bool listControlsOnly) {
    std::vector<Widget*> controls;
    if (!root) return controls;
    // The root is the dialog itself: its own touch swallows taps outside its panels.
    for (engine::Node* child : root->engine::Node::getChildren()) collect(child, false, listControlsOnly, controls);
    return controls;
}

// Builds the key from the control upwards, root left out, giving for example "panel#0/btn#2". The
// position tells apart siblings that share a name.
std::string controlKey(engine::Node* root, engine::Node* control) {
    std::string key;
    for (engine::Node* node = control; node && node != root; node = node->getParent()) {
        std::string part = node->getName();
        if (engine::Node* parent = node->getParent()) {
            const std::vector<engine::Node*>& siblings = parent->engine::Node::getChildren();
            for (std::size_t i = 0; i < siblings.size(); ++i)
                if (siblings[i] == node) part += "#" + std::to_string(i);
        }
        key = key.empty() ? part : part + "/" + key;
    }
    return key;
}

void pressControl(Widget* control, const std::function<void()>& frame) {
    const engine::Size& size = control->getSize();
    if (dynamic_cast<engine::ui::Slider*>(control)) {
        // The first press may take the slider off the stage, so it is retained for the isRunning
        // check. The second point is computed after that press and follows a slider that moved.
        control->retain();
        pressAt(control, worldAt(control, 0, size.height / 2), frame);
        if (control->isRunning()) pressAt(control, worldAt(control, size.width, size.height / 2), frame);
        control->release();
        return;
    }
    pressAt(control, worldAt(control, size.width / 2, size.height / 2), frame);
}

// The top dialog is looked up afresh each time round, and `below` is left alone even when it is a
// CommonWarningDialog itself. True means a confirmation was found, even if it had no button to
// press.
bool settleConfirmations(BaseDialog* below, bool confirm, const std::function<void()>& after) {
    ViewController* view = ViewController::getInstance();
    bool confirmation = false;
    for (int depth = 0; depth < 3; ++depth) {
        auto* warning = dynamic_cast<CommonWarningDialog*>(view->getTopDialog());
        if (!warning || warning == below) break;
        confirmation = true;
        engine::ui::Button* button = confirm ? warning->getConfirmButton() : warning->getCancelButton();
        // Only cancelling falls back to the close button; without a visible confirm button the
        // dialog stays open.
        if (!button || !button->isVisible()) button = confirm ? nullptr : warning->getCloseButton();
        if (!button) break;
        pressControl(button, after);
        after();
        // A dialog still on top would only get the same press again. The pointer is compared and
        // not followed, since the press may have destroyed the dialog.
        if (view->getTopDialog() == warning) break;
    }
    return confirmation;
}

void letTimePass(const std::function<void(float dt)>& frame, const std::function<void()>& answer) {
    for (int i = 0; i < 50; ++i) {
        frame(0.1f);
        answer();
    }
    // The jumps are in milliseconds, 3,600,000 and 86,400,000. The clock moves before the frame,
    // so that frame already sees the new time although its dt is small.
    for (int64_t jump : {int64_t(3600) * 1000, int64_t(86400) * 1000}) {
        engine::ManualClock::advance(jump);
        frame(1.f / 60.f);
        answer();
    }
}

// Only the difference between two readings on the same thread is meaningful.
double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Exactly kPressSeconds still passes. The cast cuts off the fraction, so 7.9 is reported as 7 s.
std::string pressCostFault(const std::string& what, double spent) {
    if (spent <= kPressSeconds) return "";
    return what + " took " + std::to_string(static_cast<int>(spent)) +
           " s of processor time: its work grows faster than the rows it acts on";
}

// `which`, when given, is set to null for an unknown pair. A request without a space, or with
// fields that do not parse, gets the reply without ids copied over it.
Json::Value RequestAnswers::answerTo(const std::string& request, const HostileVariant& variant, int salt,
                                     const CatalogueReply** which) {
    const std::size_t space = request.find(' ');
    const std::string pair = request.substr(0, space);
    auto found = repliesByPair().find(pair);
    if (which) *which = found == repliesByPair().end() ? nullptr : found->second;
    if (found == repliesByPair().end()) return Json::Value();
    Json::Value reply = hostileReply(*found->second, variant, salt);
    if (space != std::string::npos) {
        Json::Value fields;
        Json::CharReaderBuilder reader;
        std::string errors;
        const std::string text = request.substr(space + 1);
        std::unique_ptr<Json::CharReader> parse(reader.newCharReader());
        if (parse->parse(text.data(), text.data() + text.size(), &fields, &errors)) {
            std::map<std::string, Json::Value> ids;
            collectIds(fields, ids);
            if (!ids.empty() && reply.isObject()) overlayIds(reply, ids, 0);
        }
    }
    return reply;
}

// Requests sent by one round's answers are taken in the next round; those sent by the last round's
// answers wait for the next call.
int RequestAnswers::answer(const HostileVariant& variant) {
    int count = 0;
    for (int round = 0; round < kRounds; ++round) {
        const std::vector<std::string> sent = m_hooks.takeSent();
        if (sent.empty()) break;
        int inRound = 0;
        for (const std::string& request : sent) {
            // takeSent has already handed over the batch, so requests past the limit are dropped,
            // not put off. Requests without a reply use up the limit too.
            if (inRound++ >= kPerRound) break;
            const CatalogueReply* which = nullptr;
            Json::Value reply = answerTo(request, variant, m_salt++, &which);
            if (!which) {
                const std::string pair = request.substr(0, request.find(' '));
                if (!answeredByNothing(pair)) m_hooks.fault("request " + pair + " has no reply to answer it");
                continue;
            }
            m_hooks.feed(std::move(reply), *which);
            m_hooks.frame();
            ++count;
        }
    }
    m_answered += count;
    return count;
}

} // namespace varnhelm::test
