#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Vexlore developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Gives every tracked file that lacks one the licence header that `reuse lint`
# (run by CI) asks for. Run it from the top folder after adding files.
set -euo pipefail
git ls-files -z -- ':!:fuzz/corpus' ':!:fuzz/regressions' ':!:desktop/icons' ':!:LICENSES' ':!:LICENSE' ':!:common/analysis/generated' ':!:.ci/run' ':!:*.desktop' ':!:.reuse' | xargs -0 reuse annotate --license GPL-3.0-or-later --copyright "The Vexlore developers" --exclude-year --skip-unrecognised --skip-existing > /dev/null
reuse annotate --license GPL-3.0-or-later --copyright "The Vexlore developers" --exclude-year --skip-existing --style python .ci/run desktop/applications/*.desktop > /dev/null
