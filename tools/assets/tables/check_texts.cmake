# Fails when a file under SOURCES names a text key that no sheet in SHEETS holds. A key is a string in capitals that is
# handed to GetLangValue, SetLangValue or LocalizingText, or that begins with the same two words as a key of the sheets.
# One that ends in "_" or "_{}" is completed by a number, and needs at least number 1.
cmake_minimum_required(VERSION 3.25)

file(GLOB sheets ${SHEETS}/*.json)
set(keys)
foreach(sheet IN LISTS sheets)
  file(STRINGS ${sheet} rows REGEX "^  \"[A-Z0-9_]+\": {")
  list(TRANSFORM rows REPLACE "^  \"([A-Z0-9_]+)\".*" "\\1")
  list(APPEND keys ${rows})
endforeach()

set(families ${keys})
list(FILTER families INCLUDE REGEX "^[A-Z]+_[A-Z]+_")
list(TRANSFORM families REPLACE "^([A-Z]+_[A-Z]+_).*" "\\1")
list(REMOVE_DUPLICATES families)
list(JOIN families "|" families)

set(rest "[A-Z0-9_]*({})?\"")
file(GLOB_RECURSE files ${SOURCES}/*.cpp ${SOURCES}/*.h)
foreach(file IN LISTS files)
  file(READ ${file} text)
  string(REGEX MATCHALL "(Manager::[GS]etLangValue|LocalizingText>)\\([^\";]*\"[A-Z]${rest}" handed "${text}")
  string(REGEX MATCHALL "\"(${families})${rest}" alike "${text}")
  string(REGEX MATCHALL "\"[A-Z]${rest}" names "${handed} ${alike}")
  list(TRANSFORM names REPLACE "[\"{}]" "")
  list(TRANSFORM names REPLACE "_$" "_1")
  list(REMOVE_ITEM names ${keys})
  list(REMOVE_DUPLICATES names)
  foreach(name IN LISTS names)
    message(SEND_ERROR "${file}: there is no text \"${name}\" in assets/text")
  endforeach()
endforeach()
