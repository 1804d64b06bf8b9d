#include "tables.h"

#include "air.h"
#include "length_text.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace cli {

namespace {

constexpr const char* kCellNames[] = {"full wave length", "1/2 wave length", "1/4 wave length"};
constexpr const char* kSampleNames[] = {"full samples", "1/2 samples", "1/4 samples"};
// The columns of the machine-readable formats, and the symbol their numbers
// are in, by unit.
constexpr const char* kColumnNames[] = {"full", "half", "quarter"};
constexpr const char* kSymbols[wl::kUnitCount] = {"ft", "in", "m", "cm", "ms"};

bool isDelay(const Options& options) {
    return options.unit == wl::DisplayUnit::delay;
}

bool severalTables(const Options& options) {
    if (options.frequencyCount > 1) {
        return true;
    }
    return options.frequencyCount == 1 && std::strcmp(options.frequencies[0], "-") == 0;
}

// The number of a cell's text: the text up to its unit's suffix.
int numberLength(const wl::LengthText& cell) {
    return static_cast<int>(std::strcspn(cell.text, " "));
}

long samplesOf(std::int32_t frequency, int divisor, const Options& options) {
    const double milliseconds = options.air.model == AirModel::dialog
                                    ? wl::delayMilliseconds(frequency, divisor)
                                    : wl::delayMillisecondsInAir(frequency, divisor);
    return std::lround(milliseconds * static_cast<double>(options.sampleRate) / 1000.0);
}

// The air the lengths were worked in, for the text formats' first line.
void printAirLine(const Air& air) {
    if (air.model == AirModel::dialog) {
        return;
    }
    std::printf("speed of sound %.2f m/s (%.2f ft/s)", air.metersPerSecond,
                air.metersPerSecond / wl::kMetersPerFoot);
    if (air.model == AirModel::dry) {
        std::printf(", dry air at %g C", air.celsius);
    } else if (air.model == AirModel::humid) {
        std::printf(", air at %g C, %g %% relative humidity, %g kPa", air.celsius,
                    air.humidityPercent, air.kilopascals);
    }
    std::printf("\n\n");
}

// --- text and Markdown: the dialog's texts --------------------------------

struct Layout {
    const char* cells;   // label, frequency, three cells
    const char* samples; // the three sample counts after them
};
constexpr Layout kText = {"%-6s %9s %17s %16s %16s", nullptr};
constexpr Layout kTextSamples = {"%-6s %9s %13s %12s %12s", nullptr}; // a table of its own
constexpr Layout kMarkdown = {"| %s | %s | %s | %s | %s |", " %s | %s | %s |"};

void printLine(const Layout& layout, const char* label, const char* frequency,
               const char* const (&cells)[3], const char* const* samples) {
    std::printf(layout.cells, label, frequency, cells[0], cells[1], cells[2]);
    if (samples != nullptr) {
        std::printf(layout.samples, samples[0], samples[1], samples[2]);
    }
    std::printf("\n");
}

struct RowTexts {
    char frequency[16];
    char samples[wl::kLengthColumns][24];
    const char* cells[wl::kLengthColumns];
    const char* sampleTexts[wl::kLengthColumns];
};

RowTexts textsOf(const Row& row) {
    RowTexts t;
    std::snprintf(t.frequency, sizeof t.frequency, "%d", static_cast<int>(row.frequency));
    for (int c = 0; c < wl::kLengthColumns; ++c) {
        std::snprintf(t.samples[c], sizeof t.samples[c], "%ld", row.samples[c]);
        t.cells[c] = row.cells[c].text;
        t.sampleTexts[c] = t.samples[c];
    }
    return t;
}

void printText(const Table& table, const Options& options) {
    printLine(kText, "row", "frequency", kCellNames, nullptr);
    for (int k = 0; k < wl::kRowCount; ++k) {
        const RowTexts t = textsOf(table.rows[k]);
        printLine(kText, wl::kRowLabels[k], t.frequency, t.cells, nullptr);
    }
    if (options.sampleRate == 0) {
        return;
    }
    // In 80 columns the counts are a table of their own below the lengths.
    std::printf("\nsamples at %ld Hz:\n", options.sampleRate);
    printLine(kTextSamples, "row", "frequency", kSampleNames, nullptr);
    for (int k = 0; k < wl::kRowCount; ++k) {
        const RowTexts t = textsOf(table.rows[k]);
        printLine(kTextSamples, wl::kRowLabels[k], t.frequency, t.sampleTexts, nullptr);
    }
}

void printMarkdown(const Table& table, const Options& options) {
    const bool samples = options.sampleRate != 0;
    printLine(kMarkdown, "row", "frequency", kCellNames, samples ? kSampleNames : nullptr);
    std::printf("| --- | ---: | ---: | ---: | ---: |%s\n", samples ? " ---: | ---: | ---: |" : "");
    for (int k = 0; k < wl::kRowCount; ++k) {
        const RowTexts t = textsOf(table.rows[k]);
        printLine(kMarkdown, wl::kRowLabels[k], t.frequency, t.cells,
                  samples ? t.sampleTexts : nullptr);
    }
}

// --- CSV and JSON: numbers ------------------------------------------------

void printCsvHeading(const Options& options) {
    std::printf("fundamental,row,frequency");
    for (const char* column : kColumnNames) {
        std::printf(",%s%s (%s)", column, isDelay(options) ? " delay" : "",
                    kSymbols[static_cast<int>(options.unit)]);
    }
    for (int c = 0; options.sampleRate != 0 && c < wl::kLengthColumns; ++c) {
        std::printf(",%s samples", kColumnNames[c]);
    }
    std::printf("\r\n"); // RFC 4180; no field needs quotes
}

void printCsv(const Table& table, const Options& options) {
    for (int k = 0; k < wl::kRowCount; ++k) {
        const Row& row = table.rows[k];
        std::printf("%d,%s,%d", static_cast<int>(table.rows[0].frequency), wl::kRowLabels[k],
                    static_cast<int>(row.frequency));
        for (const wl::LengthText& cell : row.cells) {
            std::printf(",%.*s", numberLength(cell), cell.text);
        }
        for (int c = 0; options.sampleRate != 0 && c < wl::kLengthColumns; ++c) {
            std::printf(",%ld", row.samples[c]);
        }
        std::printf("\r\n");
    }
}

void printJsonAir(const Air& air) {
    std::printf("\"speed_of_sound\": {\"m_per_s\": %.6f, \"ft_per_s\": %.6f}, ",
                air.metersPerSecond, air.metersPerSecond / wl::kMetersPerFoot);
    // The dialog's lengths, or the international foot in double precision.
    std::printf("\"lengths\": \"%s\", ", air.model == AirModel::dialog ? "dialog" : "si");
    if (air.model == AirModel::dry) {
        std::printf("\"air\": {\"celsius\": %.15g}, ", air.celsius);
    } else if (air.model == AirModel::humid) {
        std::printf("\"air\": {\"celsius\": %.15g, \"humidity_percent\": %.15g,"
                    " \"kilopascals\": %.15g}, ",
                    air.celsius, air.humidityPercent, air.kilopascals);
    }
}

void printJson(const Table& table, const Options& options, const char* indent) {
    const int unit = static_cast<int>(options.unit);
    std::printf("%s{\"unit\": \"%s\", \"symbol\": \"%s\", ", indent, wl::kUnitNames[unit],
                kSymbols[unit]);
    printJsonAir(options.air);
    if (options.sampleRate != 0) {
        std::printf("\"sample_rate\": %ld, ", options.sampleRate);
    }
    std::printf("\"fundamental\": %d, \"rows\": [\n", static_cast<int>(table.rows[0].frequency));
    for (int k = 0; k < wl::kRowCount; ++k) {
        const Row& row = table.rows[k];
        std::printf("%s  {\"row\": \"%s\", \"multiplier\": %d, \"frequency\": %d", indent,
                    wl::kRowLabels[k], k + 1, static_cast<int>(row.frequency));
        for (int c = 0; c < wl::kLengthColumns; ++c) {
            std::printf(", \"%s\": %.*s", kColumnNames[c], numberLength(row.cells[c]),
                        row.cells[c].text);
        }
        for (int c = 0; options.sampleRate != 0 && c < wl::kLengthColumns; ++c) {
            std::printf(", \"%s_samples\": %ld", kColumnNames[c], row.samples[c]);
        }
        std::printf("}%s\n", k + 1 < wl::kRowCount ? "," : "");
    }
    std::printf("%s]}", indent);
}

} // namespace

Table makeTable(const wl::HarmonicTable& harmonics, const Options& options) {
    Table table;
    for (int k = 0; k < wl::kRowCount; ++k) {
        Row& row = table.rows[k];
        row.frequency = harmonics.row(k);
        if (options.air.model == AirModel::dialog) {
            const wl::RowLengths lengths = wl::formatRowLengths(row.frequency, options.unit);
            for (int c = 0; c < wl::kLengthColumns; ++c) {
                row.cells[c] = lengths.column[c];
            }
        } else {
            for (int c = 0; c < wl::kLengthColumns; ++c) {
                row.cells[c] = wl::formatLengthInAir(options.air.metersPerSecond, row.frequency,
                                                     wl::kLengthDivisors[c], options.unit);
            }
        }
        for (int c = 0; c < wl::kLengthColumns; ++c) {
            row.samples[c] = options.sampleRate != 0
                                 ? samplesOf(row.frequency, wl::kLengthDivisors[c], options)
                                 : 0;
        }
    }
    return table;
}

void printStart(const Options& options) {
    switch (options.format) {
    case Format::text:
    case Format::markdown:
        printAirLine(options.air);
        break;
    case Format::csv:
        printCsvHeading(options);
        break;
    case Format::json:
        if (severalTables(options)) {
            std::printf("[\n");
        }
        break;
    }
}

void printTable(const Table& table, const Options& options, int index) {
    switch (options.format) {
    case Format::text:
        std::printf("%s", index > 0 ? "\n" : "");
        printText(table, options);
        break;
    case Format::markdown:
        std::printf("%s", index > 0 ? "\n" : "");
        printMarkdown(table, options);
        break;
    case Format::csv:
        printCsv(table, options);
        break;
    case Format::json:
        std::printf("%s", index > 0 ? ",\n" : "");
        printJson(table, options, severalTables(options) ? "  " : "");
        break;
    }
}

void printEnd(const Options& options, int tables) {
    if (options.format == Format::json) {
        std::printf("%s", !severalTables(options) ? "\n" : tables > 0 ? "\n]\n" : "]\n");
    }
}

} // namespace cli
