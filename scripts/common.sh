# shellcheck shell=bash
# Sourced by the scripts for what more than one of them needs; run from the top of the tree.

# How many compile and test jobs run at once: DARVIK_JOBS, or one a core, at most 8.
darvik_jobs() {
  local cores
  cores=$(nproc)
  echo "${DARVIK_JOBS:-$((cores < 8 ? cores : 8))}"
}

# Builds TARGET... in the player's build, build-play/: Release without tests or benchmarks, so a
# player needs neither GoogleTest nor Google Benchmark, and apart from the test builds, so
# switching between the two rebuilds nothing.
build_player_targets() {
  cmake -S . -B build-play -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DDARVIK_BENCHMARKS=OFF \
    >/dev/null
  cmake --build build-play -j"$(darvik_jobs)" --target "$@"
}
