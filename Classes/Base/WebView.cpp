/*
 * Drives the activity's web view through JNI calls by method name. The show functions go through
 * display(), which converts the design rectangle to view pixels, stores the original in m_showRect
 * and asks Java for the view; the content follows in a second call only if the first succeeded. A
 * call that fails is logged with its method name.
 */
#include "Base/WebView.h"

#include "Base/JniBridge.h"
#include "base/Director.h"
#include "base/GLView.h"
#include "base/Log.h"
#include "base/RealToInt.h"

engine::Rect WebView::m_showRect;

namespace {

void logMissing(const char* method) {
    engine::log("jni:%s 函数不存在", method);
}

void callOrLog(const char* method) {
    if (!jni::callActivityVoidWith(method, "()V")) logMissing(method);
}

} // namespace

// The scale is view port size over design size, and the y axis is flipped against the frame
// height. With a 1000x600 frame and view port at the origin and a 500x300 design, the scale is 2,
// so (10, 20, 100, 50) becomes left 20, top 600 - 40 - 100 = 460, width 200, height 100.
engine::Rect WebView::convertCocoCoordinatesToAndroid(const engine::Rect& rect) {
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    if (!view) {
        engine::log("WebView: no GL view to convert a rectangle with");
        return engine::Rect();
    }
    const engine::Size& frame = view->getFrameSize();
    const engine::Size& design = view->getDesignResolutionSize();
    const engine::Rect& viewPort = view->getViewPortRect();
    engine::log("GLViewSize:(%f,%f)", frame.width, frame.height);
    engine::log("DesignSize:(%f,%f)", design.width, design.height);
    engine::log("ViewPortRect:(%f,%f,%f,%f)", viewPort.origin.x, viewPort.origin.y, viewPort.size.width,
                viewPort.size.height);
    // Both sizes are divisors below, so a design size that is not positive yields an empty
    // rectangle.
    if (design.width <= 0.f || design.height <= 0.f) return engine::Rect();
    const float scaleX = viewPort.size.width / design.width;
    const float scaleY = viewPort.size.height / design.height;
    const float left = viewPort.origin.x + rect.origin.x * scaleX;
    const float width = rect.size.width * scaleX;
    const float height = rect.size.height * scaleY;
    // View pixels count down from the top; design points count up from the bottom.
    const float top = frame.height - rect.origin.y * scaleY - rect.size.height * scaleY - viewPort.origin.y;
    return engine::Rect(left, top, width, height);
}

bool WebView::display(float x, float y, float width, float height, bool flag) {
    const engine::Rect pixels = convertCocoCoordinatesToAndroid(engine::Rect(x, y, width, height));
    // Kept in design units, not pixels, so getShowRect() answers in the units callers pass in.
    m_showRect = engine::Rect(x, y, width, height);
    // The signature stands for four ints and a boolean, so the float pixels are converted to int
    // before the call.
    const bool shown = jni::callActivityVoidWith(
        "displayWebView", "(IIIIZ)V", engine::realToIntSaturated<int>(pixels.origin.x),
        engine::realToIntSaturated<int>(pixels.origin.y), engine::realToIntSaturated<int>(pixels.size.width),
        engine::realToIntSaturated<int>(pixels.size.height), flag);
    if (!shown) logMissing("displayWebView");
    return shown;
}

void WebView::showUrl(const char* url, float x, float y, float width, float height, bool flag) {
    if (!display(x, y, width, height, flag)) return;
    if (!jni::callActivityVoidWith("updateURL", "(Ljava/lang/String;)V", url)) logMissing("updateURL");
}

void WebView::showDataWithBaseUrl(const char* baseUrl, const char* html, float x, float y, float width,
                                  float height, bool flag) {
    if (!display(x, y, width, height, flag)) return;
    if (!jni::callActivityVoidWith("updateHtml", "(Ljava/lang/String;Ljava/lang/String;)V", baseUrl, html)) {
        logMissing("updateHtml");
    }
}

void WebView::showData(const char* html, float x, float y, float width, float height, bool flag) {
    showDataWithBaseUrl("", html, x, y, width, height, flag);
}

void WebView::remove() {
    callOrLog("removeWebView");
}

void WebView::hide() {
    callOrLog("hideWebView");
}

void WebView::resume() {
    callOrLog("resumeWebView");
}

bool WebView::isShown() {
    // Checked separately because the fallback of false below could not be told from a real answer,
    // and the missing method would go unlogged.
    if (!jni::hasActivityMethod("isWebViewShown", "()Z")) {
        logMissing("isWebViewShown");
        return false;
    }
    return jni::callActivityBoolean("isWebViewShown", false);
}

engine::Rect WebView::getShowRect() {
    return m_showRect;
}
