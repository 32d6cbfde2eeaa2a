#!/usr/bin/env bash
# Lintian as the package must pass it, wherever it is checked: no error, no warning and
# no information either, but for the one left: CMake's strip takes no options, so the
# compiler's version string stays in .comment.
#   lintian.sh <.deb>
exec lintian --display-info --fail-on error,warning,info --suppress-tags binary-has-unneeded-section "$1"
