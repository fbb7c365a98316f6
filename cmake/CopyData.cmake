# SPDX-License-Identifier: GPL-3.0-or-later
# Copies the shipped data next to the programs, keeping execute bits.
file(COPY "${SRC}/" DESTINATION "${DST}" PATTERN "README.md" EXCLUDE)
