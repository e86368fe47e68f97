# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the header that holds the version the programs print, run at every
# build so that a new commit or an uncommitted change shows at once:
#   cmake -DSOURCE_DIR=... -DBASE=1.0 -DOUTPUT=.../quib_version.h -P version.cmake
# The version is BASE, then -g and the commit unless that commit is the
# release (tagged vBASE), then -dirty when tracked files differ from that
# commit or untracked files are there (a build of them is no build of the
# commit). A source tarball made by git archive has no git: its
# dist/source-commit.txt, filled in by the archive, names its commit instead.
cmake_policy(SET CMP0007 NEW)  # a list keeps its empty entries
set(version ${BASE})
set(commit "")
set(release "")
set(dirty "")
find_program(git_program git)
if(git_program AND EXISTS ${SOURCE_DIR}/.git)
  execute_process(COMMAND ${git_program} -C ${SOURCE_DIR} rev-parse --short=12 HEAD
                  OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed ERROR_QUIET)
  if(failed)
    set(commit "")
  else()
    execute_process(COMMAND ${git_program} -C ${SOURCE_DIR} tag --points-at HEAD OUTPUT_VARIABLE tags ERROR_QUIET)
    string(REGEX MATCH "(^|\n)v${BASE}(\n|$)" release "${tags}")
    execute_process(COMMAND ${git_program} -C ${SOURCE_DIR} status --porcelain
                    OUTPUT_VARIABLE changes RESULT_VARIABLE failed ERROR_QUIET)
    if(failed OR NOT changes STREQUAL "")
      set(dirty yes)
    endif()
  endif()
elseif(EXISTS ${SOURCE_DIR}/dist/source-commit.txt)
  file(STRINGS ${SOURCE_DIR}/dist/source-commit.txt archived)
  list(APPEND archived "" "")  # ref names may be empty
  list(GET archived 0 hash)
  list(GET archived 1 refs)
  if(hash MATCHES "^[0-9a-f]+$")
    string(SUBSTRING ${hash} 0 12 commit)
    string(REGEX MATCH "(^|, )tag: v${BASE}(,|$)" release "${refs}")
  endif()
endif()
if(commit AND NOT release)
  set(version ${version}-g${commit})
endif()
if(dirty)
  set(version ${version}-dirty)
endif()
set(text "// Made by dist/version.cmake at build time.\n#pragma once\n#define QUIB_VERSION \"${version}\"\n")
string(APPEND text "#define QUIB_LICENCE \"GNU General Public License, version 3 or later (GPL-3.0-or-later)\"\n")
# Rewritten only when it changes, so an unchanged version recompiles nothing.
if(EXISTS ${OUTPUT})
  file(READ ${OUTPUT} old)
endif()
if(NOT old STREQUAL text)
  file(WRITE ${OUTPUT} "${text}")
endif()
if(VERSION_FILE)
  file(WRITE ${VERSION_FILE}.tmp "${version}\n")
  file(COPY_FILE ${VERSION_FILE}.tmp ${VERSION_FILE} ONLY_IF_DIFFERENT)
  file(REMOVE ${VERSION_FILE}.tmp)
endif()
