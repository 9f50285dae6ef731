#pragma once
// Runs work in a child process and measures it from outside: its CPU time
// (user + system, from the kernel's accounting of the child) and whether it
// finished within a wall-clock limit. A child over the limit is killed, so
// one runaway puzzle does not cost the whole table.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

struct ChildRun {
  bool TimedOut = false;
  bool Started = true;
  int ExitCode = -1;  // -1 when killed by a signal
  double CpuMs = 0;
  long MaxRssKb = 0;  // the child's peak resident size
  unsigned long WallMs = 0;
  std::string Output;  // what the child wrote to its pipe
};

inline double CpuMsOf(const rusage& usage) {
  const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Collects what the started child writes to `in` until the pipe closes or
// timeoutMs pass since `start`, kills it if it is over the limit, and reaps it.
inline ChildRun CollectChild(pid_t child, int in, std::chrono::steady_clock::time_point start,
                             long timeoutMs) {
  using Clock = std::chrono::steady_clock;
  ChildRun run;
  for (;;) {
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    if (elapsed >= timeoutMs) {
      run.TimedOut = true;
      break;
    }
    pollfd wait{in, POLLIN, 0};
    if (poll(&wait, 1, static_cast<int>(timeoutMs - elapsed)) <= 0) continue;
    char buffer[256];
    const ssize_t n = read(in, buffer, sizeof buffer);
    if (n <= 0) break;
    run.Output.append(buffer, static_cast<std::size_t>(n));
  }
  if (run.TimedOut) kill(child, SIGKILL);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  close(in);
  run.CpuMs = CpuMsOf(usage);
  run.MaxRssKb = usage.ru_maxrss;
  run.WallMs = static_cast<unsigned long>(
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
  if (WIFEXITED(status)) run.ExitCode = WEXITSTATUS(status);
  return run;
}

inline ChildRun NotStarted() {
  ChildRun run;
  run.Started = false;
  return run;
}

// Forks; the child runs `body` with the write end of a pipe and must end
// with _exit. The parent collects the pipe's text until it closes or
// timeoutMs pass.
inline ChildRun RunChild(const std::function<void(int out)>& body, long timeoutMs) {
  int fds[2];
  if (pipe(fds) != 0) return NotStarted();
  const auto start = std::chrono::steady_clock::now();
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) {
    close(fds[0]);
    close(fds[1]);
    return NotStarted();
  }
  if (child == 0) {
    close(fds[0]);
    body(fds[1]);
    _exit(0);
  }
  close(fds[1]);
  return CollectChild(child, fds[0], start, timeoutMs);
}

// Runs command + {argument}; its standard output goes to the run's Output
// when keepOutput says so, else it is thrown away like everything else it
// writes. The pipe closes when the program ends (it is passed on through exec).
// posix_spawn starts the program without a copy of this process: a forked
// copy's teardown at exec was charged to the program, about 2 ms of processor
// time here, more than /bin/true takes to run.
inline ChildRun RunProgram(const std::vector<std::string>& command, const std::string& argument,
                           long timeoutMs, bool keepOutput = false) {
  int fds[2];
  if (pipe(fds) != 0) return NotStarted();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  if (keepOutput)
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  else
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> args;
  for (const std::string& word : command) args.push_back(const_cast<char*>(word.c_str()));
  args.push_back(const_cast<char*>(argument.c_str()));
  args.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int failed = posix_spawnp(&child, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  if (failed) {
    close(fds[0]);
    return NotStarted();
  }
  return CollectChild(child, fds[0], start, timeoutMs);
}
