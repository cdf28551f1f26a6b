#pragma once

#include <string>
#include <vector>

namespace runtime_tests {

// While it lives, records every retain, release and autorelease of a Tracked object in the process,
// and every destruction, as lines such as "retain a" and "destroy a", in the order they happen on
// any thread. One records at a time.
class Transcript {
public:
    Transcript();
    ~Transcript();
    Transcript(const Transcript&) = delete;
    Transcript& operator=(const Transcript&) = delete;

    std::vector<std::string> lines() const;
    void clear();

    // Adds a line to the transcript that is recording, if any.
    static void note(std::string line);
};

} // namespace runtime_tests
