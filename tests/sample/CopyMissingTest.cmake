# cmake -DSCRIPT=CopyMissing.cmake -DWORK=folder -P CopyMissingTest.cmake
# Fails with a message when the copy overwrites a file the user changed or
# leaves a missing one out.
function(expect_content file expected)
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "${file} is missing")
  endif()
  file(READ "${file}" content)
  if(NOT content STREQUAL expected)
    message(FATAL_ERROR "${file} holds '${content}', expected '${expected}'")
  endif()
endfunction()

function(copy_missing)
  execute_process(COMMAND ${CMAKE_COMMAND} -DFROM=${WORK}/from -DTO=${WORK}/to -P ${SCRIPT}
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the copy failed: ${result}")
  endif()
endfunction()

file(REMOVE_RECURSE "${WORK}")
file(WRITE "${WORK}/from/config/gameplay/character_desc_escape.xml" "sample")
file(WRITE "${WORK}/from/config/text/rus/stable_bio_name.xml" "table")
file(WRITE "${WORK}/from/meshes/actors/model.ogf" "model")

# A first build: everything is copied.
copy_missing()
expect_content("${WORK}/to/config/gameplay/character_desc_escape.xml" "sample")
expect_content("${WORK}/to/config/text/rus/stable_bio_name.xml" "table")
expect_content("${WORK}/to/meshes/actors/model.ogf" "model")

# The user saves a level and deletes the model; the sources change too.
file(WRITE "${WORK}/to/config/gameplay/character_desc_escape.xml" "saved by the user")
file(REMOVE "${WORK}/to/meshes/actors/model.ogf")
file(WRITE "${WORK}/from/config/gameplay/character_desc_escape.xml" "newer sample")
file(WRITE "${WORK}/from/config/text/rus/stable_bio_name.xml" "newer table")
file(WRITE "${WORK}/from/config/gameplay/character_desc_bar.xml" "new level")
copy_missing()
expect_content("${WORK}/to/config/gameplay/character_desc_escape.xml" "saved by the user")
expect_content("${WORK}/to/config/text/rus/stable_bio_name.xml" "table")
expect_content("${WORK}/to/meshes/actors/model.ogf" "model")
expect_content("${WORK}/to/config/gameplay/character_desc_bar.xml" "new level")
