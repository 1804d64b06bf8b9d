// The replay that compares the exe with the page: a recorded list of
// actions, checked against the model, with what the window shows after
// each written down; and the slider's geometry, for making that list.
#include "expectations.h"
#include "soak.h"
#include "suites.h"

#include <cstdio>

namespace e2e {

// Performs a recorded list of actions, checks each against the model, and
// writes what the window shows after each, one line per action.
void replay(const std::string& actionsPath, const std::string& recordPath) {
    std::vector<model::Action> actions;
    if (!model::readActions(actionsPath, actions)) {
        fail("read " + actionsPath, "a list of actions", "none");
        return;
    }
    std::FILE* record = std::fopen(recordPath.c_str(), "w");
    if (record == nullptr) {
        fail("open " + recordPath, "a file to write", "none");
        return;
    }
    App app;
    if (!begin(app, "replay")) {
        std::fclose(record);
        return;
    }
    Soak soak(app, 0);
    if (soak.replay(actions, record)) {
        std::printf("replay: %d actions, the window showed the expected state after each\n",
                    soak.actions());
    }
    std::fclose(record);
}

// The slider's geometry in pixels, for the list of drags both sliders reach.
void geometry() {
    App app;
    if (begin(app, "slider geometry")) {
        const model::SliderGeometry g = sliderGeometry(app);
        std::printf("slider %d:%d:%d:%d\n", g.width, g.channelLeft, g.channelRight, g.thumbWidth);
    }
}

} // namespace e2e
