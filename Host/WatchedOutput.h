// The standard output, watched: the reason of the first write to it that failed, kept for
// the one line that reports it, however much was written after.
#pragma once

#include <streambuf>

namespace zova::host {

class WatchedOutput : public std::streambuf {
public:
    // Takes the place of `stream`'s buffer, passing everything on to it, until destroyed.
    explicit WatchedOutput(std::ostream& stream);
    ~WatchedOutput() override;
    WatchedOutput(const WatchedOutput&) = delete;
    WatchedOutput& operator=(const WatchedOutput&) = delete;

    // The errno of the first write that failed; 0 when none failed, or failed without one.
    int firstError() const { return error_; }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize size) override;
    int sync() override;

private:
    std::ostream& stream_;
    std::streambuf* inner_;
    int error_ = 0;
    bool anyFailed_ = false;
};

} // namespace zova::host
