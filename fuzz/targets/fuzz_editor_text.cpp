// Text from the native editor, both ways across the JNI boundary. The first byte picks the
// direction: even, the bytes are the UTF-16 units of a Java string (lone surrogates and NUL
// included, as Java allows), handed over in modified UTF-8 as GetStringUTFChars does, through
// the editor's native callback and back to the editor; odd, the bytes
// are game text (standard UTF-8, any bytes) converted for Java and read back. Checked JNI's
// complaints are findings (endInput), as on a device they end the app.

#include <cstddef>
#include <cstdint>
#include <string>

#include "Base/JniBridge.h"
#include "Core/EditTextManager.h"
#include "Java/JavaCallHelper.h"
#include "Java/JavaClasses.h"
#include "Java/ModifiedUtf8.h"
#include "support/FuzzSupport.h"

namespace {

std::string g_sentBack;

// Standard UTF-8 that converts to UTF-16 and back unchanged.
bool wellFormed(const std::string& utf8)
{
    return java::utf16ToUtf8(java::utf8ToUtf16(utf8)) == utf8;
}

void fromJava(const std::u16string& units)
{
    const std::string modified = java::utf16ToModifiedUtf8(units);
    if (modified.find('\0') != std::string::npos)
        fuzz::fail("modified UTF-8 holds a NUL byte");
    JavaEnv* env = JavaCallHelper::getEnv();
    jstring value = env->NewStringUTF(modified.c_str());
    const std::string text = jni::toUtf8(env, value);
    if (!wellFormed(text))
        fuzz::fail("text from Java is not well-formed UTF-8");
    // The editor's callback: dropped without a field, but converted all the same.
    Java_com_hollowmere_varnhelm_EditTextManagerUtil_nativeReturnString(env, nullptr, value, 40);
    env->DeleteLocalRef(value);

    const std::string repaired = EditTextManager::dealInvalidString(text);
    g_sentBack.clear();
    EditTextManager::getInstance()->setPlatformEditTextStringValue(repaired);
    if (g_sentBack != repaired)
        fuzz::fail("the editor got back other text than the field holds");
}

void toJava(const std::string& utf8)
{
    const std::string modified = java::toModifiedUtf8(utf8);
    std::string error;
    const std::u16string units = java::modifiedUtf8ToUtf16(modified, &error);
    if (!error.empty())
        fuzz::fail("our own modified UTF-8 fails strict decoding: " + error);
    const std::string back = java::fromModifiedUtf8(modified);
    if (!wellFormed(back))
        fuzz::fail("modified UTF-8 read back is not well-formed");
    if (wellFormed(utf8) && back != utf8)
        fuzz::fail("well-formed text does not survive the round trip");
    if (java::utf16ToUtf8(units) != back)
        fuzz::fail("the strict and lenient readers disagree on our own encoding");
    if (java::utf16ToModifiedUtf8(units) != modified)
        fuzz::fail("UTF-16 encodes to other modified UTF-8");
    g_sentBack.clear();
    EditTextManager::getInstance()->setPlatformEditTextStringValue(utf8);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::setUpOnce();
    JavaCallHelper::registerStatic(java::kEditTextManagerUtilClass, "setAndroidEditTextSreingValue",
                                   "(Ljava/lang/String;)V", [](const JavaCall& call) {
                                       g_sentBack = call.args[0].asString();
                                       return JavaValue();
                                   });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    fuzz::beginInput();
    if (data[0] % 2 == 0) {
        std::u16string units;
        for (std::size_t at = 1; at + 1 < size; at += 2)
            units.push_back(char16_t((data[at] << 8) | data[at + 1]));
        fromJava(units);
    } else {
        toJava(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    }
    fuzz::endInput();
    return 0;
}
