# Runs the Java test host on a fresh data folder and compares what it prints with EXPECTED.
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})
execute_process(
  COMMAND ${JAVA} -Dfile.encoding=UTF-8 -Dsun.stdout.encoding=UTF-8 -Xcheck:jni -cp ${CLASSES}
          lanehold.host.HostDriver ${LIBRARY} ${CONTENT} ${DATA}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
file(READ ${EXPECTED} expected)
if(NOT status EQUAL 0 OR NOT out STREQUAL expected)
  message(FATAL_ERROR "the Java host (exit ${status}) printed:\n${out}\nexpected:\n${expected}\nstderr:\n${err}")
endif()
message(STATUS "the Java host saw what it should")
