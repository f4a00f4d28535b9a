# How a test script fails, the same in every one: sourced, it gives
#
#   fail MESSAGE...
#       says "FAIL: MESSAGE" on stderr, or "FAIL (FAIL_CONTEXT): MESSAGE"
#       where FAIL_CONTEXT is set; then runs each command in FAIL_SHOWS, the
#       script's evidence (a log, a package's control file, a screenshot),
#       and exits 1
#   fail_show COMMAND...
#       adds COMMAND to FAIL_SHOWS; a command that fails in turn is passed over

FAIL_CONTEXT=${FAIL_CONTEXT:-}
FAIL_SHOWS=()

fail_show() {
    FAIL_SHOWS+=("$*")
}

fail() {
    echo "FAIL${FAIL_CONTEXT:+ ($FAIL_CONTEXT)}: $*" >&2
    local show
    for show in "${FAIL_SHOWS[@]}"; do
        eval "$show" >&2 || true
    done
    exit 1
}
