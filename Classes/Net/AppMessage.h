#pragma once
// The base of every message exchanged with the game server and the account servers.

#include <json/json.h>

#include <memory>
#include <string>
#include <vector>

namespace Field {
struct FieldInfo;
}

class AppMessage {
public:
    // A message's wire pair.
    struct Names {
        std::string type;
        std::string action;
    };

    // A pair known only at run time (a refused reply's): the message keeps its own copy.
    AppMessage(std::string type, std::string action);
    // A pair fixed by the class, made once (VH_MESSAGE_NAMES): shared, never copied, so a
    // message is made without building its names.
    explicit AppMessage(const Names& names);
    AppMessage(const AppMessage& other);
    AppMessage& operator=(const AppMessage& other);
    virtual ~AppMessage();

    // Adds the message's own fields to obj (which already holds "type" and "action").
    virtual bool encode(Json::Value& obj) = 0;
    // Reads the fields from a received reply object; false when the reply cannot be taken.
    virtual bool decode(Json::Value& obj) = 0;
    // Debug hook, run before a request is encoded and before a response is dispatched.
    virtual void dump() = 0;
    // One line for logs: the class's fields, with credentials masked.
    virtual std::string describe() const;
    // The keys and kinds of the fields decode reads (none for a class without a field list).
    virtual void listFields(std::vector<Field::FieldInfo>&) const {}

    std::string getType() const { return m_names->type; }
    std::string getAction() const { return m_names->action; }
    // Without a copy, for the per-message lookups.
    const std::string& typeRef() const { return m_names->type; }
    const std::string& actionRef() const { return m_names->action; }

protected:
    // Hooks that a message class may hide with its own: the generated decode ends with
    // afterDecode, the generated dump calls dumpHook.
    bool afterDecode(const Json::Value&) { return true; }
    void dumpHook() {}

private:
    std::unique_ptr<Names> m_own;
    const Names* m_names;
};

using AppMessagePtr = std::shared_ptr<AppMessage>;

// A class's own wire pair as a static member function vhNames(), made on first use and kept
// to the end of the process (messages may outlive static destruction).
#define VH_MESSAGE_NAMES(TYPE, ACTION) \
    static const ::AppMessage::Names& vhNames() \
    { \
        static const ::AppMessage::Names* const vhPair = new ::AppMessage::Names{TYPE, ACTION}; \
        return *vhPair; \
    }
