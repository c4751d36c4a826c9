/*
 * Replaces the Java text editor with a recording fake and ties it to the test life cycle. Calls
 * from native code to the editor's static methods land in lambdas that fill the fake's fields. The
 * opposite direction runs through the exported JNI functions, which type and closeFromJava call
 * directly with the test environment. SetUp needs the overlay fixture first, then the path watch
 * and the editor.
 */
#include "Faces/FacesFixture.h"

#include "Core/EditTextManager.h"
#include "Java/JavaCallHelper.h"
#include "Java/JavaClasses.h"
#include "textures/TextureCache.h"

namespace varnhelm::test {

void FakeNativeEditor::install() {
    const char* cls = java::kEditTextManagerUtilClass;
    JavaCallHelper::registerStatic(cls, "showEditText", "(IIIILjava/lang/String;ZIIIIIIII)V",
                                   [this](const JavaCall& call) {
                                       // Indexes follow the signature: four ints at 0 to 3, the
                                       // string at 4, the boolean at 5, then eight ints at 6 to
                                       // 13. A change to the signature shifts them.
                                       const JavaArgs& a = call.args;
                                       Shown s;
                                       s.left = a[0].asInt();
                                       s.top = a[1].asInt();
                                       s.width = a[2].asInt();
                                       s.height = a[3].asInt();
                                       s.text = a[4].asString();
                                       s.multiLine = a[5].asBool();
                                       s.alignment = a[6].asInt();
                                       s.maxLength = a[7].asInt();
                                       s.filter = a[8].asInt();
                                       s.fontSize = a[9].asInt();
                                       s.fontColor = a[10].asInt();
                                       s.option = a[11].asInt();
                                       s.hintA = a[12].asInt();
                                       s.hintB = a[13].asInt();
                                       shown.push_back(s);
                                       open = true;
                                       return JavaValue();
                                   });
    JavaCallHelper::registerStatic(cls, "forceHideEditTextFromCpp", "()V", [this](const JavaCall&) {
        ++hideCalls;
        open = false;
        return JavaValue();
    });
    JavaCallHelper::registerStatic(cls, "setAndroidEditTextSreingValue", "(Ljava/lang/String;)V",
                                   [this](const JavaCall& call) {
                                       replacedTexts.push_back(call.args[0].asString());
                                       return JavaValue();
                                   });
}

void FakeNativeEditor::type(const std::string& text, int heightPixels) {
    jstring value = JavaCallHelper::newString(text);
    Java_com_hollowmere_varnhelm_EditTextManagerUtil_nativeReturnString(JavaCallHelper::getEnv(), nullptr, value,
                                                                        heightPixels);
    // This call does not return into Java, where local references would be released, so the string
    // is released by hand.
    JavaCallHelper::getEnv()->DeleteLocalRef(value);
}

// Being static, this cannot reset open itself; the flag changes when native code calls the hide
// method.
void FakeNativeEditor::closeFromJava() {
    Java_com_hollowmere_varnhelm_EditTextManagerUtil_nativeForceHideEditTextFromJava(JavaCallHelper::getEnv(),
                                                                                     nullptr);
}

void FacesFixture::SetUp() {
    OverlayFixture::SetUp();
    layoutPaths.start();
    editor.install();
}

void FacesFixture::TearDown() {
    // The watch finishes before the base fixture is torn down, the reverse of SetUp.
    layoutPaths.finish();
    OverlayFixture::TearDown();
}

bool FacesFixture::isCached(const std::string& name) const {
    return engine::TextureCache::getInstance()->textureForKey(cacheKey(name)) != nullptr;
}

} // namespace varnhelm::test
