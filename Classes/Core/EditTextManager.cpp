/*
 * Puts the platform's text editor over a game text field and brings the typed text back.
 * showEditText hides the field, makes sure a touch mask exists and calls Java; Java answers
 * through the two native functions at the end, with new text or with word that the editor has
 * closed. The manager holds a reference to the edited field and to the mask. The field stays the
 * target after the editor closes, until removeTarget or a showEditText for another field.
 */
#include "Core/EditTextManager.h"

#include <algorithm>

#include "Core/GameScene.h"
#include "Base/JniBridge.h"
#include "Core/ViewController.h"
#include "Base/WebView.h"
#include "Util/StringUtil.h"
#include "Core/Overlay/EditText.h"
#include "actions/ActionComposite.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "base/Director.h"
#include "base/GLView.h"
#include "base/Log.h"
#include "base/RealToInt.h"
#include "base/Scheduler.h"
#include "2d/Layer.h"

VARNHELM_DEFINE_SINGLETON(EditTextManager)

namespace {

// Must match the argument list in showEditText: four position and size values, the text, the
// multi-line flag, then eight integers ending in the two hints.
constexpr const char* kShowSignature = "(IIIILjava/lang/String;ZIIIIIIII)V";

// Closing markers of the rich-text display and what typed text gets instead, in this order.
const std::pair<const char*, const char*> kClosingMarkers[] = {
    {"</br>", "<br>"},       {"</u>", "<u>"},   {"</font>", "<font>"},     {"</table>", "<table>"},
    {"</tr>", "<tr>"},       {"</td>", "<td>"}, {"</a>", "<a>"},           {"</button>", "<button>"},
    {"</img>", "<img>"},     {"</ccb>", "<ccb>"}, {"</hr>", "<hr>"},       {"</p>", "<p>"},
    {"</node>", "<node>"},   {"</root>", "<root>"}, {"</body>", "<body>"}, {"]]>", "]] >"},
};

// Gives an empty size when there is no view, so callers check before they divide.
engine::Size frameSize() {
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    return view ? view->getFrameSize() : engine::Size();
}

engine::Size designSize() {
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    return view ? view->getDesignResolutionSize() : engine::Size();
}

} // namespace

// ---- EditMaskLayer ----

bool EditMaskLayer::init() {
    if (!UILayer::init()) return false;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    engine::LayerColor* cover = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), win.width, win.height);
    if (!cover) return false;
    addChild(cover, -1);
    return true;
}

bool EditMaskLayer::onTouchBegan(engine::Touch* touch) {
    (void)touch;
    EditTextManager::getInstance()->onMaskTouched();
    // The touch is not claimed, so a button under the mask can still receive it; the chat case in
    // onMaskTouched relies on this.
    return false;
}

EditMaskLayer* EditMaskLayer::showOn(GameScene* scene) {
    if (!scene || !scene->getOverlayLayer()) return nullptr;
    EditMaskLayer* mask = EditMaskLayer::create();
    if (!mask) return nullptr;
    scene->getOverlayLayer()->addChild(mask, 0);
    EditTextManager::getInstance()->setMaskLayer(mask);
    return mask;
}

// ---- EditTextManager ----

EditTextManager::~EditTextManager() {
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
    if (m_target) m_target->release();
    if (m_maskLayer) {
        m_maskLayer->stopAllActions(); // its delayed close calls back into this manager
        m_maskLayer->release();
    }
}

bool EditTextManager::init() { return true; }

void EditTextManager::showEditText(EditText* field, int x, int y, int width, int height, const std::string& text,
                                   bool multiLine, int alignment, int maxLength, int filter, int fontSize,
                                   int fontColor, int option, EditTextType type) {
    // The field edited before was hidden for its editor and has to reappear before the target
    // changes.
    if (m_target && m_target != field) setTargetVisible(true);
    float left = static_cast<float>(x);
    float bottom = static_cast<float>(y);
    float w = static_cast<float>(width);
    float h = static_cast<float>(height);
    // A field at (100, 200) of 300 by 50 becomes (80, 170) of 340 by 90: 20 more on the left and
    // right, 30 below and 10 above.
    if (!multiLine) {
        // A single line gets room around it for the platform editor's own padding.
        left -= 20;
        bottom -= 30;
        w += 40;
        h += 40;
    }
    // Reopening the same field takes no second reference, so the single release in removeTarget
    // stays in balance.
    if (field != m_target) {
        // Held while edited, so a field dropped without leaving the stage cannot dangle here.
        if (field) field->retain();
        if (m_target) m_target->release();
        m_target = field;
    }
    setTargetVisible(false);

    const engine::Rect pixels = WebView::convertCocoCoordinatesToAndroid(engine::Rect(left, bottom, w, h));
    const engine::Size frame = frameSize();
    const engine::Size design = designSize();
    engine::log("%f,%f", frame.width, frame.height);
    engine::log("%f,%f", design.width, design.height);

    int hintA = 0;
    int hintB = 0;
    // Other types send 0 for both hints. For chat, a 1920 by 1280 frame over a 960 by 640 design
    // has scale 2 and sends 20 and 600.
    if (type == EditTextTypeChat && design.width > 0 && design.height > 0) {
        const float scale = std::min(frame.width / design.width, frame.height / design.height);
        hintA = engine::realToIntSaturated<int>(scale * 10);
        hintB = engine::realToIntSaturated<int>(scale * 300);
    }
    ViewController* view = ViewController::getInstance();
    view->showEditTextMask();
    // A game scene that makes no mask of its own gets the standard one.
    if (!m_maskLayer) EditMaskLayer::showOn(view->getRunningScene());
    jni::callStaticVoidWith(java::kEditTextManagerUtilClass, "showEditText", kShowSignature,
                            engine::realToIntSaturated<int>(pixels.origin.x),
                            engine::realToIntSaturated<int>(pixels.origin.y),
                            engine::realToIntSaturated<int>(pixels.size.width),
                            engine::realToIntSaturated<int>(pixels.size.height), text,
                            multiLine, alignment, maxLength, filter, fontSize, fontColor, option, hintA, hintB);
}

void EditTextManager::setNativeString(const std::string& text, int height) {
    if (!m_target) return;
    // Text is cleaned before the field sees it, so typed closing markers are not read as markup by
    // the rich-text display.
    const std::string cleaned = checkValidString(text) ? text : dealInvalidString(text);
    EditText* target = m_target;
    target->setText(cleaned, true);
    auto* chat = dynamic_cast<ChatEditText*>(target);
    if (!chat || !chat->getInputPanelTarget()) return;
    const engine::Size frame = frameSize();
    if (frame.height <= 0) return;
    // Turns frame pixels into design units: 540 on a frame 1080 high with a design height of 640
    // becomes 320.
    chat->getInputPanelTarget()->manageHeight(height * designSize().height / frame.height);
}

void EditTextManager::setPlatformEditTextStringValue(const std::string& text) {
    jni::callStaticVoidWith(java::kEditTextManagerUtilClass, "setAndroidEditTextSreingValue",
                            "(Ljava/lang/String;)V", text);
}

void EditTextManager::forceHideEditTextFromCpp() {
    setTargetVisible(true);
    hideMaskReal();
}

void EditTextManager::hideMask() {
    if (!m_maskLayer) return;
    // The delay runs as an action on the mask itself, so hideMaskReal cancels it by stopping the
    // mask's actions.
    m_maskLayer->runAction(engine::Sequence::create(
        engine::DelayTime::create(1.0f), engine::CallFunc::create([this] { hideMaskReal(); }), nullptr));
}

void EditTextManager::hideMaskReal() {
    // Java is told even when there is no mask, since the editor may be open without one.
    jni::callStaticVoid(java::kEditTextManagerUtilClass, "forceHideEditTextFromCpp");
    if (!m_maskLayer) return;
    EditMaskLayer* mask = m_maskLayer;
    // Cleared before the removal, so that a call coming back in meanwhile finds no mask and does
    // not release it twice.
    m_maskLayer = nullptr;
    mask->stopAllActions();
    mask->removeFromParent();
    mask->release();
}

void EditTextManager::setTargetVisible(bool visible) {
    if (!m_target) return;
    // Typing is ended only when the field is shown again; hiding it marks the start of editing.
    if (visible) m_target->setTypeEnd();
    m_target->setVisible(visible);
}

void EditTextManager::removeTarget(EditText* field) {
    // A field that is not being edited holds no reference here, so there is nothing to undo.
    if (!field || field != m_target) return;
    // Has to run while the target is still set, because it makes that field visible again. The
    // release below balances the retain in showEditText and may destroy the field.
    forceHideEditTextFromCpp();
    m_target = nullptr;
    field->release();
}

void EditTextManager::onNativeEditorHidden() {
    setTargetVisible(true);
    hideMask();
}

void EditTextManager::onMaskTouched() {
    // The cast also fails for a null target, which then takes the immediate close below.
    if (dynamic_cast<ChatEditText*>(m_target)) {
        // The send button clears the flag in the same touch, so that it is not closed first.
        m_chatMaskOn = true;
        // Zero interval, repeat and delay make this run once, at the scheduler's next update,
        // after the current touch has been handed on.
        engine::Director::getInstance()->getScheduler()->schedule(
            static_cast<engine::SEL_SCHEDULE>(&EditTextManager::checkChatMask), this, 0.f, 0, 0.f, false);
        return;
    }
    forceHideEditTextFromCpp();
}

void EditTextManager::checkChatMask(float dt) {
    (void)dt;
    if (m_chatMaskOn) forceHideEditTextFromCpp();
}

void EditTextManager::setMaskLayer(EditMaskLayer* layer) {
    if (layer == m_maskLayer) return;
    // The new mask is retained before the old one is released. This reference is the manager's
    // own, beside the parent's, and hideMaskReal gives it back.
    if (layer) layer->retain();
    if (m_maskLayer) m_maskLayer->release();
    m_maskLayer = layer;
}

// Looks for exact, case-sensitive matches of the listed markers only; an opening tag such as <u>
// passes.
bool EditTextManager::checkValidString(const std::string& text) {
    for (const auto& marker : kClosingMarkers)
        if (text.find(marker.first) != std::string::npos) return false;
    return true;
}

std::string EditTextManager::dealInvalidString(const std::string& text) {
    std::string out = text;
    // Replaces in table order: "a</u>b" becomes "a<u>b", and "]]>" gets a space before its last
    // character.
    for (const auto& marker : kClosingMarkers) StringUtil::replaceAll(out, marker.first, marker.second);
    return out;
}

// The Java virtual machine finds this function by its name, which spells out the Java package,
// class and method; renaming either side alone breaks the link. The height arrives in frame
// pixels.
extern "C" void Java_com_hollowmere_varnhelm_EditTextManagerUtil_nativeReturnString(JavaEnv* env, jclass,
                                                                                     jstring text, jint height) {
    EditTextManager::getInstance()->setNativeString(jni::toUtf8(env, text), height);
}

extern "C" void Java_com_hollowmere_varnhelm_EditTextManagerUtil_nativeForceHideEditTextFromJava(JavaEnv*, jclass) {
    EditTextManager::getInstance()->onNativeEditorHidden();
}
