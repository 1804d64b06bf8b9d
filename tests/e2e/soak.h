// The soak: the shared model's random user events (or a recorded list of
// them) performed on the window by real input, and after each action a
// check that the window shows one of the ways the model says it may come out.
#pragma once

#include "app_driver.h"
#include "expected_state.h"

#include <cstdio>
#include <deque>
#include <random>
#include <string>
#include <vector>

namespace e2e {

struct SoakLog {
    std::string what, expected, seen;
};

// Drives the window through the shared model's user events (or a recorded
// list of them) and, after each action, waits for the window to show one of
// the ways the model says it may come out, which becomes the expected state.
class Soak {
  public:
    Soak(App& app, unsigned seed) : app_(app), seed_(seed), random_(seed) {}
    bool run(int events);
    bool replay(const std::vector<model::Action>& actions, std::FILE* record);
    int shiftLost() const { return shiftLost_; }
    int otherOrder() const { return otherOrder_; }
    DWORD lookMs() const { return lookMs_; }
    int actions() const { return actions_; }

  private:
    bool perform(model::Action action);
    template <class Input>
    bool step(const std::string& what, const std::vector<model::Outcome>& outcomes, Input input,
              std::size_t* takenIndex = nullptr);
    void report(const std::string& table, const std::string& problem);

    App& app_;
    unsigned seed_;
    std::mt19937 random_;
    model::State state_ = model::start(wl::kExeDialog);
    model::Shown lastSeen_;
    int event_ = 0, actions_ = 0;
    std::deque<SoakLog> log_;
    int shiftLost_ = 0;
    int otherOrder_ = 0; // the receiving box submitted while the message was up
    DWORD lookMs_ = 0;   // time spent reading the window
};

} // namespace e2e
