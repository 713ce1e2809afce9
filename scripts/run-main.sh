#!/usr/bin/env bash
# The main job: builds every deliverable and runs the guide client over the
# stand-in editor under Wine.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"

"$ROOT/scripts/setup.sh"
configure "$BUILD" i686
build_tree "$BUILD"
echo
echo "Built deliverables:"
ls -1 "$BUILD/bin" | grep -E '^(Lumora\.exe|KiteLibA\.dll|VeskSetup\.exe|vesk_UnInstaller\.exe|Update\.exe|Norvatix\.dll)$' || true
echo
echo "The guide client's lesson run is not built yet: once it is, this command starts"
echo "the stand-in editor and runs the sample lesson over it under Wine."
