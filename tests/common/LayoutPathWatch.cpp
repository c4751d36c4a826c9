/*
 * Gathers missing-child reports through an observer set on the shared MyGUIReader from start() to
 * finish(). The observer captures this object, which must therefore outlive that span.
 */
#include "common/LayoutPathWatch.h"

#include <gtest/gtest.h>

#include "Core/Layout/MyGUIReader.h"
#include "ui/Widget.h"

namespace varnhelm::test {

void LayoutPathWatch::start() {
    m_paths.clear();
    m_started = true;
    MyGUIReader::shareReader()->setMissingChildObserver(
        [this](const engine::ui::Widget* root, const std::string& path) {
            m_paths.push_back(root && !root->getName().empty() ? root->getName() + ": " + path : path);
        });
}

void LayoutPathWatch::finish() {
    // Without a start(), or on a second finish(), there is nothing to report and the shared
    // observer is left alone.
    if (!m_started) return;
    m_started = false;
    MyGUIReader::shareReader()->setMissingChildObserver(nullptr);
    std::string listed;
    for (const std::string& path : m_paths) listed += "\n  " + path;
    EXPECT_TRUE(m_paths.empty()) << "layout paths looked up and missing:" << listed;
    m_paths.clear();
}

std::vector<std::string> LayoutPathWatch::take() {
    std::vector<std::string> taken;
    taken.swap(m_paths);
    return taken;
}

} // namespace varnhelm::test
