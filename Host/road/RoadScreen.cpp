/*
 * Reads the engine's node tree the way a player would see it and sends taps back through the touch
 * dispatcher. The text and button walks go depth first and turn back at hidden nodes, while the
 * search by name looks inside hidden ones too. A tap spans several frames, so the finger keeps its
 * point and needs its per-frame call to be lifted again.
 */
#include "road/RoadScreen.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "2d/Node.h"
#include "Core/BaseSubScene.h"
#include "base/Director.h"
#include "base/TouchDispatcher.h"
#include "label/Label.h"
#include "ui/Button.h"
#include "ui/Text.h"
#include "ui/TextField.h"

namespace road {

std::string className(const std::type_info& type) {
    int status = 0;
    // The demangled name is a malloc'd buffer that the caller owns, hence free as the deleter. If
    // demangling fails, the raw type name is returned.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

namespace {

void collectTexts(engine::Node* node, size_t limit, std::vector<std::string>& out) {
    // The limit is tested on entry and a node adds at most one text, so the list cannot grow past
    // it.
    if (!node || !node->isVisible() || out.size() >= limit) return;
    if (auto* text = dynamic_cast<engine::ui::Text*>(node)) {
        // The widget's own label renderer holds the same text.
        if (!text->getStringValue().empty()) out.push_back(text->getStringValue());
        return;
    }
    if (auto* field = dynamic_cast<engine::ui::TextField*>(node)) {
        if (!field->getStringValue().empty()) out.push_back(field->getDisplayedText());
        return;
    }
    // Unlike the two widgets above, a label does not end the walk, so texts nested under it are
    // found as well.
    if (auto* label = dynamic_cast<engine::Label*>(node)) {
        if (!label->getString().empty()) out.push_back(label->getString());
    }
    for (engine::Node* child : node->getChildren()) collectTexts(child, limit, out);
}

} // namespace

std::vector<std::string> visibleTexts(engine::Node* root, size_t limit) {
    std::vector<std::string> texts;
    collectTexts(root, limit, texts);
    return texts;
}

namespace {

void collectButtons(engine::Node* node, size_t limit, std::vector<std::string>& out) {
    if (!node || !node->isVisible() || out.size() >= limit) return;
    if (dynamic_cast<engine::ui::Button*>(node) && !node->getName().empty()) out.push_back(node->getName());
    for (engine::Node* child : node->getChildren()) collectButtons(child, limit, out);
}

} // namespace

std::vector<std::string> visibleButtonNames(engine::Node* root, size_t limit) {
    std::vector<std::string> names;
    collectButtons(root, limit, names);
    return names;
}

engine::Node* findNamed(engine::Node* root, const std::string& name) {
    if (!root) return nullptr;
    // The root itself may match, and a parent is tested before its children. Visibility is not
    // looked at.
    if (root->getName() == name) return root;
    for (engine::Node* child : root->getChildren())
        if (engine::Node* found = findNamed(child, name)) return found;
    return nullptr;
}

int subSceneType() {
    BaseSubScene* scene = ViewController::getInstance()->getCurrentSubScene();
    return scene ? scene->getType() : -1;
}

bool isReady(const engine::ui::Button* button) {
    if (!button || !button->isVisible() || !button->isTouchEnabled() || !button->isBright()) return false;
    // The bounds are strict: a centre at x 720 or y 0 is still off screen.
    const engine::Point center = worldCenter(button);
    return center.x > 0.f && center.x < kScreenWidth && center.y > 0.f && center.y < kScreenHeight;
}

engine::Point worldCenter(const engine::Node* node) {
    if (!node) return engine::Point();
    const engine::Size& size = node->getContentSize();
    return node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
}

void Finger::tap(const engine::Point& point) {
    engine::Director::getInstance()->getTouchDispatcher()->touchBegan(0, point);
    m_point = point;
    m_down = true;
    m_liftNext = false;
}

void Finger::beforeFrame() {
    if (!m_down) return;
    // The first call after a tap only arms the lift, so one whole frame runs with the finger down.
    // The second call sends the touch end at the same point.
    if (!m_liftNext) {
        m_liftNext = true;
        return;
    }
    engine::Director::getInstance()->getTouchDispatcher()->touchEnded(0, m_point);
    m_down = false;
    m_liftNext = false;
}

} // namespace road
