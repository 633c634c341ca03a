// The host's word on a wait for another process's lock: a file that a control or the host
// is about to write is held by someone else (anyone who may read a folder can lock it), and
// the person who clicked OK would otherwise wait in silence.
#pragma once

#include <chrono>
#include <iosfwd>
#include <string>

namespace zova::host {

// While it lives, every wait for a lock that lasts a second is said in one line on `err`:
// "VERB: waiting for WHAT, which another process has locked; GOES_ON goes on once it is
// released, and Ctrl-C leaves FILE as it was" (WHAT the file, or the folder of it whose lock
// is waited for). Nothing of the file has changed when it is said.
class LockWaitNotice {
public:
    LockWaitNotice(std::ostream& err, std::string verb, std::string goesOn);
    ~LockWaitNotice();
    LockWaitNotice(const LockWaitNotice&) = delete;
    LockWaitNotice& operator=(const LockWaitNotice&) = delete;

    // How long a wait lasts before it is said.
    static constexpr std::chrono::seconds moment{1};
};

} // namespace zova::host
