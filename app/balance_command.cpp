/*
 * Plays the balance matches in forked processes and prints one table from their results. Run
 * builds a plan from the loaded character and stage lists, turns it into a job list and forks the
 * workers, which inherit that list, so only an index and a result travel back. Each match writes
 * one text line into its worker's pipe, and the parent polls the pipes, parses complete lines and
 * adds them to the table. The host and the jobs must exist before the first fork, and ResultLine
 * and ReadResultLine must keep the same field order.
 */
#include "app/balance_command.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/cli_checks.h"
#include "engine/content/asset_cache.h"
#include "engine/host/engine_host.h"
#include "game/art/game_art.h"
#include "game/data/asset_paths.h"
#include "game/data/character_data.h"
#include "game/data/character_list_config.h"
#include "game/debug/balance_match.h"
#include "game/debug/balance_table.h"
#include "game/game_content.h"

namespace tempest::app {
namespace {

// One played match as a worker hands it on: its index in the plan, the outcome and both tallies.
std::string ResultLine(std::size_t index, const game::BalanceMatchResult& r) {
  std::ostringstream line;
  line << index << ' ' << r.outcome.winner << ' ' << r.outcome.frames;
  for (const game::SkillTally& t : r.skills)
    for (std::size_t s = 0; s < t.cast.size(); ++s) line << ' ' << t.cast[s] << ' ' << t.landed[s];
  line << '\n';
  return line.str();
}

// Takes the fields in the order ResultLine writes them. Seconds are not sent but derived at 60
// frames each, so 5400 frames give 90.0. A missing or malformed field fails the stream and returns
// false.
bool ReadResultLine(const std::string& text, std::size_t& index, game::BalanceMatchResult& r) {
  std::istringstream line(text);
  line >> index >> r.outcome.winner >> r.outcome.frames;
  for (game::SkillTally& t : r.skills)
    for (std::size_t s = 0; s < t.cast.size(); ++s) line >> t.cast[s] >> t.landed[s];
  r.outcome.seconds = static_cast<double>(r.outcome.frames) / 60.0;
  return static_cast<bool>(line);
}

// A write to a pipe may take only part of the text, so the loop resumes at the first unsent byte.
bool WriteAll(int fd, const std::string& text) {
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Plays match `i` and writes its result line to `fd`; 0 when both went well.
int PlayOne(engine::EngineHost& host, const game::BalanceJob& job, std::size_t i, int fd) {
  game::BalanceMatchResult result;
  std::string error;
  if (!game::PlayBalanceMatch(host, job.setup, result, error)) {
    std::fprintf(stderr, "Balance match %zu: %s\n", i, error.c_str());
    return 1;
  }
  return WriteAll(fd, ResultLine(i, result)) ? 0 : 1;
}

// A worker: plays every `step`-th match from `first`. Each match runs in a fork of the loaded
// host, so none inherits what an earlier one left (the clock, the persistent managers, the
// object ids) and a match's result depends on its setup alone, not on the number of workers.
int PlayShare(engine::EngineHost& host, const std::vector<game::BalanceJob>& jobs, std::size_t first,
              std::size_t step, int fd) {
  // With `first` 1 and `step` 4, ten jobs give this worker 1, 5 and 9; the other starting points
  // cover the rest without overlap.
  for (std::size_t i = first; i < jobs.size(); i += step) {
    const pid_t pid = fork();
    // _exit ends the copy without running the exit handlers and static destructors it inherited.
    if (pid == 0) _exit(PlayOne(host, jobs[i], i, fd));
    int status = 0;
    // Waiting here keeps a worker to one match at a time, so lines in its pipe cannot interleave.
    // The first failure abandons the rest of the share.
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return 1;
  }
  return 0;
}

}  // namespace

BalanceCommand::BalanceCommand(CLI::App& app) {
  app.add_flag("--balance", wanted_,
               "Play every ordered pair of fighters, the computer on both sides, and print the balance table");
  app.add_option("--rounds", rounds_, "Balance: matches per pair and level")->check(WholeNumber(1LL, 10000LL));
  // The check refuses 0, which leaves it free to mean that --jobs was not given.
  app.add_option("--jobs", jobs_, "Balance: worker processes (default: every core)")->check(WholeNumber(1LL, 256LL));
  app.add_flag("--json", json_, "Balance: print the table as JSON");
}

int BalanceCommand::Run(std::uint64_t seed, std::optional<game::BotLevel> level) const {
  engine::EngineHostOptions options;
  options.headless = true;
  options.seed = seed;
  options.registerContent = game::RegisterGameContent;
  options.registerArt = game::art::RegisterGameArt;
  engine::EngineHost host(options);

  game::BalancePlan plan;
  plan.rounds = rounds_;
  plan.seed = seed;
  if (level)
    plan.levels = {*level};
  else
    plan.levels = {game::BotLevel::EASY, game::BotLevel::NORMAL, game::BotLevel::HARD};
  engine::AssetCache& cache = engine::AssetCache::Shared();
  if (const auto* list = cache.Get<game::CharacterListConfig>(game::asset_paths::kCharacterList))
    for (const auto& c : list->listCharacter)
      if (const game::CharacterData* data = c.get()) plan.fighters.push_back(data->name);
  if (const auto* stages = cache.Get<game::StageListConfig>(game::asset_paths::kStageList))
    plan.stages = static_cast<int>(stages->listStage.size());
  if (plan.fighters.empty()) {
    std::fprintf(stderr, "--balance: the character list names no fighter\n");
    return 1;
  }
  const std::vector<game::BalanceJob> jobs = game::PlanBalanceMatches(plan);
  const unsigned cores = std::thread::hardware_concurrency();
  // hardware_concurrency may return 0 when the count is unknown, hence the fallback to one worker.
  const std::size_t workers = static_cast<std::size_t>(jobs_ > 0 ? jobs_ : static_cast<int>(cores > 0 ? cores : 1));

  // Each worker is a fork of this process, host and content included, with a pipe back.
  std::vector<pid_t> children;
  std::vector<pollfd> pipes;
  for (std::size_t w = 0; w < workers; ++w) {
    int fds[2];
    // Workers already started keep the stride `workers`, so the shares of those that never start
    // go unplayed and the count at the end makes the exit code 1.
    if (pipe(fds) != 0) break;
    const pid_t pid = fork();
    if (pid == 0) {
      close(fds[0]);
      std::fflush(stdout);
      _exit(PlayShare(host, jobs, w, workers, fds[1]));
    }
    // Closed before the next fork so that no later worker inherits it: the read end sees end of
    // file only once every copy of the write end is closed.
    close(fds[1]);
    if (pid < 0) {
      close(fds[0]);
      break;
    }
    children.push_back(pid);
    pipes.push_back({fds[0], POLLIN, 0});
  }
  if (children.empty()) {
    std::fprintf(stderr, "--balance: no worker process could start\n");
    return 1;
  }

  game::BalanceTable table(plan);
  std::vector<std::string> pending(pipes.size());
  std::size_t played = 0, open = pipes.size();
  while (open > 0) {
    if (poll(pipes.data(), pipes.size(), -1) < 0) break;
    for (std::size_t p = 0; p < pipes.size(); ++p) {
      // A hang-up can arrive while bytes are still in the pipe, so it leads to a read too; the
      // pipe is dropped only when read returns 0 or less.
      if (pipes[p].fd < 0 || !(pipes[p].revents & (POLLIN | POLLHUP))) continue;
      char buffer[4096];
      const ssize_t n = read(pipes[p].fd, buffer, sizeof buffer);
      if (n <= 0) {
        close(pipes[p].fd);
        // poll ignores negative descriptors, so the slot can stay and `p` still matches its entry
        // in `pending`.
        pipes[p].fd = -1;
        --open;
        continue;
      }
      pending[p].append(buffer, static_cast<std::size_t>(n));
      // One read may hold several lines or stop inside one; the unfinished tail waits in this
      // pipe's own buffer for the next read.
      for (std::size_t end; (end = pending[p].find('\n')) != std::string::npos; pending[p].erase(0, end + 1)) {
        std::size_t index = 0;
        game::BalanceMatchResult result;
        if (ReadResultLine(pending[p].substr(0, end), index, result) && index < jobs.size()) {
          table.Add(jobs[index], result);
          ++played;
        }
      }
    }
  }
  bool workersOk = true;
  for (const pid_t pid : children) {
    int status = 0;
    waitpid(pid, &status, 0);
    // waitpid stands outside the && so that every child is reaped even after one has failed.
    workersOk = workersOk && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  std::printf("%s\n", json_ ? table.Json().c_str() : table.Text().c_str());
  // The table is printed even when matches are missing; only stderr and the exit code tell that it
  // is partial.
  if (!workersOk || played != jobs.size()) {
    std::fprintf(stderr, "--balance: %zu of %zu matches played\n", played, jobs.size());
    return 1;
  }
  return 0;
}

}  // namespace tempest::app
