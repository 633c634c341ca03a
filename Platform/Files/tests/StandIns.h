// What the tests of the file layer share that stand in for functions of the C library
// (defining them in the test program, which the platform library then calls), and read
// back what was written.
#pragma once

#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace zova::testing {

// The C library's own function of that name, behind the test program's stand-in.
template <class Call> Call next(const char* name) {
    return reinterpret_cast<Call>(::dlsym(RTLD_NEXT, name));
}

// A file's bytes; empty for a file that cannot be read.
inline std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace zova::testing
