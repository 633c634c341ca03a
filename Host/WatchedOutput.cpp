#include "WatchedOutput.h"

#include <cerrno>
#include <ostream>

namespace zova::host {

WatchedOutput::WatchedOutput(std::ostream& stream) : stream_(stream), inner_(stream.rdbuf()) {
    stream_.rdbuf(this);
}

WatchedOutput::~WatchedOutput() {
    stream_.rdbuf(inner_);
}

namespace {

// Runs `write`, whose result `ok` judges; errno is left as it was when the write succeeds.
template <typename Write, typename Ok>
auto watched(Write write, Ok ok, int& error, bool& anyFailed) {
    int before = errno;
    errno = 0;
    auto result = write();
    if (ok(result)) {
        errno = before;
    } else if (!anyFailed) {
        error = errno;
        anyFailed = true;
    }
    return result;
}

} // namespace

WatchedOutput::int_type WatchedOutput::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    return watched([&] { return inner_->sputc(traits_type::to_char_type(c)); },
                   [](int_type put) { return !traits_type::eq_int_type(put, traits_type::eof()); },
                   error_, anyFailed_);
}

std::streamsize WatchedOutput::xsputn(const char* text, std::streamsize size) {
    return watched([&] { return inner_->sputn(text, size); },
                   [size](std::streamsize put) { return put == size; }, error_, anyFailed_);
}

int WatchedOutput::sync() {
    return watched([&] { return inner_->pubsync(); }, [](int synced) { return synced == 0; },
                   error_, anyFailed_);
}

} // namespace zova::host
