# cmake -DFROM=folder -DTO=folder -P CopyMissing.cmake
# Copies each file of FROM into TO that TO does not hold yet; a file already
# in TO stays as it is, whatever its content.
if(NOT IS_DIRECTORY "${FROM}" OR "${TO}" STREQUAL "")
  message(FATAL_ERROR "CopyMissing.cmake needs an existing FROM folder and a TO folder")
endif()
file(GLOB_RECURSE files RELATIVE "${FROM}" "${FROM}/*")
foreach(file ${files})
  if(NOT EXISTS "${TO}/${file}" AND NOT IS_SYMLINK "${TO}/${file}")
    get_filename_component(folder "${TO}/${file}" DIRECTORY)
    file(MAKE_DIRECTORY "${folder}")
    file(COPY_FILE "${FROM}/${file}" "${TO}/${file}")
  endif()
endforeach()
