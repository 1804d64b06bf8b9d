// The shared model for a driver written in another language (the browser
// tests): it makes the soak's user events, says every way each may come out,
// and makes the seeded list of actions that two platforms replay.
//
//   expected_state_tool soak SEED SLIDER_WIDTH
//       reads commands, one per line, and answers each, ending with ".":
//         next               the next user event's actions, one per line
//         outcomes ACTION    each way ACTION may come out, as JSON
//         take I             the I-th of those becomes the expected state
//         drag-position GEOMETRY X   the position a drag to x gives
//         drag-x GEOMETRY POSITION   where to let go for that position
//   expected_state_tool actions SEED EVENTS GEOMETRY...
//       prints the actions of EVENTS user events; drags go to positions
//       every slider reaches (GEOMETRY: width:channelLeft:channelRight:thumb),
//       and Tab is pressed without Shift
#include "expected_state.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

std::string json(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string json(const model::Shown& shown) {
    std::string freq, length, pressed;
    for (int k = 0; k < wl::kRowCount; ++k) {
        freq += (k ? "," : "") + json(shown.freq[k]);
        for (int d = 0; d < wl::kLengthColumns; ++d) {
            length += (k || d ? "," : "") + json(shown.length[k][d]);
        }
    }
    for (int i = 0; i < wl::kUnitCount; ++i) {
        pressed += std::string(i ? "," : "") + (shown.pressed[i] ? "true" : "false");
    }
    return "{\"freq\":[" + freq + "],\"length\":[" + length +
           "],\"slider\":" + std::to_string(shown.slider) + ",\"pressed\":[" + pressed +
           "],\"focus\":" + std::to_string(shown.focus) + "}";
}

int soak(unsigned seed, int sliderWidth) {
    std::mt19937 random(seed);
    model::EventSource source{&random, sliderWidth, {}};
    model::State state = model::start(wl::kPageDialog); // every unit's toggle
    std::vector<model::Outcome> pending;
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line == "next") {
            for (const model::Action& action : model::nextEvent(state, source)) {
                std::cout << model::toLine(action) << "\n";
            }
        } else if (line.rfind("outcomes ", 0) == 0) {
            model::Action action;
            if (!model::parse(line.substr(9), action)) {
                std::cout << "error: no action in " << json(line) << "\n";
            } else {
                pending = model::outcomesOf(state, action);
                for (const model::Outcome& outcome : pending) {
                    std::cout << "{\"message\":" << json(outcome.message)
                              << ",\"shown\":" << json(outcome.state.shown()) << "}\n";
                }
            }
        } else if (line.rfind("take ", 0) == 0) {
            const std::size_t i = std::strtoul(line.c_str() + 5, nullptr, 10);
            if (i < pending.size()) {
                state = pending[i].state;
            } else {
                std::cout << "error: no outcome " << i << "\n";
            }
        } else if (line.rfind("drag-position ", 0) == 0 || line.rfind("drag-x ", 0) == 0) {
            model::SliderGeometry g{};
            int value = 0;
            if (std::sscanf(line.c_str() + line.find(' ') + 1, "%d:%d:%d:%d %d", &g.width,
                            &g.channelLeft, &g.channelRight, &g.thumbWidth, &value) != 5) {
                std::cout << "error: " << json(line) << "\n";
            } else if (line[5] == 'p') {
                std::cout << model::sliderPositionAt(g, value) << "\n";
            } else {
                std::cout << model::sliderXFor(g, value) << "\n";
            }
        } else {
            std::cout << "error: unknown command " << json(line) << "\n";
        }
        std::cout << ".\n" << std::flush;
    }
    return 0;
}

int actions(unsigned seed, int events, const std::vector<model::SliderGeometry>& sliders) {
    std::mt19937 random(seed);
    // Under Wine a Shift that SendInput holds can be lost before the Tab
    // arrives, which moves the focus the other way and changes what every
    // later action does; the soaks accept that outcome, a replay cannot.
    model::EventSource source{&random, 0, model::commonPositions(sliders), false};
    model::State state = model::start(wl::kExeDialog); // what the exe can do too
    for (int event = 0; event < events; ++event) {
        for (const model::Action& action : model::nextEvent(state, source)) {
            std::cout << model::toLine(action) << "\n";
            state = model::outcomesOf(state, action).front().state;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "soak" && argc == 4) {
        return soak(static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)), std::atoi(argv[3]));
    }
    if (mode == "actions" && argc >= 5) {
        std::vector<model::SliderGeometry> sliders;
        for (int i = 4; i < argc; ++i) {
            model::SliderGeometry g{};
            if (std::sscanf(argv[i], "%d:%d:%d:%d", &g.width, &g.channelLeft, &g.channelRight,
                            &g.thumbWidth) != 4) {
                std::cerr << "not a slider geometry: " << argv[i] << "\n";
                return 2;
            }
            sliders.push_back(g);
        }
        return actions(static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)),
                       std::atoi(argv[3]), sliders);
    }
    std::cerr << "usage: expected_state_tool soak SEED SLIDER_WIDTH\n"
                 "       expected_state_tool actions SEED EVENTS GEOMETRY...\n";
    return 2;
}
