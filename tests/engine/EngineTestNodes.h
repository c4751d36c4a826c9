#pragma once
// Small node kinds the engine tests share: they record what happens to them.

#include <string>
#include <vector>

#include "2d/Node.h"

namespace enginetest {

// Appends "<name>" to a shared log when drawn, and "~<name>" when freed.
class RecordingNode : public engine::Node {
public:
    static RecordingNode* create(const std::string& name, std::vector<std::string>* log) {
        auto* node = new RecordingNode();
        node->setName(name);
        node->m_log = log;
        node->autorelease();
        return node;
    }
    ~RecordingNode() override {
        if (m_log) m_log->push_back("~" + getName());
    }
    void draw() override {
        engine::Node::draw();
        if (m_log) m_log->push_back(getName());
    }
    void onEnter() override {
        engine::Node::onEnter();
        if (m_log && m_logLifeCycle) m_log->push_back("enter " + getName());
    }
    void onExit() override {
        engine::Node::onExit();
        if (m_log && m_logLifeCycle) m_log->push_back("exit " + getName());
    }
    void update(float) override {
        if (m_log) m_log->push_back("update " + getName());
    }
    void tick(float) {
        if (m_log) m_log->push_back("tick " + getName());
    }
    void tock(float) {
        if (m_log) m_log->push_back("tock " + getName());
    }
    void setLogLifeCycle(bool on) { m_logLifeCycle = on; }

private:
    std::vector<std::string>* m_log = nullptr;
    bool m_logLifeCycle = false;
};

} // namespace enginetest
