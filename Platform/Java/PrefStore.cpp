#include "Java/PrefStore.h"

#include "Java/JavaCallHelper.h"
#include "Java/JavaClasses.h"

namespace java {

void installPrefStore(std::shared_ptr<Prefs> prefs) {
    if (!prefs) return;
    struct Method {
        const char* name;
        const char* signature;
        JavaValue (*call)(Prefs&, const JavaCall&);
    };
    static const Method kMethods[] = {
        {"getInt", "(Ljava/lang/String;I)I",
         [](Prefs& p, const JavaCall& c) { return JavaValue(p.getInt(c.getString(0), c.getInt(1))); }},
        {"setInt", "(Ljava/lang/String;I)V",
         [](Prefs& p, const JavaCall& c) { p.setInt(c.getString(0), c.getInt(1)); return JavaValue(); }},
        {"getFloat", "(Ljava/lang/String;F)F",
         [](Prefs& p, const JavaCall& c) { return JavaValue(p.getFloat(c.getString(0), c.getFloat(1))); }},
        {"setFloat", "(Ljava/lang/String;F)V",
         [](Prefs& p, const JavaCall& c) { p.setFloat(c.getString(0), c.getFloat(1)); return JavaValue(); }},
        {"getString", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;",
         [](Prefs& p, const JavaCall& c) { return JavaValue(p.getString(c.getString(0), c.getString(1))); }},
        {"setString", "(Ljava/lang/String;Ljava/lang/String;)V",
         [](Prefs& p, const JavaCall& c) { p.setString(c.getString(0), c.getString(1)); return JavaValue(); }},
        {"getBoolean", "(Ljava/lang/String;Z)Z",
         [](Prefs& p, const JavaCall& c) { return JavaValue(p.getBoolean(c.getString(0), c.getBool(1))); }},
        {"setBoolean", "(Ljava/lang/String;Z)V",
         [](Prefs& p, const JavaCall& c) { p.setBoolean(c.getString(0), c.getBool(1)); return JavaValue(); }},
        {"getSecureString", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;",
         [](Prefs& p, const JavaCall& c) {
             return JavaValue(p.getSecureString(c.getString(0), c.getString(1), c.getString(2)));
         }},
        {"setSecureString", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
         [](Prefs& p, const JavaCall& c) {
             p.setSecureString(c.getString(0), c.getString(1), c.getString(2));
             return JavaValue();
         }},
    };
    for (const Method& m : kMethods) {
        auto call = m.call;
        JavaCallHelper::registerStatic(kSharedPrefUtilClass, m.name, m.signature,
                                       [prefs, call](const JavaCall& c) { return call(*prefs, c); });
    }
}

} // namespace java
