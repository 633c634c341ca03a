// A test whose files live in a fresh folder of their own, removed afterwards.
#pragma once

#include "tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace zova::host {

class TempFolderTest : public ::testing::Test {
protected:
    // A file's bytes.
    static std::string contents(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Writes a file in the folder and returns its path.
    std::filesystem::path write(const std::string& name, const std::string& bytes) {
        std::ofstream(dir / name, std::ios::binary) << bytes;
        return dir / name;
    }
    zova::testing::ScratchFolder scratch{"test"};
    const std::filesystem::path dir = scratch.path();
};

} // namespace zova::host
