// Writes wavelength-table's bash completion from its option table, at build
// time: the long options, and the values of those that take a name, a small
// range of whole numbers or a list of suggestions.
#include "option_table.h"

#include <cstdio>
#include <cstring>

namespace {

using namespace cli;

// The words completion offers for the option's value, or none.
void printValues(const OptionEntry& entry) {
    if (entry.offers != nullptr) {
        std::printf("%s", entry.offers);
    } else if (entry.value == Value::name) {
        for (int i = 0; i < entry.nameCount; ++i) {
            std::printf("%s%s", i > 0 ? " " : "", entry.names[i]);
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

} // namespace

int main() {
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
