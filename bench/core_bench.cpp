// The core's hot paths, each next to the nearest baseline measured in the
// same run: parseEntry against strtod, formatLength against a bare
// snprintf of the same value, one full refresh against 24 bare snprintf
// calls. bench/run prints the ratios.
#include "dialog/frequency_entry.h"
#include "dialog/harmonic_table.h"
#include "dialog/length_text.h"
#include "dialog_controller.h"
#include "template_facts.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Typical entries and a few long ones, within what a box holds and beyond.
const char* const kTexts[] = {
    "440",
    "100",
    "3000",
    "27.5",
    "1e3",
    "  880",
    "12000",
    "0.5",
    "2d3",
    "61",
    "1234567890123456789",
    "0.000000000000000123e20",
    "99999999999999999999999999999999",
    "3.14159265358979323846264338327950288",
};
constexpr int kTextCount = sizeof kTexts / sizeof *kTexts;

void parseEntry(benchmark::State& state) {
    for (auto _ : state) {
        for (const char* text : kTexts) {
            benchmark::DoNotOptimize(wl::parseEntry(text));
        }
    }
    state.SetItemsProcessed(state.iterations() * kTextCount);
}
BENCHMARK(parseEntry);

void strtodBaseline(benchmark::State& state) {
    for (auto _ : state) {
        for (const char* text : kTexts) {
            benchmark::DoNotOptimize(std::strtod(text, nullptr));
        }
    }
    state.SetItemsProcessed(state.iterations() * kTextCount);
}
BENCHMARK(strtodBaseline);

// The values formatLength formats for 100 ... 800 Hz, full wave, in meters.
double lengthValue(int k) {
    return 350.3 / (100.0 * (k + 1));
}

void formatLength(benchmark::State& state) {
    for (auto _ : state) {
        for (int k = 0; k < 8; ++k) {
            benchmark::DoNotOptimize(wl::formatLength(100 * (k + 1), 1, wl::DisplayUnit::meters));
        }
    }
    state.SetItemsProcessed(state.iterations() * 8);
}
BENCHMARK(formatLength);

void snprintfBaseline(benchmark::State& state) {
    char text[40];
    for (auto _ : state) {
        for (int k = 0; k < 8; ++k) {
            std::snprintf(text, sizeof text, "%0.3f %s", lengthValue(k), "mt");
            benchmark::DoNotOptimize(text);
        }
    }
    state.SetItemsProcessed(state.iterations() * 8);
}
BENCHMARK(snprintfBaseline);

// What a refresh costs in the core: a re-derivation and the 24 length texts.
void coreRefresh(benchmark::State& state) {
    wl::HarmonicTable table;
    table.initialise();
    std::int32_t n = 100;
    for (auto _ : state) {
        n = n == 100 ? 101 : 100; // a change every time, so resync works
        table.setRow(0, n);
        table.resync();
        for (int k = 0; k < wl::kRowCount; ++k) {
            benchmark::DoNotOptimize(wl::formatRowLengths(table.row(k), wl::DisplayUnit::feet));
        }
    }
}
BENCHMARK(coreRefresh);

void twentyFourSnprintf(benchmark::State& state) {
    char text[40];
    for (auto _ : state) {
        for (int i = 0; i < 24; ++i) {
            std::snprintf(text, sizeof text, "%0.3f %s", lengthValue(i % 8) / (1 << (i / 8)), "ft");
            benchmark::DoNotOptimize(text);
        }
    }
}
BENCHMARK(twentyFourSnprintf);

// The controller's whole refresh: the core's work plus the 32 box texts,
// the slider and the toggle reads, against a window that only stores texts.
void controllerRefresh(benchmark::State& state) {
    wl::DialogController controller;
    static int window;
    controller.onInit(&window);
    std::int32_t n = 100;
    for (auto _ : state) {
        n = n == 100 ? 101 : 100;
        controller.table.setRow(0, n);
        controller.refresh();
    }
}
BENCHMARK(controllerRefresh);

} // namespace

// A window that keeps the texts it is given and nothing else.
namespace wl::surface {
namespace {
constexpr int kControls = kLastControlId - kFirstControlId + 1;
char g_texts[kControls][40];
bool g_checked[kControls];
int g_slider;
} // namespace
void setText(WindowHandle, int id, const char* text) {
    std::strncpy(g_texts[id - kFirstControlId], text, sizeof g_texts[0] - 1);
}
void readText(WindowHandle, int id, char (&text)[kEntryBufferSize]) {
    std::snprintf(text, sizeof text, "%s", g_texts[id - kFirstControlId]);
}
bool isChecked(WindowHandle, int id) {
    return g_checked[id - kFirstControlId];
}
void setChecked(WindowHandle, int id, bool checked) {
    g_checked[id - kFirstControlId] = checked;
}
void setSliderRange(WindowHandle, int, int, int) {}
void setSliderPosition(WindowHandle, int, int position) {
    g_slider = position;
}
int controlId(WindowHandle) {
    return IDC_SLIDER;
}
int sliderMinimum(WindowHandle) {
    return 1;
}
int sliderMaximum(WindowHandle) {
    return 3000;
}
int sliderPosition(WindowHandle) {
    return g_slider;
}
void setSmallIcon(WindowHandle, ModuleHandle, int) {}
void showMessage(WindowHandle, const char*, const char*) {}
void endDialog(WindowHandle) {}
} // namespace wl::surface

BENCHMARK_MAIN();
