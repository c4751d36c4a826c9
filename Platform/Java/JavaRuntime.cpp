#include "Java/JavaRuntime.h"

#include <cstring>

#include "Java/ModifiedUtf8.h"
#include "base/Log.h"

namespace java::detail {

namespace {

constexpr std::size_t kCallLogLimit = 10000;

// One field type at s[i]; advances i past it. False when the text is not a type.
bool parseType(const std::string& s, std::size_t& i, JType& out, bool allowVoid) {
    if (i >= s.size()) return false;
    const char c = s[i];
    switch (c) {
    case 'V': if (!allowVoid) return false; out = JType::Void; ++i; return true;
    case 'I': case 'B': case 'C': case 'S': out = JType::Int; ++i; return true;
    case 'Z': out = JType::Boolean; ++i; return true;
    case 'F': out = JType::Float; ++i; return true;
    case 'D': out = JType::Double; ++i; return true;
    case 'J': out = JType::Long; ++i; return true;
    case 'L': {
        const std::size_t end = s.find(';', i);
        if (end == std::string::npos || end == i + 1) return false;
        out = s.compare(i, end - i + 1, "Ljava/lang/String;") == 0 ? JType::String : JType::Object;
        i = end + 1;
        return true;
    }
    case '[': {
        std::size_t j = i + 1;
        JType element;
        if (!parseType(s, j, element, false)) return false;
        out = s.compare(i, j - i, "[Ljava/lang/String;") == 0 ? JType::StringArray : JType::Object;
        i = j;
        return true;
    }
    default: return false;
    }
}

const char* typeName(JType t) {
    switch (t) {
    case JType::Void: return "void";
    case JType::Int: return "int";
    case JType::Boolean: return "boolean";
    case JType::Float: return "float";
    case JType::Double: return "double";
    case JType::Long: return "long";
    case JType::String: case JType::StringArray: case JType::Object: return "object";
    }
    return "?";
}

bool isReference(JType t) { return t == JType::String || t == JType::StringArray || t == JType::Object; }

bool resultFits(JType ret, const JavaValue& v) {
    using K = JavaValue::Kind;
    if (v.kind() == K::Void) return true; // a handler with nothing to say gives the neutral result
    if (isReference(ret)) {
        return v.kind() == K::Null || v.kind() == K::String || v.kind() == K::StringArray || v.kind() == K::Object;
    }
    return ret == JType::Void || v.isNumeric();
}

} // namespace

Signature parseSignature(const std::string& signature) {
    Signature sig;
    if (signature.empty() || signature[0] != '(') return sig;
    std::size_t i = 1;
    while (i < signature.size() && signature[i] != ')') {
        JType t;
        if (!parseType(signature, i, t, false)) return sig;
        sig.args.push_back(t);
    }
    if (i >= signature.size()) return sig;
    ++i;
    if (!parseType(signature, i, sig.ret, true) || i != signature.size()) return sig;
    sig.valid = true;
    return sig;
}

JavaRuntime& JavaRuntime::get() {
    static JavaRuntime runtime;
    return runtime;
}

void JavaRuntime::error(const std::string& message) {
    errors.push_back(message);
    engine::log("JNI error: %s", message.c_str());
}

jobject JavaRuntime::makeRef(ObjectPtr object, bool global) {
    if (!object) return nullptr;
    jobject handle = nullptr;
    switch (object->kind) {
    case JavaObject::Kind::String: handle = new _jstring; break;
    case JavaObject::Kind::Array: handle = new _jobjectArray; break;
    case JavaObject::Kind::Class: handle = new _jclass; break;
    case JavaObject::Kind::Instance: handle = new _jobject; break;
    }
    m_refs.emplace(handle, RefEntry{std::move(object), global});
    if (!global) ++localCount;
    return handle;
}

ObjectPtr JavaRuntime::resolve(jobject ref, const char* context) {
    if (!ref) return nullptr;
    auto it = m_refs.find(ref);
    if (it == m_refs.end()) {
        error(std::string(context) + ": use of a deleted or unknown reference");
        return nullptr;
    }
    return it->second.object;
}

void JavaRuntime::deleteLocal(jobject ref) {
    if (!ref) return;
    auto it = m_refs.find(ref);
    if (it == m_refs.end()) {
        error("DeleteLocalRef: reference already deleted or unknown");
        return;
    }
    if (it->second.global) {
        error("DeleteLocalRef: called on a global reference");
        return;
    }
    m_refs.erase(it);
    --localCount;
    delete ref;
}

ObjectPtr JavaRuntime::makeString(const std::u16string& chars) {
    auto object = std::make_shared<JavaObject>();
    object->kind = JavaObject::Kind::String;
    object->className = "java/lang/String";
    object->chars = chars;
    return object;
}

ObjectPtr JavaRuntime::makeClass(const std::string& className) {
    auto object = std::make_shared<JavaObject>();
    object->kind = JavaObject::Kind::Class;
    object->className = className;
    return object;
}

std::string JavaRuntime::methodKey(const std::string& className, const std::string& methodName,
                                   const std::string& signature, bool isStatic) {
    return (isStatic ? "S " : "I ") + className + ' ' + methodName + ' ' + signature;
}

MethodEntry* JavaRuntime::findMethod(const std::string& className, const std::string& methodName,
                                     const std::string& signature, bool isStatic) {
    auto it = m_methods.find(methodKey(className, methodName, signature, isStatic));
    return it == m_methods.end() ? nullptr : it->second.get();
}

void JavaRuntime::addMethod(std::unique_ptr<MethodEntry> entry) {
    const std::string key = methodKey(entry->className, entry->methodName, entry->signature, entry->isStatic);
    auto it = m_methods.find(key);
    if (it != m_methods.end()) {
        // Keep the old method id answering: callers may hold it. Only its handler changes.
        it->second->handler = std::move(entry->handler);
        return;
    }
    m_liveMethods.insert(entry.get());
    m_methods.emplace(key, std::move(entry));
}

bool JavaRuntime::lookup(JavaMethodInfo& info, const char* className, const char* methodName,
                         const char* signature, bool isStatic) {
    if (!className || !methodName || !signature) return false;
    MethodEntry* entry = findMethod(className, methodName, signature, isStatic);
    if (!entry) {
        JavaCallRecord miss;
        miss.className = className;
        miss.methodName = methodName;
        miss.signature = signature;
        miss.isStatic = isStatic;
        miss.found = false;
        record(std::move(miss));
        return false;
    }
    info.env = &env;
    info.classID = static_cast<jclass>(makeRef(makeClass(className), false));
    info.methodID = entry;
    return true;
}

void JavaRuntime::record(JavaCallRecord entry) {
    log.push_back(std::move(entry));
    if (log.size() > kCallLogLimit) log.pop_front();
}

JavaValue JavaRuntime::invoke(jobject self, jclass clazz, jmethodID method, bool isStatic, JType callKind,
                              va_list args) {
    if (!method || m_liveMethods.count(method) == 0) {
        error("call through an unknown or stale method id");
        return JavaValue();
    }
    auto* entry = static_cast<MethodEntry*>(method);
    const std::string where = entry->className + "." + entry->methodName + entry->signature;
    if (entry->isStatic != isStatic) {
        error(where + ": " + (isStatic ? "static call of an instance method" : "instance call of a static method"));
        return JavaValue();
    }
    const bool callIsReference = callKind == JType::Object;
    if (callIsReference ? !isReference(entry->parsed.ret) : callKind != entry->parsed.ret) {
        error(where + ": called as returning " + typeName(callKind));
        return JavaValue();
    }
    ObjectPtr target;
    if (isStatic) {
        ObjectPtr cls = resolve(clazz, where.c_str());
        if (cls && (cls->kind != JavaObject::Kind::Class || cls->className != entry->className)) {
            error(where + ": called on another class");
        }
    } else {
        target = resolve(self, where.c_str());
        if (!target || target->kind != JavaObject::Kind::Instance || target->className != entry->className) {
            error(where + ": called on an object that is not a " + entry->className);
            return JavaValue();
        }
    }

    JavaArgs decoded;
    decoded.reserve(entry->parsed.args.size());
    for (JType type : entry->parsed.args) {
        switch (type) {
        case JType::Int: decoded.emplace_back(static_cast<int>(va_arg(args, int))); break;
        case JType::Boolean: decoded.emplace_back(va_arg(args, int) != 0); break;
        case JType::Float: decoded.emplace_back(static_cast<float>(va_arg(args, double))); break;
        case JType::Double: decoded.emplace_back(va_arg(args, double)); break;
        case JType::Long: decoded.push_back(JavaValue::ofLong(va_arg(args, jlong))); break;
        case JType::String: {
            ObjectPtr s = resolve(va_arg(args, jobject), where.c_str());
            if (s && s->kind != JavaObject::Kind::String) {
                error(where + ": a non-string passed as String");
                s.reset();
            }
            decoded.push_back(s ? JavaValue(utf16ToUtf8(s->chars)) : JavaValue::null());
            break;
        }
        case JType::StringArray: {
            ObjectPtr a = resolve(va_arg(args, jobject), where.c_str());
            if (!a || a->kind != JavaObject::Kind::Array) {
                decoded.push_back(JavaValue::null());
                break;
            }
            std::vector<std::string> texts;
            for (const ObjectPtr& e : a->elements)
                texts.push_back(e && e->kind == JavaObject::Kind::String ? utf16ToUtf8(e->chars) : std::string());
            decoded.emplace_back(std::move(texts));
            break;
        }
        case JType::Object: decoded.emplace_back(va_arg(args, jobject)); break;
        case JType::Void: break;
        }
    }

    JavaCallRecord call;
    call.className = entry->className;
    call.methodName = entry->methodName;
    call.signature = entry->signature;
    call.args = decoded;
    call.isStatic = isStatic;
    record(std::move(call));

    // The handler may register or reset while it runs; work on copies.
    JavaHandler handler = entry->handler;
    const JType ret = entry->parsed.ret;
    if (!handler) return JavaValue();
    JavaValue result = handler(JavaCall{decoded, self});
    if (!resultFits(ret, result)) {
        error(where + ": handler returned a " + result.kindName());
        return JavaValue();
    }
    return result;
}

jobject JavaRuntime::toLocalRef(const JavaValue& value) {
    using K = JavaValue::Kind;
    switch (value.kind()) {
    case K::String: return makeRef(makeString(utf8ToUtf16(value.asString())), false);
    case K::StringArray: {
        auto array = std::make_shared<JavaObject>();
        array->kind = JavaObject::Kind::Array;
        array->className = "java/lang/String";
        for (const std::string& text : value.asStringArray()) array->elements.push_back(makeString(utf8ToUtf16(text)));
        return makeRef(array, false);
    }
    case K::Object: {
        ObjectPtr object = resolve(value.asObject(), "returned object");
        return makeRef(object, false);
    }
    default: return nullptr;
    }
}

const char* JavaRuntime::utfChars(jstring string) {
    ObjectPtr s = resolve(string, "GetStringUTFChars");
    if (!s) return nullptr;
    if (s->kind != JavaObject::Kind::String) {
        error("GetStringUTFChars: not a string");
        return nullptr;
    }
    const std::string text = utf16ToModifiedUtf8(s->chars);
    std::unique_ptr<char[]> buffer(new char[text.size() + 1]);
    std::memcpy(buffer.get(), text.c_str(), text.size() + 1);
    const char* chars = buffer.get();
    pendingChars.emplace(chars, std::move(buffer));
    return chars;
}

void JavaRuntime::releaseUtfChars(const char* chars) {
    if (!chars) return;
    if (pendingChars.erase(chars) == 0) error("ReleaseStringUTFChars: chars not from GetStringUTFChars");
}

void JavaRuntime::reset() {
    for (auto& [handle, entry] : m_refs) delete const_cast<_jobject*>(handle);
    m_refs.clear();
    m_methods.clear();
    m_liveMethods.clear();
    pendingChars.clear();
    log.clear();
    errors.clear();
    localCount = 0;
}

} // namespace java::detail
