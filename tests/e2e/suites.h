// The e2e program's suites, one per mode of its command line (e2e_main.cpp).
#pragma once

#include <string>

namespace e2e {

// journeys.cpp
void smoke(const std::string& noResourcesExe);
void journeys();
void screenshot(const std::string& path);
// soak.cpp
void soak(unsigned seed, int events);
// replay.cpp
void replay(const std::string& actionsPath, const std::string& recordPath);
void geometry();

} // namespace e2e
