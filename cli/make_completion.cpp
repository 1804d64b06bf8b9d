// Writes wavelength-table's bash completion from its option table, at build
// time: the long options, and the values of those that take a name, a small
// range of whole numbers or a list of suggestions.
#include "option_table.h"

#include <cstdio>
#include <cstring>

namespace {

using namespace cli;

// The words completion offers for the option's value, or none.
void printValues(const OptionSpec& spec) {
    if (spec.offers != nullptr) {
        std::printf("%s", spec.offers);
    } else if (spec.value == Value::name) {
        for (int i = 0; i < spec.nameCount; ++i) {
            std::printf("%s%s", i > 0 ? " " : "", spec.names[i]);
        }
    } else if (spec.value == Value::whole && spec.maximum - spec.minimum < 10) {
        for (int v = static_cast<int>(spec.minimum); v <= static_cast<int>(spec.maximum); ++v) {
            std::printf("%s%d", v > static_cast<int>(spec.minimum) ? " " : "", v);
        }
    }
}

// "-u | --u | --un | --uni | --unit": the option's short name, and each
// prefix of its long one that names it alone, as the tool takes them.
void printNames(const OptionSpec& spec) {
    std::printf("-%c", spec.letter);
    const std::size_t length = std::strlen(spec.name);
    for (std::size_t prefix = 1; prefix <= length; ++prefix) {
        int matches = 0;
        for (const OptionSpec& other : kOptionTable) {
            matches += std::strncmp(other.name, spec.name, prefix) == 0;
        }
        if (matches == 1) {
            std::printf(" | --%.*s", static_cast<int>(prefix), spec.name);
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
    for (const OptionSpec& spec : kOptionTable) {
        if (spec.value != Value::none) {
            std::printf("    ");
            printNames(spec);
            std::printf(") values=\"");
            printValues(spec);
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
