/*
 * Calls the activity's quit-dialog methods by name through JNI. Each call first checks that a
 * method with that name and signature exists; when it does not, the name is logged and the call is
 * skipped, so the query then answers false.
 */
#include "Base/QuitConfirmJni.h"

#include "Base/JniBridge.h"
#include "base/Log.h"

namespace {
void callOrLog(const char* method) {
    if (!jni::hasActivityMethod(method, "()V")) {
        engine::log("jni:%s 函数不存在", method);
        return;
    }
    jni::callActivityVoid(method);
}
} // namespace

void QuitConfirmJni::showQuitConfirmDialog() {
    callOrLog("showQuitConfirmDialog");
}

void QuitConfirmJni::hideQuitConfirmDialog() {
    callOrLog("hideQuitConfirmDialog");
}

bool QuitConfirmJni::isQuitConfitmDialogShown() {
    if (!jni::hasActivityMethod("isQuitConfirmDialogShown", "()Z")) {
        engine::log("jni:%s 函数不存在", "isQuitConfirmDialogShown");
        return false;
    }
    return jni::callActivityBoolean("isQuitConfirmDialogShown", false);
}
