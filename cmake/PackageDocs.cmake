# The documents a Debian package carries beside the program: the changelog,
# made from the releases of the AppStream metainfo (whose newest one must be
# the project's version), the manual page and the copyright file. The
# changelog and the manual page are written into ${ORVANTO_DOC_DIR} and
# compressed as Debian compresses them (gzip -9n: no name, no time stamp).

set(ORVANTO_DOC_DIR ${CMAKE_BINARY_DIR}/doc)
set(metainfo ${CMAKE_SOURCE_DIR}/desktop/io.github.orvanto.orvanto.metainfo.xml)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${metainfo})

# The text of the paragraphs in the given XML without a language of their
# own, as "  * " items of a Debian changelog entry, wrapped by the lines they
# have in the XML.
function(changelog_items description out)
  set(items "")
  string(REGEX MATCHALL "<p>[^<]*</p>" paragraphs "${description}")
  foreach(paragraph IN LISTS paragraphs)
    string(REGEX REPLACE "^<p>[ \t\n]*|[ \t\n]*</p>$" "" text "${paragraph}")
    string(REGEX REPLACE "[ \t]*\n[ \t]*" "\n    " text "${text}")
    string(APPEND items "  * ${text}\n")
  endforeach()
  set(${out} "${items}" PARENT_SCOPE)
endfunction()

# One changelog entry per <release>, newest first as the metainfo lists them.
function(changelog_from_metainfo maintainer out)
  file(READ ${metainfo} xml)
  set(changelog "")
  set(first TRUE)
  while(TRUE)
    string(REGEX MATCH "<release version=\"([^\"]+)\" date=\"([^\"]+)\"(/?)>" release "${xml}")
    if(NOT release)
      break()
    endif()
    set(version ${CMAKE_MATCH_1})
    set(date ${CMAKE_MATCH_2})
    set(empty ${CMAKE_MATCH_3})
    string(FIND "${xml}" "${release}" start)
    string(LENGTH "${release}" length)
    math(EXPR start "${start} + ${length}")
    string(SUBSTRING "${xml}" ${start} -1 xml)
    set(description "")
    if(NOT empty)
      string(FIND "${xml}" "</release>" end)
      string(SUBSTRING "${xml}" 0 ${end} description)
    endif()
    if(first AND NOT version STREQUAL PROJECT_VERSION)
      message(FATAL_ERROR "${metainfo}: the newest release is ${version}, the project's version "
        "${PROJECT_VERSION}: add a <release> for it")
    endif()
    if(first)
      set(ORVANTO_RELEASE_DATE ${date} PARENT_SCOPE)
      set(first FALSE)
    endif()
    changelog_items("${description}" items)
    if(items STREQUAL "")
      set(items "  * Release ${version}.\n")
    endif()
    execute_process(COMMAND date -u -R -d "${date}" OUTPUT_VARIABLE stamp
      OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    string(APPEND changelog "orvanto (${version}) unstable; urgency=medium\n\n"
      "${items}\n -- ${maintainer}  ${stamp}\n\n")
  endwhile()
  if(first)
    message(FATAL_ERROR "${metainfo} lists no release")
  endif()
  string(STRIP "${changelog}" changelog)
  set(${out} "${changelog}\n" PARENT_SCOPE)
endfunction()

function(gzip_for_debian file)
  execute_process(COMMAND gzip -9nf ${file} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

changelog_from_metainfo("${CPACK_PACKAGE_CONTACT}" changelog)
file(WRITE ${ORVANTO_DOC_DIR}/changelog "${changelog}")
gzip_for_debian(${ORVANTO_DOC_DIR}/changelog)
configure_file(${CMAKE_SOURCE_DIR}/man/orvanto.1.in ${ORVANTO_DOC_DIR}/orvanto.1 @ONLY)
file(MAKE_DIRECTORY ${ORVANTO_DOC_DIR}/man1)
file(COPY_FILE ${ORVANTO_DOC_DIR}/orvanto.1 ${ORVANTO_DOC_DIR}/man1/orvanto.1)
gzip_for_debian(${ORVANTO_DOC_DIR}/man1/orvanto.1)

install(FILES ${ORVANTO_DOC_DIR}/man1/orvanto.1.gz DESTINATION share/man/man1)
install(FILES ${ORVANTO_DOC_DIR}/changelog.gz ${CMAKE_SOURCE_DIR}/cmake/debian/copyright
  DESTINATION share/doc/orvanto)
