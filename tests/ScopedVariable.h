// An environment variable of a test's or a benchmark's own: what it was is put back when
// the object goes, set or unset as it was.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace zova::testing {

class ScopedVariable {
public:
    explicit ScopedVariable(const char* name) : name_(name) {
        if (const char* old = std::getenv(name))
            saved_ = old;
    }
    ~ScopedVariable() {
        if (saved_)
            ::setenv(name_, saved_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

    // Sets the variable; none unsets it.
    void set(const char* value) const {
        if (value)
            ::setenv(name_, value, 1);
        else
            ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> saved_;
};

} // namespace zova::testing
