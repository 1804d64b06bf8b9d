// Starts programs in turn (A B C, B C A, C A B, ...) and measures, for each
// start, the time from process creation to its dialog being visible with the
// first box written, and its peak working set. Prints one line per program,
// the medians of A's pairwise ratios to each of the others, and whether each
// of the others showed the same start state as A (every control's text and
// check state), which a floor must.
//
//   startup_bench RUNS PROGRAM_A PROGRAM_B...
#include "template_facts.h"

#include <windows.h>

#include <psapi.h> // after windows.h, which it needs

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Sample {
    double milliseconds;
    double peakKiB;
    std::vector<std::string> state; // what the window showed, control by control
};

struct Find {
    DWORD processId;
    HWND found;
};

BOOL CALLBACK findDialog(HWND window, LPARAM lParam) {
    auto* find = reinterpret_cast<Find*>(lParam);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    char caption[64] = "";
    GetWindowTextA(window, caption, sizeof caption);
    if (owner == find->processId && IsWindowVisible(window) &&
        std::string(caption) == WL_DIALOG_CAPTION) {
        find->found = window;
        return FALSE;
    }
    return TRUE;
}

std::vector<std::string> stateOf(HWND dialog) {
    std::vector<std::string> state;
    for (int id = wl::kFirstControlId; id <= wl::kLastControlId; ++id) {
        char text[64] = "";
        GetDlgItemTextA(dialog, id, text, sizeof text);
        const LRESULT check = SendDlgItemMessageA(dialog, id, BM_GETCHECK, 0, 0);
        state.push_back(std::to_string(id) + " \"" + text + "\"" + (check ? " checked" : ""));
    }
    return state;
}

// The first control whose text or check differs, as "A's, the other's".
std::string firstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i] != b[i]) {
            return a[i] + ", " + b[i];
        }
    }
    return "";
}

bool startOnce(const char* exe, Sample& sample) {
    LARGE_INTEGER frequency, start, now;
    QueryPerformanceFrequency(&frequency);
    std::string commandLine = std::string("\"") + exe + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    QueryPerformanceCounter(&start);
    if (!CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        return false;
    }
    HWND shown = nullptr;
    for (int polls = 0; polls < 200000 && !shown; ++polls) {
        Find find{process.dwProcessId, nullptr};
        EnumWindows(findDialog, reinterpret_cast<LPARAM>(&find));
        char text[32] = "";
        if (find.found != nullptr &&
            GetDlgItemTextA(find.found, IDC_FREQ_1, text, sizeof text) > 0) {
            shown = find.found;
        } else {
            Sleep(0);
        }
    }
    QueryPerformanceCounter(&now);
    sample.milliseconds = 1000.0 * static_cast<double>(now.QuadPart - start.QuadPart) /
                          static_cast<double>(frequency.QuadPart);
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof memory;
    GetProcessMemoryInfo(process.hProcess, &memory, sizeof memory);
    sample.peakKiB = static_cast<double>(memory.PeakWorkingSetSize) / 1024.0;
    if (shown) {
        sample.state = stateOf(shown);
    }
    TerminateProcess(process.hProcess, 0);
    WaitForSingleObject(process.hProcess, 10000);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    return shown != nullptr;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::printf("usage: startup_bench RUNS PROGRAM_A PROGRAM_B...\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const int programs = argc - 2;
    std::vector<std::vector<double>> time(programs), peak(programs), timeRatio(programs),
        peakRatio(programs);
    std::vector<int> differing(programs);
    std::vector<std::string> difference(programs);
    for (int run = 0; run < runs; ++run) {
        std::vector<Sample> samples(programs);
        // Each round starts with the next program, so that none always
        // comes right after the same other one.
        for (int turn = 0; turn < programs; ++turn) {
            const int which = (run + turn) % programs;
            if (!startOnce(argv[2 + which], samples[which])) {
                std::printf("error: %s showed no dialog\n", argv[2 + which]);
                return 1;
            }
        }
        for (int which = 0; which < programs; ++which) {
            time[which].push_back(samples[which].milliseconds);
            peak[which].push_back(samples[which].peakKiB);
            timeRatio[which].push_back(samples[0].milliseconds / samples[which].milliseconds);
            peakRatio[which].push_back(samples[0].peakKiB / samples[which].peakKiB);
        }
        for (int which = 1; which < programs; ++which) {
            if (samples[which].state != samples[0].state && differing[which]++ == 0) {
                difference[which] = firstDifference(samples[0].state, samples[which].state);
            }
        }
    }
    for (int which = 0; which < programs; ++which) {
        std::printf("startup %s: median %.1f ms, peak working set median %.0f KiB (%d runs)\n",
                    argv[2 + which], median(time[which]), median(peak[which]), runs);
    }
    for (int which = 1; which < programs; ++which) {
        std::printf("ratio A/%s: start-up %.3f, peak working set %.3f (medians of the pairwise "
                    "ratios)\n",
                    argv[2 + which], median(timeRatio[which]), median(peakRatio[which]));
        if (differing[which] == 0) {
            std::printf("start state %s: the same as A's\n", argv[2 + which]);
        } else {
            std::printf("start state %s: differs from A's in %d of %d runs (first: %s)\n",
                        argv[2 + which], differing[which], runs, difference[which].c_str());
        }
    }
    return 0;
}
