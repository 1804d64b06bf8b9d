// Starts two programs in turn (A B A B ...) and measures, for each start, the
// time from process creation to its dialog being visible with the first box
// written, and its peak working set. Prints one line per program and the
// median of the pairwise ratios.
//
//   startup_bench RUNS PROGRAM_A PROGRAM_B
#include <windows.h>

#include <psapi.h> // after windows.h, which it needs

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const char kCaption[] = "Frequency Wave Length Utility";

struct Sample {
    double milliseconds;
    double peakKiB;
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
    if (owner == find->processId && IsWindowVisible(window) && std::string(caption) == kCaption) {
        find->found = window;
        return FALSE;
    }
    return TRUE;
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
    bool shown = false;
    for (int polls = 0; polls < 200000 && !shown; ++polls) {
        Find find{process.dwProcessId, nullptr};
        EnumWindows(findDialog, reinterpret_cast<LPARAM>(&find));
        char text[32] = "";
        shown = find.found != nullptr && GetDlgItemTextA(find.found, 1004, text, sizeof text) > 0;
        if (!shown) {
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
    TerminateProcess(process.hProcess, 0);
    WaitForSingleObject(process.hProcess, 10000);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    return shown;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::printf("usage: startup_bench RUNS PROGRAM_A PROGRAM_B\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    std::vector<double> time[2], peak[2], timeRatio, peakRatio;
    for (int run = 0; run < runs; ++run) {
        Sample samples[2];
        for (int which = 0; which < 2; ++which) {
            if (!startOnce(argv[2 + which], samples[which])) {
                std::printf("error: %s showed no dialog\n", argv[2 + which]);
                return 1;
            }
            time[which].push_back(samples[which].milliseconds);
            peak[which].push_back(samples[which].peakKiB);
        }
        timeRatio.push_back(samples[0].milliseconds / samples[1].milliseconds);
        peakRatio.push_back(samples[0].peakKiB / samples[1].peakKiB);
    }
    for (int which = 0; which < 2; ++which) {
        std::printf("startup %s: median %.1f ms, peak working set median %.0f KiB (%d runs)\n",
                    argv[2 + which], median(time[which]), median(peak[which]), runs);
    }
    std::printf(
        "ratio A/B: start-up %.3f, peak working set %.3f (medians of the pairwise ratios)\n",
        median(timeRatio), median(peakRatio));
    return 0;
}
