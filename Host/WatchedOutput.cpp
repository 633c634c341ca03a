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

void WatchedOutput::failed() {
    if (!anyFailed_)
        error_ = errno;
    anyFailed_ = true;
}

WatchedOutput::int_type WatchedOutput::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    errno = 0;
    int_type put = inner_->sputc(traits_type::to_char_type(c));
    if (traits_type::eq_int_type(put, traits_type::eof()))
        failed();
    return put;
}

std::streamsize WatchedOutput::xsputn(const char* text, std::streamsize size) {
    errno = 0;
    std::streamsize put = inner_->sputn(text, size);
    if (put < size)
        failed();
    return put;
}

int WatchedOutput::sync() {
    errno = 0;
    int synced = inner_->pubsync();
    if (synced != 0)
        failed();
    return synced;
}

} // namespace zova::host
