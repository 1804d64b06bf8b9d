// End-to-end tests of wavelength.exe under Wine: each starts the exe afresh
// and uses it through real keyboard and mouse input.
//
//   e2e smoke EXE [NO_RESOURCES_EXE]    start state, arguments, close, start-up error
//   e2e journeys EXE                    one journey per behaviour, and the layout
//   e2e soak EXE [SEED [EVENTS]]        random user events against the model
//   e2e replay EXE ACTIONS RECORD       a list of actions; what the window shows after each
//   e2e geometry EXE                    the slider's width, channel and thumb in pixels
//   e2e screenshot EXE OUT.bmp          440 Hz in meters, captured with the caption
#include "app_driver.h"
#include "expectations.h"
#include "suites.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::printf("usage: e2e smoke|journeys|soak|replay|geometry|screenshot EXE [...]\n");
        return 2;
    }
    const std::string mode = argv[1];
    e2e::g_exe = argv[2];
    if (mode == "smoke") {
        e2e::smoke(argc >= 4 ? argv[3] : "");
    } else if (mode == "journeys") {
        e2e::journeys();
    } else if (mode == "soak") {
        const unsigned seed = argc >= 4 ? static_cast<unsigned>(std::strtoul(argv[3], nullptr, 10))
                                        : static_cast<unsigned>(GetTickCount());
        e2e::soak(seed, argc >= 5 ? std::atoi(argv[4]) : 2000);
    } else if (mode == "replay" && argc >= 5) {
        e2e::replay(argv[3], argv[4]);
    } else if (mode == "geometry") {
        e2e::geometry();
    } else if (mode == "screenshot" && argc >= 4) {
        e2e::screenshot(argv[3]);
    } else {
        std::printf("unknown mode %s\n", mode.c_str());
        return 2;
    }
    std::printf("e2e %s: %s (%d failures)\n", mode.c_str(), e2e::failures ? "FAILED" : "passed",
                e2e::failures);
    return e2e::failures ? 1 : 0;
}
