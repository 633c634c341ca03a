// The display check's own program (zova-display-check), run as a child of the host for a
// limited time: Qt and the client libraries it calls may wait on a display for ever, and only
// a process of their own can be ended when they do. The child ends with the host, whatever
// ends it (a signal included): the system kills it when the host's thread that started it
// ends.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace zova::host {

struct ChildAnswer {
    enum class Kind {
        Answered, // the program ended by itself with status 0: `output` is its standard output
        TimedOut, // it was still running when the time ran out, and was killed
        Failed,   // `why`: it could not be run, or it ended otherwise
    };
    Kind kind = Kind::Failed;
    // What it wrote on standard output, however it ended.
    std::string output;
    std::string why;
};

// Runs `program` with `arguments` (the environment is the host's) through the file that was
// checked as a library is (see LibraryTrust.h), and waits for it to end at most `limit` from
// the first byte it writes, which the program writes once it has started: a machine slow to
// start a process is not taken for a program that does not end. It is given `startLimit` to
// write that byte. At most 64 KiB of its standard output is kept; its standard error is the
// host's. `meanwhile`, where given, is called once the program is started, before its output
// is read (what the program writes meanwhile waits in the pipe, and its time counts from when
// it is read).
ChildAnswer runChild(const std::filesystem::path& program,
                     const std::vector<std::string>& arguments, std::chrono::milliseconds limit,
                     std::chrono::milliseconds startLimit = std::chrono::seconds(20),
                     const std::function<void()>& meanwhile = {});

} // namespace zova::host
