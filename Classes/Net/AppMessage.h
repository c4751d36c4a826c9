#pragma once
// The base of every message exchanged with the game server and the account servers.

#include <json/json.h>

#include <memory>
#include <string>

class AppMessage {
public:
    AppMessage(std::string type, std::string action);
    virtual ~AppMessage();

    // Adds the message's own fields to obj (which already holds "type" and "action").
    virtual bool encode(Json::Value& obj) = 0;
    // Reads the fields from a received reply object; false when the reply cannot be taken.
    virtual bool decode(Json::Value& obj) = 0;
    // Debug hook, run before a request is encoded and before a response is dispatched.
    virtual void dump() = 0;
    // One line for logs: the class's fields, with credentials masked.
    virtual std::string describe() const;

    std::string getType() const { return m_type; }
    std::string getAction() const { return m_action; }
    // Without a copy, for the per-message lookups.
    const std::string& typeRef() const { return m_type; }
    const std::string& actionRef() const { return m_action; }

protected:
    // Hooks that a message class may hide with its own: the generated decode ends with
    // afterDecode, the generated dump calls dumpHook.
    bool afterDecode(const Json::Value&) { return true; }
    void dumpHook() {}

private:
    std::string m_type;
    std::string m_action;
};

using AppMessagePtr = std::shared_ptr<AppMessage>;
