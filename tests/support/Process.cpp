/*
 * Starts a program with its input and output on pipes, and collects its output and exit code.
 * `Send` and `ReadLine` serve a conversation; `Finish` ends it and may be called once, after which
 * the destructor has nothing to do.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <utility>

namespace brakvel {

Process::Process(const std::vector<std::string>& command, const std::string& errorFile) {
    int toChild[2], fromChild[2];
    // Close-on-exec keeps these ends out of other children, where an open copy would hold back the
    // end of the stream. The copies made by `dup2` stay open.
    if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0)
        throw std::runtime_error("no pipes are left");
    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    // Writing to a program that has exited then fails, and `Send` throws, instead of a signal
    // ending the test.
    std::signal(SIGPIPE, SIG_IGN);
    id = fork();
    if (id < 0) throw std::runtime_error("no process can be started");
    if (id == 0) {
        dup2(toChild[0], STDIN_FILENO);
        dup2(fromChild[1], STDOUT_FILENO);
        dup2(errorFile.empty() ? fromChild[1] : open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600),
             STDERR_FILENO);
        execvp(arguments[0], arguments.data());
        // Skips the exit handlers and buffered output copied from the test.
        _exit(127);
    }
    close(toChild[0]);
    close(fromChild[1]);
    input = toChild[1];
    output = fdopen(fromChild[0], "r");
}

Process::~Process() {
    if (id == 0) return;
    Signal(SIGKILL);
    Finish();
}

void Process::Send(const std::string& text) {
    if (write(input, text.data(), text.size()) != std::ssize(text)) throw std::runtime_error("the program has gone");
}

std::string Process::ReadLine() {
    std::string line;
    for (int next; (next = std::fgetc(output)) != EOF && next != '\n';) line += static_cast<char>(next);
    return line;
}

void Process::Signal(int signal) const {
    if (id != 0) kill(id, signal);
}

Process::Ending Process::Finish() {
    // The order matters: closed input lets a program that reads to the end quit, and draining the
    // output before the wait keeps it from blocking on a full pipe.
    close(input);
    std::string rest;
    for (int next; (next = std::fgetc(output)) != EOF;) rest += static_cast<char>(next);
    std::fclose(output);
    int status = 0;
    waitpid(std::exchange(id, 0), &status, 0);
    // A program ended by SIGKILL gives -9.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status), rest};
}

std::string BuiltProgram(const std::string& name) {
    // From build/tests/unit this leads to build/name.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / name;
}

}  // namespace brakvel
