# Sourced by the test scripts: starts a private X server and PulseAudio
# server, exports what clients need, and stops both by process id when the
# shell that sourced it exits, however it exits.
px_session=$(mktemp -d /tmp/px-session.XXXXXX)
chmod 700 "$px_session"
px_pids=()

px_session_stop() {
  local pid
  for pid in "${px_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${px_pids[@]}"; do
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null || true
  done
  px_pids=()
  rm -rf "$px_session" || true
}
trap px_session_stop EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

px_wait_for() { # seconds command...
  local t=$(( $1 * 10 )); shift
  for _ in $(seq "$t"); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
  return 1
}

# X: Xvfb picks a free display and writes its number when it is ready. In a
# session of its own, as a desktop's X server is started apart from the
# programs a user runs: the kernel then shares the cores between the server
# and the busy processes a benchmark starts, rather than counting it as one
# more of them. setsid execs in place (the pid stays the server's) unless
# the shell has job control, where it would fork.
px_own_session=(setsid)
[[ $- == *m* ]] && px_own_session=()
"${px_own_session[@]}" Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$px_session/display" \
  </dev/null >"$px_session/xvfb.log" 2>&1 &
px_pids+=($!)
px_wait_for 30 test -s "$px_session/display" || { cat "$px_session/xvfb.log"; echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$px_session/display")"
export QT_QPA_PLATFORM=xcb

# A home of its own, so tests never touch the user's settings or recordings.
export HOME="$px_session/home"
export XDG_RUNTIME_DIR="$px_session/runtime"
export PULSE_STATE_PATH="$px_session/pulse-state"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
mkdir -p -m 700 "$HOME" "$XDG_RUNTIME_DIR" "$PULSE_STATE_PATH"
mkdir -p "$HOME/Videos"

# No test reaches the machine's message buses: suspending or powering off
# through the login manager, or opening a real file manager, needs a bus.
# Tests that talk D-Bus start a private dbus-daemon of their own.
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$px_session/no-system-bus"
export DBUS_SESSION_BUS_ADDRESS="unix:path=$px_session/no-session-bus"

# The recorder's camera lists offer the capture input's generated test
# camera, so the webcam panels have a camera on a machine without one.
export PX_TEST_CAMERA=1

# PulseAudio: a null sink is the system sound; a second null sink's monitor,
# remapped, is the microphone. Tests play into "mic_feed" to speak into it.
cat >"$px_session/ci.pa" <<'PA'
load-module module-native-protocol-unix auth-anonymous=1
load-module module-null-sink sink_name=system_sound rate=48000 channels=2 sink_properties=device.description=SystemSound
load-module module-null-sink sink_name=mic_feed rate=48000 channels=2 sink_properties=device.description=MicFeed
load-module module-remap-source source_name=microphone master=mic_feed.monitor source_properties=device.description=Microphone
set-default-sink system_sound
set-default-source microphone
PA
pulseaudio -n -F "$px_session/ci.pa" --daemonize=no --exit-idle-time=-1 --disallow-exit \
  --use-pid-file=no --log-target="file:$px_session/pulse.log" </dev/null >/dev/null 2>&1 &
px_pids+=($!)
export PULSE_SERVER="unix:$XDG_RUNTIME_DIR/pulse/native"
px_wait_for 30 pactl info || { cat "$px_session/pulse.log"; echo "PulseAudio did not start" >&2; exit 1; }
echo "test session: DISPLAY=$DISPLAY PULSE_SERVER=$PULSE_SERVER"
