// Writes what documents wavelength-table's options, from its option table,
// at build time:
//
//     make_docs completion > wavelength-table.bash
//     make_docs manual PAGE.in PAGE
//
// the bash completion (the long options, and the values of those that take
// a name, a small range of whole numbers or a list of suggestions), and the
// manual page, whose OPTIONS it writes in place of the line {options}. The
// rest of the page is written by hand, with the numbers of option_text.h
// filled in; an option it names that the table lacks stops the build.
#include "option_table.h"
#include "option_text.h"

#include <cstdio>
#include <cstring>

namespace {

using namespace cli;

// The words completion offers for the option's value, or none.
void printValues(const OptionEntry& entry) {
    if (entry.offers != nullptr) {
        for (int i = 0; i < entry.offers->count; ++i) {
            std::printf("%s%ld", i > 0 ? " " : "", entry.offers->values[i]);
        }
    } else if (entry.value == Value::name) {
        for (int i = 0; i < entry.names->count; ++i) {
            std::printf("%s%s", i > 0 ? " " : "", entry.names->name(i));
        }
    } else if (entry.value == Value::whole && entry.maximum - entry.minimum < 10) {
        for (int v = static_cast<int>(entry.minimum); v <= static_cast<int>(entry.maximum); ++v) {
            std::printf("%s%d", v > static_cast<int>(entry.minimum) ? " " : "", v);
        }
    }
}

// "-u | --u | --un | --uni | --unit": the option's short name, and each
// prefix of its long one that names it alone, as the tool takes them.
void printNames(const OptionEntry& entry) {
    std::printf("-%c", entry.letter);
    const std::size_t length = std::strlen(entry.name);
    for (std::size_t prefix = 1; prefix <= length; ++prefix) {
        int matches = 0;
        for (const OptionEntry& other : kOptionTable) {
            matches += std::strncmp(other.name, entry.name, prefix) == 0;
        }
        if (matches == 1) {
            std::printf(" | --%.*s", static_cast<int>(prefix), entry.name);
        }
    }
}

int printCompletion() {
    std::printf("# bash completion for wavelength-table, made from its option table at build\n"
                "# time: its options, and the values of those that take one it can offer.\n"
                "_wavelength_table() {\n"
                "    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}\n"
                "    local option=$prev prefix= values\n"
                "    COMPREPLY=()\n"
                "    local word\n"
                "    for word in \"${COMP_WORDS[@]:1:COMP_CWORD-1}\"; do\n"
                "        [[ $word == -- ]] && return # after it, only frequencies\n"
                "    done\n"
                "    # bash splits --unit=me into --unit, = and me; where = is no word\n"
                "    # break, the word is --unit=me, and each value is offered with --unit=.\n"
                "    if [[ $cur == = ]]; then\n"
                "        cur=\n"
                "    elif [[ $prev == = ]]; then\n"
                "        option=${COMP_WORDS[COMP_CWORD - 2]}\n"
                "    elif [[ $cur == --*=* ]]; then\n"
                "        option=${cur%%%%=*} prefix=${cur%%%%=*}= cur=${cur#*=}\n"
                "    fi\n"
                "    case $option in\n");
    for (const OptionEntry& entry : kOptionTable) {
        if (entry.value != Value::none) {
            std::printf("    ");
            printNames(entry);
            std::printf(") values=\"");
            printValues(entry);
            std::printf("\" ;;\n");
        }
    }
    std::printf("    *)\n"
                "        [[ $cur == -* ]] || return\n"
                "        values=\"");
    for (int i = 0; i < kOptionCount; ++i) {
        std::printf("%s--%s", i > 0 ? " " : "", kOptionTable[i].name);
    }
    std::printf("\" ;;\n"
                "    esac\n"
                "    mapfile -t COMPREPLY < <(compgen -P \"$prefix\" -W \"$values\" -- \"$cur\")\n"
                "}\n"
                "complete -F _wavelength_table wavelength-table\n");
    return 0;
}

// --- the manual page ------------------------------------------------------

// man(7) source of a text with `bold` and <italic> marked: a minus before a
// digit and every one in a marked span is a minus sign (\-), and a line
// that would start with a control character is escaped.
void printRoff(const char* text) {
    bool bold = false, italic = false, lineStart = true;
    for (const char* c = text; *c != '\0'; ++c) {
        if (lineStart && (*c == '.' || *c == '\'')) {
            std::fputs("\\&", stdout);
        }
        lineStart = *c == '\n';
        if (*c == '`') {
            bold = !bold;
            std::fputs(bold ? "\\fB" : "\\fR", stdout);
        } else if (*c == '<' || (*c == '>' && italic)) {
            italic = *c == '<';
            std::fputs(italic ? "\\fI" : "\\fR", stdout);
        } else if (*c == '-' && (bold || italic || (c[1] >= '0' && c[1] <= '9'))) {
            std::fputs("\\-", stdout);
        } else {
            std::putchar(*c);
        }
    }
    std::putchar('\n');
}

void printOptions() {
    for (const OptionEntry& entry : kOptionTable) {
        std::printf(".TP\n");
        char names[96];
        std::snprintf(names, sizeof names, "`-%c`, `--%s`%s%s%s", entry.letter, entry.name,
                      entry.placeholder ? " <" : "", entry.placeholder ? entry.placeholder : "",
                      entry.placeholder ? ">" : "");
        printRoff(names);
        printRoff(optionText(entry, Said::manual).text);
    }
}

// Whether the page names an option the table lacks (\-\-name, not
// followed by more of a name).
bool namesUnknownOption(const char* line, int number) {
    for (const char* at = std::strstr(line, "\\-\\-"); at != nullptr;
         at = std::strstr(at + 4, "\\-\\-")) {
        char name[32];
        int length = 0;
        for (const char* c = at + 4; length + 1 < static_cast<int>(sizeof name); ++c) {
            if (*c >= 'a' && *c <= 'z') {
                name[length++] = *c;
            } else if (c[0] == '\\' && c[1] == '-' && c[2] >= 'a' && c[2] <= 'z') {
                name[length++] = '-';
                ++c;
            } else {
                break;
            }
        }
        name[length] = '\0';
        bool known = length == 0; // "\-\-" alone: the end of the options
        for (const OptionEntry& entry : kOptionTable) {
            known = known || std::strncmp(entry.name, name, std::strlen(name)) == 0;
        }
        if (!known) {
            std::fprintf(stderr, "make_docs: line %d names --%s, which is no option\n", number,
                         name);
            return true;
        }
    }
    return false;
}

int printManual(const char* in, const char* out) {
    std::FILE* page = std::fopen(in, "r");
    if (page == nullptr || std::freopen(out, "w", stdout) == nullptr) {
        std::fprintf(stderr, "make_docs: cannot read %s or write %s\n", in, out);
        return 1;
    }
    char line[1024];
    bool unknown = false;
    for (int number = 1; std::fgets(line, sizeof line, page) != nullptr; ++number) {
        if (std::strcmp(line, "{options}\n") == 0) {
            printOptions();
            continue;
        }
        unknown = namesUnknownOption(line, number) || unknown;
        std::fputs(filled(line).text, stdout);
    }
    std::fclose(page);
    return unknown || std::fclose(stdout) != 0 ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    if (!cli::option_checks::complete()) {
        std::fprintf(stderr, "make_docs: an option lacks what its kind of value needs\n");
        return 1;
    }
    if (argc == 2 && std::strcmp(argv[1], "completion") == 0) {
        return printCompletion();
    }
    if (argc == 4 && std::strcmp(argv[1], "manual") == 0) {
        return printManual(argv[2], argv[3]);
    }
    std::fprintf(stderr, "usage: make_docs completion | make_docs manual PAGE.in PAGE\n");
    return 2;
}
