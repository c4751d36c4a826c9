#pragma once
// Base fixture of the platform suites: every stand-in fresh, and no Java local reference or
// JNI error left behind by a test.

#include <gtest/gtest.h>

#include "Java/JavaCallHelper.h"
#include "support/PlatformReset.h"

class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override { varnhelm::test::resetPlatformStandIns(); }
    void TearDown() override {
        if (expectCleanJni) {
            EXPECT_EQ(JavaCallHelper::localRefCount(), 0u) << "Java local references left alive";
            EXPECT_EQ(JavaCallHelper::pendingUtfChars(), 0u) << "GetStringUTFChars without release";
            EXPECT_TRUE(JavaCallHelper::jniErrors().empty())
                << "JNI error: " << (JavaCallHelper::jniErrors().empty() ? "" : JavaCallHelper::jniErrors()[0]);
        }
        varnhelm::test::resetPlatformStandIns();
    }

    // Tests that provoke JNI errors on purpose check them themselves.
    bool expectCleanJni = true;
};

#include <cstdlib>
#include <filesystem>
#include <string>

// A fresh directory under the system's temporary directory, removed with the object.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "varnhelm-XXXXXX").string();
        if (::mkdtemp(pattern.data())) m_path = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        if (!m_path.empty()) std::filesystem::remove_all(m_path, ignored);
    }
    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};
