#pragma once
// Where a benchmark finds the test fixtures, whatever folder it is started from: the source
// folder CMake configured the build with (a compile definition), not __FILE__, which the
// compiler cache makes relative to the build folder. A missing folder ends the program with a
// line saying where it looked.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#ifndef VARNHELM_SOURCE_DIR
#error "VARNHELM_SOURCE_DIR is set by bench/CMakeLists.txt"
#endif

namespace benchfixtures {

// tests/fixtures/ of the source tree, with a trailing slash.
inline const std::string& root()
{
    static const std::string dir = [] {
        const std::filesystem::path fixtures = std::filesystem::path(VARNHELM_SOURCE_DIR) / "tests" / "fixtures";
        std::error_code error;
        if (!std::filesystem::is_directory(fixtures / "TarnholtUI", error)) {
            std::fprintf(stderr, "benchmark: no test fixtures at %s; rebuild from the source tree that has them\n",
                         fixtures.string().c_str());
            std::exit(2);
        }
        return fixtures.string() + "/";
    }();
    return dir;
}

} // namespace benchfixtures
