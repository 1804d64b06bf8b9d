# bash completion for wavelength-table: its options, and the values of those
# that take a name.
_wavelength_table() {
    local cur prev
    cur=${COMP_WORDS[COMP_CWORD]}
    prev=${COMP_WORDS[COMP_CWORD - 1]}
    case $prev in
    -u | --unit)
        mapfile -t COMPREPLY < <(compgen -W "feet inches meters centimeters delay" -- "$cur")
        return
        ;;
    -f | --format)
        mapfile -t COMPREPLY < <(compgen -W "text csv markdown json" -- "$cur")
        return
        ;;
    -s | --samples)
        mapfile -t COMPREPLY < <(compgen -W "44100 48000 88200 96000 192000" -- "$cur")
        return
        ;;
    -r | --row | -t | --temperature | -H | --humidity | -P | --pressure | -c | --speed)
        return
        ;;
    esac
    if [[ $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "--row --unit --format --samples --as-typed
            --temperature --humidity --pressure --speed --help --version" -- "$cur")
    fi
}
complete -F _wavelength_table wavelength-table
