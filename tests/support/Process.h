#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace brakvel {

/// A program running beside the test, with pipes to it. One that is still running at the end is killed.
class Process {
public:
    /// Its standard error goes to that file, or with its output.
    explicit Process(const std::vector<std::string>& command, const std::string& errorFile = {});
    Process(const Process&) = delete;
    ~Process();

    void Send(const std::string& text);
    /// Without its line end; empty at the end of the output.
    std::string ReadLine();
    void Signal(int signal) const;

    struct Ending {
        int exitCode;  ///< negative: the signal that ended it
        std::string output;
    };
    /// Closes its input and waits for it.
    Ending Finish();

private:
    int id = 0;
    int input = -1;
    FILE* output = nullptr;
};

/// The path of a program of this build.
std::string BuiltProgram(const std::string& name);

}  // namespace brakvel
