# Sourced by the scripts that start Orca, Xvfb, weston or Vorlind, so that
# none of what they start outlives them, however they end: at their last
# line, on an error under `set -e`, on Ctrl+C, or killed (TERM, HUP).
#
#   start_owned COMMAND [ARGS...]   runs COMMAND in the background in a
#                                   process group of its own (setsid); what
#                                   it starts, and what that starts, stays in
#                                   the group unless it leaves it itself
#   end_owned                       ends every group started: TERM, a moment
#                                   to go, then KILL to what is left
#
# An EXIT trap calls end_owned and then the function `on_exit` when the script
# defines one (for its own scratch files); INT, TERM and HUP end the script
# with the usual status, through that trap. Wait for an owned command with
# `wait "$!"`, not in the foreground, so that a signal is handled at once.

owned_groups=()

start_owned() {
    # A background job of a script (no job control) is not a group leader, so
    # setsid makes it one without forking: $! is the group's id.
    setsid "$@" &
    owned_groups+=("$!")
}

owned_alive() {
    local group
    for group in "${owned_groups[@]}"; do
        kill -0 -- "-$group" 2>/dev/null && return 0
    done
    return 1
}

end_owned() {
    local group
    ((${#owned_groups[@]} > 0)) || return 0
    for group in "${owned_groups[@]}"; do
        kill -TERM -- "-$group" 2>/dev/null || true # gone already
    done
    for _ in $(seq 30); do
        owned_alive || break
        sleep 0.1
    done
    for group in "${owned_groups[@]}"; do
        kill -KILL -- "-$group" 2>/dev/null || true
    done
    owned_groups=()
    return 0
}

owned_exit() {
    local status=$?
    trap - EXIT
    end_owned
    if declare -F on_exit >/dev/null; then on_exit; fi
    exit "$status"
}

trap owned_exit EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP
