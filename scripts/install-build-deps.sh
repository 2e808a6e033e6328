#!/usr/bin/env bash
# Installs the build tools and test libraries from Debian's packages where they are missing.
set -euo pipefail

Missing=()
command -v cmake >/dev/null || Missing+=(cmake)
command -v ninja >/dev/null || Missing+=(ninja-build)
command -v g++ >/dev/null || Missing+=(g++)
[ -f /usr/include/gtest/gtest.h ] || Missing+=(libgtest-dev)
[ -f /usr/include/gmock/gmock.h ] || Missing+=(libgmock-dev)
[ -f /usr/include/benchmark/benchmark.h ] || Missing+=(libbenchmark-dev)

if [ ${#Missing[@]} -gt 0 ]; then
	echo "Installing: ${Missing[*]}"
	SUDO=""
	[ "$(id -u)" -eq 0 ] || SUDO="sudo"
	$SUDO apt-get update
	DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${Missing[@]}"
fi
