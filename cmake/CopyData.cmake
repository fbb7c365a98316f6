# Copies the shipped data next to the programs, keeping execute bits.
if(EXISTS "${SRC}")
  file(COPY "${SRC}/" DESTINATION "${DST}" PATTERN "README.md" EXCLUDE)
endif()
