# Read by cpack when it makes the package. Every time in the package is the
# time of the commit it is made from, so that two builds of one commit give
# the same bytes; a tree without git history takes the release's date.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(
    COMMAND git -C "${CPACK_LIMBASTO_SOURCE_DIR}" log -1 --format=%ct
    OUTPUT_VARIABLE commit_time
    OUTPUT_STRIP_TRAILING_WHITESPACE
    ERROR_QUIET
    RESULT_VARIABLE git_failed)
  if(git_failed OR NOT commit_time MATCHES "^[0-9]+$")
    set(commit_time ${CPACK_LIMBASTO_RELEASE_TIME})
  endif()
  set(ENV{SOURCE_DATE_EPOCH} ${commit_time})
endif()
