# Fails when a file under SOURCES says Sprite("name") and INDEX has no sprite of that name.
cmake_minimum_required(VERSION 3.25)

file(STRINGS ${INDEX} sprites)
list(TRANSFORM sprites REPLACE "\t.*" "")

file(GLOB_RECURSE files ${SOURCES}/*.cpp ${SOURCES}/*.h)
foreach(file IN LISTS files)
  file(READ ${file} text)
  string(REGEX MATCHALL "[^A-Za-z0-9_]Sprite\\(\"[A-Za-z0-9_]+\"\\)" uses "${text}")
  string(REGEX MATCHALL "\"[A-Za-z0-9_]+\"" names "${uses}")
  list(TRANSFORM names REPLACE "\"" "")
  list(REMOVE_ITEM names ${sprites})
  list(REMOVE_DUPLICATES names)
  foreach(name IN LISTS names)
    message(SEND_ERROR "${file}: there is no sprite \"${name}\" in assets/art")
  endforeach()
endforeach()
